// The files of one worksheet, put in place together. Each is written whole under a temporary
// name beside its target first; only when every one is written and no target is in the way
// are they renamed over their targets. The old pages are kept under hidden names until every
// new page is in place, and put back when one cannot be, so a failure leaves neither half a
// file nor some of the pages: every page is new, or every page is as it was. Names are bytes,
// exactly as given on the command line.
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
    // Renames every temporary file over its target; false (reported, every old page back in
    // place) on a failure.
    bool putInPlace();

private:
    struct Pending {
        QByteArray target;
        QByteArray temporary; // empty once renamed over the target
        QByteArray backup;    // the old page's second name; empty when there was none
        bool movedAway = false; // the old page was renamed to the backup, not linked
    };
    bool keepOldPage(Pending& file);
    void putBackOldPages();

    std::vector<Pending> pending_;
};

// Whether a file is a page this program wrote (it carries the program's mark).
using OwnPageTest = std::function<bool(const QByteArray& path)>;

// After a run of SVG or PNG pages: removes the pages of an earlier, longer run of the same
// name (OUT-4.svg after three pages; OUT-1.svg ... after a single OUT.svg) and a single OUT.svg
// once there are several pages, so no old page is mistaken for part of the new worksheet.
// Only pages this program wrote go, each named on standard error; any other file stays.
bool removeStalePages(const QByteArray& output, int pageCount, const OwnPageTest& isOwnPage);

} // namespace zb::cli
