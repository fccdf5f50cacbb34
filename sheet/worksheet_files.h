// Writing a worksheet as PDF (every page in one file), SVG or PNG (one file per page:
// OUT itself for a single page, OUT-1.svg, OUT-2.svg ... for more). Every file goes through a
// temporary file that replaces the target only when complete, so a failure never leaves a
// half-written file behind. Every page carries the mark of its output (page_mark.h): a name
// taken by any other file is refused before anything is drawn, and of the pages an earlier,
// longer run left only those of this output go.
#pragma once

#include "page_mark.h"
#include "worksheet.h"

#include <functional>

#include <QString>
#include <QStringList>

#include <optional>

namespace zb::cli {

// From the file name's ending (.pdf, .svg, .png, in any case); nothing for any other.
std::optional<WorksheetFormat> worksheetFormatOf(const QString& path);

QStringList worksheetFileNames(const QString& output, WorksheetFormat format, int pageCount);

// The resolution of PNG pages: 150 dots per inch unless --dpi says otherwise; an A4 page at
// the most is 4961 x 7016 pixels.
inline constexpr int DefaultPngDotsPerInch = 150;
inline constexpr int MinPngDotsPerInch = 30;
inline constexpr int MaxPngDotsPerInch = 600;

// Called after each page is drawn, with the number drawn so far; may throw to stop.
using PageDrawn = std::function<void(int pagesDrawn)>;

// Writes every file; on a failure reports it and returns false.
bool writeWorksheet(const Worksheet& sheet, const QString& output, WorksheetFormat format,
                    int pngDotsPerInch = DefaultPngDotsPerInch, const PageDrawn& pageDrawn = {});

} // namespace zb::cli
