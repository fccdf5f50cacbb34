// Where every piece of the board goes on a drawing surface of a given size: the characters of
// the nine words, the six operators, the three equals signs and the rule above the results,
// and which picture or digit stands in a cell. Shared by the window and the worksheet printer.
#pragma once

#include "board.h"
#include "column_widths.h"
#include "keys.h"

#include <vector>

namespace zb {

// Geometry of the board, in pixels.
inline constexpr int CellPitch = 36;       // cells follow each other at this distance both ways
inline constexpr int PictureBox = 35;      // a picture is centred in a box one pixel narrower
inline constexpr int BoardHeight = 216;    // six cell heights: rows 0, 2 and 3 with their gaps
inline constexpr int CellCentre = 18;      // a digit is centred this far right of and below a corner
inline constexpr int RuleOverhang = 10;    // the rule reaches this far beyond the board's ends
inline constexpr int RulePenWidth = 2;

// Offsets of the board rows from the board's top edge.
inline constexpr int ColumnOperatorRowY = 54;
inline constexpr int SecondNumberRowY = 108;
inline constexpr int ResultRowY = 180;
inline constexpr int RuleY = 162;

// The drawing halves by integer division that truncates toward zero (half of -5 is -2), so a
// board wider than its surface is cut evenly at both edges.
constexpr int halfOf(int value)
{
    return value / 2;
}

enum class BoardItemKind {
    WordCharacter,  // one character of a word, in its own cell
    RowOperator,    // first character of (0,1), (2,1) or (3,1)
    ColumnOperator, // first character of (1,0), (1,2) or (1,3)
    EqualsSign,     // the '=' before the result of a row
};

// One character to draw into the 36 x 36 cell whose top-left corner is (x, y). Corners may lie
// outside the surface; the surface clips.
struct BoardItem {
    int x = 0;
    int y = 0;
    char character = 0;
    BoardItemKind kind = BoardItemKind::WordCharacter;
    // The board cell the character comes from; for an equals sign the result cell of its row.
    CellPos cell;
    friend bool operator==(const BoardItem&, const BoardItem&) = default;
};

struct BoardLayout {
    int cellCount = 0; // board width in cells: w0 + w2 + w3 + 4
    int x0 = 0;        // board's left edge
    int y0 = 0;        // board's top edge
    // Drawing order: the words cell by cell ((0,0), (0,2), (0,3), (2,0) ... (3,3)) and left to
    // right within a word, then the equals signs, the row operators and the column operators.
    std::vector<BoardItem> items;
    // The rule between the second number row and the results, from (ruleX1, ruleY) to
    // (ruleX2, ruleY), RulePenWidth pixels wide.
    int ruleX1 = 0;
    int ruleX2 = 0;
    int ruleY = 0;
};

// Centres the board in a surface of width x height. Words are right-aligned within their
// column's width. An empty operator cell draws nothing: it has no first character, and a
// blank space says "no operator" more plainly than a division picture would.
BoardLayout layoutBoard(const Board& board, const ColumnWidths& widths, int width, int height);

// A rectangle of the surface, in pixels.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The cells equation e (rows 0, 2, 3, then columns 0, 2, 3) covers on the surface: the
// smallest box holding every cell of its words and operator that the layout draws, and for a
// row its equals sign; empty (width 0) when it draws none. The Tipp frames it.
PixelBox equationBox(const BoardLayout& layout, int equation);

// Picture holders of the operator pictures; holders 0 ... 9 are the letter symbols.
inline constexpr int PlusHolder = 10;
inline constexpr int MinusHolder = 11;
inline constexpr int TimesHolder = 12;
inline constexpr int EqualsHolder = 13;
inline constexpr int DivisionHolder = 14;
inline constexpr int PictureHolderCount = 15;

// The picture holder (0 ... 14) that draws a board character: a letter 'A' ... 'J' its symbol
// through the order, '+', '-', '*', '=' their own pictures, and every other character (':',
// lower case, digits, blanks) the division picture.
int pictureHolderFor(char character, const SymbolOrder& order);

// The digit a letter's cell shows instead of its picture: the selector's value when digits
// are shown and the value is 0 ... 9; -1 (draw the picture) otherwise.
constexpr int shownDigit(int selectorValue, bool showDigits)
{
    return showDigits && selectorValue >= 0 && selectorValue <= 9 ? selectorValue : -1;
}

// Offset of a picture of the given size within its 35 x 35 box (the 33 x 31 heart: 1, 2).
constexpr int pictureOffset(int pictureSize)
{
    return halfOf(PictureBox - pictureSize);
}

// Offset of a text of the given measured size so that it is centred on the cell's centre point.
constexpr int textOffset(int textSize)
{
    return CellCentre - halfOf(textSize);
}

} // namespace zb
