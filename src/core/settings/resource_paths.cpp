/*
 * Builds template paths by filling names and numbers into fixed patterns. Numbers are not checked,
 * except that a colour outside 1 to 6 has an empty name.
 */
#include "core/settings/resource_paths.h"

#include <array>

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace sugarvane {
namespace {

std::string_view ColorName(int color) {
    constexpr std::array kNames{"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};
    // Colour 1 is at index 0, so 4 gives "Purple"; the range test comes first and keeps 0 and 7
    // off the array.
    return color >= 1 && color <= std::ssize(kNames) ? kNames[std::size_t(color - 1)] : "";
}

}  // namespace

using Path = ResourcePaths::Path;

Path ResourcePaths::LevelStep(int level, int step) {
    return fmt::format("Prefabs/PlayScene/Help/Level{}Step{}", level, step);
}

Path ResourcePaths::LevelBeginStep(int level, int step) {
    return fmt::format("Prefabs/PlayScene/Help/Level{}BeginStep{}", level, step);
}

// Lower case is for the cookies: 4 gives "purple", while effects keep "Purple".
std::string ResourcePaths::ColorWord(int color) {
    return ToLowerCase(ColorName(color));
}

Path ResourcePaths::Numbered(std::string_view stem, int number) {
    return fmt::format("{}{}", stem, number);
}

Path ResourcePaths::TileLayer(std::string_view name) {
    return fmt::format("Prefabs/PlayScene/TileLayer/{}", name);
}

Path ResourcePaths::ColoredEffect(std::string_view name, int color) {
    return fmt::format("Effects/{} ({})", name, ColorName(color));
}

Path ResourcePaths::Beam(std::string_view name, int number) {
    return fmt::format("StripeAnim/{}{}", name, number);
}

}  // namespace sugarvane
