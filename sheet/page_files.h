// The files of one worksheet, put in place together. Each is written whole under a temporary
// name beside its target first, every write checked; only when every one is written are they
// put over their targets. Ownership holds at that moment: a page goes only where the name
// still holds what was checked before drawing (nothing, or that very page of this output),
// so a file saved at a page name meanwhile is never overwritten: the new page is swapped in
// atomically (renameat2 RENAME_EXCHANGE, or RENAME_NOREPLACE for a free name), and when the
// page swapped out is not the one checked, it goes back. The old pages, and the stale pages
// of an earlier, longer run that go, are kept under hidden names until every new page is in
// place, and put back when one cannot be, so a failure leaves neither half a file nor some of
// the pages: every page is new and every stale page gone, or everything is as it was. A stop
// signal that comes while the pages are put in place is only remembered (stop_signals.h), so
// the stop comes after the last rename. Names are bytes, exactly as given on the command line.
#pragma once

#include "page_mark.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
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

    // Writes `content` to a temporary file for `target`, which held `found` when it was
    // checked; false (reported) on a failure.
    bool add(const QByteArray& target, const FoundAtName& found, const QByteArray& content);
    // The same for a file written piece by piece (a PDF page by page), so it is never held
    // whole in memory: `write` writes into the open temporary file and returns false when it
    // cannot (the failure is then reported with `failure`, as the reason). A write the device
    // could not do counts as a failure even when `write` did not notice it.
    bool addWritten(const QByteArray& target, const FoundAtName& found,
                    const std::function<bool(QIODevice& file, QString& failure)>& write);
    // A stale page, found as `found`, that goes when the new pages are put in place (and
    // stays when they are not).
    void removeWithNewPages(const QByteArray& stalePage, const FoundAtName& found);
    // Puts every temporary file over its target and removes the stale pages, each named on
    // standard error; false (reported, every old page back in place) on a failure.
    bool putInPlace();

private:
    struct Pending {
        QByteArray target;
        FoundAtName found;    // what the target held when it was checked
        QByteArray temporary; // the new page; empty once it is in place, and for a stale page
        dev_t device = 0;     // the new page's identity, so taking it back takes only it
        ino_t inode = 0;
        QByteArray backup;    // the old page's hidden name while the new one is in place
        bool stale = false;   // no new page: the old one goes
        bool placed = false;
        int folder = -1;      // the folder the temporary file was made in
    };
    bool startTemporary(const QByteArray& target, const FoundAtName& found, int& fd);
    int folderOf(const QByteArray& target);
    bool moveStalePage(Pending& file);
    bool placeNewPage(Pending& file);
    bool putNewPagesInPlace();
    void putBackOldPages();

    std::vector<Pending> pending_;
    // Each target folder, held open from the first temporary file on: the temporary files
    // not put in place are removed from the folder they were made in, even when its name has
    // been given to another folder (or a link to one) meanwhile.
    std::map<QByteArray, int> folders_;
};

} // namespace zb::cli
