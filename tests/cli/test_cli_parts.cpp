// Pieces of the command-line tool that need no process: catalogue number lists, whole
// numbers, what the check says about a puzzle, and where pages of solutions with paths start.
#include "cli/number_list.h"
#include "terminal/puzzle_report.h"
#include "sheet/path_page_plan.h"
#include "sheet/worksheet_files.h"
#include "model/puzzle_file.h"

#include <QTest>

using namespace zb;
using namespace zb::cli;

// Feeds rows of text, bytes and numbers straight into the parsing, naming and page planning
// functions and compares results and exact German messages, without starting the tool. Qt Test
// pairs each slot with the slot of the same name ending in _data: the data slot declares columns
// and rows, and the test slot runs once per row, fetching the columns by name and type. No state
// is shared between rows or slots, so each can run alone. A refused input is expected to give its
// message and, for the number parsers, an empty list or 0.
class CliPartsTest : public QObject {
    Q_OBJECT

private slots:
    // Every row is parsed against a catalogue of 5 puzzles and a limit of 8 entries, which is
    // where "1 bis 5" and "höchstens 8" in the messages come from. A row with an error expects no
    // numbers at all, even when earlier items were good, as in "1,,2".
    void numberLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("error");
        QTest::newRow("all") << "all" << QList<int>{1, 2, 3, 4, 5} << "";
        QTest::newRow("numbers and ranges in the order given") << "4-5,1, 3" << QList<int>{4, 5, 1, 3} << "";
        QTest::newRow("range of one") << "2-2" << QList<int>{2} << "";
        QTest::newRow("blanks around a range") << " 1 - 2 " << QList<int>{1, 2} << "";
        // Blanks around an item are accepted but a tab is not. The message shows it escaped as
        // \x09, directly followed by the 2, hence "\x092".
        QTest::newRow("a tab around a number") << "1,\t2" << QList<int>{} << "\"\\x092\" ist keine Nummer (z. B. 1-8,12 oder all)";
        // The dash makes this item count as a range, so the message says "kein Bereich" and not
        // "keine Nummer".
        QTest::newRow("a line end after the list") << "1-2\n" << QList<int>{} << "\"1-2\\x0a\" ist kein Bereich (z. B. 1-8,12 oder all)";
        QTest::newRow("empty") << "" << QList<int>{} << "die Nummern fehlen (z. B. 1-8,12 oder all)";
        QTest::newRow("empty item") << "1,,2" << QList<int>{} << "leerer Eintrag in \"1,,2\" (z. B. 1-8,12 oder all)";
        QTest::newRow("zero") << "0" << QList<int>{} << "Beispiel 0 gibt es nicht (1 bis 5)";
        QTest::newRow("end of range too large") << "3-6" << QList<int>{} << "Beispiel 6 gibt es nicht (1 bis 5)";
        QTest::newRow("reversed") << "4-2" << QList<int>{} << "im Bereich \"4-2\" ist der Anfang größer als das Ende";
        QTest::newRow("word") << "alle" << QList<int>{} << "\"alle\" ist keine Nummer (z. B. 1-8,12 oder all)";
        QTest::newRow("sign") << "+3" << QList<int>{} << "\"+3\" ist keine Nummer (z. B. 1-8,12 oder all)";
        QTest::newRow("open range") << "3-" << QList<int>{} << "\"3-\" ist kein Bereich (z. B. 1-8,12 oder all)";
        // Repeats count towards the limit: 5 + 3 entries make exactly 8, and the ninth in the next
        // row is refused although puzzle 4 exists.
        QTest::newRow("exactly the most") << "1-5,1-3" << QList<int>{1, 2, 3, 4, 5, 1, 2, 3} << "";
        QTest::newRow("one too many") << "1-5,1-3,4" << QList<int>{} << "zu viele Aufgaben (höchstens 8)";
        QTest::newRow("all, repeated") << "1-5,1-5" << QList<int>{} << "zu viele Aufgaben (höchstens 8)";
        // With 23 digits the value fits no 64-bit integer, so it is reported as no number and not
        // as a puzzle that is missing.
        QTest::newRow("huge number") << "99999999999999999999999" << QList<int>{}
                                     << "\"99999999999999999999999\" ist keine Nummer (z. B. 1-8,12 oder all)";
    }

    void numberLists()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, error);
        const NumberList list = parseNumberList(text, 5, 8);
        QCOMPARE(list.error, error);
        // The parsed numbers are copied into a QList so that both sides of QCOMPARE have the same
        // type.
        QCOMPARE(QList<int>(list.numbers.begin(), list.numbers.end()), numbers);
    }

    // The lower bound is 1 in every row; only the upper one varies. Refused rows expect the value
    // 0, which lies outside the range and so can't be mistaken for a parsed number.
    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint64>("last");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("value");
        QTest::newRow("inside") << "7" << quint64(1000) << true << quint64(7);
        QTest::newRow("leading zeros") << "0002" << quint64(1000) << true << quint64(2);
        // Five characters against the four of 1000: judging the size by the length of the text
        // would wrongly refuse this.
        QTest::newRow("more leading zeros than the bound has digits") << "00002" << quint64(1000) << true << quint64(2);
        QTest::newRow("zeros before the largest seed") << "0018446744073709551615" << ~quint64(0) << true << ~quint64(0);
        QTest::newRow("the largest 64-bit seed") << "18446744073709551615" << ~quint64(0) << true << ~quint64(0);
        // This is 2^64, which would wrap round to 0 in a quint64 if the overflow went unnoticed.
        QTest::newRow("one above 64 bits") << "18446744073709551616" << ~quint64(0) << false << quint64(0);
        QTest::newRow("above the bound") << "1001" << quint64(1000) << false << quint64(0);
        QTest::newRow("below the bound") << "0" << quint64(1000) << false << quint64(0);
        QTest::newRow("negative") << "-1" << quint64(1000) << false << quint64(0);
        QTest::newRow("hexadecimal") << "0x10" << quint64(1000) << false << quint64(0);
        QTest::newRow("empty") << "" << quint64(1000) << false << quint64(0);
        QTest::newRow("a blank before") << " 7" << quint64(1000) << false << quint64(0);
        QTest::newRow("a line end after") << "7\n" << quint64(1000) << false << quint64(0);
        // Qt counts U+00A0 as white space, so trimming the text before parsing would let this
        // through.
        QTest::newRow("a no-break space after") << "7\u00A0" << quint64(1000) << false << quint64(0);
    }

    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(quint64, last);
        QFETCH(bool, ok);
        QFETCH(quint64, value);
        const WholeNumber number = parseWholeNumber(text, 1, last, QStringLiteral("--count"));
        QCOMPARE(number.ok(), ok);
        QCOMPARE(number.value, value);
        // Only the start is compared because the upper bound at the end differs from row to row.
        if (!ok)
            QVERIFY(number.error.startsWith(QStringLiteral("--count braucht eine ganze Zahl von 1 bis ")));
    }

    // In the key used by the test, A stands for 1 and B for 0, so "BA" reads 01 and "AB" reads 10.
    // Cells may also hold digits directly, as in "0A". An empty "found" means that no word is
    // reported.
    void leadingZeros_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("found");
        QTest::newRow("letter with digit 0 first") << "BA" << "BA";
        QTest::newRow("digit 0 first") << "0A" << "0A";
        QTest::newRow("a single 0 is a number") << "B" << "";
        QTest::newRow("0 inside") << "AB" << "";
    }

    void leadingZeros()
    {
        QFETCH(QString, word);
        QFETCH(QString, found);
        CellTexts cells;
        cells.fill("+");
        // Each word cell gets "A", which reads as 1, so that only the word under test can begin
        // with 0. Record positions count from 1, array indices from 0.
        for (const CellPos p : WordCells)
            cells[std::size_t(recordPositionOf(p) - 1)] = "A";
        // This must follow the loop, which would otherwise overwrite the word with "A".
        cells[std::size_t(recordPositionOf({3, 3}) - 1)] = word.toStdString();
        QCOMPARE(QString::fromStdString(wordWithLeadingZero(cells, "10::::::::")), found);
    }

    void worksheetFileNames_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("pdf keeps all pages") << "a/blatt.pdf" << 3 << QStringList{"a/blatt.pdf"};
        QTest::newRow("one svg page") << "blatt.svg" << 1 << QStringList{"blatt.svg"};
        // The page number goes before the last dot: the dot in the folder name is left alone, and
        // the ending keeps its capitals.
        QTest::newRow("png pages") << "x.y/Blatt.PNG" << 2 << QStringList{"x.y/Blatt-1.PNG", "x.y/Blatt-2.PNG"};
    }

    void worksheetFileNames()
    {
        QFETCH(QString, output);
        QFETCH(int, pages);
        QFETCH(QStringList, names);
        const auto format = worksheetFormatOf(output);
        // QVERIFY leaves the slot on failure, so the optional is dereferenced below only when it
        // holds a format.
        QVERIFY(format.has_value());
        // The cli:: is needed: inside the class the plain name finds this test slot, which hides
        // the function.
        QCOMPARE(cli::worksheetFileNames(output, *format, pages), names);
    }

    // A name reaches terminals and printed pages: UTF-8 without controls or bidirectional
    // formatting, at most 80 characters; anything else is refused on its line.
    void puzzleNames_data()
    {
        // The columns hold bytes and not QString, since several names are invalid UTF-8 and a
        // conversion would replace the very bytes under test.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("error");
        const QByteArray umlauts = QString(80, QChar(0xE4)).toUtf8(); // 80 characters, 160 bytes
        QTest::newRow("eighty characters") << umlauts << QByteArray();
        // The message quotes only the first 12 characters of a name that is too long. Length is
        // counted in characters: the 80 umlauts above pass with 160 bytes.
        QTest::newRow("eighty-one characters") << umlauts + "a"
            << QString("der Name \"%1...\" ist zu lang (81 Zeichen, höchstens 80)").arg(QString(12, QChar(0xE4))).toUtf8();
        // The literal is split because a hex escape takes in every hex digit that follows:
        // unsplit, the 3 and 1 would become part of \x9B. The same goes for the f and d in the
        // next row.
        QTest::newRow("C1 control") << QByteArray("a\xC2\x9B" "31mb")
            << QByteArray("der Name \"a?31mb\" enthält das Steuerzeichen U+009B");
        QTest::newRow("bidi override") << QByteArray("abc\xE2\x80\xAE" "fdp")
            << QByteArray("der Name \"abc?fdp\" enthält das Richtungszeichen U+202E");
        QTest::newRow("bidi isolate") << QByteArray("\xE2\x81\xA6x") << QByteArray("der Name \"?x\" enthält das Richtungszeichen U+2066");
        // Bytes that are no UTF-8 stay in the message as they are, for the caller to escape.
        QTest::newRow("invalid byte") << QByteArray("o\xFFo") << QByteArray("der Name \"o\xFFo\" enthält das Byte 0xFF (kein UTF-8)");
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QByteArray("der Name \"\xC0\xAF\" enthält das Byte 0xC0 (kein UTF-8)");
        // These bytes would encode U+D800, half of a surrogate pair, which UTF-8 forbids. The
        // message names the first byte of the sequence, not the one that makes it invalid.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("der Name \"\xED\xA0\x80\" enthält das Byte 0xED (kein UTF-8)");
        // 0xC3 opens a two-byte sequence, but in the file the next byte is the line end.
        QTest::newRow("cut sequence") << QByteArray("ab\xC3") << QByteArray("der Name \"ab\xC3\" enthält das Byte 0xC3 (kein UTF-8)");
        QTest::newRow("escape") << QByteArray("\x1B[2J") << QByteArray("der Name \"?[2J\" enthält das Byte 0x1B");
    }

    void puzzleNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, error);
        const QByteArray text = "[" + name + "\nA\n+\nA\nB\n*\n*\n*\n1\n*\n1\n1\nA\n+\nA\nB\n";
        const PuzzleFileContent content = readPuzzleFile(text.toStdString());
        QCOMPARE(QByteArray::fromStdString(content.error), error);
        if (error.isEmpty()) {
            // Checked before front() is called, which is undefined on an empty container.
            QCOMPARE(content.records.size(), std::size_t(1));
            QCOMPARE(QByteArray::fromStdString(content.records.front().name), name);
        } else {
            QCOMPARE(content.errorLine, 1);
        }
    }

    // Pages 1000 high, path lines 10, every name 100 above its path (50 where it goes on),
    // no gaps; the pages worked out by hand, each piece "puzzle:first-end", "c" when it goes
    // on under its name, pages apart by " | ".
    void pathPagesFillWithoutLoneLines_data()
    {
        QTest::addColumn<QList<int>>("pathLines");
        QTest::addColumn<QString>("pages");
        // 400 + 400 fit one page.
        QTest::newRow("two short") << QList<int>{30, 30} << "0:0-30 1:0-30";
        // 600 used; the second's name and 30 of its lines fill the page, the rest goes on.
        QTest::newRow("the page is filled") << QList<int>{50, 50} << "0:0-50 1:0-30 | 1:30-50c";
        // 30 lines fit, but one would be left alone: 29 here, 2 on the next page.
        QTest::newRow("no lone last line") << QList<int>{50, 31} << "0:0-50 1:0-29 | 1:29-31c";
        // 890 used: the name and one line fit, not two: the path starts on the next page.
        QTest::newRow("no name with one line at the foot") << QList<int>{79, 10} << "0:0-79 | 1:0-10";
        // 880 used: two lines fit under the name, not all three of a short path.
        QTest::newRow("a short path stays whole") << QList<int>{78, 3} << "0:0-78 | 1:0-3";
        // 90 lines under the name, 95 under each continued name, the rest.
        QTest::newRow("longer than two pages") << QList<int>{200} << "0:0-90 | 0:90-185c | 0:185-200c";
    }
    void pathPagesFillWithoutLoneLines()
    {
        QFETCH(QList<int>, pathLines);
        QFETCH(QString, pages);
        std::vector<PathBlock> blocks;
        // The order is name height, number of lines, height of the continued name. With 200 lines,
        // 100 + 90 * 10 fills the first page, 50 + 95 * 10 the second, and 15 lines are left for
        // the third.
        for (const int lines : pathLines)
            blocks.push_back({100, lines, 50});
        QStringList planned;
        for (const PathPage& page : planPathPages({0, 1000, 10, 0}, blocks)) {
            QStringList pieces;
            // Puzzles and lines count from 0 and endLine is exclusive, so a path that goes on
            // starts at the number where its last piece ended: 0-30, then 30-50.
            for (const PathSegment& piece : page)
                pieces << QStringLiteral("%1:%2-%3%4").arg(piece.solution).arg(piece.firstLine).arg(piece.endLine)
                              .arg(piece.continued ? "c" : "");
            planned << pieces.join(' ');
        }
        // Comparing one joined string checks the page breaks, the order of the pieces and their
        // line ranges together, and a failure shows the whole plan.
        QCOMPARE(planned.join(QStringLiteral(" | ")), pages);
    }
};

// This main creates no application object, so tests added here must not rely on QCoreApplication
// or an event loop.
QTEST_APPLESS_MAIN(CliPartsTest)
#include "test_cli_parts.moc"
