// Every change of scene that a player makes after the splash fades out and in again.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace sugarvane {

class Image;
class World;

/// One faded change of scene. It builds an overlay canvas, "TransitionCanvas", that outlives
/// the scene which asked for the change, and takes it away when the new scene shows.
///
/// The play scene always takes 0.15 s to fade and shows a loading tip while it loads. Every
/// other scene fades over the duration asked for, with the loading picture, and a request for
/// "2.MapScene" opens the world that the player was last on.
class Transition final : public Component {
public:
    /// The overlay of the change that runs now, and its dimming.
    static inline thread_local Handle<Object> m_canvas;
    static inline thread_local Handle<Object> m_overlay;

    /// Starts a change to `level`. A change asked for while one runs is ignored: a second
    /// overlay would outlive the first and cover the new scene.
    static void LoadLevel(World& world, std::string level, float duration, Color color);

    /// Runs the change on this component.
    void StartFade(std::string level, float duration, Color color);

    void OnCreate() override;

    /// The scene that a request for `level` opens: the world last visited for "2.MapScene".
    static std::string SceneToOpen(World& world, const std::string& level);

private:
    Routine Fade();
    Routine PlayRoute();
    Routine OrdinaryRoute();
    void MakeOverlay();
    void SetOpacity(float opacity);

    std::string level_;
    float duration_ = 1;
    Color color_ = kBlack;
    float runningTime_ = 0;
    float half_ = 0;
    float rest_ = 0;
    Handle<Object> loadingImage_, loadingIcon_;
};

/// A button that changes scene: the home screen's start, the result popups' ways to the map.
class SceneTransition final : public Component {
public:
    /// Taps on it in a row that open the hidden information scene.
    static constexpr int kHiddenSceneTaps = 7;

    int iCount = 0;
    std::string scene = "<Insert scene name>";
    float duration = 1;
    Color color = kBlack;

    void PerformTransition();

    /// The hidden gesture: enough taps in a row open "4.Info"; a tap elsewhere starts it again.
    void ClickInside();
    void ClickOutSide() { iCount = 0; }

    /// Forgets every preference.
    void ClickResetAll();
};

}  // namespace sugarvane
