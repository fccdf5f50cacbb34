// The worksheet's pages: which page shows what, and the texts of their heads.
#include "worksheet.h"

#include "engine/reasoning/difficulty.h"
#include "pupil_page.h"

#include <QPainter>

namespace zb::cli {

namespace {

constexpr double MaxBoardScale = 2.5;

// "Stufe mittel", with --score "Stufe mittel (35)"; empty when the puzzle is not rated.
QString levelWord(const CellTexts& cells, bool score)
{
    const DifficultyRating rating = ratePuzzle(cells);
    if (!rating.rated())
        return {};
    QString text = QStringLiteral("Stufe %1").arg(QString::fromUtf8(difficultyName(rating.level)));
    if (score)
        text += QStringLiteral(" (%1)").arg(rating.score);
    return text;
}

PictureSentence plain(const QString& text)
{
    return {{text, -1}};
}

std::vector<PictureSentence> pupilLegend(const WorksheetOptions& options)
{
    const bool letters = options.letters;
    std::vector<PictureSentence> legend;
    legend.push_back(plain(letters ? QStringLiteral("Gleicher Buchstabe, gleiche Ziffer; verschiedene Buchstaben, "
                                                    "verschiedene Ziffern. Alle sechs Rechnungen müssen stimmen.")
                                   : QStringLiteral("Gleiches Bild, gleiche Ziffer; verschiedene Bilder, verschiedene "
                                                    "Ziffern. Alle sechs Rechnungen müssen stimmen.")));
    legend.push_back({{{}, TimesHolder},
                      {QStringLiteral(" heißt mal, "), -1},
                      {{}, DivisionHolder},
                      {letters ? QStringLiteral(" heißt geteilt. Schreibe in jedes Kästchen die Ziffer des Buchstabens darüber.")
                               : QStringLiteral(" heißt geteilt. Schreibe in jedes Kästchen die Ziffer des Bildes darüber."),
                       -1}});
    legend.push_back(plain(QStringLiteral("Die Stufe sagt, wie schwer eine Aufgabe ist: leicht, mittel, schwer oder knifflig.")));
    if (options.score)
        legend.push_back(plain(QStringLiteral("Die Zahl hinter der Stufe ordnet die Aufgaben einer Stufe: je größer, desto länger der Weg.")));
    return legend;
}

std::vector<PictureSentence> solutionLegend(const WorksheetOptions& options)
{
    QString text = options.letters
        ? QStringLiteral("Jede Rechnung mit den Ziffern der Lösung; darunter jeder Buchstabe mit seiner Ziffer.")
        : QStringLiteral("Jede Rechnung mit den Ziffern der Lösung; darunter jedes Bild mit seiner Ziffer.");
    std::vector<PictureSentence> legend{plain(text)};
    if (options.paths)
        legend.push_back(plain(QStringLiteral("Nach jeder Lösung der Lösungsweg, ein Schritt je Zeile.")));
    return legend;
}

} // namespace

Worksheet::Worksheet(std::vector<PuzzleRecord> puzzles, WorksheetOptions options, const PictureMasters& pictures,
                     const std::function<void(std::size_t)>& stepDone)
    : puzzles_(std::move(puzzles)), options_(options), drawing_(pictures, options.letters)
{
    std::size_t done = 0;
    const auto step = [&] {
        if (stepDone)
            stepDone(++done);
    };
    for (const PuzzleRecord& puzzle : puzzles_) {
        levels_.push_back(levelWord(puzzle.cells, options_.score));
        if (options_.solutions)
            solutions_.push_back(solutionOf(puzzle));
        step();
    }
    if (!options_.solutions)
        return;
    solutionPages_ = std::make_unique<SolutionPages>(puzzles_, solutions_, drawing_, options_.paths,
                                                     contentTopBelow(solutionHead(0)), step);
}

std::size_t Worksheet::preparationSteps(std::size_t puzzles, const WorksheetOptions& options)
{
    return options.solutions && options.paths ? 2 * puzzles : puzzles;
}

int Worksheet::pupilPageCount() const
{
    return (static_cast<int>(puzzles_.size()) + options_.perPage - 1) / options_.perPage;
}

int Worksheet::solutionPageCount() const
{
    return solutionPages_ ? solutionPages_->pageCount() : 0;
}

int Worksheet::pageCount() const
{
    return pupilPageCount() + solutionPageCount();
}

std::vector<std::string> Worksheet::faultyPuzzles() const
{
    std::vector<std::string> faulty;
    for (std::size_t k = 0; k < solutions_.size(); ++k)
        if (!solutions_[k].note.empty())
            faulty.push_back(puzzles_[k].name + ": " + solutions_[k].note);
    return faulty;
}

PageHead Worksheet::pupilHead(int page) const
{
    return {QStringLiteral("Zahlenbild – Arbeitsblatt"),
            QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pupilPageCount()), options_.nameLine,
            pupilLegend(options_)};
}

PageHead Worksheet::solutionHead(int page) const
{
    return {QStringLiteral("Zahlenbild – Lösungen"),
            QStringLiteral("Lösungen, Seite %1 von %2").arg(page + 1).arg(solutionPageCount()), false,
            solutionLegend(options_)};
}

void Worksheet::paintPage(QPainter& painter, int page) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (page >= pupilPageCount()) {
        const int solutionPage = page - pupilPageCount();
        paintPageHead(painter, solutionHead(solutionPage), drawing_.pictureDrawer());
        solutionPages_->paintPage(painter, solutionPage);
        return;
    }
    const PageHead head = pupilHead(page);
    paintPageHead(painter, head, drawing_.pictureDrawer());
    const std::vector<QRectF> places = pupilSlots(options_.perPage, contentTopBelow(head));
    const auto first = static_cast<std::size_t>(page * options_.perPage);
    for (std::size_t k = first; k < puzzles_.size() && k < first + places.size(); ++k)
        paintPupilPuzzle(painter, drawing_, puzzles_[k], levels_[k], places[k - first], leavesWorkingRoom(options_.perPage));
}

double Worksheet::paintBoard(QPainter& painter, const PuzzleRecord& puzzle, const QRectF& area,
                             const BoardPictures& pictures) const
{
    return drawing_.paintBoard(painter, puzzle.cells, area, MaxBoardScale, pictures);
}

} // namespace zb::cli
