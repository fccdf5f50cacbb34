// What every worksheet page draws of a puzzle: its board, scaled into an area, with the
// letters as pictures (or with --letters as letters) or, on a solution page, as the digits of
// the solution; and a single letter's symbol in a box. Operators are plain black signs.
#pragma once

#include "model/keys.h"
#include "model/puzzle_file.h"
#include "render/paper_pictures.h"
#include "render/picture_text.h"

#include <QRectF>

#include <string>
#include <vector>

class QPainter;

namespace zb::cli {

// The letters in use in a puzzle's words, in letter order.
std::vector<int> lettersUsedIn(const CellTexts& cells);

class SheetDrawing {
public:
    SheetDrawing(const PictureMasters& masters, bool letters);

    // The board drawn as large as fits the area up to `maxScale` page units a board pixel,
    // centred across its top, with the pictures from `pictures`; returns the height used.
    // With a key the letters show their digits.
    double paintBoard(QPainter& painter, const CellTexts& cells, const QRectF& area, double maxScale,
                      const BoardPictures& pictures, const std::string& key = {}) const;
    double paintBoard(QPainter& painter, const CellTexts& cells, const QRectF& area, double maxScale,
                      const std::string& key = {}) const
    {
        return paintBoard(painter, cells, area, maxScale, paper_, key);
    }

    // A letter as the board shows it: its picture, or with --letters the letter itself in the
    // painter's font.
    void paintSymbol(QPainter& painter, int letter, const QRectF& box) const;
    // The same, for pictures in a line of text: letters 0 ... 9 and the plain signs.
    PictureDrawer pictureDrawer() const;

private:
    CellFace faceOf(const BoardItem& item, const std::string& key) const;

    const PictureMasters& masters_;
    PaperPictures paper_;
    bool letters_;
    SymbolOrder order_{}; // letter i is always drawn with picture i, the same on every page
};

} // namespace zb::cli
