#include "engine/draw/painter.h"

#include <algorithm>
#include <tuple>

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
    masks.JoinColumns();

    // In the world, views of one draw order may be drawn in any order among themselves: they are
    // grouped by picture, since every change of picture costs the renderer a batch. A view's own
    // quads keep their order, as does everything on a canvas, where the tree's order is the
    // picture's.
    std::vector<std::size_t> starts;  // of the views of the world run being painted
    const DrawOrder* runOrder = nullptr;
    const auto closeRun = [&list, &starts] {
        if (starts.size() < 2) {
            starts.clear();
            return;
        }
        struct Chunk {
            std::size_t begin, end;
        };
        std::vector<Chunk> chunks;
        for (std::size_t view = 0; view < starts.size(); ++view) {
            const std::size_t end = view + 1 < starts.size() ? starts[view + 1] : list.quads.size();
            if (end > starts[view]) chunks.push_back({starts[view], end});
        }
        const auto key = [&list](const Chunk& chunk) {
            const Quad& quad = list.quads[chunk.begin];
            const Rect clip = quad.clip.value_or(Rect{});
            // By size too, since a picture drawn small comes from a smaller copy of it.
            return std::tuple(quad.picture, quad.additive, quad.clip.has_value(), clip.low.x,
                              clip.low.y, clip.high.x, clip.high.y, Length(quad.place.xAxis));
        };
        std::stable_sort(
            chunks.begin(), chunks.end(),
            [&key](const Chunk& one, const Chunk& other) { return key(one) < key(other); });
        std::vector<Quad> sorted;
        sorted.reserve(list.quads.size() - starts.front());
        for (const Chunk& chunk : chunks) {
            sorted.insert(sorted.end(),
                          list.quads.begin() + static_cast<std::ptrdiff_t>(chunk.begin),
                          list.quads.begin() + static_cast<std::ptrdiff_t>(chunk.end));
        }
        std::ranges::move(sorted, list.quads.begin() + static_cast<std::ptrdiff_t>(starts.front()));
        starts.clear();
    };
    for (const auto& [view, placement] : views) {
        if (placement.opacity <= 0) continue;
        const bool inWorld = !placement.onCanvas;
        if (!(inWorld && runOrder && placement.order == *runOrder)) closeRun();
        runOrder = inWorld ? &placement.order : nullptr;
        if (inWorld) starts.push_back(list.quads.size());
        Painter painter(list, placement, masks);
        view->Draw(painter);
    }
    closeRun();
}

}  // namespace sugarvane
