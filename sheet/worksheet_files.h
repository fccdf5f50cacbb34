// Writing a worksheet as PDF (every page in one file), SVG or PNG (one file per page:
// OUT itself for a single page, OUT-1.svg, OUT-2.svg ... for more). Every file goes through a
// temporary file that replaces the target only when complete, so a failure never leaves a
// half-written file behind.
#pragma once

#include "worksheet.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zb::cli {

enum class WorksheetFormat { Pdf, Svg, Png };

// From the file name's ending (.pdf, .svg, .png, in any case); nothing for any other.
std::optional<WorksheetFormat> worksheetFormatOf(const QString& path);

QStringList worksheetFileNames(const QString& output, WorksheetFormat format, int pageCount);

// The resolution of PNG pages: 150 dots per inch unless --dpi says otherwise; an A4 page at
// the most is 4961 x 7016 pixels.
inline constexpr int DefaultPngDotsPerInch = 150;
inline constexpr int MinPngDotsPerInch = 30;
inline constexpr int MaxPngDotsPerInch = 600;

// Writes every file; on a failure reports it and returns false.
bool writeWorksheet(const Worksheet& sheet, const QString& output, WorksheetFormat format,
                    int pngDotsPerInch = DefaultPngDotsPerInch);

} // namespace zb::cli
