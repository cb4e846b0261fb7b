// The level-start popup and the eight booster shops, as templates.
#pragma once

namespace sugarvane {

struct Catalog;

/// "LevelPopup", the three begin-booster shops of the map, and the five shops of the booster
/// bar.
void AddLevelStartTemplates(Catalog& catalog);

}  // namespace sugarvane
