// The sorting layers of the board's world, from the back.
#pragma once

namespace sugarvane::DrawLayer {

inline constexpr int kBackground = -10;
inline constexpr int kFloor = 0;   ///< Tiles, the rim, waffles and exits.
inline constexpr int kPieces = 1;  ///< A swapped piece has order 1 within it.
inline constexpr int kCages = 2;
inline constexpr int kEffects = 3;  ///< Crumbs, beams, blasts and growing pieces.
inline constexpr int kFlying = 4;   ///< Icons on their way to the top bar.

}  // namespace sugarvane::DrawLayer
