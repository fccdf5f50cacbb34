// The written solution path: three small puzzles line by line as worked by hand, the choice
// between naming what goes and what remains, a run of size steps told at once, failed branches
// in one line, the sentences built from what a step records (column, substitution, clash), the
// closing "Lösung:" line, and the compact form for authors.
#include "engine/reasoning/explanation.h"
#include "engine/reasoning/explanation_pieces.h"
#include "reasoning_checks.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

namespace {

QStringList textOf(const std::vector<ExplanationLine>& lines)
{
    QStringList text;
    for (const ExplanationLine& line : lines)
        text << QString::fromStdString(lineText(line));
    return text;
}

QStringList explanationOf(const CellTexts& cells, ExplanationOptions options = {})
{
    const auto puzzle = reasoningPuzzleOf(cells);
    if (!puzzle)
        return {};
    return textOf(explainSolution(*puzzle, reasonAbout(*puzzle), options));
}

DigitSet digitsOf(std::initializer_list<int> digits)
{
    DigitSet set = 0;
    for (const int d : digits)
        set = static_cast<DigitSet>(set | (1u << d));
    return set;
}

// A step on equation 0 of `puzzle` (letters A, B, C free) that leaves `after`.
ReasoningStep stepOn(ReasoningRule rule, const Candidates& before, const Candidates& after)
{
    ReasoningStep step;
    step.rule = rule;
    step.equation = 0;
    step.before = before;
    step.after = after;
    return step;
}

Candidates freeLetters(int count)
{
    Candidates c{};
    for (int l = 0; l < count; ++l)
        c[static_cast<std::size_t>(l)] = AllDigits;
    return c;
}

// The lines of a made-up path with one step (and the closing line) on the puzzle `cells`.
QStringList linesOfStep(const CellTexts& cells, const ReasoningStep& step)
{
    const auto puzzle = reasoningPuzzleOf(cells);
    ReasoningResult result;
    result.outcome = ReasoningOutcome::None;
    result.steps = {step};
    return textOf(explainSolution(*puzzle, result));
}

} // namespace

class ExplanationTest : public QObject {
    Q_OBJECT

private slots:
    // A + B = AC, worked by hand: A or B = 0 would repeat a digit in the units; a sum of two
    // digits is at most 18, so A = 1; then the units 1 + B ending on C rule out C = 2 (B = 1);
    // and B = AC − A is at least 10 − 1 = 9, AC = A + B at most 1 + 9 = 10.
    void oneEquationAtATime()
    {
        QCOMPARE(explanationOf(oneEquation("A", "+", "B", "AC")),
                 QStringList({"Einerstelle: A + B endet auf C, also A, B ≠ 0.",
                              "Längen: AC = A + B ist höchstens 9 + 9 = 18, also A = 1.",
                              "Vergeben: A = 1, also B, C ≠ 1.",
                              "Einerstelle: A + B endet auf C, also C ≠ 2.",
                              "Größen: B = AC − A ist mindestens 10 − 1 = 9; AC = A + B ist höchstens 1 + 9 = 10, also B = 9; C = 0.",
                              "Lösung: A=1 B=9 C=0"}));
    }

    // A × AA = CAB, worked by hand: squares ending in their own digit (0, 1, 5, 6) would make
    // B = A, the others end in 1, 4, 6 or 9; the product is at most 9 × 99 = 891; the last two
    // places, 11 · A² ending on A then B, hold only for 9 × 99 = 891; so CAB is at least 891.
    void lastTwoPlaces()
    {
        QCOMPARE(explanationOf(oneEquation("A", "*", "AA", "CAB")),
                 QStringList({"Einerstelle: A × A endet auf B, also A ≠ 0, 1, 5, 6; B ∈ {1, 4, 6, 9}.",
                              "Längen: CAB = A × AA ist höchstens 9 × 99 = 891, also C ≠ 9.",
                              "Letzte 2 Stellen: A × AA endet auf AB, also A = 9; B = 1.",
                              "Vergeben: B = 1, also C ≠ 1.",
                              "Größen: CAB = A × AA ist mindestens 9 × 99 = 891, also C = 8.",
                              "Lösung: A=9 B=1 C=8"}));
    }

