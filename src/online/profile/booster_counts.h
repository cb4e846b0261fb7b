// The eight boosters that a player owns, each as its picture with the count under it.
#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace sugarvane {

struct BoosterCounts;
class Object;
class Text;

using BoosterCountTexts = std::array<Handle<Text>, 8>;

/// Adds a child `name` at `position`, `size` large, with the boosters in rows of `columns`, in
/// the order of the booster string: the five of a level, then the three that begin one. The
/// texts, in the same order, read "0".
BoosterCountTexts AddBoosterCounts(Object& parent, const char* name, Vec2 position, Vec2 size,
                                   int columns);

/// Shows the counts of `counts`.
void ShowBoosterCounts(const BoosterCountTexts& texts, const BoosterCounts& counts);

}  // namespace sugarvane
