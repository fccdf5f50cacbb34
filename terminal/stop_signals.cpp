/*
 * Turns stop signals either into an immediate end or into a remembered request. The handler and
 * the normal code share a few flags and a pipe; in deferred mode the handler stores the signal and
 * writes to the pipe, and the waits and checks then throw StopRequested. After unwinding,
 * endByStopSignal() ends the process by the same signal. One of the two mode functions has to be
 * called first, since they install the handler and create the pipe.
 */
#include "stop_signals.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace zb::cli {

namespace {

// The handler can interrupt the code at any point, so what both sides use is of the type that C++
// allows for this.
volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t deferred = 0;
volatile std::sig_atomic_t progressShown = 0;
// The pipe a stop signal writes into, so every wait hears it: read end, write end.
int wakeUp[2] = {-1, -1};

constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void onStopSignal(int signal)
{
    const int savedErrno = errno;
    clearProgressLine();
    if (deferred != 0) {
        requested = signal;
        // The pipe does not block, so a full one cannot hang the handler. The byte is not read
        // again: the pipe stays readable and later waits return at once too.
        if (wakeUp[1] >= 0) {
            const char byte = 1;
            [[maybe_unused]] const ssize_t n = ::write(wakeUp[1], &byte, 1);
        }
        errno = savedErrno;
        return;
    }
    // The signal is blocked while its handler runs, so the one raised here takes effect on return,
    // now with the default action.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

void install()
{
    if (wakeUp[0] < 0 && ::pipe2(wakeUp, O_NONBLOCK | O_CLOEXEC) != 0)
        wakeUp[0] = wakeUp[1] = -1;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : StopSignals)
        sigaddset(&action.sa_mask, signal);
    // Interrupted reads and writes go on by themselves; poll() does not restart even so, hence the
    // EINTR case in pollWithWakeUp().
    action.sa_flags = SA_RESTART;
    for (const int signal : StopSignals) {
        // A signal ignored by whoever started the program (nohup) stays ignored.
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

// Polls `fd` (or nothing, for -1) and the wake-up pipe; true when `fd` is ready.
bool pollWithWakeUp(int fd, int milliseconds)
{
    for (;;) {
        throwIfStopRequested();
        pollfd watched[2] = {{wakeUp[0], POLLIN, 0}, {fd, POLLIN, 0}};
        const int n = ::poll(watched, fd >= 0 ? 2 : 1, milliseconds);
        if (n < 0 && errno == EINTR)
            continue;
        throwIfStopRequested();
        // Any event counts, not just POLLIN, so a closed pipe or an error wakes the reader too.
        // With `fd` -1 the second entry is not polled and its revents stay 0.
        return n > 0 && watched[1].revents != 0;
    }
}

} // namespace

void clearProgressLine()
{
    if (progressShown == 0)
        return;
    constexpr char clear[] = "\r\x1b[K";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, clear, sizeof clear - 1);
    progressShown = 0;
}

void waitUntilReadable(int fd)
{
    stopTestPoint("reading");
    while (!pollWithWakeUp(fd, -1)) {
    }
}

void pauseUnlessStopped(int milliseconds)
{
    stopTestPoint("waiting");
    pollWithWakeUp(-1, milliseconds);
}

void catchStopSignals()
{
    // Set before the handler is installed, so a signal arriving in between is handled in the right
    // mode.
    deferred = 0;
    install();
}

void deferStopSignals()
{
    deferred = 1;
    install();
}

int stopSignal()
{
    return requested;
}

void throwIfStopRequested()
{
    if (requested != 0)
        throw StopRequested();
}

void endByStopSignal()
{
    // With no signal remembered, the program ends as if by SIGTERM.
    const int signal = requested != 0 ? static_cast<int>(requested) : SIGTERM;
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    // Reached only if the raised signal did not end the process; 128 + 15 = 143 is how a shell
    // reports SIGTERM.
    std::_Exit(128 + signal);
}

void setProgressLineShown(bool shown)
{
    progressShown = shown ? 1 : 0;
}

void stopTestPoint(const char* phase)
{
    static const char* const wanted = std::getenv("ZAHLENBILD_TEST_STOP_AT");
    static bool raised = false;
    if (wanted == nullptr || raised)
        return;
    const char* colon = std::strchr(wanted, ':');
    // The whole name has to match: with "placing:15" the length is 7, so a phase "pla" does not
    // stop. Without a colon the signal is SIGTERM.
    const std::size_t length = colon != nullptr ? static_cast<std::size_t>(colon - wanted) : std::strlen(wanted);
    if (std::strlen(phase) != length || std::strncmp(wanted, phase, length) != 0)
        return;
    raised = true;
    ::raise(colon != nullptr ? std::atoi(colon + 1) : SIGTERM);
}

} // namespace zb::cli
