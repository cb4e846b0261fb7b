#include "engine/base/log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace sugarvane::Log {
namespace {

constexpr std::array kLevelNames{"log", "warning", "error"};

std::mutex mutex;
Sink redirected;

}  // namespace

void Redirect(Sink sink) {
    const std::lock_guard lock(mutex);
    redirected = std::move(sink);
}

void Write(Level level, std::string_view message) {
    const std::lock_guard lock(mutex);
    if (redirected) return redirected(level, message);
    // Not fmt::print, which throws when standard error is closed or full.
    const std::string line = fmt::format("{}: {}\n", kLevelNames[std::size_t(level)], message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace sugarvane::Log
