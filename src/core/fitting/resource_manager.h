#pragma once

#include <string>
#include <vector>

#include "engine/ports/picture.h"
#include "engine/scene/component.h"

namespace sugarvane {

struct MyTexture {
    std::string TextAssetPath;  ///< The resource path of a PNG or JPEG file.
    Sprite TextureRef;
};

/// Gives pictures new pixels from files, one after another so that no frame takes long. A small
/// screen gets the files under "360p/". The pictures keep their size on the screen, and one
/// whose file is missing stays as it is.
class ResourceManager final : public Component {
public:
    explicit ResourceManager(std::vector<MyTexture> textures)
        : ReplacementTextures(std::move(textures)) {}

    const std::vector<MyTexture> ReplacementTextures;

    void OnCreate() override { StartRoutine(ReplaceTextures()); }

private:
    Routine ReplaceTextures();
};

}  // namespace sugarvane
