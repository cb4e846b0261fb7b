#include "app/contents.h"

#include "screens/splash_scene.h"

namespace sugarvane {

Catalog GameContents() {
    Catalog catalog;
    catalog.firstScene = kSplashScene;
    catalog.scenes[kSplashScene] = BuildSplashScene;
    return catalog;
}

}  // namespace sugarvane
