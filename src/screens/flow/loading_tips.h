// What the player reads while a level loads, and the little animations of waiting.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace sugarvane {

class Canvas;
class Text;

/// The overlay of loading tips, one for the whole run. A tip is a card that says something
/// true about the game; a new one is picked each time a level loads.
class CanvasGuiController final : public Component {
public:
    static inline thread_local Handle<CanvasGuiController> Instance;

    /// The display that is never shown.
    static constexpr int kHiddenDisplay = 5;

    Handle<Object> objGuide;
    std::vector<std::string> objArrGuide;  ///< The tips' templates.
    Handle<Canvas> canvas;

    void OnCreate() override;

    void ShowImageGui();
    void SetImageGuide();
    void HideImageGui();
};

/// Adds the kept overlay of tips to a scene, with a card for each tip.
void AddLoadingTips(Object& scene);

/// The tips' templates, "Prefabs/Guide/Tip1" and on.
struct Catalog;
void AddTipTemplates(Catalog& catalog);

/// Dots that come and go after a label's text: "Loading .", "Loading ..".
class LoadingTextAnimation final : public Component {
public:
    static constexpr float delay = 0.1f;

    Handle<Text> loadingText;
    /// Filled from the label's text when the dots first turn.
    std::deque<std::string> loadingTextStates;

    void OnEnable() override { cycle_ = StartRoutine(Cycle()); }
    void OnDisable() override { cycle_.Stop(); }

private:
    Routine Cycle();

    RoutineHandle cycle_;
};

/// A waiting animation with two states: it shows itself, and it goes.
class LoadingSpineController final : public Component {
public:
    std::string Show = "Show";
    std::string Dead = "Dead";

    void ShowAnim();
    void DeadAnim();
};

}  // namespace sugarvane
