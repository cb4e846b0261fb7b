/*
 * Checks a range of level files in two stages, first against the rules and then by automatic play.
 * ReadLevels loads the files and collects failures as text; CheckLevels adds the rule faults,
 * queues the plays with seeds from PlaySeed and hands the whole queue to LevelPlays in one call.
 * Results are matched to plays by index and summed into a Tally for the level. A single flag
 * gathers the verdict on the way, turns only from true to false, and decides the return value.
 */
#include "level_check.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "level_file.h"
#include "level_plays.h"
#include "level_rules.h"

namespace sugarvane {
namespace {

namespace fs = std::filesystem;

// The raw text stays beside the parsed level because the rules look at the level while the plays
// are given the text.
struct LevelFile {
    std::shared_ptr<const std::string> text;
    LevelData level;
};

/// The level files in the folder, by number, within the range; those that cannot be read are
/// faults.
std::map<int, LevelFile> ReadLevels(const CheckOptions& options, std::vector<std::string>& faults) {
    std::map<int, LevelFile> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(options.levels)) {
        const fs::path& path = entry.path();
        const std::string stem = path.stem().string();
        // At most six digits keep the number below 1000000, so std::stoi cannot overflow.
        // "12.json" passes; "12a.json" and "map.json" are passed over without a fault.
        if (path.extension() != ".json" || stem.empty() || stem.size() > 6 ||
            !std::ranges::all_of(stem, [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        const int number = std::stoi(stem);
        if (number < options.first || number > options.last) continue;
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        if (!file) {
            faults.push_back(fmt::format("level {}: {} cannot be read", number, path.string()));
            continue;
        }
        try {
            auto shared = std::make_shared<const std::string>(text.str());
            LevelData level = ReadLevelFile(*shared, path.string());
            files.emplace(number, LevelFile{std::move(shared), std::move(level)});
        } catch (const std::exception& fault) {
            // The loop goes on after a bad file, so one run reports the faults of the whole range.
            faults.push_back(fmt::format("level {}: {}", number, fault.what()));
        }
    }
    return files;
}

const char* PlayerName(Player player) {
    return player == Player::Bot ? "bot" : "bot random";
}

/// How to play it again: a `drive` command line.
std::string RepeatCommand(const CheckOptions& options, const Play& play) {
    // The command feeds two lines to drive: the level with its seed, then the player's name. The
    // resources folder is the parent of the level folder, so resources/Levels under /w gives
    // /w/resources.
    return fmt::format(
        "printf 'level {} {}\\n{}\\n' | build/bin/drive --data-dir \"$(mktemp -d)\" "
        "--resources '{}'",
        play.level, play.seed, PlayerName(play.player),
        fs::absolute(options.levels).lexically_normal().parent_path().string());
}

struct Tally {
    int plays = 0, wins = 0, stuck = 0;
    // Indexed by the star count; place 0 takes wins without a star, which the printed figures
    // leave out.
    int stars[4]{};
};

}  // namespace

std::uint64_t PlaySeed(std::uint64_t seed, int level, int play) {
    // For non-negative numbers, level and play fill separate halves of the word, so no two pairs
    // share a start. Level 2, play 3 is 8589934595, which seed 1 turns into 8589934594. The result
    // does not depend on the range checked or on the number of plays.
    Random chance(seed ^ (std::uint64_t(level) << 32 | std::uint64_t(play)));
    return chance.Next();
}

int CheckLevels(const CheckOptions& options) {
    std::vector<std::string> faults;
    const std::map<int, LevelFile> files = ReadLevels(options, faults);
    std::map<int, LevelData> levels;
    for (const auto& [number, file] : files) {
        // A level that breaks a rule stays in the map and is still played, unlike one that could
        // not be read.
        std::ranges::move(LevelFaults(file.level, number), std::back_inserter(faults));
        levels.emplace(number, file.level);
    }
    std::ranges::move(SetFaults(levels), std::back_inserter(faults));
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    bool sound = faults.empty();
    fmt::print(stderr, "{} level files read, {} faults\n", files.size(), faults.size());

    std::vector<Play> plays;
    for (const auto& [number, file] : files) {
        for (int play = 0; play < options.plays; ++play) {
            plays.push_back(
                {number, file.text, PlaySeed(options.seed, number, play), options.player});
        }
    }
    // With no plays asked for, or no readable file, the verdict rests on the faults alone and no
    // table is printed.
    if (plays.empty()) return sound ? 0 : 1;

    // The game's own notes would bury the progress; its warnings and errors stay.
    Log::Redirect([](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info) {
            fmt::print(stderr, "{}: {}\n", level == Log::Level::Error ? "error" : "warning",
                       message);
        }
    });
    LevelPlays table;
    const std::vector<PlayResult> results =
        table.PlayAll(plays, [](std::size_t done, std::size_t total) {
            fmt::print(stderr, "\r{} of {} plays", done, total);
            if (done == total) fmt::print(stderr, "\n");
        });

    std::map<int, Tally> tallies;
    for (std::size_t index = 0; index < plays.size(); ++index) {
        const Play& play = plays[index];
        const PlayResult& result = results[index];
        Tally& tally = tallies[play.level];
        ++tally.plays;
        tally.wins += result.won;
        tally.stuck += result.stuck;
        if (result.won) ++tally.stars[std::clamp(result.stars, 0, 3)];
        // A plain loss is no fault; it passes here and counts only in the tally.
        if (result.failure.empty() && !result.stuck) continue;
        sound = false;
        fmt::print(stderr, "level {}, seed {}: {}. To repeat it: {}\n", play.level, play.seed,
                   result.stuck ? "stuck without a move" : result.failure,
                   RepeatCommand(options, play));
    }
    fmt::print("level,plays,wins,stars1,stars2,stars3,stuck\n");
    for (const auto& [level, tally] : tallies) {
        fmt::print("{},{},{},{},{},{},{}\n", level, tally.plays, tally.wins, tally.stars[1],
                   tally.stars[2], tally.stars[3], tally.stuck);
        if (tally.wins == 0) {
            fmt::print(stderr, "level {}: never won in {} plays\n", level, tally.plays);
            sound = false;
        }
    }
    return sound ? 0 : 1;
}

}  // namespace sugarvane
