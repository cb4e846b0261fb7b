// The daily-rewards popup: a card for each day of the series, the collect button on the day
// that is due, and the time until the next one.
#pragma once

#include <array>
#include <vector>

#include "core/player/game_data.h"
#include "engine/ports/picture.h"
#include "engine/scene/component.h"
#include "screens/rewards/daily_rewards.h"

namespace sugarvane {

struct Catalog;
class Button;
class Image;
class ShowGiftController;
class Text;

/// One day's card.
class DailyRewardUI final : public Component {
public:
    /// The collect button's pictures.
    Sprite spriteEnable, spriteDisable;

    Handle<Text> txtReward;
    Handle<Object> objClaimed;
    Handle<Button> BtnCollect;

    int day = 1;
    int reward = 0;  ///< Coins.
    DailyRewardStatus m_pStatus = DailyRewardStatus::NOT_AVAILABLE;

    void Refresh();
};

/// The popup's controller. Claiming a day pays it, and shows what it gave in the reward popup.
class DailyRewardsInterface final : public Component {
public:
    std::vector<Handle<DailyRewardUI>> arrObjDay;
    Handle<Text> txtTimeDue;

    /// The collect button, enabled and disabled.
    std::array<Sprite, 2> arrSpriteBtnCollect;

    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    void OnClaimClick();
    void OnCloseRewardsClick() {}
    void ButtonClickAudio();

    /// Pays `day`, the day just claimed.
    void OnClaimPrize(int day);
    void OnPrizeAlreadyClaimed(int /*day*/) {}

    // ---- For trying the series out: each starts the check again.

    void OnResetClick();
    void OnAdvanceDayClick();
    void OnAdvanceHourClick();

    /// Adds `amount` to the stock of a booster; coins and nothing are not boosters.
    static void add_ItemRewardToSave(RewardType type, int amount);

private:
    DailyRewards& Clock() const;
    void UpdateUI();
    void MoveClockOn(std::chrono::hours hours);
    Routine ShowGiftSoon(Handle<ShowGiftController> gift);
};

/// "DailyRewardsPopup".
void AddDailyRewardsTemplate(Catalog& catalog);

}  // namespace sugarvane
