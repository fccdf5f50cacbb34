// The person's path: digits found in the order a person finds them (worked by hand for five
// catalogue puzzles), every rule sound against all solutions the exhaustive solver lists,
// sentences that a pupil can check (their arithmetic, the board's notation, every step used by
// a later one), the carry of a column worked out by the rule itself.
#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/person_path.h"
#include "engine/search/listing_run.h"
#include "engine/seeded_random.h"
#include "engine/generation/generator.h"
#include "model/equations.h"
#include "model/keys.h"
#include "reasoning_checks.h"

#include <QRegularExpression>
#include <QTest>

using namespace zb;
using namespace zb::test;

namespace {

std::string keyOf(const CellTexts& cells)
{
    return solutionKeys(cells).front();
}

PersonPath pathOf(const CellTexts& cells)
{
    return personPathOf(*reasoningPuzzleOf(cells), keyOf(cells));
}

// "E G F": the letters each placement finds, in order, placements apart.
QString orderOf(const PersonPath& path)
{
    QStringList placements;
    for (const PathPlacement& p : path.placements) {
        QString letters;
        for (int l = 0; l < LetterCount; ++l)
            if (p.letters & (1u << l))
                letters += QLatin1Char(letterOf(l));
        placements << letters;
    }
    return placements.join(QLatin1Char(' '));
}

QString textOf(const PathLine& line)
{
    return QString::fromStdString(lineText({line.depth, line.pieces})).trimmed();
}

std::vector<CellTexts> generatedPuzzles(std::uint64_t seed, int count)
{
    SeededRandom random(seed);
    std::vector<CellTexts> puzzles;
    for (int k = 0; k < count; ++k)
        puzzles.push_back(generatePuzzle(random).cells);
    return puzzles;
}

// What a sentence may not write: the board's dot, not ×; no sets, no negative numbers.
QString notationFault(const QString& text)
{
    static const QRegularExpression negative(QStringLiteral("(^|[ (=])\u2212\\d"));
    if (text.contains(QChar(0x00D7)) || text.contains(QChar(0x2208)) || text.contains(QLatin1Char('{')))
        return QStringLiteral("notation");
    if (negative.match(text).hasMatch())
        return QStringLiteral("negative number");
    return {};
}

// Every "x op y = z" of plain numbers in the sentence holds, a quotient without remainder;
// every "x + y (+ 1) endet auf z" of digits holds at the units.
QString arithmeticFault(const QString& text)
{
    static const QRegularExpression sum(QStringLiteral("(?<![\\dA-J])(\\d+) ([+\u2212\u00B7:]) (\\d+) = (\\d+)(?![\\dA-J]| Rest)"));
    for (auto m = sum.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        const qint64 a = match.captured(1).toLongLong(), b = match.captured(3).toLongLong(), c = match.captured(4).toLongLong();
        const QChar op = match.captured(2).at(0);
        const bool holds = op == QLatin1Char('+') ? a + b == c
                           : op == QChar(0x2212) ? a - b == c
                           : op == QChar(0x00B7) ? a * b == c
                                                 : (b != 0 && a % b == 0 && a / b == c);
        if (!holds)
            return match.captured(0);
    }
    static const QRegularExpression rest(QStringLiteral("(\\d+) : (\\d+) = (\\d+) Rest (\\d+)"));
    for (auto m = rest.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        const qint64 a = match.captured(1).toLongLong(), b = match.captured(2).toLongLong();
        const qint64 q = match.captured(3).toLongLong(), r = match.captured(4).toLongLong();
        if (b == 0 || q * b + r != a || r <= 0 || r >= b)
            return match.captured(0);
    }
    static const QRegularExpression ends(QStringLiteral(": (\\d) ([+\u00B7]) (\\d)( \\+ 1)? endet auf (\\d)"));
    for (auto m = ends.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        const int a = match.captured(1).toInt(), b = match.captured(3).toInt(), c = match.captured(5).toInt();
        const int carry = match.captured(4).isEmpty() ? 0 : 1;
        const int total = match.captured(2) == QLatin1String("+") ? a + b + carry : a * b;
        if (total % 10 != c)
            return match.captured(0);
    }
    return {};
}

} // namespace

