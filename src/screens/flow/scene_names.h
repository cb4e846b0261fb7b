#pragma once

namespace sugarvane {

inline constexpr const char* kHomeScene = "1.HomeScene";

/// Small scenes that are reached by a hidden gesture or a button of the scenes' own.
inline constexpr const char* kInfoScene = "4.Info";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kVerticalScene = "Vertical";

}  // namespace sugarvane
