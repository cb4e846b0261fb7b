#pragma once

namespace sugarvane {

class Object;

inline constexpr const char* kSplashScene = "0.SplashScene";

/// The first thing that a player sees: the logo over a land of sweets.
void BuildSplashScene(Object& scene);

}  // namespace sugarvane
