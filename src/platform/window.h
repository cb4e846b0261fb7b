#pragma once

#include <optional>
#include <string>

#include <SDL_events.h>

#include "platform/owned.h"
#include "platform/sdl_renderer.h"

namespace sugarvane {

class World;

/// The game's window: its shape, its focus, and what the player does in it.
class Window {
public:
    /// Without a size it is 9:16 and as large as suits the desktop. Throws a `StartupError`
    /// when there is no display.
    Window(const std::string& title, const Picture* icon, std::optional<Vec2> size);

    /// The pixels that the game draws on: the largest area of its aspect that the window holds.
    Vec2 ScreenSize() const;

    /// Passes all waiting events on to the world. True when the picture has to be drawn anew.
    bool HandleEvents(World& world);

    bool IsMinimised() const { return minimised_; }
    bool IsInBackground() const { return minimised_ || !focused_; }

    void Show(const DrawList& list);

private:
    /// SDL's video, for as long as the window needs it.
    struct Display {
        Display();
        ~Display();
    };

    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleInput(const SDL_Event& event, World& world);
    Vec2 SizeInPoints() const;
    Vec2 ToScreen(int x, int y) const;
    void RestoreAspect();

    Display display_;
    Vec2 shape_;  ///< The size that it opened with, whose aspect it keeps.
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    SdlRenderer renderer_;

    std::optional<Uint64> resizedAt_;
    Vec2 settledSize_ = shape_;
    Vec2 correctedSize_{0};  ///< The last wrong size that the window manager was asked to change.
    Vec2 pointer_{0};
    bool shown_ = false;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace sugarvane
