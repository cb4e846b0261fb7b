/*
 * Draws glyphs with Cairo and keeps the pictures by font, glyph, size and outline. `Get` answers
 * from the map when it can; otherwise `DrawGlyph` measures the ink on a throwaway `Sheet`, then
 * draws the fill, and the outline if there is one, on sheets of the right size. A running byte
 * count decides when the cache is emptied.
 */
#include "platform/glyph_cache.h"

#include <glm/common.hpp>

#include "platform/cairo_surface.h"

namespace sugarvane {
namespace {

/// Beyond this the cache starts afresh. Texts on the screen keep the glyphs that they hold.
constexpr std::size_t kMostBytes = 8 << 20;

/// Clear pixels around the ink, so that filtering fades out inside the picture.
constexpr float kMargin = 2;

/// A blank picture to draw one glyph on, with the pen at zero.
class Sheet {
public:
    Sheet(const GlyphCache::Key& key, cairo_font_face_t* face, const Rect& box)
        : bitmap_(BlankBitmap(box.Size())),
          surface_(SurfaceOn(bitmap_)),
          cairo_(cairo_create(surface_.get())),
          glyph_{key.index, 0, 0} {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
            cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cairo_.get(), options.get());
        cairo_set_font_face(cairo_.get(), face);
        cairo_set_font_size(cairo_.get(), key.pixels);
        // Moves the box's low corner to the bitmap's origin, so ink left of or above the pen, at
        // negative coordinates, still lands inside.
        cairo_translate(cairo_.get(), -box.low.x, -box.low.y);
        cairo_set_source_rgb(cairo_.get(), 1, 1, 1);
    }

    Rect Ink() const {
        cairo_text_extents_t ink{};
        cairo_glyph_extents(cairo_.get(), &glyph_, 1, &ink);
        const Vec2 corner{ink.x_bearing, ink.y_bearing};
        return {corner, corner + Vec2{ink.width, ink.height}};
    }

    // Uses the sheet up, since the bitmap moves into the picture; finishing the surface first
    // completes Cairo's drawing into those pixels.
    Sprite Draw(float outline) && {
        cairo_show_glyphs(cairo_.get(), &glyph_, 1);
        if (outline > 0) {
            cairo_glyph_path(cairo_.get(), &glyph_, 1);
            // A stroke is centred on its path, so half of its width falls outside the letter.
            cairo_set_line_width(cairo_.get(), 2 * outline);
            cairo_set_line_join(cairo_.get(), CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cairo_.get());
        }
        cairo_surface_finish(surface_.get());
        return std::make_shared<Picture>(std::move(bitmap_));
    }

private:
    Bitmap bitmap_;
    CairoSurface surface_;
    CairoContext cairo_;
    cairo_glyph_t glyph_;
};

Glyph DrawGlyph(const GlyphCache::Key& key, cairo_font_face_t* face) {
    const Rect ink = Sheet(key, face, kUnitRect).Ink();
    if (ink.IsEmpty()) return {};
    const float outline = float(key.outlineQuarterPixels) / 4;
    const Rect padded = ink.Grown(outline + kMargin);
    // Whole-pixel corners keep the pen on the pixel grid. An outline of 6 quarter pixels is 1.5,
    // so ink from 0.3 to 9.2 grows by 3.5 to -3.2 and 12.7, and the box runs from -4 to 13.
    const Rect box{glm::floor(padded.low), glm::ceil(padded.high)};
    return {box, Sheet(key, face, box).Draw(0),
            outline > 0 ? Sheet(key, face, box).Draw(outline) : nullptr};
}

}  // namespace

const Glyph& GlyphCache::Get(const Key& key, cairo_font_face_t* face) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    // Invalidates references that `Get` returned earlier, so callers must copy a glyph they keep.
    // The test comes before drawing, so the last glyph may overshoot the limit.
    if (bytes_ > kMostBytes) *this = {};
    const Glyph& glyph = glyphs_[key] = DrawGlyph(key, face);
    for (const Sprite& picture : {glyph.fill, glyph.outline}) {
        if (picture) bytes_ += picture->bitmap().pixels.size() * sizeof(std::uint32_t);
    }
    return glyph;
}

}  // namespace sugarvane
