// The worksheet's pages: which page shows what, and the texts of their heads.
#include "worksheet.h"

#include "engine/reasoning/difficulty.h"
#include "pupil_page.h"
#include "sheet_text.h"

#include <QPainter>

namespace zb::cli {

namespace {

// The unit is tenths of a millimetre per board pixel, so a board 300 pixels wide is never drawn
// wider than 750 units, 75 mm, however large its area is.
constexpr double MaxBoardScale = 2.5;

// "Stufe mittel", with --score "Stufe mittel (35)"; empty when the puzzle is not rated.
QString levelWord(const LevelRating& rating, bool score)
{
    // An unrated puzzle gives an empty string, not a missing one, so the constructor can still
    // store one entry per puzzle.
    return rating.rated() ? QString::fromStdString(levelWords(rating, score)) : QString();
}

// "Zahlenbild – Arbeitsblatt B" for version B of a class set.
QString titled(const QString& title, const QString& version)
{
    return version.isEmpty() ? title : title + QLatin1Char(' ') + version;
}

// A sentence of a single part; the -1 marks a part that is text, where a sign's part has empty
// text and a holder instead.
PictureSentence plain(const QString& text)
{
    return {{text, -1}};
}

// The game's rules in full, each sentence wrapped as the page needs. A sign stands inside its
// sentence, never first on a line, where "·" would look like a bullet.
std::vector<PictureSentence> pupilLegend(const WorksheetOptions& options, const QString& commonName)
{
    const bool letters = options.letters;
    std::vector<PictureSentence> legend;
    if (!commonName.isEmpty())
        legend.push_back(plain(QStringLiteral("Alle Aufgaben dieses Blatts: %1.").arg(commonName)));
    legend.push_back(plain(letters ? QStringLiteral("Jeder Buchstabe steht für eine Ziffer von 0 bis 9. Gleicher Buchstabe, "
                                                    "gleiche Ziffer; verschiedene Buchstaben, verschiedene Ziffern.")
                                   : QStringLiteral("Jedes Bild steht für eine Ziffer von 0 bis 9. Gleiches Bild, gleiche "
                                                    "Ziffer; verschiedene Bilder, verschiedene Ziffern.")));
    // The no-break space keeps each sign on the line of the word before it.
    legend.push_back({{QStringLiteral("Alle sechs Rechnungen, drei waagerecht und drei senkrecht, müssen stimmen. "
                                      "Das Zeichen\u00a0"), -1},
                      {{}, TimesHolder},
                      {QStringLiteral(" heißt mal, das Zeichen\u00a0"), -1},
                      {{}, DivisionHolder},
                      {QStringLiteral(" heißt geteilt."), -1}});
    legend.push_back(plain(QStringLiteral("Der Strich unter der mittleren Zeile steht in den senkrechten Rechnungen für "
                                          "„=“. Keine Zahl aus mehreren Ziffern beginnt mit 0.")));
    legend.push_back(plain(letters ? QStringLiteral("In der Tabelle neben jeder Aufgabe steht jeder Buchstabe mit den Ziffern 0 bis 9: "
                                                    "streiche durch, was ein Buchstabe nicht sein kann, und kreise ein, was er ist.")
                                   : QStringLiteral("In der Tabelle neben jeder Aufgabe steht jedes Bild mit den Ziffern 0 bis 9: "
                                                    "streiche durch, was ein Bild nicht sein kann, und kreise ein, was es ist.")));
    // The parentheses matter: + binds tighter than ?:, so without them the sentence on the levels
    // would be joined to the picture wording alone and vanish from the letters legend.
    legend.push_back(plain((letters ? QStringLiteral("Schreibe in jedes Kästchen die Ziffer des Buchstabens darüber. ")
                                    : QStringLiteral("Schreibe in jedes Kästchen die Ziffer des Bildes darüber. "))
                           + QStringLiteral("Die Stufe sagt, wie schwer eine Aufgabe ist: leicht, mittel, schwer oder knifflig.")));
    if (options.score)
        legend.push_back(plain(QStringLiteral("Die Zahl hinter der Stufe ordnet die Aufgaben einer Stufe: je größer, desto länger der Weg.")));
    return legend;
}

std::vector<PictureSentence> solutionLegend(const WorksheetOptions& options, const QString& commonName)
{
    QString text = options.letters
        ? QStringLiteral("Jede Rechnung mit den Ziffern der Lösung; darunter jeder Buchstabe mit seiner Ziffer.")
        : QStringLiteral("Jede Rechnung mit den Ziffern der Lösung; darunter jedes Bild mit seiner Ziffer.");
    std::vector<PictureSentence> legend;
    if (!commonName.isEmpty())
        legend.push_back(plain(QStringLiteral("Alle Aufgaben dieses Blatts: %1.").arg(commonName)));
    legend.push_back(plain(text));
    if (options.paths)
        legend.push_back(plain(QStringLiteral("Zuerst alle Lösungen; danach die Lösungswege, ein Schritt je Zeile.")));
    return legend;
}

} // namespace

// The steps build on each other: rating fills the levels, the names are chosen from them, and the
// solution pages are laid out below a head that already contains the common name. From here on use
// puzzles_, as the parameter has been moved from.
Worksheet::Worksheet(std::vector<PuzzleRecord> puzzles, WorksheetOptions options, const PictureMasters& pictures,
                     const std::function<void(std::size_t)>& stepDone)
    : puzzles_(std::move(puzzles)), options_(options), drawing_(pictures, options.letters)
{
    std::size_t done = 0;
    const auto step = [&] {
        // Calling an empty std::function would throw, and empty is the default.
        if (stepDone)
            stepDone(++done);
    };
    // Each puzzle adds one entry to levels_ and levelNames_, rated or not, because nameNames() and
    // paintPage() look them up by the puzzle's index.
    for (const PuzzleRecord& puzzle : puzzles_) {
        const LevelRating rating = ratePuzzle(puzzle.cells);
        levels_.push_back(levelWord(rating, options_.score));
        levelNames_.push_back(rating.rated() ? QString::fromUtf8(levelName(rating.level)) : QString());
        if (options_.solutions)
            solutions_.push_back(solutionOf(puzzle));
        step();
    }
    // Must come after the loop, whose levels it reads, and before solutionHead(0), whose legend
    // gains a sentence when there is a common name.
    nameNames();
    // solutionPages_ stays null here, which solutionPageCount() reports as 0 pages.
    if (!options_.solutions)
        return;
    std::vector<SolutionName> solutionNames;
    for (std::size_t k = 0; k < puzzles_.size(); ++k)
        solutionNames.push_back({names_.shown[k], names_.small[k]});
    // This head is only measured. solutionPages_ is still null, so its page total reads 0;
    // paintPage() builds the heads that are painted once the count is known. puzzles_ and
    // solutions_ are not moved, since painting and faultyPuzzles() still need them.
    solutionPages_ = std::make_unique<SolutionPages>(puzzles_, solutions_, std::move(solutionNames), drawing_,
                                                     options_.paths, contentTopBelow(solutionHead(0)), step);
}

std::size_t Worksheet::preparationSteps(std::size_t puzzles, const WorksheetOptions& options)
{
    // Ten puzzles make 20 steps with solutions and paths, otherwise 10. Paths without solutions
    // add nothing, because the constructor returns before planning them.
    return options.solutions && options.paths ? 2 * puzzles : puzzles;
}

// Full names where every one fits its line on the pupil pages and in the solutions; otherwise
// the common part once in the heads.
void Worksheet::nameNames()
{
    // Only the slot's width is used, so a content top of 0 will do.
    const double nameWidth = pupilSlots(options_.perPage, 0).front().width();
    const QFont font = pupilNameFont();
    names_ = sheetNames(puzzles_, levelNames_, [&](const QString& name, std::size_t k) {
        // The level's text goes into the width, so the room for a name can differ from puzzle to
        // puzzle.
        const bool pupilFits = nameLines(name, font, pupilNameWidth(QRectF(0, 0, nameWidth, 0), levels_[k])).size() <= 1;
        return pupilFits && (!options_.solutions || SolutionPages::nameFits(name));
    });
}

int Worksheet::pupilPageCount() const
{
    // Division rounded up: 7 puzzles at 3 a page give (7 + 2) / 3 = 3 pages, and no puzzles give
    // 0. perPage is the divisor and must be at least 1.
    return (static_cast<int>(puzzles_.size()) + options_.perPage - 1) / options_.perPage;
}

int Worksheet::solutionPageCount() const
{
    return solutionPages_ ? solutionPages_->pageCount() : 0;
}

bool Worksheet::hasTurnPage() const
{
    // With 3 pupil pages the turn page is the fourth and the solutions start on the fifth; with 2
    // they start on the third without one.
    return solutionPageCount() > 0 && pupilPageCount() % 2 == 1;
}

int Worksheet::pageCount() const
{
    return pupilPageCount() + (hasTurnPage() ? 1 : 0) + solutionPageCount();
}

PageRange Worksheet::allPages() const
{
    return {0, pageCount()};
}

PageRange Worksheet::pupilPages() const
{
    return {0, pupilPageCount()};
}

PageRange Worksheet::solutionPages() const
{
    // Counted from the end, which skips the turn page: 3 pupil pages, a turn page and 2 solution
    // pages give first = 6 - 2 = 4. Without solutions the range is empty.
    return {pageCount() - solutionPageCount(), solutionPageCount()};
}

std::vector<std::string> Worksheet::faultyPuzzles() const
{
    std::vector<std::string> faulty;
    // Runs over solutions_, which is empty when no solutions were asked for, so the result is then
    // empty too.
    for (std::size_t k = 0; k < solutions_.size(); ++k)
        if (!solutions_[k].note.empty())
            faulty.push_back(puzzles_[k].name + ": " + solutions_[k].note);
    return faulty;
}

PageHead Worksheet::pupilHead(int page) const
{
    return {titled(QStringLiteral("Zahlenbild – Arbeitsblatt"), options_.version),
            QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pupilPageCount()), options_.nameLine,
            pupilLegend(options_, names_.common)};
}

