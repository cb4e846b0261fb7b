/*
 * Turns a draw list into triangles for SDL. `Draw` clears the window, sets a centred viewport and
 * walks the quads in order; neighbours that share texture, blending and clip gather in
 * `vertices_`, and go to SDL together when that state changes or the list ends. The constructor
 * finds out once whether SDL takes the premultiplied blend mode, and the answer decides how pixels
 * are uploaded, how tints are scaled and how batches are blended. `Present` follows `Draw`, as it
 * also lets the texture cache trim itself.
 */
#include "platform/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/base/startup_error.h"

namespace sugarvane {
namespace {

constexpr Color kBars = Color::Hex(0x2b0f2e);

/// Colours that are multiplied by their opacity filter without dark fringes.
SDL_BlendMode PremultipliedBlend(bool additive) {
    const SDL_BlendFactor behind =
        additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    // The last three factors leave the target's own alpha as it was.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD);
}

/// For SDL's software renderer, which has only the standard blend modes.
void Unpremultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Nothing can be restored from zero alpha, and the division below would fail.
        if (alpha == 0) continue;
        const auto restored = [&](int shift) {
            // With alpha 128 a stored 64 becomes 64 * 255 / 128 = 127. The cap stops a channel
            // larger than its alpha from spilling into the bits of the next one.
            return std::min((pixel >> shift & 0xff) * 255 / alpha, 255u) << shift;
        };
        pixel = alpha << 24 | restored(16) | restored(8) | restored(0);
    }
}

SDL_Color ToSdl(Color color, float brightness = 1) {
    const auto byte = [](float share) {
        return Uint8(std::lround(std::clamp(share, 0.f, 1.f) * 255));
    };
    return {byte(color.r * brightness), byte(color.g * brightness), byte(color.b * brightness),
            byte(color.a)};
}

SDL_Rect ToSdl(const Rect& rect) {
    return {int(rect.low.x), int(rect.low.y), int(rect.Size().x), int(rect.Size().y)};
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw StartupError(fmt::format("cannot draw in the window: {}", SDL_GetError()));
    return renderer;
}

}  // namespace

// SDL refuses a custom blend mode that its backend lacks, so the return value serves as the test.
// `textures_` is declared after `renderer_` and is thus destroyed before it, while the textures
// still have their renderer. The upload function keeps `this`, so the object must stay where it
// was built.
SdlRenderer::SdlRenderer(SDL_Window* window)
    : renderer_(OpenRenderer(window)),
      premultiplied_(SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlend(false)) == 0),
      textures_([this](Bitmap bitmap) { return Upload(std::move(bitmap)); }) {}

Vec2 SdlRenderer::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Vec2 SdlRenderer::Corner(Vec2 pictureSize) const {
    // Whole pixels keep the picture sharp: 600 in a window 1001 wide starts at 200, not 200.5.
    return glm::floor((OutputSize() - pictureSize) / 2.f);
}

SdlRenderer::Texture SdlRenderer::Upload(Bitmap bitmap) const {
    if (!premultiplied_) Unpremultiply(bitmap);
    Texture texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(),
                      bitmap.width * int(sizeof(std::uint32_t)));
    return texture;
}

void SdlRenderer::Draw(const DrawList& list) {
    SDL_Renderer* renderer = renderer_.get();
    const bool hasBars = list.size != OutputSize();
    // SDL clears the whole window whatever the viewport, so with bars it is filled in their
    // colour, and the background follows as a quad of the picture's size.
    const SDL_Color clear = ToSdl(hasBars ? kBars : list.background);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);

    const Vec2 corner = Corner(list.size);
    const SDL_Rect viewport = ToSdl(Rect{corner, corner + list.size});
    SDL_RenderSetViewport(renderer, &viewport);

    // Without this the background quad would join the last batch of the previous frame, with its
    // texture and clip.
    batch_ = {};
    if (hasBars) {
        Append({nullptr,
                kUnitRect,
                Affine::Placing(Vec2{0}, 0, list.size),
                list.background,
                false,
                {}},
               kUnitRect);
    }
    for (const Quad& quad : list.quads) {
        BatchState state{nullptr, quad.additive, quad.clip};
        Rect source = kUnitRect;
        if (quad.picture) {
            const auto choice = textures_.For(quad);
            // A texture that could not be created leaves its quad out, rather than showing a plain
            // block of the tint.
            if (!choice.texture) continue;
            state.texture = choice.texture.get();
            source = choice.source;
        }
        if (state != batch_) {
            // Before `batch_` changes, since `Flush` draws the waiting vertices with the state it
            // finds there.
            Flush();
            batch_ = state;
        }
        Append(quad, source);
    }
    Flush();
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer_.get());
    textures_.EndFrame();
}

void SdlRenderer::Append(const Quad& quad, const Rect& source) {
    // Premultiplied blending needs the tint's colours scaled by its alpha as well: (1, 0.5, 0) at
    // alpha 0.5 becomes 128, 64, 0, 128.
    const SDL_Color color = ToSdl(quad.tint, premultiplied_ ? quad.tint.a : 1);
    for (const Vec2 corner :
         {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 point = quad.place * corner;
        // SDL rejects the whole call if one texture coordinate lies outside 0 to 1, so a rounding
        // error at an edge would lose the batch.
        const Vec2 texel = glm::clamp(source.At(corner), 0.f, 1.f);
        vertices_.push_back({{point.x, point.y}, color, {texel.x, texel.y}});
    }
}

void SdlRenderer::Flush() {
    if (vertices_.empty()) return;
    SDL_Renderer* renderer = renderer_.get();
    const SDL_BlendMode standard = batch_.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendMode blend = premultiplied_ ? PremultipliedBlend(batch_.additive) : standard;
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer's
    // draw state.
    if (batch_.texture) {
        SDL_SetTextureBlendMode(batch_.texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, blend);
    }
    const SDL_Rect clip = ToSdl(batch_.clip.value_or(Rect{}));
    // The clip stays set between calls, so a batch without one has to switch it off with null.
    SDL_RenderSetClipRect(renderer, batch_.clip ? &clip : nullptr);
    SDL_RenderGeometry(renderer, batch_.texture, vertices_.data(), int(vertices_.size()), nullptr,
                       0);
    vertices_.clear();
}

}  // namespace sugarvane
