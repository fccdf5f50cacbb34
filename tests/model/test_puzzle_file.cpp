// The puzzle-file reader: what it accepts, and every malformed input refused with its line.
#include "engine/seeded_random.h"
#include "model/puzzle_file.h"
#include "tests/support/catalogue_file.h"

#include <QTest>

#include <fstream>
#include <sstream>

using namespace zb;
using namespace zb::test;

namespace {

const std::string Record1 = "[1\nAB\n*\nBC\nDEF\n+\n+\n:\nGCC\n:\nBC\nE\nGDE\n-\nCF\nGBF\n3247681:::\n";
const std::string Cells1 = "AB\n*\nBC\nDEF\n+\n+\n:\nGCC\n:\nBC\nE\nGDE\n-\nCF\nGBF\n";
// Record 2 without header and key: the letters A ... E.
const std::string Cells2 = "AB\n+\nCB\nDB\n*\n*\n*\nCB\n-\nE\nE\nABB\n-\nEB\nCEB\n";

// Line k (from 1) of a text replaced by another line.
std::string withLine(const std::string& text, int k, const std::string& replacement)
{
    // getline drops the line end and the loop puts one back, so an empty replacement leaves an
    // empty line and the lines after it keep their numbers. A k past the last line changes
    // nothing.
    std::istringstream in(text);
    std::string result;
    int number = 0;
    for (std::string line; std::getline(in, line);)
        result += (++number == k ? replacement : line) + "\n";
    return result;
}

// The search goes on behind the text just put in. Without that step, turning "\n" into "\r\n"
// would find the same "\n" again and never finish. For the same reason `from` must not be empty.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and the ending _data. The
// names and types in QFETCH must match the columns added there.
class PuzzleFileTest : public QObject {
    Q_OBJECT

private slots:
    void theShippedCatalogueIsAPuzzleFile()
    {
        // The error text is shown on failure, so a fault in the catalogue is reported with the
        // reader's own reason.
        const auto content = readPuzzleFile(shippedCatalogueText());
        QVERIFY2(content.ok(), content.error.c_str());
        QCOMPARE(content.records.size(), std::size_t(32));
        const PuzzleRecord& first = content.records.front();
        QCOMPARE(first.name, std::string("1"));
        QCOMPARE(first.cells[0], std::string("AB"));
        QCOMPARE(first.cells[14], std::string("GBF"));
        QCOMPARE(first.key, std::string("3247681:::"));
        // A record's line is that of its header. With 17 lines to a record, the 32nd starts at 1 +
        // 31 * 17 = 528, as checked below.
        QCOMPARE(first.line, 1);
        QCOMPARE(content.records.back().name, std::string("32"));
        QCOMPARE(content.records.back().line, 528);
        QCOMPARE(content.records.back().key, std::string("4680125937"));
    }

    void lineEndsAndTheEndOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        const std::string catalogue = shippedCatalogueText();
        QTest::newRow("CRLF") << QByteArray::fromStdString(replaceAll(catalogue, "\n", "\r\n"));
        // Only the last byte goes, the newline behind the count, so the count itself must still be
        // read when the text just stops.
        QTest::newRow("no newline after the count")
            << QByteArray::fromStdString(catalogue.substr(0, catalogue.size() - 1));
        // One of the added empty lines ends in "\r\n", so a line holding nothing but a carriage
        // return must count as empty too.
        QTest::newRow("trailing empty lines") << QByteArray::fromStdString(catalogue + "\n\r\n\n");
        // At the very start of the file the mark is skipped; inside a name the same character is
        // refused, as a row further down checks.
        QTest::newRow("byte order mark") << QByteArray::fromStdString("\xEF\xBB\xBF" + catalogue);
    }

    void lineEndsAndTheEndOfTheFile()
    {
        QFETCH(QByteArray, text);
        const auto content = readPuzzleFile(text.toStdString());
        QVERIFY2(content.ok(), content.error.c_str());
        // The changed text must give the same records as the untouched catalogue, not merely be
        // accepted.
        QCOMPARE(content.records, readPuzzleFile(shippedCatalogueText()).records);
    }

