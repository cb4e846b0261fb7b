// The debug log: one line a message, on standard error, from any thread.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace sugarvane::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the log elsewhere, or back to standard error when `sink` is empty.
void Redirect(Sink sink);

void Write(Level level, std::string_view message);

template <class... Values>
void Info(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values>
void Warning(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values>
void Error(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(values...)));
}

}  // namespace sugarvane::Log
