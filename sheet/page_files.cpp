#include "page_files.h"

#include "terminal/console.h"
#include "terminal/system_errors.h"

#include "terminal/stop_signals.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zb::cli {

namespace {

bool failed(const QByteArray& path, int error)
{
    // Writing, a missing name can only be the folder's.
    const QString reason = error == ENOENT ? QStringLiteral("den Ordner gibt es nicht") : systemErrorText(error);
    reportError(QStringLiteral("%1: kann nicht geschrieben werden (%2)").arg(shownFileName(path), reason));
    return false;
}

// A hidden name in the target's folder, so the final rename stays on one file system. The
// target's own name is shortened as far as needed to keep the hidden one within NAME_MAX, so
// any name that may be written may also be written through a temporary file.
QByteArray temporaryPattern(const QByteArray& target)
{
    constexpr qsizetype Added = 8; // '.' before, ".XXXXXX" after
    const auto slash = target.lastIndexOf('/');
    const QByteArray name = target.mid(slash + 1);
    return target.left(slash + 1) + '.' + name.left(std::min<qsizetype>(name.size(), NAME_MAX - Added)) + ".XXXXXX";
}

// A free hidden name beside the target, not yet taken by any file.
QByteArray freeHiddenName(const QByteArray& target)
{
    QByteArray name = temporaryPattern(target);
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return {};
    ::close(fd);
    ::unlink(name.constData());
    return name;
}

// The new file gets the old one's permissions, or those a new file gets.
mode_t modeFor(const QByteArray& target)
{
    struct stat status {};
    if (::stat(target.constData(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const QByteArray& content)
{
    const char* data = content.constData();
    auto left = static_cast<std::size_t>(content.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A seam for the tests: ZAHLENBILD_TEST_NO_HARD_LINKS=1 makes every link fail as on file
// systems without hard links (FAT, exFAT), so the moving restore is what runs.
int linkUnlessRefused(const QByteArray& from, const QByteArray& to)
{
    static const bool refused = qEnvironmentVariableIntValue("ZAHLENBILD_TEST_NO_HARD_LINKS") == 1;
    if (refused) {
        errno = EPERM;
        return -1;
    }
    return ::link(from.constData(), to.constData());
}

bool exists(const QByteArray& path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

} // namespace

PageFiles::~PageFiles()
{
    for (const Pending& file : pending_)
        if (!file.temporary.isEmpty())
            ::unlink(file.temporary.constData());
}

bool PageFiles::add(const QByteArray& target, const QByteArray& content)
{
    QByteArray temporary = temporaryPattern(target);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failed(target, errno);
    pending_.push_back({target, temporary, {}, false});
    const bool written = ::fchmod(fd, modeFor(target)) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 && written)
        return failed(target, errno);
    return written || failed(target, error);
}

bool PageFiles::addWritten(const QByteArray& target,
                           const std::function<bool(QIODevice& file, QString& failure)>& write)
{
    QByteArray temporary = temporaryPattern(target);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failed(target, errno);
    pending_.push_back({target, temporary, {}, false});
    QString failure;
    bool written = ::fchmod(fd, modeFor(target)) == 0;
    if (written) {
        QFile file;
        written = file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) && write(file, failure)
            && file.flush();
    }
    written = written && ::fsync(fd) == 0;
    const int error = errno != 0 ? errno : EIO;
    if (::close(fd) != 0 && written)
        return failed(target, errno);
    if (written)
        return true;
    if (failure.isEmpty())
        return failed(target, error);
    reportError(QStringLiteral("%1: kann nicht geschrieben werden (%2)").arg(shownFileName(target), failure));
    return false;
}

// A second name for the old page, so it stays where it is while the new one is not yet in
// place; where links are not possible the old page is moved to it instead.
bool PageFiles::keepOldPage(Pending& file)
{
    if (!exists(file.target))
        return true;
    for (int attempt = 0; attempt < 3; ++attempt) {
        file.backup = freeHiddenName(file.target);
        if (file.backup.isEmpty())
            return false;
        if (!file.stale && linkUnlessRefused(file.target, file.backup) == 0)
            return true;
        if (!file.stale && errno == EEXIST)
            continue; // taken between choosing the name and linking; choose again
        if (::rename(file.target.constData(), file.backup.constData()) == 0) {
            file.movedAway = true;
            return true;
        }
        break;
    }
    file.backup.clear();
    return false;
}

// After a failure: every new page placed goes, every old and stale page is back under its
// name (a stale page not yet moved is still there).
void PageFiles::putBackOldPages()
{
    for (Pending& file : pending_) {
        const bool placed = file.temporary.isEmpty();
        if (!file.backup.isEmpty() && (placed || file.movedAway))
            ::rename(file.backup.constData(), file.target.constData());
        else if (!file.backup.isEmpty())
            ::unlink(file.backup.constData());
        else if (placed && !file.stale)
            ::unlink(file.target.constData());
        file.backup.clear();
    }
}

void PageFiles::removeWithNewPages(const QByteArray& stalePage)
{
    pending_.push_back({stalePage, {}, {}, false, true});
}

bool PageFiles::putInPlace()
{
    // A folder of the target's name would stop the rename halfway through the pages.
    for (const Pending& file : pending_) {
        struct stat status {};
        if (!file.stale && ::lstat(file.target.constData(), &status) == 0 && S_ISDIR(status.st_mode))
            return failed(file.target, EISDIR);
    }
    if (!putNewPagesInPlace())
        return false;
    for (const Pending& file : pending_) {
        if (!file.backup.isEmpty())
            ::unlink(file.backup.constData());
        if (file.stale)
            reportError(QStringLiteral("%1: alte Seite entfernt").arg(shownFileName(file.target)));
    }
    pending_.clear();
    return true;
}

// Old and stale pages kept under hidden names, then every new page renamed over its target;
// on a failure everything goes back.
bool PageFiles::putNewPagesInPlace()
{
    for (Pending& file : pending_) {
        if (!keepOldPage(file)) {
            const int error = errno;
            putBackOldPages();
            if (file.stale) {
                reportError(QStringLiteral("%1: die alte Seite kann nicht entfernt werden (%2); nichts geschrieben")
                                .arg(shownFileName(file.target), systemErrorText(error)));
                return false;
            }
            return failed(file.target, error);
        }
        stopTestPoint("keeping");
    }
    for (Pending& file : pending_) {
        if (file.stale)
            continue;
        if (::rename(file.temporary.constData(), file.target.constData()) != 0) {
            const int error = errno;
            putBackOldPages();
            return failed(file.target, error);
        }
        file.temporary.clear();
        stopTestPoint("placing");
    }
    return true;
}

} // namespace zb::cli