    // Catalogue puzzle 4 (A + B = C, D + E = F, E + G = AB, A + D = E, B + E = G, C + F = AB),
    // worked by hand line by line: one-digit sums bound their letters (A = 9 leaves no room, a
    // 0 would repeat a digit); two one-digit numbers make at most 18, so A = 1; C = 1 + B put
    // into C + F = 10 + B leaves F = 9; D = 9 − E put into 1 + D = E gives 2 · E = 10.
    void combiningEquations()
    {
        QCOMPARE(explanationOf(shippedRecord(4).cells),
                 QStringList({
                              "Einstellige Rechnung: A + B = C, also A, B ≠ 0, 9; C ≠ 0, 1, 2.",
                              "Einstellige Rechnung: D + E = F, also D, E ≠ 0, 9; F ≠ 0, 1, 2.",
                              "Einerstelle: E + G endet auf B, also G ≠ 0.",
                              "Einstellige Rechnung: A + D = E, also A, D ≠ 8; E ≠ 1, 2.",
                              "Einstellige Rechnung: D + E = F, also D ≠ 7; F ≠ 3.",
                              "Einstellige Rechnung: B + E = G, also B ≠ 7, 8; G ≠ 1, 2, 3.",
                              "Längen: AB = E + G ist höchstens 9 + 9 = 18, also A = 1.",
                              "Vergeben: A = 1, also B, D ≠ 1.",
                              "Einstellige Rechnung: A + B = C, also C ≠ 8, 9.",
                              "Einstellige Rechnung: D + E = F, also E ≠ 8; F ≠ 4.",
                              "Einerstelle: E + G endet auf B, also G ≠ 4.",
                              "1 + B = C in C + F = 10 + B eingesetzt: F = 9.",
                              "Vergeben: F = 9, also G ≠ 9.",
                              "Einerstelle: E + G endet auf B, also B ≠ 6; E ≠ 3.",
                              "Einstellige Rechnung: A + B = C, also C ≠ 7.",
                              "Einstellige Rechnung: D + E = F, also D ≠ 6.",
                              "Einstellige Rechnung: A + D = E, also D ≠ 2; E ≠ 7.",
                              "Einerstelle: E + G endet auf B, also B ≠ 5; G ≠ 5, 6.",
                              "Einstellige Rechnung: A + B = C, also C ≠ 6.",
                              "Einstellige Rechnung: B + E = G, also B ≠ 4.",
                              "Einstellige Rechnung: A + B = C, also C ≠ 5.",
                              "D + E = 9 in 1 + D = E eingesetzt: 2 · E = 10, also E = 5.",
                              "Vergeben: E = 5, also D ≠ 5.",
                              "Einstellige Rechnung: D + E = F, also D = 4.",
                              "Vergeben: D = 4, also C = 3.",
                              "Vergeben: C = 3, also B = 2.",
                              "Einerstelle: E + G endet auf B, also G = 7.",
                              "Lösung: A=1 B=2 C=3 D=4 E=5 F=9 G=7"}));
    }

    // AB × AB = CAB, worked by hand: B² ends on B for 0, 1, 5, 6; AB² ends on AB for 01, 25
    // and 76. A = 0 leaves AB at most 06 while CAB is at least 101; A = 7 makes AB at least 71
    // while AB = CAB : AB is at most 976 : 71, under 14; A = 2 puts AB² between 21² = 441 and
    // 26² = 676, and the last two places give 25. The branch that solves comes last.
    void caseSplit()
    {
        QCOMPARE(explanationOf(oneEquation("AB", "*", "AB", "CAB")),
                 QStringList({"Einerstelle: B × B endet auf B, also B ∈ {0, 1, 5, 6}.",
                              "Letzte 2 Stellen: AB × AB endet auf AB, also A ∈ {0, 2, 7}; B ≠ 0.",
                              "Fallunterscheidung: A ist 0, 2 oder 7.",
                              "  A = 0 geht nicht. Größen: AB = CAB : AB ist mindestens 101 : 6, aber AB ist höchstens 6.",
                              "  A = 7 geht nicht. Größen: AB = CAB : AB ist höchstens 976 : 71, aber AB ist mindestens 71.",
                              "  Annahme: A = 2.",
                              "  Vergeben: A = 2, also C ≠ 2.",
                              "  Größen: CAB = AB × AB ist mindestens 21 × 21 = 441 und höchstens 26 × 26 = 676, also C ∈ {5, 6}.",
                              "  Letzte 2 Stellen: AB × AB endet auf AB, also B = 5.",
                              "  Vergeben: B = 5, also C = 6.",
                              "Lösung: A=2 B=5 C=6"}));
    }

