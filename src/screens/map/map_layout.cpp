#include "screens/map/map_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/random.h"

namespace sugarvane {
namespace {

// The road's middle line keeps this far from the middle of the map, so that a button and the
// road's rim stay on the screen.
constexpr float kRoadBound = 255;

/// The road never runs flatter than this, in degrees from straight up, so it always climbs.
constexpr float kSteepest = 78;

/// Along the road from one button to the next, as near as the map's height allows.
constexpr float kLevelSpacing = 128;

// Where the road starts and the buttons begin and end, from the bottom and from the top.
constexpr float kRoadStart = 60;
constexpr float kFirstLevel = 330;
constexpr float kLastLevelBelowTop = 760;
constexpr float kGateBelowTop = 440;

constexpr float kRoadHalfWidth = 52;
constexpr float kPageHeight = 1280;
constexpr int kLandmarksPerPage = 7;
constexpr int kLandmarkTries = 120;

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// The road as a walk: it turns along arcs and runs straight, and turns back before an edge
/// along an arc whose far side it has foreseen.
class RoadWalker {
public:
    RoadWalker(Random& random, std::vector<Vec2>& road, Vec2 start)
        : random_(random), road_(road), point_(start) {
        road_.push_back(start);
        DrawHairpin();
    }

    /// From 0 to 1: how much the road has to wind to fit in. It leaves its hairpins flatter.
    float slant = 0;

    Vec2 point() const { return point_; }
    float heading() const { return heading_; }
    float length() const { return length_; }

    /// Turns to `target` degrees (0 is up, right is positive) along an arc of `radius`, then
    /// runs `straight`. Gives up, once it has turned back, when an edge comes too near.
    void Move(float target, float radius, float straight, float top) {
        target = std::clamp(target, -kSteepest, kSteepest);
        while (point_.y < top && std::abs(target - heading_) > 0.01f) {
            if (TurnBackIfNeeded()) return;
            const float turn = kRoadStep / radius * 180 / std::numbers::pi_v<float>;
            Step(heading_ + std::clamp(target - heading_, -turn, turn));
        }
        for (float run = 0; point_.y < top && run < straight; run += kRoadStep) {
            if (TurnBackIfNeeded()) return;
            Step(heading_);
        }
    }

    /// Runs straight until the edge turns it back.
    void RunAcross(float top) {
        for (int guard = 0; point_.y < top && guard < 2000; ++guard) {
            if (TurnBackIfNeeded()) return;
            Step(heading_);
        }
    }

    /// Bends smoothly to `end`, arriving straight up.
    void FinishAt(Vec2 end) {
        const Vec2 start = point_;
        const float reach = std::max(60.f, (end.y - start.y) / 2);
        const Vec2 out = start + reach * Direction90(heading_);
        const Vec2 in = end - Vec2{0, reach};
        const float steps = std::max(8.f, Length(end - start) / kRoadStep * 1.5f);
        for (int step = 1; step <= int(steps); ++step) {
            const float t = float(step) / steps;
            const float u = 1 - t;
            const Vec2 next =
                u * u * u * start + 3 * u * u * t * out + 3 * u * t * t * in + t * t * t * end;
            length_ += Length(next - point_);
            point_ = next;
            road_.push_back(point_);
        }
        heading_ = 0;
    }

private:
    static Vec2 Direction90(float degrees) {
        return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
    }

    void Step(float heading) {
        heading_ = std::clamp(heading, -kSteepest, kSteepest);
        point_ += kRoadStep * Direction90(heading_);
        length_ += kRoadStep;
        road_.push_back(point_);
    }

    /// Where the road would reach, sideways, if it turned back now.
    float FarthestIfTurningNow() const {
        const float side = heading_ >= 0 ? 1.f : -1.f;
        return point_.x + side * hairpin_ * (1 - std::cos(Radians(heading_)));
    }

    bool TurnBackIfNeeded() {
        const float side = heading_ > 0 ? 1.f : -1.f;
        if (heading_ == 0 || side * FarthestIfTurningNow() < kRoadBound) return false;
        // Round the hairpin, and leave at a slant of the walker's choosing.
        const float leave = -side * random_.Range(25 + 45 * slant, kSteepest);
        const float turn = kRoadStep / hairpin_ * 180 / std::numbers::pi_v<float>;
        while (side * (heading_ - leave) > 0) {
            Step(heading_ - side * std::min(turn, side * (heading_ - leave)));
        }
        DrawHairpin();
        return true;
    }

    void DrawHairpin() { hairpin_ = random_.Range(88.f, 135.f); }

