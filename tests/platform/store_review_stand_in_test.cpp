#include "platform/store_review_stand_in.h"

#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

class StoreReviewStandInTest : public WorldTest {
protected:
    StoreReviewStandIn& store = Add("StoreReview").Add<StoreReviewStandIn>();

    /// Asks for a flow and launches it as the advert manager does; counts its ends.
    std::unique_ptr<ReviewManager> Launch(int& ends) {
        // `ends` is captured by reference and must outlive the flow; the caller keeps the returned
        // manager while the flow runs.
        std::unique_ptr<ReviewManager> manager = store.CreateReviewManager();
        std::shared_ptr<ReviewInfo> given;
        manager->RequestReviewFlow([&given](std::shared_ptr<ReviewInfo> info) { given = info; });
        EXPECT_FALSE(given) << "answers come in the next frame";
        Play(1);
        EXPECT_TRUE(given);
        manager->LaunchReviewFlow(given, [&ends] { ++ends; });
        Play(1);
        return manager;
    }

    void Tap(std::string_view name) {
        // Emits the click directly, without the pointer; the sheet must be open, as the lookup is
        // not checked.
        world.Find(std::string("StoreReview/ReviewSheet/SampleReview/Panel/") + std::string(name))
            ->Get<Button>()
            ->onClick.Emit();
        Play(1);
    }

    bool Shown() { return world.Find("SampleReview") != nullptr; }
};

TEST_F(StoreReviewStandInTest, TheSheetSendsOnlyOnceAStarIsChosenAndEndsItsFlowOnce) {
    int ends = 0;
    const auto manager = Launch(ends);
    ASSERT_TRUE(Shown());
    Tap("BtnReviewSubmit");
    EXPECT_EQ(ends, 0) << "no star yet";
    Tap("Stars/Star4");
    EXPECT_EQ(store.stars(), 4);
    Tap("BtnReviewSubmit");
    Play(40);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(store.stars(), 0) << "the stars are forgotten";
}

TEST_F(StoreReviewStandInTest, ASecondFlowWhileTheSheetIsOpenEndsUnseen) {
    int first = 0;
    int second = 0;
    const auto one = Launch(first);
    // Launch() has played a frame by its return, enough for this flow to end without a tap.
    const auto other = Launch(second);
    EXPECT_EQ(second, 1);
    Tap("BtnReviewLater");
    EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace sugarvane
