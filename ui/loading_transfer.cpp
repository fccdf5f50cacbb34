// Putting a puzzle on the board: FormCreate, loading a catalogue puzzle (Rx2Change) and the
// transfer of the fifteen cell fields onto the Board (uebertragen).
//
// Whoever writes the cell fields sets LoadingGuard first, so the fields' own change events
// return at once, then clears it and runs the transfer exactly once.
#include "list_catalogue_lines.h"
#include "uzahlo.h"

#include "model/column_widths.h"

#include <QtGlobal>

#include <cstdint>

void Tform10k::FormCreate()
{
    // Both clocks, so two starts of the game shuffle differently.
    const auto wall = wallClock_().time_since_epoch().count();
    const auto monotonic = now().time_since_epoch().count();
    random_.seed(static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(monotonic) << 1));
    flags_.loadingGuard = false;
    const auto count = zb::catalogueCount(ListCatalogueLines(*LB5));
    if (count.ok())
        rx2->setMaximum(count.value);
    else // the catalogue is built into the program, so this is a broken build: say what is wrong
        qWarning("%s", count.error.c_str());
    gameState_.startTime = now();
    Rx2Change();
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
    if (!zb::catalogueRecord(lines, rx2->number()).ok())
        return;

    stopSolverForNewPuzzle();
    LB3->clear();
    flags_.loadingGuard = true;
    resetDigitSelectors();
    // Read after the reset: a reset may congratulate and so let waiting events run, among
    // them a further step of rx2, whose number is then the one to load.
    const auto record = zb::catalogueRecord(lines, rx2->number());
    if (!record.ok()) {
        flags_.loadingGuard = false;
        return;
    }
    for (int k = 1; k <= zb::RecordCellCount; ++k)
        cellField(k)->setText(QString::fromLatin1(record.value.cells[static_cast<std::size_t>(k - 1)]));
    gameState_.solutionKey = record.value.key;
    flags_.loadingGuard = false;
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
    if (flags_.loadingGuard)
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
