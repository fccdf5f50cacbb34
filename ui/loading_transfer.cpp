// Putting a puzzle on the board: FormCreate, loading a catalogue puzzle (Rx2Change) and the
// transfer of the fifteen cell fields onto the Board (uebertragen).
//
// Whoever writes the cell fields sets LoadingGuard first, so the fields' own change events
// return at once, then clears it and runs the transfer exactly once.
#include "list_catalogue_lines.h"
#include "uzahlo.h"

#include "model/column_widths.h"

#include <QtGlobal>

void Tform10k::FormCreate()
{
    random_.seedFromClock();
    // The old help context number; there is no help file, so it only travels along.
    setProperty("helpContext", 223);
    gameState_.loadingGuard = false;
    const auto count = zb::catalogueCount(ListCatalogueLines(*LB5));
    if (count.ok())
        rx2->setMaximum(count.value);
    else // the catalogue is built into the program, so this is a broken build: say what is wrong
        qWarning("%s", count.error.c_str());
    gameState_.startTime = now();
    Rx2Change();
}

int Tform10k::rx2Number() const
{
    const QString text = rx2->text().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : rx2->minimum();
}

void Tform10k::rx2TextChanged()
{
    if (rx2->text() == rx2Shown_)
        return;
    rx2Shown_ = rx2->text();
    Rx2Change();
}

void Tform10k::Rx2Change()
{
    const ListCatalogueLines lines(*LB5);
    if (lines.lineCount() == 0)
        return;
    // A typed number outside the catalogue is refused before anything changes.
    const auto record = zb::catalogueRecord(lines, rx2Number());
    if (!record.ok())
        return;

    stopSolverForNewPuzzle();
    LB3->clear();
    gameState_.loadingGuard = true;
    resetDigitSelectors();
    for (int k = 1; k <= zb::RecordCellCount; ++k)
        cellField(k)->setText(QString::fromLatin1(record.value.cells[static_cast<std::size_t>(k - 1)]));
    gameState_.solutionKey = record.value.key;
    gameState_.loadingGuard = false;
    // A catalogue load lets the clock run on from the old start.
    if (!Timer1->isActive())
        Timer1->start();
    uebertragen();
}

// Each selector that changes runs Lx1Change, while the old puzzle is still in place.
void Tform10k::resetDigitSelectors()
{
    for (int number = 1; number <= 10; ++number)
        digitSelector(number)->setValue(zb::UnsetDigit);
}

void Tform10k::uebertragen()
{
    if (gameState_.loadingGuard)
        return;
    resetDigitSelectors();
    zb::CellTexts cells;
    for (int k = 1; k <= zb::RecordCellCount; ++k)
        cells[static_cast<std::size_t>(k - 1)] = cellField(k)->text().toLatin1().toStdString();
    gameState_.columnWidths = zb::columnWidthsOf(cells);
    gameState_.board = zb::Board::fromRecord(cells);
    gameState_.symbolOrder = zb::makeSymbolOrder(random_);
    PB1Paint();
}