class PersonPathTest : public QObject {
    Q_OBJECT

private slots:
    // The digits in the order the path finds them, each worked by hand from the sentences (the
    // reasoning beside each row), and the level.
    void catalogueOrder_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("level");
        // C · E ends on C (E odd or 6), E − F on F (E even): E = 6; D6F : 6 is at most 969 : 6 < 162,
        // G = 1; 6 − F ends on F (3 or 8), C + C on F: F = 8; C · 6 on C (2 or 4), C + C on 8: C = 4;
        // B + 4 on 6: B = 2; 1D6 = 128 + 48: D = 7; A2 = 176 − 144: A = 3.
        QTest::newRow("Beispiel 1") << 1 << "E G F C B D A" << int(Level::Leicht);
        // AB = E + G at most 18: A = 1; 1 + B = C with C + F = 1B: F = 9; D + E = 9 with 1 + D = E:
        // 2 · D = 8, D = 4; E = 5; C + 9 ends on B, so C is B + 1 among the free 0, 2, 3, 6, 7, 8:
        // B is 2, 6 or 7; B + 5 = G only as 2 + 5: B = 2; C = 3; G = 7.
        QTest::newRow("Beispiel 4") << 4 << "A F D E B C G" << int(Level::Schwer);
        // F + D ends on F: D = 0; tens of EFCE + GEAF = ABC0: C + A + carry ends on C, A = 9; the
        // last two places and bounds leave C 2, 4 or 6 and I 2, 4 or 6; the thousands of CGF +
        // EIJ0 = CBEF, E + carry = C with E not C, take a carry, so C + I reaches 10 in the
        // hundreds: only 4 + 6 or 6 + 4, B = 1; bounds E = 3; 3 + F ends on 0: F = 7; bounds C = 4,
        // G = 5; 3IJ0 = 4137 − 457 = 3680: I = 6, J = 8, and H = 2 is left, said at once.
        QTest::newRow("Beispiel 12") << 12 << "D A B E F C G HIJ" << int(Level::Mittel);
        // C − B ends on C: B = 0; bounds leave A 2 to 4 and F 4 to 8; the hundreds of AF0 + AG =
        // ADG, A + carry = A, take no carry, so F + A stays under 10 and D is 6 to 9; the tens of
        // D0 + EFC = A0C, D + F + carry ends on 0, need D + F = 10: D = 6; a bound of the product
        // gives E = 1; C · G ends on C: C = 5, and F is 4 or 5: F = 4; A05 = 145 + 60: A = 2; H = 8,
        // I = 3 by bounds, G = 7 at the last two places. A single equation's columns: mittel.
        QTest::newRow("Beispiel 22") << 22 << "B D E CF A H I G" << int(Level::Mittel);
        QTest::newRow("Beispiel 28") << 28 << "C D F B G E H A I" << int(Level::Mittel);
    }

    void catalogueOrder()
    {
        QFETCH(int, number);
        QFETCH(QString, order);
        QFETCH(int, level);
        const PersonPath path = pathOf(shippedRecord(number).cells);
        QVERIFY(path.complete);
        QCOMPARE(orderOf(path), order);
        QCOMPARE(int(path.level), level);
    }

    // Sentences that once gave no reason, used figures of a later state or wrote ×, sets and
    // negative bounds, as the path writes them now.
    void sentences_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("units of a quotient, with ·") << 1 << 0
            << QStringLiteral("Einerstelle von GCC : BC = E (das heißt BC · E = GCC): C · E endet auf C, also bleibt "
                              "für E nur 1, 3, 6, 7 oder 9.");
        QTest::newRow("a factor bounded in whole numbers") << 1 << 2
            << QStringLiteral("D6F = 6 · GBF ist höchstens 969; 969 : 6 = 161 Rest 3, also ist GBF "
                              "höchstens 161, also G = 1 (0 geht nicht, denn G steht vorn).");
        QTest::newRow("two equations combined") << 4 << 1
            << QStringLiteral("Aus 1 + B = C und C + F = 1B folgt F = 9.");
        QTest::newRow("worked out") << 1 << 8 << QStringLiteral("1D6 − 48 = 128: 1D6 = 128 + 48 = 176, also D = 7.");
    }

    void sentences()
    {
        QFETCH(int, number);
        QFETCH(int, line);
        QFETCH(QString, sentence);
        std::vector<PathLine> lines;
        for (const PathPlacement& p : pathOf(shippedRecord(number).cells).placements)
            lines.insert(lines.end(), p.lines.begin(), p.lines.end());
        QVERIFY(line < int(lines.size()));
        QCOMPARE(textOf(lines[static_cast<std::size_t>(line)]), sentence);
    }

    // Every sentence of the catalogue's paths and of generated puzzles' paths: its arithmetic
    // holds, it writes as the board does, a letter found before is written as its digit, and
    // every step of a digit's support is about a letter a later step of that support reads.
    void everySentenceCanBeChecked()
    {
        std::vector<CellTexts> puzzles = generatedPuzzles(8128, 40);
        for (int n = 1; n <= 32; ++n)
            puzzles.push_back(shippedRecord(n).cells);
        int lines = 0;
        for (const CellTexts& cells : puzzles) {
            const PersonPath path = pathOf(cells);
            QVERIFY(path.complete);
            unsigned found = 0;
            for (const PathPlacement& placement : path.placements) {
                for (std::size_t k = 0; k < placement.lines.size(); ++k) {
                    const PathLine& line = placement.lines[k];
                    const QString text = textOf(line);
                    ++lines;
                    QVERIFY2(notationFault(text).isEmpty(), qPrintable(text));
                    QVERIFY2(arithmeticFault(text).isEmpty(), qPrintable(arithmeticFault(text) + QStringLiteral(" in ") + text));
                    for (const ExplanationPiece& piece : line.pieces)
                        QVERIFY2(piece.letter < 0 || !(found & (1u << piece.letter)), qPrintable(text));
                    if (line.depth > 0 || k + 1 == placement.lines.size() || placement.level == Level::Knifflig)
                        continue;
                    // Nur hier reads what is left of every letter; a letter a line states found
                    // is read as its digit.
                    bool readLater = QRegularExpression(QStringLiteral("also [A-J] = \\d")).match(text).hasMatch();
                    for (std::size_t j = k + 1; j < placement.lines.size(); ++j) {
                        readLater = readLater || textOf(placement.lines[j]).startsWith(QStringLiteral("Jede Ziffer kommt vor"));
                        for (const ExplanationPiece& piece : placement.lines[j].pieces)
                            readLater = readLater || piece.letter == line.letter;
                    }
                    QVERIFY2(readLater, qPrintable(text));
                }
                found |= placement.letters;
            }
        }
        QVERIFY(lines > 500);
    }

    // Every rule, on puzzles of one or two equations with many solutions, from states where
    // some letters are set to a solution's digits and others have lost digits no solution of the
    // state needs: no deduction drops a digit of a solution the state still allows, and none
    // calls such a state a contradiction.
    void everyRuleIsSound()
    {
        std::vector<CellTexts> puzzles = {
            cellsOf({"A", "+", "B", "C", "-", "*", "*", "D", "*", "0", "0", "E", "*", "0", "0"}),
            cellsOf({"AB", "+", "C", "DE", "-", "*", "*", "BE", "*", "0", "0", "F", "*", "0", "0"}),
            cellsOf({"AB", "*", "C", "DB", "+", "*", "*", "E", "*", "0", "0", "AF", "*", "0", "0"}),
        };
        for (const CellTexts& cells : generatedPuzzles(31, 12))
            for (const Equation& eq : AllEquations)
                puzzles.push_back(oneEquation(cellOfRecord(cells, eq.left).c_str(), cellOfRecord(cells, eq.op).c_str(),
                                              cellOfRecord(cells, eq.right).c_str(), cellOfRecord(cells, eq.result).c_str()));
        SeededRandom random(5);
        int checked = 0;
        for (const CellTexts& cells : puzzles) {
            if (countSolutions(cells, 3001) > 3000)
                continue;
            const auto puzzle = reasoningPuzzleOf(cells);
            const std::vector<std::string> solutions = solutionKeys(cells);
            for (int trial = 0; trial < 6 && !solutions.empty(); ++trial) {
                const std::string& chosen = solutions[random.below(static_cast<int>(solutions.size()))];
                std::array<int, 10> digits = noDigits();
                unsigned known = 0;
                for (int l = 0; l < LetterCount; ++l)
                    if ((puzzle->lettersInUse & (1u << l)) && random.below(3) == 0) {
                        digits[static_cast<std::size_t>(l)] = digitOf(chosen, l);
                        known |= 1u << l;
                    }
                Candidates found{};
                unsigned used = 0;
                for (int l = 0; l < LetterCount; ++l)
                    if (known & (1u << l))
                        used |= 1u << digits[static_cast<std::size_t>(l)];
                for (int l = 0; l < LetterCount; ++l)
                    if (puzzle->lettersInUse & (1u << l))
                        found[static_cast<std::size_t>(l)] = (known & (1u << l)) ? DigitSet(1u << digits[static_cast<std::size_t>(l)])
                                                                             : DigitSet(AllDigits & ~used);
                Candidates now = found;
                for (int l = 0; l < LetterCount; ++l) // facts of this round: digits of other solutions dropped
                    if (!(known & (1u << l)) && (puzzle->lettersInUse & (1u << l)) && random.below(2) == 0)
                        now[static_cast<std::size_t>(l)] &= DigitSet((1u << digitOf(chosen, l)) | (1u << random.below(10)));
                const PathView view{*puzzle, now, found, known, true};
                std::vector<Deduction> deductions;
                for (const PathRuleRow& row : pathRules())
                    if (row.finder)
                        row.finder(view, deductions);
                for (const std::string& key : solutions) {
                    bool allowed = true;
                    for (int l = 0; l < LetterCount; ++l)
                        if (puzzle->lettersInUse & (1u << l))
                            allowed = allowed && (now[static_cast<std::size_t>(l)] & (1u << digitOf(key, l)));
                    if (!allowed)
                        continue;
                    for (const Deduction& d : deductions) {
                        const QByteArray where = QByteArray(pathRuleRow(d.rule).name) + " on " + QByteArray::fromStdString(key);
                        QVERIFY2(!d.contradiction, where.constData());
                        for (int l = 0; l < LetterCount; ++l)
                            if (puzzle->lettersInUse & (1u << l))
                                QVERIFY2(d.after[static_cast<std::size_t>(l)] & (1u << digitOf(key, l)), where.constData());
                        ++checked;
                    }
                }
            }
        }
        QVERIFY(checked > 1000);
    }

    // 417 + 485 = 902 with every letter but A known: the hundreds need the carry the units pass
    // through the tens (7 + 5 = 12, then 1 + 8 + 1 = 10), so A + A + 1 = 9 and A = 4. The
    // column rule works the carry out itself.
    void carryThroughTheTens()
    {
        const CellTexts cells = oneEquation("ABC", "+", "ADE", "FGH");
        const auto puzzle = reasoningPuzzleOf(cells);
        const Candidates found = {0x3FF & ~0x3A7u, 1u << 1, 1u << 7, 1u << 8, 1u << 5, 1u << 9, 1u << 0, 1u << 2, 0, 0};
        const PathView view{*puzzle, found, found, 0xFEu, false};
        std::vector<Deduction> deductions;
        findSpalte(view, deductions);
        const auto a = std::find_if(deductions.begin(), deductions.end(), [](const Deduction& d) { return d.letter == 0 && d.place == 2; });
        QVERIFY(a != deductions.end());
        QCOMPARE(a->after[0], DigitSet(1u << 4));
        Candidates written = found;
        written[0] = AllDigits;
        QCOMPARE(QString::fromStdString(lineText({0, spalteSentence(*puzzle, *a, written)})),
                 QStringLiteral("Hunderterstelle von A17 + A85 = 902: 17 + 85 = 102 gibt 1 Übertrag, und A + A + 1 ergibt 9, also A = 4."));
    }

    // The rule of leading digits holds in every catalogue puzzle; a solution that breaks it is
    // told without it.
    void leadingDigits()
    {
        for (int n = 1; n <= 32; ++n) {
            const CellTexts cells = shippedRecord(n).cells;
            QVERIFY2(keepsLeadingNonZero(*reasoningPuzzleOf(cells), keyOf(cells)), qPrintable(QString::number(n)));
        }
        const auto puzzle = reasoningPuzzleOf(Puzzle1);
        QVERIFY(!keepsLeadingNonZero(*puzzle, "0247681:::")); // A = 0 begins AB
        const PersonPath without = personPath(*puzzle, Puzzle1Key, noDigits(), {Level::Knifflig, false, true});
        QVERIFY(without.complete);
    }
};

QTEST_GUILESS_MAIN(PersonPathTest)
#include "test_person_path.moc"
