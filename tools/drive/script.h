#pragma once

#include <iosfwd>

namespace sugarvane {

class Headless;

/// Plays `commands`, one a line, and answers each with one flushed line of JSON: `ok`, `t` (game
/// seconds), `error` on failure, and `quit` when the command made the game quit. Empty lines and
/// lines that start with "#" are passed over. The game is quit at the end.
///
/// True when every command succeeded and every answer could be written.
bool PlayScript(Headless& game, std::istream& commands, std::ostream& answers);

}  // namespace sugarvane
