// A printable worksheet: pupil pages with 1 ... 6 puzzles each (three unless asked), each
// drawn by the game's board painter with the pictures' vector masters (or plain letters) and
// plain black operator signs, its name and level above it, a candidate table beside it and a
// row of boxes for the digits below; a head with the title (and the version of a class set),
// the page's number among the pupil pages, a line for name, class and date, and a legend.
// Optionally closing solution pages, numbered on their own: every board filled with its
// solution's digits (the short key), and with --explain the solution paths after them. In
// one file the solutions start on an odd page, after a page "Lösungen folgen" where the pupil
// pages are odd; apart, the pupil pages and the solutions are each a range of pages.
//
// Pages are painted in tenths of a millimetre, so the PDF, SVG and PNG writers only choose
// the scale; everything on them is vectors and text.
#pragma once

#include "model/puzzle_file.h"
#include "render/picture_masters.h"
#include "puzzle_names.h"
#include "sheet_drawing.h"
#include "solution_pages.h"
#include "worksheet_head.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;

namespace zb::cli {

inline constexpr int MinPuzzlesPerPage = 1;
inline constexpr int MaxPuzzlesPerPage = 6;

// Pages first ... first + count - 1 of a worksheet, as one file or one run of files holds them.
struct PageRange {
    int first = 0;
    int count = 0;
};

struct WorksheetOptions {
    bool letters = false;   // letters instead of the symbol pictures
    bool solutions = false; // closing solution pages
    bool paths = false;     // with the solutions, each one's solution path
    bool nameLine = true;   // the head line for name, class and date on pupil pages
    bool score = false;     // the level's score after its word
    int perPage = 3;        // puzzles on a pupil page
    QString version;        // "A", "B" ... for a class set's versions; empty for one sheet
};

class Worksheet {
public:
    static constexpr int PageWidth = 2100; // A4 in tenths of a millimetre
    static constexpr int PageHeight = 2970;

    // `stepDone`, when given, is told after each step of the preparation (rating, checking
    // and planning each puzzle's path) how many of preparationSteps() are done; it may throw
    // to stop.
    Worksheet(std::vector<PuzzleRecord> puzzles, WorksheetOptions options, const PictureMasters& pictures,
              const std::function<void(std::size_t)>& stepDone = {});

    static std::size_t preparationSteps(std::size_t puzzles, const WorksheetOptions& options);

    // Every page of the worksheet in one file: the pupil pages, the turn page where needed,
    // the solutions.
    int pageCount() const;
    int pupilPageCount() const;
    int solutionPageCount() const;
    bool hasTurnPage() const;
    PageRange allPages() const;
    PageRange pupilPages() const;
    PageRange solutionPages() const;
    void paintPage(QPainter& painter, int page) const;
    // With solution pages: "NAME: fehlerhaft: ..." for each puzzle shown there without a
    // solution, in order.
    std::vector<std::string> faultyPuzzles() const;

    // The puzzle's board with the given pictures, drawn as large as fits the area up to 2.5
    // page units a board pixel, centred across its top; returns the height used. In an area
    // of the board's own size, with the game's pictures, it is the board the window draws.
    double paintBoard(QPainter& painter, const PuzzleRecord& puzzle, const QRectF& area,
                      const BoardPictures& pictures) const;

private:
    PageHead pupilHead(int page) const;
    PageHead solutionHead(int page) const;
    void nameNames();
    void paintTurnPage(QPainter& painter) const;

    std::vector<PuzzleRecord> puzzles_;
    std::vector<QString> levels_; // "Stufe leicht", empty for a puzzle that is not rated
    std::vector<QString> levelNames_; // "leicht", the same
    SheetNames names_;
    std::vector<WorksheetSolution> solutions_;
    WorksheetOptions options_;
    SheetDrawing drawing_;
    std::unique_ptr<SolutionPages> solutionPages_;
};

} // namespace zb::cli
