#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sugarvane {

class Session;

/// Carries out one line, and adds what the command has to tell to `answer`.
/// Throws `CommandFailed`.
void RunCommand(Session& session, std::string_view line, nlohmann::ordered_json& answer);

}  // namespace sugarvane
