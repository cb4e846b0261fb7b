#include "platform/analytics_journal.h"

#include "engine/base/local_time.h"
#include "engine/data/settings.h"
#include "engine/ports/clock.h"
#include "engine/ports/storage.h"
#include "engine/scene/world.h"

namespace sugarvane {

void AnalyticsJournal::Append(std::string_view service, const nlohmann::ordered_json& call) {
    const auto limit = static_cast<std::size_t>(
        world().settings().GetBetween("analyticsFileBytes", 1024, 1 << 30));
    if (!loaded_) Load(limit);

    nlohmann::ordered_json line{{"service", service}, {"t", FormatIsoTime(world().clock().Now())}};
    for (const auto& [name, value] : call.items()) line[name] = value;
    lines_ += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    lines_ += '\n';

    if (lines_.size() > limit) {
        // The newer half stays, from the start of a line.
        const std::size_t cut = lines_.find('\n', lines_.size() - limit / 2 - 1);
        lines_.erase(0, cut == std::string::npos ? lines_.size() : cut + 1);
    }
    world().storage().Write(kFileName, lines_);
}

void AnalyticsJournal::Load(std::size_t limit) {
    loaded_ = true;
    // An earlier run's lines are kept; a file already past the bound (the limit was lowered)
    // starts afresh rather than being read whole.
    FileContents file = world().storage().Read(kFileName, limit + 1);
    if (file && file.bytes.size() <= limit) {
        lines_ = std::move(file.bytes);
        if (!lines_.empty() && lines_.back() != '\n') lines_ += '\n';
    }
}

}  // namespace sugarvane
