/*
 * Decides at start whether a world button is open, from the number at the end of its object's
 * name, and on a click stores where to go before it starts the scene change. The name only governs
 * the look; the click goes by the two enum fields.
 */
#include "screens/map/switch_world.h"

#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"
#include "screens/flow/transition.h"

namespace sugarvane {
namespace {

constexpr std::string_view kButtonStem = "BtnToWorld";

}  // namespace

void SwitchWorldController::OnStart() {
    const std::string_view name = object().name;
    if (!name.starts_with(kButtonStem)) return;
    const std::optional<int> to = ParseInteger(name.substr(kButtonStem.size()));
    if (!to || *to < 1 || *to > kWorldCount) return;
    // World 1 has no world before it, so it is open without a check, which also keeps
    // `LastLevelOfWorld` from being asked about world 0.
    const bool open = *to == 1 || ActiveLevel() > LastLevelOfWorld(*to - 1);
    object().SetActive(open);
    if (Object* shut = shutLook.IfLiving()) shut->SetActive(!open);
}

void SwitchWorldController::OnClickBtnSwitchWorld() {
    Preferences& preferences = world().preferences();
    const int from = int(pEFromWorld) + 1;
    const int to = int(pEToWorld) + 1;
    if (to == from + 1 || to == from - 1) {
        preferences.SetString(Configure::kLastWorldKey, SceneOfWorld(to));
    }
    // Asked only after the new world is stored above; the level saved next is capped to the world
    // of the scene this returns.
    const int last = WorldOfScene(Transition::SceneToOpen(world(), Configure::kMapScene));
    preferences.SetInt(MapKeys::kLastClickLevel, LevelCappedToWorld(ActiveLevel(), last));
    if (auto* transition = object().Get<SceneTransition>()) transition->PerformTransition();
}

}  // namespace sugarvane
