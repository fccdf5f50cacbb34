// The shipped catalogue: its layout, and that every record is a sound puzzle.
#include "model/board.h"
#include "model/column_widths.h"
#include "model/equations.h"
#include "model/keys.h"
#include "tests/support/board_records.h"
#include "tests/support/catalogue_file.h"

#include <QTest>

#include <map>
#include <set>

using namespace zb;
using namespace zb::test;

namespace {

// Gathers the letters in the word cells alone, so operator characters stay out, and the set folds
// repeats: AB, BC and DEF give A to F. Record positions count from 1 and cells from 0, hence the -
// 1 here and in the tests below.
std::set<char> lettersOf(const CellTexts& cells)
{
    std::set<char> letters;
    for (const auto p : WordCells)
        for (const char c : cells[std::size_t(recordPositionOf(p) - 1)])
            letters.insert(c);
    return letters;
}

} // namespace

// Each test reads the list from disk afresh, so none depends on another having run. The first pins
// the raw lines, the next ones the puzzles in them, the last two the refusal of bad lists and bad
// record numbers.
class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void layoutOfTheList()
    {
        const auto lines = test::shippedCatalogue();
        // 32 records of 17 lines each (header, 15 cells, key) make 544, and the closing "[#" with
        // its count adds 2.
        QCOMPARE(lines.lineCount(), 546);
        QCOMPARE(lines.line(0), std::string("[1"));
        QCOMPARE(lines.line(16), std::string("3247681:::"));
        QCOMPARE(lines.line(17), std::string("[2"));
        QCOMPARE(lines.line(544), std::string("[#"));
        QCOMPARE(lines.line(545), std::string("32"));
        QCOMPARE(catalogueCount(lines).value, 32);
        // Records count from 1, lines within a record from 0: (32 − 1) · 17 + 16 = 543, the last
        // key, just before "[#".
        QCOMPARE(catalogueLineIndex(32, 16), 543);
        QCOMPARE(catalogueRecord(lines, 32).value.key, lines.line(543));
    }

    void everyRecordIsSound_data()
    {
        QTest::addColumn<int>("n");
        // One row per record, so a failure names its record and the others still run. The bound
        // has to match the count checked in layoutOfTheList.
        for (int n = 1; n <= 32; ++n)
            QTest::addRow("record %d", n) << n;
    }

    void everyRecordIsSound()
    {
        QFETCH(int, n);
        const CatalogueRecord record = test::shippedRecord(n);
        const std::string& key = record.key;
        // Has to come first: it keeps m at most KeyLength, so KeyLength - m below can't wrap
        // around.
        QCOMPARE(key.size(), std::size_t(KeyLength));

        // m distinct digits, then colons; the letters in use are exactly 'A' ... 'A' + m - 1.
        const auto m = key.find(NoDigitChar) == std::string::npos ? key.size() : key.find(NoDigitChar);
        QVERIFY(m >= 5);
        // A colon between digits fails here: "32:5::::::" gives m = 2, but its tail still holds
        // the 5. With ten digits both sides are empty.
        QCOMPARE(key.substr(m), std::string(KeyLength - m, NoDigitChar));
        QCOMPARE(std::set<char>(key.begin(), key.begin() + long(m)).size(), m);
        std::set<char> expectedLetters;
        for (std::size_t i = 0; i < m; ++i)
            expectedLetters.insert(letterOf(int(i)));
        // Equality works both ways: "3247681:::" has m = 7, so a word with H fails, and so does a
        // puzzle that never uses G.
        QCOMPARE(lettersOf(record.cells), expectedLetters);

        for (const auto p : OperatorCells) {
            const std::string& op = record.cells[std::size_t(recordPositionOf(p) - 1)];
            QVERIFY2(op == "+" || op == "-" || op == "*" || op == ":", op.c_str());
        }
        for (const auto p : WordCells) {
            const std::string& word = record.cells[std::size_t(recordPositionOf(p) - 1)];
            QVERIFY(!word.empty() && word.size() <= 6);
            // Only a word of two or more letters may not start with 0; a single letter may stand
            // for 0.
            if (word.size() >= 2)
                QVERIFY2(digitOf(key, letterIndexOf(word.front())) != 0, word.c_str());
        }
        QVERIFY(allEquationsHold(Board::fromRecord(record.cells), key));
    }

    void totalsOverTheWholeCatalogue()
    {
        std::map<std::string, int> operators;
        int tenLetterPuzzles = 0;
        for (int n = 1; n <= 32; ++n) {
            const CatalogueRecord record = test::shippedRecord(n);
            for (const auto p : OperatorCells)
                ++operators[record.cells[std::size_t(recordPositionOf(p) - 1)]];
            // A key without a colon gives all ten letters a digit; the comparison adds 1 or 0.
            tenLetterPuzzles += record.key.find(NoDigitChar) == std::string::npos;
        }
        // The four totals add up to 192, six operators for each of 32 records, so no other
        // operator fits in. A missing one would read as 0.
        QCOMPARE(operators["+"], 74);
        QCOMPARE(operators["-"], 58);
        QCOMPARE(operators["*"], 38);
        QCOMPARE(operators[":"], 22);
        QCOMPARE(tenLetterPuzzles, 13);
    }

    void columnWidthsOfNarrowAndWidePuzzles_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("w0");
        QTest::addColumn<int>("w2");
        QTest::addColumn<int>("w3");
        // Widest word of each word column: GCC and GDE give 3, BC and CF 2, DEF and GBF 3.
        QTest::newRow("record 1") << 1 << 3 << 2 << 3;
        QTest::newRow("record 7, one-letter words") << 7 << 1 << 1 << 1;
        QTest::newRow("record 25, the longest word") << 25 << 4 << 4 << 6;
    }

    void columnWidthsOfNarrowAndWidePuzzles()
    {
        QFETCH(int, n);
        QFETCH(int, w0);
        QFETCH(int, w2);
        QFETCH(int, w3);
        // The parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE(columnWidthsOf(test::shippedRecord(n).cells), (ColumnWidths{w0, w2, w3}));
    }

    void malformedListsAreRefused_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("record");
        QTest::newRow("empty list") << QStringList{} << 1;
        QTest::newRow("last line no number") << QStringList{"[1", "x"} << 1;
        QTest::newRow("last line with a trailing blank") << QStringList{"[#", "1 "} << 1;
        QTest::newRow("zero records") << QStringList{"[#", "0"} << 1;
        QTest::newRow("shorter than the count claims") << QStringList{"[1", "A", "[#", "1"} << 1;
        // 17 lines times this count does not fit a 32-bit int, so the length check must not be
        // fooled by overflow.
        QTest::newRow("a huge count") << QStringList{"[#", "2147483647"} << 1;
    }

    void malformedListsAreRefused()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, record);
        std::vector<std::string> raw;
        for (const auto& l : lines)
            raw.push_back(l.toStdString());
        const VectorCatalogueLines list(raw); // at() would throw on any read out of range
        QVERIFY(!catalogueCount(list).ok());
        // Asking for the record has to fail as well, not just asking for the count.
        QVERIFY(!catalogueRecord(list, record).ok());
    }

    void recordNumbersOutsideTheCountAreRefused_data()
    {
        QTest::addColumn<int>("record");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("33") << 33;
    }

    void recordNumbersOutsideTheCountAreRefused()
    {
        QFETCH(int, record);
        const auto result = catalogueRecord(test::shippedCatalogue(), record);
        QVERIFY(!result.ok());
        // The text shows that the number was refused, not the list itself.
        QVERIFY(QString::fromStdString(result.error).contains("gibt es nicht"));
    }
};

QTEST_APPLESS_MAIN(CatalogueTest)
#include "test_catalogue.moc"
