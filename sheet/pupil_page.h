// The puzzles on a pupil page: where each stands for 1 ... 6 puzzles a page (one column up to
// three, two columns from four), and one puzzle drawn into its place: its name (wrapped inside
// its box) and level, the generator's name in small print, its board with the candidate table
// beside it (see candidate_table.h), a row of its pictures with an empty box under each for
// the digit, and a squared field below for working wherever the page has room for it (one,
// two and four a page). Five a page give the last puzzle the whole last row.
#pragma once

#include "model/puzzle_file.h"
#include "sheet_drawing.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace zb::cli {

// The places of the puzzles on a page whose content starts at contentTop, in reading order.
std::vector<QRectF> pupilSlots(int perPage, double contentTop);

// The working field's lines: black, dashed so that they print light.
inline constexpr double WorkingLineWidth = 1.5;
inline constexpr double WorkingDash = 1.5;  // in line widths
inline constexpr double WorkingDashGap = 1.5;

// What stands above a puzzle: its name as printed (see puzzle_names.h) and its level.
struct PupilPuzzleText {
    QString name;
    QString level;
    QString small; // the generator's name, in small print; empty for a name of one's own
};

QFont pupilNameFont();
QFont pupilLevelFont();
QFont pupilSmallFont();
// The width the name has beside the level.
double pupilNameWidth(const QRectF& slot, const QString& level);

void paintPupilPuzzle(QPainter& painter, const SheetDrawing& drawing, const PuzzleRecord& puzzle,
                      const PupilPuzzleText& text, const QRectF& slot);

} // namespace zb::cli
