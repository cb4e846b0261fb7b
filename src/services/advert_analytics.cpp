/*
 * Reports level results and the current screen to the analytics service. Each method returns
 * without effect when `services_.analytics` is null, so callers need no check of their own. Wins
 * and losses differ in event name and result word and share `LevelResult` for their parameters.
 */
#include <fmt/core.h>

#include "board/level_loader.h"
#include "core/settings/configure.h"
#include "engine/ports/device.h"
#include "engine/scene/world.h"
#include "services/advert_manager.h"

namespace sugarvane {
namespace {

/// The level events' parameters, all of them texts.
EventParameters LevelResult(const World& world, std::string_view result, int level) {
    // Without living settings the version is sent as an empty text, and the event still goes out.
    // A win on level 12 gives "Win_level_12" as `Complete_Level`.
    const Configure* configure = Configure::instance.IfLiving();
    return {{"Version", configure ? configure->strAppVersion_AND : std::string()},
            {"Complete_Level", fmt::format("{}_level_{}", result, level)},
            {"Devices_Model", world.device().facts().model}};
}

}  // namespace

void AdmobManager::firebase_AnalyticLogEvent_WIN(int iLevel) {
    if (Analytics* analytics = services_.analytics) {
        analytics->LogEvent("AND_LevelComplete_WIN", LevelResult(world(), "Win", iLevel));
    }
}

void AdmobManager::firebase_AnalyticLogEvent_LOSE(int iLevel) {
    if (Analytics* analytics = services_.analytics) {
        analytics->LogEvent("AND_LevelComplete_LOSE", LevelResult(world(), "Lose", iLevel));
    }
}

void AdmobManager::firebase_AnalyticHitScreen() {
    Analytics* analytics = services_.analytics;
    if (!analytics) return;
    std::string screen = "AND_" + world().sceneName();
    // Matches any scene whose name contains the play scene's name. Level 12 then adds "_Level_12";
    // without a living loader the number is 0.
    if (screen.find(Configure::kPlayScene) != std::string::npos) {
        const LevelLoader* loader = LevelLoader::instance.IfLiving();
        screen += fmt::format("_Level_{}", loader ? loader->level : 0);
    }
    analytics->SetUserProperty("Player_Current_Screen", screen);
}

void AdmobManager::firebase_LogEvent_ShowRateReview() {
    if (Analytics* analytics = services_.analytics) analytics->LogEvent("Event_ShowRateReview");
}

void AdmobManager::firebase_LogEvent_ClickRateReview() {
    if (Analytics* analytics = services_.analytics) analytics->LogEvent("Event_ClickRateReview");
}

}  // namespace sugarvane
