// Standard Base64, with "+", "/" and "=".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sugarvane::Base64 {

/// Works in place, if the string has room to grow by a third.
std::string Encode(std::string bytes);

/// Blanks and line ends are passed over. Nothing for a text that is not Base64.
std::optional<std::string> Decode(std::string_view text);

/// For a damaged text: a wrong letter spoils the bytes that it stands for, and no others.
std::string DecodeAnyway(std::string_view text);

}  // namespace sugarvane::Base64
