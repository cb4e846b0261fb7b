// The templates of everything that stands on the board: cells, floors, the rim, waffles, cages,
// exits and every kind of piece.
#pragma once

#include <string>

#include "board/level_types.h"

namespace sugarvane {

struct Catalog;

void AddPieceTemplates(Catalog& catalog);

/// The picture of a piece of this kind, "art/board/cookie_1"; empty for a kind without one.
std::string PieceArt(ITEM_TYPE type);

/// The glow that a special piece wears; empty for the others.
std::string AttachedEffect(ITEM_TYPE type);

/// The pictures of the layered things.
std::string WaffleArt(int layers);
std::string CageArt();

}  // namespace sugarvane
