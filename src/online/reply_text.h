// Reading the account server's replies, which are outside input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sugarvane {

/// The body as JSON; null for a body that is not JSON at all, such as an error page, and for one
/// that nests its arrays and objects deeper than any reply of the server.
nlohmann::json ParseReply(std::string_view body);

/// A member that is a text, or a whole number written as one; nothing otherwise.
std::optional<std::string> MemberText(const nlohmann::json& reply, const char* name);

/// Whether the member "code", written back as JSON, holds `code`: "5011.1" and 5011.1 both do.
bool CodeContains(const nlohmann::json& reply, std::string_view code);

/// The member "code" written back as JSON, for the log.
std::string CodeText(const nlohmann::json& reply);

}  // namespace sugarvane
