/*
 * Decides how much of the screen the game may use, cuts the cameras to it and leaves its size in
 * `Configure`. Without a camera, or with little height lost, that is the whole screen.
 */
#include "core/fitting/safe_area_camera.h"

#include "core/settings/configure.h"
#include "engine/draw/camera.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

/// In pixels. A screen that loses no more than the first has round corners, not a notch.
constexpr float kHarmlessLoss = 20;
// The cut uses this fixed amount, however large the measured loss is.
constexpr float kNotchHeight = 92;

void CutInterfaceCameras(const World& world, const Rect& usable) {
    for (const char* path : {"CameraGroup/CameraUITop", "CameraGroup/CameraUIPopup"}) {
        const Object* object = world.Find(path);
        if (Camera* camera = object ? object->Get<Camera>() : nullptr) camera->pixelRect = usable;
    }
}

}  // namespace

void SafeAreaCamera::OnCreate() {
    Rect usable{Vec2{0}, world().screenSize()};
    Camera* camera = object().Get<Camera>();
    // A viewport 2400 high with a safe area of 2300 loses 100, so it is cut.
    if (camera && camera->Viewport().Size().y - world().safeArea().Size().y > kHarmlessLoss) {
        usable = {{0, kNotchHeight}, camera->Viewport().Size()};
        camera->pixelRect = usable;
        if (world().sceneName().find(Configure::kPlayScene) != std::string::npos) {
            CutInterfaceCameras(world(), usable);
        }
    }
    // Written even when nothing was cut, because `CameraResolution` divides the one by the other.
    Configure::instance->m_fScreenWidth = usable.Size().x;
    Configure::instance->m_fScreenHeight = usable.Size().y;
}

}  // namespace sugarvane
