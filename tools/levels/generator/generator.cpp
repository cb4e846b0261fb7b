#include "generator/generator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <span>

#include <fmt/core.h>

#include "generator/chance.h"
#include "generator/outline_families.h"
#include "generator/tuning.h"
#include "level_file.h"
#include "level_rules.h"

namespace sugarvane {
namespace {

/// Plays of each level by the bot in a round of tuning, all on seeds of one range.
constexpr int kTuningPlays = 24;

/// Plays of each tuned level, on other seeds: the bot's give the stars and the wins to expect,
/// the random player's show what skill is worth.
constexpr int kCheckPlays = 16, kRandomPlays = 4;

/// Rounds of tuning before a level that still misses its place is taken as it is, and rounds
/// after them in which a level that got stuck is still designed anew.
constexpr int kRounds = 7, kLastRounds = 3;

constexpr int kFewestMoves = 12, kMostMoves = 45;

/// Designs that come out unfit, or repeat another level's layers, before the level gets
/// another outline.
constexpr int kAttemptsPerOutline = 12;

struct Chosen {
    std::string family;
    Outline outline;
};

int FamilyWeight(const OutlineFamily& family, const WorldStyle& world) {
    const bool favoured = std::ranges::find(world.outlines, family.name) != world.outlines.end();
    return favoured ? 10 : 1;
}

/// The rest of the game's levels around one, by number, and the outlines that they have.
class OutlineBook {
public:
    OutlineBook(std::uint64_t seed, const std::map<int, LevelData>& hand) : seed_(seed) {
        for (const auto& [number, level] : hand) outlines_[number] = OutlineOf(level);
    }

    /// Draws an outline for `level` (the `turn`th time it asks) that its neighbours do not have,
    /// and that has not been used lately.
    Chosen Draw(int level, int turn) {
        const WorldStyle& world = WorldOf(level);
        const std::vector<OutlineFamily>& families = OutlineFamilies();
        std::vector<int> weights;
        for (const OutlineFamily& family : families) weights.push_back(FamilyWeight(family, world));
        for (int draw = 0;; ++draw) {
            Random random(Mix(seed_, {0x6f75746c696e65, std::uint64_t(level), std::uint64_t(turn),
                                      std::uint64_t(draw)}));
            const OutlineFamily& family = families[ByWeight(random, weights)];
            std::optional<Outline> outline = DrawOutline(family, random, world.bounds);
            if (!outline || Neighbours(level, *outline)) continue;
            const auto used = lastUse_.find(outline->Picture());
            // An outline comes back only after a good while, and seldom within its world.
            if (used != lastUse_.end() && draw < 200) {
                const bool recent = level - used->second < 100;
                const bool sameWorld = WorldOf(used->second).first == world.first;
                if (recent || (sameWorld && draw < 40)) continue;
            }
            lastUse_[outline->Picture()] = level;
            outlines_[level] = *outline;
            return {std::string(family.name), std::move(*outline)};
        }
    }

private:
    bool Neighbours(int level, const Outline& outline) const {
        for (const int beside : {level - 1, level + 1}) {
            const auto found = outlines_.find(beside);
            if (found != outlines_.end() && found->second == outline) return true;
        }
        return false;
    }

