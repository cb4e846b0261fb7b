// The store's in-app review on a computer: a sample sheet over the game, which sends nothing.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "platform/stand_in_sheet.h"
#include "services/store_review.h"

namespace sugarvane {

class Image;
class Text;

/// A review flow shows the sheet "SampleReview", plainly marked as a stand-in: five stars,
/// "BtnReviewSubmit" (which waits for a star) and "BtnReviewLater". The flow ends when either
/// closes the sheet. The stars are forgotten at once: nothing of the player's is kept.
///
/// Every answer comes in the next frame, on the main loop.
class StoreReviewStandIn final : public Component, public StoreReview {
public:
    static constexpr int kStars = 5;

    std::unique_ptr<ReviewManager> CreateReviewManager() override;

    /// The sheet's, while it is open; 0 until a star is tapped.
    int stars() const { return stars_; }

private:
    class Manager;

    Routine Later(std::function<void()> work);
    void OpenSheet(std::function<void()> onEnded);
    void ChooseStars(int stars);
    void CloseSheet();

    StandInSheet sheet_;
    std::array<Handle<Image>, kStars> starFaces_;
    Handle<Text> hint_;
    std::function<void()> onEnded_;
    int stars_ = 0;
};

}  // namespace sugarvane
