// What the win and the lose popup share: counting the ends of levels, and the level whose start
// popup the map opens next.
#pragma once

#include "engine/base/handle.h"

namespace sugarvane {

class Board;
class Object;
class World;

namespace ResultRules {

/// Counts a level's end in this run, and at the first of the run the run itself. Gives the
/// number of runs counted so far.
int CountLevelEnd(World& world);

/// `level`, unless it is the first of another world's map or lies beyond the last level: the
/// map then opens no start popup by itself (0).
int AutoPopupFor(int level);

/// The level in play: the board's, or else the loader's.
int LevelInPlay(const Board* board);

/// The board of the scene, found by its object's name.
Board* BoardOfScene(const World& world);

void Click();

void Show(const Handle<Object>& object, bool shown);

/// The advert banner stays hidden while a result shows.
void HideBanner();

}  // namespace ResultRules
}  // namespace sugarvane
