/*
 * Plays a script from standard input in a game without a window, and writes the answers to
 * standard output. The exit status tells whether the whole script succeeded.
 */
#include <iostream>
#include <span>

#include "app/command_line.h"
#include "app/contents.h"
#include "drive/script.h"
#include "engine/base/log.h"
#include "platform/headless.h"

namespace {

/// The words as a shell would have to be given them.
std::string Quoted(std::span<char*> words) {
    std::string line;
    for (const std::string_view word : words) {
        line += '\'';
        // Nothing can be escaped between single quotes, so a quote closes them, stands escaped and
        // opens them again: it's becomes 'it'\''s'.
        for (const char letter : word) line += letter == '\'' ? "'\\''" : std::string(1, letter);
        line += "' ";
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace sugarvane;
    const Program program{
        .name = "drive",
        .description = "Plays Sugarvane without a window, by commands on standard input.",
        .hasVirtualClock = true};
    return RunProgram(program, argc, argv, [&](const Options& options) {
        const Catalog contents = GameContents();
        Headless game(contents, options);
        // Taken before the script plays, because a repeat has to begin at this time and not at
        // that of the failure.
        const LocalTime start = game.world().clock().Now();
        if (PlayScript(game, std::cin, std::cout)) return 0;

        Log::Error("The run failed. To repeat it, give the same commands to: {}--seed {} --now {}",
                   Quoted({argv, std::size_t(argc)}), options.seed, FormatIsoTime(start));
        return 1;
    });
}
