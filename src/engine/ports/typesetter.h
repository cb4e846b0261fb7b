#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/ports/picture.h"

namespace sugarvane {

enum class Align { Left, Center, Right };

/// A text and all that decides its shape. Lengths are in the units of its canvas.
struct TextOrder {
    std::string text;  ///< Plain UTF-8, never markup. Broken bytes show as a replacement mark.
    std::string font;  ///< Family and weight; other fonts fill in the scripts that it lacks.
    float size = 0;
    float outline = 0;
    Align align = Align::Center;
    bool wrap = false;

    /// The text shrinks to fit this, and as a last resort is cut short with an ellipsis.
    /// A side of 0 is unlimited.
    Vec2 room{0};

    float pixelsPerUnit = 1;

    bool operator==(const TextOrder&) const = default;
};

/// A letter as white pictures, to be tinted.
struct Glyph {
    Rect box;  ///< From the text's top left corner, with y growing downwards.
    Sprite fill;
    Sprite outline;  ///< The letter with its outline; null when there is none.
};

struct TextBlock {
    Vec2 size{0};
    std::vector<Glyph> glyphs;
};

/// Shapes text in any script. Glyph pictures are shared between texts, so a counter that
/// changes every frame draws nothing new.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    virtual TextBlock Set(const TextOrder& order) = 0;
};

}  // namespace sugarvane
