#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace sugarvane {

/// Places its object's active children, in their order, before each frame is drawn.
class Layout : public Component {
public:
    Vec2 padding{0};

    /// Grows and shrinks the object with its children, as the content of a scroll view must.
    /// Otherwise they are centred in it.
    bool fitsContent = false;

    /// Lays out now, inner layouts first.
    void Arrange();

    void OnEnable() override { Arrange(); }
    void OnLayout() override { Arrange(); }

protected:
    virtual void Place(const std::vector<Object*>& items) = 0;

    /// Takes the length that the items need along an axis (0 is x), if the object fits them.
    void FitTo(int axis, float length) const;

    /// Puts the middle of an item's box at `offset` from the middle of this object's.
    static void Center(Object& item, Vec2 offset);
};

/// A row from left to right, or a column from top to bottom. Items keep their own sizes.
class LineLayout : public Layout {
public:
    enum class Axis { Row, Column };

    explicit LineLayout(Axis along, float gap = 0) : axis(along), spacing(gap) {}

    Axis axis;
    float spacing;

private:
    void Place(const std::vector<Object*>& items) override;
};

/// Rows of equal cells, filled as a page is read. Items take the cell's size.
class GridLayout : public Layout {
public:
    GridLayout(int across, Vec2 cell, Vec2 gap = Vec2{0})
        : columns(across), cellSize(cell), spacing(gap) {}

    int columns;
    Vec2 cellSize;
    Vec2 spacing;

private:
    void Place(const std::vector<Object*>& items) override;
};

}  // namespace sugarvane
