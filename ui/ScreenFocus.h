#pragma once

namespace lexitro {

// Whether physical keys may reach the board now: only while the play screen is in front with nothing
// over it that would stop a tap (the popup backdrop, the how-to-play panel or the level-2 hint). The
// level-1 typing tutorial's dim is no such thing: its keys are meant to be pressed.
bool PlayScreenTakesKeys();

}  // namespace lexitro
