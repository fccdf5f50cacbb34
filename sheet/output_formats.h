// The table of output formats: for each, the file name's ending, whether it holds every page
// or one page a file, how it is written, and the mark that tells a page this program wrote.
// A new format is one more row.
#pragma once

#include "worksheet.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QIODevice;

namespace zb::cli {

struct OutputFormat {
    QString ending;   // ".pdf", compared in any case
    bool filePerPage; // one file a page (OUT-1.svg ...) rather than every page in one
    // Every page of the range into the open file, page by page (for a format holding every
    // page); false, and why, when the drawing cannot begin.
    std::function<bool(const Worksheet& sheet, PageRange pages, QIODevice& file, QString& failure)> writeDocument;
    // One page's file content (for a format with a file a page); empty when the drawing
    // cannot begin.
    std::function<QByteArray(const Worksheet& sheet, int page, int dotsPerInch)> pageContent;
    // Stands within the first MarkWithin bytes of every page file the program writes.
    QByteArray mark;
};

inline constexpr qsizetype MarkWithin = 4096;

const std::vector<OutputFormat>& outputFormats();

} // namespace zb::cli
