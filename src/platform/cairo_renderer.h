#pragma once

#include <string>

#include "engine/ports/renderer.h"
#include "platform/texture_cache.h"

namespace sugarvane {

/// Draws into memory, by the same rules as a graphics card does, and needs no display.
class CairoRenderer : public Renderer {
public:
    void Draw(const DrawList& list) override;

    /// What was drawn last.
    const Bitmap& picture() const { return picture_; }
    std::string EncodePng();

private:
    TextureCache<Bitmap> textures_{[](Bitmap bitmap) { return bitmap; }};
    Bitmap picture_;
};

}  // namespace sugarvane
