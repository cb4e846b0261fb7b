#include "play/worker.h"

#include <chrono>

namespace sugarvane {
namespace {

/// The thread looks out for its next job long enough to cover the gap between two jobs of a
/// measuring loop. The caller looks out for the end of a job only for as long as a short job
/// takes, and then sleeps, so that it leaves its core to what a long job starts.
constexpr auto kBetweenJobs = std::chrono::milliseconds(2);
constexpr auto kShortJob = std::chrono::microseconds(100);

}  // namespace

Worker::Worker() : thread_([this] { Loop(); }) {}

Worker::~Worker() {
    state_.store(kStopping, std::memory_order_release);
    state_.notify_one();
    thread_.join();
}

void Worker::Hand(const std::function<void()>& job) {
    job_ = &job;
    failure_ = nullptr;
    state_.store(kGiven, std::memory_order_release);
    state_.notify_one();
    AwaitChange(kGiven, kShortJob);
    if (failure_) std::rethrow_exception(failure_);
}

void Worker::Loop() {
    for (;;) {
        AwaitChange(kIdle, kBetweenJobs);
        if (state_.load(std::memory_order_acquire) == kStopping) return;
        try {
            (*job_)();
        } catch (...) {
            failure_ = std::current_exception();
        }
        state_.store(kIdle, std::memory_order_release);
        state_.notify_one();
    }
}

void Worker::AwaitChange(State from, std::chrono::microseconds spinning) {
    const auto until = std::chrono::steady_clock::now() + spinning;
    while (state_.load(std::memory_order_acquire) == from) {
        if (std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
        } else {
            state_.wait(from, std::memory_order_acquire);
        }
    }
}

}  // namespace sugarvane
