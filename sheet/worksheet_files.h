// Writing a worksheet as PDF (every page in one file), SVG or PNG (one file per page:
// OUT itself for a single page, OUT-1.svg, OUT-2.svg ... for more). Every file goes through a
// temporary file that replaces the target only when complete, so a failure never leaves a
// half-written file behind.
#pragma once

#include "worksheet.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zb::cli {

struct OutputFormat;
// A row of the table of output formats (see output_formats.h).
using WorksheetFormat = const OutputFormat*;

// From the file name's ending (.pdf, .svg, .png, in any case); nothing for any other.
std::optional<WorksheetFormat> worksheetFormatOf(const QString& path);

// "AUSGABE.pdf, .svg oder .png": the endings for a message.
QString worksheetEndings();

QStringList worksheetFileNames(const QString& output, WorksheetFormat format, int pageCount);

// The resolution of PNG pages: 150 dots per inch unless --dpi says otherwise; an A4 page at
// the most is 4961 x 7016 pixels.
inline constexpr int DefaultPngDotsPerInch = 150;
inline constexpr int MinPngDotsPerInch = 30;
inline constexpr int MaxPngDotsPerInch = 600;

// One output: a file name and the worksheet's pages it holds.
struct WorksheetOutput {
    QString name;
    WorksheetFormat format = nullptr;
    PageRange pages;
};

// Writes every file of every output, put in place together; on a failure reports it and
// returns false, and no output has changed.
bool writeWorksheet(const Worksheet& sheet, const std::vector<WorksheetOutput>& outputs,
                    int pngDotsPerInch = DefaultPngDotsPerInch);

} // namespace zb::cli
