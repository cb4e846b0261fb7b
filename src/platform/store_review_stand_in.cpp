/*
 * Plays a store's review flow with a sheet of five stars. A `Manager` is given to the caller and
 * reaches back to the component, which owns the one sheet and the callback of the flow that is on
 * it. Both buttons end in `CloseSheet`, which hands that callback to `Later`, so that it runs a
 * frame after the tap.
 */
#include "platform/store_review_stand_in.h"

#include <fmt/core.h>

#include "core/kit.h"
#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

constexpr float kStarSize = 84;
// Leaves a gap of 12 between stars of 84.
constexpr float kStarPitch = 96;

Sprite StarArt(World& world, bool lit) {
    return world.resources().LoadSprite(lit ? "art/icons/star" : "art/icons/star_empty");
}

}  // namespace

/// One flow of the sheet. It holds the stand-in by handle, so that a flow that outlives it
/// answers at once with nothing.
class StoreReviewStandIn::Manager final : public ReviewManager {
public:
    explicit Manager(StoreReviewStandIn& store) : store_(store) {}

    void RequestReviewFlow(
        std::function<void(std::shared_ptr<ReviewInfo> info)> onAnswer) override {
        StoreReviewStandIn* store = store_.IfLiving();
        if (!store) {
            onAnswer(nullptr);
            return;
        }
        store->StartRoutine(store->Later(
            [onAnswer = std::move(onAnswer)] { onAnswer(std::make_shared<ReviewInfo>()); }));
    }

    void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info,
                          std::function<void()> onEnded) override {
        StoreReviewStandIn* store = store_.IfLiving();
        if (!store) {
            // Called directly, as there is no component left to run a routine for the next frame.
            onEnded();
        } else if (!info || store->sheet_.IsOpen()) {
            // No flow was given, or one is on the screen already: this one ends unseen.
            store->StartRoutine(store->Later(std::move(onEnded)));
        } else {
            store->OpenSheet(std::move(onEnded));
        }
    }

private:
    Handle<StoreReviewStandIn> store_;
};

std::unique_ptr<ReviewManager> StoreReviewStandIn::CreateReviewManager() {
    return std::make_unique<Manager>(*this);
}

Routine StoreReviewStandIn::Later(std::function<void()> work) {
    co_await NextFrame{};
    work();
}

// Needs a closed sheet, which `LaunchReviewFlow` checks: a second opening would overwrite
// `onEnded_`, and the first flow would never end.
void StoreReviewStandIn::OpenSheet(std::function<void()> onEnded) {
    onEnded_ = std::move(onEnded);
    stars_ = 0;
    Object& panel =
        sheet_.Open(object(), "ReviewSheet", "SampleReview", "Store review (stand-in)", {600, 580});
    Kit::AddLabel(panel, "Words", {0, 128}, {500, 100},
                  "A sample of the store's own review sheet. Nothing is sent, and nothing is kept.",
                  Kit::Paragraph(28));
    Object& row = panel.AddChild("Stars").At({0, 14}).Sized({kStarPitch * kStars, kStarSize});
    for (int star = 1; star <= kStars; ++star) {
        // Star 3 is the middle one, so five stars stand from -192 to 192. The 3 holds for `kStars`
        // = 5 and has to change with it.
        Object& object = row.AddChild(fmt::format("Star{}", star))
                             .At({(float(star) - 3) * kStarPitch, 0})
                             .Sized(Vec2{kStarSize});
        Button& button = object.Add<Button>();
        button.face = object.AddChild("Face").Stretched();
        starFaces_[std::size_t(star - 1)] = button.face->Add<Image>(StarArt(world(), false));
        button.onClick.Connect(*this, [this, star] { ChooseStars(star); });
    }
    hint_ = Kit::AddLabel(panel, "Hint", {0, -66}, {460, 40}, "Tap a star to rate",
                          Kit::Plain(28, Kit::kCaramel));
    Kit::AddButton(panel, "BtnReviewLater", {-132, -178}, "Not now", Kit::Flavour::Pink, {240, 100})
        .onClick.Connect(*this, [this] { CloseSheet(); });
    Kit::AddButton(panel, "BtnReviewSubmit", {132, -178}, "Submit", Kit::Flavour::Green, {240, 100})
        .onClick.Connect(*this, [this] {
            if (stars_ == 0) return;
            // Logged before the sheet closes, because `CloseSheet` sets `stars_` back to 0.
            Log::Info("Review sheet (stand-in): {} of {} stars, sent nowhere", stars_, kStars);
            CloseSheet();
        });
}

void StoreReviewStandIn::ChooseStars(int stars) {
    // The buttons outlive the closing by a moment; a late tap must not bring back a rating that
    // has been forgotten.
    if (!sheet_.IsOpen()) return;
    stars_ = stars;
    // Repaints the whole row, so that a lower choice also puts stars out: after 5, a tap on 2
    // leaves 1 and 2 lit.
    for (int star = 1; star <= kStars; ++star) {
        if (Image* face = starFaces_[std::size_t(star - 1)].IfLiving()) {
            face->sprite = StarArt(world(), star <= stars);
        }
    }
    if (Text* hint = hint_.IfLiving()) hint->text = fmt::format("{} of {}", stars, kStars);
}

void StoreReviewStandIn::CloseSheet() {
    // Stops a second tap during the closing from ending the flow twice. By then `onEnded_` is
    // empty, and calling an empty function throws.
    if (!sheet_.IsOpen()) return;
    sheet_.Close();
    stars_ = 0;
    // The callback is moved out now rather than read in the next frame, so a flow launched in
    // between can store its own.
    StartRoutine(Later(std::exchange(onEnded_, {})));
}

}  // namespace sugarvane
