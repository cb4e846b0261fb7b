// The monkey: random gestures at random moments, all over the screen, to shake out what a
// careful player never does. It looks at the board's rules after every frame.
#pragma once

namespace sugarvane {

class Session;

/// Makes `count` gestures, drawn from a stream seeded by the world's decoration stream: taps on
/// any point, drags from cells to their neighbours and to any point, presses on cells, taps on
/// the boosters, on the pause button and on whatever buttons are open, and presses on the back
/// key, each followed by a wait of up to a second. It goes on in whatever scene the gestures lead
/// to, and past a request to quit. Throws `CommandFailed`, with its seed and the gesture, when a
/// rule of the board breaks, or the player has less than no coins, stars or boosters.
void RunMonkey(Session& session, int count);

}  // namespace sugarvane
