#include "page_files.h"

#include "checked_file.h"
#include "terminal/abrupt_end.h"
#include "terminal/console.h"
#include "terminal/message_text.h"
#include "terminal/stop_signals.h"
#include "terminal/system_errors.h"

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
    reportError(messageWith(QStringLiteral("%1: kann nicht geschrieben werden (%2)"), shownFileName(path), reason));
    return false;
}

bool changedMeanwhile(const QByteArray& path)
{
    reportError(messageWith(QStringLiteral("%1: die Datei wurde während des Drucks angelegt oder ausgetauscht und bleibt, "
                                           "wie sie ist; nichts geschrieben"),
                            shownFileName(path)));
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

// renameat2 with its flags; a seam for the tests: ZAHLENBILD_TEST_PLAIN_RENAME=1 makes the
// flags unknown, as on file systems without them, so the plain renames are what runs.
int renameWith(const QByteArray& from, const QByteArray& to, unsigned flags)
{
    static const bool plain = qEnvironmentVariableIntValue("ZAHLENBILD_TEST_PLAIN_RENAME") == 1;
    if (plain && flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), flags);
}

bool exists(const QByteArray& path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

// Renames `from` to `to` only while `to` is free: RENAME_NOREPLACE, or a hard link where the
// flag is unknown (a link never replaces either), or a check and a plain rename where the
// file system has no links. 0, or -1 with errno (EEXIST: `to` is taken).
int renameToFreeName(const QByteArray& from, const QByteArray& to)
{
    if (renameWith(from, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return -1;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno == EEXIST || errno == ENOENT || errno == ENOSPC || errno == EIO || errno == EROFS || errno == EACCES)
        return -1;
    if (exists(to)) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.constData(), to.constData());
}

// Whether `path` is the very file found before: the same file, unchanged since.
bool stillFound(const QByteArray& path, const FoundAtName& found)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && status.st_dev == found.device && status.st_ino == found.inode
        && status.st_size == found.size && status.st_mtim.tv_sec == found.modified.tv_sec
        && status.st_mtim.tv_nsec == found.modified.tv_nsec;
}

bool isFile(const QByteArray& path, dev_t device, ino_t inode)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && status.st_dev == device && status.st_ino == inode;
}


} // namespace

PageFiles::~PageFiles()
{
    for (const Pending& file : pending_)
        if (!file.temporary.isEmpty()) {
            const QByteArray name = file.temporary.mid(file.temporary.lastIndexOf('/') + 1);
            if (file.folder < 0 || ::unlinkat(file.folder, name.constData(), 0) != 0)
                ::unlink(file.temporary.constData());
            keepAtAbruptEnd(file.temporary);
        }
    for (const auto& [path, fd] : folders_)
        if (fd >= 0)
            ::close(fd);
}

int PageFiles::folderOf(const QByteArray& target)
{
    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    const auto known = folders_.find(folder);
    if (known != folders_.end())
        return known->second;
    const int fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    folders_.emplace(folder, fd);
    return fd;
}

bool PageFiles::startTemporary(const QByteArray& target, const FoundAtName& found, int& fd)
{
    const int folder = folderOf(target);
    QByteArray temporary = temporaryPattern(target);
    fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failed(target, errno);
    removeAtAbruptEnd(temporary);
    Pending file;
    file.folder = folder;
    file.target = target;
    file.found = found;
    file.temporary = temporary;
    struct stat status {};
    if (::fstat(fd, &status) == 0) {
        file.device = status.st_dev;
        file.inode = status.st_ino;
    }
    pending_.push_back(std::move(file));
    if (::fchmod(fd, modeFor(target)) == 0)
        return true;
    const int error = errno;
    ::close(fd);
    return failed(target, error);
}

bool PageFiles::add(const QByteArray& target, const FoundAtName& found, const QByteArray& content)
{
    return addWritten(target, found, [&content](QIODevice& file, QString&) {
        return file.write(content) == content.size();
    });
}

bool PageFiles::addWritten(const QByteArray& target, const FoundAtName& found,
                           const std::function<bool(QIODevice& file, QString& failure)>& write)
{
    int fd = -1;
    if (!startTemporary(target, found, fd))
        return false;
    QString failure;
    CheckedFile file(fd);
    const bool drawn = write(file, failure);
    // Whatever the writer says, a write the file did not take fails the whole file.
    int error = file.finish();
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return failed(target, error);
    if (drawn)
        return true;
    if (failure.isEmpty())
        return failed(target, EIO);
    reportError(messageWith(QStringLiteral("%1: kann nicht geschrieben werden (%2)"), shownFileName(target), failure));
    return false;
}

