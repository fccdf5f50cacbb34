// The board, its equations and the keys, without any window.
#include "model/board.h"
#include "model/clock_text.h"
#include "model/column_widths.h"
#include "model/equations.h"
#include "model/hint.h"
#include "model/keys.h"
#include "tests/support/board_records.h"
#include "tests/support/puzzle_cells.h"
#include "tests/support/scripted_random.h"

#include <QTest>

#include <algorithm>

using namespace zb;
using namespace zb::test;

// Checks the board, word values, equations, hint choice, symbol order and clock text as plain
// function calls, with expected results worked out by hand. The class has no data members, so its
// slots share nothing and can run in any order or alone. Where a slot has a partner ending in
// _data, Qt Test calls that one first to fill the table, then runs the slot once per row. Most
// checks rest on one known puzzle and its key, in which ':' marks a letter that has no digit.
// Random choices are scripted draw by draw, so the outcome and the number of draws used can both
// be checked.
class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void recordOrderSkipsTheBlankCell()
    {
        // Record positions count from 1, which leaves 0 free to mean that a cell has no place in
        // the record, as the blank cell shows below.
        for (std::size_t k = 0; k < RecordOrder.size(); ++k) {
            QVERIFY(RecordOrder[k] != BlankCell);
            QCOMPARE(recordPositionOf(RecordOrder[k]), int(k) + 1);
        }
        QCOMPARE(recordPositionOf(BlankCell), 0);
        // Slots run row by row through four columns and count the blank cell: 3 * 4 + 2 = 14.
        QCOMPARE(cellSlot({3, 2}), 14);
        for (const auto p : WordCells)
            QCOMPARE(roleOf(p), CellRole::Word);
        for (const auto p : OperatorCells)
            QCOMPARE(roleOf(p), CellRole::Operator);
        QCOMPARE(roleOf(BlankCell), CellRole::Blank);
    }

    void puzzle1OnTheBoard()
    {
        const Board board = Board::fromRecord(Puzzle1);
        // The grid as the player sees it, [row][column]. The empty string at (1,1) is the blank
        // cell, which the record leaves out, so every text after it would land one cell off if the
        // blank were not skipped.
        const char* expected[4][4] = {{"AB", "*", "BC", "DEF"},
                                      {"+", "", "+", ":"},
                                      {"GCC", ":", "BC", "E"},
                                      {"GDE", "-", "CF", "GBF"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(board.cell({r, c}), std::string(expected[r][c]));
        // Reading the board back must give the same record, so the two conversions have to change
        // together.
        QCOMPARE(recordOf(board), Puzzle1);
        QVERIFY(allEquationsHold(board, Puzzle1Key));
        // Three widths for four columns: they belong to columns 0, 2 and 3, which hold words.
        // Column 1 has only operators and the blank cell.
        QCOMPARE(columnWidthsOf(Puzzle1), (ColumnWidths{3, 2, 3}));
    }

    void puzzle1EquationsReadAsNumbers_data()
    {
        // An index into AllEquations, so the rows depend on its order: grid rows 0, 2, 3, then
        // grid columns 0, 2, 3.
        QTest::addColumn<int>("equation");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<qint64>("result");
        QTest::newRow("row 0: 32 * 24 = 768") << 0 << 32LL << 24LL << 768LL;
        QTest::newRow("row 2: 144 : 24 = 6") << 1 << 144LL << 24LL << 6LL;
        QTest::newRow("row 3: 176 - 48 = 128") << 2 << 176LL << 48LL << 128LL;
        QTest::newRow("column 0: 32 + 144 = 176") << 3 << 32LL << 144LL << 176LL;
        QTest::newRow("column 2: 24 + 24 = 48") << 4 << 24LL << 24LL << 48LL;
        // DEF : E = GBF with D=7, E=6, F=8, G=1, B=2 reads 768 : 6 = 128.
        QTest::newRow("column 3: 768 : 6 = 128") << 5 << 768LL << 6LL << 128LL;
    }

    void puzzle1EquationsReadAsNumbers()
    {
        QFETCH(int, equation);
        QFETCH(qint64, left);
        QFETCH(qint64, right);
        QFETCH(qint64, result);
        const Board board = Board::fromRecord(Puzzle1);
        const Equation& e = AllEquations[std::size_t(equation)];
        // Compared as optionals, so a word without a value fails the comparison instead of being
        // read as a number.
        QCOMPARE(wordValue(board.cell(e.left), Puzzle1Key), std::optional<std::int64_t>(left));
        QCOMPARE(wordValue(board.cell(e.right), Puzzle1Key), std::optional<std::int64_t>(right));
        QCOMPARE(wordValue(board.cell(e.result), Puzzle1Key), std::optional<std::int64_t>(result));
        QVERIFY(equationHolds(board, e, Puzzle1Key));
    }

    void aWrongDigitBreaksTheEquationsThatUseIt()
    {
        const Board board = Board::fromRecord(Puzzle1);
        const std::string wrong = "3247691:::"; // F = 9 instead of 8
        QVERIFY(!allEquationsHold(board, wrong));
        // The argument is the grid row, not an index into AllEquations, where this equation stands
        // at 1. It still reads 144 : 24 = 6, while row 0 breaks because DEF becomes 769.
        QVERIFY(equationHolds(board, rowEquation(2), wrong)); // GCC : BC = E has no F
    }

    void operations_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<qint64>("result");
        QTest::addColumn<bool>("holds");
        QTest::newRow("plus") << "+" << 2LL << 3LL << 5LL << true;
        QTest::newRow("minus, left minus right") << "-" << 2LL << 3LL << -1LL << true;
        QTest::newRow("minus, not right minus left") << "-" << 2LL << 3LL << 1LL << false;
        QTest::newRow("times") << "*" << 12345LL << 67890LL << 838102050LL << true;
        // The product is above 4294967296, so it comes out right only if the multiplication itself
        // is done in 64 bits.
        QTest::newRow("times beyond 32 bits") << "*" << 99999LL << 99999LL << 9999800001LL << true;
        QTest::newRow("exact division") << ":" << 768LL << 6LL << 128LL << true;
        // 7 : 2 is 3 with 1 left over. Integer division alone would accept the 3, so the remainder
        // has to be looked at too.
        QTest::newRow("division with a remainder") << ":" << 7LL << 2LL << 3LL << false;
        // Multiplying back, 0 * 0 = 0, would let this pass; a zero divisor has to be refused on
        // its own account.
        QTest::newRow("division by zero") << ":" << 0LL << 0LL << 0LL << false;
        QTest::newRow("plus with more characters") << "+x" << 1LL << 1LL << 2LL << true;
        // The numbers here and in the next two rows would satisfy a real operator (1 * 1 = 1, 4 :
        // 2 = 2, 0 + 0 = 0), so only the operator text can make them fail.
        QTest::newRow("unknown operator") << "x" << 1LL << 1LL << 1LL << false;
        QTest::newRow("slash is no operator") << "/" << 4LL << 2LL << 2LL << false;
        QTest::newRow("empty operator") << "" << 0LL << 0LL << 0LL << false;
    }

    void operations()
    {
        QFETCH(QString, op);
        QFETCH(qint64, left);
        QFETCH(qint64, right);
        QFETCH(qint64, result);
        QFETCH(bool, holds);
        QCOMPARE(operationHolds(operatorCodeOf(op.toStdString()), left, right, result), holds);
    }

    void wordValues_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("key");
        // -1 can stand for "no value" because words are built from digits and are never negative.
        QTest::addColumn<qint64>("value"); // -1: no value
        // ((1 * 10) + 7) * 10 + 6 = 176, with G=1, D=7, E=6.
        QTest::newRow("letters fold from the left") << "GDE" << "3247681:::" << 176LL;
        QTest::newRow("a digit character stands for itself") << "A5" << "3247681:::" << 35LL;
        // H has ':' in this key, and one letter without a digit leaves the whole word without a
        // value, not just that place.
        QTest::newRow("a letter without a digit") << "AH" << "3247681:::" << -1LL;
        QTest::newRow("lower case is no letter") << "ab" << "3247681:::" << -1LL;
        // A=0 and B=1 give 0 * 10 + 1 = 1: a leading zero is accepted and simply adds nothing.
        QTest::newRow("leading zero shortens the number") << "AB" << "0123456789" << 1LL;
        QTest::newRow("empty word") << "" << "0123456789" << -1LL;
        // The longest word a cell can hold; its value no longer fits in 32 bits.
        QTest::newRow("ten letters") << "JIHGFEDCBA" << "0123456789" << 9876543210LL;
    }

    void wordValues()
    {
        QFETCH(QString, word);
        QFETCH(QString, key);
        QFETCH(qint64, value);
        const auto got = wordValue(word.toStdString(), key.toStdString());
        QCOMPARE(got.value_or(-1), value);
    }

    void aCellKeepsItsFirstTenCharacters()
    {
        Board board;
        board.setCell({0, 0}, "ABCDEFGHIJKL");
        QCOMPARE(board.cell({0, 0}), std::string("ABCDEFGHIJ"));
        // Setting a cell replaces its text, so an empty string clears it and nothing of the
        // earlier ten characters stays.
        board.setCell({0, 0}, "");
        QCOMPARE(board.cell({0, 0}), std::string());
    }

    void columnWidthsCountTheWholeText()
    {
        CellTexts cells = Puzzle1;
        // The widths are taken from the record's full 12 characters, although the board made from
        // the same record keeps only 10 of them.
        cells[0] = "ABCDEFGHIJAB"; // 12 characters in (0,0)
        QCOMPARE(columnWidthsOf(cells), (ColumnWidths{12, 2, 3}));
        QCOMPARE(Board::fromRecord(cells).cell({0, 0}).size(), MaxCellLength);
        CellTexts empty;
        QCOMPARE(columnWidthsOf(empty), (ColumnWidths{0, 0, 0}));
    }

    void guessKeys_data()
    {
        QTest::addColumn<QString>("perLetter"); // selector value per letter, 'A' = unset
        QTest::addColumn<bool>("solves");
        QTest::newRow("right digits, absent letters unset") << "3247681AAA" << true;
        QTest::newRow("a digit on the symbol of an absent letter") << "32476815AA" << false;
        // B carries A's 3 instead of its own 2. Nothing rejects the repeated digit as such; the
        // guess just differs from the key.
        QTest::newRow("two letters with the same digit") << "3347681AAA" << false;
        QTest::newRow("one letter unset") << "324768AAAA" << false;
        QTest::newRow("nothing chosen") << "AAAAAAAAAA" << false;
    }

    void guessKeys()
    {
        QFETCH(QString, perLetter);
        QFETCH(bool, solves);
        // A shuffled order: letter i is set with selector order[i] + 1.
        const SymbolOrder order = {7, 2, 9, 0, 4, 1, 8, 3, 6, 5};
        std::array<int, LetterCount> selectors{};
        // Puts each letter's digit where its picture stands: A has picture 7, so its 3 goes into
        // selectors[7], which is selector 8. guessKey has to undo this mapping. The 'A' in a row
        // has no digit value (-1) and becomes UnsetDigit.
        for (int i = 0; i < LetterCount; ++i)
            selectors[std::size_t(order[std::size_t(i)])] = perLetter.at(i).digitValue() < 0
                ? UnsetDigit
                : perLetter.at(i).digitValue();
        const std::string guess = guessKey(selectors, order);
        // The whole key is compared, including the ':' of absent letters, which is why an extra
        // digit on H counts as unsolved.
        QCOMPARE(guess == Puzzle1Key, solves);
        if (perLetter == "AAAAAAAAAA")
            QCOMPARE(guess, std::string(10, ':'));
    }

    void clockText_data()
    {
        using namespace std::chrono;
        QTest::addColumn<qint64>("elapsedNs");
        QTest::addColumn<QString>("text");
        // Brings the mixed units of the rows to one nanosecond count, fine enough for the row that
        // tests rounding below a millisecond.
        const auto ns = [](auto d) { return qint64(duration_cast<nanoseconds>(d).count()); };
        QTest::newRow("start") << ns(0s) << "00:00";
        QTest::newRow("seconds are cut") << ns(59s + 999ms) << "00:59";
        QTest::newRow("past an hour the minutes go on") << ns(61min + 5s) << "61:05";
        QTest::newRow("just before the hour") << ns(59min + 59s + 999ms) << "59:59";
        // 59:59.9996 rounds to 60:00.000 before the seconds are cut, whereas 59:59.999 in the row
        // above is already a whole millisecond and stays at 59:59.
        QTest::newRow("rounded to the millisecond first") << ns(59min + 59s + 999600us) << "60:00";
        QTest::newRow("two hints, then five and a half minutes") << ns(2 * 2min + 5min + 30s) << "09:30";
        QTest::newRow("past a hundred minutes") << ns(100min) << "100:00";
        // A negative elapsed time is shown by its size, without a sign.
        QTest::newRow("a start ahead shows its distance") << ns(-(57min)) << "57:00";
    }

    void clockText()
    {
        QFETCH(qint64, elapsedNs);
        QFETCH(QString, text);
        // The zb:: is needed: inside the class, plain clockText would find this slot and not the
        // function under test.
        QCOMPARE(QString::fromStdString(zb::clockText(std::chrono::nanoseconds(elapsedNs))), text);
    }

    // What a hint may choose: in the table, the letters that qualify (they occur and their
    // guess is wrong or missing) or, when none does, the absent letters carrying a digit.
    void hintChoosesOnlyQualifyingLetters_data()
    {
        QTest::addColumn<QString>("solution");
        QTest::addColumn<QString>("guess");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("letters");
        const int reveal = int(HintChoice::Kind::Reveal);
        const int unset = int(HintChoice::Kind::Unset);
        const int nothing = int(HintChoice::Kind::Nothing);
        QTest::newRow("nothing chosen: every letter of the puzzle") << "3247681:::" << "::::::::::" << reveal << "ABCDEFG";
        // A=3, C=4 and F=8 are right; B=9 and E=0 are wrong, D and G are missing, which leaves B,
        // D, E and G.
        QTest::newRow("wrong and missing qualify, right ones do not") << "3247681:::" << "394:08::::" << reveal << "BDEG";
        QTest::newRow("one letter missing") << "3247681:::" << "324768::::" << reveal << "G";
        // D has 0 instead of 7 and J, which does not occur, carries a 7. As long as an occurring
        // letter is wrong, J is not a candidate.
        QTest::newRow("a digit on an absent letter is no reason to reveal") << "3247681:::" << "3240681::7" << reveal << "D";
        QTest::newRow("an absent letter in a gap") << "12:3::::::" << "::5:::::::" << reveal << "ABD";
        QTest::newRow("only absent letters in the way: one goes back") << "3247681:::" << "3247681509" << unset << "HIJ";
        QTest::newRow("solved: nothing") << "3247681:::" << "3247681:::" << nothing << "";
    }

    // Whatever position the draws start at, the choice is one of the table's letters, and
    // every one of them is chosen from some start.
    void hintChoosesOnlyQualifyingLetters()
    {
        QFETCH(QString, solution);
        QFETCH(QString, guess);
        QFETCH(int, kind);
        QFETCH(QString, letters);
        const std::string key = solution.toStdString();
        QString chosen;
        for (int start = 0; start < LetterCount; ++start) {
            Script draws;
            if (kind == int(HintChoice::Kind::Unset))
                draws = {IntDraw{int(letters.size()), start % int(letters.size())}};
            else
                for (int k = 0; k < LetterCount; ++k)
                    draws.push_back(IntDraw{LetterCount, (start + k) % LetterCount});
            ScriptedRandom random(draws);
            const HintChoice choice = chooseHint(key, guess.toStdString(), random);
            QCOMPARE(int(choice.kind), kind);
            if (choice.kind == HintChoice::Kind::Nothing) {
                // With nothing to hint, no draw may be used up; `chosen` then stays empty and
                // matches the row's empty letter list.
                QCOMPARE(random.used(), std::size_t(0));
                continue;
            }
            const QChar letter(char16_t(u'A' + choice.letter));
            QVERIFY2(letters.contains(letter), qPrintable(QStringLiteral("chose %1").arg(letter)));
            // A reveal must carry the solution's digit for the chosen letter, a reset the unset
            // value.
            QCOMPARE(choice.value, kind == int(HintChoice::Kind::Unset) ? UnsetDigit : digitOf(key, choice.letter));
            if (!chosen.contains(letter))
                chosen.append(letter);
        }
        // Different starts can lead to the same letter, so each is kept once, and sorting makes
        // the comparison with the table's alphabetical list one of sets.
        std::sort(chosen.begin(), chosen.end());
        QCOMPARE(chosen, letters);
    }

    // Positions below 10 are drawn until one qualifies; the draws in between are used up.
    void hintDrawsPositionsUntilOneQualifies()
    {
        // B, D, E and G qualify; 7 (H), 9 (J), 0 (A, right) and 2 (C, right) do not.
        ScriptedRandom random({IntDraw{10, 7}, IntDraw{10, 9}, IntDraw{10, 0}, IntDraw{10, 2}, IntDraw{10, 1},
                               IntDraw{10, 4}});
        const HintChoice choice = chooseHint(Puzzle1Key, "394:08::::", random);
        QCOMPARE(int(choice.kind), int(HintChoice::Kind::Reveal));
        QCOMPARE(choice.letter, 1);
        QCOMPARE(choice.value, 2);
        // The fifth draw, 1, finds B and ends the search. The sixth, 4, would qualify as well and
        // must stay unused.
        QCOMPARE(random.used(), std::size_t(5));
    }

    void symbolOrderIsTenExchanges()
    {
        // (0,1) then (2,2): a no-op exchange, then eight exchanges of (3,4).
        Script script;
        // Twenty draws, two per exchange. The eight exchanges of positions 3 and 4 cancel out in
        // pairs, so only the first exchange shows in the result.
        for (const int position : {0, 1, 2, 2, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4})
            script.push_back(IntDraw{10, position});
        ScriptedRandom random(script);
        const SymbolOrder order = makeSymbolOrder(random);
        QVERIFY2(random.usedExactly(), random.faults().c_str());
        QCOMPARE(order, (SymbolOrder{1, 0, 2, 3, 4, 5, 6, 7, 8, 9}));
        QVERIFY(isPermutation(order));
        // 0 stands twice and 1 is missing: values within range are not enough, each must occur
        // exactly once.
        QVERIFY(!isPermutation({0, 0, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
};

// The main function made here sets up no Qt application object, so tests added to this class
// cannot rely on one.
QTEST_APPLESS_MAIN(ModelTest)
#include "test_model.moc"
