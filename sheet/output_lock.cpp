#include "output_lock.h"

#include "terminal/console.h"
#include "terminal/system_errors.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zb::cli {

namespace {

const QByteArray LockSuffix = ".zahlenbild-cli-sperre";
// What a lock file holds, so a file of the same name that is not a lock is never removed.
const QByteArray LockContent = "zahlenbild-cli: ein Druck schreibt in diese Ausgabe\n";
constexpr auto Pause = std::chrono::milliseconds(100);

// A hidden name beside the output, shortened to fit NAME_MAX like the temporary files.
QByteArray lockPath(const QByteArray& output)
{
    const auto slash = output.lastIndexOf('/');
    const QByteArray name = output.mid(slash + 1);
    const qsizetype room = NAME_MAX - 1 - LockSuffix.size();
    return output.left(slash + 1) + '.' + name.left(std::min(name.size(), room)) + LockSuffix;
}

bool sameFile(int fd, const QByteArray& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

bool holdsLockContent(int fd)
{
    QByteArray content(LockContent.size() + 1, '\0');
    const ssize_t n = ::pread(fd, content.data(), static_cast<std::size_t>(content.size()), 0);
    return n == LockContent.size() && content.left(n) == LockContent;
}

} // namespace

OutputLock::OutputLock(const QByteArray& output, int waitMilliseconds)
    : path_(lockPath(output)), shownOutput_(output)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        const Attempt attempt = tryOnce();
        if (attempt != Attempt::Busy)
            return;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(Pause);
    }
    error_ = QStringLiteral("%1: ein anderer Druck schreibt gerade in diese Ausgabe; bitte warten, bis er fertig ist")
                 .arg(shownFileName(shownOutput_));
}

OutputLock::~OutputLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so a waiting print never locks a file that is already gone.
    ::unlink(path_.constData());
    ::close(fd_);
}

OutputLock::Attempt OutputLock::tryOnce()
{
    const int fd = ::open(path_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST)
        return takeOverIfLeft();
    if (fd < 0) {
        error_ = QStringLiteral("%1: kann nicht geschrieben werden (%2)")
                     .arg(shownFileName(shownOutput_), errno == ENOENT ? QStringLiteral("den Ordner gibt es nicht")
                                                                       : systemErrorText(errno));
        return Attempt::Failed;
    }
    ::flock(fd, LOCK_EX);
    if (::write(fd, LockContent.constData(), static_cast<std::size_t>(LockContent.size())) != LockContent.size()) {
        error_ = QStringLiteral("%1: kann nicht geschrieben werden (%2)").arg(shownFileName(shownOutput_), systemErrorText(errno));
        ::unlink(path_.constData());
        ::close(fd);
        return Attempt::Failed;
    }
    fd_ = fd;
    return Attempt::Held;
}

// The lock file is there: a print holds it (busy), it was left by a print that ended without
// removing it (removed, and the next attempt creates it afresh), or it is no lock at all.
OutputLock::Attempt OutputLock::takeOverIfLeft()
{
    const int fd = ::open(path_.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Attempt::Busy; // gone meanwhile, or not a plain file: try again
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return Attempt::Busy;
    }
    // Nobody holds it. Empty: its print is between creating and writing it.
    const bool lock = holdsLockContent(fd);
    struct stat status {};
    const bool empty = ::fstat(fd, &status) == 0 && status.st_size == 0;
    if (lock && sameFile(fd, path_))
        ::unlink(path_.constData());
    ::close(fd);
    if (lock || empty)
        return Attempt::Busy;
    error_ = QStringLiteral("%1: die Datei %2 ist im Weg; sie gehört nicht zu diesem Programm")
                 .arg(shownFileName(shownOutput_), shownFileName(path_));
    return Attempt::Failed;
}

} // namespace zb::cli
