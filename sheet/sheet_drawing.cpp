// Drawing a puzzle's board and symbols on a worksheet page.
#include "sheet_drawing.h"

#include "model/board_layout.h"
#include "model/column_widths.h"

#include <QPainter>

#include <algorithm>

namespace zb::cli {

std::vector<int> lettersUsedIn(const CellTexts& cells)
{
    const auto used = lettersInWords(cells);
    std::vector<int> letters;
    for (int i = 0; i < LetterCount; ++i)
        if (used[static_cast<std::size_t>(i)])
            letters.push_back(i);
    return letters;
}

SheetDrawing::SheetDrawing(const PictureMasters& masters, bool letters)
    : masters_(masters), paper_(masters), letters_(letters)
{
    for (int i = 0; i < LetterCount; ++i)
        order_[static_cast<std::size_t>(i)] = i;
}

// Draws what the game's board drawing draws, from the same layout, scaled into the area.
double SheetDrawing::paintBoard(QPainter& painter, const CellTexts& cells, const QRectF& area, double maxScale,
                                const BoardPictures& pictures, const std::string& key) const
{
    const Board board = Board::fromRecord(cells);
    const ColumnWidths widths = columnWidthsOf(cells);
    const int boardWidth = CellPitch * (widths.w0 + widths.w2 + widths.w3 + 4) + 2 * RuleOverhang;
    const BoardLayout layout = layoutBoard(board, widths, boardWidth, BoardHeight);
    const double scale = std::min({maxScale, area.width() / boardWidth, area.height() / BoardHeight});

    painter.save();
    painter.translate(area.center().x() - boardWidth * scale / 2, area.top());
    painter.scale(scale, scale);
    zb::paintBoard(painter, layout, [this, &key](const BoardItem& item) { return faceOf(item, key); }, pictures,
                   Qt::black);
    painter.restore();
    return BoardHeight * scale;
}

void SheetDrawing::paintSymbol(QPainter& painter, int letter, const QRectF& box) const
{
    if (letters_) {
        painter.save();
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, QString(QLatin1Char(letterOf(letter))));
        painter.restore();
        return;
    }
    // The picture keeps its shape (the heart is 33 x 31), centred in the box.
    drawPaperLetter(painter, masters_, pictureHolderFor(letterOf(letter), order_), box);
}

PictureDrawer SheetDrawing::pictureDrawer() const
{
    return [this](QPainter& painter, int picture, const QRectF& box) {
        if (isOperatorHolder(picture)) {
            drawPlainSign(painter, picture, box);
            return;
        }
        if (letters_) {
            // A letter in a sentence is bold, so it stands out as the name of a digit.
            QFont font = painter.font();
            font.setBold(true);
            painter.setFont(font);
        }
        paintSymbol(painter, picture, box);
    };
}

// What a cell of the printed board shows: a letter with a key its digit, with --letters the
// letter itself; a digit written into a word as that digit (on paper it must read as a
// number, not as the division picture the game falls back to); everything else its picture.
CellFace SheetDrawing::faceOf(const BoardItem& item, const std::string& key) const
{
    const char c = item.character;
    const int letter = letterIndexOf(c);
    if (letter >= 0 && !key.empty()) {
        const int digit = digitOf(key, letter);
        if (digit >= 0)
            return {DivisionHolder, QString::number(digit)};
    }
    const bool digit = c >= '0' && c <= '9' && item.kind == BoardItemKind::WordCharacter;
    if ((letters_ && letter >= 0) || digit)
        return {DivisionHolder, QString(QLatin1Char(c))};
    return {pictureHolderFor(c, order_), {}};
}

} // namespace zb::cli
