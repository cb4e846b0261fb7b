#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/random.h"
#include "engine/ports/platform.h"
#include "engine/scene/object.h"

namespace sugarvane {

struct Catalog;
class Input;
class Lifecycle;
class MainQueue;
class Preferences;
class Resources;
class Scheduler;
class Settings;

/// Game time advances by whole frames, whatever the display does. That is why a seed plays the
/// same game in a window and without one.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

inline constexpr int kFixedStepsPerSecond = 50;
inline constexpr float kFixedStepSeconds = 1.f / kFixedStepsPerSecond;

/// Forgives the rounding of a duration, so that 0.1 s is six frames and never seven.
inline constexpr double kTimeTolerance = 1e-5;

/// What a world is made from. All of it outlives the world.
struct WorldSetup {
    Platform platform;
    Resources& resources;
    const Settings& settings;
    const Catalog& catalog;
    Vec2 screenSize;
    std::uint64_t seed;
};

/// One run of the game: its objects, its time and its chance. Worlds share nothing.
class World {
public:
    explicit World(const WorldSetup& setup);
    ~World();

    // ---- For the back end.

    /// Plays one frame:
    ///
    ///  1. a requested scene change, then work posted by other threads
    ///  2. a fixed step, when one is due: `OnFixedStep`, then routines that await `FixedStep`
    ///  3. `OnInput`: widgets answer the pointer
    ///  4. `OnFrame`
    ///  5. `OnAnimate`: tweens, animators and scroll views
    ///  6. routines that await `Seconds`, `NextFrame` or each other
    ///  7. `OnLayout`: canvases, rows and grids
    ///  8. routines that await `EndOfFrame`
    ///  9. destroyed objects are freed, and changed preferences are saved
    ///
    /// New components get `OnStart` between any two of these.
    void Step();

    /// Tells the components and saves the preferences. A paused world is not stepped.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    /// Tells the components that the run is over, and saves the preferences.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    void SetScreenSize(Vec2 pixels) { setup_.screenSize = pixels; }

    /// For a screen with a notch. In pixels from the top left.
    void SetSafeArea(const Rect& pixels) { safeArea_ = pixels; }

    /// Keeps a strip at the bottom of the screen free of the game, for what an outside service
    /// shows there (a banner). In pixels; 0 gives the whole screen back.
    void SetBottomInset(float pixels) { bottomInset_ = pixels; }

    // ---- Scenes and objects.

    /// Replaces the scene at the start of the next frame.
    void LoadScene(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }

    void RequestQuit() { quitRequested_ = true; }
    /// For a tester who plays on after the game asked to quit.
    void WithdrawQuit() { quitRequested_ = false; }

    Object& sceneRoot() const { return *sceneRoot_; }

    /// The parent of the objects that survive a scene change.
    Object& keptRoot() const { return *keptRoot_; }

    /// Builds the template at `path`, under `parent` or at the top of the scene, and names it
    /// after the path's last part: "WinPopup(Clone)". Null, with an error, when there is none.
    Object* Instantiate(std::string_view path, Object* parent = nullptr);
    bool HasTemplate(std::string_view path) const;
    static std::string InstanceName(std::string_view path);

    /// The first active object whose path ends with `path` ("Board", "CoinBar/Bg"), or is the
    /// whole of it when that starts with "/".
    Object* Find(std::string_view path) const;

    /// This world's one `T`, made on first use: for services such as the tweens.
    template <class T>
    T& Shared() {
        T* existing = keptRoot_->Get<T>();
        return existing ? *existing : keptRoot_->Add<T>();
    }

    // ---- Time and chance.

    std::int64_t frame() const { return frame_; }

    /// Game seconds since the world began; during a fixed step, that step's own time.
    double now() const { return now_; }

    bool HasReached(double time) const { return now_ >= time - kTimeTolerance; }

    /// For everything that decides how the game goes.
    Random& random() { return random_; }

    /// For what only changes the picture, so that it never disturbs `random`.
    Random& decoration() { return decoration_; }

    /// Starts both streams afresh, as a world made with `seed` begins them: so that one world
    /// can play the same game again after others.
    void Reseed(std::uint64_t seed);

    // ---- Services.

    Vec2 screenSize() const { return setup_.screenSize; }
    Rect safeArea() const { return safeArea_.value_or(Rect{Vec2{0}, screenSize()}); }

    /// The screen less the strip at its bottom: where the cameras and canvases lay the game out.
    Rect gameArea() const;
    Input& input() const { return *input_; }
    Preferences& preferences() const { return *preferences_; }
    Resources& resources() const { return setup_.resources; }
    const Settings& settings() const { return setup_.settings; }

    /// Shared, so that a thread may hold on to it for longer than the world lives.
    const std::shared_ptr<MainQueue>& mainQueue() const { return mainQueue_; }

    Storage& storage() const { return setup_.platform.storage; }
    Audio& audio() const { return setup_.platform.audio; }
    Http& http() const { return setup_.platform.http; }
    Device& device() const { return setup_.platform.device; }
    Clock& clock() const { return setup_.platform.clock; }
    Typesetter& typesetter() const { return setup_.platform.typesetter; }

private:
    friend class Component;
    friend class Object;

    void ChangeScene();
    void ClearOut(Object& root);
    void RunFixedStep();
    void TellAll(const std::function<void(Component&)>& tell);

    WorldSetup setup_;
    Random random_;
    Random decoration_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Preferences> preferences_;
    std::shared_ptr<MainQueue> mainQueue_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<Object> keptRoot_;
    std::unique_ptr<Object> sceneRoot_;
    std::unique_ptr<Scheduler> scheduler_;

    std::optional<Rect> safeArea_;
    float bottomInset_ = 0;
    std::string sceneName_;
    std::optional<std::string> nextScene_;
    std::int64_t frame_ = 0;
    std::int64_t fixedSteps_ = 0;
    double now_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace sugarvane
