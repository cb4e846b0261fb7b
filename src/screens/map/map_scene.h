// The controller of a world map: its popups, its totals, its scroll, its markers, and what it
// does by itself when it opens.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace sugarvane {

class PopupOpener;
class Text;

/// One for each world map's scene, on the object "MapScene". Screens that change the coins
/// while a map is open find it by that name and call `UpdateCoinAmountLabel`.
class MapScene final : public Component {
public:
    static inline thread_local Handle<MapScene> Instance;

    /// The daily-reward check has run in this run of the game: it runs on the first map only.
    static inline thread_local bool isCheckReward = false;

    /// The index on this map of the level whose start popup opens by itself.
    int iCurLevelIndex = 0;

    Handle<PopupOpener> levelPopup, myInforPopup, friendsListPopup, rankListPopup, shopPopup,
        videoFreeCoinPopup, lifePopup, dailyRewardsPopup, settingMapPopup, luckySpinPopup,
        rewardShowPopup, ratePopup, changeAvatarPopup;

    Handle<Text> coinText, starText;

    void OnCreate() override;

    /// The coin total shows the player's coins.
    void UpdateCoinAmountLabel();

    /// Opens the reward popup at the end of the frame, once the caller has filled its slots.
    void ShowRewardShowPopup();

    void ShowRatePopupNow();

private:
    Routine IEShowRewardPopup();
};

}  // namespace sugarvane
