#pragma once

namespace sugarvane {

enum class Ease {
    Linear,
    In,       ///< Starts gently.
    Out,      ///< Ends gently.
    InOut,    ///< Both, as a pendulum swings.
    InBack,   ///< Draws back before it goes.
    OutBack,  ///< Overshoots once.
    Spring,   ///< Arrives early and settles with a small bounce.
    Hold      ///< Stays at the start and jumps at the end.
};

/// How far along a movement is at `progress` (0 to 1) of its time. Exact at both ends.
float Eased(Ease ease, float progress);

}  // namespace sugarvane
