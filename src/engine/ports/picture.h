#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace sugarvane {

/// Pixels, row by row from the top, as 0xAARRGGBB with the colours multiplied by the opacity.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// All transparent.
inline Bitmap BlankBitmap(Vec2 size) {
    return {int(size.x), int(size.y),
            std::vector<std::uint32_t>(std::size_t(size.x) * std::size_t(size.y))};
}

class Picture;

/// A picture, shared by everything that shows it.
using Sprite = std::shared_ptr<Picture>;

/// Something to draw. It knows its size, but stays encoded until a renderer needs its pixels.
class Picture {
public:
    /// Supplies the bytes of a PNG or JPEG file.
    using Source = std::function<std::string()>;

    static constexpr int kLongestSide = 4096;

    /// The size in pixels that the start of a PNG or JPEG file declares. Nothing for any other
    /// data, or for a picture with a side longer than `kLongestSide`.
    static std::optional<Vec2> MeasureEncoded(std::string_view bytes);

    static bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

    /// A pixel to a unit. Null when `MeasureEncoded` rejects the bytes, or they are cut short.
    static Sprite FromEncoded(std::string name, std::string bytes);

    Picture(std::string name, Vec2 size, Source source);
    explicit Picture(Bitmap bitmap);

    /// Shows other bytes from now on, wherever this picture is used, at the size that it had.
    /// False, and no change, when `FromEncoded` rejects them.
    bool Replace(std::string bytes);

    const std::string& name() const { return name_; }

    /// In the units of a canvas, which baked art has fewer of than pixels.
    Vec2 size() const { return size_; }

    /// Different for every content that any picture ever had: the key for a renderer's cache.
    std::uint64_t id() const { return id_; }

    /// A picture has either a bitmap or a source.
    const Bitmap& bitmap() const { return bitmap_; }
    const Source& source() const { return source_; }

private:
    std::string name_;
    Vec2 size_;
    std::uint64_t id_;
    Bitmap bitmap_;
    Source source_;
};

}  // namespace sugarvane
