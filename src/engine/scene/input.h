#pragma once

#include <deque>
#include <string>

#include "engine/base/geometry.h"

namespace sugarvane {

/// Something that the player did. A back end feeds these to `Input`.
struct InputEvent {
    enum class Kind {
        Press,
        Move,
        Release,
        Cancel,  ///< The touch was taken away, not lifted: it ends without a click.
        Wheel,
        Back,
        Text
    };

    Kind kind;
    Vec2 position{0};    ///< Of the pointer, in screen pixels.
    float notches = 0;   ///< Of the wheel; positive is away from the player.
    std::string text{};  ///< UTF-8, with '\b' for backspace and '\n' for enter.
};

/// The one pointer (mouse or finger), the back key and the keyboard, as of this frame.
///
/// However fast the events come, a frame sees at most one press or release, and sees a drag's
/// last movement before its release. The rest waits for the following frames.
class Input {
public:
    void Feed(InputEvent event) { waiting_.push_back(std::move(event)); }
    void BeginFrame();

    /// In screen pixels from the top left.
    Vec2 position() const { return position_; }

    bool held() const { return held_; }
    bool pressed() const { return happened_.pressed; }
    bool released() const { return happened_.released; }
    bool cancelled() const { return happened_.cancelled; }
    bool backPressed() const { return happened_.back; }
    float wheel() const { return happened_.wheel; }
    const std::string& typed() const { return happened_.typed; }

private:
    struct Happenings {
        bool pressed = false;
        bool released = false;
        bool cancelled = false;
        bool back = false;
        float wheel = 0;
        std::string typed;
    };

    /// False when the event has to wait for a later frame.
    bool Take(const InputEvent& event, Vec2 frameStart);

    std::deque<InputEvent> waiting_;
    Happenings happened_;
    Vec2 position_{0};
    bool held_ = false;
};

}  // namespace sugarvane
