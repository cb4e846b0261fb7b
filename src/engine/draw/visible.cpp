/*
 * Walks both roots of the world depth first, handing each object a copy of its parent's placement
 * to refine for its own branch. Running views with some screen left to draw on are noted with the
 * placement of that moment. The list is then sorted back to front, and the pointer search reads
 * the same list from its end.
 */
#include "engine/draw/visible.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

class Walk {
public:
    explicit Walk(World& world) : cameras_(Camera::All(world)) {
        for (const Object* root : {&world.sceneRoot(), &world.keptRoot()}) {
            Placement placement;
            PassToCamera(*root, 0, placement);
            VisitChildren(*root, placement);
        }
    }

    std::vector<VisibleView> found;

private:
    // The first camera whose mask has the layer's bit wins: a mask of 5 shows layers 0 and 2. The
    // transform is rebuilt from the object's world transform, replacing what came down the tree,
    // while opacity and nearness carry on.
    void PassToCamera(const Object& object, int layer, Placement& placement) const {
        const auto shows = [layer](const Camera* camera) {
            return camera->renderLayers >> layer & 1;
        };
        const auto camera = std::ranges::find_if(cameras_, shows);
        if (camera == cameras_.end()) {
            // The walk still goes on below, where an object with its own render layer may find a
            // camera.
            placement.clip = {};
            return;
        }
        const Affine worldToScreen = (*camera)->WorldToScreen();
        placement.toScreen = worldToScreen * object.ToWorld();
        placement.clip = (*camera)->Viewport();
        placement.pixelsPerUnit = worldToScreen.xAxis.x;
        placement.order.camera = (*camera)->order;
    }

    void VisitChildren(const Object& parent, const Placement& placement) {
        for (const auto& child : parent.children()) {
            if (child->IsActive() && !child->IsEnding()) Visit(*child, placement);
        }
    }

    void Visit(const Object& object, Placement placement) {
        placement.toScreen = placement.toScreen * object.ToParent();
        placement.box = object.Box();
        if (!placement.onCanvas) {
            // Depths add up along the branch: a depth of 2 under a depth of 1 gives a nearness of
            // -3.
            placement.order.nearness -= object.depth;
            if (object.renderLayer) PassToCamera(object, *object.renderLayer, placement);
        }
        if (object.cullMargin) {
            const Rect reach = placement.toScreen.Bounds(placement.box.Grown(*object.cullMargin));
            // Leaves out the whole branch, so the margin must also allow for children that reach
            // beyond this box.
            if (reach.Overlap(placement.clip).IsEmpty()) return;
        }
        placement.opacity *= std::clamp(object.opacity, 0.f, 1.f);

        for (const auto& component : object.components()) {
            View* view = component->AsView();
            if (!view || !view->IsRunning()) continue;
            // Placing comes before noting, so a view is listed with its own changes, and later
            // components and children inherit them. It runs even when the clip is empty, since it
            // may set another.
            view->Place(placement);
            if (!placement.clip.IsEmpty()) Note(*view, placement);
        }
        // Comes after the object's own views, which may therefore draw outside the box. A rotated
        // box clips to its upright bounds.
        if (object.clipsChildren) placement.clip = placement.ScreenRect();
        VisitChildren(object, placement);
    }

    void Note(View& view, Placement placement) {
        if (!placement.onCanvas) {
            placement.order.layer = view.sortingLayer;
            placement.order.order = view.sortingOrder;
        }
        found.push_back({&view, placement});
    }

    std::vector<Camera*> cameras_;
};

}  // namespace

std::vector<VisibleView> ListVisible(World& world) {
    std::vector<VisibleView> views = Walk(world).found;
    // Stability is what keeps views of equal order in the order of the tree.
    std::ranges::stable_sort(views, {},
                             [](const VisibleView& seen) { return seen.placement.order; });
    return views;
}

const VisibleView* BlockerAt(const std::vector<VisibleView>& views, Vec2 point) {
    const auto blocker =
        std::find_if(views.rbegin(), views.rend(), [point](const VisibleView& seen) {
            return seen.view->blocksPointer && seen.placement.Covers(point);
        });
    return blocker == views.rend() ? nullptr : &*blocker;
}

}  // namespace sugarvane
