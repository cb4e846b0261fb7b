// The board's effects: crumbs, beams, blasts, sparkles, the boosters' shows and the praise.
//
// Every effect is drawn by the engine alone: particles are worked out only when they are drawn,
// and the shows are animator clips, so an effect costs nothing while the board is still.
//
//     world().Shared<EffectPool>().Spawn("Effects/Cookie Explosion (Red)", piece.WorldPosition());
//     world().Instantiate("StripeAnim/StripeAnim5", &board)->DestroyAfter(1);
//
// All of them are in world units, with a cell 0.96 across, except
// "Prefabs/PlayScene/UI/Plus5Moves", which is laid out in the units of the top bar's canvas.
#pragma once

#include "engine/scene/catalog.h"

namespace sugarvane {

/// Registers every effect template under its resource path. Coloured ones come in the six colours
/// of the cookies: "Effects/Explosion (Blue)" ... "(Yellow)", "StripeAnim/StripeAnim1" ... "6".
///
/// - Pooled bursts, played once when enabled: "Effects/Cookie Explosion (C)", "Effects/Explosion
///   (C)" (the bomb's blast, three cells across), "Effects/Striped (C)", "Effects/Rainbow",
///   "Effects/Moves Ring", "Effects/Marshmallow Explosion", "Effects/Chocolate Explosion",
///   "Effects/StarExplode" and "Effects/EffectCoinExplosion".
/// - Beams that sweep out from their middle and fade within 0.7 s: "StripeAnim/StripeAnimN" (a
///   column of nine rows; turn it a quarter for a row), "StripeAnim/BigStripeAnimN" (three
///   cells wide), "StripeAnim/XStripeAnim1" and "2" (a long golden diagonal, once turned) and
///   "StripeAnim/RowStripeAnim".
/// - Worn by special pieces, looping, just above them: "Effects/Attached/Bomb (C)", "Column (C)",
///   "Row (C)", "X (C)" and "Effects/Attached/Rainbow".
/// - Markers that pulse on a cell: "Effects/Hint", under the piece, and "Effects/Booster Active".
/// - The boosters' shows, children of the pressed piece that go by themselves:
///   "Effects/Boosters/Hammer", "Column", "Row" and "Rainbow".
/// - "Prefabs/PlayScene/UI/StarGold", "Effects/Bonus Trail" (a golden orb whose sparkles trail
///   upwards, behind a flight from the top bar down to the board) and
///   "Prefabs/PlayScene/UI/Plus5Moves" (its animator goes from "Idle" to "Land").
void AddBoardEffects(Catalog& catalog);

/// Makes the object the word of praise over the board: a child for each word, named after the
/// state of its `Animator` that shows it ("Cool", "Good", "Great", "Excellent", "Perfect",
/// "NoMoves"), and a `ComboActionController` that picks the state. The word springs up, holds for
/// a moment and floats away; then the animator rests in "Idle", which shows nothing.
void BuildPraise(Object& object);

}  // namespace sugarvane
