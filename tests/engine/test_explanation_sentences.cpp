// The sentences of the written solution path, built from what a step records: the column,
// the substitution, the clash, and the size steps, each told the way a reader follows it.
#include "explanation_lines.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

class ExplanationSentencesTest : public QObject {
    Q_OBJECT

private slots:
    // What a step records names its column and carry, the equations it combines, its clash.
    void sentencesFromDetails_data()
    {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("carry");
        QTest::addColumn<QString>("line");
        QTest::newRow("tens with carry") << "HB+AB=BCB" << int(ReasoningRule::Spalten) << 1 << 1
                                         << "Zehnerstelle: H + A + 1 (Übertrag) endet auf C, also A = 1.";
        QTest::newRow("tens without carry") << "HB-AB=CB" << int(ReasoningRule::Spalten) << 1 << 0
                                            << "Zehnerstelle: H − A ergibt C, also A = 1.";
        QTest::newRow("carry unknown") << "HBB+AB=CBB" << int(ReasoningRule::Spalten) << 1 << -1
                                       << "Zehnerstelle: B + A + Übertrag endet auf B, also A = 1.";
        QTest::newRow("carry alone") << "HB+AB=CBB" << int(ReasoningRule::Spalten) << 2 << 1
                                     << "Hunderterstelle: 1 (Übertrag) ergibt C, also A = 1.";
        QTest::newRow("units of a difference") << "CA-B=CA" << int(ReasoningRule::Einerstelle) << 0 << 0
                                               << "Einerstelle: A − B endet auf A, also A = 1.";
        QTest::newRow("one-digit equation") << "C-B=C" << int(ReasoningRule::Einerstelle) << 0 << 0
                                            << "Einstellige Rechnung: C − B = C, also A = 1.";
        QTest::newRow("division as product") << "GCC:BC=E" << int(ReasoningRule::Einerstelle) << 0 << 0
                                             << "GCC : BC = E heißt BC × E = GCC. Einerstelle: C × E endet auf C, also A = 1.";
    }

    void sentencesFromDetails()
    {
        QFETCH(QString, equation);
        QFETCH(int, rule);
        QFETCH(int, place);
        QFETCH(int, carry);
        QFETCH(QString, line);
        const QRegularExpressionMatch parts = QRegularExpression("(\\w+)([-+:*])(\\w+)=(\\w+)").match(equation);
        const CellTexts cells = oneEquation(qPrintable(parts.captured(1)), qPrintable(parts.captured(2)),
                                            qPrintable(parts.captured(3)), qPrintable(parts.captured(4)));
        Candidates before = freeLetters(LetterCount);
        Candidates after = before;
        after[0] = 1u << 1;
        ReasoningStep step = stepOn(ReasoningRule(rule), before, after);
        step.detail.place = place;
        step.detail.carryIn = carry;
        QCOMPARE(linesOfStep(cells, step).first(), line);
    }

    void substitution()
    {
        // G = B + E in E + G = 10 + B: 2 · E = 10.
        ReasoningStep step = stepOn(ReasoningRule::Spalten, freeLetters(7), freeLetters(7));
        step.equation = -1;
        step.after[4] = 1u << 5;
        step.detail.used = {{{{1, 6}}, {{1, 1}, {1, 4}}, 0, 0, 4}, {{{1, 4}, {1, 6}}, {{1, 1}}, 0, 10, 2}};
        step.detail.result = LinearRelation{{{2, 4}}, {}, 0, 10, -1};
        QCOMPARE(linesOfStep(Puzzle1, step).first(), QStringLiteral("G = B + E in E + G = 10 + B eingesetzt: 2 · E = 10, also E = 5."));
        // One relation alone; a difference and a constant taken away.
        step.detail.used = {{{{1, 0}, {-1, 1}}, {{3, 2}}, 0, -4, 0}};
        QCOMPARE(linesOfStep(Puzzle1, step).first(), QStringLiteral("Aus A − B = 3 · C − 4 folgt 2 · E = 10, also E = 5."));
        // A result that names the digit says all: no "also E = 5" after "E = 5".
        step.detail.result = LinearRelation{{{1, 4}}, {}, 0, 5, -1};
        QCOMPARE(linesOfStep(Puzzle1, step).first(), QStringLiteral("Aus A − B = 3 · C − 4 folgt E = 5."));
        step.after[0] = 1u << 3;
        QCOMPARE(linesOfStep(Puzzle1, step).first(), QStringLiteral("Aus A − B = 3 · C − 4 folgt E = 5, also A = 3; E = 5."));
    }

