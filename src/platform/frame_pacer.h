#pragma once

#include <algorithm>
#include <chrono>

#include "engine/scene/world.h"

namespace sugarvane {

/// Keeps game frames in step with real time, whatever rate the display has.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// When the next frame may be played. The loop sleeps until then.
    Time next() const { return next_; }

    /// How many frames to play before drawing once.
    int TakeDueFrames(Time now) {
        if (now < next_) return 0;
        // After a stall, or a pause, the game goes on from where it was instead of rushing.
        if (now - next_ > kLongestLag) next_ = now;

        // A lag of under two frames is let stand. Were it caught up at once, a display whose
        // rate is nearly ours would flicker between no frame and two.
        const int frames = std::max(1, int((now - next_) / kFrame));
        next_ += frames * kFrame;
        return frames;
    }

private:
    static constexpr auto kFrame =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
    static constexpr auto kLongestLag = std::chrono::milliseconds(250);

    Time next_;
};

}  // namespace sugarvane
