#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace sugarvane {

class ParticleEmitter;

/// Reuses the objects of particle effects, so that a cascade builds none:
///
///     world().Shared<EffectPool>().Spawn("Effects/Rainbow", piece.WorldPosition());
///
/// An effect is a template with emitters that play when enabled. It returns to the pool when
/// the last of them has finished, and is destroyed with its scene.
class EffectPool : public Component {
public:
    /// Builds `count` idle copies ahead of their first use.
    void Preload(std::string_view path, int count);

    /// Plays the effect at a world position. Null when there is no such template.
    Object* Spawn(std::string_view path, Vec2 position);

    void OnAnimate() override;

private:
    struct Effect {
        Handle<Object> object;
        std::vector<Handle<ParticleEmitter>> emitters;
        std::string path;
    };

    Effect Build(std::string_view path);
    void Rest(Effect effect);

    Handle<Object> home_;
    std::map<std::string, std::vector<Effect>, std::less<>> idle_;
    std::vector<Effect> playing_;
};

}  // namespace sugarvane
