// The Tipp's choice without a window: on catalogue puzzle 1 (AB × BC = DEF, GCC : BC = E,
// GDE − CF = GBF; columns AB + GCC = GDE, BC + BC = CF, DEF : E = GBF; solution A=3 B=2 C=4
// D=7 E=6 F=8 G=1, H, I, J unused) one row per case, and rows where two cases apply, so the
// first in order must win. Every sentence is worked out by hand below its row.
#include "engine/reasoning/tipp.h"
#include "tests/support/catalogue_file.h"
#include "tests/engine/reasoning_checks.h"
#include "tests/support/puzzle_cells.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

Q_DECLARE_METATYPE(zb::CellTexts)

namespace {

QString textOf(const Tipp& tipp)
{
    return QString::fromStdString(lineText({0, tipp.pieces, -1, -1}));
}

QList<int> lettersOf(const Tipp& tipp)
{
    return QList<int>(tipp.letters.begin(), tipp.letters.end());
}

// Letters as the test writes them: "BCF" is {1, 2, 5}.
QList<int> letters(const char* names)
{
    QList<int> list;
    for (const char* c = names; *c != '\0'; ++c)
        list << (*c - 'A');
    return list;
}

} // namespace

class TippTest : public QObject {
    Q_OBJECT

private slots:
    void tippOnPuzzle1_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QList<int>>("named");

        // 1. H (7) stands in no word.
        QTest::newRow("1 unused picture") << ":::::::5::" << 1
                                          << "H kommt in dieser Aufgabe nicht vor; seine Ziffer muss auf „A“ bleiben."
                                          << letters("H");
        // I before J, letter order.
        QTest::newRow("1 the first unused") << "::::::::90" << 1
                                            << "I kommt in dieser Aufgabe nicht vor; seine Ziffer muss auf „A“ bleiben."
                                            << letters("I");
        // A and D both 3 as well: case 1 comes first.
        QTest::newRow("1 before 2") << "3::3:::5::" << 1
                                    << "H kommt in dieser Aufgabe nicht vor; seine Ziffer muss auf „A“ bleiben."
                                    << letters("H");

        QTest::newRow("2 same digit") << "3::3::::::" << 2
                                      << "A und D haben beide die 3, aber verschiedene Bilder sind verschiedene Ziffern."
                                      << letters("AD");
        // B 1, C 2, F 2: BC + BC = CF reads 12 + 12 = 22, wrong, but the pair comes first.
        QTest::newRow("2 before 3") << ":12::2::::" << 2
                                    << "C und F haben beide die 2, aber verschiedene Bilder sind verschiedene Ziffern."
                                    << letters("CF");
        // A 6 and G 6 are wrong digits too.
        QTest::newRow("2 before 4") << "6:::::6:::" << 2
                                    << "A und G haben beide die 6, aber verschiedene Bilder sind verschiedene Ziffern."
                                    << letters("AG");

        // B 1, C 2, F 3: only BC + BC = CF has all its digits; 12 + 12 = 24. B and C are wrong
        // digits as well, which case 4 would tell.
        QTest::newRow("3 sum, before 4") << ":12::3::::" << 3 << "BC + BC = CF stimmt nicht: 12 + 12 ergibt 24, nicht 23."
                                         << letters("BCF");
        // G 1, C 4, B 3, E 5: GCC : BC = E reads 144 : 34, which is 4 with 8 left (4 × 34 = 136).
        QTest::newRow("3 division with a rest") << ":34:5:1:::" << 3
                                                << "GCC : BC = E stimmt nicht: 144 : 34 ergibt 4 Rest 8, nicht 5."
                                                << letters("BCEG");
        // Row 2 holds (144 : 24 = 6); row 3 reads 106 − 49 = 57, not 129.
        QTest::newRow("3 difference") << ":240691:::" << 3 << "GDE − CF = GBF stimmt nicht: 106 − 49 ergibt 57, nicht 129."
                                      << letters("BCDEFG");
        // Only DEF : E = GBF has all its digits, and E is 0.
        QTest::newRow("3 division by 0") << ":2:7081:::" << 3
                                         << "DEF : E = GBF stimmt nicht: durch 0 kann man nicht teilen." << letters("BDEFG");

        // A 6: the path rules it out when E = 6 is given away, its fourth line; the lines
        // before only narrow B, C, E and F.
        QTest::newRow("4 wrong digit") << "6:::::::::" << 4
                                       << "A kann nicht 6 sein. Vergeben: E = 6, also A, B, C, D, G ≠ 6."
                                       << letters("ABCDEG");
        // C 1 falls in the first line (C × 1 would end on B itself), before A 6: the path's
        // order, not the letters'.
        QTest::newRow("4 first in the path") << "6:1:::::::" << 4
                                             << "C kann nicht 1 sein. Einerstelle: B × C endet auf F, also B, C ≠ 0, 1; F ≠ 5, 9."
                                             << letters("BCF");
        // E 6 is right; F 3 falls when C is even (C × E ends on C leaves C 2 or 4), so B × C is
        // even and F = 8.
        QTest::newRow("4 beside a right digit") << "::::63::::" << 4
                                                << "F kann nicht 3 sein. Einerstelle: B × C endet auf F, also F = 8."
                                                << letters("BCF");
        // GCC = BC × E is at most 99 × 9 = 891: G is no 9. The division was introduced in the
        // second line, so this line does not repeat it.
        QTest::newRow("4 by the size of a word") << "::::::9:::" << 4
                                                 << "G kann nicht 9 sein. Längen: GCC = BC × E ist höchstens 99 × 9 = 891, also G ≠ 9."
                                                 << letters("BCEG");

