/*
 * Turns a picture into premultiplied 32-bit pixels and makes half-size copies of such bitmaps.
 * Decoding goes through an SDL surface, first brought to one pixel format, and each failure on the
 * way ends in the same error and one-pixel result.
 */
#include "platform/picture_pixels.h"

#include <SDL_image.h>

#include "engine/base/log.h"
#include "platform/owned.h"

namespace sugarvane {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Of four pixels, two channels at a time.
std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Every second byte is kept, so each channel has eight spare bits above it: four times 255 is
    // 1020, which does not spill into its neighbour.
    constexpr std::uint32_t kLanes = 0x00ff00ff;
    const auto lanes = [&](int shift) {
        const std::uint32_t sum = (a >> shift & kLanes) + (b >> shift & kLanes) +
                                  (c >> shift & kLanes) + (d >> shift & kLanes);
        // Adding 2 to each lane rounds to nearest: 1, 1, 2 and 2 sum to 6, and 8 / 4 gives 2. The
        // mask then drops bits shifted down from the upper lane.
        return ((sum + 0x00020002) >> 2 & kLanes) << shift;
    };
    return lanes(0) | lanes(8);
}

}  // namespace

Bitmap Decode(const Picture& picture) {
    if (!picture.source()) return picture.bitmap();

    const std::string bytes = picture.source()();
    constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    // SDL_image is not left to guess the format: it would take some "JPEG" files for an SVG.
    Surface surface;
    // The reader does not copy the bytes, so they must outlive it.
    if (SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), int(bytes.size()))) {
        surface.reset(Picture::IsPng(bytes) ? IMG_LoadPNG_RW(reader) : IMG_LoadJPG_RW(reader));
        SDL_RWclose(reader);
    }
    // The old surface is freed only after the conversion has read it.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0));
    if (!surface) {
        Log::Error("Cannot decode the picture \"{}\": {}", picture.name(), SDL_GetError());
        return BlankBitmap(Vec2{1});
    }
    Bitmap bitmap = BlankBitmap({surface->w, surface->h});
    // Rows of the surface may be padded, hence its own pitch; the bitmap's rows are tight.
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, kFormat, surface->pixels, surface->pitch,
                         kFormat, bitmap.pixels.data(), bitmap.width * int(sizeof(std::uint32_t)));
    return bitmap;
}

Bitmap Halve(const Bitmap& bitmap) {
    Bitmap half = BlankBitmap({(bitmap.width + 1) / 2, (bitmap.height + 1) / 2});
    auto out = half.pixels.begin();
    for (int y = 0; y < bitmap.height; y += 2) {
        const std::uint32_t* upper = &bitmap.pixels[std::size_t(y * bitmap.width)];
        // An odd last row or column is paired with itself, so 5 by 3 becomes 3 by 2.
        const std::uint32_t* lower = y + 1 < bitmap.height ? upper + bitmap.width : upper;
        for (int left = 0; left < bitmap.width; left += 2) {
            const int right = std::min(left + 1, bitmap.width - 1);
            *out++ = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

}  // namespace sugarvane
