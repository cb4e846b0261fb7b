/*
 * Keeps only a seed, a start time and the time of the last birth for a whole play. Drawing works
 * out from the age which particle numbers can be alive, then derives each one's looks and place
 * from the seed and its number. Since the same number gives the same draws in each frame, a
 * particle moves smoothly without being stored.
 */
#include "engine/motion/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"
#include "engine/scene/world.h"

namespace sugarvane {

void ParticleEmitter::OnEnable() {
    if (style.playOnEnable) Play();
}

void ParticleEmitter::Play() {
    seed_ = world().decoration().Next();
    // Starting in the past makes the age begin at `headStart`.
    startTime_ = world().now() - style.headStart;
    // A loop has no last birth until `Stop` sets one.
    lastBirth_ = style.loops ? HUGE_VAL : style.emitSeconds;
    playing_ = true;
}

void ParticleEmitter::Stop() {
    // The minimum keeps a late or repeated stop from prolonging the births.
    lastBirth_ = std::min(lastBirth_, Age());
}

bool ParticleEmitter::IsPlaying() const {
    // A particle born last may live for the longest lifetime.
    return playing_ && Age() < lastBirth_ + style.lifetime.high;
}

double ParticleEmitter::Age() const {
    return world().now() - startTime_;
}

void ParticleEmitter::Draw(Painter& painter) const {
    if (!IsPlaying() || style.count <= 0 || style.sprites.empty() || style.colors.empty()) return;
    const double age = Age();
    const double interval = double(style.emitSeconds) / style.count;

    std::int64_t oldest = 0;
    std::int64_t youngest = style.count - 1;
    if (interval > 0) {
        // With a birth each 0.1 seconds and lives of up to 1, an age of 5.05 gives numbers 40 to
        // 50. Those with shorter lives are dropped when drawn.
        oldest = std::int64_t(std::max(0.0, age - style.lifetime.high) / interval);
        const auto born = std::int64_t(std::min(age, lastBirth_) / interval);
        // When the births end after 2 seconds at that rate, the division gives 20, but the last of
        // 20 particles is number 19.
        youngest = style.loops ? born : std::min(born, youngest);
    }
    // A picture at a time: each change of picture costs the renderer a new batch, and the
    // particles of one emitter may be drawn in any order.
    for (std::size_t sprite = 0; sprite < style.sprites.size(); ++sprite) {
        for (std::int64_t number = oldest; number <= youngest; ++number) {
            DrawParticle(painter, number, float(age - double(number) * interval), sprite);
        }
    }
}

void ParticleEmitter::DrawParticle(Painter& painter, std::int64_t number, float age,
                                   std::size_t sprite) const {
    // The draws below must come in the same order in each frame and not depend on age, or a
    // particle would change its looks in flight. Leaving early is harmless, as no other particle
    // shares this generator.
    Random random(Random(seed_ + std::uint64_t(number)).Next());
    const auto draw = [&random](Spread spread) { return random.Range(spread.low, spread.high); };
    const auto pick = [&random](const auto& choices) -> const auto& {
        return choices[std::size_t(random.Range(0, int(choices.size())))];
    };

    const float life = age / draw(style.lifetime);
    const std::size_t picked = std::size_t(random.Range(0, int(style.sprites.size())));
    const Picture* picture = style.sprites[picked].get();
    // A particle is offered once for each sprite and passes only in the turn of the one it picked.
    if (life >= 1 || !picture || picked != sprite) return;

    const Vec2 birthplace = style.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const Vec2 heading = Direction(draw(style.direction));
    // Distance per unit of launch speed while the speed decays exponentially. It approaches `1 /
    // drag`: a speed of 6 with a drag of 2 ends 3 units away. Gravity is not slowed.
    const float coasted = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
    const Vec2 place =
        birthplace + heading * draw(style.speed) * coasted + style.gravity * (age * age / 2);

    const float width = draw(style.width) * style.sizeOverLife.At(life);
    const float rotation = draw(style.rotation);
    // The height follows the picture's shape: 100 by 50 at a width of 2 becomes 2 by 1.
    painter.Draw({.picture = picture,
                  .box = Rect::Around(place, picture->size() * (width / picture->size().x)),
                  .tint = pick(style.colors).Faded(style.opacityOverLife.At(life)),
                  .rotation = rotation + draw(style.spin) * age,
                  .additive = style.additive});
}

}  // namespace sugarvane
