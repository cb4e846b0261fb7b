#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace sugarvane {

/// The number that the whole text spells, if it is finite and fits a `T`, in any locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return {};
    return value;
}

}  // namespace sugarvane
