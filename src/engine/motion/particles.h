#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/draw/view.h"
#include "engine/motion/curve.h"
#include "engine/ports/picture.h"

namespace sugarvane {

/// Each particle draws its own value between the two.
struct Spread {
    float low = 0;
    float high = low;
};

/// Lengths are in the units of the emitter's object: the world's, or a canvas's.
struct ParticleStyle {
    std::vector<Sprite> sprites{};  ///< Each particle picks one, and one of the colours.
    std::vector<Color> colors{kWhite};

    int count = 10;
    float emitSeconds = 0;  ///< The births are spread evenly over this; 0 is a burst.
    bool loops = false;     ///< `count` more in every `emitSeconds`, until it is stopped.

    bool playOnEnable = true;
    float headStart = 0;  ///< Seconds that a play skips: snow is already falling as a scene opens.

    Spread lifetime{1};
    Vec2 area{0};  ///< Births lie in a box of this size around the emitter.
    Spread speed{};
    Spread direction{0, 360};
    Vec2 gravity{0};
    float drag = 0;  ///< Slows the launch: it carries a particle `speed / drag` far in the end.

    Spread width{1};
    Spread rotation{};
    Spread spin{};

    /// Over a particle's life, from 0 to 1.
    Curve sizeOverLife{{0, 1}};
    Curve opacityOverLife{{0.6f, 1}, {1, 0}};

    bool additive = false;
};

/// Crumbs, sparks and confetti.
///
/// Nothing is simulated: where a particle is follows from the seed of the play and the time
/// since, and is worked out only when it is drawn.
class ParticleEmitter : public View {
public:
    explicit ParticleEmitter(ParticleStyle look) : style(std::move(look)) {}

    ParticleStyle style;

    void Play();

    /// Ends the births. The particles in the air live on.
    void Stop();

    /// Some particle is alive or yet to be born.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Draw(Painter& painter) const override;

private:
    double Age() const;
    /// Draws the particle when it shows sprite number `sprite`.
    void DrawParticle(Painter& painter, std::int64_t number, float age, std::size_t sprite) const;

    std::uint64_t seed_ = 0;
    double startTime_ = 0;
    double lastBirth_ = 0;  ///< Seconds into the play.
    bool playing_ = false;
};

}  // namespace sugarvane
