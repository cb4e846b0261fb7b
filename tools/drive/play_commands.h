// The commands of `drive` that play a level: `level`, `swap`, `press`, `settle`, `board`, `bot`,
// `monkey`, and `coins` to pay with. Each throws `BadArguments` or `CommandFailed`.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sugarvane {

class Session;

namespace PlayCommands {

using Answer = nlohmann::ordered_json;

/// Loads level N and enters the play scene on it, once the player is loaded. With a seed, the
/// world's chance starts afresh from it first, so that the level plays as `levels check` plays
/// it with that seed.
void Level(Session& session, std::string_view arguments, Answer& answer);

/// Drags from one cell to another.
void Swap(Session& session, std::string_view arguments, Answer& answer);

/// Taps a cell: how a booster is fired.
void Press(Session& session, std::string_view arguments, Answer& answer);

/// Waits, 300 s at most, until the board takes input and is at rest, or has its result.
void AwaitRest(Session& session, std::string_view arguments, Answer& answer);

/// What lies on the board.
void Describe(Session& session, std::string_view arguments, Answer& answer);

/// Plays the level with the bot, or with "random" legal swaps, up to its result popup, or until
/// the board is stuck.
void PlayBot(Session& session, std::string_view arguments, Answer& answer);

/// Makes N random gestures at random moments.
void Monkey(Session& session, std::string_view arguments, Answer& answer);

/// Gives the player N coins, once the player is loaded.
void Coins(Session& session, std::string_view arguments, Answer& answer);

/// Makes level N the newest that the player has unlocked, once the player is loaded.
void Progress(Session& session, std::string_view arguments, Answer& answer);

}  // namespace PlayCommands
}  // namespace sugarvane
