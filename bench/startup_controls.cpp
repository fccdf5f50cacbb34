// What each kind of control of the game's window adds to a start: the bare window of
// startup_bare.cpp, plus the groups of controls named on the command line, built as the game
// builds them (the same counts, fonts and hidden panel) but without the game's own code. Run
// under callgrind by bench/startup_controls.sh, which leaves out one group at a time.
//
//   startup_controls [labels] [selectors] [panels] [lists] [cells] [buttons]
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace {

QFont verdana(int pixels, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Quits right after its first paint; the panels leave its left column uncovered, so it paints.
class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

// The nine text labels in the faces the window gives them.
void addLabels(QWidget& window)
{
    const std::pair<int, bool> faces[] = {{13, true}, {12, false}, {12, true}, {13, false}, {12, false},
                                          {12, false}, {12, false}, {12, true}, {12, false}};
    int y = 8;
    for (const auto& [pixels, bold] : faces) {
        auto* label = new QLabel(QStringLiteral("Zahlenbild %1").arg(y), &window);
        label->setFont(verdana(pixels, bold));
        label->move(368, y);
        label->adjustSize();
        y += 24;
    }
}

// Ten spin boxes of one hexadecimal digit, without frames, in Verdana 19 bold.
void addSelectors(QWidget& window)
{
    for (int k = 0; k < 10; ++k) {
        auto* selector = new QSpinBox(&window);
        selector->setGeometry(240 + 136 * (k / 2), 388 + 40 * (k % 2), 62, 33);
        selector->setFont(verdana(19, true));
        selector->setDisplayIntegerBase(16);
        selector->setRange(0, 10);
        selector->setValue(10);
        selector->setFrame(false);
    }
}

// Fourteen panels that fill their background, nested three deep as in the window.
void addPanels(QWidget& window)
{
    QWidget* parent = &window;
    for (int k = 0; k < 14; ++k) {
        auto* panel = new QFrame(k % 3 == 0 ? &window : parent);
        panel->setGeometry(1 + k, 8 * k, 886 - 2 * k, 496 / (1 + k % 3));
        panel->setFrameShape(QFrame::Panel);
        panel->setAutoFillBackground(true);
        parent = panel;
    }
}

// The two hidden lists, the first holding the catalogue's 546 lines.
void addLists(QWidget& hidden)
{
    QStringList lines;
    for (int k = 0; k < 546; ++k)
        lines.append(QString::number(k * 7919));
    for (int k = 0; k < 2; ++k) {
        auto* list = new QListWidget(&hidden);
        list->setFont(verdana(13, false));
        if (k == 0)
            list->addItems(lines);
    }
}

// The fifteen hidden cell fields, each holding a short text.
void addCells(QWidget& hidden)
{
    for (int k = 0; k < 15; ++k) {
        auto* cell = new QLineEdit(&hidden);
        cell->setGeometry(10 * k, 0, 30, 20);
        cell->setFont(verdana(13, true));
        cell->setText(QString::number(37 * k));
    }
}

void addButtons(QWidget& window)
{
    for (const char* text : {"Neue Aufgabe", "Hilfe geben"}) {
        auto* button = new QPushButton(QString::fromLatin1(text), &window);
        button->setGeometry(24, text[0] == 'N' ? 388 : 420, 113, 25);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList groups = QApplication::arguments().mid(1);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("Zahlenbild"));
    window.setFixedSize(887, 496);
    window.setFont(verdana(12, false));
    auto* hidden = new QFrame(&window);
    hidden->setVisible(false);

    // The panels first, so the other controls lie on them as in the window.
    if (groups.contains(QStringLiteral("panels")))
        addPanels(window);
    if (groups.contains(QStringLiteral("labels")))
        addLabels(window);
    if (groups.contains(QStringLiteral("selectors")))
        addSelectors(window);
    if (groups.contains(QStringLiteral("lists")))
        addLists(*hidden);
    if (groups.contains(QStringLiteral("cells")))
        addCells(*hidden);
    if (groups.contains(QStringLiteral("buttons")))
        addButtons(window);

    window.show();
    window.activateWindow();
    return QApplication::exec();
}
