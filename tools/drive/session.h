#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace sugarvane {

class Headless;
class World;

/// Ends a command; the text is the answer's `error`.
class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's hands on a windowless game. Gestures take time, and go the way a mouse's do.
class Session {
public:
    explicit Session(Headless& game) : game_(game) {}

    Headless& game() const { return game_; }
    World& world() const;

    /// Fewer once the game has asked to quit.
    void PlayFrames(std::int64_t frames) const;

    void Tap(Vec2 pixel) const;
    void Drag(Vec2 from, Vec2 to) const;
    void Type(std::string text) const;
    void PressBack() const;

private:
    Headless& game_;
};

}  // namespace sugarvane
