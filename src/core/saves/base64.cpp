/*
 * Wraps OpenSSL's block functions, which want whole groups of four digits and report no padding.
 * Both decoders therefore count the bytes themselves, and differ only in how they prepare the
 * digits.
 */
#include "core/saves/base64.h"

#include <algorithm>
#include <array>
#include <functional>

#include <openssl/evp.h>

#include "core/saves/bytes.h"

namespace sugarvane::Base64 {
namespace {

bool IsDigit(char letter) {
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ||
           (letter >= '0' && letter <= '9') || letter == '+' || letter == '/';
}

bool IsBlank(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
}

/// The whole bytes that the digits spell, however many digits there are.
std::string DecodeDigits(std::string digits) {
    // Six digits spell 6 * 3 / 4 = 4 bytes. Filled up to eight with "A", which is zero, they
    // decode to 6 bytes, of which 4 stay.
    const std::size_t size = digits.size() * 3 / 4;
    digits.resize((digits.size() + 3) / 4 * 4, 'A');
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(BytesOf(bytes), BytesOf(digits), int(digits.size()));
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::string Encode(std::string bytes) {
    // A multiple of 3, so that only the last piece can end in "=".
    constexpr std::size_t kPiece = 3 * 1024;
    const std::size_t size = bytes.size();
    bytes.resize((size + 2) / 3 * 4);

    // From the back, since each piece grows into the room of those behind it.
    std::array<unsigned char, kPiece / 3 * 4 + 1> digits;
    for (std::size_t end = size; end > 0;) {
        // Of 4000 bytes, 3072 to 3999 go first, to digit 4096 onwards, and then 0 to 3071.
        const std::size_t start = (end - 1) / kPiece * kPiece;
        const int count = EVP_EncodeBlock(digits.data(), BytesOf(bytes) + start, int(end - start));
        std::copy_n(digits.data(), count, BytesOf(bytes) + start / 3 * 4);
        end = start;
    }
    return bytes;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, IsBlank);
    if (digits.size() % 4 != 0) return {};
    // A third "=" stays and fails the test below.
    for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();
    if (!std::ranges::all_of(digits, IsDigit)) return {};
    return DecodeDigits(std::move(digits));
}

std::string DecodeAnyway(std::string_view text) {
    std::string digits(text);
    // Letters are replaced and not removed, so that those behind keep their places.
    std::ranges::replace_if(digits, std::not_fn(IsDigit), 'A');
    return DecodeDigits(std::move(digits));
}

}  // namespace sugarvane::Base64
