// The store's in-app review: asked for a moment after the first rate tap, on the facade so that
// it outlives the prompt that asked.
#include <memory>

#include "engine/base/log.h"
#include "services/advert_manager.h"

namespace sugarvane {

void AdmobManager::ShowRateInApp() {
    if (!services_.storeReview) {
        Log::Info("This platform has no in-app review");
        return;
    }
    // One review at a time: the store shows one sheet, and the player is already in it.
    if (reviewManager_) return;
    reviewManager_ = services_.storeReview->CreateReviewManager();
    if (reviewManager_) StartRoutine(IERequestReviews());
}

Routine AdmobManager::IERequestReviews() {
    co_await Seconds{0.1f};
    // The store's answers land here, which lives as long as the last of them.
    struct Answers {
        bool answered = false;
        std::shared_ptr<ReviewInfo> info;
        bool ended = false;
    };
    const auto answers = std::make_shared<Answers>();
    reviewManager_->RequestReviewFlow([answers](std::shared_ptr<ReviewInfo> info) {
        answers->info = std::move(info);
        answers->answered = true;
    });
    while (!answers->answered) co_await NextFrame{};
    if (answers->info) {
        reviewInfo_ = std::move(answers->info);
        reviewManager_->LaunchReviewFlow(reviewInfo_, [answers] { answers->ended = true; });
        while (!answers->ended) co_await NextFrame{};
        reviewInfo_.reset();
    } else {
        Log::Info("The store offers no review now");
    }
    reviewManager_.reset();
}

}  // namespace sugarvane
