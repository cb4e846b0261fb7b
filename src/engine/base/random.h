#pragma once

#include <cstdint>

namespace sugarvane {

/// A seeded stream of chance (SplitMix64). It makes its own bounded draws, because the standard
/// distributions differ between libraries and a seed must play the same game everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();

    /// A whole number from `low` up to, but not including, `high`; `low` when there is none.
    int Range(int low, int high);

    /// A number between `low` and `high`.
    float Range(float low, float high);

private:
    std::uint64_t state_;
};

}  // namespace sugarvane
