// The tutorial in the scenes: the play scene's, which teaches on the board, and the map's, which
// shows a card over the level-start popup; and the templates of its cards, lights and hands.
#pragma once

#include <string>

namespace sugarvane {

struct Catalog;
class Object;

/// The template of a card: of a step on the board, or of the card over the level-start popup.
std::string HelpCardPath(int level, int step, bool onMap);

void AddTutorialTemplates(Catalog& catalog);

/// Adds "Help" to a built play scene, and hands it to the board.
void AddPlayTutorial(Object& scene);

/// Adds the tutorial to a built map, where the map finds it.
void AddMapTutorial(Object& scene);

}  // namespace sugarvane
