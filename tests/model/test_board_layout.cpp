// Where the board's words, operators, equals signs and rule land, and which picture or digit a
// character draws, without any drawing surface.
#include "model/board_layout.h"
#include "tests/support/puzzle_cells.h"

#include <QStringList>
#include <QTest>

#include <algorithm>

using namespace zb;

Q_DECLARE_METATYPE(zb::PixelBox)

namespace {

CellTexts cellTexts(const QStringList& cells)
{
    CellTexts texts;
    for (std::size_t k = 0; k < texts.size(); ++k)
        texts[k] = cells.value(static_cast<int>(k)).toStdString();
    return texts;
}

// "c@x,y" for every item of one kind, in drawing order.
QString describe(const BoardLayout& layout, BoardItemKind kind)
{
    QStringList parts;
    for (const BoardItem& item : layout.items)
        if (item.kind == kind)
            parts << QStringLiteral("%1@%2,%3").arg(QChar(item.character)).arg(item.x).arg(item.y);
    return parts.join(' ');
}

QString describeRule(const BoardLayout& layout)
{
    return QStringLiteral("%1-%2@%3").arg(layout.ruleX1).arg(layout.ruleX2).arg(layout.ruleY);
}

QStringList stringList(const CellTexts& texts)
{
    QStringList cells;
    for (const std::string& text : texts)
        cells << QString::fromStdString(text);
    return cells;
}

const QStringList Puzzle1 = stringList(test::Puzzle1);

} // namespace

class BoardLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void halvingTruncatesTowardZero_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("half");
        QTest::newRow("455") << 455 << 227;
        QTest::newRow("454") << 454 << 227;
        QTest::newRow("-5") << -5 << -2;
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("0") << 0 << 0;
    }
    void halvingTruncatesTowardZero()
    {
        QFETCH(int, value);
        QFETCH(int, half);
        QCOMPARE(halfOf(value), half);
    }

    void layout_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("cellCount");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("equals");
        QTest::addColumn<QString>("rowOperators");
        QTest::addColumn<QString>("columnOperators");
        QTest::addColumn<QString>("rule");

        QTest::newRow("catalogue puzzle 1 at 886 x 336")
            << Puzzle1 << 886 << 336 << 12 << 227 << 60
            << "A@263,60 B@299,60 B@407,60 C@443,60 D@551,60 E@587,60 F@623,60 "
               "G@227,168 C@263,168 C@299,168 B@407,168 C@443,168 E@623,168 "
               "G@227,240 D@263,240 E@299,240 C@407,240 F@443,240 G@551,240 B@587,240 F@623,240"
            << "=@497,60 =@497,168 =@497,240"
            << "*@353,60 :@353,168 -@353,240"
            << "+@263,114 +@425,114 :@587,114"
            << "217-669@222";

        // The window's full width is one pixel more than the paint box; 455 halves to 227.
        QTest::newRow("odd width halves down")
            << Puzzle1 << 887 << 337 << 12 << 227 << 60
            << "A@263,60 B@299,60 B@407,60 C@443,60 D@551,60 E@587,60 F@623,60 "
               "G@227,168 C@263,168 C@299,168 B@407,168 C@443,168 E@623,168 "
               "G@227,240 D@263,240 E@299,240 C@407,240 F@443,240 G@551,240 B@587,240 F@623,240"
            << "=@497,60 =@497,168 =@497,240"
            << "*@353,60 :@353,168 -@353,240"
            << "+@263,114 +@425,114 :@587,114"
            << "217-669@222";

        QTest::newRow("all words empty")
            << QStringList{"", "+", "", "", "-", "*", ":", "", "*", "", "", "", ":", "", ""}
            << 886 << 336 << 4 << 371 << 60
            << ""
            << "=@461,60 =@461,168 =@461,240"
            << "+@389,60 *@389,168 :@389,240"
            << "-@353,114 *@425,114 :@497,114"
            << "361-525@222";

        // Empty operator cells draw nothing; the equals signs and the rule remain.
        QTest::newRow("everything empty")
            << QStringList{} << 886 << 336 << 4 << 371 << 60
            << "" << "=@461,60 =@461,168 =@461,240" << "" << "" << "361-525@222";

        // 427 - 36 * 12 = -5 halves to -2; 211 - 216 likewise.
        QTest::newRow("narrower and lower than the board")
            << Puzzle1 << 427 << 211 << 12 << -2 << -2
            << "A@34,-2 B@70,-2 B@178,-2 C@214,-2 D@322,-2 E@358,-2 F@394,-2 "
               "G@-2,106 C@34,106 C@70,106 B@178,106 C@214,106 E@394,106 "
               "G@-2,178 D@34,178 E@70,178 C@178,178 F@214,178 G@322,178 B@358,178 F@394,178"
            << "=@268,-2 =@268,106 =@268,178"
            << "*@124,-2 :@124,106 -@124,178"
            << "+@34,52 +@196,52 :@358,52"
            << "-12-440@160";

        // Only the first character of an operator cell is drawn.
        QTest::newRow("operator cells longer than one character")
            << QStringList{"A", "+-", "B", "C", "*x", "-+", "==", "D", "abc", "E", "F",
                           "G", ":+", "H", "I"}
            << 886 << 336 << 7 << 317 << 60
            << "A@317,60 B@425,60 C@533,60 D@317,168 E@425,168 F@533,168 "
               "G@317,240 H@425,240 I@533,240"
            << "=@479,60 =@479,168 =@479,240"
            << "+@371,60 a@371,168 :@371,240"
            << "*@317,114 -@425,114 =@533,114"
            << "307-579@222";

        // The column is as wide as the whole text, the cell keeps ten characters, right-aligned.
        QTest::newRow("word cut to ten characters")
            << QStringList{"ABCDEFGHIJAB", "+", "A", "A", "+", "+", "+", "A", "+", "A", "A",
                           "A", "+", "A", "A"}
            << 886 << 336 << 18 << 119 << 60
            << "A@191,60 B@227,60 C@263,60 D@299,60 E@335,60 F@371,60 G@407,60 H@443,60 "
               "I@479,60 J@515,60 A@623,60 A@731,60 "
               "A@515,168 A@623,168 A@731,168 A@515,240 A@623,240 A@731,240"
            << "=@677,60 =@677,168 =@677,240"
            << "+@569,60 +@569,168 +@569,240"
            << "+@317,114 +@623,114 +@731,114"
            << "109-777@222";
    }
    void layout()
    {
        QFETCH(QStringList, cells);
        QFETCH(int, width);
        QFETCH(int, height);
        const CellTexts texts = cellTexts(cells);
        const BoardLayout layout = layoutBoard(Board::fromRecord(texts), columnWidthsOf(texts),
                                               width, height);
        QTEST(layout.cellCount, "cellCount");
        QTEST(layout.x0, "x0");
        QTEST(layout.y0, "y0");
        QTEST(describe(layout, BoardItemKind::WordCharacter), "words");
        QTEST(describe(layout, BoardItemKind::EqualsSign), "equals");
        QTEST(describe(layout, BoardItemKind::RowOperator), "rowOperators");
        QTEST(describe(layout, BoardItemKind::ColumnOperator), "columnOperators");
        QTEST(describeRule(layout), "rule");
    }

    // Puzzle 1 on the window's 886 x 336 board (x0 227, y0 60), worked by hand: row 0 runs from
    // A (cell 1) to F (cell 11); column 0 from AB's row to GDE's, cells 0 to 2; column 3 from
    // DEF to GBF, cells 9 to 11. Row 2 starts at G of GCC (cell 0) and ends at E (cell 11).
    void equationBoxes_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<PixelBox>("box");
        QTest::newRow("row 0") << 0 << PixelBox{263, 60, 396, 36};
        QTest::newRow("row 2") << 1 << PixelBox{227, 168, 432, 36};
        QTest::newRow("column 0") << 3 << PixelBox{227, 60, 108, 216};
        QTest::newRow("column 3") << 5 << PixelBox{551, 60, 108, 216};
    }
    void equationBoxes()
    {
        QFETCH(int, equation);
        QFETCH(PixelBox, box);
        const CellTexts texts = cellTexts(Puzzle1);
        const BoardLayout layout = layoutBoard(Board::fromRecord(texts), columnWidthsOf(texts), 886, 336);
        QCOMPARE(equationBox(layout, equation), box);
        // A board that draws nothing has no box to frame.
        QCOMPARE(equationBox(BoardLayout{}, equation).width, 0);
    }

    // Each item names the cell it comes from, so a printer can tell words and equations apart.
    void itemsKnowTheirCells()
    {
        const CellTexts texts = cellTexts(Puzzle1);
        const BoardLayout layout =
            layoutBoard(Board::fromRecord(texts), columnWidthsOf(texts), 886, 336);
        const BoardItem expected[] = {
            {623, 168, 'E', BoardItemKind::WordCharacter, {2, 3}},
            {497, 240, '=', BoardItemKind::EqualsSign, {3, 3}},
            {353, 168, ':', BoardItemKind::RowOperator, {2, 1}},
            {587, 114, ':', BoardItemKind::ColumnOperator, {1, 3}},
        };
        for (const BoardItem& item : expected)
            QVERIFY(std::find(layout.items.begin(), layout.items.end(), item) != layout.items.end());
        QCOMPARE(layout.items.size(), std::size_t(21 + 3 + 3 + 3));
    }

    void pictureHolders_data()
    {
        QTest::addColumn<char>("character");
        QTest::addColumn<int>("holder");
        // Order {7, 3, 0, 1, 2, 4, 5, 6, 8, 9}: 'A' is symbol 7, 'B' symbol 3, 'J' symbol 9.
        QTest::newRow("A through the order") << 'A' << 7;
        QTest::newRow("B through the order") << 'B' << 3;
        QTest::newRow("J through the order") << 'J' << 9;
        QTest::newRow("plus") << '+' << PlusHolder;
        QTest::newRow("minus") << '-' << MinusHolder;
        QTest::newRow("times") << '*' << TimesHolder;
        QTest::newRow("equals") << '=' << EqualsHolder;
        QTest::newRow("colon") << ':' << DivisionHolder;
        QTest::newRow("lower-case a") << 'a' << DivisionHolder;
        QTest::newRow("lower-case j") << 'j' << DivisionHolder;
        QTest::newRow("capital after J") << 'K' << DivisionHolder;
        QTest::newRow("digit") << '3' << DivisionHolder;
        QTest::newRow("blank") << ' ' << DivisionHolder;
        QTest::newRow("slash") << '/' << DivisionHolder;
    }
    void pictureHolders()
    {
        QFETCH(char, character);
        const SymbolOrder order = {7, 3, 0, 1, 2, 4, 5, 6, 8, 9};
        QTEST(pictureHolderFor(character, order), "holder");
    }

    void shownDigits_data()
    {
        QTest::addColumn<int>("selectorValue");
        QTest::addColumn<bool>("showDigits");
        QTest::addColumn<int>("digit");
        QTest::newRow("ticked, 0") << 0 << true << 0;
        QTest::newRow("ticked, 9") << 9 << true << 9;
        QTest::newRow("ticked, unset") << UnsetDigit << true << -1;
        QTest::newRow("unticked, 3") << 3 << false << -1;
        QTest::newRow("unticked, unset") << UnsetDigit << false << -1;
        QTest::newRow("ticked, below range") << -1 << true << -1;
    }
    void shownDigits()
    {
        QFETCH(int, selectorValue);
        QFETCH(bool, showDigits);
        QTEST(shownDigit(selectorValue, showDigits), "digit");
    }

    // The sizes the pictures have: 35 x 35, the heart 33 x 31.
    void pictureCentring_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("offset");
        QTest::newRow("full box") << 35 << 0;
        QTest::newRow("heart width") << 33 << 1;
        QTest::newRow("heart height") << 31 << 2;
        QTest::newRow("picture larger than the box") << 40 << -2;
    }
    void pictureCentring()
    {
        QFETCH(int, size);
        QTEST(pictureOffset(size), "offset");
    }

    // The sizes the board font gives: a bold digit at 24 pixels is 17 wide in DejaVu Sans
    // (0.696 em) and in Verdana (0.711 em); a line is 28 high in DejaVu Sans (ascent 22,
    // descent 6) and 29 in Verdana (24 and 5). Centred on the point 18 pixels into the cell.
    void textCentring_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("offset");
        QTest::newRow("digit width 17") << 17 << 10;
        QTest::newRow("DejaVu Sans line height 28") << 28 << 4;
        QTest::newRow("Verdana line height 29") << 29 << 4;
    }
    void textCentring()
    {
        QFETCH(int, size);
        QTEST(textOffset(size), "offset");
    }
};

QTEST_APPLESS_MAIN(BoardLayoutTest)
#include "test_board_layout.moc"
