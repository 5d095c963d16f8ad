#pragma once

namespace lexitro {

// The feedback many panels give: the item sound on a tap, and the toast when no video can be shown.
// Both do nothing while no game is running (a panel tested on its own).
void PlayItemSound();
void ToastVideoNotAvailable();

}  // namespace lexitro
