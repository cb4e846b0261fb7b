#include "bench/launch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <fmt/core.h>

#include "app/contents.h"
#include "bench/map_game.h"
#include "bench/screen.h"
#include "core/settings/configure.h"
#include "engine/draw/painter.h"
#include "engine/ports/clock.h"
#include "engine/ports/device.h"
#include "platform/machine.h"
#include "platform/sdl_audio.h"
#include "platform/window.h"

extern char** environ;

namespace sugarvane {
namespace {

using SteadyClock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// The game's screen: what its window shows on a desktop that has room for it.
constexpr std::string_view kWidth = "720";
constexpr std::string_view kHeight = "1280";

/// Longer than any launch takes on a busy machine.
constexpr auto kPatience = 120s;

/// How long the window stays hidden before, and while, its share of a core is measured.
constexpr auto kSettling = 1s;
constexpr auto kHidden = 5s;

std::filesystem::path BesideTheBench(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// The settings that load the note of the first frame into a program, and what it does then.
std::vector<std::string> NoteOfFirstFrame(const std::filesystem::path& report,
                                          std::string_view then) {
    std::filesystem::remove(report);
    return {"LD_PRELOAD=" + BesideTheBench("libfirst_frame.so").string(),
            "FIRST_FRAME_REPORT=" + report.string(), "FIRST_FRAME_THEN=" + std::string(then)};
}

/// A program that the bench has started, with `settings` added to its environment. It is ended
/// when this goes.
class Started {
public:
    Started(std::vector<std::string> words, std::vector<std::string> settings) {
        std::vector<char*> environment;
        for (std::string& setting : settings) environment.push_back(setting.data());
        for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
        environment.push_back(nullptr);
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        // The game's log would only mingle with the bench's figures.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        start_ = SteadyClock::now();
        const int failure = posix_spawn(&process_, arguments[0], &actions, nullptr,
                                        arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw std::runtime_error(fmt::format("cannot start {}", words[0]));
        name_ = words[0];
    }

    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    ~Started() {
        if (process_ <= 0 || ended_) return;
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

    SteadyClock::time_point start() const { return start_; }
    pid_t process() const { return process_; }

    /// Waits for the program to end by itself, or with `finished` for that to come true.
    template <class Finished>
    void Await(Finished finished) {
        const auto end = SteadyClock::now() + kPatience;
        while (SteadyClock::now() < end) {
            int status = 0;
            if (waitpid(process_, &status, WNOHANG) == process_) {
                ended_ = true;
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                    throw std::runtime_error(fmt::format("{} failed", name_));
                }
                return;
            }
            if (finished()) return;
            std::this_thread::sleep_for(2ms);
        }
        throw std::runtime_error(fmt::format("{} did not finish in time", name_));
    }

    void Await() {
        Await([] { return false; });
    }

private:
    pid_t process_ = 0;
    bool ended_ = false;
    std::string name_;
    SteadyClock::time_point start_;
};

/// The note of a first frame: when it was presented, and the peak of memory until then.
struct FirstFrame {
    SteadyClock::time_point time;
    double peakMegabytes = 0;
};

FirstFrame ReadFirstFrame(const std::filesystem::path& report) {
    std::ifstream file(report);
    long long nanoseconds = 0;
    long kilobytes = 0;
    if (!(file >> nanoseconds >> kilobytes)) {
        throw std::runtime_error("the program showed no frame");
    }
    return {SteadyClock::time_point(std::chrono::nanoseconds(nanoseconds)), kilobytes / 1024.};
}

/// Seconds of a core that the process has had so far, on all its threads.
double CpuSeconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    std::getline(stat, line);
    // The name, in brackets, may hold spaces; utime and stime are the 12th and 13th fields
    // after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

/// One of the two programs that are compared.
struct Program {
    std::vector<std::string> words;
    std::filesystem::path report;

    /// Seconds from its start to its first frame.
    double Launch() const {
        Started started(words, NoteOfFirstFrame(report, "exit"));
        started.Await();
        return RealSeconds(ReadFirstFrame(report).time - started.start()).count();
    }

    /// Percent of one core while its window is hidden.
    double Hidden() const {
        Started started(words, NoteOfFirstFrame(report, "hide"));
        started.Await([this] { return std::filesystem::exists(report); });
        std::this_thread::sleep_for(kSettling);
        const double before = CpuSeconds(started.process());
        const auto start = SteadyClock::now();
        std::this_thread::sleep_for(kHidden);
        const double used = CpuSeconds(started.process()) - before;
        return 100 * used / RealSeconds(SteadyClock::now() - start).count();
    }

    double PeakAtFirstFrame() const {
        Started started(words, NoteOfFirstFrame(report, "exit"));
        started.Await();
        return ReadFirstFrame(report).peakMegabytes;
    }
};

/// The peak of memory of the game that has shown all six maps, in megabytes.
double PeakAfterMaps(const std::filesystem::path& folder) {
    const std::filesystem::path report = folder / "maps-peak";
    std::filesystem::remove(report);
    Started started({BesideTheBench("bench").string(), "--visit-maps", (folder / "maps").string(),
                     report.string()},
                    {});
    started.Await();
    std::ifstream file(report);
    long kilobytes = 0;
    if (!(file >> kilobytes)) throw std::runtime_error("the visit of the maps gave no figure");
    return kilobytes / 1024.;
}

/// The desktop's game, stepped by its caller as fast as it can.
class WindowedGame : Device, Clock {
public:
    WindowedGame(const Catalog& catalog, const Options& options)
        : machine_(options),
          window_("Sugarvane bench", nullptr, options.size),
          audio_(machine_.resources()),
          world_(machine_.SetUp(catalog, audio_, *this, *this, window_.ScreenSize())) {}

    World& world() { return world_; }

    void Frame() {
        window_.HandleEvents(world_);
        machine_.http().Poll();
        world_.Step();
        Paint(world_, picture_);
        window_.Show(picture_);
    }

private:
    const DeviceFacts& facts() const override { return machine_.deviceFacts(); }
    void OpenUrl(const std::string&) override {}
    LocalTime Now() const override { return SystemTime(); }

    Machine machine_;
    Window window_;
    SdlAudio audio_;
    World world_;
    DrawList picture_;
};

}  // namespace

int VisitMaps(const std::filesystem::path& dataDir, const std::filesystem::path& report) {
    const Catalog contents = GameContents();
    WindowedGame game(contents, {.dataDir = dataDir, .size = Vec2{720, 1280}, .seed = 4});
    const auto frame = [&game] { game.Frame(); };
    // Every level open, so that each map shows its stars and the road to its end.
    SetUpMapPlayer(game.world(), Configure::MAX_LEVEL, frame);
    for (const std::string_view scene : Configure::kWorlds)
        OpenMapScene(game.world(), scene, frame);

    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            std::ofstream(report) << std::atol(line.c_str() + 6) << '\n';
            return 0;
        }
    }
    return 1;
}

std::vector<Comparison> CompareLaunch(const std::filesystem::path& folder) {
    try {
        const Screen probe(Vec2{16});
    } catch (const StartupError& failure) {
        fmt::print("the launch, the memory and the hidden window: skipped, {}\n", failure.what());
        return {};
    }
    std::filesystem::create_directories(folder);
    const auto game = std::make_shared<Program>(
        Program{{BesideTheBench("sugarvane").string(), "--data-dir", (folder / "launch").string(),
                 "--size", fmt::format("{}x{}", kWidth, kHeight)},
                folder / "game-frame"});
    const auto bare = std::make_shared<Program>(
        Program{{BesideTheBench("bare_window").string(), std::string(kWidth), std::string(kHeight)},
                folder / "bare-frame"});
    const auto on = [](const std::shared_ptr<Program>& program, auto job) {
        return [program, job] { return ((*program).*job)(); };
    };
    constexpr int kLaunches = 5;
    return {
        {.cost =
             {"launch of sugarvane to its first frame", {}, on(game, &Program::Launch), kLaunches},
         .floor =
             {"a bare SDL window opened and presented", {}, on(bare, &Program::Launch), kLaunches},
         .mostTimesTheFloor = 2},
        {.cost = {"peak resident memory after all six worlds' maps",
                  {},
                  [folder] { return PeakAfterMaps(folder); },
                  1},
         .floor = {"the bare SDL window's peak", {}, on(bare, &Program::PeakAtFirstFrame), 1},
         .unit = "MB",
         .mostAboveTheFloor = 80},
        {.cost = {"a core's share while sugarvane's window is hidden",
                  {},
                  on(game, &Program::Hidden),
                  1},
         .floor = {"the bare SDL window's share, hidden", {}, on(bare, &Program::Hidden), 1},
         .unit = "%",
         .most = 2},
    };
}

}  // namespace sugarvane
