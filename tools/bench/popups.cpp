#include "bench/popups.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "bench/map_game.h"
#include "bench/screen.h"
#include "board/board.h"
#include "board/level_loader.h"
#include "core/popups/popup.h"
#include "core/popups/popup_opener.h"
#include "engine/draw/painter.h"
#include "engine/scene/world.h"
#include "play/level_game.h"
#include "play/worker.h"

namespace sugarvane {
namespace {

using SteadyClock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<double>;

constexpr int kActiveLevel = 127;

/// A popup springs open in less than this, in frames.
constexpr int kOpeningFrames = 45;

/// And closes in less than this.
constexpr int kClosingFrames = 60;

/// Enough for the scene behind them to have shown all its pictures.
constexpr int kSeeingFrames = 30;

struct MapPopup {
    const char* name;
    const char* path;
};

constexpr MapPopup kMapPopups[]{
    {"the level-start popup", "Prefabs/MapScene/Popups/LevelPopup"},
    {"the shop", "Prefabs/MapScene/Popups/ShopPopup"},
    {"the lucky wheel", "Prefabs/MapScene/Popups/LuckySpinPopup"},
    {"the daily rewards", "Prefabs/MapScene/Popups/DailyRewardsPopup"},
};

/// A game on the screen, and the seconds of the first openings of its popups.
class Openings {
public:
    explicit Openings(Vec2 size) : screen_(size) {}

    /// The step, the walk and the drawing.
    void Frame(World& world, const std::function<void()>& step) {
        step();
        Paint(world, picture_);
        screen_.Show(picture_);
    }

    /// Opens a popup with `open` in the first frame, and keeps the worst frame until it stands
    /// open. Then closes it, and plays on until it is gone.
    void Measure(const std::string& name, World& world, const std::function<void()>& step,
                 const std::function<Popup*()>& open) {
        for (int frame = 0; frame < kSeeingFrames; ++frame) Frame(world, step);
        SteadyClock::duration worst{};
        Handle<Popup> popup;
        for (int frame = 0; frame < kOpeningFrames; ++frame) {
            const auto start = SteadyClock::now();
            if (frame == 0) popup = open();
            Frame(world, step);
            worst = std::max(worst, SteadyClock::now() - start);
            if (!popup) throw std::runtime_error(fmt::format("{} did not stay open", name));
        }
        popup->CloseNoSound();
        for (int frame = 0; frame < kClosingFrames; ++frame) Frame(world, step);
        seconds_[name] = RealSeconds(worst).count();
    }

    double SecondsOf(const std::string& name) const { return seconds_.at(name); }
    const std::string& driver() const { return screen_.driver(); }

private:
    Screen screen_;
    DrawList picture_;
    std::map<std::string, double> seconds_;
};

/// World 1's map, where the player meets the popups of the map for the first time.
class PopupsOnMap {
public:
    explicit PopupsOnMap(const std::filesystem::path& dataDir)
        : game_(dataDir, kActiveLevel), openings_(game_.world().screenSize()) {
        World& world = game_.world();
        for (const MapPopup& popup : kMapPopups) {
            // As the map does before the level-start popup.
            LevelLoader::instance->level = kActiveLevel;
            LevelLoader::instance->LoadLevel(false);
            openings_.Measure(popup.name, world, step_, [&world, &popup] {
                Object& holder = world.sceneRoot().AddChild("BenchPopupOpener");
                Popup* opened = holder.Add<PopupOpener>(popup.path).OpenPopup(true);
                holder.Destroy();
                return opened;
            });
        }
    }

    void QuietFrame() { openings_.Frame(game_.world(), step_); }
    Openings& openings() { return openings_; }

private:
    MapGame game_;
    std::function<void()> step_ = [this] { game_.Step(); };
    Openings openings_;
};

/// The board of the test level, where the win and the lose popups open for the first time.
class PopupsOnBoard {
public:
    explicit PopupsOnBoard(const std::filesystem::path& dataDir)
        : game_(dataDir, 3), openings_(game_.world().screenSize()) {
        const auto opener = [this](Handle<PopupOpener> Board::*which) {
            return [this, which] { return (game_.board().*which)->OpenPopup(true); };
        };
        Enter();
        openings_.Measure("the win popup", game_.world(), step_, opener(&Board::winPopup));
        Enter();
        openings_.Measure("the lose popup", game_.world(), step_, opener(&Board::losePopup));
        Enter();
    }

    void QuietFrame() { openings_.Frame(game_.world(), step_); }
    Openings& openings() { return openings_; }

private:
    void Enter() {
        game_.Enter(9999);
        PlayUntil(
            game_.world(), [this] { return game_.WaitsForSwap(); }, step_,
            "the level did not start");
    }

    LevelGame game_;
    std::function<void()> step_ = [this] { game_.Step(); };
    Openings openings_;
};

template <class Game>
std::vector<Comparison> CompareOpenings(const std::shared_ptr<OnThread<Game>>& game,
                                        const std::vector<std::string>& names,
                                        const std::string& scene) {
    const Comparison::Job quiet{fmt::format("a quiet frame of {} behind them", scene),
                                [game] { game->Do([](Game& shown) { shown.QuietFrame(); }); }};
    std::vector<Comparison> comparisons;
    for (const std::string& name : names) {
        const double seconds =
            game->Do([&name](Game& shown) { return shown.openings().SecondsOf(name); });
        comparisons.push_back(
            {.cost = {fmt::format("the worst frame of the first opening of {}", name),
                      {},
                      [seconds] { return seconds; },
                      1},
             .floor = quiet,
             .mostTimesTheFloor = 3});
    }
    return comparisons;
}

}  // namespace

std::vector<Comparison> ComparePopups(const std::filesystem::path& folder) {
    std::shared_ptr<OnThread<PopupsOnMap>> map;
    try {
        map = std::make_shared<OnThread<PopupsOnMap>>(folder / "map");
    } catch (const StartupError& failure) {
        fmt::print("the first openings of the popups: skipped, {}\n", failure.what());
        return {};
    }
    std::vector<std::string> onMap;
    for (const MapPopup& popup : kMapPopups) onMap.emplace_back(popup.name);
    std::vector<Comparison> comparisons = CompareOpenings(map, onMap, "world 1's map");
    const auto board = std::make_shared<OnThread<PopupsOnBoard>>(folder / "board");
    std::ranges::move(CompareOpenings(board, {"the win popup", "the lose popup"}, "the board"),
                      std::back_inserter(comparisons));
    return comparisons;
}

}  // namespace sugarvane
