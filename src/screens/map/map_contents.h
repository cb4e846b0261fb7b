// The six world maps' scenes, and the templates that they open.
#pragma once

namespace sugarvane {

struct Catalog;
class Object;

/// "2.MapScene_World1" ... "2.MapScene_World6". They rely on the managers of the first scene.
void AddMapScenes(Catalog& catalog);

/// The map's settings and lives popups, the players' markers, the glow of the newest level and
/// the burst that opens a level.
void AddMapTemplates(Catalog& catalog);

/// The scene of world 1 to 6.
void BuildMapScene(Object& scene, int world);

namespace MapTemplates {
inline constexpr const char* kAvatarCharacter = "Prefabs/MapScene/AvatarCharacter";
inline constexpr const char* kCurrentLevel = "Prefabs/MapScene/CurrentLevel";
}  // namespace MapTemplates

}  // namespace sugarvane
