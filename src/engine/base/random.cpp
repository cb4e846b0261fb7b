#include "engine/base/random.h"

namespace sugarvane {

std::uint64_t Random::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // 64 bits against a span of at most 32: the remainder's bias is below one in four billion.
    const auto span = std::uint64_t(std::int64_t{high} - low);
    return int(low + std::int64_t(Next() % span));
}

float Random::Range(float low, float high) {
    const float fraction = float(Next() >> 40) / float(1 << 24);
    return low + (high - low) * fraction;
}

}  // namespace sugarvane
