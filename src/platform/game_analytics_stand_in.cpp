/*
 * Turns each analytics call into one small JSON object and hands it to the world's shared
 * `AnalyticsJournal` under one service name. The event methods all go through `Write`, and the
 * `NameOf` overloads supply the words that stand for enum values. The methods themselves keep
 * nothing between calls.
 */
#include "platform/game_analytics_stand_in.h"

#include <array>

#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "platform/analytics_journal.h"

namespace sugarvane {
namespace {

constexpr const char* kService = "second";

// A status other than `Complete` is written as "fail".
const char* NameOf(ProgressionStatus status) {
    return status == ProgressionStatus::Complete ? "complete" : "fail";
}

const char* NameOf(AdAction action) {
    // The enum's value is the index, so names must stand in the enum's order, and a new action
    // needs its name here: `operator[]` checks no range.
    constexpr std::array kNames{"rewardReceived"};
    return kNames[static_cast<std::size_t>(action)];
}

const char* NameOf(AdType type) {
    constexpr std::array kNames{"video"};
    return kNames[static_cast<std::size_t>(type)];
}

// An `ordered_json` keeps its keys in the order given, so the event's kind comes first.
void Write(World& world, const nlohmann::ordered_json& call) {
    world.Shared<AnalyticsJournal>().Append(kService, call);
}

}  // namespace

void GameAnalyticsStandIn::OnCreate() {
    BecomeTheOnly<GameAnalytics>(instance, *this);
}

void GameAnalyticsStandIn::Initialize() {
    Write(world(), {{"initialize", true}});
}

void GameAnalyticsStandIn::SetCustomId(std::string id) {
    Write(world(), {{"customId", std::move(id)}});
}

void GameAnalyticsStandIn::NewDesignEvent(std::string eventId) {
    Write(world(), {{"design", std::move(eventId)}});
}

void GameAnalyticsStandIn::NewProgressionEvent(ProgressionStatus status, std::string first,
                                               std::string second, int score) {
    // `Complete` with "a", "b" and 7 becomes
    // {"progression":"complete","parts":["a","b"],"score":7}.
    Write(world(), {{"progression", NameOf(status)},
                    {"parts", nlohmann::ordered_json::array({std::move(first), std::move(second)})},
                    {"score", score}});
}

void GameAnalyticsStandIn::NewProgressionEvent(ProgressionStatus status, std::string first,
                                               std::string second, std::string third) {
    // Without a score the key is left out, not written as zero.
    Write(world(), {{"progression", NameOf(status)},
                    {"parts", nlohmann::ordered_json::array(
                                  {std::move(first), std::move(second), std::move(third)})}});
}

void GameAnalyticsStandIn::NewAdEvent(AdAction action, AdType type, std::string network,
                                      std::string placement) {
    Write(world(), {{"ad", NameOf(action)},
                    {"type", NameOf(type)},
                    {"network", std::move(network)},
                    {"placement", std::move(placement)}});
}

}  // namespace sugarvane
