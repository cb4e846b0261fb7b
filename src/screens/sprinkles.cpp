/*
 * Sets up one looping particle emitter on a new child of the canvas and returns that child.
 */
#include "screens/sprinkles.h"

#include "engine/data/resources.h"
#include "engine/motion/particles.h"
#include "engine/scene/world.h"

namespace sugarvane {

Object& AddSprinkles(Object& canvas) {
    Object& top = canvas.AddChild("Sprinkles").At(Spot::kTop, {0, 30});
    // The head start of 11 s equals the longest lifetime, so the fall is already under way when
    // the screen appears. Directions lie within 10 degrees of 270, straight down. A sprinkle
    // travels between 70 * 8 = 560 and 110 * 11 = 1210, and fades over the last 15% of its life.
    top.Add<ParticleEmitter>(
        ParticleStyle{.sprites = {canvas.world().resources().LoadSprite("art/effects/sprinkle")},
                      .colors = {Color::Hex(0xff5c8a), Color::Hex(0xffd23e), Color::Hex(0x7ddc3a),
                                 Color::Hex(0xb873ff), Color::Hex(0xff9433), kWhite},
                      .count = 4,
                      .emitSeconds = 1,
                      .loops = true,
                      .headStart = 11,
                      .lifetime = {8, 11},
                      .area = {960, 0},
                      .speed = {70, 110},
                      .direction = {260, 280},
                      .width = {18, 26},
                      .rotation = {0, 180},
                      .spin = {-90, 90},
                      .opacityOverLife = {{0.85f, 1}, {1, 0}}});
    return top;
}

}  // namespace sugarvane
