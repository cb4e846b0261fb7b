/*
 * Runs a world map from its opening on. OnCreate hands the waiting level to the LevelLoader;
 * OnStart then fills the totals, settles whether a rating or the waiting level comes first,
 * scrolls to the level last clicked, places the markers and looks at the daily reward. What has to
 * wait a moment runs in routines, which open their popup after the delay, while OnFrame looks
 * after the find-the-level button and the back key. The scroll is the y of the content: 0 at the
 * map's bottom, LowestScroll at its top.
 */
#include "screens/map/map_scene.h"

#include <algorithm>

#include "board/level_loader.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/popups/popup.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "engine/draw/camera.h"
#include "engine/ports/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "screens/map/map_camera.h"
#include "screens/map/map_levels.h"
#include "screens/map/map_rules.h"
#include "screens/map/ui_level.h"
#include "screens/rating/rating.h"
#include "services/advert_manager.h"

namespace sugarvane {
namespace {

constexpr float kRateDelay = 1;
constexpr float kDailyRewardDelay = 1;

/// The map opens this far above the bottom of the next world's gate's group.
constexpr float kAboveSwitchWorld = 800;

// The find-the-level button stays away while the level is this far within the screen.
constexpr float kTargetShownBelow = 200;
constexpr float kTargetShownAbove = 250;

/// What lasts as long as the run of the game.
struct MapRun final : Component {
    bool isCheckReward = false;
};

// Does nothing when the handle is empty or its opener is gone, so the buttons below can call it
// without a test of their own.
void Open(const Handle<PopupOpener>& opener) {
    if (PopupOpener* living = opener.IfLiving()) living->OpenPopupOnce();
}

}  // namespace

bool& MapScene::isCheckReward(World& world) {
    return world.Shared<MapRun>().isCheckReward;
}

void MapScene::OnCreate() {
    // A second map destroys itself here and leaves Instance with the first, before it can touch
    // the LevelLoader.
    if (Instance.IfLiving()) {
        object().Destroy();
        return;
    }
    Instance = *this;
    const int pending = Configure::instance ? Configure::instance->autoPopup : 0;
    // CheckNeedShowRate reads the waiting level from the loader in OnStart, so it has to be set by
    // then.
    if (LevelLoader* loader = LevelLoader::instance.IfLiving()) loader->level = pending;
    iCurLevelIndex = GetLevelIndexInWorld(pending);
}

void MapScene::OnEnable() {
    ClientGameController::OnChangeAvatar.Connect(*this, &MapScene::UpdateAvataForCharacterMe);
    // The rating popup raises this when the map may go on to the waiting level.
    RatePopupController::OnOpenLevelPopup.Connect(*this, &MapScene::CheckOpenLevelPopup);
}

void MapScene::OnDisable() {
    ClientGameController::OnChangeAvatar.Disconnect(*this);
    RatePopupController::OnOpenLevelPopup.Disconnect(*this);
}

void MapScene::OnStart() {
    arrObjFriendsAvatarCharacter.clear();
    const Camera* camera = objMainCamera ? objMainCamera->Get<Camera>() : nullptr;
    const Vec2 screen = camera ? camera->Viewport().Size() : world().screenSize();
    // The canvas is 720 units wide: a screen of 1080 by 1920 gives 1920 / 1080 * 720 = 1280.
    canvasHeight = screen.y / screen.x * 720;

    UpdateCoinAmountLabel();
    // The waiting level opens in one of three ways: here when no rating is due, below when one is
    // due but the player has already rated iMax_RateCount times, or by way of WaitShowRate.
    if (!CheckNeedShowRate()) CheckOpenLevelPopup();
    const Configure& configure = *Configure::instance;
    if (world().preferences().GetInt(RatingKeys::kRateCount) < configure.iMax_RateCount) {
        if (m_bIsNeedShowRate) StartRoutine(WaitShowRate());
    } else if (m_bIsNeedShowRate) {
        CheckOpenLevelPopup();
    }

    if (Text* label = starText.IfLiving()) {
        const GameData* data = GameData::instance.IfLiving();
        long long stars = 0;
        // Without GameData the loop does not run and the label shows 0.
        for (int level = 1; data && level <= ActiveLevel(); ++level) {
            stars += data->GetLevelStar(level);
        }
        label->text = WithThousands(stars);
    }

    // Needs the canvasHeight set above. It brings the level to the middle of the screen: for a
    // level at y 2000 on a canvas of 1280, the content goes to 640 - 2000 = -1360.
    ScrollTo(canvasHeight / 2 - GetPositionCurrentCamera().y);
    if (auto* follower = objMainCamera ? objMainCamera->Get<LineMapCameraController>() : nullptr) {
        // Comes after ScrollTo, so that it works on the opening scroll and not on the one before
        // it.
        follower->CameraPosUpdate();
    }
    InstanceAvataAllUser();
    CheckRewardsToShow();
    if (AdmobManager* adverts = AdmobManager::Instance()) adverts->firebase_AnalyticHitScreen();
    if (Object* rate = objBtnRateOnMap.IfLiving()) {
        // The button outlasts the prompt: with an iMax_RateCount of 3 the prompt stops at a count
        // of 3, the button only at 6.
        rate->SetActive(RateButtonIsShown(ActiveLevel(),
                                          world().preferences().GetInt(RatingKeys::kRateCount),
                                          configure.iMax_RateCount));
    }
}

void MapScene::OnFrame() {
    if (Object* found = foundTarget.IfLiving(); found && scrollContent) {
        // The scroll that would put the target in the middle. With this at -1360 and a canvas of
        // 1280, the level counts as near while y lies between -1800 and -970, which is at least
        // 200 above the screen's bottom edge and 250 below its top.
        const float at = canvasHeight / 2 - TargetPosition().y;
        const float y = scrollContent->position.y;
        const bool near = at - canvasHeight / 2 + kTargetShownBelow < y &&
                          y < at + canvasHeight / 2 - kTargetShownAbove;
        found->SetActive(!near);
        if (!near) found->scale = Vec2{1};
    }

    if (!world().input().backPressed()) return;
    Object* popup = world().Find("LevelPopup(Clone)");
    if (!popup) {
        // With no level popup open the key is about leaving. A true from askBeforeQuitting uses
        // the key up; when it is not set or returns false, the game is asked to quit.
        if (!askBeforeQuitting || !askBeforeQuitting()) world().RequestQuit();
        return;
    }
    if (Popup* closing = popup->Get<Popup>()) closing->Close();
    if (Object* help = world().Find("Help"); help && !help->children().empty()) {
        help->children().front()->SetActive(false);
    }
}

// ---- The rating prompt, the waiting level and the rewards.

bool MapScene::CheckNeedShowRate() {
    const Configure& configure = *Configure::instance;
    const AdmobManager* adverts = AdmobManager::Instance();
    const LevelLoader* loader = LevelLoader::instance.IfLiving();
    m_bIsNeedShowRate = RatingIsDue({
        .enabled = configure.bMapScene_Show_MenuRate,
        .model = configure.iMapScene_Show_Model,
        .shownThisRun = adverts && adverts->m_bIsShowRateThisSession,
        .levelsPlayed = configure.m_iNumLevelPlayed,
        .everyLevels = configure.iMapScene_ShowRate_TimeNumber,
        .pendingLevel = loader ? loader->level : configure.autoPopup,
        .leastLevel = configure.iMinLevel_ShowRate,
    });
    return m_bIsNeedShowRate;
}

Routine MapScene::WaitShowRate() {
    co_await Seconds{kRateDelay};
    // Read again after the wait, since the flag is public and may have been cleared in that
    // second.
    if (!m_bIsNeedShowRate) co_return;
    m_bIsNeedShowRate = false;
    PopupOpener* opener = ratePopup.IfLiving();
    // Without a rating popup nothing would ever let the waiting level open.
    if (!opener || !world().HasTemplate(opener->popupPrefab)) {
        CheckOpenLevelPopup();
        co_return;
    }
    opener->OpenPopupOnce();
    // Set only once the popup has been asked to open, so the way out above does not use up the
    // run's one prompt under model 1.
    if (AdmobManager* adverts = AdmobManager::Instance()) adverts->m_bIsShowRateThisSession = true;
}

void MapScene::ShowRatePopupNow() {
    Open(ratePopup);
}

void MapScene::CheckOpenLevelPopup() {
    const int pending = Configure::instance->autoPopup;
    // An autoPopup of 0 or less means that no level is waiting; one beyond MAX_LEVEL is ignored as
    // well.
    if (pending <= 0 || pending > Configure::MAX_LEVEL) return;
    // The rating popup's buttons may all tell the map to go on; it goes on once.
    if (opening_.IsRunning()) return;
    opening_ = StartRoutine(OpenLevelPopup());
}

void MapScene::CheckRewardsToShow() {
    bool& checked = isCheckReward(world());
    if (checked) return;
    // Set before the time is looked at: a reward that is not due now is not looked for again in
    // this run, not even by the next map.
    checked = true;
    const std::string last = world().preferences().GetString(MapKeys::kLastRewardTime);
    if (DailyRewardIsDue(last, world().clock().Now())) StartRoutine(IEShowDailyRewardPopup());
}

Routine MapScene::IEShowDailyRewardPopup() {
    if (Object* mask = m_ObjMaskDisableTouch.IfLiving()) {
        mask->SetActive(true);
        mask->SetAsLastSibling();
    }
    co_await Seconds{kDailyRewardDelay};
    Open(dailyRewardsPopup);
    // Looked up afresh, as the mask may have gone during the wait. It comes off even when no popup
    // could be opened, or the map would stay out of reach.
    if (Object* mask = m_ObjMaskDisableTouch.IfLiving()) mask->SetActive(false);
}

void MapScene::ShowRewardShowPopup() {
    StartRoutine(IEShowRewardPopup());
}

Routine MapScene::IEShowRewardPopup() {
    co_await EndOfFrame{};
    Open(rewardShowPopup);
}

void MapScene::UpdateCoinAmountLabel() {
    Text* label = coinText.IfLiving();
    const GameData* data = GameData::instance.IfLiving();
    if (label && data) label->text = WithThousands(data->GetPlayerCoin());
}

void MapScene::ShowLevelPopupFromLevelUI() {
    Open(levelPopup);
}

void MapScene::ShowChangeAvataPopup() {
    Open(changeAvatarPopup);
}

// ---- Scrolling.

void MapScene::FoundTargetButtonClick(int /*unused*/) {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
    // Two scrolls at once would both write the content's position and pull it to and fro.
    scrolling_.Stop();
    scrolling_ = StartRoutine(ScrollContent({0, canvasHeight / 2 - TargetPosition().y}));
}

Vec2 MapScene::TargetPosition() {
    const int level = LevelCappedToWorld(ActiveLevel(), WorldOfScene(world().sceneName()));
    return getLevelPos(level);
}

Vec2 MapScene::GetPositionCurrentCamera() {
    const int index = GetLevelIndexInWorld(LastClickLevel());
    if (index == LEVELS_PER_WORLD) {
        // Where there is no gate, the map opens on the last level's own button.
        if (const Object* gate = pTransSwitchWorld.IfLiving(); gate && gate->parent()) {
            return OnContent(*gate->parent()) + Vec2{0, kAboveSwitchWorld};
        }
    }
    return getLevelPos(index);
}

Routine MapScene::ScrollContent(Vec2 target) {
    Object* content = scrollContent.IfLiving();
    if (!content) co_return;
    target.y = std::clamp(target.y, LowestScroll(), 0.f);
    if (ScrollView* view = scrollView.IfLiving()) view->StopMoving();
    // Held by a handle because the content may be destroyed between two steps, which a plain
    // pointer could not tell.
    const Handle<Object> moved = *content;
    const Vec2 from = content->position;
    for (float step = kFixedStepSeconds, t = step; t <= 1; t += step) {
        moved->position = Lerp(from, target, t);
        co_await FixedStep{};
        if (!moved) co_return;
    }
    // The summed t can stop just short of 1, so the content is set on the target itself at the
    // end.
    moved->position = target;
}

// Gives {0, 0} for a level without a button. The callers then work out a scroll of half the
// canvas, which the clamp turns into 0, the bottom of the map.
Vec2 MapScene::getLevelPos(int level) {
    const UILevel* button = LevelButton(GetLevelIndexInWorld(level));
    return button ? OnContent(button->object()) : Vec2{0};
}

UILevel* MapScene::LevelButton(int index) const {
    const Object* parent = levels.IfLiving();
    // Child 0 is no level's button: with 101 children, the indices 1 to 100 are accepted.
    if (!parent || index < 1 || index >= int(parent->children().size())) return nullptr;
    return parent->children()[std::size_t(index)]->Get<UILevel>();
}

Vec2 MapScene::OnContent(const Object& object) const {
    const Object* content = scrollContent.IfLiving();
    if (!content) return object.LocalPosition();
    // Going through world coordinates makes the result independent of how deep the object lies in
    // the tree and of the present scroll.
    return content->ToWorld().Inverse() * object.WorldPosition();
}

float MapScene::LowestScroll() const {
    const Object* content = scrollContent.IfLiving();
    if (!content || !content->parent()) return 0;
    // A content 5000 high in a parent of 1280 gives -3720. One shorter than its parent gives 0,
    // which pins it in place and keeps the lower limit of the callers' clamp from passing the
    // upper one.
    return std::min(0.f, content->parent()->Box().Size().y - content->Box().Size().y);
}

void MapScene::ScrollTo(float contentY) {
    Object* content = scrollContent.IfLiving();
    if (!content) return;
    if (ScrollView* view = scrollView.IfLiving()) view->StopMoving();
    // The map never opens beyond its ends, where it would spring back before the eyes.
    content->position.y = std::clamp(contentY, LowestScroll(), 0.f);
}

int MapScene::LastClickLevel() const {
    const int level = world().preferences().GetInt(MapKeys::kLastClickLevel, ActiveLevel());
    // A level that is none of the game's is as good as none.
    return level >= 1 && level <= Configure::MAX_LEVEL ? level : ActiveLevel();
}

// ---- The buttons.

void MapScene::CoinButtonClick() {
    Open(videoFreeCoinPopup);
}

void MapScene::StoreButtonClick() {
    Open(videoFreeCoinPopup);
}

void MapScene::LifeButtonClick() {
    // These are the names of open popups, so they have to follow the last part of MapPopups::kLife
    // and MapPopups::kFreeCoinByVideo.
    if (world().Find("LifePopup(Clone)") || world().Find("FreeCoinByVideo(Clone)")) return;
    Open(lifePopup);
}

void MapScene::DailyRewardsButtonClick() {
    Open(dailyRewardsPopup);
}

void MapScene::SettingMapButtonClick() {
    Open(settingMapPopup);
}

void MapScene::LuckySpinButtonClick() {
    Open(luckySpinPopup);
}

void MapScene::OnClickBtn_MyInfor() {
    Open(myInforPopup);
}

void MapScene::OnClickBtn_FriendsList() {
    Open(friendsListPopup);
}

void MapScene::OnClickBtn_RankList() {
    Open(rankListPopup);
}

}  // namespace sugarvane
