#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/ports/renderer.h"
#include "platform/picture_pixels.h"

namespace sugarvane {

/// Keeps pictures in the form that a renderer draws from, each also at half and at quarter size
/// so that it stays smooth when it is drawn small. Over its budget it lets go of the pictures
/// that have been unused the longest.
template <class Texture>
class TextureCache {
public:
    struct Choice {
        Texture& texture;
        Rect source;  ///< The quad's piece, in fractions of that texture.
    };

    explicit TextureCache(std::function<Texture(Bitmap)> upload) : upload_(std::move(upload)) {}

    /// For a quad that has a picture. Good until `EndFrame`.
    Choice For(const Quad& quad) {
        Entry& entry = Load(*quad.picture);
        entry.lastUse = frame_;

        const Vec2 onScreen{Length(quad.place.xAxis), Length(quad.place.yAxis)};
        const Vec2 density = entry.pixels * quad.source.Size() / onScreen;
        std::size_t level = 0;
        while (level + 1 < kLevels &&
               std::min(density.x, density.y) > kDensest * float(1 << level)) {
            ++level;
        }

        const Vec2 share = entry.levels[level].usedShare;
        return {entry.levels[level].texture, {quad.source.low * share, quad.source.high * share}};
    }

    void EndFrame() {
        while (bytes_ > kBudgetBytes) {
            const auto oldest = std::ranges::min_element(
                entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
            if (oldest->second.lastUse == frame_) break;
            bytes_ -= oldest->second.bytes;
            entries_.erase(oldest);
        }
        ++frame_;
    }

    void Clear() {
        entries_.clear();
        bytes_ = 0;
    }

private:
    static constexpr std::size_t kLevels = 3;
    static constexpr std::size_t kBudgetBytes = 40 << 20;

    /// Filtering blends two pixels each way, so it starts to skip some beyond about twice.
    static constexpr float kDensest = 2.2f;

    struct Level {
        Texture texture;
        Vec2 usedShare;  ///< Below 1 where halving an odd size has added an edge.
    };

    struct Entry {
        std::array<Level, kLevels> levels;
        Vec2 pixels;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    Entry& Load(const Picture& picture) {
        const auto [place, isNew] = entries_.try_emplace(picture.id());
        Entry& entry = place->second;
        if (!isNew) return entry;

        Bitmap bitmap = Decode(picture);
        entry.pixels = {bitmap.width, bitmap.height};
        for (std::size_t level = 0; level < kLevels; ++level) {
            Bitmap half = level + 1 < kLevels ? Halve(bitmap) : Bitmap{};
            const Vec2 spanned = Vec2{bitmap.width, bitmap.height} * float(1 << level);
            entry.bytes += bitmap.pixels.size() * sizeof(std::uint32_t);
            entry.levels[level] = {upload_(std::exchange(bitmap, std::move(half))),
                                   entry.pixels / spanned};
        }
        bytes_ += entry.bytes;
        return entry;
    }

    std::function<Texture(Bitmap)> upload_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace sugarvane
