// levels: makes the game's level files, and checks them by playing them.
//
//     levels generate            writes resources/Levels/N.json from the hand-made designs in
//                                tools/levels/hand/ and the generated levels (25 minutes)
//     levels generate --hand     writes only the hand-made ones
//     levels check               holds the level files to the rules and plays them (see
//                                level_check.h)
//
// Run it from the project's root.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "generator/generator.h"
#include "level_check.h"
#include "level_design.h"
#include "level_file.h"
#include "level_plays.h"

namespace {

using namespace sugarvane;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("{} cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Writes only what changed, through a new file that replaces the old one whole.
void WriteText(const fs::path& path, const std::string& text) {
    if (fs::exists(path) && ReadText(path) == text) return;
    const fs::path fresh = path.string() + ".new";
    {
        std::ofstream file(fresh, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush())
            throw std::runtime_error(fmt::format("{} cannot be written", fresh.string()));
    }
    fs::rename(fresh, path);
}

/// The hand-made levels, by number: tools/levels/hand/N.txt.
std::map<int, LevelData> ReadDesigns(const fs::path& folder) {
    std::map<int, LevelData> designs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".txt") continue;
        const std::string stem = path.stem().string();
        if (stem.empty() ||
            !std::ranges::all_of(stem, [](char c) { return c >= '0' && c <= '9'; })) {
            throw std::runtime_error(fmt::format("{} is not named for a level", path.string()));
        }
        designs.emplace(std::stoi(stem), ParseDesign(ReadText(path), path.string()));
    }
    return designs;
}

/// The seed of the generated levels, unless `--seed` says otherwise.
constexpr std::uint64_t kDefaultSeed = 20240605;

/// The game's levels: the hand-made ones, and the generator's for the rest.
constexpr int kLevels = 3000;

int Generate(const fs::path& designs, const fs::path& out, std::uint64_t seed, bool handOnly) {
    const std::map<int, LevelData> hand = ReadDesigns(designs);
    if (handOnly) {
        // A designer's quick turn: the generated levels stay as they are.
        fs::create_directories(out);
        for (const auto& [number, level] : hand) {
            WriteText(out / fmt::format("{}.json", number), WriteLevelFile(level));
        }
        std::cerr << fmt::format("{} hand-made levels written to {}\n", hand.size(), out.string());
        return 0;
    }
    // Only the game's warnings and errors join the progress, not its notes on every play.
    Log::Redirect([](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info) std::cerr << message << '\n';
    });
    LevelPlays plays;
    const std::map<int, LevelData> made = GenerateLevels(
        seed, 1, kLevels, hand, plays, [](std::string_view line) { std::cerr << line << '\n'; });
    fs::create_directories(out);
    for (const std::map<int, LevelData>* levels : {&hand, &made}) {
        for (const auto& [number, level] : *levels) {
            WriteText(out / fmt::format("{}.json", number), WriteLevelFile(level));
        }
    }
    std::cerr << fmt::format("{} hand-made and {} generated levels written to {}\n", hand.size(),
                             made.size(), out.string());
    return 0;
}

}  // namespace

// Only a fault in the table of options could escape before the try, and it ought to abort.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App app{"Makes Sugarvane's level files, and checks them by playing them."};
    app.require_subcommand(1);

    CLI::App* generate = app.add_subcommand("generate", "writes the level files");
    std::string designs = "tools/levels/hand";
    std::string out = "resources/Levels";
    generate->add_option("--designs", designs, "the hand-made designs")->capture_default_str();
    generate->add_option("--out", out, "where the level files go")->capture_default_str();
    std::uint64_t seed = kDefaultSeed;
    generate->add_option("--seed", seed, "the seed of the generated levels")->capture_default_str();
    bool handOnly = false;
    generate->add_flag("--hand", handOnly, "writes only the hand-made levels, in a moment");

    CLI::App* check = app.add_subcommand("check", "checks the level files and plays them");
    CheckOptions checking;
    std::string range = fmt::format("{}-{}", checking.first, checking.last);
    std::string levels = checking.levels.string();
    check->add_option("--range", range, "the levels to check, A-B")
        ->capture_default_str()
        ->check([](const std::string& text) {
            int first = 0, last = 0;
            char dash = 0, rest = 0;
            std::istringstream words(text);
            const bool read = bool(words >> first >> dash >> last) && dash == '-' &&
                              !(words >> rest) && 0 < first && first <= last;
            return read ? std::string() : std::string("A-B, from level A to level B");
        });
    check->add_option("--plays", checking.plays, "plays of each level")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    check->add_option("--seed", checking.seed, "from which each play's seed comes")
        ->capture_default_str();
    check->add_option("--player", checking.player, "bot or random")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, Player>{{"bot", Player::Bot}, {"random", Player::Random}}));
    check->add_option("--levels", levels, "the folder of the level files, named Levels")
        ->capture_default_str();

    CLI11_PARSE(app, argc, argv);
    try {
        if (*generate) return Generate(designs, out, seed, handOnly);
        if (*check) {
            char dash = 0;
            std::istringstream(range) >> checking.first >> dash >> checking.last;
            checking.levels = levels;
            return CheckLevels(checking);
        }
    } catch (const std::exception& fault) {
        std::cerr << "levels: " << fault.what() << '\n';
        return 1;
    }
    return 0;
}
