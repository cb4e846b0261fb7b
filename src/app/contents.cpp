/*
 * Fills the catalog with functions that build scenes and templates, keyed by name; registering one
 * builds nothing yet. The splash builder also creates the objects that serve the whole run, which
 * is why the game starts there. The maps' scenes are registered first and then wrapped twice, so
 * that a map is built by its own function, then given its badges and tutorial, then its promotion
 * parts. Each wrapper looks objects up by path in the finished scene, and skips most parts whose
 * objects are absent.
 */
#include "app/contents.h"

#include "app/managers.h"
#include "board/effects/board_effects.h"
#include "board/piece_templates.h"
#include "core/popups/popup.h"
#include "core/popups/popup_opener.h"
#include "core/settings/configure.h"
#include "engine/widgets/button.h"
#include "online/conflict/conflict_controller.h"
#include "online/friends/friend_button_notif.h"
#include "online/friends/friends_list.h"
#include "online/leaderboard/leaderboard_level.h"
#include "online/profile/profile_templates.h"
#include "online/ranking/rank_list.h"
#include "screens/flow/developer_panel.h"
#include "screens/flow/loading_cookie.h"
#include "screens/flow/loading_tips.h"
#include "screens/flow/notice.h"
#include "screens/flow/scene_names.h"
#include "screens/free_coins/video_free_coin.h"
#include "screens/home/home_scene.h"
#include "screens/home/small_scenes.h"
#include "screens/level_start/level_start.h"
#include "screens/map/map_contents.h"
#include "screens/map/map_popups.h"
#include "screens/map/map_scene.h"
#include "screens/play/play_scene.h"
#include "screens/promotion/more_games.h"
#include "screens/promotion/native_game.h"
#include "screens/rating/rating.h"
#include "screens/rewards/daily_rewards.h"
#include "screens/rewards/daily_rewards_popup.h"
#include "screens/rewards/reward_show.h"
#include "screens/shop/in_app_manager.h"
#include "screens/shop/shop_views.h"
#include "screens/splash_scene.h"
#include "screens/tutorial/tutorial.h"
#include "screens/wheel/lucky_spin_button.h"
#include "screens/wheel/wheel_popup.h"

