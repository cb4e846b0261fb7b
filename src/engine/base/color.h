#pragma once

#include <cstdint>

namespace sugarvane {

/// Red, green, blue and opacity, each from 0 to 1. The default is white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From the notation that the art uses: `Color::Hex(0xec3f82)`.
    static constexpr Color Hex(std::uint32_t rgb, float opacity = 1) {
        const auto channel = [rgb](int shift) { return float((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), opacity};
    }

    constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace sugarvane
