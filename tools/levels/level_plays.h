// Levels played on the real game, windowless, on every core: the bot or a player of random legal
// swaps plays each level file from its start to its result popup, without boosters, while the
// board's rules are looked at in every frame. The same level, file, seed and player give the
// same result on any thread, whatever was played before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "play/player.h"

namespace sugarvane {

/// One play: the file's text played as level `level`, whose number matters since the
/// tutorial runs on its levels.
struct Play {
    int level = 0;
    std::shared_ptr<const std::string> file;
    std::uint64_t seed = 0;
    Player player = Player::Bot;
};

struct PlayResult {
    bool won = false;
    int stars = 0;       ///< What the win popup gives, once the spare moves have played out.
    bool stuck = false;  ///< The board waited without a legal swap, even after its reshuffle.
    int score = 0;       ///< Once the spare moves have played out.
    int movesLeft = 0;   ///< When the targets were met, or the play stopped.
    int movesUsed = 0;
    std::string failure;  ///< What broke: a rule of the board, a refused swap, a time-out.
};

/// One game per thread, made at the thread's first play and kept for the next.
class LevelPlays {
public:
    /// 0: one thread for each core.
    explicit LevelPlays(int threads = 0);
    ~LevelPlays();
    LevelPlays(const LevelPlays&) = delete;
    LevelPlays& operator=(const LevelPlays&) = delete;

    /// Plays each, in any order, on the threads; the results are in the order of `plays`.
    /// `progress` (it may be empty) is called on the caller's thread now and then, and at the
    /// end, with the plays done and all of them.
    std::vector<PlayResult> PlayAll(const std::vector<Play>& plays,
                                    std::function<void(std::size_t, std::size_t)> progress = {});

private:
    struct Threads;
    std::unique_ptr<Threads> threads_;
};

}  // namespace sugarvane
