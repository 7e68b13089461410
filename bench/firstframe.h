// When a window's first frame is on screen. The frame counts as shown once the
// window's first paint has been flushed to the window system and a round trip
// to it has come back, so the window system has drawn it by then.
#pragma once

#include <optional>

class QWidget;

namespace bench {

struct FirstFrame
{
    // From the moment given in TAMVORY_LAUNCHED_AT (seconds since the epoch,
    // as bash's EPOCHREALTIME gives it just before the program starts).
    std::optional<double> sinceLaunchMs;
    // From the start of the event loop that showed it.
    double sinceEventLoopMs;
};

// Shows the window and runs the event loop until its first frame is shown.
FirstFrame waitForFirstFrame(QWidget &window);

// The first frame's times as one line on standard output; the exit status.
int printFirstFrame(const FirstFrame &frame);

// The peak resident memory of this process so far (VmHWM), in KiB.
long peakMemoryKiB();

} // namespace bench
