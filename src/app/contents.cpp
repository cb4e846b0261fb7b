#include "app/contents.h"

#include "app/managers.h"
#include "screens/splash_scene.h"

namespace sugarvane {

Catalog GameContents() {
    Catalog catalog;
    catalog.firstScene = kSplashScene;
    catalog.scenes[kSplashScene] = [](Object& scene) {
        AddManagers(scene);
        BuildSplashScene(scene);
    };
    return catalog;
}

}  // namespace sugarvane
