#include <iostream>

#include "app/command_line.h"
#include "app/contents.h"
#include "drive/script.h"
#include "engine/base/log.h"
#include "platform/headless.h"

int main(int argc, char** argv) {
    using namespace sugarvane;
    const Program program{
        .name = "drive",
        .description = "Plays Sugarvane without a window, by commands on standard input.",
        .hasVirtualClock = true};
    return RunProgram(program, argc, argv, [&](const Options& options) {
        const Catalog contents = GameContents();
        Headless game(contents, options);
        if (PlayScript(game, std::cin, std::cout)) return 0;

        std::string again;
        for (int i = 0; i < argc; ++i) again.append(argv[i]).append(" ");
        Log::Error("A command failed. To repeat the run, give the same commands to: {}--seed {}",
                   again, options.seed);
        return 1;
    });
}
