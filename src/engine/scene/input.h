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

    bool held() const { return held_ && !covered(); }
    bool pressed() const { return happened_.pressed && !covered(); }
    bool released() const { return happened_.released && !covered(); }
    bool cancelled() const { return happened_.cancelled && !covered(); }
    bool backPressed() const { return happened_.back && !covered(); }
    float wheel() const { return covered() ? 0 : happened_.wheel; }
    const std::string& typed() const { return happened_.typed; }

    /// While something covers the whole game (an advert), the game hears neither the pointer nor
    /// the back key. The controls still do, through the pointer router, so the cover's own
    /// buttons work, and a cover that blocks the pointer keeps it from the controls under it.
    /// Counted, so that covers may overlap.
    void Cover() { ++covers_; }
    void Uncover() {
        if (covers_ > 0) --covers_;
    }
    bool covered() const { return covers_ > 0; }

private:
    friend class PointerRouter;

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
    int covers_ = 0;
};

}  // namespace sugarvane
