/*
 * Reads a picture's size from its encoded header without decoding it, and builds pictures whose
 * bytes wait in a source. `FromEncoded` admits bytes only after the size and the end mark are
 * checked, and `Replace` goes through it as well. Each construction draws a new id, which is how
 * changed content becomes visible to a cache.
 */
#include "engine/ports/picture.h"

#include <atomic>

namespace sugarvane {
namespace {

std::uint64_t NewId() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    // The cast stops a byte of 0x80 or more from being sign-extended: 0x02 0x80 gives 640.
    for (const char byte : bytes.substr(at, length)) value = value << 8 | std::uint8_t(byte);
    return value;
}

std::optional<Vec2> MeasurePng(std::string_view bytes) {
    // The signature takes 8 bytes, the chunk's length and name 4 each, then width and height 4
    // each: 24 in all.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
    return Vec2{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// Skips from segment to segment until the one that starts the frame. It passes only the kinds
/// that a decoder passes in the same way, so that no file can show the two different sizes.
std::optional<Vec2> MeasureJpeg(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 9 <= bytes.size() && bytes[at] == '\xff') {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) {
            // The height is stored before the width.
            return Vec2{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        const bool isTable = marker == 0xc4 || marker == 0xdb || marker == 0xdd;
        const bool isRemark = (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
        if (!isTable && !isRemark) return {};
        // The stored length counts its own two bytes but not the marker's two, so a length of 16
        // moves on by 18. Even a length of 0 moves on, so the loop ends.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

bool HasItsEnd(std::string_view bytes) {
    // Searches the whole data from the back, so bytes after the end mark don't cause a rejection.
    return bytes.rfind(Picture::IsPng(bytes) ? "IEND" : "\xff\xd9") != std::string_view::npos;
}

}  // namespace

std::optional<Vec2> Picture::MeasureEncoded(std::string_view bytes) {
    std::optional<Vec2> size;
    if (IsPng(bytes)) size = MeasurePng(bytes);
    if (bytes.starts_with("\xff\xd8")) size = MeasureJpeg(bytes);
    // Starting at 1 also turns down a declared side of 0.
    const Rect sensible{Vec2{1}, Vec2{kLongestSide + 1}};
    return size && sensible.Contains(*size) ? size : std::nullopt;
}

Sprite Picture::FromEncoded(std::string name, std::string bytes) {
    const std::optional<Vec2> size = MeasureEncoded(bytes);
    if (!size || !HasItsEnd(bytes)) return nullptr;
    // The source returns a copy, so it can be called again.
    return std::make_shared<Picture>(std::move(name), *size,
                                     [bytes = std::move(bytes)] { return bytes; });
}

Picture::Picture(std::string name, Vec2 size, Source source)
    : name_(std::move(name)), size_(size), id_(NewId()), source_(std::move(source)) {}

Picture::Picture(Bitmap bitmap)
    : size_(bitmap.width, bitmap.height), id_(NewId()), bitmap_(std::move(bitmap)) {}

bool Picture::Replace(std::string bytes) {
    const Sprite fresh = FromEncoded(name_, std::move(bytes));
    // Keeps the old name and size but takes a new id. Assigning in place changes the picture for
    // all who share it, and drops any bitmap it had.
    if (fresh) *this = Picture(name_, size_, std::move(fresh->source_));
    return fresh != nullptr;
}

}  // namespace sugarvane
