/*
 * Draws a frame's quads in list order into a bitmap in memory and can encode that bitmap as PNG.
 * Draw starts from a blank picture, paints the background, then clips to each quad's shape and
 * fills it with a colour or a texture. A save and restore around each quad keeps its clip and
 * operator from the next. EncodePng reads what the latest Draw left behind.
 */
#include "platform/cairo_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/cairo_surface.h"

namespace sugarvane {
namespace {

// Takes the bitmap by value, so the cached texture keeps its own colours.
Bitmap Tinted(Bitmap bitmap, Color tint) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const auto scaled = [pixel](int shift, float share) {
            // A channel of 200 with a share of 0.5 becomes 100. The clamp keeps the result within
            // 8 bits; a share above 1 could otherwise spill into the neighbouring channel.
            return std::uint32_t(
                       std::lround(float(pixel >> shift & 0xff) * std::clamp(share, 0.f, 1.f)))
                   << shift;
        };
        // Alpha is kept as it is; the tint's own alpha is applied when the picture is painted.
        pixel = (pixel & 0xff000000) | scaled(16, tint.r) | scaled(8, tint.g) | scaled(0, tint.b);
    }
    return bitmap;
}

// Maps the unit square's corners through `place`, so rotated quads are clipped to their true
// shape. Cairo intersects the new clip with the current one and clears the path.
void ClipTo(cairo_t* cairo, const Affine& place) {
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 point = place * corner;
        cairo_line_to(cairo, point.x, point.y);
    }
    cairo_clip(cairo);
}

void PaintPicture(cairo_t* cairo, const Quad& quad, Bitmap& texture, const Rect& source) {
    const bool isTinted = quad.tint.r != 1 || quad.tint.g != 1 || quad.tint.b != 1;
    // Declared before the surface, which uses these pixels, so it is destroyed after it.
    Bitmap tinted = isTinted ? Tinted(texture, quad.tint) : Bitmap{};
    const CairoSurface surface = SurfaceOn(isTinted ? tinted : texture);

    const Vec2 size{texture.width, texture.height};
    // Cairo's pattern matrix leads from the target to the source, hence the inverse: a frame point
    // goes to the unit square, then to texture pixels. For a 64 by 64 texture whose source is the
    // right half, unit (0, 0) lands on (32, 0) and (1, 1) on (64, 64).
    const Affine toTexture =
        Affine::Placing(source.low * size, 0, source.Size() * size) * quad.place.Inverse();
    // Cairo remembers an error for good, and would draw nothing more of this frame.
    if (toTexture.IsCollapsed()) return;
    const cairo_matrix_t matrix{toTexture.xAxis.x, toTexture.xAxis.y,  toTexture.yAxis.x,
                                toTexture.yAxis.y, toTexture.origin.x, toTexture.origin.y};

    cairo_set_source_surface(cairo, surface.get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cairo);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    // Repeats the border pixels outward; otherwise the bilinear filter would blend transparency
    // into the picture's edges.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cairo, quad.tint.a);
    // Replaces the source, so the context lets go of the texture's surface while the pixels under
    // it still exist.
    cairo_set_source_rgb(cairo, 0, 0, 0);
}

}  // namespace

void CairoRenderer::Draw(const DrawList& list) {
    picture_ = BlankBitmap(list.size);
    const CairoSurface surface = SurfaceOn(picture_);
    const CairoContext context(cairo_create(surface.get()));
    cairo_t* cairo = context.get();

    // Hard edges, so that the slices of a panel meet without a seam.
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cairo, list.background.r, list.background.g, list.background.b);
    cairo_paint(cairo);

    for (const Quad& quad : list.quads) {
        cairo_save(cairo);
        // The two clips intersect, so only the part of the quad inside its clip rectangle is
        // painted.
        if (quad.clip) ClipTo(cairo, Affine::Placing(quad.clip->low, 0, quad.clip->Size()));
        ClipTo(cairo, quad.place);
        cairo_set_operator(cairo, quad.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        if (quad.picture) {
            const auto [texture, source] = textures_.For(quad);
            PaintPicture(cairo, quad, texture, source);
        } else {
            cairo_set_source_rgba(cairo, quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a);
            cairo_paint(cairo);
        }
        cairo_restore(cairo);
    }
    textures_.EndFrame();
}

std::string CairoRenderer::EncodePng() {
    std::string png;
    // Captures nothing, so it converts to the C callback Cairo expects; the string arrives through
    // the closure pointer. The explicit count keeps zero bytes inside the PNG.
    const auto append = [](void* text, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(SurfaceOn(picture_).get(), append, &png);
    return png;
}

}  // namespace sugarvane
