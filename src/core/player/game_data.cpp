/*
 * Serves progress reads and writes by forwarding them to the player record behind the controller's
 * `pMe`, and keeps no copy of its own. Reads fall back to a default when that record is absent,
 * and writes to it then return early. A better level result passes through the level arrays, the
 * unlocking of the next level, the star total and both save files before listeners hear of it.
 */
#include "core/player/game_data.h"

#include <algorithm>

#include "core/player/client_game_controller.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/data/preferences.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

PlayerUserInfor* Me() {
    const ClientGameController* model = ClientGameController::Instance.get();
    return model ? model->pMe.get() : nullptr;
}

}  // namespace

void GameData::OnCreate() {
    BecomeTheOnly(instance, *this);
}

int GameData::GetLevelActive() const {
    return Me() ? Me()->ClampLevelActive() : 1;
}

int GameData::GetLevelScore(int level) const {
    return Me() ? Me()->LevelScore(level) : 0;
}

int GameData::GetLevelStar(int level) const {
    return Me() ? Me()->LevelStar(level) : 0;
}

void GameData::SaveLevelStatistics(int level, int score, int star) {
    if (!Me()) return;
    ClientGameController& model = *ClientGameController::Instance;
    PlayerUserInfor& me = *model.pMe;
    me.EnsureLevelArrays();
    const std::optional<std::size_t> slot = me.SlotOf(level);
    // The comparison is strict and an unplayed level holds 0, so a score of 0 records nothing, and
    // an equal score leaves the stars as they are.
    if (!slot || me.arrLevelScore[*slot] >= score) return;

    me.arrLevelScore[*slot] = score;
    me.arrStar[*slot] = std::uint8_t(std::clamp(star, 0, LevelArrays::kMostStars));
    // What the server confirmed was the old score. This one has yet to reach it.
    me.arrSynchMark[*slot] = 0;

    Log::Info("LevelLoader.instance.level = {}", level);
    Log::Info("iLevelActive = {}", GetLevelActive());
    UnlockNextLevel(level);

    me.iStar = model.GetTotalStar();
    me.save_AllData_pMe();
    model.UPDATE_pMeRankIfExist();
    onBetterResult.Emit(level, score);
}

void GameData::UnlockNextLevel(int level) {
    if (level < 1 || level > Configure::MAX_LEVEL) return;
    const int active = GetLevelActive();
    // `active` counts from 1 and the stored value from 0, so storing it unchanged moves one level
    // on: with level 17 active, 16 is stored, and writing 17 makes level 18 the active one.
    if (level >= active && active < Configure::MAX_LEVEL) SaveLevelActive(active);
}

int GameData::Get(int UserData::*field) const {
    return Me() ? Me()->*field : 0;
}

void GameData::SaveTogether(std::initializer_list<std::pair<int UserData::*, int>> values) {
    if (!Me()) return;
    for (const auto& [field, value] : values) Me()->*field = value;
    Me()->save_UserDataToXml();
}

void GameData::SaveGameData(std::string text) {
    world().preferences().SetString(Configure::KEY_COOKIE_DATA, std::move(text));
}

void GameData::ResetAllRewardShow() {
    eReward_1 = eReward_2 = eReward_3 = RewardType::NONE;
    iRewardNum_1 = iRewardNum_2 = iRewardNum_3 = 0;
}

}  // namespace sugarvane
