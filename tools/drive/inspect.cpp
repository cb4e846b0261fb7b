/*
 * Answers two questions from the same back-to-front list of visible views: which widgets are
 * there, and where a finger has to land to reach one by name. The list is made afresh for each
 * call, so an answer holds only until the next frame is played. Names are looked up from a view
 * towards the root, which lets an object with no view of its own be tapped through its children.
 */
#include "drive/inspect.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/session.h"
#include "engine/draw/visible.h"
#include "engine/scene/world.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

using Views = std::vector<VisibleView>;

bool IsButton(const Object& object) {
    const Control* control = object.Get<Control>();
    return control && control->IsRunning() && control->IsButton();
}

bool IsOnScreen(const Placement& placement) {
    // Grown, because a text that sets itself no limits has a box without an area.
    return !placement.toScreen.IsCollapsed() &&
           !placement.toScreen.Bounds(placement.box).Grown(0.01f).Overlap(placement.clip).IsEmpty();
}

bool IsWidget(const View* view) {
    return dynamic_cast<const Image*>(view) || dynamic_cast<const Text*>(view) ||
           dynamic_cast<const Control*>(view);
}

// A leading slash asks for the whole path; otherwise the name has to match whole parts at its end.
// For the path "Canvas/Popup/Close", both "Close" and "Popup/Close" fit, but "lose" and
// "/Popup/Close" do not.
bool HasName(const Object& object, std::string_view name) {
    const std::string path = '/' + object.Path();
    return name.starts_with('/') ? path == name : path.ends_with('/' + std::string(name));
}

// Finds the nearest fit, starting with the object itself. An object without a parent is never a
// match, even when its name fits.
const Object* NamedAbove(const Object& object, std::string_view name) {
    if (!object.parent()) return nullptr;
    return HasName(object, name) ? &object : NamedAbove(*object.parent(), name);
}

/// The view that stands for `named`: its own, else its first control, else its first of any kind.
const VisibleView& Representative(const Views& views, const Object& named) {
    const auto rank = [&named](const VisibleView& seen) {
        const Object& object = seen.view->object();
        if (!object.IsInside(named) || !IsOnScreen(seen.placement)) return 3;
        if (&object == &named && IsWidget(seen.view)) return 0;
        return dynamic_cast<const Control*>(seen.view) ? 1 : 2;
    };
    // Of equal ranks the first wins, which is the one furthest back. Rank 3 marks views that
    // cannot be used; it never wins here, because the caller has already found a view on the
    // screen under `named`.
    return *std::ranges::min_element(views, {}, rank);
}

}  // namespace

nlohmann::ordered_json DescribeWidgets(World& world) {
    auto widgets = nlohmann::ordered_json::array();
    const Object* previous = nullptr;
    for (const auto& [view, placement] : ListVisible(world)) {
        const Object& object = view->object();
        if (!IsWidget(view) || !IsOnScreen(placement) || placement.opacity <= 0) continue;
        // An object with both an image and a control is listed once. Only the last object listed
        // is remembered, so this relies on the views of one object following each other.
        if (std::exchange(previous, &object) == &object) continue;

        // Position and size are rounded separately: a left edge of 10.4 and a width of 20.4 give
        // 10 and 20, though the right edge at 30.8 would round to 31.
        const Rect rect = placement.toScreen.Bounds(placement.box);
        const Text* text = object.Get<Text>();
        widgets.push_back({{"path", object.Path()},
                           {"rect",
                            {std::lround(rect.low.x), std::lround(rect.low.y),
                             std::lround(rect.Size().x), std::lround(rect.Size().y)}},
                           {"text", text && text->IsRunning() ? text->text : ""},
                           {"button", IsButton(object)}});
    }
    return widgets;
}

Vec2 FindTapPoint(World& world, std::string_view name) {
    const Views views = ListVisible(world);
    std::string problem = fmt::format("nothing named \"{}\" is on the screen", name);
    const Object* tried = nullptr;
    // Runs from front to back, so the first candidate that can be reached is the frontmost.
    for (auto seen = views.rbegin(); seen != views.rend(); ++seen) {
        const Object* named =
            IsOnScreen(seen->placement) ? NamedAbove(seen->view->object(), name) : nullptr;
        // Neighbouring views under the same named object would give the same target again.
        if (!named || std::exchange(tried, named) == named) continue;

        const VisibleView& target = Representative(views, *named);
        const Vec2 point = target.placement.ScreenRect().Center();
        const VisibleView* blocker = BlockerAt(views, point);
        // Both pointers lead into `views`, so comparing them compares depth: a blocker at or
        // before the target is the target itself or lies behind it.
        if (!blocker || blocker <= &target) return point;

        // Another part of the same thing is no cover: a button's icon over its caption.
        const Object& cover = blocker->view->object();
        const Control* control = Control::Above(target.view->object());
        if (control ? Control::Above(cover) == control : cover.IsInside(*named)) return point;
        // Each covered candidate replaces the message, so the error tells of the last one tried.
        problem = fmt::format("\"{}\" is covered by {}", name, cover.Path());
    }
    throw CommandFailed(problem);
}

}  // namespace sugarvane
