#include "core/fitting/backdrops.h"

#include "engine/draw/camera.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

void FillView(const SpriteView& view, float extraScale) {
    const Camera* camera = Camera::Main(view.world());
    if (!camera || !view.sprite) return;
    const Vec2 screen = view.world().screenSize();
    const Vec2 seen = screen * (2 * camera->orthographicSize / screen.y);
    view.object().scale = seen / view.NaturalSize() + extraScale;
}

}  // namespace

void ScaleToScreenSize::OnStart() {
    SpriteView* view = object().Get<SpriteView>();
    if (!view) return;
    view->sprite = bg[std::size_t(world().decoration().Range(0, int(bg.size())))];
    FillView(*view, 0.05f);
}

void BGHelpScale::OnStart() {
    if (const SpriteView* view = object().Get<SpriteView>()) FillView(*view, 0);
}

}  // namespace sugarvane
