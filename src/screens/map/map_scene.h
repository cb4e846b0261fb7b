// The controller of a world map: its popups, its totals, its scroll, its markers, and what it
// does by itself when it opens.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/ports/picture.h"
#include "engine/scene/component.h"
#include "online/profile/avatar_picker_host.h"

namespace sugarvane {

class AvatarCharacterController;
class PopupOpener;
class ScrollView;
class Text;
class UILevel;

/// One for each world map's scene, on the object "MapScene". Screens that change the coins
/// while a map is open find it by that name and call `UpdateCoinAmountLabel`.
///
/// As it opens the map shows the player's totals, scrolls to the level last clicked, and puts
/// the players' markers on their levels. When a level is waiting (`Configure::autoPopup`, after
/// a win, a replay or a skip) it opens that level before the player's eyes and then its start
/// popup, unless a rating prompt comes first; and once a run it offers the daily reward when a
/// day has passed since the last.
class MapScene final : public Component, public AvatarPickerHost {
public:
    static inline thread_local Handle<MapScene> Instance;

    /// What lasts for the whole run of the game: whether the daily reward has been looked at.
    static bool& isCheckReward(World& world);

    /// The index on this map of the level whose start popup opens by itself.
    int iCurLevelIndex = 0;

    Handle<PopupOpener> levelPopup, myInforPopup, friendsListPopup, rankListPopup, shopPopup,
        videoFreeCoinPopup, lifePopup, dailyRewardsPopup, settingMapPopup, luckySpinPopup,
        rewardShowPopup, ratePopup, changeAvatarPopup;

    Handle<Text> coinText, starText;
    Handle<Object> foundTarget;  ///< The button that scrolls back to the newest level.
    Handle<Object> levels;       ///< Child k is the button of the world's k-th level.
    Handle<Object> scrollContent;
    Handle<ScrollView> scrollView;
    Handle<Object> objMainCamera;

    Handle<Object> pObjAvataParrent;
    std::string prefAvataCharacter;  ///< The template of a marker.
    Handle<AvatarCharacterController> objMeAvatarCharacter;
    std::vector<Handle<AvatarCharacterController>> arrObjFriendsAvatarCharacter;

    /// The screen's height in canvas units, the width being 720.
    float canvasHeight = 1280;

    int iMinLevelOfWorld = 1;
    int iMaxLevelOfWorld = 500;

    /// The buttons' backgrounds: played, the newest, locked; and a star earned or not.
    std::array<Sprite, 3> arrspriteLevelStatus;
    std::array<Sprite, 2> arrspriteStarStatus;

    Handle<Object> pTransSwitchWorld;      ///< The way to the next world, if there is one.
    Handle<Object> m_ObjMaskDisableTouch;  ///< Keeps the fingers off while a popup is coming.
    bool m_bIsNeedShowRate = false;
    Handle<Object> objBtnRateOnMap;

    /// Asked when the back key would close the game: true when it put a question to the player
    /// instead, or answered one.
    std::function<bool()> askBeforeQuitting;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

    // ---- The rating prompt, the waiting level and the rewards.

    /// Decides, and remembers, whether the map asks for a rating as it opens.
    bool CheckNeedShowRate();
    Routine WaitShowRate();
    void ShowRatePopupNow();

    /// Opens the waiting level before the player's eyes, if there is one.
    void CheckOpenLevelPopup();

    /// Offers the daily reward once a run, when a day has passed since the last claim.
    void CheckRewardsToShow();

    /// Opens the reward popup at the end of the frame, once the caller has filled its slots.
    void ShowRewardShowPopup();

    /// The coin total shows the player's coins.
    void UpdateCoinAmountLabel();

    void ShowLevelPopupFromLevelUI();
    void ShowChangeAvataPopup() override;

    // ---- Scrolling. Positions are on the map's content, from the middle of its bottom edge.

    void FoundTargetButtonClick(int unused = 0);

    /// The newest open level's button, or this world's last when the player has gone further.
    Vec2 TargetPosition();

    /// Where the map opens: the level last clicked, or the way to the next world when that was
    /// this world's last.
    Vec2 GetPositionCurrentCamera();

    /// Slides the content to `target` in about a second.
    Routine ScrollContent(Vec2 target);

    /// The button of `level`, on whichever world it is.
    Vec2 getLevelPos(int level);

    /// The button of the world's `index`-th level, or null.
    UILevel* LevelButton(int index) const;

    // ---- The buttons of the map and its popups.

    void CoinButtonClick();
    void StoreButtonClick();
    void LifeButtonClick();
    void DailyRewardsButtonClick();
    void SettingMapButtonClick();
    void LuckySpinButtonClick();
    void OnClickBtn_MyInfor();
    void OnClickBtn_FriendsList();
    void OnClickBtn_RankList();

    // ---- The markers and the opening of a level.

    /// Opens the waiting level: the locked look, the burst, the walk, then its start popup.
    Routine OpenLevelPopup();

    void InstanceAvataAllUser();
    void SetAnimForPerson();

    /// Stands the player's marker on the level last clicked, and gives it its medal there.
    void SetMePosition();

    void InstanceListFriendsOnMap();
    Routine IECheckToMoveChara();

    /// Walks the player's marker to the next world's gate, once this world's last level is won.
    void CheckToMoveCharaToBtnSwitchWorld();

    /// Walks the player's marker to the waiting level.
    void MoveCharacterOnMap();

    void UpdateAvataForCharacterMe();

private:
    Routine IEShowRewardPopup();
    Routine IEShowDailyRewardPopup();

    /// Where `object` stands on the content.
    Vec2 OnContent(const Object& object) const;

    /// The scroll at which the content's top meets the screen's.
    float LowestScroll() const;
    void ScrollTo(float contentY);

    /// Walks the player's marker to a place on the content, whether it scrolls meanwhile or not.
    void WalkMarker(Vec2 target, float seconds);
    Routine Walk(Vec2 target, float seconds);

    /// The side of the world's `index`-th button on which a pin leans.
    int SideToLean(int index) const;

    /// Puts a marker at a place on the content.
    void PlaceMarker(Object& marker, Vec2 onContent) const;
    void LeanMarker(AvatarCharacterController& marker, int side) const;
    int LastClickLevel() const;

    RoutineHandle opening_, scrolling_, walking_;
};

}  // namespace sugarvane