    void recordsWithoutHeaderOrKey()
    {
        // A key line tells itself from the next record's first cell by its ten characters.
        const auto content = readPuzzleFile(Cells1 + "3247681:::\n" + Cells2 + "[\n" + Cells2);
        QVERIFY2(content.ok(), content.error.c_str());
        QCOMPARE(content.records.size(), std::size_t(3));
        QCOMPARE(content.records[0].name, std::string());
        QCOMPARE(content.records[0].key, std::string("3247681:::"));
        QCOMPARE(content.records[1].line, 17);
        QCOMPARE(content.records[1].cells[0], std::string("AB"));
        QCOMPARE(content.records[1].key, std::string());
        QCOMPARE(content.records[2].line, 32);
        QCOMPARE(content.records[2].name, std::string());
    }

    void wordsWithDigitsAndLettersWithAGap()
    {
        // A, B and D without C: the key has ':' at C.
        const std::string text = "[Lücke\nA5\n+\nB\nD\n+\n+\n+\nB\n+\nB\nD\n12345678\n+\nD\nBD\n"
                                 "12:3::::::\n";
        // The reader checks form, not arithmetic: with this key A5 + B = D would read 15 + 2 = 3,
        // and the record is still expected to be accepted. The word 12345678 has just the eight
        // characters allowed.
        const auto content = readPuzzleFile(text);
        QVERIFY2(content.ok(), content.error.c_str());
        QCOMPARE(content.records[0].name, std::string("Lücke"));
        QCOMPARE(content.records[0].key, std::string("12:3::::::"));
    }

    // Four marks on one letter, and marks spread over several letters, are a language's own.
    void namesWithAFewMarksOnEachLetter()
    {
        // The name carries nine separate combining marks, more than the limit of four, so it
        // passes only if the count starts anew at each letter. The a has exactly four.
        const std::string name = "Vi\u1EC7t a\u0301\u0302\u0303\u0304 e\u0301e\u0301e\u0301e\u0301e\u0301";
        const auto content = readPuzzleFile("[" + name + "\n" + Record1.substr(3));
        QVERIFY2(content.ok(), content.error.c_str());
        QCOMPARE(content.records[0].name, name);
    }

    void writtenRecordsReadBackTheSame()
    {
        const auto catalogue = readPuzzleFile(shippedCatalogueText());
        std::string text;
        for (const PuzzleRecord& record : catalogue.records)
            text += formatPuzzleRecord(record);
        // The joined text has no "[#" mark and no count, so this also shows that a file may end
        // without them.
        const auto again = readPuzzleFile(text);
        QVERIFY2(again.ok(), again.error.c_str());
        QCOMPARE(again.records, catalogue.records);
        // Equal records would not reveal a change in the written form, so the first record is also
        // compared byte for byte.
        QCOMPARE(formatPuzzleRecord(catalogue.records.front()), Record1);
    }

