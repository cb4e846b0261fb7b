/*
 * Reads commands one by one, carries each out on a single session and writes its answer before the
 * next is read. A failed command is reported in its answer and does not stop the script; it only
 * makes the final result false. Once the game has quit, the remaining commands are still answered,
 * each with a failure.
 */
#include "drive/script.h"

#include <cmath>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "drive/session.h"
#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "platform/headless.h"

namespace sugarvane {
namespace {

nlohmann::ordered_json Answer(Session& session, std::string_view command) {
    const World& world = session.world();
    // Both keys are made first so that they lead the line; `t` gets its real value once the
    // command is over.
    nlohmann::ordered_json answer{{"ok", true}, {"t", 0}};
    try {
        if (world.quitRequested()) throw CommandFailed("the game has quit");
        RunCommand(session, command, answer);
        if (world.quitRequested()) answer["quit"] = true;
    } catch (const std::runtime_error& failure) {
        // Commands fail by `CommandFailed`; the shared play code says the same in its own words.
        answer["ok"] = false;
        // Whatever the command had added to the answer before it failed stays in it.
        answer["error"] = failure.what();
    }
    // Rounded to the millisecond: 12.34567 becomes 12.346.
    answer["t"] = std::round(world.now() * 1000) / 1000;
    return answer;
}

}  // namespace

bool PlayScript(Headless& game, std::istream& commands, std::ostream& answers) {
    Session session(game);
    session.PlayFrames(1);

    bool allSucceeded = true;
    // The output is tested before the read, so no further command is taken once an answer could
    // not be written.
    for (std::string line; answers && std::getline(commands, line);) {
        const std::string_view command = Trim(line);
        if (command.empty() || command.starts_with('#')) continue;
        const nlohmann::ordered_json answer = Answer(session, command);
        allSucceeded = allSucceeded && answer["ok"];

        // Game time stands still until the next line, however long that takes to come.
        game.world().preferences().Save();
        // Bytes that are not valid UTF-8 are replaced, where the default would throw. The flush
        // lets a program that waits for this answer send its next line.
        answers << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                << std::endl;
    }
    game.world().Quit();
    return allSucceeded && answers;
}

}  // namespace sugarvane
