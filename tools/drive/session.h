#pragma once

#include <functional>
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

    /// Fewer once the game has asked to quit, unless `ignoresQuit`.
    void PlayFrames(std::int64_t frames) const;

    /// Called after every frame while it is set, gestures' frames included; it may throw
    /// `CommandFailed`.
    std::function<void()> afterFrame;

    /// Plays on after the game has asked to quit.
    bool ignoresQuit = false;

    void Tap(Vec2 pixel) const;
    void Drag(Vec2 from, Vec2 to) const;
    void Type(std::string text) const;
    void PressBack() const;

private:
    Headless& game_;
};

}  // namespace sugarvane
