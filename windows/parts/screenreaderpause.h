// A moment before a message box opens, for a screen reader that learns of a
// key only once the program has it (Orca 48): while it handles the key it asks
// whether the window it knows as active still is, and a box already active
// then is read and at once cut off by that same key's interrupt.
#pragma once

#include <chrono>

namespace ScreenReaderPause {

// Orca answers within about 40 ms of a key; the box comes still well within
// the 0.2 s a sighted player would notice.
inline constexpr std::chrono::milliseconds length{100};

// Runs the event loop for that long, so that the program goes on answering
// the screen reader, but holds user input back (it then meets the modal box
// and is dropped, as it would be once the box is up) and refuses the window
// manager's close, as Qt does while a modal box is open.
void wait();

} // namespace ScreenReaderPause
