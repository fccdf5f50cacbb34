// The head of a worksheet page: the title with the page's number on the right, on pupil pages
// the line for "Name", "Klasse" and "Datum", then the legend (lines that may hold pictures
// and signs) and a rule under it all.
#pragma once

#include "render/picture_text.h"

#include <QString>

#include <vector>

class QPainter;

namespace zb::cli {

struct PageHead {
    QString title;
    QString pageNumber; // "Seite 1 von 2", "Lösungen, Seite 1 von 1"
    bool nameLine = false;
    std::vector<PictureSentence> legend;
};

// Page geometry shared by every page, in tenths of a millimetre.
inline constexpr double SheetMargin = 150;
inline constexpr double SheetContentWidth = 2100 - 2 * SheetMargin;
inline constexpr double SheetContentBottom = 2880;

// Where the page's content starts below the head.
double contentTopBelow(const PageHead& head);

void paintPageHead(QPainter& painter, const PageHead& head, const PictureDrawer& drawPicture);

} // namespace zb::cli
