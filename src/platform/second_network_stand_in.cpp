/*
 * Acts out a rewarded video network on game time. `OnCreate` reads from the settings how it shall
 * behave, `Initialize` starts the loading clock, and `Show` passes a ready video to the shared
 * sample screen. `loadedAt_` serves the first load and the later ones alike, as the end of a video
 * moves it forward.
 */
#include "platform/second_network_stand_in.h"

#include "engine/ports/http.h"
#include "engine/scene/world.h"
#include "platform/sample_advert_screen.h"

namespace sugarvane {

void SecondNetworkStandIn::OnCreate() {
    const std::string network =
        SampleAdvertSetting(world(), "sampleAdsSecondNetwork", {"loads", "fails", "unsupported"});
    supported_ = network != "unsupported";
    fails_ = network == "fails";
    failsToShow_ =
        SampleAdvertSetting(world(), "sampleAdsVideoEnd", {"watch", "leave", "fail"}) == "fail";
}

void SecondNetworkStandIn::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
    // `initialized_` stays false here, so `IsReady` never becomes true.
    if (!supported_) return;
    initialized_ = true;
    loadedAt_ = world().now() + kLoadSeconds;
}

bool SecondNetworkStandIn::IsReady(const std::string& placementId) const {
    return initialized_ && !fails_ && !playing_ && placementId == kPlacement &&
           world().HasReached(loadedAt_) && world().http().IsReachable();
}

void SecondNetworkStandIn::Show(const std::string& placementId,
                                std::function<void(ShowResult)> onResult) {
    if (failsToShow_ || !IsReady(placementId)) {
        StartRoutine(Answer(std::move(onResult), ShowResult::Failed));
        return;
    }
    // Set before the card opens, so that a second `Show` meanwhile is answered with `Failed`.
    playing_ = true;
    world().Shared<SampleAdvertScreen>().PlayVideo(
        [network = Handle<SecondNetworkStandIn>(this),
         onResult = std::move(onResult)](SampleAdvertScreen::VideoEnd end) {
            // The component may be gone when the video ends; the caller still gets its result. The
            // state is updated first, so a caller that asks `IsReady` from within `onResult`
            // already finds the next video loading.
            if (SecondNetworkStandIn* living = network.IfLiving()) {
                // The next video loads once this one is over.
                living->playing_ = false;
                living->loadedAt_ = living->world().now() + kLoadSeconds;
            }
            if (onResult) {
                onResult(end == SampleAdvertScreen::VideoEnd::Watched ? ShowResult::Finished
                                                                      : ShowResult::Skipped);
            }
        });
}

Routine SecondNetworkStandIn::Answer(std::function<void(ShowResult)> onResult, ShowResult result) {
    // Never from within the call: the caller may not be ready for its answer yet.
    co_await NextFrame{};
    if (onResult) onResult(result);
}

}  // namespace sugarvane