void PageFiles::removeWithNewPages(const QByteArray& stalePage, const FoundAtName& found)
{
    Pending file;
    file.target = stalePage;
    file.found = found;
    file.stale = true;
    pending_.push_back(std::move(file));
}

// The stale page moves to a hidden name, from where it goes once every new page is in place;
// a file that is not the page found goes straight back.
bool PageFiles::moveStalePage(Pending& file)
{
    const QByteArray backup = freeHiddenName(file.target);
    if (backup.isEmpty() || ::rename(file.target.constData(), backup.constData()) != 0) {
        const int error = backup.isEmpty() ? ENOSPC : errno;
        reportError(messageWith(QStringLiteral("%1: die alte Seite kann nicht entfernt werden (%2); nichts geschrieben"),
                                shownFileName(file.target), systemErrorText(error)));
        return false;
    }
    if (!stillFound(backup, file.found)) {
        renameToFreeName(backup, file.target);
        return changedMeanwhile(file.target);
    }
    file.backup = backup;
    return true;
}

// The new page goes where the name still holds what was checked: a free name stays free for
// it alone (RENAME_NOREPLACE); an old page is swapped with it in one step, and when what came
// out is not the old page, it is swapped back.
bool PageFiles::placeNewPage(Pending& file)
{
    if (!file.found.present()) {
        if (renameToFreeName(file.temporary, file.target) != 0)
            return errno == EEXIST ? changedMeanwhile(file.target) : failed(file.target, errno);
    } else if (renameWith(file.temporary, file.target, RENAME_EXCHANGE) == 0) {
        // The temporary name now holds what stood at the target.
        if (!stillFound(file.temporary, file.found)) {
            renameWith(file.temporary, file.target, RENAME_EXCHANGE);
            return changedMeanwhile(file.target);
        }
        file.backup = file.temporary;
    } else if (errno == ENOENT) {
        return changedMeanwhile(file.target); // the old page has gone meanwhile
    } else if (errno != EINVAL) {
        return failed(file.target, errno);
    } else {
        // Without the exchange: the old page moves aside, checked, and the new one follows.
        const QByteArray backup = freeHiddenName(file.target);
        if (backup.isEmpty() || ::rename(file.target.constData(), backup.constData()) != 0)
            return failed(file.target, backup.isEmpty() ? ENOSPC : errno);
        if (!stillFound(backup, file.found)) {
            renameToFreeName(backup, file.target);
            return changedMeanwhile(file.target);
        }
        if (renameToFreeName(file.temporary, file.target) != 0) {
            const int error = errno;
            // A file saved there meanwhile is newer than the old page, which goes.
            if (error == EEXIST) {
                ::unlink(backup.constData());
                return changedMeanwhile(file.target);
            }
            ::rename(backup.constData(), file.target.constData());
            return failed(file.target, error);
        }
        file.backup = backup;
    }
    keepAtAbruptEnd(file.temporary);
    file.temporary.clear();
    file.placed = true;
    return true;
}

// After a failure: every new page placed goes, every old and stale page is back under its
// name (a stale page not yet moved is still there).
void PageFiles::putBackOldPages()
{
    for (auto file = pending_.rbegin(); file != pending_.rend(); ++file) {
        if (!file->backup.isEmpty())
            ::rename(file->backup.constData(), file->target.constData());
        else if (file->placed && isFile(file->target, file->device, file->inode))
            ::unlink(file->target.constData());
        file->backup.clear();
        file->placed = false;
    }
}

bool PageFiles::putInPlace()
{
    if (!putNewPagesInPlace())
        return false;
    for (const Pending& file : pending_) {
        if (!file.backup.isEmpty())
            ::unlink(file.backup.constData());
        if (file.stale)
            reportError(messageWith(QStringLiteral("%1: alte Seite entfernt"), shownFileName(file.target)));
    }
    pending_.clear();
    return true;
}

// Stale pages moved aside, then every new page put over its target; on a failure everything
// goes back.
bool PageFiles::putNewPagesInPlace()
{
    for (const bool stale : {true, false})
        for (Pending& file : pending_) {
            if (file.stale != stale)
                continue;
            if (file.found.present())
                stopTestPoint("keeping");
            if (!(stale ? moveStalePage(file) : placeNewPage(file))) {
                putBackOldPages();
                return false;
            }
            stopTestPoint("placing");
        }
    return true;
}

} // namespace zb::cli
