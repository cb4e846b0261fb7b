// A hidden window of the game's screen, and the floor of drawing a picture on it: the same
// quads straight through SDL.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/startup_error.h"
#include "engine/ports/renderer.h"
#include "platform/hush.h"
#include "platform/owned.h"
#include "platform/picture_pixels.h"
#include "platform/sdl_renderer.h"
#include "platform/texture_cache.h"

namespace sugarvane {

/// SDL's video, and a hidden window of the game's screen with the game's renderer in it.
class Screen {
public:
    /// Throws a `StartupError` when there is no video device.
    explicit Screen(Vec2 size)
        : window_(OpenWindow(size)),
          renderer_(std::make_unique<SdlRenderer>(window_.get())),
          sdl_(SDL_GetRenderer(window_.get())) {
        // Measured is the drawing, not the wait for the display.
        SDL_RenderSetVSync(sdl_, 0);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl_, &info);
        driver_ = info.name;
    }

    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// What the game's window does with each picture.
    void Show(const DrawList& list) {
        renderer_->Draw(list);
        renderer_->Present();
    }

    /// The same renderer, for drawing straight through SDL.
    SDL_Renderer* sdl() const { return sdl_; }

    /// SDL's name for its renderer: "opengl", "software", ...
    const std::string& driver() const { return driver_; }

private:
    struct Video {
        Video() {
            // As the game's window chooses; SDL_VIDEODRIVER still overrides it.
            const char* wayland = std::getenv("WAYLAND_DISPLAY");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "wayland,x11" : "x11");
            const Hush hush;
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                const std::string why = SDL_GetError();
                SDL_Quit();  // lets go of the hint, too
                throw StartupError(fmt::format("no video device ({})", why));
            }
        }
        // Not SDL_Quit: the board's and the map's screens come and go apart.
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    static SDL_Window* OpenWindow(Vec2 size) {
        SDL_Window* window =
            SDL_CreateWindow("Sugarvane bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                             int(size.x), int(size.y), SDL_WINDOW_HIDDEN);
        if (!window) throw StartupError(fmt::format("no window ({})", SDL_GetError()));
        return window;
    }

    // In the order in which they are made, and ended the other way round.
    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    SDL_Renderer* sdl_;
    std::string driver_;
};

/// The floor of a frame: one picture's quads drawn straight through SDL, batched as far as
/// SDL allows, from textures uploaded once. It does what any drawing of those quads has to.
class BareDrawing {
public:
    explicit BareDrawing(SDL_Renderer* renderer)
        : renderer_(renderer),
          premultiplied_(SDL_SetRenderDrawBlendMode(renderer, Blend(true, false)) == 0) {}

    BareDrawing(const BareDrawing&) = delete;
    BareDrawing& operator=(const BareDrawing&) = delete;

    /// Keeps the quads, with textures of their own: of the same sizes as the game's window
    /// draws from, which takes a smaller copy of a picture that is shown small. The list's
    /// pictures may go afterwards.
    void Take(const DrawList& list) {
        list_ = list;
        list_.quads.clear();
        textures_.clear();
        for (const Quad& quad : list.quads) {
            if (!quad.picture) {
                list_.quads.push_back(quad);
                textures_.push_back(nullptr);
                continue;
            }
            const auto choice = uploaded_.For(quad);
            // The game leaves out a picture that it cannot decode, too.
            if (!choice.texture) continue;
            list_.quads.push_back(quad);
            list_.quads.back().source = choice.source;
            textures_.push_back(choice.texture.get());
        }
    }

    void Draw() {
        batch_ = {};
        SDL_SetRenderDrawColor(renderer_, Byte(list_.background.r), Byte(list_.background.g),
                               Byte(list_.background.b), SDL_ALPHA_OPAQUE);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        for (std::size_t index = 0; index < list_.quads.size(); ++index) {
            const Quad& quad = list_.quads[index];
            const Batch batch{textures_[index], quad.additive, quad.clip};
            if (batch != batch_) {
                Flush();
                batch_ = batch;
            }
            const float alpha = premultiplied_ ? quad.tint.a : 1;
            const SDL_Color color{Byte(quad.tint.r * alpha), Byte(quad.tint.g * alpha),
                                  Byte(quad.tint.b * alpha), Byte(quad.tint.a)};
            for (const Vec2 corner :
                 {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
                const Vec2 point = quad.place * corner;
                const Vec2 texel = quad.source.At(corner);
                vertices_.push_back({{point.x, point.y}, color, {texel.x, texel.y}});
            }
        }
        Flush();
        SDL_RenderPresent(renderer_);
    }

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        bool additive = false;
        std::optional<Rect> clip;

        bool operator==(const Batch&) const = default;
    };

    static Uint8 Byte(float share) { return Uint8(std::lround(std::clamp(share, 0.f, 1.f) * 255)); }

    /// The game's pictures have their colours multiplied by their opacity. A renderer without
    /// custom blending draws them as they are: wrong at the edges, but at the same cost.
    static SDL_BlendMode Blend(bool premultiplied, bool additive) {
        if (!premultiplied) return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        return SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE,
            additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
            SDL_BLENDOPERATION_ADD);
    }

    using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

    Texture Upload(const Bitmap& bitmap) const {
        Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(),
                          bitmap.width * int(sizeof(std::uint32_t)));
        return texture;
    }

    void Flush() {
        if (vertices_.empty()) return;
        const SDL_BlendMode blend = Blend(premultiplied_, batch_.additive);
        if (batch_.texture) {
            SDL_SetTextureBlendMode(batch_.texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        SDL_Rect clip{};
        if (batch_.clip) {
            const Vec2 size = batch_.clip->Size();
            clip = {int(batch_.clip->low.x), int(batch_.clip->low.y), int(size.x), int(size.y)};
        }
        SDL_RenderSetClipRect(renderer_, batch_.clip ? &clip : nullptr);
        SDL_RenderGeometry(renderer_, batch_.texture, vertices_.data(), int(vertices_.size()),
                           nullptr, 0);
        vertices_.clear();
    }

    SDL_Renderer* renderer_;
    bool premultiplied_;
    TextureCache<Texture> uploaded_{[this](Bitmap bitmap) { return Upload(bitmap); }};
    DrawList list_;
    std::vector<SDL_Texture*> textures_;
    Batch batch_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace sugarvane
