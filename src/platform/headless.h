#pragma once

#include <string>

#include "engine/ports/clock.h"
#include "platform/cairo_renderer.h"
#include "platform/machine.h"
#include "platform/silent_audio.h"

namespace sugarvane {

/// The windowless back end: the same game on a virtual clock, stepped by its caller. It is
/// silent, opens no links, and draws only when it is asked for a picture.
class Headless : Device, Clock {
public:
    /// Throws a `StartupError` when it cannot begin.
    Headless(const Catalog& catalog, const Options& options);

    World& world() { return world_; }
    SilentAudio& audio() { return audio_; }

    /// Plays one frame. While an HTTP exchange is under way that takes a real frame's time, so
    /// the game's own time-outs mean what they say.
    void Step();

    /// An HTTP exchange is under way.
    bool IsWaitingForNetwork() { return machine_.http().IsBusy(); }

    /// The screen as it stands.
    const Bitmap& TakePicture();
    std::string TakePng();

private:
    const DeviceFacts& facts() const override { return machine_.deviceFacts(); }
    void OpenUrl(const std::string& url) override;

    LocalTime Now() const override;

    Machine machine_;
    SilentAudio audio_;
    LocalTime start_;
    World world_;
    CairoRenderer renderer_;
};

}  // namespace sugarvane
