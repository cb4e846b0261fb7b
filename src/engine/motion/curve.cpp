/*
 * Finds the two keys around a time by binary search, which needs them sorted, and blends their
 * values by an ease or a cubic.
 */
#include "engine/motion/curve.h"

#include <algorithm>

#include "engine/base/geometry.h"

namespace sugarvane {

Curve Curve::Smooth(std::initializer_list<Key> keys) {
    Curve curve(keys);
    curve.smooth_ = true;
    return curve;
}

float Curve::At(float time) const {
    if (keys_.empty()) return 0;
    // The first key later than `time`. Hence `from.time <= time < to.time`, and the span is never
    // zero: of two keys at one time, the second wins.
    const auto next =
        std::size_t(std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin());
    if (next == 0) return keys_.front().value;
    if (next == keys_.size()) return keys_.back().value;

    const Key& from = keys_[next - 1];
    const Key& to = keys_[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (!smooth_) return Lerp(from.value, to.value, Eased(to.ease, t));

    // The cubic with these values and slopes at its ends.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
}

// The slope of the line between both neighbours: keys (0, 0), (1, 1), (2, 4) give 2 in the middle.
float Curve::SlopeAt(std::size_t key) const {
    if (key == 0 || key + 1 == keys_.size()) return 0;
    const Key& before = keys_[key - 1];
    const Key& after = keys_[key + 1];
    return (after.value - before.value) / (after.time - before.time);
}

}  // namespace sugarvane
