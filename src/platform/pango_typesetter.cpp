/*
 * Turns a text order into glyph pictures with places inside a block. The first order with
 * something to draw makes the workshop, which keeps the fonts and the glyph cache for all later
 * ones. Each order gets a fresh Pango layout, which is shrunk until it fits its room, measured,
 * and then walked run by run to collect glyphs. The steps share that layout, so fitting must come
 * first: it leaves the final font, width and ellipsis for the others to read. The layout stays
 * afterwards, so that missing letters can be counted.
 */
#include "platform/pango_typesetter.h"

#include <cmath>
#include <span>

#include <pango/pangocairo.h>

#include "platform/glyph_cache.h"
#include "platform/owned.h"

namespace sugarvane {
namespace {

// Freeing one of these only drops a reference, so an object that Pango still holds lives on.
template <class T>
using GObjectOf = Owned<T, g_object_unref>;
using GText = Owned<char, g_free>;
using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;

// Each try is 7% smaller than the last. Text of size 100 is tried at 100, 93, 86.5 and so on down
// to 56, the ninth try, as the next step would fall below 55.
constexpr float kShrinkStep = 0.93f;
constexpr float kSmallestShare = 0.55f;

// Fonts disagree wildly about the room above and below a line, so a block is measured from its
// baselines instead, in shares of the size. These put capitals and digits in its middle.
constexpr float kAboveBaseline = 0.86f;
// The two shares add up to 1, so one line is exactly as high as its size: at size 50 the block
// runs from 43 above the baseline to 7 below it.
constexpr float kBelowBaseline = 0.14f;

// Pango counts lengths in whole 1024ths of a unit, so 2560 becomes 2.5.
float FromPango(int length) {
    return float(length) / PANGO_SCALE;
}

int ToPango(float length) {
    return int(std::lround(length * PANGO_SCALE));
}

PangoAlignment ToPango(Align align) {
    if (align == Align::Center) return PANGO_ALIGN_CENTER;
    return align == Align::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

/// The same for every size of a face.
std::string NameOf(PangoFont* font) {
    const FontDescription description(pango_font_describe(font));
    // The name is part of the glyph cache's key, which carries the size separately in pixels.
    pango_font_description_unset_fields(description.get(), PANGO_FONT_MASK_SIZE);
    // The temporary owner frees Pango's string only after the returned string has been built from
    // it.
    return GText(pango_font_description_to_string(description.get())).get();
}

}  // namespace

class PangoTypesetter::Workshop {
public:
    Workshop() {
        // Unhinted, so that a text has the same shape at every size of the window.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
            cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        // Rounded positions would space the letters unevenly once the text is scaled.
        pango_context_set_round_glyph_positions(context_.get(), FALSE);
    }

    TextBlock Set(const TextOrder& order) {
        // A new layout each time, so that no width, wrapping or ellipsis is left over from the
        // text before.
        layout_.reset(pango_layout_new(context_.get()));
        // Pango needs valid UTF-8; bytes that are not become replacement characters here.
        const GText valid(g_utf8_make_valid(order.text.data(), gssize(order.text.size())));
        pango_layout_set_text(layout_.get(), valid.get(), -1);
        pango_layout_set_alignment(layout_.get(), ToPango(order.align));
        // Unwrapped, a line break in somebody's name must not start a second line.
        pango_layout_set_single_paragraph_mode(layout_.get(), !order.wrap);

        const float size = FitToRoom(order);
        const Rect extent = Extent(size);
        TextBlock block{extent.Size(), {}};
        const LayoutWalk walk(pango_layout_get_iter(layout_.get()));
        // The iterator starts on the first run, so the body comes before the first step. It also
        // stops at the end of each line, where there is no run and nothing is added.
        do {
            AddRun(walk.get(), order, size, extent.low, block.glyphs);
        } while (pango_layout_iter_next_run(walk.get()));
        return block;
    }

    int MissingLetters() const {
        return layout_ ? pango_layout_get_unknown_glyphs_count(layout_.get()) : 0;
    }

private:
    using LayoutWalk = Owned<PangoLayoutIter, pango_layout_iter_free>;

    /// Returns the size at which the text is set.
    float FitToRoom(const TextOrder& order) {
        PangoLayout* layout = layout_.get();
        const Vec2 room = order.room;
        // The outline takes room on both sides: a room 100 wide with an outline of 4 leaves 92.
        // The floor of 1 matters because Pango takes a width of -1 as no limit at all.
        const float width = std::max(room.x - 2 * order.outline, 1.f);
        // Text that does not wrap gets no width yet, so that it is measured at its natural length.
        if (order.wrap && room.x > 0) pango_layout_set_width(layout, ToPango(width));

        const FontDescription font(pango_font_description_from_string(order.font.c_str()));
        // Trying a size also sets it on the layout, so after the loop the layout has the very size
        // that is returned. A room of zero or less in one direction sets no limit there.
        const auto fitsAt = [&](float size) {
            pango_font_description_set_absolute_size(font.get(), ToPango(size));
            pango_layout_set_font_description(layout, font.get());
            const Vec2 needed = RoomNeeded(size);
            return (room.x <= 0 || needed.x <= width + 0.5f) &&
                   (room.y <= 0 || needed.y <= room.y + 0.5f);
        };
        float size = order.size;
        for (; !fitsAt(size); size *= kShrinkStep) {
            // `continue` still runs the loop's shrinking step. Past this line the size is the
            // smallest allowed, and the text is cut instead.
            if (size * kShrinkStep >= order.size * kSmallestShare) continue;
            if (room.x > 0) CutShort(order, width);
            break;
        }
        return size;
    }

