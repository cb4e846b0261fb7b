#include "app/managers.h"

#include <fmt/core.h>

#include "board/level_loader.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "core/settings/language_help.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sound_switches.h"
#include "engine/data/resources.h"
#include "engine/data/settings.h"
#include "engine/scene/world.h"
#include "online/facebook/facebook_controller.h"
#include "online/facebook/fb_graph.h"
#include "online/server_game_controller.h"
#include "platform/analytics_stand_in.h"
#include "platform/facebook_stand_in.h"
#include "platform/first_network_stand_in.h"
#include "platform/game_analytics_stand_in.h"
#include "platform/remote_config_file.h"
#include "platform/second_network_stand_in.h"
#include "platform/store_review_stand_in.h"
#include "screens/home/home_scene.h"
#include "screens/promotion/more_games.h"
#include "services/advert_manager.h"
#include "services/promoted_apps.h"

namespace sugarvane {
namespace {

std::vector<Sprite> BuiltInAvatars(Resources& resources) {
    constexpr int kCount = 20;
    std::vector<Sprite> avatars;
    for (int number = 1; number <= kCount; ++number) {
        avatars.push_back(resources.LoadSprite(fmt::format("art/avatars/{}", number)));
    }
    return avatars;
}

/// The session, on the stand-in for the service, which is all that a computer has.
void AddFacebook(Object& scene, ClientGameController& model) {
    Object& object = scene.AddChild("FacebookController");
    FacebookController& facebook = object.Add<FacebookController>(object.Add<FacebookStandIn>());
    model.onFacebookPictureWanted.Connect(
        facebook, [](const std::string& userID, const std::function<void(Sprite)>& callback) {
            FBGraph::LoadImgFromID(userID, callback);
        });
}

/// The store's review sheet, on its stand-in, which is all that a computer has. The advert
/// manager runs it.
StoreReview& AddStoreReview(Object& adverts) {
    return adverts.Add<StoreReviewStandIn>();
}

/// The remote values and both analytics services, on the stand-ins that a computer has. They
/// serve the whole run, and are made before the advert manager, which is handed the first two.
struct RemoteAndAnalytics {
    RemoteConfig& remoteConfig;
    Analytics& analytics;
};

RemoteAndAnalytics AddAnalytics(Object& scene) {
    Object& object = scene.AddChild("Analytics");
    // The second service keeps the object across scenes for all three.
    object.Add<GameAnalyticsStandIn>();
    return {object.Add<RemoteConfigFile>(), object.Add<AnalyticsStandIn>()};
}

void ConnectAccountClient(ServerGameController& server) {
    // The account client tells the home screen what it has to say.
    server.onShowNotification.Connect(server, [] {
        if (HomeScene* home = HomeScene::Instance.IfLiving()) home->ShowNotificationPopup();
    });
    server.onShowConflict.Connect(server, [] {
        if (HomeScene* home = HomeScene::Instance.IfLiving()) home->ShowConflictPopup();
    });
}

/// The promoted apps, with the three lists that their views read.
void AddPromotedApps(Object& scene) {
    scene.AddChild("AGAssetsStorage").Add<AGAssetsStorage>();
    scene.AddChild("NAVAssetsStorage").Add<NAVAssetsStorage>();
    scene.AddChild("MGAssetsStorage").Add<MGAssetsStorage>();
    ControllerServer& promoted = scene.AddChild("ControllerServer").Add<ControllerServer>();
    promoted.m_spriteDefault = scene.world().resources().LoadSprite("art/promoted/app");
    promoted.onEnableMoreGame.Connect(promoted, [] {
        if (MoreGameController* panel = MoreGameController::Instance.IfLiving()) {
            panel->EnableMoreGame();
        }
    });
}

}  // namespace

void AddManagers(Object& scene) {
    World& world = scene.world();

    // They are created, and then started, in this order: each may rely on those above it.
    scene.AddChild("Configure").Add<Configure>(world.settings());
    scene.AddChild("LanguageHelp").Add<LanguageHelp>();
    scene.AddChild("InitialPlayerPrefs").Add<InitialPlayerPrefs>();
    scene.AddChild("AudioManager").Add<AudioManager>();
    ClientGameController& model =
        scene.AddChild("ClientGameController").Add<ClientGameController>();
    model.arrSpriteAvatarOffline = BuiltInAvatars(world.resources());
    scene.AddChild("GameData").Add<GameData>();
    scene.AddChild("LevelLoader").Add<LevelLoader>();
    ServerGameController& server =
        scene.AddChild("ServerGameController").Add<ServerGameController>();
    ConnectAccountClient(server);
    AddFacebook(scene, model);
    AddPromotedApps(scene);
}

void AddAdverts(Object& scene) {
    // The services come first, since the facade needs them for as long as it lives.
    const RemoteAndAnalytics services = AddAnalytics(scene);
    Object& object = scene.AddChild("AdmobManager");
    FirstNetworkStandIn& first = object.Add<FirstNetworkStandIn>();
    SecondNetworkStandIn& second = object.Add<SecondNetworkStandIn>();
    StoreReview& review = AddStoreReview(object);
    AdmobManager& adverts =
        object.Add<AdmobManager>(AdvertServices{.firstNetwork = first,
                                                .secondNetwork = second,
                                                .remoteConfig = &services.remoteConfig,
                                                .analytics = &services.analytics,
                                                .storeReview = &review});
    const Settings& settings = scene.world().settings();
    adverts.m_sAndroidBannerID = settings.Get<std::string>("advertBannerUnit");
    adverts.m_sAndroidInterstitialID = settings.Get<std::string>("advertInterstitialUnit");
    adverts.m_sAndroidRewardVideoID = settings.Get<std::string>("advertRewardedVideoUnit");
    adverts.m_sAndroidQuovaRewardVideoID = settings.Get<std::string>("advertSecondNetworkGameId");
}

}  // namespace sugarvane
