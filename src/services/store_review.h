// The store's in-app review, as the advert manager runs it. Answers come on the main loop.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace sugarvane {

/// What the store gives for one review flow; only the store reads it.
struct ReviewInfo {
    virtual ~ReviewInfo() = default;
};

class ReviewManager {
public:
    virtual ~ReviewManager() = default;

    /// Empty on an error.
    virtual void RequestReviewFlow(
        std::function<void(std::shared_ptr<ReviewInfo> info)> onAnswer) = 0;
    /// `onEnded` runs once the flow is over, however it ended.
    virtual void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info,
                                  std::function<void()> onEnded) = 0;
};

/// Makes a new review manager for each rate tap, as the store wants.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual std::unique_ptr<ReviewManager> CreateReviewManager() = 0;
};

}  // namespace sugarvane
