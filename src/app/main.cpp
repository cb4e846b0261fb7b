/*
 * Plays the game in a window with the parsed options; `--now` is not accepted, since
 * `hasVirtualClock` stays false.
 */
#include "app/command_line.h"
#include "app/contents.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
    using namespace sugarvane;
    const Program program{"sugarvane", "Sugarvane, a match-3 game of cookies and sweets."};
    return RunProgram(program, argc, argv, [](const Options& options) {
        PlayInWindow(GameContents(), options);
        return 0;
    });
}