PageHead Worksheet::solutionHead(int page) const
{
    return {titled(QStringLiteral("Zahlenbild – Lösungen"), options_.version),
            QStringLiteral("Lösungen, Seite %1 von %2").arg(page + 1).arg(solutionPageCount()), false,
            solutionLegend(options_, names_.common)};
}

void Worksheet::paintPage(QPainter& painter, int page) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (page >= pupilPageCount()) {
        // With 3 pupil pages, a turn page and 2 solution pages, page 3 gives 3 - 4 = -1, the turn
        // page, and page 4 gives solution page 0. The page must be below pageCount(), as
        // solutionPages_ is dereferenced below.
        const int solutionPage = page - (pageCount() - solutionPageCount());
        if (solutionPage < 0) {
            paintTurnPage(painter);
            return;
        }
        paintPageHead(painter, solutionHead(solutionPage), drawing_.pictureDrawer());
        solutionPages_->paintPage(painter, solutionPage);
        return;
    }
    const PageHead head = pupilHead(page);
    paintPageHead(painter, head, drawing_.pictureDrawer());
    // The slots start below the very head just painted, so a longer legend moves the puzzles down.
    const std::vector<QRectF> places = pupilSlots(options_.perPage, contentTopBelow(head));
    const auto first = static_cast<std::size_t>(page * options_.perPage);
    // The last page may be partly filled: with 7 puzzles at 3 a page, page 2 starts at index 6 and
    // stops after one.
    for (std::size_t k = first; k < puzzles_.size() && k < first + places.size(); ++k)
        paintPupilPuzzle(painter, drawing_, puzzles_[k], {names_.shown[k], levels_[k], names_.small[k]}, places[k - first]);
}

// The page between an odd number of pupil pages and the solutions, so that printed on both
// sides no solution stands on the back of a pupil's sheet.
void Worksheet::paintTurnPage(QPainter& painter) const
{
    // Keeps this pen and font from carrying over to whatever the caller paints next.
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(40, false));
    painter.drawText(QRectF(0, 0, PageWidth, PageHeight), Qt::AlignCenter, QStringLiteral("Lösungen folgen"));
    painter.restore();
}

double Worksheet::paintBoard(QPainter& painter, const PuzzleRecord& puzzle, const QRectF& area,
                             const BoardPictures& pictures) const
{
    return drawing_.paintBoard(painter, puzzle.cells, area, MaxBoardScale, pictures);
}

} // namespace zb::cli
