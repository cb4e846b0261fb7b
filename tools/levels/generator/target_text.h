// What the level-start popup says: the targets in plain words, as the player meets them.
#pragma once

#include <string>
#include <string_view>

#include "board/level_loader.h"

namespace sugarvane {

/// A collectible by what its picture shows, one or many: "cupcake", "cupcakes".
std::string_view CollectibleName(int number, bool many);

/// The targets of `level` in one sentence, e.g. "Break all 24 waffles and bring down 2 cupcakes!".
/// Waffles, chocolate, cages and rock candy are counted against what the board holds, so that
/// "all" is said only when the target takes every one.
std::string TargetText(const LevelData& level);

}  // namespace sugarvane
