/*
 * Ends the program with one message and status 1 when normal unwinding is not possible. A print
 * names its files in a list shared by all threads and takes them off again once they are settled;
 * the allocation and terminate handlers both lead to endAbruptly(), which deletes what is still
 * listed. installAbruptEnds() has to run before the first file is named, so the list has its room
 * while memory is there.
 */
#include "abrupt_end.h"

#include "stop_signals.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <unistd.h>
#include <vector>

namespace zb::cli {

namespace {

std::mutex filesGuard;
// Room kept in advance, so naming a file rarely needs new memory and the end never does.
std::vector<QByteArray>& filesToRemove()
{
    static std::vector<QByteArray> files = [] {
        std::vector<QByteArray> reserved;
        reserved.reserve(64);
        return reserved;
    }();
    return files;
}

void writeAll(const char* text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

void onAllocationFailed()
{
    endAbruptly(OutOfMemoryText);
}

void onTerminate()
{
    const char* message = "ein unerwarteter Fehler hat den Befehl beendet";
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            message = OutOfMemoryText;
        } catch (...) {
        }
    }
    endAbruptly(message);
}

} // namespace

void installAbruptEnds()
{
    // operator new tries again whenever its handler returns; this one does not return, so a failed
    // allocation ends the program here instead of throwing.
    std::set_new_handler(onAllocationFailed);
    std::set_terminate(onTerminate);
    std::signal(SIGXFSZ, SIG_IGN);
    filesToRemove();
}

void removeAtAbruptEnd(const QByteArray& path)
{
    const std::lock_guard lock(filesGuard);
    filesToRemove().push_back(path);
}

void keepAtAbruptEnd(const QByteArray& path)
{
    const std::lock_guard lock(filesGuard);
    auto& files = filesToRemove();
    // One entry goes per call, so a path named twice stays listed once; an unknown path changes
    // nothing.
    for (auto file = files.begin(); file != files.end(); ++file)
        if (*file == path) {
            files.erase(file);
            return;
        }
}

void endAbruptly(const char* message)
{
    // Another thread may hold the guard while it ends this way too; the first one ends it.
    static std::atomic_flag ending = ATOMIC_FLAG_INIT;
    if (ending.test_and_set())
        for (;;)
            ::pause();
    clearProgressLine();
    // Read without filesGuard: this thread may hold it already, when push_back() in
    // removeAtAbruptEnd() ran out of memory, and locking again would hang.
    for (const QByteArray& file : filesToRemove())
        ::unlink(file.constData());
    writeAll("zahlenbild-cli: ");
    writeAll(message);
    writeAll("\n");
    ::_exit(1);
}

} // namespace zb::cli