    // Every branch in full, the one after the solution too: each step is told by some line.
    void allBranches()
    {
        const auto puzzle = reasoningPuzzleOf(oneEquation("AB", "*", "AB", "CAB"));
        const ReasoningResult result = reasonAbout(*puzzle);
        const auto full = explainSolution(*puzzle, result, {true, false});
        std::vector<bool> told(result.steps.size(), false);
        for (const ExplanationLine& line : full)
            for (int k = line.firstStep; k >= 0 && k <= line.lastStep; ++k)
                told[static_cast<std::size_t>(k)] = true;
        QVERIFY(std::all_of(told.begin(), told.end(), [](bool t) { return t; }));
        const QStringList text = textOf(full);
        QVERIFY(text.contains("  Annahme: A = 0."));
        QVERIFY(text.contains("  Annahme: A = 7."));
        QVERIFY(text.contains("  Das ist eine Lösung: A=2 B=5 C=6"));
        QCOMPARE(text.last(), QStringLiteral("Lösung: A=2 B=5 C=6"));
        // Without the option the failed branch A = 0 is one line telling all its steps.
        const auto shortened = explainSolution(*puzzle, result);
        const ExplanationLine& failed = shortened[3];
        QCOMPARE(result.steps[static_cast<std::size_t>(failed.firstStep)].rule, ReasoningRule::Annahme);
        QVERIFY(result.steps[static_cast<std::size_t>(failed.lastStep)].contradiction);
        QCOMPARE(result.steps[static_cast<std::size_t>(failed.lastStep + 1)].rule, ReasoningRule::Annahme);
    }

    // Several solutions: both branches that reach one in full, the first marked.
    void severalSolutions()
    {
        QCOMPARE(explanationOf(oneEquation("A", "+", "A", "B")),
                 QStringList({"Einstellige Rechnung: A + A = B, also A ∈ {1, 2, 3, 4}; B ∈ {2, 4, 6, 8}.",
                              "Fallunterscheidung: A ist 1, 2, 3 oder 4.",
                              "  Annahme: A = 1.",
                              "  Einstellige Rechnung: A + A = B, also B = 2.",
                              "  Das ist eine Lösung: A=1 B=2",
                              "  Annahme: A = 2.",
                              "  Vergeben: A = 2, also B ≠ 2.",
                              "  Einstellige Rechnung: A + A = B, also B = 4.",
                              "keine eindeutige Lösung: A=1 B=2 und A=2 B=4 lösen die Aufgabe"}));
    }

    void conclusion_data()
    {
        QTest::addColumn<DigitSet>("before");
        QTest::addColumn<DigitSet>("after");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("compact");
        QTest::newRow("two of ten remain") << AllDigits << digitsOf({2, 3}) << "A ∈ {2, 3}" << "A ≠ 0, 1, 4, 5, 6, 7, 8, 9";
        QTest::newRow("one goes") << AllDigits << DigitSet(AllDigits & ~1u) << "A ≠ 0" << "A ≠ 0";
        QTest::newRow("as many go as remain") << digitsOf({1, 2, 3, 4}) << digitsOf({1, 2}) << "A ≠ 3, 4" << "A ≠ 3, 4";
        QTest::newRow("one fewer remains") << digitsOf({1, 2, 3, 4, 5}) << digitsOf({1, 2}) << "A ∈ {1, 2}" << "A ≠ 3, 4, 5";
        QTest::newRow("one remains") << AllDigits << digitsOf({7}) << "A = 7" << "A = 7";
    }

    // What is taken away or what remains, whichever is shorter; the compact form always says
    // what is taken away.
    void conclusion()
    {
        QFETCH(DigitSet, before);
        QFETCH(DigitSet, after);
        QFETCH(QString, sentence);
        QFETCH(QString, compact);
        Candidates b{}, a{};
        b[0] = before;
        a[0] = after;
        for (const bool isCompact : {false, true}) {
            explanation::LineBuilder line;
            explanation::appendConclusion(line, b, a, isCompact);
            QCOMPARE(QString::fromStdString(lineText({0, line.pieces, 0, 0})), isCompact ? compact : sentence);
        }
    }

    // Letters with the same outcome are named together, each a letter of its own.
    void lettersTogether()
    {
        Candidates before = freeLetters(4);
        Candidates after = before;
        after[0] = after[1] = after[3] = static_cast<DigitSet>(AllDigits & ~(1u << 1));
        after[2] = 1u << 2;
        explanation::LineBuilder line;
        explanation::appendConclusion(line, before, after, false);
        QCOMPARE(lineText({0, line.pieces, 0, 0}), std::string("A, B, D ≠ 1; C = 2"));
        QCOMPARE(line.pieces[0].letter, 0);
        QCOMPARE(line.pieces[2].letter, 1);
    }

