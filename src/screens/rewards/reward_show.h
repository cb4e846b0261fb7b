// The reward popup: what a daily reward or a video has just given.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/player/game_data.h"
#include "engine/scene/component.h"

namespace sugarvane {

struct Catalog;
class Text;

/// Over a map it opens at `MapPopups::kRewardShowing`; over a level, here.
inline constexpr const char* kPlayRewardShowing = "Prefabs/PlayScene/Popups/RewardShowing";

/// Shows the reward slots of `GameData`, when it is enabled: the coins and each booster that
/// is not empty.
class RewardShowController final : public Component {
public:
    Handle<Object> objCoinsEffect;

    /// One view for each kind of reward, in the order of `RewardType`; each has a child "Text".
    std::array<Handle<Object>, 6> arrRewardItem;
    std::vector<Handle<Object>> arrPackItem;

    std::string strTextReward = "Congrats you got Reward!";
    std::string strTextPack1 = "Congrats you bought pack ";
    std::string strTextPack2 = " Success!";

    Handle<Text> txCongrature;
    Handle<Object> objGroupReward, objGroupPack;

    void OnCreate() override { Clear(); }
    void OnEnable() override;
    void OnDisable() override { Clear(); }

    void SetAndShowReward(RewardType type, int amount);

    void OnClick_OK();
    void ButtonClickAudio();

private:
    void Clear();
};

/// "RewardShowing", over a map and over a level.
void AddRewardShowTemplates(Catalog& catalog);

}  // namespace sugarvane
