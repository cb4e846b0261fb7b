#pragma once

#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

namespace sugarvane {

/// Whether `value.get<int>()` is exact. The library itself would wrap a larger number silently.
inline bool IsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace sugarvane
