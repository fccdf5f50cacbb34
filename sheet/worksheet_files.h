// Writing a worksheet as PDF (every page in one file), SVG or PNG (one file per page:
// OUT itself for a single page, OUT-1.svg, OUT-2.svg ... for more), into one output or two
// (the pupil pages and the solutions apart). Every file goes through a temporary file that
// replaces the target only when complete, and all outputs are put in place together, so a
// failure never leaves a half-written file behind. Every page carries the mark of its output
// (page_mark.h): a name taken by any other file is refused before anything is drawn, and of
// the pages an earlier, longer run left only those of this output go.
#pragma once

#include "output_formats.h"
#include "worksheet.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zb::cli {

// The row of the table of output formats for the file name's ending (.pdf, .svg, .png, in
// any case); nothing for any other.
std::optional<const OutputFormat*> worksheetFormatOf(const QString& path);

// ".pdf, .svg oder .png": the endings for a message.
QString worksheetEndings();

QStringList worksheetFileNames(const QString& output, const OutputFormat* format, int pageCount);

// The resolution of PNG pages: 150 dots per inch unless --dpi says otherwise; an A4 page at
// the most is 4961 x 7016 pixels.
inline constexpr int DefaultPngDotsPerInch = 150;
inline constexpr int MinPngDotsPerInch = 30;
inline constexpr int MaxPngDotsPerInch = 600;

// One output: a file name and the worksheet's pages it holds.
struct WorksheetOutput {
    QString name;
    const OutputFormat* format = nullptr;
    PageRange pages;
};

// Writes every file of every output, put in place together; on a failure reports it and
// returns false, and no output has changed. `pageDrawn` counts the pages of all outputs.
bool writeWorksheet(const Worksheet& sheet, const std::vector<WorksheetOutput>& outputs,
                    int pngDotsPerInch = DefaultPngDotsPerInch, const PageDrawn& pageDrawn = {});

} // namespace zb::cli
