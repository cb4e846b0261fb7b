/*
 * Turns queued events into one frame's input state. `Take` returns false to leave an event, and
 * all behind it, for a later frame.
 */
#include "engine/scene/input.h"

namespace sugarvane {

void Input::BeginFrame() {
    happened_ = {};
    const Vec2 frameStart = position_;
    while (!waiting_.empty() && Take(waiting_.front(), frameStart)) waiting_.pop_front();
}

bool Input::Take(const InputEvent& event, Vec2 frameStart) {
    // A press and release that arrive together are thus seen in two successive frames.
    if (happened_.pressed || happened_.released || happened_.back) return false;

    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::Press:
            position_ = event.position;
            happened_.pressed = !held_;
            held_ = true;
            break;
        case Kind::Move: position_ = event.position; break;
        case Kind::Release:
            position_ = event.position;
            // A release at a new place first shows as a move while held. In the next frame the
            // position equals `frameStart`, and the release goes through.
            if (held_ && position_ != frameStart) return false;
            happened_.released = held_;
            held_ = false;
            break;
        case Kind::Cancel:
            happened_.released = happened_.cancelled = held_;
            held_ = false;
            break;
        case Kind::Wheel:
            position_ = event.position;
            happened_.wheel += event.notches;
            break;
        case Kind::Back: happened_.back = true; break;
        case Kind::Text: happened_.typed += event.text; break;
    }
    return true;
}

}  // namespace sugarvane
