// Stopping cleanly on SIGINT, SIGTERM and SIGHUP. Commands that only write to standard output
// end at once (a progress line on the terminal is cleared first). A print, which has files to
// put in place or take back, asks for deferred stops: the signal is remembered, the work
// stops at its next check by throwing StopRequested, everything unwinds (temporary files
// removed, old pages kept, the lock gone), and the program then ends by the same signal.
// Every wait of a print (for input, for a lock) listens for the signal too: the handler also
// writes a byte into a pipe that each wait polls, so a signal that comes just before the wait
// begins is heard as well as one during it.
#pragma once

namespace zb::cli {

// The stop signals end the program at once, clearing a progress line first.
void catchStopSignals();
// The stop signals are remembered until stopRequested() is asked.
void deferStopSignals();

// The signal that asked to stop, or 0.
int stopSignal();

struct StopRequested {};
// Throws StopRequested when a stop signal has arrived.
void throwIfStopRequested();

// Waits until `fd` can be read (or has ended); throws StopRequested when a stop signal comes
// first. Returns at once for a regular file.
void waitUntilReadable(int fd);
// Waits `milliseconds`; throws StopRequested when a stop signal comes first.
void pauseUnlessStopped(int milliseconds);

// Ends the program by the signal that asked to stop, as its default action does.
[[noreturn]] void endByStopSignal();

// Whether a progress line stands on standard error now, so a signal clears it.
void setProgressLineShown(bool shown);
// Clears a progress line now, with nothing but a write (also from a signal handler).
void clearProgressLine();

// A seam for the tests of clean stops: ZAHLENBILD_TEST_STOP_AT=PHASE:SIGNAL (e.g.
// "placing:15") raises SIGNAL the first time the work passes PHASE.
void stopTestPoint(const char* phase);

} // namespace zb::cli
