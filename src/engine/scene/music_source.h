#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sugarvane {

/// Loops a tune, until it stops running or another source is enabled.
///
/// When one scene's source gives way to the next scene's and the tune is the same, the tune
/// plays on and does not start over.
class MusicSource final : public Component {
public:
    explicit MusicSource(std::string path) : tune(std::move(path)) {}

    std::string tune;  ///< A resource path.
    float volume = 1;

    void OnEnable() override;
};

}  // namespace sugarvane