    std::uint64_t seed_;
    std::map<int, Outline> outlines_;
    std::map<std::string, int> lastUse_;
};

/// The four layers of a level, as one key: no two levels may share it.
std::string LayerKey(const LevelData& level) {
    std::string key = fmt::format("{}x{}:", level.column, level.row);
    for (std::size_t cell = 0; cell < level.tileLayerData.size(); ++cell) {
        key += char('a' + static_cast<int>(level.tileLayerData[cell]));
        key += char('a' + static_cast<int>(level.waffleLayerData[cell]));
        key += char(' ' + ToInt(level.itemLayerData[cell]));
        key += char('a' + static_cast<int>(level.cageLayerData[cell]));
    }
    return key;
}

/// The moves a level of this number aims at, within its world's range.
int AimedMoves(std::uint64_t seed, int level) {
    const WorldStyle& world = WorldOf(level);
    Random random(Mix(seed, {0x6d6f766573, std::uint64_t(level)}));
    return Between(random, world.fewestMoves, world.mostMoves);
}

/// What a level's targets ask, in short.
std::string Asked(const LevelData& level) {
    std::string asked;
    for (int slot = 1; slot <= 4; ++slot) {
        const TargetSlot target = level.Target(slot);
        asked +=
            fmt::format("{}:{}:{} ", static_cast<int>(target.type), target.amount, target.color);
    }
    return asked;
}

/// A level on its way through the tuning.
struct Candidate {
    int level = 0;
    bool alone = false;
    int turn = 0;  ///< outlines drawn so far
    int attempt = 0;
    double effort = 0;
    int aimed = 0;
    Chosen chosen;
    Design design;
    int moves = 0;                ///< once tuned
    std::optional<int> estimate;  ///< the moves that the last round found, if it won enough
    bool tuned = false;
    std::string asked;     ///< the targets of the design that the last round played
    bool plain = false;    ///< asks for cookies alone, having not settled otherwise
    bool checked = false;  ///< played with its moves, on seeds that the tuning never saw
    std::vector<PlayResult> checks;
};

/// Designs the candidate anew with its present effort: other attempts while this one is unfit or
/// repeats another level's layers, and after too many, another outline.
void Redesign(Candidate& candidate, std::uint64_t seed, OutlineBook& book,
              std::map<std::string, int>& keys) {
    for (int tries = 0;; ++tries) {
        if (tries > 0 && tries % kAttemptsPerOutline == 0)
            candidate.chosen = book.Draw(candidate.level, ++candidate.turn);
        std::optional<Design> design = DesignLevel({.seed = seed,
                                                    .level = candidate.level,
                                                    .attempt = candidate.attempt,
                                                    .effort = candidate.effort,
                                                    .alone = candidate.alone,
                                                    .plain = candidate.plain,
                                                    .family = candidate.chosen.family,
                                                    .outline = candidate.chosen.outline});
        // The rules that `levels check` holds a level to, before any play.
        if (design && LevelFaults(design->data, candidate.level).empty()) {
            const std::string key = LayerKey(design->data);
            const auto found = keys.find(key);
            if (found == keys.end() || found->second == candidate.level) {
                std::erase_if(keys,
                              [&](const auto& entry) { return entry.second == candidate.level; });
                keys.emplace(key, candidate.level);
                candidate.design = std::move(*design);
                return;
            }
        }
        ++candidate.attempt;
    }
}

std::uint64_t PlaySeed(std::uint64_t seed, std::uint64_t kind, int level, int index) {
    return Mix(seed, {kind, std::uint64_t(level), std::uint64_t(index)});
}

constexpr std::uint64_t kTuningSeeds = 0x74756e65, kCheckSeeds = 0x636865636b,
                        kRandomSeeds = 0x72616e64;

/// Plays the files, saying how far it has got now and then.
std::vector<PlayResult> PlayAll(LevelPlays& plays, const std::vector<Play>& all,
                                std::string_view what,
                                const std::function<void(std::string_view)>& progress) {
    const auto start = std::chrono::steady_clock::now();
    std::size_t said = 0;
    std::vector<PlayResult> results = plays.PlayAll(all, [&](std::size_t done, std::size_t total) {
        if (done < total && done < said + total / 10) return;
        said = done;
        progress(fmt::format("{}: {} of {} plays", what, done, total));
    });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    progress(fmt::format("{}: {} plays in {:.0f} s", what, all.size(), seconds));
    return results;
}

void SetMoves(LevelData& level, int moves) {
    level.moves = std::clamp(moves, kFewestMoves, kMostMoves);
}

std::map<int, Candidate> FirstDesigns(std::uint64_t seed, int first, int last,
                                      const std::map<int, LevelData>& hand, OutlineBook& book,
                                      std::map<std::string, int>& keys) {
    for (const auto& [number, level] : hand) keys.emplace(LayerKey(level), number);
    std::map<int, Candidate> candidates;
    bool rockCandyShown = false;
    for (int level = first; level <= last; ++level) {
        if (hand.contains(level)) continue;
        Candidate& candidate = candidates[level];
        candidate.level = level;
        // The first level with rock candy shows it alone.
        candidate.alone = !rockCandyShown && Allowed(Mechanic::RockCandy, level);
        rockCandyShown = rockCandyShown || candidate.alone;
        candidate.aimed = AimedMoves(seed, level);
        candidate.effort = candidate.aimed * 0.7;
        candidate.chosen = book.Draw(level, 0);
        Redesign(candidate, seed, book, keys);
    }
    return candidates;
}

/// What a round of plays says about one candidate: tuned, or to be designed again.
/// The moves that a round takes for a level: its world's range, loosely at first and then ever
/// more so, so that most levels settle in a round or two; late rounds take any number of moves
/// that the game allows. The tuning plays with the most of them.
std::pair<int, int> MovesWindow(int level, int round) {
    const WorldStyle& world = WorldOf(level);
    const int slack = round == 0 ? 4 : round < 3 ? 7 : kMostMoves;
    return {std::max(kFewestMoves, world.fewestMoves - slack),
            std::min(kMostMoves, world.mostMoves + slack)};
}

/// The first play that got stuck or broke a rule of the board, if any.
const PlayResult* Broken(std::span<const PlayResult> results) {
    for (const PlayResult& result : results) {
        if (result.stuck || !result.failure.empty()) return &result;
    }
    return nullptr;
}

void Judge(Candidate& candidate, std::span<const PlayResult> results, std::uint64_t seed, int round,
           OutlineBook& book, std::map<std::string, int>& keys) {
    if (Broken(results)) {
        ++candidate.attempt;
        candidate.estimate.reset();
        Redesign(candidate, seed, book, keys);
        return;
    }
    std::vector<int> winMoves;
    for (const PlayResult& result : results) {
        if (result.won) winMoves.push_back(result.movesUsed);
    }
    const double share = std::min(0.92, WinTarget(seed, candidate.level) / 100);
    const std::optional<int> moves = MovesForShare(winMoves, int(results.size()), share);
    const auto [fewest, most] = MovesWindow(candidate.level, round);
    candidate.estimate = moves;
    if (moves && *moves >= fewest && *moves <= most) {
        candidate.moves = *moves;
        candidate.tuned = true;
        return;
    }
    // After the last round the level keeps the design that was played.
    if (round == kRounds - 1) return;
    // A design that asks as little as it can and still loses, or that stays too easy however
    // much it asks, needs other mechanics: a fresh attempt, from the usual effort. Near the end
    // of the rounds, a level that has not settled asks for cookies alone, which tune finely.
    const std::string asked = Asked(candidate.design.data);
    const bool stays = asked == candidate.asked;
    candidate.asked = asked;
    if (round == kRounds - 3 && !candidate.plain && !candidate.alone) {
        candidate.plain = true;
        candidate.effort = candidate.aimed * (moves ? 0.7 : 0.45);
    } else if (stays && round > 0) {
        ++candidate.attempt;
        candidate.effort = candidate.aimed * 0.6;
    } else if (!moves) {
        // Too hard even with the most moves: ask for less, the less the fewer it won.
        const double reached =
            double(winMoves.size()) / std::max(1.0, share * double(results.size()));
        candidate.effort *= std::clamp(0.35 + 0.5 * reached, 0.35, 0.8);
    } else {
        // Later rounds step more gently, since the moves take up the rest.
        const double step = round < 2 ? 2.5 : 1.6;
        candidate.effort *= std::clamp(double(candidate.aimed) / *moves, 1 / step, step);
    }
    Redesign(candidate, seed, book, keys);
}

struct WorldTally {
    int botPlays = 0, botWins = 0, randomPlays = 0, randomWins = 0, levels = 0, untuned = 0;
};

/// Whether the bot's plays on other seeds won less than half as often as the level's share.
bool FarBelow(const Candidate& candidate, std::span<const PlayResult> checks, std::uint64_t seed) {
    const auto wins = std::count_if(checks.begin(), checks.begin() + kCheckPlays,
                                    [](const PlayResult& result) { return result.won; });
    return double(wins) < 0.45 * kCheckPlays * WinTarget(seed, candidate.level) / 100;
}

/// The plays of a round: tuning plays with the most moves for the candidates not yet tuned, and
/// the last plays with their moves for those tuned in the round before.
struct Round {
    std::vector<Play> plays;
    std::vector<Candidate*> tuning, checking;
};

Round NextRound(std::map<int, Candidate>& candidates, std::uint64_t seed, int round) {
    const bool tuning = round < kRounds;
    Round next;
    for (auto& [number, candidate] : candidates) {
        if (candidate.checked) continue;
        (tuning && !candidate.tuned ? next.tuning : next.checking).push_back(&candidate);
    }
    for (Candidate* candidate : next.tuning) {
        LevelData level = candidate->design.data;
        SetMoves(level, MovesWindow(candidate->level, round).second);
        const auto file = std::make_shared<const std::string>(WriteLevelFile(level));
        for (int index = 0; index < kTuningPlays; ++index)
            next.plays.push_back({candidate->level, file,
                                  PlaySeed(seed, kTuningSeeds, candidate->level, index),
                                  Player::Bot});
    }
    // Once the rounds are over, a level that never settled is taken with the moves that its last
    // round found (too few, or too many for its world), or the most when it won too seldom.
    for (Candidate* candidate : next.checking) {
        LevelData& level = candidate->design.data;
        SetMoves(level,
                 candidate->tuned ? candidate->moves : candidate->estimate.value_or(kMostMoves));
        const auto file = std::make_shared<const std::string>(WriteLevelFile(level));
        const int number = candidate->level;
        for (int index = 0; index < kCheckPlays; ++index)
            next.plays.push_back(
                {number, file, PlaySeed(seed, kCheckSeeds, number, index), Player::Bot});
        for (int index = 0; index < kRandomPlays; ++index)
            next.plays.push_back(
                {number, file, PlaySeed(seed, kRandomSeeds, number, index), Player::Random});
    }
    return next;
}

/// Stars from the bot's wins in the last plays.
void SetStars(LevelData& level, const std::vector<PlayResult>& checks) {
    std::vector<int> winScores;
    for (int play = 0; play < kCheckPlays; ++play) {
        if (checks[std::size_t(play)].won) winScores.push_back(checks[std::size_t(play)].score);
    }
    int floor = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (level.Target(slot).type == TARGET_TYPE::SCORE) floor = level.Target(slot).amount;
    }
    const StarScores stars = StarsFor(winScores, floor);
    level.score1Star = stars.one;
    level.score2Star = stars.two;
    level.score3Star = stars.three;
}

void Summarise(const std::map<int, Candidate>& candidates, const std::map<int, LevelData>& hand,
               const std::function<void(std::string_view)>& progress) {
    std::array<WorldTally, 6> tally{};
    std::set<std::string> outlines;
    std::string untuned;
    for (const auto& [number, candidate] : candidates) {
        WorldTally& world = tally[std::size_t(std::clamp((number - 1) / 500, 0, 5))];
        ++world.levels;
        for (std::size_t play = 0; play < candidate.checks.size(); ++play) {
            const bool bot = play < std::size_t(kCheckPlays);
            (bot ? world.botPlays : world.randomPlays) += 1;
            (bot ? world.botWins : world.randomWins) += candidate.checks[play].won;
        }
        if (!candidate.tuned) {
            ++world.untuned;
            untuned += fmt::format(" {}", number);
        }
        outlines.insert(candidate.design.outline.Picture());
    }
    for (const auto& [number, level] : hand) outlines.insert(OutlineOf(level).Picture());
    for (std::size_t index = 0; index < tally.size(); ++index) {
        const WorldTally& world = tally[index];
        if (world.levels == 0) continue;
        const double bot = 100.0 * world.botWins / std::max(1, world.botPlays);
        const double random = 100.0 * world.randomWins / std::max(1, world.randomPlays);
        progress(
            fmt::format("{:<16} {:3} levels: the bot wins {:4.1f}%, the random player {:4.1f}%{}",
                        Worlds()[index].name, world.levels, bot, random,
                        world.untuned ? fmt::format(", {} not tuned", world.untuned) : ""));
    }
    progress(fmt::format("{} different outlines", outlines.size()));
    if (!untuned.empty())
        progress(fmt::format("levels that missed their share of wins:{}", untuned));
}

}  // namespace

