#pragma once

#include "engine/base/local_time.h"

namespace sugarvane {

/// The time of day, for what counts on while the game is closed. Game time is `World::now`.
class Clock {
public:
    virtual ~Clock() = default;

    virtual LocalTime Now() const = 0;
};

}  // namespace sugarvane
