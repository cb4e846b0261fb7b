#pragma once

#include <map>
#include <string>

#include <cairo.h>

#include "engine/ports/typesetter.h"

namespace sugarvane {

/// Draws each letter once for each size and outline.
class GlyphCache {
public:
    struct Key {
        std::string font;  ///< Tells the faces apart.
        unsigned index;    ///< Of the glyph in its face.
        int pixels;        ///< The font's size.
        int outlineQuarterPixels;

        auto operator<=>(const Key&) const = default;
    };

    /// The box is in pixels from the pen's position. A space has no pictures.
    const Glyph& Get(const Key& key, cairo_font_face_t* face);

private:
    std::map<Key, Glyph> glyphs_;
    std::size_t bytes_ = 0;
};

}  // namespace sugarvane
