// The game's level file, written: the JSON layout of a tile-map editor's export, with the one
// tile set that every level shares, so that each file also opens in that editor. The tile set's
// pictures are resources/Levels/tiles/, links to the board's own art.
#pragma once

#include <string>

#include "board/level_loader.h"

namespace sugarvane {

/// The file of `level`, as the game's reader reads it back: every layer, every setting.
std::string WriteLevelFile(const LevelData& level);

/// Reads a level file's text without a game; throws `std::runtime_error` saying what is wrong.
LevelData ReadLevelFile(const std::string& text, const std::string& source);

}  // namespace sugarvane