    void CutShort(const TextOrder& order, float width) {
        pango_layout_set_width(layout_.get(), ToPango(width));
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        // Wrapped text without a limit on its height needs no ellipsis: breaking inside long words
        // is enough to keep it within the width.
        if (order.wrap && order.room.y <= 0) return;
        pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
        // Without a height, Pango would cut the paragraph after its first line.
        if (order.wrap) pango_layout_set_height(layout_.get(), ToPango(order.room.y));
    }

    /// Accents and tails reach beyond the block, which stays centred in its room.
    Vec2 RoomNeeded(float size) const {
        PangoRectangle ink{};
        pango_layout_get_extents(layout_.get(), &ink, nullptr);
        const Rect extent = Extent(size);
        // The larger overhang counts twice, because the block is centred: one 50 high with an
        // accent 4 above it needs 58.
        const float beyond = std::max(
            {0.f, extent.low.y - FromPango(ink.y), FromPango(ink.y + ink.height) - extent.high.y});
        return extent.Size() + Vec2{0, 2 * beyond};
    }

    // With size 50 and baselines at 60 and 120 the block runs from 17 to 127, whatever line
    // spacing the font asks for around them.
    Rect Extent(float size) const {
        PangoRectangle logical{};
        pango_layout_get_extents(layout_.get(), nullptr, &logical);
        const LayoutWalk walk(pango_layout_get_iter(layout_.get()));
        const float firstBaseline = FromPango(pango_layout_iter_get_baseline(walk.get()));
        while (!pango_layout_iter_at_last_line(walk.get())) pango_layout_iter_next_line(walk.get());
        const float lastBaseline = FromPango(pango_layout_iter_get_baseline(walk.get()));
        return {{FromPango(logical.x), firstBaseline - size * kAboveBaseline},
                {FromPango(logical.x + logical.width), lastBaseline + size * kBelowBaseline}};
    }

    void AddRun(PangoLayoutIter* walk, const TextOrder& order, float size, Vec2 corner,
                std::vector<Glyph>& glyphs) {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(walk);
        PangoFont* font = run ? run->item->analysis.font : nullptr;
        cairo_scaled_font_t* scaled =
            font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
        if (!scaled) return;

        const int pixels = std::max(1, int(std::lround(size * order.pixelsPerUnit)));
        // Glyphs are drawn at a whole number of pixels and scaled back to the exact size. Size 30
        // at 1.52 pixels per unit is 45.6, drawn at 46, so each pixel is 30/46 of a unit.
        const float unitsPerPixel = size / float(pixels);
        const float outline = order.outline * size / order.size;
        // The outline shrinks with the text and is keyed in quarter pixels, so nearly equal
        // outlines share a picture: 2.3 pixels gives 9. The index is filled in for each glyph
        // below.
        GlyphCache::Key key{NameOf(font), 0, pixels, int(std::lround(4 * outline / unitsPerPixel))};

        PangoRectangle logical{};
        pango_layout_iter_get_run_extents(walk, nullptr, &logical);
        Vec2 pen =
            Vec2{FromPango(logical.x), FromPango(pango_layout_iter_get_baseline(walk))} - corner;

        for (const PangoGlyphInfo& info :
             std::span(run->glyphs->glyphs, std::size_t(run->glyphs->num_glyphs))) {
            const Vec2 origin =
                pen + Vec2{FromPango(info.geometry.x_offset), FromPango(info.geometry.y_offset)};
            // The pen moves before anything is skipped, so a glyph without a picture still takes
            // its width.
            pen.x += FromPango(info.geometry.width);
            if (info.glyph == PANGO_GLYPH_EMPTY) continue;

            // Glyph 0 is a font's own mark for a letter that it lacks.
            key.index = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : info.glyph;
            Glyph glyph = cache_.Get(key, cairo_scaled_font_get_font_face(scaled));
            // The cached box is in pixels around the glyph's origin; this local glyph gets it in
            // units within the block.
            glyph.box = {origin + glyph.box.low * unitsPerPixel,
                         origin + glyph.box.high * unitsPerPixel};
            if (glyph.fill) glyphs.push_back(std::move(glyph));
        }
    }

    // The order of these fields matters: the context is made from the font map, and destruction
    // runs backwards, so the map goes last.
    GObjectOf<PangoFontMap> fonts_{pango_cairo_font_map_new()};
    GObjectOf<PangoContext> context_{pango_font_map_create_context(fonts_.get())};
    GObjectOf<PangoLayout> layout_;
    GlyphCache cache_;
};

PangoTypesetter::PangoTypesetter() = default;

// Defined here because the owning pointer needs the complete `Workshop` to delete it, and the
// header only declares it.
PangoTypesetter::~PangoTypesetter() = default;

TextBlock PangoTypesetter::Set(const TextOrder& order) {
    // The size is a divisor when the outline is scaled, so zero must not get further.
    if (order.text.empty() || order.size <= 0) return {};
    if (!workshop_) workshop_ = std::make_unique<Workshop>();
    return workshop_->Set(order);
}

int PangoTypesetter::MissingLetters() const {
    return workshop_ ? workshop_->MissingLetters() : 0;
}

}  // namespace sugarvane

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig reaches its configuration by offsets, not pointers, which the leak check misreads.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker finds this function and the next by their names.
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
