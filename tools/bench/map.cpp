#include "bench/map.h"

#include <unistd.h>

#include <deque>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>

#include "bench/map_game.h"
#include "bench/screen.h"
#include "engine/draw/painter.h"
#include "engine/scene/object.h"
#include "play/worker.h"

namespace sugarvane {
namespace {

constexpr int kActiveLevel = 127;

/// Frames of a scroll, each this far on from the one before: quicker than a flick.
constexpr int kScrollFrames = 48;
constexpr float kScrollStep = 24;

constexpr int kTrips = 200;
constexpr int kWarmTrips = 20;

/// The map on the screen: at rest, and in the frames of a scroll. The floor of each is the
/// same picture's quads, kept when it was first seen.
class ShownMap {
public:
    explicit ShownMap(const std::filesystem::path& dataDir) : game_(dataDir, kActiveLevel) {
        try {
            screen_ = std::make_unique<Screen>(game_.world().screenSize());
        } catch (const StartupError& failure) {
            whyNoScreen_ = failure.what();
            return;
        }
        rest_ = MapGame::Content().position.y;
        still_.emplace(screen_->sdl());
        Take(*still_);
        for (int frame = 0; frame < kScrollFrames; ++frame) {
            MapGame::Content().position.y = ScrollAt(frame);
            game_.Step();
            Take(scrolled_.emplace_back(screen_->sdl()));
        }
        MapGame::Content().position.y = rest_;
        game_.Step();
    }

    std::string Driver() const { return screen_ ? screen_->driver() : ""; }
    std::string whyNoScreen() const { return whyNoScreen_; }

    /// A frame of the map at rest: the game's step, the walk and the drawing.
    void StillFrame() {
        game_.Step();
        Show();
    }

    /// The next frame of the scroll, round and round.
    void ScrollFrame() {
        MapGame::Content().position.y = ScrollAt(frame_);
        game_.Step();
        Show();
        frame_ = (frame_ + 1) % kScrollFrames;
    }

    void BareStill() { still_->Draw(); }

    void BareScroll() {
        scrolled_[std::size_t(bareFrame_)].Draw();
        bareFrame_ = (bareFrame_ + 1) % kScrollFrames;
    }

private:
    /// Up the map and down again, clear of its ends.
    float ScrollAt(int frame) const {
        const int half = kScrollFrames / 2;
        const int along = frame < half ? frame : kScrollFrames - frame;
        return rest_ - float(along) * kScrollStep;
    }

    void Show() {
        Paint(game_.world(), picture_);
        screen_->Show(picture_);
    }

    /// Keeps the picture as it is for the bare drawing, and lets both draw it once, so that its
    /// textures are uploaded.
    void Take(BareDrawing& bare) {
        Paint(game_.world(), picture_);
        bare.Take(picture_);
        for (int round = 0; round < 2; ++round) {
            screen_->Show(picture_);
            bare.Draw();
        }
    }

    MapGame game_;
    std::unique_ptr<Screen> screen_;
    std::string whyNoScreen_;
    std::optional<BareDrawing> still_;
    std::deque<BareDrawing> scrolled_;
    DrawList picture_;
    float rest_ = 0;
    int frame_ = 0;
    int bareFrame_ = 0;
};

/// The memory that the process holds, in kilobytes.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Goes from the map to a level and back, and says how much memory stayed behind.
void PrintTrips(const std::filesystem::path& dataDir) {
    MapGame game(dataDir, kActiveLevel);
    long warm = 0;
    for (int trip = 1; trip <= kTrips; ++trip) {
        game.OpenLevel();
        game.OpenMap();
        if (trip == kWarmTrips) warm = ResidentKilobytes();
    }
    const long grown = ResidentKilobytes() - warm;
    fmt::print("map -> level -> map {} times: {:+} kB resident after the first {}, {}\n", kTrips,
               grown, kWarmTrips, grown < 1024 ? "within 1 MB" : "OVER 1 MB");
}

}  // namespace

std::vector<Comparison> CompareMap(const std::filesystem::path& folder) {
    Worker trips;
    trips.Do([&folder] { PrintTrips(folder / "trips"); });

    const auto shown = std::make_shared<OnThread<ShownMap>>(folder / "shown");
    const std::string driver = shown->Do([](ShownMap& map) { return map.Driver(); });
    if (driver.empty()) {
        fmt::print("a frame of world 1's map: skipped, {}\n",
                   shown->Do([](ShownMap& map) { return map.whyNoScreen(); }));
        return {};
    }
    const auto on = [shown](void (ShownMap::*job)()) {
        return [shown, job] { shown->Do([job](ShownMap& map) { (map.*job)(); }); };
    };
    return {
        {.cost = {fmt::format("a frame of world 1's map at rest, SDL {}", driver),
                  on(&ShownMap::StillFrame)},
         .floor = {"the same quads of the map straight through SDL", on(&ShownMap::BareStill)},
         .mostTimesTheFloor = 1.5},
        {.cost = {"a frame of the map while it scrolls", on(&ShownMap::ScrollFrame)},
         .floor = {"the same quads of each of its frames through SDL", on(&ShownMap::BareScroll)},
         .mostTimesTheFloor = 1.5}};
}

}  // namespace sugarvane
