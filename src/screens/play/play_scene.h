// The play scene: the board in the middle, the top bar above it, the boosters below, and the
// popups of a level.
#pragma once

namespace sugarvane {

struct Catalog;
class Object;
class World;

namespace PlayPopups {
inline constexpr const char* kTarget = "Prefabs/PlayScene/Popups/TargetPopup";
inline constexpr const char* kCompleted = "Prefabs/PlayScene/Popups/CompletedPopup";
inline constexpr const char* kNoMatches = "Prefabs/PlayScene/Popups/NoMatchesdPopup";
inline constexpr const char* kSettings = "Prefabs/PlayScene/Popups/SettingsPopup";
inline constexpr const char* kWin = "Prefabs/PlayScene/Popups/WinPopup";
inline constexpr const char* kLose = "Prefabs/PlayScene/Popups/LosePopup";

/// The shops of the booster bar, one for each booster, opened when none of it is left.
inline constexpr const char* kSingleBooster = "Prefabs/PlayScene/Popups/SingleBoosterPopup";
inline constexpr const char* kColumnBooster = "Prefabs/PlayScene/Popups/ColumnBoosterPopup";
inline constexpr const char* kRowBooster = "Prefabs/PlayScene/Popups/RowBoosterPopup";
inline constexpr const char* kRainbowBooster = "Prefabs/PlayScene/Popups/RainbowBoosterPopup";
inline constexpr const char* kOvenBooster = "Prefabs/PlayScene/Popups/OvenBoosterPopup";
}  // namespace PlayPopups

/// The scene "3.PlayScene". It relies on the managers of the first scene, and on the templates
/// of the board, its effects and `AddPlayTemplates`.
void BuildPlayScene(Object& scene);

/// The popups above.
void AddPlayTemplates(Catalog& catalog);

/// Reads the file of `level` and opens the play scene on it. A level without a file is the one
/// in play again.
void PlayLevel(World& world, int level);

}  // namespace sugarvane
