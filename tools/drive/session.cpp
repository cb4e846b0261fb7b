/*
 * Turns gestures into input events spread over game frames. Each event is fed first and followed
 * by at least one requested frame, so the game meets the press, the moves and the release one
 * after another. All frames go through PlayFrames, which is where the quit and the `afterFrame`
 * hook are dealt with.
 */
#include "drive/session.h"

#include "engine/scene/input.h"
#include "platform/headless.h"

namespace sugarvane {
namespace {

using Kind = InputEvent::Kind;

constexpr int kTapFrames = 3;

/// Enough for a button that acts 0.1 s after the press, and for the change of scene that follows.
constexpr int kFramesAfterTap = 6;

constexpr int kDragFrames = 12;

}  // namespace

World& Session::world() const {
    return game_.world();
}

void Session::PlayFrames(std::int64_t frames) const {
    // The quit is tested before each frame: if the game asks for it in the third of 10 frames, the
    // other 7 are not played.
    for (; frames > 0 && (ignoresQuit || !world().quitRequested()); --frames) {
        game_.Step();
        if (afterFrame) afterFrame();
    }
}

void Session::Tap(Vec2 pixel) const {
    world().input().Feed({Kind::Press, pixel});
    // Holds the press for three frames; with the six after the release, a tap takes nine.
    PlayFrames(kTapFrames);
    world().input().Feed({Kind::Release, pixel});
    PlayFrames(kFramesAfterTap);
}

void Session::Drag(Vec2 from, Vec2 to) const {
    world().input().Feed({Kind::Press, from});
    PlayFrames(1);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Moves by a twelfth of the way per frame: from x = 0 to 120 it goes 10, 20 and so on, and
        // the last move is already at `to` when the release comes.
        world().input().Feed({Kind::Move, Lerp(from, to, float(frame) / kDragFrames)});
        PlayFrames(1);
    }
    world().input().Feed({Kind::Release, to});
    PlayFrames(1);
}

void Session::Type(std::string text) const {
    world().input().Feed({.kind = Kind::Text, .text = std::move(text)});
    PlayFrames(1);
}

void Session::PressBack() const {
    world().input().Feed({Kind::Back});
    PlayFrames(1);
}

}  // namespace sugarvane
