#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sugarvane {

/// How many of each booster a player owns: five to use in a level, and three to begin one with.
struct BoosterCounts {
    int singleBreaker = 0;
    int rowBreaker = 0;
    int columnBreaker = 0;
    int rainbowBreaker = 0;
    int ovenBreaker = 0;
    int beginFiveMoves = 0;
    int beginRainbow = 0;
    int beginBombBreaker = 0;

    /// The counts as the account server knows them, in the order above: "3v0v12v0v0v1v0v2".
    /// A negative count is first set to 0.
    std::string get_stringBoosterCurrentValue();

    /// The way back. An empty text changes nothing, nor does one with a part that is no integer.
    /// Integers that are not eight in number mean no boosters at all.
    void read_BoosterValueFromString(std::string_view text);

    bool operator==(const BoosterCounts&) const = default;
};

struct BoosterCountField {
    const char* name;
    int BoosterCounts::*count;
};

/// In the order of the booster string.
inline constexpr std::array<BoosterCountField, 8> kBoosterCountFields{{
    {"singleBreaker", &BoosterCounts::singleBreaker},
    {"rowBreaker", &BoosterCounts::rowBreaker},
    {"columnBreaker", &BoosterCounts::columnBreaker},
    {"rainbowBreaker", &BoosterCounts::rainbowBreaker},
    {"ovenBreaker", &BoosterCounts::ovenBreaker},
    {"beginFiveMoves", &BoosterCounts::beginFiveMoves},
    {"beginRainbow", &BoosterCounts::beginRainbow},
    {"beginBombBreaker", &BoosterCounts::beginBombBreaker},
}};

}  // namespace sugarvane
