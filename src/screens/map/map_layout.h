// The shape of a world's map: where its road winds, where its 500 buttons stand on it, and
// where its landmarks, rivers, plaque and gates go. All of it follows from the world's seed, in
// canvas units from the middle of the map's bottom edge, y upwards.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"

namespace sugarvane {

/// How often each kind of bend comes up on a world's road. The road also bends as it must to
/// fit its 500 buttons into the map's height, and turns back before the edges.
struct RoadCharacter {
    float sweeps = 1;       ///< Long curves across the map.
    float sBends = 1;       ///< Two bends the opposite way.
    float wiggles = 1;      ///< Small bends, one after another.
    float switchbacks = 1;  ///< Runs from edge to edge, with a hairpin between.
};

struct MapPlan {
    std::uint64_t seed = 1;
    float height = 52400;  ///< Of the whole map.
    RoadCharacter road{};

    /// The size of each landmark's picture, first, second...; one of no size is left out.
    std::vector<Vec2> landmarkSizes{};

    bool hasBackGate = false;  ///< The way back to the world before.
};

struct MapLayout {
    /// The road's middle line, a point every `kRoadStep` units along it, from under the plaque
    /// to the gate at the top.
    std::vector<Vec2> road;

    /// The middle of each level's button, from the first to the last.
    std::vector<Vec2> levels;

    struct Landmark {
        int kind;       ///< From 1.
        Vec2 foot;      ///< The middle of its bottom edge.
        bool mirrored;  ///< Drawn facing the other way.
    };
    /// From the top down, so that a nearer one is drawn over one behind it.
    std::vector<Landmark> landmarks;

    /// The middle line of each river that crosses the map.
    std::vector<float> rivers;

    Vec2 plaque{0};    ///< The world's name, where the road starts.
    Vec2 gate{0};      ///< The way on to the next world, where the road ends.
    Vec2 backGate{0};  ///< The way back, beside the plaque.
};

inline constexpr float kMapWidth = 720;
inline constexpr float kRoadStep = 4;
inline constexpr float kLevelDiameter = 100;
inline constexpr int kLevelsOnMap = 500;

/// Plaque, gates and rivers: the sizes of their pictures.
inline constexpr Vec2 kPlaqueSize{420, 120};
inline constexpr Vec2 kGateSize{240, 220};
inline constexpr Vec2 kBackGateSize{200, 180};
inline constexpr float kRiverHeight = 240;

MapLayout LayOutMap(const MapPlan& plan);

}  // namespace sugarvane
