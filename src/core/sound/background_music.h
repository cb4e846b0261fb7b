#pragma once

#include "engine/scene/music_source.h"

namespace sugarvane {

/// A scene's music, muted while the music switch is off. It lies on one object with its
/// `MusicSource`, and ends with its scene.
class BackgroundMusic final : public Component {
public:
    enum class Fade { In, Out };

    static constexpr const char* kObjectName = "BackgroundMusic";
    static constexpr const char* kHomeTune = "sound/music/home";  ///< For the maps too.
    static constexpr const char* kPlayTune = "sound/music/play";

    /// The one that was created last.
    static inline thread_local Handle<BackgroundMusic> Instance;

    /// Gives a scene its music object.
    static BackgroundMusic& AddTo(Object& scene, const char* tune);

    void OnCreate() override;

    /// Both take a second, and do nothing while the music switch is off.
    void FadeIn() { FadeIfOn(Fade::In); }
    void FadeOut() { FadeIfOn(Fade::Out); }

    Routine FadeAudio(float time, Fade direction);

private:
    void FadeIfOn(Fade direction);

    Handle<MusicSource> m_audioSource;
};

}  // namespace sugarvane