        // Nothing set: the path's first line. B × C ends on F: a 0 or a 1 among B and C makes
        // F equal to one of them; F = 5 needs a 5 among them, F = 9 needs 1 × 9, 3 × 3, 7 × 7.
        QTest::newRow("5 first step") << "::::::::::" << 5 << "Einerstelle: B × C endet auf F, also B, C ≠ 0, 1; F ≠ 5, 9."
                                      << letters("BCF");
        // B, C, E, F right: every units digit then holds, and the first rule that narrows is
        // the length of GCC = BC × E, as yet not introduced as a product.
        QTest::newRow("5 from the digits set right") << ":24:68::::" << 5
                                                     << "GCC : BC = E heißt BC × E = GCC. Längen: GCC = BC × E ist höchstens 99 × 9 = 891, also G ≠ 9."
                                                     << letters("BCEG");

        QTest::newRow("6 solved") << "3247681:::" << 6 << "Die Aufgabe ist gelöst: alle sechs Rechnungen stimmen." << QList<int>();
    }

    void tippOnPuzzle1()
    {
        QFETCH(QString, guess);
        QFETCH(int, kind);
        QFETCH(QString, sentence);
        QFETCH(QList<int>, named);
        const Tipp tipp = tippFor(Puzzle1, Puzzle1Key, guess.toStdString());
        QCOMPARE(textOf(tipp), sentence);
        QCOMPARE(static_cast<int>(tipp.kind), kind);
        QCOMPARE(lettersOf(tipp), named);
        QCOMPARE(tipp.costs(), kind != 6);
    }

    // Catalogue puzzle 4: A + B = C, D + E = F, E + G = AB; A + D = E, B + E = G, C + F = AB;
    // solution A=1 B=2 C=3 D=4 E=5 F=9 G=7. Catalogue puzzle 9 uses all ten letters (solution
    // 3571286940). AB × AB = CAB (solution A=2 B=5 C=6) needs a case split: B² ends on B for 0,
    // 1, 5, 6 and AB² on AB for 01, 25, 76, so A is 0, 2 or 7. A = 0 leaves AB at most 06 while
    // CAB is at least 101; A = 7 makes AB at least 71 while CAB : AB is at most 976 : 71.
    void tippOnOtherPuzzles_data()
    {
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("guess");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sentence");

        const CellTexts puzzle4 = shippedRecord(4).cells;
        // A + B = C in one digit each: neither is 0 (C would equal the other) nor 9, and C is
        // at least 1 + 2.
        QTest::newRow("5 one-digit sum") << puzzle4 << "1234597:::" << "::::::::::" << 5
                                         << "Einstellige Rechnung: A + B = C, also A, B ≠ 0, 9; C ≠ 0, 1, 2.";
        const CellTexts square = oneEquation("AB", "*", "AB", "CAB");
        // A 7 is ruled out by its own branch of the split, whatever order the branches come in.
        QTest::newRow("4 a failed branch")
            << square << "256:::::::" << "7:::::::::" << 4
            << "A = 7 geht nicht. Größen: AB = CAB : AB ist höchstens 976 : 71, aber AB ist mindestens 71.";
        // C 2 falls only in the branch that solves, where A = 2 is given away; that branch rests
        // on A = 2, which the failed branches establish.
        QTest::newRow("4 in the branch that solves")
            << square << "256:::::::" << "::2:::::::" << 4
            << "C kann nicht 2 sein. A = 2, denn jede andere Ziffer führt zum Widerspruch. Vergeben: A = 2, also C ≠ 2.";
        // Nine of ten letters set right: J has the one digit left.
        QTest::newRow("5 the last digit") << shippedRecord(9).cells << "3571286940" << "357128694:" << 5
                                          << "Alle anderen Ziffern haben schon ein Bild, also J = 0.";

        // A board edited by hand keeps its old key; several or no solutions; a lower-case word.
        QTest::newRow("another key") << Puzzle1 << "0123456:::" << "::::::::::" << 7
                                     << "Für diese Aufgabe kann der Tipp keinen Schritt zeigen: ihre Rechnungen passen nicht zu ihrer Lösung.";
        QTest::newRow("two solutions") << oneEquation("A", "+", "A", "B") << "12::::::::" << "::::::::::" << 7
                                       << "Für diese Aufgabe kann der Tipp keinen Schritt zeigen: sie hat mehr als eine Lösung.";
        CellTexts unreadable = Puzzle1;
        unreadable[0] = "Ab";
        QTest::newRow("unreadable") << unreadable << QString::fromStdString(Puzzle1Key) << "::::::::::" << 7
                                    << "Für diese Aufgabe kann der Tipp keinen Schritt zeigen: sie ist nicht lesbar.";
    }

    void tippOnOtherPuzzles()
    {
        QFETCH(CellTexts, cells);
        QFETCH(QString, key);
        QFETCH(QString, guess);
        QFETCH(int, kind);
        QFETCH(QString, sentence);
        const Tipp tipp = tippFor(cells, key.toStdString(), guess.toStdString());
        QCOMPARE(textOf(tipp), sentence);
        QCOMPARE(static_cast<int>(tipp.kind), kind);
    }
};

QTEST_APPLESS_MAIN(TippTest)
#include "test_tipp.moc"
