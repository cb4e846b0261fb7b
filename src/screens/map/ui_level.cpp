/*
 * Turns one child of the map into a playable level button. At start it works out its level number,
 * compares that with the player's newest open level and picks one of three looks. `ShowStatus`
 * also records the result in `status`, which later decides whether a click is obeyed. A click
 * stores the level, loads it and then opens the popup, with the tutorial's card following after a
 * delay.
 */
#include "screens/map/ui_level.h"

#include "board/level_loader.h"
#include "core/kit.h"
#include "core/player/game_data.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/flow/notice.h"
#include "screens/map/map_scene.h"
#include "screens/map/map_tutorial.h"

namespace sugarvane {
namespace {

constexpr float kTutorialDelay = 0.5f;

/// The outline of the number on each look: played, newest, locked.
constexpr std::array kNumberOutlines{Color::Hex(0x94154a), Color::Hex(0x226a0e),
                                     Color::Hex(0x665566)};

// The same index picks the background sprite and the number's outline, so `arrspriteLevelStatus`
// must keep the order played, newest, locked.
std::size_t Look(MAP_LEVEL_STATUS status) {
    switch (status) {
        case MAP_LEVEL_STATUS::OPENED: return 0;
        case MAP_LEVEL_STATUS::CURRENT: return 1;
        case MAP_LEVEL_STATUS::LOCKED: break;
    }
    return 2;
}

}  // namespace

void UILevel::OnStart() {
    Object* controller = world().Find("MapScene");
    scriptComponent = controller ? controller->Get<MapScene>() : nullptr;

    // The level comes from the button's place among its siblings, so reordering them renumbers the
    // levels. In world 1 the child at index 7 is level 7; in world 2 it is `LEVELS_PER_WORLD` + 7.
    // When the scene gives world 0, `level` keeps the value it already had.
    if (const int map = WorldOfScene(world().sceneName()); map != 0) {
        level = object().SiblingIndex() + LEVELS_PER_WORLD * (map - 1);
    }
    if (Text* label = number.IfLiving()) label->text = std::to_string(level);

    const GameData* data = GameData::instance.IfLiving();
    // Without game data level 1 counts as the newest, and the levels above it are locked.
    const int active = data ? data->GetLevelActive() : 1;
    Button* press = button ? button->Get<Button>() : nullptr;
    if (level == active) {
        ShowStatus(MAP_LEVEL_STATUS::CURRENT);
        if (press) {
            press->SetEnabled(true);
            press->interactable = true;
        }
        if (Object* glow = world().Instantiate(Particle, &object())) {
            glow->position = button ? button->position : Vec2{0};
            glow->rotation = 0;
            glow->SetSiblingIndex(0);
        }
        // Only the game's last level can be the newest and have been won too.
        if (level == Configure::MAX_LEVEL) {
            ShowStars();
        } else {
            HideStars();
        }
    } else if (level > active) {
        ShowStatus(MAP_LEVEL_STATUS::LOCKED);
        if (press) press->SetEnabled(false);
        HideStars();
    } else {
        ShowStatus(MAP_LEVEL_STATUS::OPENED);
        if (press) {
            press->SetEnabled(true);
            press->interactable = true;
        }
        ShowStars();
    }
}

void UILevel::ShowStatus(MAP_LEVEL_STATUS look) {
    status = look;
    const MapScene* map = scriptComponent.IfLiving();
    // The status is recorded even when there is no picture or map to show it with, so clicks are
    // still judged correctly.
    if (Image* picture = background.IfLiving(); picture && map) {
        picture->sprite = map->arrspriteLevelStatus[Look(look)];
    }
    if (Text* label = number.IfLiving()) label->style.outlineColor = kNumberOutlines[Look(look)];
}

void UILevel::HideStars() {
    for (const Handle<Image>& star : {star1, star2, star3}) {
        if (star) star->object().SetActive(false);
    }
}

void UILevel::ShowStars() {
    const MapScene* map = scriptComponent.IfLiving();
    const GameData* data = GameData::instance.IfLiving();
    if (!map || !data) return;
    // With 2 stars earned, places 0 and 1 get sprite 0 and place 2 gets sprite 1. A count outside
    // 1 to 3 leaves the pictures as they are.
    const int earned = data->GetLevelStar(level);
    if (earned < 1 || earned > 3) return;
    int place = 0;
    for (const Handle<Image>& star : {star1, star2, star3}) {
        if (Image* picture = star.IfLiving()) {
            picture->sprite = map->arrspriteStarStatus[place < earned ? 0 : 1];
        }
        // Counted even when a star's image is gone, so the others keep their own places.
        ++place;
    }
}

void UILevel::LevelClick() {
    if (status == MAP_LEVEL_STATUS::LOCKED) return;
    // Stored before the map is told to place its marker and before the popup opens.
    world().preferences().SetInt(MapKeys::kLastClickLevel, level);
    Object* controller = world().Find("MapScene");
    MapScene* map = controller ? controller->Get<MapScene>() : nullptr;
    if (map) map->SetMePosition();
    if (LevelLoader* loader = LevelLoader::instance.IfLiving()) {
        loader->level = level;
        // The loader must know the level before it loads. On failure the player gets a notice, and
        // neither popup nor tutorial follows.
        if (!loader->LoadLevel(false)) {
            ShowLevelMissing(world(), level);
            return;
        }
    }
    if (map) map->ShowLevelPopupFromLevelUI();
    StartRoutine(ShowTutorialSoon());
}

// Changes only the background: `status` and the number's outline stay as they were, so a click is
// still judged by the real status.
void UILevel::SetStatusNotActive() {
    const MapScene* map = scriptComponent.IfLiving();
    if (Image* picture = background.IfLiving(); picture && map) {
        picture->sprite = map->arrspriteLevelStatus[Look(MAP_LEVEL_STATUS::LOCKED)];
    }
}

void UILevel::ShowHelp(int /*tutorialLevel*/) {
    StartRoutine(ShowTutorialSoon());
}

Routine UILevel::ShowTutorialSoon() {
    // The tutorial is looked up after the wait, so one that goes away or appears in the meantime
    // is handled.
    co_await Seconds{kTutorialDelay};
    MapTutorial::ShowIfThere();
}

}  // namespace sugarvane
