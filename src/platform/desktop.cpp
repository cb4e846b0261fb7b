/*
 * Runs the game in a window: each turn of the loop rests until something is due, passes window
 * events to the world, moves HTTP transfers on, steps the world for the frames that are due and
 * repaints if needed. While the window is in the background the world is paused and takes no
 * steps, yet events and transfers are still served.
 */
#include "platform/desktop.h"

#include <thread>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/draw/painter.h"
#include "engine/ports/clock.h"
#include "platform/frame_pacer.h"
#include "platform/machine.h"
#include "platform/sdl_audio.h"
#include "platform/window.h"

namespace sugarvane {
namespace {

class Desktop : Device, Clock {
public:
    // Members are built in the order of their declaration: the window and the audio need machine_,
    // and the world needs all three, so machine_ has to stay first.
    Desktop(const Catalog& catalog, const Options& options)
        : machine_(options),
          window_(machine_.settings().Get<std::string>("strAppName"),
                  machine_.resources().LoadSprite("art/app_icon").get(), options.size),
          audio_(machine_.resources()),
          world_(machine_.SetUp(catalog, audio_, *this, *this, window_.ScreenSize())) {}

    void Run() {
        while (!world_.quitRequested()) {
            Rest();
            const bool damaged = window_.HandleEvents(world_);
            FollowWindow();
            machine_.http().Poll();

            // While paused no frame is due, though a damaged window is still painted afresh.
            const int frames =
                world_.paused() ? 0 : pacer_.TakeDueFrames(std::chrono::steady_clock::now());
            for (int i = 0; i < frames && !world_.quitRequested(); ++i) world_.Step();

            if ((frames > 0 || damaged) && !window_.IsMinimised()) {
                Paint(world_, picture_);
                window_.Show(picture_);
            }
        }
        world_.Quit();
    }

private:
    void Rest() {
        if (!world_.paused()) return std::this_thread::sleep_until(pacer_.next());
        // A score that is on its way to the server still arrives while the game is paused.
        const int milliseconds = machine_.http().IsBusy() ? 20 : 500;
        // Without an event to fill in, SDL leaves the one that ended the wait in the queue, for
        // HandleEvents to take.
        SDL_WaitEventTimeout(nullptr, milliseconds);
    }

    void FollowWindow() {
        world_.SetScreenSize(window_.ScreenSize());
        const bool paused = window_.IsInBackground();
        if (paused == world_.paused()) return;
        world_.SetPaused(paused);
        audio_.SetPaused(paused);
        // A fresh pacer keeps the schedule from before the change from carrying over.
        pacer_ = {};
    }

    const DeviceFacts& facts() const override { return machine_.deviceFacts(); }

    void OpenUrl(const std::string& url) override {
        // The desktop's opener would also run programs and open files.
        if (!url.starts_with("https://") && !url.starts_with("http://") &&
            !url.starts_with("mailto:")) {
            Log::Error("Not a web or mail link: {}", url);
        } else if (SDL_OpenURL(url.c_str()) != 0) {
            Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        }
    }

    LocalTime Now() const override { return SystemTime(); }

    Machine machine_;
    Window window_;
    SdlAudio audio_;
    World world_;
    FramePacer pacer_;
    DrawList picture_;
};

}  // namespace

void PlayInWindow(const Catalog& catalog, const Options& options) {
    Desktop(catalog, options).Run();
}

}  // namespace sugarvane
