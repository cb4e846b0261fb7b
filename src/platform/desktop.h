#pragma once

namespace sugarvane {

struct Catalog;
struct Options;

/// The desktop back end: plays the game in a window until it quits or the window is closed.
/// Throws a `StartupError` when it cannot begin.
void PlayInWindow(const Catalog& catalog, const Options& options);

}  // namespace sugarvane
