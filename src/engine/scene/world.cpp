/*
 * Runs the game frame by frame. Step sets the clock, carries out a pending scene change, then
 * alternates between the lifecycle, which calls components, and the scheduler, which resumes
 * routines, before it frees what was destroyed. Objects hang from two roots, the scene's and the
 * kept one; lookups, broadcasts and the final clearing take the scene's first. A new scene is only
 * noted when asked for, so the caller's own scene stays whole until a later Step.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/data/preferences.h"
#include "engine/scene/catalog.h"
#include "engine/scene/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace sugarvane {
namespace {

// Searches depth first, and an inactive or ending object hides its whole branch. For "CoinBar/Bg",
// a child named CoinBar has its direct children searched for "Bg"; if that fails, the full path is
// tried further down, unless onlyChildren forbids it.
Object* FindActive(const Object& parent, std::string_view path, bool onlyChildren) {
    for (const auto& child : parent.children()) {
        if (!child->IsActive() || child->IsEnding()) continue;
        if (path == child->name) return child.get();
        // Equal names have returned above, so here the path is longer than the name and the index
        // lies inside it.
        if (path.starts_with(child->name) && path[child->name.size()] == '/') {
            const std::string_view rest = path.substr(child->name.size() + 1);
            if (Object* found = FindActive(*child, rest, true)) return found;
        }
        if (onlyChildren) continue;
        if (Object* found = FindActive(*child, path, false)) return found;
    }
    return nullptr;
}

/// The decoration's stream starts elsewhere than the game's.
std::uint64_t DecorationSeed(std::uint64_t seed) {
    return Random(~seed).Next();
}

}  // namespace

World::World(const WorldSetup& setup)
    : setup_(setup),
      random_(setup.seed),
      decoration_(DecorationSeed(setup.seed)),
      input_(std::make_unique<Input>()),
      preferences_(std::make_unique<Preferences>(setup.platform.storage)),
      mainQueue_(std::make_shared<MainQueue>()),
      lifecycle_(std::make_unique<Lifecycle>()),
      keptRoot_(new Object(*this, nullptr, "")),
      sceneRoot_(new Object(*this, nullptr, "")),
      scheduler_(std::make_unique<Scheduler>(*this)) {
    // Only files the request: the scene root stays empty until the first Step.
    if (!setup.catalog.firstScene.empty()) LoadScene(setup.catalog.firstScene);
}

// Time, scene and objects carry on as they are; only the two streams restart.
void World::Reseed(std::uint64_t seed) {
    random_ = Random(seed);
    decoration_ = Random(DecorationSeed(seed));
}

World::~World() {
    // The scene goes first, because its farewells may call on the managers that were kept.
    ClearOut(*sceneRoot_);
    ClearOut(*keptRoot_);
    // Last of all the shared services, which live on the roots themselves.
    for (Object* root : {sceneRoot_.get(), keptRoot_.get()}) {
        root->MarkBranchEnding();
        lifecycle_->Condemn(*root);
    }
    lifecycle_->FreeCondemned(*scheduler_);
    // Comes after the farewells, so that preferences changed by them are saved too.
    preferences_->Save();
}

void World::Step() {
    static_assert(kFixedStepsPerSecond <= kFramesPerSecond, "a frame has one fixed step at most");
    // Derived from the frame count instead of summed, so rounding errors do not pile up: frame 90
    // is 1.5 s.
    now_ = double(++frame_) / kFramesPerSecond;
    input_->BeginFrame();

    if (nextScene_) ChangeScene();
    mainQueue_->RunWaiting();
    lifecycle_->StartNewcomers();

    // The whole-number division spreads 5 steps over 6 frames: frame 1 gives 50 / 60 = 0 and has
    // none, frames 2 to 6 give 1 to 5 and have one each, and frame 7 gives 5 again and has none.
    if (fixedSteps_ < frame_ * kFixedStepsPerSecond / kFramesPerSecond) RunFixedStep();
    lifecycle_->Run(Component::kInput);
    lifecycle_->Run(Component::kFrame);
    lifecycle_->Run(Component::kAnimate);
    scheduler_->Resume(Scheduler::Moment::Frame);
    lifecycle_->StartNewcomers();
    lifecycle_->Run(Component::kLayout);
    scheduler_->Resume(Scheduler::Moment::EndOfFrame);
    lifecycle_->StartNewcomers();

    lifecycle_->DestroyExpired(*this);
    lifecycle_->FreeCondemned(*scheduler_);
    preferences_->SaveWhenDue(now_);
}

void World::RunFixedStep() {
    // During the step, now() reads the step's time: the first runs in frame 2 (0.033 s) but sees
    // 0.02 s. The frame's time is put back before newcomers start.
    const double frameTime = std::exchange(now_, double(++fixedSteps_) / kFixedStepsPerSecond);
    lifecycle_->Run(Component::kFixedStep);
    scheduler_->Resume(Scheduler::Moment::FixedStep);
    now_ = frameTime;
    lifecycle_->StartNewcomers();
}

Rect World::gameArea() const {
    const Vec2 screen = screenSize();
    // A strip that would leave no screen is ignored rather than collapsing every view.
    const float inset = bottomInset_ > 0 && bottomInset_ < screen.y ? bottomInset_ : 0;
    return {Vec2{0}, {screen.x, screen.y - inset}};
}

void World::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (paused) input_->Feed({InputEvent::Kind::Cancel});
    TellAll([paused](Component& component) { component.OnPause(paused); });
    preferences_->Save();
}

void World::Quit() {
    TellAll(&Component::OnQuit);
    preferences_->Save();
}

void World::TellAll(const std::function<void(Component&)>& tell) {
    for (const Object* root : {sceneRoot_.get(), keptRoot_.get()}) {
        for (Component* component : root->ComponentsInBranch()) {
            // Asked just before each call, because an earlier component's answer may have stopped
            // this one.
            if (component->IsRunning()) tell(*component);
        }
    }
}

// A second request before the next frame replaces the first; an unknown name leaves an earlier
// request standing.
void World::LoadScene(std::string_view name) {
    if (!setup_.catalog.scenes.contains(name)) return Log::Error("There is no scene \"{}\"", name);
    nextScene_ = name;
}

void World::ChangeScene() {
    // Emptied before anything else runs, so a LoadScene from a farewell or from the new scene's
    // builder is kept for the next frame.
    std::string name = *std::exchange(nextScene_, std::nullopt);
    ClearOut(*sceneRoot_);
    // Set after the clearing, so that farewells still read the old scene's name.
    sceneName_ = std::move(name);
    lifecycle_->Build([this] { setup_.catalog.scenes.at(sceneName_)(*sceneRoot_); });
}

void World::ClearOut(Object& root) {
    // A farewell may itself add an object.
    while (!root.children().empty()) {
        root.DestroyChildren();
        lifecycle_->FreeCondemned(*scheduler_);
    }
}

bool World::HasTemplate(std::string_view path) const {
    return setup_.catalog.templates.contains(path);
}

Object* World::Instantiate(std::string_view path, Object* parent) {
    const auto entry = setup_.catalog.templates.find(path);
    if (entry == setup_.catalog.templates.end()) {
        Log::Error("There is no template \"{}\"", path);
        return nullptr;
    }
    return &(parent ? parent : sceneRoot_.get())->AddChild(InstanceName(path), entry->second);
}

std::string World::InstanceName(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return std::string(path.substr(path.rfind('/') + 1)) + "(Clone)";
}

Object* World::Find(std::string_view path) const {
    const bool fromTheTop = path.starts_with('/');
    if (fromTheTop) path.remove_prefix(1);
    Object* found = FindActive(*sceneRoot_, path, fromTheTop);
    return found ? found : FindActive(*keptRoot_, path, fromTheTop);
}

}  // namespace sugarvane
