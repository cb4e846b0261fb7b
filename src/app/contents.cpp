#include "app/contents.h"

#include "app/managers.h"
#include "board/effects/board_effects.h"
#include "board/piece_templates.h"
#include "core/settings/configure.h"
#include "screens/flow/developer_panel.h"
#include "screens/flow/loading_cookie.h"
#include "screens/flow/loading_tips.h"
#include "screens/flow/scene_names.h"
#include "screens/home/home_scene.h"
#include "screens/home/small_scenes.h"
#include "screens/map/map_contents.h"
#include "screens/play/play_scene.h"
#include "screens/splash_scene.h"

namespace sugarvane {

Catalog GameContents() {
    Catalog catalog;
    catalog.firstScene = kSplashScene;
    catalog.scenes[kSplashScene] = [](Object& scene) {
        AddManagers(scene);
        // Both outlive the splash, and every scene after it.
        AddLoadingTips(scene);
        AddDeveloperPanel(scene);
        BuildSplashScene(scene);
    };
    catalog.scenes[kHomeScene] = BuildHomeScene;
    catalog.scenes[kInfoScene] = BuildInfoScene;
    catalog.scenes[kMainMenuScene] = BuildMainMenuScene;
    catalog.scenes[Configure::kPlayScene] = BuildPlayScene;
    AddMapScenes(catalog);
    AddPieceTemplates(catalog);
    AddBoardEffects(catalog);
    AddPlayTemplates(catalog);
    AddTipTemplates(catalog);
    AddLoadingImageTemplate(catalog);
    AddHomeTemplates(catalog);
    AddMapTemplates(catalog);
    return catalog;
}

}  // namespace sugarvane
