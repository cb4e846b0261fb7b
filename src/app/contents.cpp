#include "app/contents.h"

#include "app/managers.h"
#include "board/effects/board_effects.h"
#include "board/piece_templates.h"
#include "core/settings/configure.h"
#include "screens/play/play_scene.h"
#include "screens/splash_scene.h"

namespace sugarvane {

Catalog GameContents() {
    Catalog catalog;
    catalog.firstScene = kSplashScene;
    catalog.scenes[kSplashScene] = [](Object& scene) {
        AddManagers(scene);
        BuildSplashScene(scene);
    };
    catalog.scenes[Configure::kPlayScene] = BuildPlayScene;
    AddPieceTemplates(catalog);
    AddBoardEffects(catalog);
    AddPlayTemplates(catalog);
    return catalog;
}

}  // namespace sugarvane
