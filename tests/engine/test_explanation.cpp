// What explain and the worksheets write, all from the person's path: its sentences ending in
// the solution, one line a digit (--short), each try with every branch (--all-branches), and
// for a puzzle without exactly one solution one sentence from the exhaustive solver's count.
#include "engine/reasoning/difficulty.h"
#include "engine/reasoning/person_path.h"
#include "reasoning_checks.h"
#include "tests/support/line_texts.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <algorithm>

using namespace zb;
using namespace zb::test;

Q_DECLARE_METATYPE(zb::CellTexts)

namespace {

QStringList told(const CellTexts& cells, PathForm form = PathForm::Sentences)
{
    return textOf(explanationForPeople(cells, form).lines);
}

} // namespace

class ExplanationTest : public QObject {
    Q_OBJECT

private slots:
    // Catalogue 1, digit by digit as its sentences find them (worked by hand in
    // test_cli_commands): E = 6 from the units of GDE − CF = GBF (E − F ends on F, E even and
    // odd or 6 from GCC : BC = E); G = 1 as D6F = 6 · GBF stays below 1000; F = 8 from 6 − F
    // ending on F and C + C ending on F; C = 4 from C + C ending on 8; B = 2 from B + 4 ending on
    // 6; D and A worked out from 1D6 − 48 = 128 and A2 + 144 = 176.
    void shortForm()
    {
        QCOMPARE(told(Puzzle1, PathForm::Short),
                 (QStringList{"E = 6 (Einerstelle)", "G = 1 (Größen)", "F = 8 (Einerstelle)", "C = 4 (Einerstelle)",
                              "B = 2 (Einerstelle)", "D = 7 (Ausrechnen)", "A = 3 (Ausrechnen)",
                              "Lösung: A=3 B=2 C=4 D=7 E=6 F=8 G=1"}));
        // The same digits in the same order as the sentences, each sentence's "also X = d".
        const QStringList sentences = told(Puzzle1);
        QCOMPARE(sentences.size(), 11);
        QVERIFY(sentences[1].contains("also E = 6"));
        QVERIFY(sentences[2].contains("also G = 1"));
        QCOMPARE(sentences.last(), QStringLiteral("Lösung: A=3 B=2 C=4 D=7 E=6 F=8 G=1"));
        // Catalogue 10 opens with the tens of GIEA + HJB = AAEF, which leave J 0 or 9; the units
        // of CAC · GB = IHIJ then find J = 0: the rule named is the one that finds the digit.
        QCOMPARE(told(shippedRecord(10).cells, PathForm::Short).at(0), QStringLiteral("J = 0 (Einerstelle)"));
    }

    // Catalogue 20 needs a try on I (its path tries I on 1, 2 and 3 and refutes 1 and 2). Every
    // branch adds the branch of I = 3, the last one, where the rules find every digit without a
    // contradiction; everything else, and the rating, stays as it is.
    void allBranches()
    {
        const CellTexts cells = shippedRecord(20).cells;
        const QStringList plain = told(cells);
        const QStringList all = told(cells, PathForm::AllBranches);
        QVERIFY(!plain.contains("  Wäre I = 3:"));
        const auto right = all.indexOf("  Wäre I = 3:");
        QVERIFY(right > 0);
        const auto next = all.indexOf("Also I = 3.");
        QVERIFY(next > right + 1);
        QCOMPARE(all[next - 1], QStringLiteral("  Damit gehen alle Rechnungen auf."));
        for (auto k = right + 1; k < next; ++k)
            QVERIFY2(all[k].startsWith("  ") && !all[k].contains("aber"), qPrintable(all[k]));
        QStringList without = all;
        without.erase(without.begin() + right, without.begin() + next);
        QCOMPARE(without, plain);
        QCOMPARE(ratePuzzle(cells).level, Level::Knifflig);
    }

