#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// Fills an empty object with components and children: what a scene or a template is.
using Blueprint = std::function<void(Object&)>;

/// Points of a box, as fractions of its size, for anchors and pivots.
namespace Spot {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Spot

/// A named place in the scene's tree. It owns its children and its components.
///
/// Pieces on the board and widgets on a canvas are placed in the same way. With the default
/// anchors `position` is simply the offset from the middle of the parent.
class Object final : public Tracked {
public:
    ~Object();

    std::string name;

    Vec2 position{0};  ///< Of the pivot, from the anchor.
    Vec2 scale{1};
    float rotation = 0;
    float depth = 0;  ///< Adds to the parent's. Among equals, the lower depth is drawn in front.

    Vec2 size{0};  ///< Of the box, beyond the span of the anchors.
    Vec2 pivot = Spot::kCenter;
    Rect anchors{Spot::kCenter, Spot::kCenter};  ///< Corners apart stretch with the parent's box.

    float opacity = 1;               ///< Fades the whole branch.
    bool clipsChildren = false;      ///< Nothing in the branch shows outside this box.
    std::optional<int> renderLayer;  ///< Picks the camera; the parent's when empty, 0 at the top.

    /// Promises that the branch draws no further than this outside the box, so that it costs
    /// nothing while it is off screen.
    std::optional<float> cullMargin;

    // ---- Placement. The setters return the object, to be chained in a layout.

    Object& At(Vec2 offset);
    Object& At(Vec2 anchor, Vec2 offset);
    Object& Sized(Vec2 newSize);

    /// Fills the parent's box, less `margin` on every side.
    Object& Stretched(Vec2 margin = Vec2{0});

    /// The box in the object's own space, where the pivot is at zero.
    Rect Box() const;

    /// The pivot in the parent's space.
    Vec2 LocalPosition() const { return AnchorPoint() + position; }
    void SetLocalPosition(Vec2 local) { position = local - AnchorPoint(); }

    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 target);

    Affine ToParent() const { return Affine::Placing(LocalPosition(), rotation, scale); }
    Affine ToWorld() const;

    // ---- The tree.

    enum class Keep { LocalPlacement, WorldPlacement };

    World& world() const { return world_; }

    /// A scene's top objects share a nameless root, which alone has no parent.
    Object* parent() const { return parent_; }

    /// In drawing order. Destroyed children stay until the end of the frame.
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

    Object& AddChild(std::string childName);

    /// Adds a child and builds it whole before any of its components gets a callback.
    Object& AddChild(std::string childName, const Blueprint& blueprint);

    /// Becomes the last child of `newParent`, unless that lies in this object's own branch.
    void SetParent(Object& newParent, Keep keep);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// True for `ancestor` itself too.
    bool IsInside(const Object& ancestor) const;

    /// Follows names downwards ("CoinBar/Bg"), through inactive objects too. An empty path is
    /// this object.
    Object* Find(std::string_view path);

    /// The names from the top down to this object: "CanvasUITop/Top/Target".
    std::string Path() const;

    // ---- Life.

    /// Deactivating disables the branch's components, ends their routines and holds its tweens.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }

    /// This object and all above it are switched on.
    bool IsActive() const { return active_; }

    /// From this call on no callback, routine, tween or subscription of the branch runs, and
    /// lookups pass it by. At the end of the frame it gets `OnDisable` and `OnDestroy`, and is
    /// freed; until then the code that is running may go on using it.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();

    /// Leaves its parent, to outlive every scene change.
    void KeepAcrossScenes();

    // ---- Components.

    /// Outside a blueprint the component gets `OnCreate` and `OnEnable` before this returns.
    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Adopt(std::move(component), Component::PhasesOf<T>());
        return added;
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Every `T` of this branch, in the tree's order, active or not.
    template <class T>
    std::vector<T*> GetAllInBranch() const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInBranch()) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Lifecycle;
    friend class World;

    Object(World& world, Object* parent, std::string objectName);

    Vec2 AnchorPoint() const;
    void Adopt(std::unique_ptr<Component> component, Component::Phases phases);
    std::vector<Component*> ComponentsInBranch() const;
    void CollectComponents(std::vector<Component*>& found) const;
    std::unique_ptr<Object> LeaveParent();
    void MarkBranchEnding();
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    World& world_;
    Object* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    bool activeSelf_ = true;
    bool active_ = true;
};

}  // namespace sugarvane
