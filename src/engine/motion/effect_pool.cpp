/*
 * Moves effects between a list of those playing and shelves of idle copies kept by path. Spawning
 * takes a living copy or builds one, and each animation step shelves those whose emitters are
 * done. Handles tell when a scene has taken the objects with it.
 */
#include "engine/motion/effect_pool.h"

#include <algorithm>

#include "engine/motion/particles.h"
#include "engine/scene/world.h"

namespace sugarvane {

void EffectPool::Preload(std::string_view path, int count) {
    for (int i = 0; i < count; ++i) Rest(Build(path));
}

Object* EffectPool::Spawn(std::string_view path, Vec2 position) {
    Effect effect;
    if (const auto shelf = idle_.find(path); shelf != idle_.end()) {
        // Copies from an earlier scene are gone.
        for (auto& copies = shelf->second; !effect.object.IfLiving() && !copies.empty();
             copies.pop_back()) {
            effect = std::move(copies.back());
        }
    }
    if (!effect.object.IfLiving()) effect = Build(path);

    // Null only if the template could not be built.
    Object* object = effect.object.get();
    if (!object) return nullptr;
    object->SetWorldPosition(position);
    // Listed and positioned before it is activated, because activation runs components, which
    // start the emitters and may spawn more.
    playing_.push_back(std::move(effect));
    object->SetActive(true);
    return object;
}

void EffectPool::OnAnimate() {
    // A destroyed emitter counts as finished, and so does an effect without emitters.
    const auto isPlaying = [](const auto& emitter) { return emitter && emitter->IsPlaying(); };
    // By index, because an effect that is put to rest may spawn another.
    for (std::size_t i = playing_.size(); i-- > 0;) {
        if (std::ranges::any_of(playing_[i].emitters, isPlaying)) continue;
        Effect finished = std::move(playing_[i]);
        playing_.erase(playing_.begin() + std::ptrdiff_t(i));
        Rest(std::move(finished));
    }
}

EffectPool::Effect EffectPool::Build(std::string_view path) {
    if (!home_.IfLiving()) {
        home_ = world().sceneRoot().AddChild("Effects");
        // The idle copies were children of the old home and went with it.
        idle_.clear();
    }
    Effect effect{world().Instantiate(path, home_.get()), {}, std::string(path)};
    if (!effect.object) return effect;
    for (ParticleEmitter* emitter : effect.object->GetAllInBranch<ParticleEmitter>()) {
        effect.emitters.emplace_back(emitter);
    }
    return effect;
}

void EffectPool::Rest(Effect effect) {
    // An effect destroyed while it played is dropped here.
    if (!effect.object.IfLiving()) return;
    effect.object->SetActive(false);
    // The shelf is found before the move takes the path away.
    auto& copies = idle_[effect.path];
    copies.push_back(std::move(effect));
}

}  // namespace sugarvane
