// Managers: components of which a run has one, reached through a static handle.
//
//     static inline thread_local Handle<GameData> instance;
//     void OnCreate() override { BecomeTheOnly(instance, *this); }
//
// The handle empties when its world ends, so the next world starts clean. It is `thread_local`
// so that each thread may play a world of its own.
#pragma once

#include "engine/scene/object.h"

namespace sugarvane {

/// The first candidate takes the place and survives scene changes. A later one destroys its own
/// object, and is told so by false.
template <class T>
bool BecomeTheOnly(Handle<T>& instance, T& candidate) {
    if (instance.IfLiving()) {
        candidate.object().Destroy();
        return false;
    }
    instance = candidate;
    candidate.object().KeepAcrossScenes();
    return true;
}

}  // namespace sugarvane