    Random& random_;
    std::vector<Vec2>& road_;
    Vec2 point_;
    float heading_ = 0;
    float length_ = 0;
    float hairpin_ = 100;
};

/// Picks one of the weights' places, by their shares.
int Pick(Random& random, std::initializer_list<float> weights) {
    float total = 0;
    for (const float weight : weights) total += std::max(weight, 0.f);
    float draw = random.Range(0.f, total);
    int index = 0;
    for (const float weight : weights) {
        draw -= std::max(weight, 0.f);
        if (draw < 0) return index;
        ++index;
    }
    return index - 1;
}

/// Walks the road up to `top`, bending so that about `length` of it lies below there.
void WalkRoad(RoadWalker& walker, Random& random, const RoadCharacter& character, float top,
              float length) {
    while (walker.point().y < top) {
        // Road still to lay for each unit of height still to climb: 1 is straight up.
        const float need = (length - walker.length()) / std::max(1.f, top - walker.point().y);
        const float steep = std::clamp((need - 1.1f) * 2.2f, 0.f, 1.f);
        walker.slant = steep;
        // The side with more room, mostly; a road that must wind turns whichever way it faces.
        const float roomy = walker.point().x > 0 ? -1.f : 1.f;
        const float side = random.Range(0.f, 1.f) < 0.7f ? roomy : -roomy;
        switch (Pick(
            random, {character.sweeps * (1 - steep * 0.6f), character.sBends * (1 - steep * 0.5f),
                     character.wiggles * (1 - steep), character.switchbacks * steep * steep * 5})) {
            case 0: {
                const float slant = random.Range(26.f, 46.f) + 30 * steep;
                walker.Move(side * slant, random.Range(220.f, 520.f), random.Range(80.f, 420.f),
                            top);
                break;
            }
            case 1: {
                const float slant = random.Range(18.f, 34.f) + 30 * steep;
                walker.Move(side * slant, random.Range(130.f, 260.f), random.Range(0.f, 120.f),
                            top);
                walker.Move(-side * random.Range(18.f, 34.f + 30 * steep),
                            random.Range(130.f, 260.f), random.Range(0.f, 120.f), top);
                break;
            }
            case 2:
                for (int bend = random.Range(2, 5); bend > 0; --bend) {
                    walker.Move((bend % 2 ? side : -side) * random.Range(8.f, 24.f),
                                random.Range(150.f, 260.f), random.Range(0.f, 70.f), top);
                }
                break;
            default:
                walker.Move(side * random.Range(68.f, kSteepest), random.Range(90.f, 140.f), 0,
                            top);
                walker.RunAcross(top);
                break;
        }
    }
}

/// The point `distance` along the road's points.
Vec2 AlongRoad(const std::vector<Vec2>& road, float distance) {
    float left = distance;
    for (std::size_t index = 1; index < road.size(); ++index) {
        const float piece = Length(road[index] - road[index - 1]);
        if (left <= piece) return Lerp(road[index - 1], road[index], piece > 0 ? left / piece : 0);
        left -= piece;
    }
    return road.back();
}

float DistanceAlong(const std::vector<Vec2>& road, float height) {
    float distance = 0;
    for (std::size_t index = 1; index < road.size(); ++index) {
        if (road[index].y >= height) return distance;
        distance += Length(road[index] - road[index - 1]);
    }
    return distance;
}

void PlaceLevels(MapLayout& layout, float top) {
    const float first = DistanceAlong(layout.road, kFirstLevel);
    const float last = DistanceAlong(layout.road, top);
    const float spacing = (last - first) / (kLevelsOnMap - 1);
    for (int level = 0; level < kLevelsOnMap; ++level) {
        layout.levels.push_back(AlongRoad(layout.road, first + spacing * float(level)));
    }
}

/// Rivers cross where the road climbs most steeply between two buttons, once every few screens.
void PlaceRivers(MapLayout& layout, float height) {
    const int count = int(height / 9000);
    for (int river = 1; river <= count; ++river) {
        const float wanted = height * float(river) / float(count + 1);
        float best = -1;
        float widest = 0;
        for (std::size_t level = 1; level < layout.levels.size(); ++level) {
            const float low = layout.levels[level - 1].y;
            const float high = layout.levels[level].y;
            if (std::abs((low + high) / 2 - wanted) > 1500) continue;
            const float gap = high - low;
            if (gap > widest) {
                widest = gap;
                best = (low + high) / 2;
            }
        }
        if (best >= 0) layout.rivers.push_back(best);
    }
}

/// Rectangles that a landmark must not touch.
struct Keepout {
    std::vector<Rect> boxes;

