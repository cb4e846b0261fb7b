#include "engine/draw/painter.h"

#include "engine/draw/camera.h"
#include "engine/draw/region.h"
#include "engine/draw/sprite_view.h"
#include "engine/draw/visible.h"
#include "engine/scene/world.h"

namespace sugarvane {

void Painter::Draw(const Stamp& stamp) {
    const Color tint = stamp.tint.Faded(placement_.opacity);
    if (tint.a <= 0 || stamp.box.IsEmpty()) return;

    // The unit square runs downwards, as a picture does.
    const Vec2 size = stamp.box.Size();
    const Affine place = placement_.toScreen *
                         Affine::Placing(stamp.box.Center(), stamp.rotation, {size.x, -size.y}) *
                         Affine{.origin = Vec2{-0.5f}};
    const Rect bounds = place.Bounds(kUnitRect);
    const Rect clip = WholePixels(placement_.clip);
    const Quad quad{stamp.picture, stamp.source, place, tint, stamp.additive, std::nullopt};

    if (!stamp.masked || masks_.Covers(bounds)) return Add(quad, bounds, clip);
    for (const Rect& part : masks_.parts()) Add(quad, bounds, clip.Overlap(part));
}

void Painter::Add(Quad quad, const Rect& bounds, const Rect& clip) {
    if (bounds.Overlap(clip).IsEmpty() || quad.place.IsCollapsed()) return;
    // A clip interrupts the renderer's batch, so a quad carries one only where it cuts.
    if (!clip.Contains(bounds.Overlap({Vec2{0}, list_.size}))) quad.clip = clip;
    list_.quads.push_back(quad);
}

void Paint(World& world, DrawList& list) {
    const Camera* camera = Camera::Main(world);
    list.size = world.screenSize();
    list.background = camera ? camera->background : kBlack;
    list.quads.clear();

    const std::vector<VisibleView> views = ListVisible(world);
    Region masks;
    for (const auto& [view, placement] : views) {
        if (typeid(*view) == typeid(SpriteMask)) masks.Add(placement.ScreenRect());
    }
    for (const auto& [view, placement] : views) {
        if (placement.opacity <= 0) continue;
        Painter painter(list, placement, masks);
        view->Draw(painter);
    }
}

}  // namespace sugarvane
