#pragma once

#include "core/sound/audio_manager.h"
#include "support/world_fixture.h"

namespace sugarvane {

/// A test with an `AudioManager`. Each effect that is played is an event, named for its clip.
class HearingTest : public WorldTest {
protected:
    HearingTest() {
        game.audio().onEffect = [this](std::string_view path) {
            events.emplace_back(path.substr(path.find('/') + 1));
        };
    }

    AudioManager& sounds = Add("AudioManager").Add<AudioManager>();
};

}  // namespace sugarvane
