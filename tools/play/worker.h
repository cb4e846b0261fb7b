#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>

namespace sugarvane {

/// A thread of its own, for a game: a thread holds the managers of one world only. The caller
/// hands it one job at a time and waits for it. Both sides spin for a moment before they sleep,
/// so that handing a job over costs a microsecond.
class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Runs `job` on the thread, and gives what it gives or throws what it throws.
    template <class Job>
    std::invoke_result_t<Job&> Do(Job&& job) {
        using Result = std::invoke_result_t<Job&>;
        if constexpr (std::is_void_v<Result>) {
            Hand([&] { job(); });
        } else {
            std::optional<Result> result;
            Hand([&] { result.emplace(job()); });
            return std::move(*result);
        }
    }

private:
    enum State { kIdle, kGiven, kStopping };

    void Hand(const std::function<void()>& job);
    void Loop();

    /// Waits until `state_` is no longer `from`, spinning for a while before it sleeps.
    void AwaitChange(State from, std::chrono::microseconds spinning);

    std::atomic<State> state_{kIdle};
    const std::function<void()>* job_ = nullptr;
    std::exception_ptr failure_;
    std::thread thread_;
};

/// Something that lives on a worker of its own: made there, used there and ended there.
template <class T>
class OnThread {
public:
    template <class... Arguments>
    explicit OnThread(Arguments&&... arguments) {
        worker_.Do([&] { value_ = std::make_unique<T>(std::forward<Arguments>(arguments)...); });
    }

    ~OnThread() {
        worker_.Do([this] { value_.reset(); });
    }

    OnThread(const OnThread&) = delete;
    OnThread& operator=(const OnThread&) = delete;

    template <class Job>
    auto Do(Job job) {
        return worker_.Do([&] { return job(*value_); });
    }

private:
    Worker worker_;
    std::unique_ptr<T> value_;
};

}  // namespace sugarvane
