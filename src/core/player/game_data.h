#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "core/player/user_data.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// What a reward is: coins, or one of the five boosters of a level. `COLLUM` is the column
/// breaker, and `SWITCH` the oven breaker.
enum class RewardType { COINS, SINGLE, ROW, COLLUM, RAINBOW, SWITCH, NONE };

enum class ShowType { GET_REWARD, BOUGHT_PACK };

/// The one door to the local player's progress. Levels are counted from 1. Every change is on
/// the disk when its call returns; should that fail, it is logged and the game goes on.
///
/// The values live in the player model's `pMe`. Without a model they read 0 (the active level 1),
/// and cannot be changed.
class GameData final : public Component {
public:
    static inline thread_local Handle<GameData> instance;

    /// A level has a new best score, and it has been saved: the level, and the score.
    Signal<int, int> onBetterResult;

    void OnCreate() override;

    // ---- Levels.

    /// The newest unlocked level.
    int GetLevelActive() const;

    /// Unlike everything else here, `level` is counted from 0: 17 unlocks level 18.
    void SaveLevelActive(int level) { Save(&UserData::iLevelActive, level); }

    /// Both are 0 for a level that is unplayed, or is none of the game's.
    int GetLevelScore(int level) const;
    int GetLevelStar(int level) const;

    /// Records a result, if it beats the level's best score. On the newest level that unlocks
    /// the next.
    void SaveLevelStatistics(int level, int score, int star);

    /// On the newest level, unlocks the next one, unless that is past the last.
    void UnlockNextLevel(int level);

    // ---- Coins and boosters. A caller adds the gain, or takes off the price, itself.

    int GetPlayerCoin() const { return Get(&UserData::iCoin); }
    int GetSingleBreaker() const { return Get(&UserData::singleBreaker); }
    int GetRowBreaker() const { return Get(&UserData::rowBreaker); }
    int GetColumnBreaker() const { return Get(&UserData::columnBreaker); }
    int GetRainbowBreaker() const { return Get(&UserData::rainbowBreaker); }
    int GetOvenBreaker() const { return Get(&UserData::ovenBreaker); }
    int GetBeginFiveMoves() const { return Get(&UserData::beginFiveMoves); }
    int GetBeginRainbow() const { return Get(&UserData::beginRainbow); }
    int GetBeginBombBreaker() const { return Get(&UserData::beginBombBreaker); }

    void SavePlayerCoin(int coin) { Save(&UserData::iCoin, coin); }
    void SaveSingleBreaker(int number) { Save(&UserData::singleBreaker, number); }
    void SaveRowBreaker(int number) { Save(&UserData::rowBreaker, number); }
    void SaveColumnBreaker(int number) { Save(&UserData::columnBreaker, number); }
    void SaveRainbowBreaker(int number) { Save(&UserData::rainbowBreaker, number); }
    void SaveOvenBreaker(int number) { Save(&UserData::ovenBreaker, number); }
    void SaveBeginFiveMoves(int number) { Save(&UserData::beginFiveMoves, number); }
    void SaveBeginRainbow(int number) { Save(&UserData::beginRainbow, number); }
    void SaveBeginBombBreaker(int number) { Save(&UserData::beginBombBreaker, number); }

    /// The same by field, for code that treats the boosters alike.
    int Get(int UserData::*field) const;
    void Save(int UserData::*field, int value) { SaveTogether({{field, value}}); }

    /// Several values in one write, so that a game cut off in between never keeps a price paid
    /// without what it bought.
    void SaveTogether(std::initializer_list<std::pair<int UserData::*, int>> values);

    /// Stores a text where the oldest save format lay.
    void SaveGameData(std::string text);

    // ---- What the reward popup is to show; never saved. Whoever grants a reward empties the
    // slots, fills those that it needs, sets `eShowType`, and opens the popup.

    RewardType eReward_1 = RewardType::NONE;
    int iRewardNum_1 = 0;
    RewardType eReward_2 = RewardType::NONE;
    int iRewardNum_2 = 0;
    RewardType eReward_3 = RewardType::NONE;
    int iRewardNum_3 = 0;
    ShowType eShowType = ShowType::GET_REWARD;

    /// Leaves `eShowType` as it is.
    void ResetAllRewardShow();
};

}  // namespace sugarvane