    bool Touches(const Rect& box) const {
        return std::ranges::any_of(boxes,
                                   [&](const Rect& kept) { return !box.Overlap(kept).IsEmpty(); });
    }
};

float DistanceToBox(Vec2 point, const Rect& box) {
    const Vec2 nearest{std::clamp(point.x, box.low.x, box.high.x),
                       std::clamp(point.y, box.low.y, box.high.y)};
    return Length(point - nearest);
}

/// Clear of the road and the buttons: the first road point at that height is found by halving.
bool ClearOfTheWay(const MapLayout& layout, const Rect& box) {
    const auto below = [](const Vec2& point, float y) { return point.y < y; };
    const float reach = kRoadHalfWidth + 8;
    auto road = std::lower_bound(layout.road.begin(), layout.road.end(), box.low.y - reach, below);
    for (; road != layout.road.end() && road->y <= box.high.y + reach; ++road) {
        if (DistanceToBox(*road, box) < reach) return false;
    }
    // A button's stars hang below it.
    const float buttonReach = kLevelDiameter / 2 + 16;
    auto level =
        std::lower_bound(layout.levels.begin(), layout.levels.end(), box.low.y - 90, below);
    for (; level != layout.levels.end() && level->y <= box.high.y + 90; ++level) {
        if (DistanceToBox(*level - Vec2{0, 14}, box) < buttonReach) return false;
    }
    return true;
}

void PlaceLandmarks(MapLayout& layout, const MapPlan& plan, Random& random, Keepout keepout) {
    std::vector<int> kinds;
    for (std::size_t kind = 0; kind < plan.landmarkSizes.size(); ++kind) {
        const Vec2 size = plan.landmarkSizes[kind];
        if (size.x > 0 && size.y > 0) kinds.push_back(int(kind) + 1);
    }
    if (kinds.empty()) return;

    // Drawn as from a shuffled deck, so that neighbours are seldom alike.
    std::vector<int> deck;
    const auto draw = [&] {
        if (deck.empty()) {
            deck = kinds;
            for (std::size_t card = deck.size(); card > 1; --card) {
                std::swap(deck[card - 1], deck[std::size_t(random.Range(0, int(card)))]);
            }
        }
        const int kind = deck.back();
        deck.pop_back();
        return kind;
    };
    for (float page = 0; page < plan.height; page += kPageHeight) {
        int placed = 0;
        int kind = draw();
        for (int attempt = 0; attempt < kLandmarkTries && placed < kLandmarksPerPage; ++attempt) {
            const Vec2 size = plan.landmarkSizes[std::size_t(kind - 1)];
            const Vec2 foot{
                random.Range(-kMapWidth / 2 + size.x * 0.3f, kMapWidth / 2 - size.x * 0.3f),
                random.Range(page, std::min(page + kPageHeight, plan.height) - size.y)};
            // The art's margins may touch the way; its body may not.
            const Rect body{{foot.x - size.x * 0.42f, foot.y - 6},
                            {foot.x + size.x * 0.42f, foot.y + size.y * 0.9f}};
            if (keepout.Touches(body.Grown(12)) || !ClearOfTheWay(layout, body)) continue;
            layout.landmarks.push_back({kind, foot, random.Range(0.f, 1.f) < 0.35f});
            keepout.boxes.push_back(body);
            ++placed;
            kind = draw();
        }
    }
    std::ranges::sort(layout.landmarks, std::greater{},
                      [](const MapLayout::Landmark& landmark) { return landmark.foot.y; });
}

}  // namespace

MapLayout LayOutMap(const MapPlan& plan) {
    Random random(plan.seed);
    MapLayout layout;

    const float start = random.Range(-40.f, 120.f);
    layout.plaque = {std::clamp(start, -60.f, 60.f), 130};
    layout.backGate = {-250, 150};

    const float lastLevel = plan.height - kLastLevelBelowTop;
    RoadWalker walker(random, layout.road, {start, kRoadStart});
    walker.Move(0, 300, kFirstLevel - kRoadStart, kFirstLevel);
    WalkRoad(walker, random, plan.road, lastLevel + kLevelSpacing,
             walker.length() + kLevelSpacing * kLevelsOnMap);
    layout.gate = {std::clamp(walker.point().x * 0.6f, -200.f, 200.f), plan.height - kGateBelowTop};
    walker.FinishAt(layout.gate - Vec2{0, kGateSize.y / 2 - 20});

    PlaceLevels(layout, lastLevel);
    PlaceRivers(layout, plan.height);

    Keepout keepout;
    keepout.boxes.push_back(Rect::Around(layout.plaque, kPlaqueSize));
    keepout.boxes.push_back(Rect::Around(layout.gate, kGateSize));
    if (plan.hasBackGate) keepout.boxes.push_back(Rect::Around(layout.backGate, kBackGateSize));
    for (const float river : layout.rivers) {
        keepout.boxes.push_back(Rect::Around({0, river}, {kMapWidth * 2, kRiverHeight * 0.7f}));
    }
    PlaceLandmarks(layout, plan, random, std::move(keepout));
    return layout;
}

}  // namespace sugarvane
