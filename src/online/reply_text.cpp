#include "online/reply_text.h"

namespace sugarvane {

nlohmann::json ParseReply(std::string_view body) {
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    return reply.is_discarded() ? nullptr : reply;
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
