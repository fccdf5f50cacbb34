// The puzzles' names as a sheet prints them: always in full, so pupils can say which puzzle
// they mean. A name the generator gave ("Startwert 2024, mittel, Nr. 7") is printed as a
// pupil says it, "Aufgabe 7 (mittel)" after its place on the sheet, with the generator's
// name in small print, where a teacher finds it again; a name of one's own stays as given.
// When a name does not fit its line and every name on the sheet begins with the same part,
// the sheet says that part once in its head and each puzzle only the rest, as a teacher would;
// whatever is still too long wraps inside its box, at spaces, after hyphens and, for a word
// longer than the box, inside the word: never cut, never past its box.
#pragma once

#include "model/puzzle_file.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QPointF;

namespace zb::cli {

struct SheetNames {
    QString common;             // the part said once in the head; empty when none is
    std::vector<QString> shown; // each puzzle's name as printed, in the puzzles' order
    std::vector<QString> small; // the generator's name in small print; empty for one's own
};

// The generator's names: "Startwert 7, Nr. 2" and "Startwert 7, schwer, Nr. 2" (its level).
struct GeneratedName {
    QString level; // empty when the name has none
};
std::optional<GeneratedName> generatedNameOf(const QString& name);

// The part all names begin with, ending where a name's part ends (before ", ", ": ", " · ",
// " – " or " - "), when every name goes on past it; empty otherwise or for one puzzle.
QString commonNamePart(const std::vector<QString>& names);

// Whether puzzle `index`'s name fits one line where it is printed.
using NameFits = std::function<bool(const QString& name, std::size_t index)>;

// The names as printed: generated ones as "Aufgabe K (level)" (`levels` gives the level word
// for a generated name without one, empty when unknown); own names in full, or the common
// part and the rests when some name does not fit.
SheetNames sheetNames(const std::vector<PuzzleRecord>& puzzles, const std::vector<QString>& levels,
                      const NameFits& fits);

// A name broken into lines no wider than `width` in `font`: at spaces, after a hyphen or
// dash, and inside a word wider than the line. Joined, the lines give the name again (less
// the spaces where a line ends).
QStringList nameLines(const QString& name, const QFont& font, double width);

// The height a line of names takes in the font.
double nameLineHeight(const QFont& font);

// Paints the lines from `topLeft` down, one name line height apart; returns the height.
double paintNameLines(QPainter& painter, const QStringList& lines, const QFont& font, QPointF topLeft);

} // namespace zb::cli
