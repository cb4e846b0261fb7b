/*
 * Keeps a fixed table of six world looks and answers lookups by world number. Callers count worlds
 * from 1 while the table counts from 0, so the lookup shifts by one. The map's height is not in
 * the table: it is read from the camera's limits, so the two cannot drift apart.
 */
#include "screens/map/map_worlds.h"

#include <array>

#include "screens/map/map_camera.h"

namespace sugarvane {
namespace {

// clang-format off
const std::array<WorldLook, 6> kWorlds{{
    {"Candy Meadow", 0x51c3a7e1, {.sweeps = 1.2f, .sBends = 1, .wiggles = 0.8f, .switchbacks = 0.6f},
     Color::Hex(0xdd9c55), Color::Hex(0xfff3de), Color::Hex(0xff86b4), Color::Hex(0x1f680c),
     Color::Hex(0x9fdc7a)},
    {"Biscuit Dunes", 0x2d8e4b19, {.sweeps = 1.4f, .sBends = 0.6f, .wiggles = 0.5f, .switchbacks = 1.2f},
     Color::Hex(0xb86b2c), Color::Hex(0xfff1d0), Color::Hex(0xf08a2c), Color::Hex(0x8a4a10),
     Color::Hex(0xf4cf8c)},
    {"Cocoa Woods", 0x7f31d605, {.sweeps = 0.7f, .sBends = 1.5f, .wiggles = 1.2f, .switchbacks = 0.8f},
     Color::Hex(0xe2a35e), Color::Hex(0xfbe7c6), Color::Hex(0x36b89a), Color::Hex(0x15584a),
     Color::Hex(0x70412a)},
    {"Frosted Peaks", 0x4a97e2c3, {.sweeps = 0.8f, .sBends = 0.8f, .wiggles = 0.6f, .switchbacks = 1.6f},
     Color::Hex(0x86bfe8), Color::Hex(0xffffff), Color::Hex(0xff7fa8), Color::Hex(0x174f86),
     Color::Hex(0xe4f2fc)},
    {"Jelly Lagoon", 0x63b0f58d, {.sweeps = 1.6f, .sBends = 1.1f, .wiggles = 0.7f, .switchbacks = 0.5f},
     Color::Hex(0xe8b66a), Color::Hex(0xfff4d8), Color::Hex(0x22bcc0), Color::Hex(0x8a1f30),
     Color::Hex(0x7fd6d2)},
    {"Starlight Bakery", 0x1ce4972b, {.sweeps = 1, .sBends = 1.2f, .wiggles = 1, .switchbacks = 1},
     Color::Hex(0xd8994a), Color::Hex(0xffe9b8), Color::Hex(0x9a62e0), Color::Hex(0x2e1868),
     Color::Hex(0x3a2c6a), /*finale=*/3},
}};
// clang-format on

}  // namespace

// World 1 reads entry 0 and world 6 reads entry 5. `at` checks the range: world 7 throws
// `std::out_of_range`, and so does world 0, whose index of -1 becomes a huge number in the cast to
// an unsigned type.
const WorldLook& LookOfWorld(int world) {
    return kWorlds.at(std::size_t(world - 1));
}

float MapHeightOfWorld(int world) {
    return LineMapCameraController::LimitsOfWorld(world).canvas;
}

}  // namespace sugarvane
