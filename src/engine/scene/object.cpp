/*
 * Places objects relative to their parents, edits the tree that owns them, and spreads activity
 * and destruction down its branches. World placement is worked out on demand by walking up the
 * parents, while activity is cached in each object and has to be spread whenever a switch or a
 * parent changes. State changes across a whole branch first, and only then does the lifecycle run
 * callbacks. Destroying merely marks and condemns; the lifecycle frees the branch later.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace sugarvane {

Object::Object(World& world, Object* parent, std::string objectName)
    : name(std::move(objectName)), world_(world), parent_(parent) {
    if (!parent) return;
    active_ = parent->active_;
    if (parent->IsEnding()) MarkEnding();
}

Object::~Object() = default;

// ---- Placement.

Object& Object::At(Vec2 offset) {
    position = offset;
    return *this;
}

Object& Object::At(Vec2 anchor, Vec2 offset) {
    anchors = {anchor, anchor};
    return At(offset);
}

Object& Object::Sized(Vec2 newSize) {
    size = newSize;
    return *this;
}

Object& Object::Stretched(Vec2 margin) {
    anchors = kUnitRect;
    // Size counts on top of the anchors' span, so a margin of 10 gives a size of -20, and a parent
    // 100 wide leaves a box 80 wide.
    return Sized(margin * -2.f);
}

Rect Object::Box() const {
    Vec2 whole = size;
    if (parent_ && anchors.low != anchors.high) whole += parent_->Box().Size() * anchors.Size();
    // Puts the pivot at zero: a width of 100 with a pivot at 0.25 runs from -25 to 75.
    return {-whole * pivot, whole * (1.f - pivot)};
}

Vec2 Object::AnchorPoint() const {
    return parent_ ? parent_->Box().At(anchors.At(pivot)) : Vec2{0};
}

Affine Object::ToWorld() const {
    return parent_ ? parent_->ToWorld() * ToParent() : ToParent();
}

void Object::SetWorldPosition(Vec2 target) {
    const Affine parentToWorld = parent_ ? parent_->ToWorld() : Affine{};
    // A collapsed parent has no inverse, so the position is then left as it was.
    if (!parentToWorld.IsCollapsed()) SetLocalPosition(parentToWorld.Inverse() * target);
}

// ---- The tree.

Object& Object::AddChild(std::string childName) {
    children_.emplace_back(new Object(world_, this, std::move(childName)));
    return *children_.back();
}

Object& Object::AddChild(std::string childName, const Blueprint& blueprint) {
    Object& child = AddChild(std::move(childName));
    world_.lifecycle_->Build([&] { blueprint(child); });
    return child;
}

void Object::SetParent(Object& newParent, Keep keep) {
    // The root has no parent to leave, and moving an object into its own branch would make a cycle
    // of owners.
    if (IsEnding() || !parent_ || newParent.IsInside(*this)) return;
    const Affine toWorld = ToWorld();
    // `LeaveParent` still reads the old `parent_`, which therefore changes only afterwards.
    newParent.children_.push_back(LeaveParent());
    parent_ = &newParent;

    if (keep == Keep::WorldPlacement && !newParent.ToWorld().IsCollapsed()) {
        const Affine local = newParent.ToWorld().Inverse() * toWorld;
        SetLocalPosition(local.origin);
        if (!local.IsCollapsed()) {
            // A mirrored object keeps its mirror in the scale: with scale (-1, 1) and no turn the
            // x axis is (-1, 0), which unflipped would read as a turn of 180 degrees.
            const Vec2 right = scale.x < 0 ? -local.xAxis : local.xAxis;
            rotation = glm::degrees(std::atan2(right.y, right.x));
            const Affine unturned = Affine::Placing(Vec2{0}, -rotation, Vec2{1}) * local;
            // With the turn undone the scale lies on the diagonal. Any skew is lost, since
            // position, rotation and scale cannot express it.
            scale = {unturned.xAxis.x, unturned.yAxis.y};
        }
    }
    if (newParent.IsEnding()) Destroy();
    UpdateActivity();
}

// Needs a parent, and leaves `parent_` pointing at it; the caller must put the object back, set a
// new parent or let it be freed.
std::unique_ptr<Object> Object::LeaveParent() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    std::unique_ptr<Object> self = LeaveParent();
    auto& siblings = parent_->children_;
    // The index counts the siblings without this object: among four children, 9 is clamped to 3,
    // the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
}

void Object::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(int(parent_->children_.size()));
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Object* Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view first = path.substr(0, path.find('/'));
    // For "CoinBar/Bg" the rest is "Bg". For "Bg" alone the start is clamped from 3 to 2, which
    // leaves an empty path and so ends the search at that child.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    for (const auto& child : children_) {
        if (child->name != first || child->IsEnding()) continue;
        // Siblings may share a name, so a dead end under one moves on to the next.
        if (Object* found = child->Find(rest)) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    return parent_ && parent_->parent_ ? parent_->Path() + '/' + name : name;
}

// ---- Life.

void Object::SetActive(bool active) {
    activeSelf_ = active;
    UpdateActivity();
}

void Object::UpdateActivity() {
    // The whole branch changes first, so that no callback sees it half switched.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    if (affected.empty()) return;
    Lifecycle& lifecycle = *world_.lifecycle_;
    if (active_) {
        // One build around the whole branch, so that all its components are created before any is
        // enabled.
        lifecycle.Build([&] {
            for (Component* component : affected) lifecycle.Admit(*component);
        });
    } else {
        for (Component* component : affected) component->StopRoutines();
        for (Component* component : affected) lifecycle.Refresh(*component);
    }
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // Objects below depend on this one only through `active_`, so an unchanged value ends the
    // walk. A child that is itself switched off stays off when its parent comes on.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void Object::Destroy() {
    // Ignoring a second call keeps an object from being condemned twice, and the root cannot be
    // destroyed this way.
    if (IsEnding() || !parent_) return;
    MarkBranchEnding();
    world_.lifecycle_->Condemn(*this);
}

void Object::DestroyAfter(float seconds) {
    world_.lifecycle_->DestroyAt(*this, world_.now() + seconds);
}

void Object::DestroyChildren() {
    // `Destroy` only marks and condemns, so the list does not change under the loop.
    for (const auto& child : children_) child->Destroy();
}

void Object::MarkBranchEnding() {
    MarkEnding();
    for (const auto& component : components_) component->MarkEnding();
    for (const auto& child : children_) child->MarkBranchEnding();
}

void Object::KeepAcrossScenes() {
    if (parent_ != &world_.keptRoot()) SetParent(world_.keptRoot(), Keep::WorldPlacement);
}

// ---- Components.

void Object::Adopt(std::unique_ptr<Component> component, Component::Phases phases) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.phases_ = phases;
    if (IsEnding()) added.MarkEnding();
    // Comes last, because outside a build it calls `OnCreate` at once, which may already use the
    // object.
    world_.lifecycle_->Admit(added);
}

std::vector<Component*> Object::ComponentsInBranch() const {
    std::vector<Component*> found;
    CollectComponents(found);
    return found;
}

void Object::CollectComponents(std::vector<Component*>& found) const {
    // An object's own components come before those of its children, which is also the order of
    // creation and farewell within a branch.
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(found);
}

}  // namespace sugarvane