std::map<int, Design> DesignLevels(std::uint64_t seed, int first, int last,
                                   const std::map<int, LevelData>& hand) {
    OutlineBook book(seed, hand);
    std::map<std::string, int> keys;
    std::map<int, Design> designs;
    for (auto& [number, candidate] : FirstDesigns(seed, first, last, hand, book, keys)) {
        designs[number] = std::move(candidate.design);
    }
    return designs;
}

std::map<int, LevelData> GenerateLevels(std::uint64_t seed, int first, int last,
                                        const std::map<int, LevelData>& hand, LevelPlays& plays,
                                        std::function<void(std::string_view)> progress) {
    if (!progress) progress = [](std::string_view) {};
    OutlineBook book(seed, hand);
    std::map<std::string, int> keys;
    std::map<int, Candidate> candidates = FirstDesigns(seed, first, last, hand, book, keys);
    progress(fmt::format("{} levels designed", candidates.size()));

    for (int round = 0;; ++round) {
        Round next = NextRound(candidates, seed, round);
        if (next.plays.empty()) break;
        const std::vector<PlayResult> results =
            PlayAll(plays, next.plays,
                    fmt::format("round {}: {} levels tuned, {} checked", round + 1,
                                next.tuning.size(), next.checking.size()),
                    progress);
        auto at = results.begin();
        int broken = 0;
        std::string failure;
        const auto note = [&](const Candidate& candidate, std::span<const PlayResult> played) {
            const PlayResult* result = Broken(played);
            if (!result) return false;
            if (broken++ == 0) {
                failure = fmt::format("level {}: {}", candidate.level,
                                      result->stuck ? "stuck" : result->failure);
            }
            return true;
        };
        for (Candidate* candidate : next.tuning) {
            note(*candidate, {at, at + kTuningPlays});
            Judge(*candidate, {at, at + kTuningPlays}, seed, round, book, keys);
            at += kTuningPlays;
        }
        for (Candidate* candidate : next.checking) {
            const std::span<const PlayResult> checks{at, at + kCheckPlays + kRandomPlays};
            at += kCheckPlays + kRandomPlays;
            // A level that gets stuck on other seeds is designed anew while there are rounds;
            // one that wins far less often on them than on the tuning's asks for less.
            const bool stuck = note(*candidate, checks);
            if ((stuck || FarBelow(*candidate, checks, seed)) && round < kRounds + kLastRounds) {
                candidate->tuned = false;
                if (stuck) ++candidate->attempt;
                candidate->effort *= stuck ? 1 : 0.8;
                Redesign(*candidate, seed, book, keys);
                continue;
            }
            candidate->checks.assign(checks.begin(), checks.end());
            candidate->checked = true;
            SetStars(candidate->design.data, candidate->checks);
        }
        if (broken > 0) {
            progress(
                fmt::format("{} designs got stuck or broke a rule, to be designed anew ({}, ...)",
                            broken, failure));
        }
    }
    Summarise(candidates, hand, progress);
    std::map<int, LevelData> levels;
    for (const auto& [number, candidate] : candidates)
        levels.emplace(number, candidate.design.data);
    std::map<int, LevelData> game = levels;
    game.insert(hand.begin(), hand.end());
    for (const std::string& fault : SetFaults(game)) progress(fault);
    return levels;
}

}  // namespace sugarvane
