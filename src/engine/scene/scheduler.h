#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace sugarvane {

class Component;
class World;

/// Keeps a world's routines, and resumes those that are due in the order of their start.
class Scheduler {
public:
    /// The three points of a frame at which routines resume.
    enum class Moment { FixedStep, Frame, EndOfFrame };

    explicit Scheduler(const World& world);
    ~Scheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Resume(Moment moment);

    /// Frees the routines that will not run again. It is called before their objects are freed,
    /// so the destructors of their locals still find those.
    void Sweep();

private:
    const World& world_;
    std::vector<std::unique_ptr<RoutineRun>> runs_;
};

}  // namespace sugarvane
