// The table of output formats: for each, the file name's ending, how its pages carry the mark
// of their output (page_mark.h), whether it holds every page or one page a file, and how it
// is written. A new format is one more row.
#pragma once

#include "page_mark.h"
#include "worksheet.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QIODevice;

namespace zb::cli {

// Called after each page is drawn, with the number drawn so far; may throw to stop.
using PageDrawn = std::function<void(int pagesDrawn)>;

struct OutputFormat {
    QString ending;       // ".pdf", compared in any case
    WorksheetFormat mark; // where its pages keep their mark
    bool filePerPage;     // one file a page (OUT-1.svg ...) rather than every page in one
    // Every page of the range into the open file, page by page, the file marked with `mark`
    // (for a format holding every page); false, and why, when the drawing cannot begin or
    // ends in a fault. It stops at the first write the file did not take.
    std::function<bool(const Worksheet& sheet, PageRange pages, const QString& mark, const PageDrawn& pageDrawn,
                       QIODevice& file, QString& failure)>
        writeDocument;
    // One page's file content, marked with `mark` (for a format with a file a page); empty,
    // and why in `failure` when it is known, when the page cannot be drawn.
    std::function<QByteArray(const Worksheet& sheet, int page, int dotsPerInch, const QString& mark, QString& failure)>
        pageContent;
};

const std::vector<OutputFormat>& outputFormats();

} // namespace zb::cli
