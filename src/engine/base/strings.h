// Taking texts apart. The results point into the text that was given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sugarvane {

inline constexpr std::string_view kBlanks = " \t\r\n";

/// Without any of `unwanted` at either end.
std::string_view Trim(std::string_view text, std::string_view unwanted = kBlanks);

/// One part more than there are separators; parts may be empty.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A 32-bit integer as a person or a server may write it: a sign and blanks around it are allowed.
std::optional<int> ParseInteger(std::string_view text);

/// Changes only the letters A to Z.
std::string ToLowerCase(std::string_view text);

/// Every byte but letters, digits and "-_.~" as "%XX" in capitals, so that the text is one
/// harmless part of an address: "a b&c" reads "a%20b%26c".
std::string PercentEncoded(std::string_view text);

/// A whole number with a comma between each group of three digits: "-12,480".
std::string WithThousands(long long number);

}  // namespace sugarvane
