#pragma once

#include <cairo.h>

#include "engine/ports/picture.h"
#include "platform/owned.h"

namespace sugarvane {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Owned<cairo_t, cairo_destroy>;

/// Lets Cairo read and draw on a bitmap's own pixels, which have to outlive the surface.
inline CairoSurface SurfaceOn(Bitmap& bitmap) {
    return CairoSurface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
        bitmap.height, bitmap.width * int(sizeof(std::uint32_t))));
}

}  // namespace sugarvane
