// A short word to the player that goes away by itself.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sugarvane {

struct Catalog;
class World;

inline constexpr const char* kNoticePopup = "Prefabs/Popups/NoticePopup";

/// Closes its popup a while after it opens.
class Notice final : public Component {
public:
    float seconds = 2;

    void OnStart() override { StartRoutine(CloseLater()); }

private:
    Routine CloseLater();
};

/// Shows `words` over the scene's popups: "Level 13 could not be opened." One notice at a time.
void ShowNotice(World& world, std::string title, std::string words);

/// The word that a level's file cannot be read, so that it cannot be played.
void ShowLevelMissing(World& world, int level);

void AddNoticeTemplate(Catalog& catalog);

}  // namespace sugarvane
