#include "stop_signals.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace zb::cli {

namespace {

volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t deferred = 0;
volatile std::sig_atomic_t progressShown = 0;

constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void clearProgressLine()
{
    if (progressShown == 0)
        return;
    constexpr char clear[] = "\r\x1b[K";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, clear, sizeof clear - 1);
    progressShown = 0;
}

extern "C" void onStopSignal(int signal)
{
    clearProgressLine();
    if (deferred != 0) {
        requested = signal;
        return;
    }
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

void install()
{
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : StopSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (const int signal : StopSignals) {
        // A signal ignored by whoever started the program (nohup) stays ignored.
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

void catchStopSignals()
{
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
    const int signal = requested != 0 ? static_cast<int>(requested) : SIGTERM;
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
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
    const std::size_t length = colon != nullptr ? static_cast<std::size_t>(colon - wanted) : std::strlen(wanted);
    if (std::strlen(phase) != length || std::strncmp(wanted, phase, length) != 0)
        return;
    raised = true;
    ::raise(colon != nullptr ? std::atoi(colon + 1) : SIGTERM);
}

} // namespace zb::cli
