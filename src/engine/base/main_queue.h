#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace sugarvane {

/// Hands work from other threads to the main loop, which runs it in the order of arrival at the
/// start of the next frame. Handles must not travel with the work: look objects up once there.
class MainQueue {
public:
    /// From any thread.
    void Post(std::function<void()> work) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(work));
    }

    /// From the main loop. What the work itself posts waits for the next call.
    void RunWaiting() {
        std::vector<std::function<void()>> batch;
        {
            const std::lock_guard lock(mutex_);
            batch.swap(waiting_);
        }
        for (const auto& work : batch) work();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace sugarvane
