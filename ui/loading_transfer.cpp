// Putting a puzzle on the board: FormCreate, loading a catalogue puzzle (Rx2Change) and the
// transfer of the fifteen cell fields onto the Board (uebertragen).
//
// Whoever writes the cell fields sets LoadingGuard first, so the fields' own change events
// return at once, then clears it and runs the transfer exactly once.
#include "list_catalogue_lines.h"
#include "uzahlo.h"

#include <QtGlobal>

#include <cstdint>

void Tform10k::FormCreate()
{
    // Both clocks, so two starts of the game shuffle differently.
    const auto wall = wallClock_().time_since_epoch().count();
    const auto monotonic = now().time_since_epoch().count();
    random_.seed(static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(monotonic) << 1));
    loadingGuard_ = false;
    const auto count = zb::catalogueCount(ListCatalogueLines(*LB5));
    if (count.ok())
        rx2->setMaximum(count.value);
    else // the catalogue is built into the program, so this is a broken build: say what is wrong
        qWarning("%s", count.error.c_str());
    game_.startClockNow();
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

    game_.startCatalogueLoad();
    LB3->clear();
    loadingGuard_ = true;
    resetDigitSelectors();
    // Read after the reset: a reset may congratulate and so let waiting events run, among
    // them a further step of rx2, whose number is then the one to load.
    const auto record = zb::catalogueRecord(lines, rx2->number());
    if (!record.ok()) {
        loadingGuard_ = false;
        return;
    }
    writeCellFields(record.value.cells);
    // The clock runs on from the old start.
    game_.finishCatalogueLoad(record.value.key);
    loadingGuard_ = false;
    followGameClock();
    uebertragen();
}

// Each selector that changes runs Lx1Change, while the old puzzle is still in place.
void Tform10k::resetDigitSelectors()
{
    for (int number = 1; number <= 10; ++number)
        digitSelector(number)->setValue(zb::UnsetDigit);
}

// The fields' own change events find LoadingGuard set and return at once.
void Tform10k::writeCellFields(const zb::CellTexts& cells)
{
    for (int k = 1; k <= zb::RecordCellCount; ++k)
        cellField(k)->setText(QString::fromLatin1(cells[static_cast<std::size_t>(k - 1)]));
}

void Tform10k::uebertragen()
{
    if (loadingGuard_)
        return;
    resetDigitSelectors();
    zb::CellTexts cells;
    for (int k = 1; k <= zb::RecordCellCount; ++k)
        cells[static_cast<std::size_t>(k - 1)] = cellField(k)->text().toLatin1().toStdString();
    game_.takeBoard(cells);
    showPuzzleLevel(cells);
    PB1Paint();
}
