/*
 * Reads the three score limits of a level from its JSON resource, and gives either all three or
 * nothing.
 */
#include "core/player/star_scores.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/resources.h"

namespace sugarvane {
namespace {

using nlohmann::json;

std::optional<int> ScoreFor(const json& level, int stars) {
    const auto properties = level.find("properties");
    if (properties == level.end()) return {};
    const auto score = properties->find(fmt::format("score_{}_star", stars));
    // Only a string is accepted; a plain JSON number counts as missing.
    if (score == properties->end() || !score->is_string()) return {};
    return ParseInteger(score->get_ref<const std::string&>());
}

}  // namespace

std::optional<StarScores> LoadStarScores(const Resources& resources, int slot) {
    const std::string path = fmt::format("Levels/{}", std::int64_t{slot} + 1);
    // With exceptions off, text that is not JSON yields a discarded value. `find` on that gives
    // the end, so each score comes out empty and the warning below follows.
    const json level =
        json::parse(resources.LoadText(path).value_or(""), nullptr, /*allow_exceptions=*/false);
    const auto one = ScoreFor(level, 1), two = ScoreFor(level, 2), three = ScoreFor(level, 3);
    if (one && two && three) return StarScores{*one, *two, *three};
    Log::Warning("\"{}\" is missing, or does not say which scores earn its stars", path);
    return {};
}

}  // namespace sugarvane
