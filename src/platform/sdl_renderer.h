#pragma once

#include <vector>

#include <SDL_render.h>

#include "engine/ports/renderer.h"
#include "platform/owned.h"
#include "platform/texture_cache.h"

namespace sugarvane {

/// Draws into a window. The picture is centred in it, with bars where the window is larger.
class SdlRenderer : public Renderer {
public:
    /// Throws a `StartupError` when SDL has no way to draw there.
    explicit SdlRenderer(SDL_Window* window);

    void Draw(const DrawList& list) override;
    void Present();

    /// The window's size in real pixels, of which a high-density display has more than points.
    Vec2 OutputSize() const;

    /// Where the top left corner of a picture of that size lies in the window.
    Vec2 Corner(Vec2 pictureSize) const;

    /// After the graphics device has been reset.
    void ForgetTextures() { textures_.Clear(); }

private:
    using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

    /// What the quads of one batch share.
    struct BatchState {
        SDL_Texture* texture = nullptr;
        bool additive = false;
        std::optional<Rect> clip;

        bool operator==(const BatchState&) const = default;
    };

    Texture Upload(Bitmap bitmap) const;
    void Append(const Quad& quad, const Rect& source);
    void Flush();

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    bool premultiplied_;
    TextureCache<Texture> textures_;
    BatchState batch_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace sugarvane
