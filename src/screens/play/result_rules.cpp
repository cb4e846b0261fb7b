/*
 * Serves the popups that end a level: it counts the end, names the level in play and decides which
 * start popup the map may open. The functions hold no state of their own; they work on the
 * preferences and on the managers. Where a manager or the board is absent they fall back to
 * another source or do nothing.
 */
#include "screens/play/result_rules.h"

#include "board/board.h"
#include "board/level_loader.h"
#include "core/settings/configure.h"
#include "core/sound/audio_manager.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"
#include "screens/play/result_popups.h"
#include "services/advert_manager.h"

namespace sugarvane::ResultRules {

int CountLevelEnd(World& world) {
    Preferences& preferences = world.preferences();
    int count = preferences.GetInt(ResultPopups::kOpenGameCountKey, 1);
    Configure* configure = Configure::instance.IfLiving();
    if (!configure) return count;
    ++configure->m_iNumLevelPlayed;
    // The flag sits on Configure, so the stored count rises once while the flag stays set. On the
    // first count ever, the default 1 becomes 2, which is both stored and returned.
    if (!configure->bIsCheckOpenGameCount) {
        configure->bIsCheckOpenGameCount = true;
        preferences.SetInt(ResultPopups::kOpenGameCountKey, ++count);
    }
    return count;
}

int AutoPopupFor(int level) {
    // Without `level > 1`, level 1 would count as well, since 0 is a multiple of any world size.
    const bool firstOfLaterMap = level > 1 && (level - 1) % Configure::LEVELS_PER_WORLD == 0;
    return firstOfLaterMap && level <= Configure::MAX_LEVEL + 1 ? 0 : level;
}

int LevelInPlay(const Board* board) {
    if (board) return board->LevelName;
    const LevelLoader* loader = LevelLoader::instance.get();
    return loader ? loader->level : 0;
}

Board* BoardOfScene(const World& world) {
    const Object* found = world.Find("Board");
    return found ? found->Get<Board>() : nullptr;
}

void Click() {
    if (AudioManager* audio = AudioManager::instance.IfLiving()) audio->ButtonClickAudio();
}

void Show(const Handle<Object>& object, bool shown) {
    if (Object* living = object.IfLiving()) living->SetActive(shown);
}

void HideBanner() {
    if (AdmobManager* adverts = AdmobManager::Reachable()) adverts->ShowBanner(false);
}

}  // namespace sugarvane::ResultRules
