/*
 * Scales a sprite to cover what the main camera sees: `Fill` notes the viewport size it used, and
 * `OnLayout` fills again once that size differs.
 */
#include "core/fitting/backdrops.h"

#include "engine/draw/camera.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/world.h"

namespace sugarvane {

void FillsView::Fill() {
    const SpriteView* view = object().Get<SpriteView>();
    const Camera* camera = Camera::Main(world());
    if (!camera || !view || !view->sprite) return;
    filled_ = camera->Viewport().Size();
    // The view is twice the orthographic size high, so a 720 by 1280 viewport at size 8 sees 9 by
    // 16 units.
    const Vec2 seen = filled_ * (2 * camera->orthographicSize / filled_.y);
    object().scale = seen / view->NaturalSize() + margin_;
}

void FillsView::OnLayout() {
    const Camera* camera = Camera::Main(world());
    // A zero size means that nothing has been filled yet, so there is nothing to redo.
    if (camera && filled_ != Vec2{0} && camera->Viewport().Size() != filled_) Fill();
}

void ScaleToScreenSize::OnStart() {
    SpriteView* view = object().Get<SpriteView>();
    if (!view) return;
    view->sprite = bg[std::size_t(world().decoration().Range(0, int(bg.size())))];
    Fill();
}

}  // namespace sugarvane
