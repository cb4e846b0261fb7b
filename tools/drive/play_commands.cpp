/*
 * Carries out the commands that play a level, each as a function of the session, its argument text
 * and the answer. Arguments are checked before any frame is played, so a line that is not
 * understood costs no game time. Commands that need the player or a new board play frames until it
 * is there; those that act on a board take the one in play. Only `board` and `bot` add to the
 * answer: the others tell of success by returning.
 */
#include "drive/play_commands.h"

#include <cstdio>
#include <sstream>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "board/board.h"
#include "board/level_loader.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "drive/board_play.h"
#include "drive/commands.h"
#include "drive/monkey.h"
#include "drive/session.h"
#include "engine/base/log.h"
#include "engine/base/parse_number.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "play/level_game.h"
#include "play/player.h"

namespace sugarvane::PlayCommands {
namespace {

/// For the player, the loader and the scene to come.
constexpr double kPatience = 30;

/// Of a turn: the board's own watchdog speaks long before this.
constexpr double kLongestSettle = 300;

/// Plays frames until `done`, for `patience` game seconds at most.
template <class Done>
void WaitFor(const Session& session, double patience, Done done, std::string_view failure) {
    const World& world = session.world();
    const double deadline = world.now() + patience;
    // `done` is asked before the deadline, so a condition that already holds costs no frame, and
    // one met in the very last frame still counts.
    while (!done()) {
        // The quit has to be tested as well: after it PlayFrames normally plays nothing, game time
        // stands still, and the deadline would never come.
        if (world.HasReached(deadline) || world.quitRequested()) {
            throw CommandFailed(fmt::format("{} within {} s", failure, patience));
        }
        session.PlayFrames(1);
    }
}

/// Keeps the errors logged while it lives, and still writes them out.
class ErrorCapture {
public:
    ErrorCapture() {
        Log::Redirect([this](Log::Level level, std::string_view message) {
            // Only the first error is kept; later ones are just written out.
            if (level == Log::Level::Error && error.empty()) error = message;
            // Indexed by the level's number, so the names must stand in the order of Log::Level.
            constexpr const char* kNames[]{"log", "warning", "error"};
            const std::string line =
                fmt::format("{}: {}\n", kNames[static_cast<std::size_t>(level)], message);
            // Goes to stderr because `drive` writes its answers to standard output, where a log
            // line would break up the JSON.
            std::fwrite(line.data(), 1, line.size(), stderr);
        });
    }
    // The redirection holds a pointer to this object, so it must end before the object does.
    ~ErrorCapture() { Log::Redirect({}); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::string error;
};

// Any run of whitespace separates words, and blank text gives an empty list.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

int Cell(const Board& board, std::string_view words) {
    const std::optional<int> cell = ParseCell(board, words);
    if (!cell) throw BadArguments{};
    return *cell;
}

// The controller, its record and the level arrays are tested in this order because each is reached
// through the one before.
bool PlayerLoaded() {
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    return model && model->pMe && model->pMe->HasLevelArrays();
}

}  // namespace

void Level(Session& session, std::string_view arguments, Answer&) {
    const std::vector<std::string> words = Words(arguments);
    if (words.empty() || words.size() > 2) throw BadArguments{};
    const std::optional<int> number = ParseInteger(words[0]);
    // There is no upper limit here: a number too high is left for the loader to refuse.
    if (!number || *number < 1) throw BadArguments{};
    std::optional<std::uint64_t> seed;
    if (words.size() == 2) {
        seed = ParseNumber<std::uint64_t>(words[1]);
        if (!seed) throw BadArguments{};
    }
    WaitFor(session, kPatience, PlayerLoaded, "the player was not loaded");
    LevelLoader* loader = LevelLoader::instance.IfLiving();
    if (!loader) throw CommandFailed("there is no level loader");
    // Comes after the wait, so that the frames played there use up none of the new stream, and
    // before the load, so that whatever the load draws already follows the seed.
    if (seed) ReseedForLevel(session.world(), *seed, [&session] { session.PlayFrames(1); });

    const int before = loader->level;
    // LoadLevel is not given the number, so it is set here first, and the old one is kept in case
    // the load fails.
    loader->level = *number;
    bool loaded = false;
    std::string error;
    {
        // Lives in a block of its own so that logging is back to normal before the scene changes.
        // The message is moved out before the capture is destroyed.
        ErrorCapture capture;
        loaded = loader->LoadLevel(false);
        error = std::move(capture.error);
    }
    if (!loaded) {
        // A failed command leaves the loader on the level it had.
        loader->level = before;
        throw CommandFailed(error.empty() ? fmt::format("level {} cannot be loaded", *number)
                                          : error);
    }

    session.world().LoadScene(Configure::kPlayScene);
    // Lets the change of scene begin. If level 5 is started again while level 5 is in play, the
    // old board could otherwise meet the condition below at once.
    session.PlayFrames(1);
    WaitFor(
        session, kPatience,
        [&session, level = *number] {
            const Board* board = Board::Instance.IfLiving();
            return session.world().sceneName() == Configure::kPlayScene && board &&
                   !board->nodes.empty() && board->LevelName == level;
        },
        fmt::format("the board of level {} was not built", *number));
}

void Swap(Session& session, std::string_view arguments, Answer&) {
    const std::vector<std::string> words = Words(arguments);
    if (words.size() != 2) throw BadArguments{};
    const Board& board = BoardInPlay();
    const int from = Cell(board, words[0]);
    const int to = Cell(board, words[1]);
    // Whether the two cells are neighbours is not checked here: any two different cells are
    // dragged between.
    if (from == to) throw BadArguments{};
    DragCells(session, board, from, to);
}

void Press(Session& session, std::string_view arguments, Answer&) {
    const Board& board = BoardInPlay();
    session.Tap(CellPixel(board, Cell(board, arguments)));
}

void AwaitRest(Session& session, std::string_view arguments, Answer&) {
    if (!arguments.empty()) throw BadArguments{};
    // Has to be a named variable: a temporary would be gone before Settle plays its first frame.
    const Referee referee(session);
    Settle(session, kLongestSettle);
}

void Describe(Session&, std::string_view arguments, Answer& answer) {
    if (!arguments.empty()) throw BadArguments{};
    answer.update(DescribeBoard(BoardInPlay()));
}

void PlayBot(Session& session, std::string_view arguments, Answer& answer) {
    Player player = Player::Bot;
    if (arguments == "random") {
        player = Player::Random;
    } else if (!arguments.empty()) {
        throw BadArguments{};
    }
    const Referee referee(session);
    Board& board = BoardInPlay();
    // The frames played below can lead out of the scene, so the board is reached through this
    // handle when the result is described.
    const Handle<Board> watched(board);
    const auto frame = [&session] {
        // PlayFrames would return without playing, and the play code would get no further. This
        // exception is not a PlayFailed, so it passes the handler below unchanged.
        if (session.world().quitRequested()) throw CommandFailed("the game has quit");
        session.PlayFrames(1);
    };
    bool stuck = false;
    try {
        const auto swap = [&session, &board](int from, int to) {
            DragCells(session, board, from, to);
        };
        stuck = PlayToResult(board, player, {frame, swap, UncoveredCells(board)});
    } catch (const PlayFailed& failure) {
        throw CommandFailed(failure.what());
    }
    answer.update(DescribeBoard(*watched));
    // Set after the update, so it stands last when the board's description is new to the answer.
    answer["stuck"] = stuck;
}

void Coins(Session& session, std::string_view arguments, Answer&) {
    const std::optional<int> count = ParseInteger(arguments);
    // Zero is allowed, which empties the player's purse.
    if (!count || *count < 0) throw BadArguments{};
    WaitFor(session, kPatience, PlayerLoaded, "the player was not loaded");
    GameData::instance->SavePlayerCoin(*count);
}

void Progress(Session& session, std::string_view arguments, Answer&) {
    const std::optional<int> level = ParseInteger(arguments);
    if (!level || *level < 1 || *level > Configure::MAX_LEVEL) throw BadArguments{};
    WaitFor(session, kPatience, PlayerLoaded, "the player was not loaded");
    // The saved number counts from 0: `progress 1` saves 0, and the highest level saves MAX_LEVEL
    // - 1.
    GameData::instance->SaveLevelActive(*level - 1);
}

void Monkey(Session& session, std::string_view arguments, Answer&) {
    const std::optional<int> count = ParseInteger(arguments);
    if (!count || *count < 0) throw BadArguments{};
    RunMonkey(session, *count);
}

}  // namespace sugarvane::PlayCommands
