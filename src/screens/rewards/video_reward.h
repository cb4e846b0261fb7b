// What a rewarded video hands to the advert manager. The video may end after the screen that
// offered it has closed, and what it won must still reach the player then.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace sugarvane {

/// Calls `target.method()` while the screen that offered the video lives, and
/// `otherwise(world)` once it has gone: the same reward, given without the screen. Neither runs
/// once the world has ended.
template <class T>
std::function<void()> PaidEvenWhenGone(T& target, void (T::*method)(),
                                       std::function<void(World&)> otherwise) {
    return [handle = Handle<T>(target), kept = Handle<Object>(target.world().keptRoot()), method,
            otherwise = std::move(otherwise)] {
        if (T* living = handle.IfLiving()) {
            (living->*method)();
        } else if (Object* root = kept.get(); root && otherwise) {
            otherwise(root->world());
        }
    };
}

/// The two ends of one video. The first to be reported runs, once: a network that reports the
/// same end again, or the other end after it, changes nothing.
struct VideoEnds {
    std::function<void()> finished, skipped;

    static VideoEnds FirstOf(std::function<void()> finished, std::function<void()> skipped) {
        auto ended = std::make_shared<bool>(false);
        const auto once = [ended](std::function<void()> end) {
            return [ended, end = std::move(end)] {
                if (!std::exchange(*ended, true) && end) end();
            };
        };
        return {once(std::move(finished)), once(std::move(skipped))};
    }
};

}  // namespace sugarvane