    // A text still arriving is read from a record's start: the reader tells whether its answer
    // rested on the end of what has come so far, and counts lines and records on from before.
    void aTextStillArriving_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("linesBefore");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<int>("errorLine");
        QTest::newRow("a record with its key") << QByteArray::fromStdString(Record1) << 0 << true << false << 0;
        // The record is complete, but a key could be the next thing to arrive. The answer
        // therefore rests on the end of the text, and a caller has to wait before relying on the
        // missing key.
        QTest::newRow("cells whose key may still come") << QByteArray::fromStdString("[1\n" + Cells1) << 0 << true << true << 0;
        // The line "[2" cannot be a key, so it settles that the record has none, and the end of
        // the text plays no part.
        QTest::newRow("cells and the next record's first line")
            << QByteArray::fromStdString(Cells1 + "[2\n") << 17 << true << false << 0;
        QTest::newRow("half a record") << QByteArray::fromStdString(Record1.substr(0, 21)) << 0 << false << true << 9;
        QTest::newRow("a fault counted on from before") << QByteArray::fromStdString(withLine(Record1, 3, "x")) << 17 << false
                                                        << false << 20;
        // No record and no error either: errorLine stays 0, since a further record may still
        // follow the empty lines.
        QTest::newRow("empty lines, more may follow") << QByteArray("\n\n") << 17 << false << true << 0;
    }

    void aTextStillArriving()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, linesBefore);
        QFETCH(bool, read);
        QFETCH(bool, atEnd);
        QFETCH(int, errorLine);
        // The view only points into the bytes of `text`, which must stay alive and unchanged while
        // the reader is used.
        const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
        // The 17 lines before are those of one full record, hence the 1 as the number of records
        // already read.
        PuzzleFileReader reader = linesBefore == 0 ? PuzzleFileReader(view) : PuzzleFileReader(view, linesBefore, 1);
        PuzzleRecord record;
        // next() has to run first, because the values checked after it describe the outcome of
        // that call.
        QCOMPARE(reader.next(record), read);
        QCOMPARE(reader.reachedEnd(), atEnd);
        QCOMPARE(reader.errorLine(), errorLine);
        // A record read takes its lines and no more: the next record's first line stays.
        if (read)
            QCOMPARE(reader.consumed(), static_cast<std::size_t>(text.size()) - (text.endsWith("[2\n") ? 3 : 0));
    }

    void malformedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, const std::string& text, int line, const char* message) {
            QTest::newRow(name) << QByteArray::fromStdString(text) << line << QString::fromUtf8(message);
        };
        row("empty file", "", 1, "die Datei enthält keine Aufgabe");
        row("only empty lines", "\n\r\n", 1, "die Datei enthält keine Aufgabe");
        // The count 0 does match the number of records, yet a file without a puzzle is still
        // refused.
        row("only the end mark", "[#\n0\n", 1, "die Datei enthält keine Aufgabe");
        row("word too long", withLine(Record1, 5, "ABCDEFGHI"), 5,
            "das Wort \"ABCDEFGHI\" ist zu lang (höchstens 8 Zeichen)");
        row("lower-case letter", withLine(Record1, 2, "Ab"), 2,
            "das Wort \"Ab\" enthält 'b'; erlaubt sind A bis J und 0 bis 9");
        row("letter after J", withLine(Record1, 9, "GKC"), 9,
            "das Wort \"GKC\" enthält 'K'; erlaubt sind A bis J und 0 bis 9");
        row("blank inside a word", withLine(Record1, 2, "A B"), 2,
            "das Wort \"A B\" enthält ein Leerzeichen; erlaubt sind A bis J und 0 bis 9");
        // The umlaut takes two bytes in UTF-8, but the message must name it as one character.
        row("umlaut", withLine(Record1, 2, "AÄ"), 2,
            "das Wort \"AÄ\" enthält 'Ä'; erlaubt sind A bis J und 0 bis 9");
        // A character that cannot be printed appears as '?' in the quoted word, and the rest of
        // the message says what it was.
        row("control byte", withLine(Record1, 2, "A\x01"), 2,
            "das Wort \"A?\" enthält das Byte 0x01; erlaubt sind A bis J und 0 bis 9");
        row("stray carriage return", withLine(Record1, 2, "A\rB"), 2,
            "das Wort \"A?B\" enthält ein Wagenrücklaufzeichen; erlaubt sind A bis J und 0 bis 9");
        // One carriage return belongs to the line end and is taken off with it; the other remains
        // in the name and is refused.
        row("carriage return at the end of a name", "[Name\r\r\n" + Record1.substr(3), 1,
            "der Name \"Name?\" enthält ein Wagenrücklaufzeichen");
        row("tab in a name", "[Na\tme\n" + Record1.substr(3), 1,
            "der Name \"Na?me\" enthält einen Tabulator");
        // Separators and format characters break a printed name into lines or hide in it.
        row("line separator in a name", "[Eins\u2028Zwei\n" + Record1.substr(3), 1,
            "der Name \"Eins?Zwei\" enthält das Trennzeichen U+2028");
        row("paragraph separator in a name", "[Eins\u2029Zwei\n" + Record1.substr(3), 1,
            "der Name \"Eins?Zwei\" enthält das Trennzeichen U+2029");
        row("byte order mark inside a name", "[Eins\uFEFF\n" + Record1.substr(3), 1,
            "der Name \"Eins?\" enthält das Formatzeichen U+FEFF");
        row("zero width space in a name", "[Ein\u200Bs\n" + Record1.substr(3), 1,
            "der Name \"Ein?s\" enthält das Formatzeichen U+200B");
        row("soft hyphen in a name", "[Ein\u00ADs\n" + Record1.substr(3), 1,
            "der Name \"Ein?s\" enthält das Formatzeichen U+00AD");
        row("tag character in a name", "[Eins\U000E0041\n" + Record1.substr(3), 1,
            "der Name \"Eins?\" enthält das Formatzeichen U+E0041");
        // Combining marks stack on one letter and climb through the lines above the name.
        row("five marks on one letter", "[a\u0301\u0302\u0303\u0304\u0305\n" + Record1.substr(3), 1,
            "der Name \"a\u0301\u0302\u0303\u0304?\" hat mehr als 4 Zeichen über- oder untereinander auf "
            "einem Buchstaben");
        row("an enclosing mark counts", "[b\u0301\u0302\u0303\u0304\u20DD\n" + Record1.substr(3), 1,
            "der Name \"b\u0301\u0302\u0303\u0304?\" hat mehr als 4 Zeichen über- oder untereinander auf "
            "einem Buchstaben");
        row("right-to-left mark in a name", "[Eins\u200F\n" + Record1.substr(3), 1,
            "der Name \"Eins?\" enthält das Richtungszeichen U+200F");
        row("empty word", withLine(Record1, 4, ""), 4, "leere Zeile statt eines Worts");
        row("unknown operator", withLine(Record1, 3, "x"), 3,
            "\"x\" ist kein Rechenzeichen; erlaubt sind +, -, * und :");
        row("operator with more characters", withLine(Record1, 6, "+-"), 6,
            "\"+-\" ist kein Rechenzeichen; erlaubt sind +, -, * und :");
        row("empty operator", withLine(Record1, 14, ""), 14, "leere Zeile statt eines Rechenzeichens");
        // Position in the key stands for the letter: the first two characters are both 3, so A and
        // B clash.
        row("key digit twice", withLine(Record1, 17, "3347681:::"), 17,
            "Schlüssel \"3347681:::\": der Schlüssel gibt A und B dieselbe Ziffer 3");
        // The seventh character belongs to G, which occurs in GCC, so ':' is not allowed there.
        // The next row is the reverse: H, the eighth, gets 0 but is in no word.
        row("key without a digit for a letter in use", withLine(Record1, 17, "324768::::"), 17,
            "Schlüssel \"324768::::\": der Schlüssel gibt dem Buchstaben G keine Ziffer");
        row("key with a digit for a letter not in use", withLine(Record1, 17, "32476810::"), 17,
            "Schlüssel \"32476810::\": der Schlüssel gibt dem Buchstaben H eine Ziffer, "
            "aber kein Wort enthält H");
        row("key with another character", withLine(Record1, 17, "3247681::x"), 17,
            "Schlüssel \"3247681::x\": im Schlüssel sind nur Ziffern und ':' erlaubt, nicht 'x'");
        // Length alone decides that a line behind the cells is a key. It is therefore refused for
        // its characters, not as a word that is too long.
        row("ten letters after the cells are read as a key", Cells1 + "ABCDEFGHIJ\n", 16,
            "Schlüssel \"ABCDEFGHIJ\": im Schlüssel sind nur Ziffern und ':' erlaubt, nicht 'A'");
        row("file ends inside a record", Record1.substr(0, 21), 9,
            "die Datei endet nach 7 von 15 Feldern der Aufgabe");
        row("header alone", "[leer\n", 2, "die Datei endet nach 0 von 15 Feldern der Aufgabe");
        row("header inside a record", "[1\nAB\n*\n" + Record1, 4,
            "neue Kopfzeile nach nur 2 von 15 Feldern der Aufgabe");
        // The same empty line would be accepted at the end; it is an error here because another
        // record follows.
        row("empty line between records", Record1 + "\n" + Record1, 18,
            "leere Zeile (erlaubt nur am Ende der Datei)");
        row("second key line", Record1 + "3247681:::\n", 18,
            "Schlüsselzeile an dieser Stelle; sie gehört direkt hinter die fünfzehn Felder einer Aufgabe");
        // The error is placed on the line of the mark itself, 18, not on the missing line after
        // it.
        row("end mark without count", Record1 + "[#\n", 18,
            "nach \"[#\" fehlt die Zeile mit der Anzahl der Aufgaben");
        row("count is no number", Record1 + "[#\neins\n", 19, "\"eins\" ist keine Anzahl von Aufgaben");
        row("count does not match", Record1 + "[#\n2\n", 19, "die Anzahl 2 passt nicht zu den 1 Aufgaben davor");
        row("text after the count", Record1 + "[#\n1\n" + Record1, 20,
            "nach der Anzahl der Aufgaben darf nichts mehr folgen");
        row("long line is shortened", withLine(Record1, 3, std::string(40, '#')), 3,
            "\"########################...\" ist kein Rechenzeichen; erlaubt sind +, -, * und :");
    }

    void malformedFilesAreRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, message);
        const auto content = readPuzzleFile(text.toStdString());
        QVERIFY(!content.ok());
        // No partial result is handed out: the list must be empty even where a sound record stands
        // before the fault.
        QVERIFY(content.records.empty());
        QCOMPARE(QString::fromStdString(content.error), message);
        QCOMPARE(content.errorLine, line);
    }

    // A cheap fuzz run: thousands of damaged catalogues, each either read or refused with a
    // line inside the file (or just after its end) and a message; never a crash.
    void damagedFilesNeverBreakTheReader()
    {
        const std::string catalogue = shippedCatalogueText();
        // The seed is written into the code, so a failing round can be run again with the same
        // damage.
        SeededRandom random(20261215);
        for (int round = 0; round < 3000; ++round) {
            // The catalogue is first cut at a random length; the + 1 lets the whole text come up
            // as well.
            std::string text = catalogue.substr(0, static_cast<std::size_t>(random.below(int(catalogue.size()) + 1)));
            const int damages = 1 + random.below(4);
            // An erase can leave nothing, and then there is no position left to draw.
            for (int d = 0; d < damages && !text.empty(); ++d) {
                const auto at = static_cast<std::size_t>(random.below(int(text.size())));
                switch (random.below(4)) {
                case 0: text[at] = static_cast<char>(random.below(256)); break;
                // A length past the end of the text is allowed: erase and substr both stop at the
                // last character.
                case 1: text.erase(at, static_cast<std::size_t>(random.below(20))); break;
                case 2: text.insert(at, text.substr(at, static_cast<std::size_t>(random.below(40)))); break;
                // These characters carry the structure of the file: line ends, header, end mark,
                // division sign and the gap in a key.
                default: text.insert(at, 1, "\n\r[#:"[random.below(5)]); break;
                }
            }
            const auto content = readPuzzleFile(text);
            // The piece behind the last newline counts as a line, even when empty. A text with
            // eight newlines thus has nine lines, and an error may be placed one further.
            const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
            if (content.ok()) {
                QVERIFY(!content.records.empty());
            } else {
                QVERIFY(content.records.empty());
                QVERIFY(!content.error.empty());
                QVERIFY2(content.errorLine >= 1 && content.errorLine <= lines + 1, text.c_str());
            }
        }
    }
};

// The tests need no application object, so none is created. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(PuzzleFileTest)
#include "test_puzzle_file.moc"
