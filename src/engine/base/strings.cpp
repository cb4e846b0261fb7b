/*
 * Works byte by byte and ignores the locale, and the functions share no state. `ParseInteger`
 * builds on `Trim` and on `ParseNumber`, which fails unless the number takes up all of the text
 * left to it.
 */
#include "engine/base/strings.h"

#include <algorithm>

#include "engine/base/parse_number.h"

namespace sugarvane {

std::string_view Trim(std::string_view text, std::string_view unwanted) {
    // In a text of nothing but `unwanted` the search gives npos, and `remove_prefix` must not go
    // past the end. The next line then relies on npos + 1 wrapping to 0, which gives an empty
    // view.
    text.remove_prefix(std::min(text.find_first_not_of(unwanted), text.size()));
    return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::optional<int> ParseInteger(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. Without the second test "+-5" would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseNumber<int>(text);
}

std::string ToLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                          byte == '.' || byte == '~';
        if (kept) {
            encoded += character;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xf];
        }
    }
    return encoded;
}

std::string WithThousands(long long number) {
    // Negating the lowest long long would overflow, so a negative number first moves one towards
    // zero: -5 gives 4, then 5 as unsigned.
    const std::string digits = std::to_string(number < 0 ? -(number + 1) + 1ULL : number + 0ULL);
    std::string grouped = number < 0 ? "-" : "";
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // True where a multiple of three digits is left: in 12480 at index 2, since 5 - 2 = 3.
        if (index > 0 && (digits.size() - index) % 3 == 0) grouped += ',';
        grouped += digits[index];
    }
    return grouped;
}

}  // namespace sugarvane
