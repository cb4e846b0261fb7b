#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace sugarvane {

class Configure;
class Image;
class Resources;

inline constexpr const char* kSplashScene = "0.SplashScene";

/// The first thing that a player sees: the logo over a land of sweets. It fades in, reads the
/// rating texts of the device's language, fades out and opens the home screen, about 4.1 s on.
void BuildSplashScene(Object& scene);

class SplashSceneScript final : public Component {
public:
    Handle<Image> imgFade;  ///< The black cover.
    Handle<Object> objSpineLoading, objSpineLoading1;

    void OnStart() override { StartRoutine(Sequence()); }

private:
    Routine Sequence();
    Routine FadeCover(float from, float step);
};

/// Fills the five rating texts from the file of `language` under "rategame/languages/". A text
/// that the file lacks, or a file that is missing or unreadable, leaves the text as it was.
void ReadRateGameStrings(const Resources& resources, std::string_view language,
                         Configure& configure);

/// The same from one file, by its path: "rategame/languages/values-fr/strings".
void ReadRateGameFile(const Resources& resources, const std::string& path, Configure& configure);

}  // namespace sugarvane
