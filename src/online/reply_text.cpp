#include "online/reply_text.h"

namespace sugarvane {

namespace {

/// No reply of the server nests deeper than a few levels. Copying or printing a value takes stack
/// for each level, and a hostile reply of a few hundred kilobytes could nest deep enough to use
/// up all of it.
constexpr int kDeepestReply = 32;

}  // namespace

nlohmann::json ParseReply(std::string_view body) {
    bool tooDeep = false;
    const auto shallow = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        tooDeep = tooDeep || depth > kDeepestReply;
        return !tooDeep;
    };
    nlohmann::json reply = nlohmann::json::parse(body, shallow, /*allow_exceptions=*/false);
    if (tooDeep || reply.is_discarded()) return nullptr;
    return reply;
}

std::optional<std::string> MemberText(const nlohmann::json& reply, const char* name) {
    if (!reply.is_object()) return {};
    const auto found = reply.find(name);
    if (found == reply.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number_integer()) return found->dump();
    return {};
}

std::string CodeText(const nlohmann::json& reply) {
    if (!reply.is_object()) return "null";
    const auto found = reply.find("code");
    return found == reply.end()
               ? "null"
               : found->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool CodeContains(const nlohmann::json& reply, std::string_view code) {
    return CodeText(reply).find(code) != std::string::npos;
}

}  // namespace sugarvane
