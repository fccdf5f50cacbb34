// The candidate table under a pupil's puzzle: the ten pictures (or letters) as rows, the
// digits 0 ... 9 as columns, where a pupil crosses out what a picture cannot be and rings
// what it is. Solid black lines and a bold digit head, so that it keeps at 300 dpi in grey
// and on a copier that prints black dots only.
#pragma once

#include "sheet_drawing.h"

#include <QPointF>
#include <QSizeF>

class QPainter;

namespace zb::cli {

inline constexpr int CandidateRows = 10;    // the ten pictures
inline constexpr int CandidateColumns = 10; // the digits 0 ... 9
inline constexpr double CandidateLineWidth = 2.5;

// The table's size for square cells of side `cell`: a head row and a head column more.
QSizeF candidateTableSize(double cell);

// Paints the table with its top-left corner at `topLeft`.
void paintCandidateTable(QPainter& painter, const SheetDrawing& drawing, QPointF topLeft, double cell);

} // namespace zb::cli