    void withoutOneSolution_data()
    {
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("line");
        // A + A = B holds for A = 1 ... 4; the sentence names the two first solutions.
        QTest::newRow("several") << oneEquation("A", "+", "A", "B") << int(ReasoningOutcome::Several)
                                 << "keine eindeutige Lösung: A=1 B=2 und A=2 B=4 lösen die Aufgabe";
        // A + 1 = A holds for no digit.
        QTest::newRow("none") << oneEquation("A", "+", "1", "A") << int(ReasoningOutcome::None) << "keine Lösung";
        QTest::newRow("operator") << oneEquation("A", "/", "B", "C") << int(ReasoningOutcome::Unreadable)
                                  << "die Aufgabe ist nicht lesbar";
        QTest::newRow("small letter") << oneEquation("A", "+", "b", "C") << int(ReasoningOutcome::Unreadable)
                                      << "die Aufgabe ist nicht lesbar";
        QTest::newRow("nine characters") << oneEquation("ABCDEFGHI", "+", "B", "C") << int(ReasoningOutcome::Unreadable)
                                         << "die Aufgabe ist nicht lesbar";
    }

    // One sentence, in every form.
    void withoutOneSolution()
    {
        QFETCH(CellTexts, cells);
        QFETCH(int, outcome);
        QFETCH(QString, line);
        for (const PathForm form : {PathForm::Sentences, PathForm::Short, PathForm::AllBranches}) {
            const PeopleExplanation explained = explanationForPeople(cells, form);
            QCOMPARE(int(explained.outcome), outcome);
            QCOMPARE(textOf(explained.lines), QStringList{line});
        }
    }

    // Catalogue 1 with H for C: C stands nowhere, so the solution skips it.
    void lettersWithAGap()
    {
        CellTexts cells = Puzzle1;
        for (std::string& text : cells)
            std::replace(text.begin(), text.end(), 'C', 'H');
        const PeopleExplanation explained = explanationForPeople(cells);
        QCOMPARE(int(explained.outcome), int(ReasoningOutcome::Unique));
        QCOMPARE(textOf(explained.lines).last(), QStringLiteral("Lösung: A=3 B=2 D=7 E=6 F=8 G=1 H=4"));
        QCOMPARE(told(cells, PathForm::Short).at(3), QStringLiteral("H = 4 (Einerstelle)"));
    }

    // Letters stand apart from the text in every form, so a worksheet draws them as pictures.
    void lettersApart()
    {
        const auto first = explanationForPeople(Puzzle1).lines.at(0).pieces;
        // "Einerstelle von GCC : BC = E ...": the text, then G, C, C, then " : ".
        QCOMPARE(first.at(0).text, std::string("Einerstelle von "));
        QCOMPARE(first.at(1).letter, 6);
        QCOMPARE(first.at(2).letter, 2);
        QCOMPARE(first.at(3).letter, 2);
        QCOMPARE(first.at(4).text, std::string(" : "));
        QVERIFY(first.at(1).text.empty());
        // No letter hides in a text piece: a capital A ... J there begins a German word.
        const QRegularExpression standingAlone("[A-J](?![a-zäöüß])");
        for (const int n : {1, 20, 25})
            for (const PathForm form : {PathForm::Sentences, PathForm::Short, PathForm::AllBranches})
                for (const ExplanationLine& line : explanationForPeople(shippedRecord(n).cells, form).lines)
                    for (const ExplanationPiece& piece : line.pieces)
                        QVERIFY2(!QString::fromStdString(piece.text).contains(standingAlone), piece.text.c_str());
    }

    // Every catalogue puzzle's path ends in its key, in every form.
    void catalogueEndsInItsSolution()
    {
        for (int n = 1; n <= 32; ++n) {
            const CatalogueRecord record = shippedRecord(n);
            std::string solution = "Lösung:";
            for (int l = 0; l < 10; ++l)
                if (record.key[static_cast<std::size_t>(l)] != ':')
                    solution += std::string(" ") + char('A' + l) + "=" + record.key[static_cast<std::size_t>(l)];
            for (const PathForm form : {PathForm::Sentences, PathForm::Short, PathForm::AllBranches})
                QCOMPARE(told(record.cells, form).last(), QString::fromStdString(solution));
            // One short line a letter in use, before the solution.
            QCOMPARE(told(record.cells, PathForm::Short).size(), lettersInUse(record.cells) + 1);
        }
    }
};

QTEST_GUILESS_MAIN(ExplanationTest)
#include "test_explanation.moc"
