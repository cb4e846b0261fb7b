#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/draw/view.h"
#include "engine/ports/typesetter.h"

namespace sugarvane {

struct TextStyle {
    std::string font{};
    float size = 32;
    Color color = kWhite;
    float outline = 0;
    Color outlineColor = kBlack;
    float drop = 0;  ///< The outline is repeated this far below, which gives the letters depth.
    Align align = Align::Center;
    bool wrap = false;
};

/// Plain text in any script, centred vertically in its object's box. It always fits: it shrinks
/// when it has to, and at last is cut short. A side of the box that is 0 sets no limit.
class Text : public View {
public:
    Text(std::string content, TextStyle look) : text(std::move(content)), style(std::move(look)) {}

    std::string text;
    TextStyle style;

    /// Draws a typist's mark after the last letter.
    bool caret = false;

    /// The height that the text needs at its full size in the box's width.
    float PreferredHeight() const;

    void Draw(Painter& painter) const override;

private:
    /// Sets the text, if need be, and says where in the box it lies.
    Rect Extent(const Placement& placement) const;
    TextOrder OrderFor(Vec2 room, float pixelsPerUnit) const;

    // Set when it is first drawn, and again only when something about it has changed.
    mutable TextOrder order_;
    mutable TextBlock block_;
};

}  // namespace sugarvane