    // Size steps on one equation that each take one digit are one line telling all of them;
    // a step taking two digits, or on another equation, starts a line of its own.
    void sizeStepsTogether()
    {
        const auto puzzle = reasoningPuzzleOf(oneEquation("A", "+", "B", "CD"));
        Candidates c = freeLetters(4);
        ReasoningResult result;
        result.outcome = ReasoningOutcome::None;
        const auto take = [&](int equation, int letter, std::initializer_list<int> digits) {
            ReasoningStep step = stepOn(ReasoningRule::Groessen, c, c);
            step.equation = equation;
            for (const int d : digits)
                step.after[static_cast<std::size_t>(letter)] &= static_cast<DigitSet>(~(1u << d));
            c = step.after;
            result.steps.push_back(step);
        };
        take(0, 2, {9});
        take(0, 2, {8});
        take(0, 3, {9});
        take(3, 3, {8});
        take(3, 2, {7});
        take(3, 2, {6, 5});
        const auto lines = explainSolution(*puzzle, result);
        QCOMPARE(lines.size(), std::size_t(4));
        QCOMPARE(std::make_pair(lines[0].firstStep, lines[0].lastStep), std::make_pair(0, 2));
        QCOMPARE(std::make_pair(lines[1].firstStep, lines[1].lastStep), std::make_pair(3, 4));
        QCOMPARE(std::make_pair(lines[2].firstStep, lines[2].lastStep), std::make_pair(5, 5));
        QVERIFY2(lineText(lines[0]).ends_with(", also C ≠ 8, 9; D ≠ 9."), lineText(lines[0]).c_str());
    }

    // Two size steps the engine merged: C ≤ 2 + 6 takes 9 from C, and then, with C = 6,
    // A ≤ 6 − 5 takes 2 from A. Each figure is the one that took its digit.
    void mergedSizeSteps()
    {
        Candidates before{};
        before[0] = digitsOf({1, 2});
        before[1] = digitsOf({5, 6});
        before[2] = digitsOf({6, 9});
        Candidates after = before;
        after[0] = digitsOf({1});
        after[2] = digitsOf({6});
        ReasoningStep step = stepOn(ReasoningRule::Groessen, before, after);
        step.detail.merged = 2;
        QCOMPARE(linesOfStep(oneEquation("A", "+", "B", "C"), step).first(),
                 QStringLiteral("Größen: A = C − B ist höchstens 6 − 5 = 1; C = A + B ist höchstens 2 + 6 = 8, also A = 1; C = 6."));
    }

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

    void compactForm()
    {
        QCOMPARE(explanationOf(oneEquation("A", "+", "A", "A"), {false, true}),
                 QStringList({"Einerstelle: A + A = A ⇒ A = 0", "Lösung: 0:::::::::"}));
        QCOMPARE(explanationOf(oneEquation("A", "+", "A", "B"), {false, true}),
                 QStringList({"Einerstelle: A + A = B ⇒ A ≠ 0, 5, 6, 7, 8, 9; B ≠ 0, 1, 3, 5, 7, 9",
                              "Fallunterscheidung: A ∈ {1, 2, 3, 4}",
                              "  Annahme: A = 1",
                              "    Einerstelle: A + A = B ⇒ B = 2",
                              "    gelöst: 12::::::::",
                              "  Annahme: A = 2",
                              "    Vergeben: A = 2 ⇒ B ≠ 2",
                              "    Einerstelle: A + A = B ⇒ B = 4",
                              "    gelöst: 24::::::::",
                              "keine eindeutige Lösung: 12:::::::: und 24:::::::: lösen die Aufgabe"}));
    }

    // A * A = AB has no solution: units A * A ends in B, but A * A >= 10 * A.
    void noSolution()
    {
        const QStringList lines = explanationOf(oneEquation("A", "*", "A", "AB"));
        QCOMPARE(lines.last(), QStringLiteral("keine Lösung"));
        QVERIFY2(lines.size() >= 2 && !lines.at(lines.size() - 2).contains("also"), qPrintable(lines.join('\n')));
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

    // Every catalogue puzzle ends in its solution, written as solve writes it.
    void catalogueEndsInItsSolution()
    {
        for (int n = 1; n <= 32; ++n) {
            const CatalogueRecord record = shippedRecord(n);
            QString expected = "Lösung:";
            for (int l = 0; l < LetterCount; ++l)
                if (record.key[static_cast<std::size_t>(l)] != ':')
                    expected += QString(" %1=%2").arg(QChar('A' + l)).arg(QChar(record.key[static_cast<std::size_t>(l)]));
            QCOMPARE(explanationOf(record.cells).last(), expected);
        }
    }
};

QTEST_GUILESS_MAIN(ExplanationTest)
#include "test_explanation.moc"