namespace sugarvane {
namespace {

/// The badges of the maps' buttons for the daily reward, the wheel and the friend requests know
/// when to show, and the
/// tutorial shows its cards over the level-start popup.
void AttachMapBadges(Catalog& catalog) {
    for (const char* name : Configure::kWorlds) {
        // The capture copies the builder registered so far, before the assignment replaces it.
        // Looking it up when the scene is built would find this wrapper again and recurse without
        // end.
        catalog.scenes[name] = [build = catalog.scenes[name]](Object& scene) {
            build(scene);
            if (Object* daily = scene.Find("CanvasUITop/DailyReward")) DailyRewards::AddTo(*daily);
            if (Object* wheel = scene.Find("CanvasUITop/LuckySpin")) wheel->Add<LuckySprinButton>();
            if (Object* friends = scene.Find("CanvasUITop/BtnFriends")) {
                FriendButtonNotif::AddTo(*friends);
            }
            // Added to every world, whichever of the buttons above it has.
            AddMapTutorial(scene);
        };
    }
}

/// The maps' buttons for the maker's other games open their panel and popup, and the back key
/// that would close the game first asks, beside one of those games.
void AttachPromotion(Catalog& catalog) {
    for (const char* name : Configure::kWorlds) {
        catalog.scenes[name] = [build = catalog.scenes[name]](Object& scene) {
            // This runs the wrapper of `AttachMapBadges`, which runs the map's own builder, so the
            // objects looked up below exist by now.
            build(scene);
            Object* popups = scene.Find(kPopupCanvas);
            Object* more = scene.Find("CanvasUITop/BtnMoreGames");
            Object* power = scene.Find("CanvasUITop/BtnPowerGame");
            // The views need the canvas and both buttons, so a map that lacks one of the three
            // gets none of them. Both objects must hold a `Button`, as the results of `Get` are
            // dereferenced unchecked.
            if (popups && more && power) {
                AddPromotionViews(*popups, *more->Get<Button>(), *power->Get<Button>());
            }
            Object* controller = scene.Find("Canvas/MapScene");
            MapScene* map = controller ? controller->Get<MapScene>() : nullptr;
            // Only the quit question depends on the `MapScene`; the promotion views above are
            // added without it.
            if (!map) return;
            Handle<PopupOpener> quit =
                controller->AddChild("QuitPopup").Add<PopupOpener>(kQuitPopup);
            // The function holds a handle instead of a pointer, because it is called later, when
            // the opener may be gone. It then answers false without calling `AskBeforeQuitting`.
            map->askBeforeQuitting = [quit] {
                PopupOpener* opener = quit.IfLiving();
                return opener && AskBeforeQuitting(*opener);
            };
        };
    }
    // Templates belong to the catalog and not to one map, so they are added once, outside the
    // loop.
    AddMoreGameTemplates(catalog);
    AddQuitPopupTemplate(catalog);
}

}  // namespace

Catalog GameContents() {
    Catalog catalog;
    catalog.firstScene = kSplashScene;
    catalog.scenes[kSplashScene] = [](Object& scene) {
        // The managers come first, because the adverts ask about the player that they create. The
        // splash itself is built last, when all the services are there. This is the only entry
        // here that calls `AddManagers`, so a run that began with another scene would lack them.
        AddManagers(scene);
        AddAdverts(scene);
        // Both outlive the splash, and every scene after it.
        AddLoadingTips(scene);
        AddDeveloperPanel(scene);
        AddInAppManager(scene);
        BuildSplashScene(scene);
    };
    catalog.scenes[kHomeScene] = BuildHomeScene;
    catalog.scenes[kInfoScene] = BuildInfoScene;
    catalog.scenes[kMainMenuScene] = BuildMainMenuScene;
    catalog.scenes[kVerticalScene] = BuildVerticalScene;
    catalog.scenes[Configure::kPlayScene] = [](Object& scene) {
        // The tutorial is added to a scene that is already built, so this order must stay.
        BuildPlayScene(scene);
        AddPlayTutorial(scene);
    };
    AddMapScenes(catalog);
    // Both wrappers copy the maps' builders, so `AddMapScenes` must have registered them by now;
    // otherwise they would wrap empty entries. The later wrapper is the outer one, and does its
    // own work last.
    AttachMapBadges(catalog);
    AttachPromotion(catalog);
    AddPieceTemplates(catalog);
    AddBoardEffects(catalog);
    AddPlayTemplates(catalog);
    AddTipTemplates(catalog);
    AddLoadingImageTemplate(catalog);
    AddHomeTemplates(catalog);
    AddConflictTemplate(catalog);
    AddLeaderboardTemplates(catalog);
    AddNoticeTemplate(catalog);
    AddWheelTemplates(catalog);
    AddLevelStartTemplates(catalog);
    AddDailyRewardsTemplate(catalog);
    AddRewardShowTemplates(catalog);
    AddFreeCoinsTemplates(catalog);
    AddShopTemplates(catalog);
    AddMapTemplates(catalog);
    // The name is passed in, so that the template is registered under the same constant that the
    // map's popups use.
    AddRateTemplates(catalog, MapPopups::kRate);
    catalog.templates[MapPopups::kMyInfor] = BuildMyInforPopup;
    catalog.templates[MapPopups::kChangeAvatar] = BuildChangeAvatarPopup;
    AddTutorialTemplates(catalog);
    AddFriendsListTemplates(catalog, MapPopups::kFriendsList);
    AddRankListTemplates(catalog, MapPopups::kRankList);
    return catalog;
}

}  // namespace sugarvane
