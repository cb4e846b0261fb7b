#pragma once

#include <gmock/gmock.h>

#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "platform/headless.h"
#include "support/temp_folder.h"

namespace sugarvane {

/// A test in a windowless world of 720 x 1280 pixels, with a data folder of its own.
class WorldTest : public testing::Test {
protected:
    explicit WorldTest(Catalog contents = {}) : catalog(std::move(contents)) {
        catalog.scenes["Empty"] = [](Object&) {};
    }

    Object& Add(std::string name) { return world.sceneRoot().AddChild(std::move(name)); }

    void Play(int frames = 1) {
        for (int i = 0; i < frames; ++i) game.Step();
    }

    /// What has happened, for tests of order. It outlives the world and its farewells.
    std::vector<std::string> events;

    /// Takes the events so far, as one line.
    std::string Happened() {
        std::string line;
        for (const std::string& event : std::exchange(events, {})) {
            line += (line.empty() ? "" : " ") + event;
        }
        return line;
    }

    TempFolder folder;
    Catalog catalog;
    Headless game{catalog, {.dataDir = folder.path(), .seed = 1}};
    World& world = game.world();
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return Length(arg - Vec2{x, y}) < 0.01f;
}

}  // namespace sugarvane
