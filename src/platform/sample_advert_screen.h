// What the advert networks' stand-ins show: sample adverts made of ordinary widgets, over the game
// and over every scene change.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "services/advert_networks.h"

namespace sugarvane {

class Button;
class Text;

/// The world's one sheet of sample adverts (`world().Shared<SampleAdvertScreen>()`), which both
/// networks' stand-ins draw on, on the main loop. Each advert says plainly that it is a sample.
///
/// - The banner "SampleBanner" is a strip across the bottom of the screen. While it shows, the
///   world keeps its height free, so the cameras and canvases lay the game out above it.
/// - The full-screen advert "SampleInterstitial" closes at any tap.
/// - The video "SampleVideo" counts five seconds down and then ends by itself; its button
///   "BtnSkipAd" ends it early.
///
/// While a full-screen advert or a video is up, neither a touch nor the back key reaches the game.
class SampleAdvertScreen final : public Component {
public:
    static constexpr int kVideoSeconds = 5;

    enum class VideoEnd { Watched, Skipped };

    /// The height of a banner of `size` on a screen of `screen` pixels, in pixels. A density
    /// point is a 320th of the screen's width, as a standard banner spans the width; a smart
    /// banner is 32, 50 or 90 points high by the screen's height in points.
    static float BannerHeight(AdSize size, Vec2 screen);

    /// Shows the banner in the height of `size`, or with none hides it and gives its strip back.
    void ShowBanner(std::optional<AdSize> size);
    bool IsBannerShown() const { return bannerSize_.has_value(); }

    /// Any tap closes it, and then `onClosed` runs.
    void ShowInterstitial(std::function<void()> onClosed);

    /// `onEnd` runs once: when the countdown is over, or when the skip button is tapped.
    void PlayVideo(std::function<void(VideoEnd)> onEnd);

    /// Keeps the banner's strip in step with the screen, which a window may resize.
    void OnLayout() override;

private:
    struct Video {
        std::function<void(VideoEnd)> onEnd;
        Handle<Button> cover;
        Handle<Text> countdown;
    };

    /// The canvas over everything, made on first use.
    Object& Sheet();

    /// A cover over all of the screen that takes every tap, with a card "Card" on it; it keeps
    /// the game from the pointer and the back key until `Leave`.
    Button& AddCover(const char* name);
    void Leave(Button& cover, bool withSound);

    void FitBanner();
    void EndVideo(const std::shared_ptr<Video>& video, VideoEnd end);
    Routine CountDown(std::shared_ptr<Video> video);

    Handle<Object> sheet_;
    Handle<Object> banner_;
    std::optional<AdSize> bannerSize_;
    float bannerUnits_ = 0;  ///< The height that the banner's contents were laid out for.
};

/// A setting of the stand-ins that is one of `choices`, the first of which is its default: a value
/// that is none of them is logged and gives the default.
std::string SampleAdvertSetting(const World& world, std::string_view name,
                                std::initializer_list<std::string_view> choices);

}  // namespace sugarvane
