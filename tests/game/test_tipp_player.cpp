// A player who presses only F2 and sets only what the Tipps say solves every catalogue puzzle
// from a blank board: no Tipp ever names a mistake (nothing was guessed) nor tells a digit not
// set but the one it gives, two presses a digit
// found, and never more time than "Hilfe geben" alone, which needs one hint of HintPenalty
// for each letter in use.
#include "tests/support/catalogue_file.h"
#include "tests/support/tipp_player.h"

#include "engine/reasoning/reasoning_puzzle.h"

#include <QTest>

#include <bit>

using namespace zb;
using namespace zb::test;

class TippPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void solvesTheCatalogueByTippsAlone()
    {
        const VectorCatalogueLines catalogue = shippedCatalogue();
        for (int n = 1; n <= 32; ++n) {
            const CatalogueRecord record = catalogueRecord(catalogue, n).value;
            const TippPlayerRun run = playByTipps(record.cells, record.key);
            const QByteArray where = QByteArray("Beispiel ") + QByteArray::number(n) + ": " + run.lastTipp.c_str();
            QVERIFY2(run.solved, where.constData());
            QVERIFY2(run.mistakeTipps == 0, where.constData());
            QVERIFY2(run.leaks == 0, (where + run.leaked.c_str()).constData());
            // Two stages of TippStagePenalty per placement, each placement at least one letter.
            QCOMPARE(run.penalty, TippStagePenalty * run.presses);
            QVERIFY2(run.presses % 2 == 0, where.constData());
            const int letters = std::popcount(reasoningPuzzleOf(record.cells)->lettersInUse);
            QVERIFY2(run.presses / 2 <= letters, where.constData());
            QVERIFY(run.penalty <= HintPenalty * letters);
        }
    }
};

QTEST_APPLESS_MAIN(TippPlayerTest)
#include "test_tipp_player.moc"
