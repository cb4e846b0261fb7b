/*
 * Checks text character by character for valid UTF-8 that XML can hold. Both public functions step
 * through it by the length of the first character; at a length of 0 one gives up and the other
 * puts in a replacement mark.
 */
#include "core/saves/xml_text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace sugarvane {
namespace {

bool IsXmlCharacter(char32_t code) {
    return (code >= 0x20 && code <= 0xd7ff) || code == '\t' || code == '\n' || code == '\r' ||
           (code >= 0xe000 && code <= 0xfffd) || (code >= 0x10000 && code <= 0x10ffff);
}

/// The number of bytes in the first character, or 0 when XML cannot hold it.
std::size_t FirstCharacterLength(std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    if (first < 0x80) return IsXmlCharacter(first) ? 1 : 0;

    // The leading one bits give the length; a lone continuation byte has just one and is refused.
    const auto length = std::size_t(std::countl_one(first));
    if (length < 2 || length > 4 || length > text.size()) return 0;
    // For E2 82 AC the length is 3, and the code grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = first & (0xffu >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return 0;
        code = code << 6 | char32_t(next & 0x3f);
    }
    // Refuses needlessly long spellings: C0 AF gives 0x2F, less than the 0x80 that two bytes start
    // at.
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    return code >= kLeastOfLength[length] && IsXmlCharacter(code) ? length : 0;
}

}  // namespace

bool IsXmlText(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = FirstCharacterLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string ToXmlText(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::size_t length = FirstCharacterLength(text);
        result += length > 0 ? text.substr(0, length) : "\uFFFD";
        // After E2 82 and "A", two marks come out and the "A" survives.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

}  // namespace sugarvane
