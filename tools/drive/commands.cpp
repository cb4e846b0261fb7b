/*
 * Runs one line of text as a command on a game session. The first word picks a row of the table,
 * and the rest of the line goes unparsed to that row's function, which plays frames, touches the
 * screen or fills in the answer. Functions report wrong arguments with `BadArguments`, which the
 * dispatcher turns into the row's usage text, while `CommandFailed` carries its own message to the
 * caller. Commands that change the scene play a frame afterwards, so that the next command meets
 * the result.
 */
#include "drive/commands.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "board/level_loader.h"
#include "core/player/client_game_controller.h"
#include "core/popups/popup_opener.h"
#include "drive/describe_player.h"
#include "drive/inspect.h"
#include "drive/play_commands.h"
#include "drive/session.h"
#include "engine/base/parse_number.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "engine/widgets/scroll_view.h"
#include "platform/headless.h"

namespace sugarvane {
namespace {

using Answer = nlohmann::ordered_json;

// In game seconds, for an `until` that names no limit.
constexpr double kDefaultPatience = 30;

/// Empty unless every word is a number.
std::vector<double> Numbers(std::string_view text) {
    // One bad word empties the whole list: "12 x" gives nothing, just as blank text does. Callers
    // therefore need only check the count.
    std::vector<double> numbers;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        const std::optional<double> number = ParseNumber<double>(word);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::int64_t FramesIn(double seconds) {
    constexpr double kLongest = 1e9;
    if (seconds < 0 || seconds > kLongest) throw BadArguments{};
    // Part of a frame counts as a whole one. The tolerance comes off first, so that rounding noise
    // adds no frame: at 60 frames per second, a product of 30.0000001 would otherwise become 31.
    // The upper limit above keeps the result well within 64 bits.
    return std::int64_t(std::ceil((seconds - kTimeTolerance) * kFramesPerSecond));
}

Vec2 Pixel(double x, double y) {
    constexpr double kFarthest = 1e5;
    // Points off the screen are let through up to this distance; only absurd ones are refused.
    if (std::abs(x) > kFarthest || std::abs(y) > kFarthest) throw BadArguments{};
    return {x, y};
}

void Wait(Session& session, std::string_view arguments, Answer&) {
    const std::vector<double> numbers = Numbers(arguments);
    if (numbers.size() != 1) throw BadArguments{};
    session.PlayFrames(FramesIn(numbers[0]));
}

void Until(Session& session, std::string_view arguments, Answer&) {
    if (arguments.empty()) throw BadArguments{};
    std::string_view name = arguments;
    double patience = kDefaultPatience;

    // A last number is the time limit, except where it ends a name: "Level 12", "Level 1 Step 2".
    if (const std::size_t gap = arguments.find_last_of(" \t"); gap != std::string_view::npos) {
        // "Shop 5" splits into the name "Shop" and a limit of 5 s. "Level 12" stays whole, because
        // the word before the number is "Level", and "Level 12 5" waits 5 s for "Level 12".
        const std::string_view front = Trim(arguments.substr(0, gap));
        // A slash ends a word too, so "Map/Level 12" is also kept whole. With no separator, `npos
        // + 1` wraps to 0 and the whole front is the word.
        const std::string_view wordBefore = front.substr(front.find_last_of(" /") + 1);
        const std::optional<double> seconds = ParseNumber<double>(arguments.substr(gap + 1));
        if (seconds && wordBefore != "Level" && wordBefore != "Step") {
            name = front;
            patience = *seconds;
        }
    }

    const World& world = session.world();
    const auto isThere = [&world](std::string_view sought) {
        return world.sceneName() == sought || world.Find(sought);
    };
    // The full arguments are sought beside the shortened name, so an object called "Button 2" is
    // found although its 2 was taken for a limit. The look comes before each frame: a limit of 0
    // looks once, and what appears in the last frame still counts.
    for (std::int64_t frames = FramesIn(patience); !isThere(name) && !isThere(arguments);
         --frames) {
        if (frames <= 0 || world.quitRequested()) {
            throw CommandFailed(
                fmt::format("\"{}\" did not appear within {} s; the scene is \"{}\"", name,
                            patience, world.sceneName()));
        }
        session.PlayFrames(1);
    }
}

void Tap(Session& session, std::string_view arguments, Answer&) {
    if (arguments.empty()) throw BadArguments{};
    const std::vector<double> numbers = Numbers(arguments);
    // Exactly two numbers are a point. Anything else, a single number included, is taken as a
    // name.
    session.Tap(numbers.size() == 2 ? Pixel(numbers[0], numbers[1])
                                    : FindTapPoint(session.world(), arguments));
}

void Drag(Session& session, std::string_view arguments, Answer&) {
    const std::vector<double> numbers = Numbers(arguments);
    if (numbers.size() != 4) throw BadArguments{};
    session.Drag(Pixel(numbers[0], numbers[1]), Pixel(numbers[2], numbers[3]));
}

/// Moves the first scroll view on the screen: 0 shows its start (its bottom or its left end),
/// 1 its other end.
void Scroll(Session& session, std::string_view arguments, Answer&) {
    const std::vector<double> numbers = Numbers(arguments);
    if (numbers.size() != 1 || numbers[0] < 0 || numbers[0] > 1) throw BadArguments{};
    for (ScrollView* view : session.world().sceneRoot().GetAllInBranch<ScrollView>()) {
        // Scroll views that are not running are passed over, and only the first running one is
        // moved.
        if (!view->IsRunning()) continue;
        view->SetNormalizedPosition(float(numbers[0]));
        session.PlayFrames(1);
        return;
    }
    throw CommandFailed("there is no scroll view on the screen");
}

void Type(Session& session, std::string_view arguments, Answer&) {
    if (arguments.empty()) throw BadArguments{};
    // The text goes in as it stands, inner and trailing blanks included; only the blanks after the
    // command's name are gone.
    session.Type(std::string(arguments));
}

void Back(Session& session, std::string_view arguments, Answer&) {
    if (!arguments.empty()) throw BadArguments{};
    session.PressBack();
}

void Tree(Session& session, std::string_view arguments, Answer& answer) {
    if (!arguments.empty()) throw BadArguments{};
    answer["scene"] = session.world().sceneName();
    answer["objects"] = DescribeWidgets(session.world());
}

void Shot(Session& session, std::string_view arguments, Answer&) {
    if (arguments.empty()) throw BadArguments{};
    // The picture is taken before the file is opened, so a failure here leaves an existing file as
    // it was.
    const std::string png = session.game().TakePng();
    std::ofstream file(std::string(arguments), std::ios::binary);
    // The flush belongs to the test: a full disk may show only when the buffer is written out, and
    // the destructor would swallow that error.
    if (!(file << png << std::flush)) {
        throw CommandFailed(fmt::format("cannot write {}: {}", arguments, std::strerror(errno)));
    }
}

void Prefs(Session& session, std::string_view arguments, Answer& answer) {
    if (!arguments.empty()) throw BadArguments{};
    answer["prefs"] = DescribePreferences(session.world().preferences());
}

void Player(Session& session, std::string_view arguments, Answer& answer) {
    if (!arguments.empty()) throw BadArguments{};
    if (!ClientGameController::Instance) throw CommandFailed("there is no player yet");
    // Merges the player's fields into the top level of the answer; the preferences then join them
    // under a key of their own. The arguments are known to be empty here, so `Prefs` accepts them.
    answer.update(DescribePlayer(*ClientGameController::Instance->pMe));
    Prefs(session, arguments, answer);
}

/// Opens a scene that no button on the player's road leads to.
void Scene(Session& session, std::string_view arguments, Answer&) {
    if (arguments.empty()) throw BadArguments{};
    const std::string before = session.world().sceneName();
    session.world().LoadScene(arguments);
    session.PlayFrames(1);
    // Success is judged by the scene's name after one frame, not by the call itself.
    if (session.world().sceneName() != arguments) {
        throw CommandFailed(
            fmt::format("there is no scene \"{}\"; the scene is \"{}\"", arguments, before));
    }
}

/// Opens a popup's template over the scene, as its screen would. With a level, that level's file
/// is read first, as the map does before it opens the level-start popup.
void OpenPopup(Session& session, std::string_view arguments, Answer&) {
    std::istringstream words{std::string(arguments)};
    std::string path, level, extra;
    // One or two words pass. The third read is tried only when the second succeeded, and any word
    // it finds is one too many.
    if (!(words >> path) || (words >> level && words >> extra)) throw BadArguments{};
    World& world = session.world();
    if (!level.empty()) {
        const std::optional<int> number = ParseNumber<int>(level);
        if (!number) throw BadArguments{};
        LevelLoader* loader = LevelLoader::instance.IfLiving();
        if (!loader) throw CommandFailed("there is no level loader yet");
        const int before = loader->level;
        // The number is set before loading, since `LoadLevel` is not given it. On failure the old
        // one returns, so the loader does not name a level it could not read.
        loader->level = *number;
        if (!loader->LoadLevel(false)) {
            loader->level = before;
            throw CommandFailed(fmt::format("level {} cannot be read", *number));
        }
    }
    if (!world.HasTemplate(path)) throw CommandFailed(fmt::format("there is no template {}", path));
    // The opener needs an object to sit on, so a passing one is made. It is destroyed before the
    // result is checked, which leaves none behind when the popup fails to open; only a bool is
    // kept from the returned pointer.
    Object& holder = world.sceneRoot().AddChild("DrivePopupOpener");
    const bool opened = holder.Add<PopupOpener>(path).OpenPopup(false) != nullptr;
    holder.Destroy();
    if (!opened) throw CommandFailed(fmt::format("{} did not open", path));
    session.PlayFrames(1);
}

struct Command {
    std::string_view name;
    std::string_view usage;
    void (*run)(Session&, std::string_view arguments, Answer&);
};

// A new command needs just a row here and a function of this signature. Names must be unique,
// because the first match is taken.
constexpr Command kCommands[]{
    {"wait", "wait SECONDS", Wait},
    {"until", "until NAME [SECONDS]", Until},
    {"tap", "tap NAME, or tap X Y", Tap},
    {"drag", "drag X1 Y1 X2 Y2", Drag},
    {"scroll", "scroll FRACTION, from 0 to 1", Scroll},
    {"type", "type TEXT", Type},
    {"back", "back", Back},
    {"tree", "tree", Tree},
    {"shot", "shot FILE", Shot},
    {"player", "player", Player},
    {"prefs", "prefs", Prefs},
    {"scene", "scene NAME", Scene},
    {"popup", "popup PATH [LEVEL]", OpenPopup},
    {"level", "level N [SEED]", PlayCommands::Level},
    {"swap", "swap CELL CELL, each as ORDER or ROW,COLUMN", PlayCommands::Swap},
    {"press", "press CELL, as ORDER or ROW,COLUMN", PlayCommands::Press},
    {"settle", "settle", PlayCommands::AwaitRest},
    {"board", "board", PlayCommands::Describe},
    {"bot", "bot [random]", PlayCommands::PlayBot},
    {"monkey", "monkey N", PlayCommands::Monkey},
    {"coins", "coins N", PlayCommands::Coins},
    {"progress", "progress N", PlayCommands::Progress},
};

}  // namespace

void RunCommand(Session& session, std::string_view line, Answer& answer) {
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    // For "tap  Play" the name ends at 3 and the arguments start at 5. For "back" nothing follows,
    // the search gives `npos`, and the minimum brings it down to the line's length, so that
    // `substr` yields empty arguments instead of throwing.
    const std::size_t start = std::min(line.find_first_not_of(" \t", name.size()), line.size());

    // The match is exact and respects case. A line that starts with a blank has an empty name and
    // finds no command.
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) {
        throw CommandFailed(fmt::format("there is no command \"{}\"", name));
    }
    // Whatever a function did before it threw stays done: frames played are not taken back, nor
    // are fields already put in the answer.
    try {
        command->run(session, line.substr(start), answer);
    } catch (const BadArguments&) {
        throw CommandFailed(fmt::format("expected: {}", command->usage));
    }
}

}  // namespace sugarvane
