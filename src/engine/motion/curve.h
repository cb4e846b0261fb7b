#pragma once

#include <initializer_list>
#include <vector>

#include "engine/motion/ease.h"

namespace sugarvane {

/// A value over time, through keys in the order of their times. Before the first key and after
/// the last it holds their values.
class Curve {
public:
    struct Key {
        float time;
        float value;
        Ease ease = Ease::InOut;  ///< Of the way to this key.
    };

    /// Eases from key to key.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    /// Flows through the keys without a corner, and is flat at both ends: a flight's path.
    static Curve Smooth(std::initializer_list<Key> keys);

    float At(float time) const;
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Key> keys_;
    bool smooth_ = false;
};

}  // namespace sugarvane
