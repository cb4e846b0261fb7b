#pragma once

#include <memory>

namespace sugarvane {

template <auto kFree>
struct FreeWith {
    void operator()(auto* resource) const { kFree(resource); }
};

/// Owns what a C library made: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto kFree>
using Owned = std::unique_ptr<T, FreeWith<kFree>>;

}  // namespace sugarvane