    void clashes_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("clashLetter");
        QTest::addColumn<int>("clashDigit");
        QTest::addColumn<int>("clashOwner");
        QTest::addColumn<QString>("line");
        QTest::newRow("digit held") << int(ReasoningRule::Einerstelle) << 7 << 6 << 3
                                    << "A = 3 geht nicht. Einerstelle: B × C endet auf F. H müsste 6 sein, aber 6 hat schon D.";
        QTest::newRow("digit ruled out") << int(ReasoningRule::Einerstelle) << 7 << 6 << -1
                                         << "A = 3 geht nicht. Einerstelle: B × C endet auf F. H müsste 6 sein, aber 6 ist für H schon ausgeschlossen.";
        QTest::newRow("digit fits nowhere") << int(ReasoningRule::NurHier) << -1 << 9 << -1
                                            << "A = 3 geht nicht. Nur hier: Alle zehn Ziffern werden gebraucht, aber die 9 passt zu keinem Buchstaben mehr.";
    }

    // A failed branch is one line that names its clash.
    void clashes()
    {
        QFETCH(int, rule);
        QFETCH(int, clashLetter);
        QFETCH(int, clashDigit);
        QFETCH(int, clashOwner);
        QFETCH(QString, line);
        const auto puzzle = reasoningPuzzleOf(Puzzle1);
        const Candidates c = freeLetters(LetterCount);
        Candidates three = c;
        three[0] = 1u << 3;
        ReasoningResult result;
        result.outcome = ReasoningOutcome::None;
        result.steps.push_back({ReasoningRule::Fallunterscheidung, 0, -1, 0, -1, c, c, false, {}});
        result.steps.push_back({ReasoningRule::Annahme, 1, -1, 0, 3, c, three, false, {}});
        ReasoningStep clash = stepOn(ReasoningRule(rule), three, three);
        clash.depth = 1;
        clash.contradiction = true;
        clash.subject = clashDigit;
        clash.detail.clashLetter = clashLetter;
        clash.detail.clashDigit = clashDigit;
        clash.detail.clashOwner = clashOwner;
        if (clash.rule == ReasoningRule::NurHier)
            clash.equation = -1;
        result.steps.push_back(clash);
        const auto lines = explainSolution(*puzzle, result);
        QCOMPARE(QString::fromStdString(lineText(lines.at(1))), "  " + line);
        QCOMPARE(std::make_pair(lines[1].firstStep, lines[1].lastStep), std::make_pair(1, 2));
    }

    // Without a recorded clash, a letter left with the digit another holds is named.
    void clashFromCandidates()
    {
        Candidates before = freeLetters(8);
        before[7] = 1u << 6;
        before[3] = 1u << 6;
        ReasoningStep step = stepOn(ReasoningRule::Vergeben, before, before);
        step.equation = -1;
        step.subject = 3;
        step.after[7] = 0;
        step.contradiction = true;
        QCOMPARE(linesOfStep(Puzzle1, step).first(), QStringLiteral("Vergeben: D = 6. H müsste 6 sein, aber 6 hat schon D."));
        // A letter that had a choice and has none left is named before the fixed one.
        step.rule = ReasoningRule::Einerstelle;
        step.equation = 0;
        step.after[5] = 0;
        QCOMPARE(linesOfStep(Puzzle1, step).first(), QStringLiteral("Einerstelle: B × C endet auf F. Für F bleibt keine Ziffer."));
        // A fixed letter that nobody else holds: its digit does not fit.
        step.after = before;
        step.after[0] = 0;
        step.before[0] = 1u << 3;
        QCOMPARE(linesOfStep(Puzzle1, step).first(), QStringLiteral("Einerstelle: B × C endet auf F. Mit A = 3 geht das nicht."));
    }

    // CAB at least 900 makes AB at least 900 : 99, more than any 0B; the square's two
    // factors say it once.
    void squareFactorOnce()
    {
        Candidates before = freeLetters(3);
        before[2] = 1u << 9;
        Candidates after = before;
        after[0] = static_cast<DigitSet>(AllDigits & ~1u);
        QCOMPARE(linesOfStep(oneEquation("AB", "*", "AB", "CAB"), stepOn(ReasoningRule::Groessen, before, after)).first(),
                 QStringLiteral("Größen: AB = CAB : AB ist mindestens 900 : 99, also A ≠ 0."));
    }

    void sizeClashes_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QList<int>>("digits"); // the one digit of A, B, C, D; -1: free
        QTest::addColumn<QString>("line");
        QTest::newRow("above its room") << "+" << QList<int>{9, 1, 0, -1}
                                        << "A = CD − B ist höchstens 9 − 1 = 8, aber A ist mindestens 9.";
        QTest::newRow("below its room") << "+" << QList<int>{-1, 1, 9, -1}
                                        << "A = CD − B ist mindestens 90 − 1 = 89, aber A ist höchstens 9.";
        QTest::newRow("below zero") << "-" << QList<int>{4, 5, 6, -1}
                                    << "B = A − CD ist höchstens 4 − 60 = −56, aber B ist mindestens 5.";
        QTest::newRow("not whole") << "*" << QList<int>{-1, 2, 1, 3}
                                   << "A = CD : B = 13 : 2, aber das geht nicht auf.";
    }

    // A size step that ends a branch says which word has no room.
    void sizeClashes()
    {
        QFETCH(QString, operation);
        QFETCH(QList<int>, digits);
        QFETCH(QString, line);
        Candidates before = freeLetters(4);
        for (std::size_t l = 0; l < 4; ++l)
            if (digits[static_cast<qsizetype>(l)] >= 0)
                before[l] = static_cast<DigitSet>(1u << digits[static_cast<qsizetype>(l)]);
        before[0] &= static_cast<DigitSet>(~(1u << 1) & ~(1u << 2) & ~(1u << 3));
        ReasoningStep step = stepOn(ReasoningRule::Groessen, before, before);
        step.contradiction = true;
        const QStringList lines = linesOfStep(oneEquation("A", qPrintable(operation), "B", "CD"), step);
        QCOMPARE(lines.first(), "Größen: " + line);
    }

    // A division is stated as its product once, before it is first worked on.
    void divisionStatedOnce()
    {
        const QStringList lines = explanationOf(Puzzle1);
        QCOMPARE(lines.filter("heißt").size(), 1);
        const QStringList onIt = lines.filter(QRegularExpression("BC × E|BC = GCC|E = GCC"));
        QVERIFY(onIt.first().startsWith("GCC : BC = E heißt BC × E = GCC. "));
    }

    // Each line tells the steps from its firstStep to its lastStep, in order and without a gap:
    // the game's Tipp finds the line that takes a digit away. The failing branches come
    // before the solving one, so every step is told.
    void linesTellTheSteps()
    {
        for (int n = 1; n <= 32; ++n) {
            const auto puzzle = reasoningPuzzleOf(shippedRecord(n).cells);
            const ReasoningResult result = reasonAbout(*puzzle);
            int next = 0;
            for (const ExplanationLine& line : explainSolution(*puzzle, result)) {
                if (line.firstStep < 0)
                    continue;
                QCOMPARE(line.firstStep, next);
                QVERIFY(line.lastStep >= line.firstStep);
                next = line.lastStep + 1;
            }
            QCOMPARE(next, int(result.steps.size()));
        }
    }

    // Letters stand apart from the text, so they can be drawn as pictures.
    void lettersApart()
    {
        const auto puzzle = reasoningPuzzleOf(Puzzle1);
        const auto lines = explainSolution(*puzzle, reasonAbout(*puzzle));
        // "GCC : BC = E heißt ...": G, C, C, then the text " : ".
        const std::vector<ExplanationPiece>& pieces = lines.at(1).pieces;
        QCOMPARE(pieces.at(0).letter, 6);
        QCOMPARE(pieces.at(1).letter, 2);
        QCOMPARE(pieces.at(2).letter, 2);
        QCOMPARE(pieces.at(3).text, std::string(" : "));
        QVERIFY(pieces.at(0).text.empty());
        // No letter hides in a text piece: a capital A ... J there begins a German word.
        const QRegularExpression standingAlone("[A-J](?![a-zäöüß])");
        for (const ExplanationLine& line : lines)
            for (const ExplanationPiece& piece : line.pieces)
                QVERIFY2(!QString::fromStdString(piece.text).contains(standingAlone), piece.text.c_str());
    }
};

QTEST_GUILESS_MAIN(ExplanationSentencesTest)
#include "test_explanation_sentences.moc"
