#include "output_lock.h"

#include "terminal/abrupt_end.h"
#include "terminal/console.h"
#include "terminal/message_text.h"
#include "terminal/stop_signals.h"
#include "terminal/system_errors.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zb::cli {

namespace {

const QByteArray LockSuffix = ".zahlenbild-cli-sperre";
// What a lock file holds, so a file of the same name that is not a lock is never removed.
const QByteArray LockContent = "zahlenbild-cli: ein Druck schreibt in diese Ausgabe\n";
constexpr auto Pause = std::chrono::milliseconds(100);
// A print writes its lock file at once after creating it; one still empty after this long was
// left by a print killed in between.
constexpr std::time_t LeftEmptyAfterSeconds = 10;

// "blatt-2-1.svg" is "blatt.svg" without its page numbers.
QByteArray withoutPageNumbers(QByteArray name)
{
    const auto dot = name.lastIndexOf('.');
    if (dot <= 0)
        return name;
    const QByteArray ending = name.mid(dot);
    QByteArray stem = name.left(dot);
    for (;;) {
        qsizetype digits = stem.size();
        while (digits > 0 && stem[digits - 1] >= '0' && stem[digits - 1] <= '9')
            --digits;
        if (digits == stem.size() || digits < 2 || stem[digits - 1] != '-')
            break;
        stem.truncate(digits - 1);
    }
    return stem + ending;
}

// A hidden name beside the output, shortened to fit NAME_MAX like the temporary files.
QByteArray lockPath(const QByteArray& output)
{
    const auto slash = output.lastIndexOf('/');
    const QByteArray name = withoutPageNumbers(output.mid(slash + 1));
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
    const QByteArray folder = path_.left(path_.lastIndexOf('/') + 1);
    folder_ = ::open(folder.isEmpty() ? "." : folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        const Attempt attempt = tryOnce();
        if (attempt != Attempt::Busy)
            return;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        pauseUnlessStopped(static_cast<int>(Pause.count()));
    }
    error_ = messageWith(QStringLiteral("%1: ein anderer Druck schreibt gerade in diese Ausgabe; bitte warten, bis er "
                                        "fertig ist"),
                         shownFileName(shownOutput_));
}

OutputLock::~OutputLock()
{
    if (fd_ >= 0) {
        // Removed while still held, so a waiting print never locks a file that is already gone.
        const QByteArray name = path_.mid(path_.lastIndexOf('/') + 1);
        if (folder_ < 0 || ::unlinkat(folder_, name.constData(), 0) != 0)
            ::unlink(path_.constData());
        keepAtAbruptEnd(path_);
        ::close(fd_);
    }
    if (folder_ >= 0)
        ::close(folder_);
}

QByteArray OutputLock::pathFor(const QByteArray& output)
{
    return lockPath(output);
}

OutputLock::Attempt OutputLock::tryOnce()
{
    const int fd = ::open(path_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST)
        return takeOverIfLeft();
    if (fd < 0) {
        error_ = messageWith(QStringLiteral("%1: kann nicht geschrieben werden (%2)"), shownFileName(shownOutput_),
                             errno == ENOENT ? QStringLiteral("den Ordner gibt es nicht") : systemErrorText(errno));
        return Attempt::Failed;
    }
    removeAtAbruptEnd(path_);
    ::flock(fd, LOCK_EX);
    const ssize_t written = ::write(fd, LockContent.constData(), static_cast<std::size_t>(LockContent.size()));
    if (written != LockContent.size()) {
        error_ = messageWith(QStringLiteral("%1: kann nicht geschrieben werden (%2)"), shownFileName(shownOutput_),
                             systemErrorText(written < 0 ? errno : ENOSPC));
        ::unlink(path_.constData());
        keepAtAbruptEnd(path_);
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
    // Never blocked by a FIFO, never through a symbolic link.
    const int fd = ::open(path_.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ELOOP) {
        error_ = messageWith(QStringLiteral("%1: die Sperrdatei %2 ist eine symbolische Verknüpfung; ihr wird nicht "
                                            "gefolgt, nichts geschrieben (bitte die Verknüpfung wegräumen)"),
                             shownFileName(shownOutput_), shownFileName(path_));
        return Attempt::Failed;
    }
    if (fd < 0)
        return Attempt::Busy; // gone meanwhile: try again
    struct stat kind {};
    if (::fstat(fd, &kind) != 0 || !S_ISREG(kind.st_mode)) {
        ::close(fd);
        error_ = messageWith(QStringLiteral("%1: die Datei %2 ist im Weg; sie gehört nicht zu diesem Programm"),
                             shownFileName(shownOutput_), shownFileName(path_));
        return Attempt::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return Attempt::Busy;
    }
    // Nobody holds it. Empty: its print is between creating and writing it, or was killed
    // right there long ago.
    const bool lock = holdsLockContent(fd);
    struct stat status {};
    const bool empty = ::fstat(fd, &status) == 0 && status.st_size == 0;
    const bool emptyLongAgo = empty && std::time(nullptr) - status.st_mtime > LeftEmptyAfterSeconds;
    if ((lock || emptyLongAgo) && sameFile(fd, path_))
        ::unlink(path_.constData());
    ::close(fd);
    if (lock || empty)
        return Attempt::Busy;
    error_ = messageWith(QStringLiteral("%1: die Datei %2 ist im Weg; sie gehört nicht zu diesem Programm"),
                         shownFileName(shownOutput_), shownFileName(path_));
    return Attempt::Failed;
}

} // namespace zb::cli
