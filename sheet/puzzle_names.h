// The puzzles' names as a sheet prints them: always in full, so pupils can say which puzzle
// they mean. When a name does not fit its line and every name on the sheet begins with the
// same part ("Startwert 2024, mittel, Nr. 7", "Startwert 2024, mittel, Nr. 8"), the sheet
// says that part once in its head and each puzzle only the rest ("Nr. 7"), as a teacher
// would; whatever is still too long wraps onto further lines, never cut.
#pragma once

#include "model/puzzle_file.h"
#include "render/picture_text.h"

#include <QFont>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace zb::cli {

struct SheetNames {
    QString common;             // the part said once in the head; empty when none is
    std::vector<QString> shown; // each puzzle's name as printed, in the puzzles' order
};

// The part all names begin with, ending where a name's part ends (before ", ", ": ", " · ",
// " – " or " - "), when every name goes on past it; empty otherwise or for one puzzle.
QString commonNamePart(const std::vector<QString>& names);

// Whether puzzle `index`'s name fits one line where it is printed.
using NameFits = std::function<bool(const QString& name, std::size_t index)>;

// The full names, or the common part and the rests when some name does not fit.
SheetNames sheetNames(const std::vector<PuzzleRecord>& puzzles, const NameFits& fits);

// A name broken at spaces into lines no wider than `width` in `font`.
std::vector<PictureTextLine> nameLines(const QString& name, const QFont& font, double width);

// Paints the lines from `top` down, one picture-text line height apart; returns the height.
double paintNameLines(QPainter& painter, const std::vector<PictureTextLine>& lines, const QFont& font,
                      QPointF topLeft);

} // namespace zb::cli
