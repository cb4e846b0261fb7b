// Small draws for the generator, on the engine's seeded stream, so that a seed makes the same
// levels everywhere.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/base/random.h"

namespace sugarvane {

/// A whole number from `low` to `high`, both included.
inline int Between(Random& random, int low, int high) {
    return random.Range(low, high + 1);
}

/// True `percent` times in a hundred.
inline bool Chance(Random& random, int percent) {
    return random.Range(0, 100) < percent;
}

template <class T>
const T& OneOf(Random& random, const std::vector<T>& choices) {
    return choices[std::size_t(random.Range(0, int(choices.size())))];
}

template <class T>
T OneOf(Random& random, std::initializer_list<T> choices) {
    return *(choices.begin() + random.Range(0, int(choices.size())));
}

/// Draws an index by weight; weights are not negative and not all 0.
inline std::size_t ByWeight(Random& random, const std::vector<int>& weights) {
    int total = 0;
    for (const int weight : weights) total += weight;
    int draw = random.Range(0, total);
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (draw < weights[index]) return index;
        draw -= weights[index];
    }
    return weights.size() - 1;
}

/// Shuffles in place, the same way everywhere.
template <class T>
void Shuffle(Random& random, std::vector<T>& items) {
    for (int index = int(items.size()) - 1; index > 0; --index) {
        std::swap(items[std::size_t(index)], items[std::size_t(random.Range(0, index + 1))]);
    }
}

/// A seed of its own for each use, from the generator's seed and a few numbers.
inline std::uint64_t Mix(std::uint64_t seed, std::initializer_list<std::uint64_t> parts) {
    std::uint64_t state = seed ^ 0x5bd1e9955bd1e995ULL;
    for (const std::uint64_t part : parts) {
        Random stir(state ^ (part * 0x9e3779b97f4a7c15ULL));
        state = stir.Next();
    }
    return state;
}

}  // namespace sugarvane
