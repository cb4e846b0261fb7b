/*
 * Drives the pacer with invented times instead of a real clock, so that 100 seconds of play on
 * displays of many rates take only a moment to check.
 */
#include "platform/frame_pacer.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

namespace sugarvane {
namespace {

using namespace std::chrono;

/// Plays 100 s on a simulated display, and counts the pictures by the frames that each took.
/// A rate of 0 is a display without vsync.
std::map<int, int> Watch(double hertz) {
    FramePacer pacer;
    const FramePacer::Time start{1h};
    std::map<int, int> pictures;
    int jitter = 0;
    for (auto now = start; now < start + 100s;) {
        // Wakes up 0 to 1.2 ms late in turn, as a real sleep would.
        now = std::max(now, pacer.next()) + 300us * (++jitter % 5);
        ++pictures[pacer.TakeDueFrames(now)];
        now += 2ms;
        if (hertz == 0) continue;
        // Rounds up to the next refresh: at 60 Hz, 2.3 ms after the start becomes 16.7 ms.
        const double refreshes = std::ceil(duration<double>(now - start).count() * hertz);
        now = start + duration_cast<nanoseconds>(duration<double>(refreshes / hertz));
    }
    return pictures;
}

TEST(FramePacerTest, TheGameRunsAtOneSpeedOnEveryDisplayAndNeverSpins) {
    for (const double hertz : {0.0, 24.0, 30.0, 50.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
        int frames = 0;
        for (const auto& [framesEach, count] : Watch(hertz)) {
            EXPECT_GT(framesEach, 0) << hertz;
            frames += framesEach * count;
        }
        EXPECT_NEAR(frames, 6000, 4) << hertz;
    }
    // 60 frames on 59.94 refreshes drift apart by 0.06 a second, so 100 seconds need about 6
    // double frames.
    EXPECT_LE(Watch(59.94)[2], 6) << "it stutters more often than the rates drift apart";
}

TEST(FramePacerTest, AStallIsNotCaughtUp) {
    FramePacer pacer;
    EXPECT_EQ(pacer.TakeDueFrames(FramePacer::Time{1h}), 1);
    // Five seconds would be 300 frames.
    EXPECT_EQ(pacer.TakeDueFrames(FramePacer::Time{1h + 5s}), 1);
}

}  // namespace
}  // namespace sugarvane
