// What the window tests read off the real window, and the catalogue they compare it with:
// the records in the source tree, the cell fields, the digit selectors, the number field's
// text, a spin box's arrow buttons, and a snapshot of what a load changes.
#pragma once

#include "open_window.h"

#include "model/board.h"
#include "model/catalogue.h"
#include "model/keys.h"

#include <QFile>
#include <QLineEdit>
#include <QStyleOptionSpinBox>

#include <string>
#include <vector>

inline QStringList sourceCatalogue()
{
    QFile file(QStringLiteral(ZB_SOURCE_DIR "/resources/catalogue.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Record n's fifteen cell lines and its key, from the source tree.
inline QStringList recordLines(int n)
{
    return sourceCatalogue().mid((n - 1) * zb::CatalogueRecordLength + 1, zb::RecordCellCount + 1);
}

inline QStringList cellFieldTexts(const OpenWindow& w)
{
    return {w.E4->text(), w.E5->text(), w.E6->text(), w.E7->text(), w.E8->text(),
            w.E9->text(), w.E10->text(), w.E11->text(), w.E12->text(), w.E13->text(),
            w.E14->text(), w.E15->text(), w.E16->text(), w.E17->text(), w.E18->text()};
}

inline std::vector<DigitSelector*> selectors(const OpenWindow& w)
{
    return {w.Lx1, w.Lx2, w.Lx3, w.Lx4, w.Lx5, w.Lx6, w.Lx7, w.Lx8, w.Lx9, w.Lx10};
}

inline QLineEdit* rx2Text(const OpenWindow& w)
{
    return w.rx2->findChild<QLineEdit*>();
}

// Where a spin box draws its up or down arrow button.
inline QRect arrowButton(QAbstractSpinBox& box, bool up)
{
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.frame = box.hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return box.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                       up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &box);
}

inline zb::Board boardOfRecord(int n)
{
    const QStringList lines = recordLines(n);
    zb::CellTexts cells;
    for (int k = 0; k < zb::RecordCellCount; ++k)
        cells[static_cast<std::size_t>(k)] = lines.at(k).toStdString();
    return zb::Board::fromRecord(cells);
}

// What a load changes, taken before and compared after.
struct Snapshot {
    QStringList fields;
    zb::Board board;
    std::string key;
    zb::SymbolOrder order;
    int listingLines;
    int rx2Value;

    static Snapshot of(OpenWindow& w)
    {
        return {cellFieldTexts(w), w.gameState().board, w.gameState().solutionKey,
                w.gameState().symbolOrder, w.LB3->count(), w.rx2->value()};
    }
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};
