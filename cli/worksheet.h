// A printable worksheet: the puzzles three to an A4 page, each drawn by the game's board
// painter with the pictures' vector masters (or plain letters), its name above it and a row of
// boxes for the digits below; optionally closing pages with every solution, keyed by the same
// names.
//
// Pages are painted in tenths of a millimetre, so the PDF, SVG and PNG writers only choose
// the scale; everything on them is vectors and text.
#pragma once

#include "model/keys.h"
#include "model/puzzle_file.h"
#include "render/board_painter.h"
#include "render/picture_masters.h"

#include <QRectF>
#include <QString>

#include <string>
#include <vector>

class QPainter;

namespace zb::cli {

struct WorksheetOptions {
    bool letters = false;   // letters instead of the symbol pictures
    bool solutions = false; // closing solution pages
};

// What the solutions page shows for a puzzle: its key, or why there is none.
struct WorksheetSolution {
    std::string key;
    std::string note;
};

class Worksheet {
public:
    static constexpr int PageWidth = 2100; // A4 in tenths of a millimetre
    static constexpr int PageHeight = 2970;
    static constexpr int PuzzlesPerPage = 3;
    static constexpr int SolutionsPerPage = 36;

    Worksheet(std::vector<PuzzleRecord> puzzles, WorksheetOptions options, const PictureMasters& pictures);

    int pageCount() const;
    void paintPage(QPainter& painter, int page) const;

    // The key the solutions page shows: the puzzle's own, or the solver's only solution.
    static WorksheetSolution solutionOf(const PuzzleRecord& puzzle);

    // The puzzle's board, drawn as large as fits the area up to 2.5 page units a board pixel,
    // centred across its top; returns the height used. In an area of the board's own size it
    // is the board the window draws, from the same painter.
    double paintBoard(QPainter& painter, const PuzzleRecord& puzzle, const QRectF& area) const;

private:
    int puzzlePageCount() const;
    void paintHeader(QPainter& painter, int page, const QString& title, const QString& hint) const;
    void paintPuzzle(QPainter& painter, const PuzzleRecord& puzzle, double top) const;
    void paintDigitBoxes(QPainter& painter, const PuzzleRecord& puzzle, double top) const;
    void paintSolutionRow(QPainter& painter, std::size_t index, double top) const;
    void paintSymbol(QPainter& painter, int letter, const QRectF& box) const;
    CellFace faceOf(const BoardItem& item) const;

    std::vector<PuzzleRecord> puzzles_;
    std::vector<QString> levels_; // "Stufe leicht (20)", empty for a puzzle that is not rated
    std::vector<WorksheetSolution> solutions_;
    WorksheetOptions options_;
    const PictureMasters& pictures_;
    SymbolOrder order_{}; // letter i is always drawn with picture i, the same on every page
};

} // namespace zb::cli
