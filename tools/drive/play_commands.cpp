#include "drive/play_commands.h"

#include <cstdio>
#include <sstream>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "board/board.h"
#include "board/bot.h"
#include "board/level_loader.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "drive/board_play.h"
#include "drive/commands.h"
#include "drive/monkey.h"
#include "drive/session.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/draw/visible.h"
#include "engine/scene/world.h"

namespace sugarvane::PlayCommands {
namespace {

/// For the player, the loader and the scene to come.
constexpr double kPatience = 30;

/// Of a turn: the board's own watchdog speaks long before this.
constexpr double kLongestSettle = 300;

/// A board without a move is recoloured a moment after it comes to rest; one that is still
/// without a move after this cannot be.
constexpr double kReshuffleDelay = 3;

/// Swaps in a row that the board refuses before the bot gives up.
constexpr int kMostRefusals = 3;

/// Plays frames until `done`, for `patience` game seconds at most.
template <class Done>
void WaitFor(const Session& session, double patience, Done done, std::string_view failure) {
    const World& world = session.world();
    const double deadline = world.now() + patience;
    while (!done()) {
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
            if (level == Log::Level::Error && error.empty()) error = message;
            constexpr const char* kNames[]{"log", "warning", "error"};
            const std::string line =
                fmt::format("{}: {}\n", kNames[static_cast<std::size_t>(level)], message);
            std::fwrite(line.data(), 1, line.size(), stderr);
        });
    }
    ~ErrorCapture() { Log::Redirect({}); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::string error;
};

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

bool PlayerLoaded() {
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    return model && model->pMe && model->pMe->HasLevelArrays();
}

}  // namespace

void Level(Session& session, std::string_view arguments, Answer&) {
    const std::optional<int> number = ParseInteger(arguments);
    if (!number || *number < 1) throw BadArguments{};
    WaitFor(session, kPatience, PlayerLoaded, "the player was not loaded");
    LevelLoader* loader = LevelLoader::instance.IfLiving();
    if (!loader) throw CommandFailed("there is no level loader");

    const int before = loader->level;
    loader->level = *number;
    bool loaded = false;
    std::string error;
    {
        ErrorCapture capture;
        loaded = loader->LoadLevel(false);
        error = std::move(capture.error);
    }
    if (!loaded) {
        loader->level = before;
        throw CommandFailed(error.empty() ? fmt::format("level {} cannot be loaded", *number)
                                          : error);
    }

    session.world().LoadScene(Configure::kPlayScene);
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
    if (from == to) throw BadArguments{};
    DragCells(session, board, from, to);
}

void Press(Session& session, std::string_view arguments, Answer&) {
    const Board& board = BoardInPlay();
    session.Tap(CellPixel(board, Cell(board, arguments)));
}

void AwaitRest(Session& session, std::string_view arguments, Answer&) {
    if (!arguments.empty()) throw BadArguments{};
    const Referee referee(session);
    Settle(session, kLongestSettle);
}

void Describe(Session&, std::string_view arguments, Answer& answer) {
    if (!arguments.empty()) throw BadArguments{};
    answer.update(DescribeBoard(BoardInPlay()));
}

void PlayBot(Session& session, std::string_view arguments, Answer& answer) {
    if (!arguments.empty()) throw BadArguments{};
    const Referee referee(session);
    World& world = session.world();
    const Handle<Board> board = BoardInPlay();
    const auto living = [&board]() -> Board& {
        if (!board.IfLiving()) throw CommandFailed("the play scene was left");
        return *board;
    };

    // A card over the board keeps the finger from the cells under it.
    std::vector<VisibleView> views;
    std::int64_t viewsFrame = -1;
    const Bot::Reachable reachable = [&](int cell) {
        if (std::exchange(viewsFrame, world.frame()) != world.frame()) views = ListVisible(world);
        return !BlockerAt(views, CellPixel(living(), cell));
    };
    bool stuck = false;
    int refusals = 0;
    int movesBefore = -1;  // before the last swap, while it is to be looked at
    for (;;) {
        Settle(session, kLongestSettle);
        if (HasResult(living())) break;
        if (movesBefore >= 0) {
            refusals = living().moveLeft < movesBefore ? 0 : refusals + 1;
            if (refusals >= kMostRefusals) {
                throw CommandFailed(
                    fmt::format("the board refused {} swaps in a row that the bot "
                                "took for legal",
                                refusals));
            }
        }
        std::optional<BotSwap> choice = Bot(living(), reachable).Choose(&world.decoration());
        // A player follows the tutorial's hand even where it makes no line.
        if (!choice) choice = Bot(living(), reachable).ShownSwap();
        if (!choice) {
            const double deadline = world.now() + kReshuffleDelay;
            while (!choice && !world.HasReached(deadline) && living().TakesInput() &&
                   living().IsAtRest()) {
                session.PlayFrames(1);
                choice = Bot(living(), reachable).Choose(&world.decoration());
            }
            if (!choice && living().TakesInput() && living().IsAtRest()) {
                stuck = true;
                break;
            }
            movesBefore = -1;
            if (!choice) continue;
        }
        movesBefore = living().moveLeft;
        DragCells(session, living(), choice->from, choice->to);
    }
    // The result is known a moment before its popup opens.
    WaitFor(
        session, BoardWatch::kLongestEnding + 1, [&] { return stuck || ShowsResult(living()); },
        "the result popup did not open");
    answer.update(DescribeBoard(living()));
    answer["stuck"] = stuck;
}

void Coins(Session& session, std::string_view arguments, Answer&) {
    const std::optional<int> count = ParseInteger(arguments);
    if (!count || *count < 0) throw BadArguments{};
    WaitFor(session, kPatience, PlayerLoaded, "the player was not loaded");
    GameData::instance->SavePlayerCoin(*count);
}

void Progress(Session& session, std::string_view arguments, Answer&) {
    const std::optional<int> level = ParseInteger(arguments);
    if (!level || *level < 1 || *level > Configure::MAX_LEVEL) throw BadArguments{};
    WaitFor(session, kPatience, PlayerLoaded, "the player was not loaded");
    GameData::instance->SaveLevelActive(*level - 1);
}

void Monkey(Session& session, std::string_view arguments, Answer&) {
    const std::optional<int> count = ParseInteger(arguments);
    if (!count || *count < 0) throw BadArguments{};
    RunMonkey(session, *count);
}

}  // namespace sugarvane::PlayCommands
