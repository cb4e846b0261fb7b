/*
 * Spreads a list of level plays over a fixed set of worker threads and gathers one result for
 * each. PlayAll hands every table's worker the same loop, which draws indices from a shared
 * counter and writes each result into the slot of its index. Within a play, the table's game
 * enters the level and is stepped frame by frame, with the board's rules checked after each step,
 * until the outcome is copied from the board. A standard exception in a play becomes text in its
 * result; whatever else escapes a worker's loop is rethrown to the caller once the threads are
 * joined.
 */
#include "level_plays.h"

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <fmt/core.h>

#include "board/board.h"
#include "board/board_check.h"
#include "board/level_loader.h"
#include "play/level_game.h"
#include "play/worker.h"

namespace sugarvane {
namespace {

namespace fs = std::filesystem;

/// How often the caller hears of the progress.
constexpr auto kProgressEvery = std::chrono::milliseconds(250);

/// A folder of its own under the system's temporary one, removed with all in it.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the chosen name over the X's, so it needs a string it may change, and
        // `pattern` is the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "sugarvane-plays-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::system_error(errno, std::generic_category(), pattern);
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        // With an error code the removal reports failure without throwing from the destructor;
        // what can't be removed stays behind.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// The plays of one thread, in a game that it keeps from play to play. A play that fails may
/// leave its game in any state, so the next play gets a new one.
class Table {
public:
    explicit Table(fs::path folder) : folder_(std::move(folder)) {}

    PlayResult Play(const Play& play) {
        PlayResult result;
        try {
            if (!game_) {
                // The count rises even if making the game fails, so a game made after a failure
                // gets a fresh folder, "game 2" after "game 1".
                game_ = std::make_unique<LevelGame>(folder_ / fmt::format("game {}", ++games_), 1);
            }
            PlayOn(*game_, play, result);
        } catch (const std::exception& failure) {
            result.failure = failure.what();
            game_.reset();
        }
        return result;
    }

private:
    // Inside this class plain `Play` means the method, hence the qualified type. The result is
    // filled in only after PlayToResult returns, so an exception before that leaves its defaults.
    static void PlayOn(LevelGame& game, const sugarvane::Play& play, PlayResult& result) {
        game.Enter(play.level, play.file.get(), play.seed);
        const int moves = LevelLoader::instance->moves;
        BoardWatch watch;
        bool autoplay = false;
        int movesLeft = moves;
        const auto frame = [&] {
            game.Step();
            const Board* board = Board::Instance.IfLiving();
            if (!board) return;
            std::optional<std::string> problem = CheckBoard(*board);
            if (!problem) problem = watch.Look(*board, game.world().now());
            if (problem) throw PlayFailed(*problem);
            // The spare moves of a won level turn into specials.
            autoplay = autoplay || board->state == GAME_STATE::PRE_WIN_AUTO_PLAYING;
            // Once set, `autoplay` stays set, which freezes the count at the last frame before the
            // spare moves are spent. With 20 moves and 6 left at the win, the result says 6 left
            // and 14 used.
            if (!autoplay) movesLeft = board->moveLeft;
        };
        // Passing `frame` on puts the steps taken during a swap under the same checks.
        const auto swap = [&](int from, int to) { SwapCells(game.board(), from, to, frame); };
        result.stuck =
            PlayToResult(game.board(), play.player, {frame, swap, UncoveredCells(game.board())});
        const Board& board = game.board();
        result.won = board.result == LevelResult::Won;
        result.stars = result.won ? board.star : 0;
        result.score = board.score;
        result.movesLeft = movesLeft;
        result.movesUsed = moves - movesLeft;
    }

    fs::path folder_;
    int games_ = 0;
    std::unique_ptr<LevelGame> game_;
};

}  // namespace

// The folder is declared first so that it is destroyed last, even when the constructor of
// LevelPlays throws halfway.
struct LevelPlays::Threads {
    ScratchFolder folder;
    std::vector<std::unique_ptr<OnThread<Table>>> tables;
};

LevelPlays::LevelPlays(int threads) : threads_(std::make_unique<Threads>()) {
    // hardware_concurrency may return 0 when the number is unknown, so at least one thread is
    // made.
    const int count =
        threads > 0 ? threads : int(std::max(1u, std::thread::hardware_concurrency()));
    for (int thread = 0; thread < count; ++thread) {
        threads_->tables.push_back(std::make_unique<OnThread<Table>>(
            threads_->folder.path() / fmt::format("thread {}", thread)));
    }
}

LevelPlays::~LevelPlays() {
    // The games let go of their folders before the folders go.
    threads_->tables.clear();
}

std::vector<PlayResult> LevelPlays::PlayAll(
    const std::vector<Play>& plays, std::function<void(std::size_t, std::size_t)> progress) {
    // Sized up front, so threads can write to different elements without the lock and nothing is
    // reallocated.
    std::vector<PlayResult> results(plays.size());
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t done = 0;
    std::size_t running = threads_->tables.size();
    std::exception_ptr failure;

    // Each thread's worker takes the next play until none is left; a thread of the caller's
    // waits for it meanwhile.
    std::vector<std::thread> waiting;
    for (const std::unique_ptr<OnThread<Table>>& table : threads_->tables) {
        // The pointer is captured by value because `table` ends with each pass of the loop.
        waiting.emplace_back([&, on = table.get()] {
            try {
                on->Do([&](Table& mine) {
                    // With 3 plays and 2 threads, indices 0 to 2 are played, and drawing 3 or 4
                    // ends a thread's loop.
                    for (std::size_t play; (play = next++) < plays.size();) {
                        results[play] = mine.Play(plays[play]);
                        const std::lock_guard lock(mutex);
                        ++done;
                    }
                });
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure) failure = std::current_exception();
            }
            const std::lock_guard lock(mutex);
            // Reached after a failure too; otherwise the loop below would never end.
            --running;
            changed.notify_one();
        });
    }
    {
        std::unique_lock lock(mutex);
        for (bool last = false; !last;) {
            if (running > 0) changed.wait_for(lock, kProgressEvery);
            // Read after the wait and under the lock, so the last report has the final count. An
            // early wake only brings an extra report.
            last = running == 0;
            if (!progress) continue;
            const std::size_t now = done;
            // Workers need this mutex to count their plays, so it is released while the callback
            // runs.
            lock.unlock();
            progress(now, plays.size());
            lock.lock();
        }
    }
    for (std::thread& thread : waiting) thread.join();
    if (failure) std::rethrow_exception(failure);
    return results;
}

}  // namespace sugarvane
