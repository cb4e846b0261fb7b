#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sugarvane {

class Session;

/// Thrown by a command that does not understand its arguments: the answer gives its usage.
struct BadArguments {};

/// Carries out one line, and adds what the command has to tell to `answer`.
/// Throws `CommandFailed`.
void RunCommand(Session& session, std::string_view line, nlohmann::ordered_json& answer);

}  // namespace sugarvane
