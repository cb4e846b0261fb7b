/*
 * Swaps in new picture bytes for the listed textures, waiting a frame before each, with the folder
 * chosen once from the screen's height.
 */
#include "core/fitting/resource_manager.h"

#include "engine/data/resources.h"
#include "engine/scene/world.h"

namespace sugarvane {

Routine ResourceManager::ReplaceTextures() {
    constexpr float kSmallestFullScreen = 700;
    // A height of 640 gives "360p/", while 700 gives no prefix.
    const std::string prefix = world().screenSize().y < kSmallestFullScreen ? "360p/" : "";

    for (const MyTexture& texture : ReplacementTextures) {
        co_await NextFrame{};
        auto bytes = world().resources().LoadPictureBytes(prefix + texture.TextAssetPath);
        if (bytes && texture.TextureRef) texture.TextureRef->Replace(std::move(*bytes));
    }
}

}  // namespace sugarvane
