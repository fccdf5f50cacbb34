// The files of one worksheet, put in place together. Each is written whole under a temporary
// name beside its target first; only when every one is written and no target is in the way
// are they renamed over their targets. The old pages, and the stale pages of an earlier,
// longer run that go, are kept under hidden names until every new page is in place, and put
// back when one cannot be, so a failure leaves neither half a file nor some of the pages:
// every page is new and every stale page gone, or everything is as it was. A stop signal that
// comes while the pages are put in place is only remembered (stop_signals.h), so the stop
// comes after the last rename. Names are bytes, exactly as given on the command line.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QIODevice;

namespace zb::cli {

class PageFiles {
public:
    PageFiles() = default;
    PageFiles(const PageFiles&) = delete;
    PageFiles& operator=(const PageFiles&) = delete;
    // Temporary files not put in place are removed.
    ~PageFiles();

    // Writes `content` to a temporary file for `target`; false (reported) on a failure.
    bool add(const QByteArray& target, const QByteArray& content);
    // The same for a file written piece by piece (a PDF page by page), so it is never held
    // whole in memory: `write` writes into the open temporary file and returns false when it
    // cannot (the failure is then reported with `failure`, as the reason).
    bool addWritten(const QByteArray& target, const std::function<bool(QIODevice& file, QString& failure)>& write);
    // A stale page that goes when the new pages are put in place (and stays when they are not).
    void removeWithNewPages(const QByteArray& stalePage);
    // Renames every temporary file over its target and removes the stale pages, each named on
    // standard error; false (reported, every old page back in place) on a failure.
    bool putInPlace();

private:
    struct Pending {
        QByteArray target;
        QByteArray temporary; // empty once renamed over the target; empty for a stale page
        QByteArray backup;    // the old page's second name; empty when there was none
        bool movedAway = false; // the old page was renamed to the backup, not linked
        bool stale = false;     // no new page: the old one goes
    };
    bool keepOldPage(Pending& file);
    bool putNewPagesInPlace();
    void putBackOldPages();

    std::vector<Pending> pending_;
};

} // namespace zb::cli
