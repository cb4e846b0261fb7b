#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace sugarvane {

using Moment = Scheduler::Moment;

/// A started routine, with the chain of routines that it is waiting inside.
class RoutineRun : public Tracked {
public:
    RoutineRun(const World& world, Component& owner, Routine routine)
        : world_(world), owner_(owner), generation_(owner.routineGeneration_) {
        chain_.push_back(std::move(routine));
    }

    ~RoutineRun() { Unwind(0); }

    void Stop() { MarkEnding(); }

    bool IsOver() const {
        const Component* owner = owner_.IfLiving();
        return IsEnding() || chain_.empty() || !owner || owner->routineGeneration_ != generation_;
    }

    bool IsDue(Moment moment) const {
        if (moment != moment_) return false;
        if (moment != Moment::Frame) return true;
        return world_.frame() > waitingSince_ && world_.HasReached(wakeTime_) &&
               !awaited_.IsRunning();
    }

    /// Runs until the chain has to wait or is over. Going into and out of nested routines here,
    /// rather than from one to the other, keeps the stack flat.
    void Advance() {
        for (DropOrphans(); !IsOver(); DropOrphans()) {
            const auto frame = chain_.back().frame_;
            frame.resume();
            if (frame.done()) {
                chain_.pop_back();
            } else if (BeginWait(frame.promise().wait)) {
                return;
            }
        }
    }

    /// Ends the routines whose `this` is destroyed. One that was waiting for them goes on.
    void DropOrphans() {
        const auto orphan = std::ranges::find_if(chain_, [](const Routine& routine) {
            const Routine::promise_type& promise = routine.frame_.promise();
            return promise.isMethod && !promise.self.IfLiving();
        });
        if (orphan == chain_.end()) return;
        Unwind(std::size_t(orphan - chain_.begin()));
        WaitFor(Moment::Frame);
    }

private:
    /// False when there is nothing to wait for.
    bool BeginWait(Routine::promise_type::Wait& wait) {
        if (auto* nested = std::get_if<Routine>(&wait)) {
            chain_.push_back(std::move(*nested));
            return false;
        }
        WaitFor(std::holds_alternative<FixedStep>(wait)    ? Moment::FixedStep
                : std::holds_alternative<EndOfFrame>(wait) ? Moment::EndOfFrame
                                                           : Moment::Frame);
        if (const auto* seconds = std::get_if<Seconds>(&wait)) wakeTime_ += seconds->amount;
        if (const auto* other = std::get_if<RoutineHandle>(&wait)) {
            awaited_ = *other;
            return awaited_.IsRunning();
        }
        return true;
    }

    void WaitFor(Moment moment) {
        moment_ = moment;
        waitingSince_ = world_.frame();
        wakeTime_ = world_.now();
        awaited_ = {};
    }

    /// Innermost first, as a stack would.
    void Unwind(std::size_t length) {
        while (chain_.size() > length) chain_.pop_back();
    }

    const World& world_;
    Handle<Component> owner_;
    unsigned generation_;
    std::vector<Routine> chain_;

    Moment moment_ = Moment::Frame;
    std::int64_t waitingSince_ = 0;
    double wakeTime_ = 0;
    RoutineHandle awaited_;
};

RoutineHandle::RoutineHandle(RoutineRun& run) : run_(run) {}

bool RoutineHandle::IsRunning() const {
    return run_ && !run_->IsOver();
}

void RoutineHandle::Stop() const {
    if (run_) run_->Stop();
}

Scheduler::Scheduler(const World& world) : world_(world) {}

Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    RoutineRun& run =
        *runs_.emplace_back(std::make_unique<RoutineRun>(world_, owner, std::move(routine)));
    run.Advance();
    return RoutineHandle(run);
}

void Scheduler::Resume(Moment moment) {
    // Routines started during this pass have had their turn.
    const std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (runs_[i]->IsDue(moment)) runs_[i]->Advance();
    }
}

void Scheduler::Sweep() {
    // Freed only once the list is in order again, because a local's destructor may add to it.
    std::vector<std::unique_ptr<RoutineRun>> over;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        runs_[i]->DropOrphans();
        if (runs_[i]->IsOver()) over.push_back(std::move(runs_[i]));
    }
    if (!over.empty()) std::erase(runs_, nullptr);
}

}  // namespace sugarvane
