// The puzzles on a pupil page: where each stands for 1 ... 6 puzzles a page (one column up to
// three, two columns from four), and one puzzle drawn into its place: its name and level, its
// board, a row of its pictures with an empty box under each for the digit, and with one or
// two puzzles a page a squared field below for working.
#pragma once

#include "model/puzzle_file.h"
#include "sheet_drawing.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace zb::cli {

// The places of the puzzles on a page whose content starts at contentTop, in reading order.
std::vector<QRectF> pupilSlots(int perPage, double contentTop);

// One or two puzzles a page leave room for working below each.
inline bool leavesWorkingRoom(int perPage)
{
    return perPage <= 2;
}

void paintPupilPuzzle(QPainter& painter, const SheetDrawing& drawing, const PuzzleRecord& puzzle,
                      const QString& level, const QRectF& slot, bool workingRoom);

} // namespace zb::cli
