#include "engine/scene/music_source.h"

#include "engine/ports/audio.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

/// Tells the back end, late in each frame, what has changed.
class Jukebox final : public Component {
public:
    Handle<MusicSource> source;

    void OnLayout() override {
        Audio& audio = world().audio();
        const bool hasSource = source && source->IsRunning();
        // The volume goes first, so that a muted tune never gets a note out.
        if (hasSource && source->volume != volume_) audio.SetMusicVolume(volume_ = source->volume);

        const std::string_view wanted = hasSource ? source->tune : std::string_view();
        if (wanted == playing_) return;
        playing_ = wanted;
        if (playing_.empty()) {
            audio.StopMusic();
        } else {
            audio.PlayMusic(playing_);
        }
    }

private:
    std::string playing_;
    float volume_ = 1;
};

}  // namespace

void MusicSource::OnEnable() {
    world().Shared<Jukebox>().source = this;
}

}  // namespace sugarvane
