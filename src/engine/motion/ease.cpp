#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace sugarvane {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Dips about a tenth below zero before it rises.
float DrawBack(float t) {
    constexpr float kPull = 1.7f;
    return t * t * ((kPull + 1) * t - kPull);
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const float t = progress;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return DrawBack(t);
        case Ease::OutBack: return 1 - DrawBack(left);
        // Under 4% past the end: a piece that falls the whole board sinks a third of a cell.
        case Ease::Spring: return 1 - left * left * left * std::cos(3 * kPi * t * t * t);
        case Ease::Hold: return 0;
    }
    return t;
}

}  // namespace sugarvane
