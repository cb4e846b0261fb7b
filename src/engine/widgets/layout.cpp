/*
 * Gathers the children that take part, arranges inner layouts, then lets the row, column or grid
 * place them around the middle of the object's box.
 */
#include "engine/widgets/layout.h"

#include "engine/scene/object.h"

namespace sugarvane {

void Layout::Arrange() {
    std::vector<Object*> items;
    for (const auto& child : object().children()) {
        if (!child->activeSelf() || child->IsEnding()) continue;
        // Inner layouts go first because they may resize the very object that Place is about to
        // measure.
        if (Layout* inner = child->Get<Layout>(); inner && inner->enabled()) inner->Arrange();
        items.push_back(child.get());
    }
    Place(items);
}

void Layout::FitTo(int axis, float length) const {
    if (!fitsContent) return;
    Object& owner = object();
    // The part of the box that does not come from size. With a box of 300 and a size of 100 it is
    // 200; a length of 500 with padding 10 then sets size to 320, and the box becomes 520.
    const float stretched = owner.Box().Size()[axis] - owner.size[axis];
    owner.size[axis] = length + 2 * padding[axis] - stretched;
}

void Layout::Center(Object& item, Vec2 offset) {
    item.SetLocalPosition(item.parent()->Box().Center() + offset - item.Box().Center());
}

void LineLayout::Place(const std::vector<Object*>& items) {
    const int along = int(axis);
    // Starts one gap short, as n items have n - 1 gaps: three of 10 with spacing 2 make 34.
    float length = items.empty() ? 0 : -spacing;
    for (const Object* item : items) length += item->Box().Size()[along] + spacing;
    FitTo(along, length);

    const Vec2 forwards = axis == Axis::Row ? Vec2{1, 0} : Vec2{0, -1};
    float edge = -length / 2;
    for (Object* item : items) {
        const float itemLength = item->Box().Size()[along];
        Center(*item, forwards * (edge + itemLength / 2));
        edge += itemLength + spacing;
    }
}

void GridLayout::Place(const std::vector<Object*>& items) {
    const int across = std::max(columns, 1);
    // Rounds up: 7 items in 3 columns take 3 rows.
    const int rows = (int(items.size()) + across - 1) / across;
    const Vec2 pitch = cellSize + spacing;
    FitTo(1, rows == 0 ? 0 : float(rows) * pitch.y - spacing.y);

    const Vec2 middle = Vec2{across - 1, rows - 1} / 2.f;
    int index = 0;
    for (Object* item : items) {
        const Vec2 cell{index % across, index / across};
        // Sized before Center, which measures the item's box.
        item->At(Spot::kCenter, Vec2{0}).Sized(cellSize);
        Center(*item, (cell - middle) * Vec2{pitch.x, -pitch.y});
        ++index;
    }
}

}  // namespace sugarvane
