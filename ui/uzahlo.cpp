// Tform10k: building the window from its description, the looks Designer cannot store,
// the event bindings, Esc and Enter, and loading the fifteen pictures on activation.
#include "uzahlo.h"

#include "render/board_painter.h"
#include "render/gif_picture.h"
#include "capital_letters.h"
#include "render/picture_names.h"
#include "render/picture_pixels.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QScreen>

#include <array>

// The game's looks are in pixels at 96 dots per inch; Designer stores fonts in points only.
using zb::verdana;

Tform10k::Tform10k(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , Timer1(new QTimer(this))
    , game_(random_)
    , wallClock_([] { return std::chrono::system_clock::now(); })
    , capitalLetters_(new CapitalLetterTyping(this))
{
    setupUi(this);
    setFixedSize(887, 496);
    move(screen()->availableGeometry().center() - rect().center());
    applyFonts();

    // Esc and Enter belong to the window itself, so they reach their commands before any
    // focused control sees the key (a hidden menu would disable the shortcuts).
    M4->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    addAction(M3);
    addAction(M4);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);

    loadCatalogue();
    connectEvents();
    Lx1->setFocus();

    // The game's clock runs from the start.
    followGameClock();
    FormCreate();
    // After FormCreate, which sets the count of catalogue puzzles the tooltip names.
    addRulesAtHand();
}

Tform10k::~Tform10k()
{
    // Closing the window moves the focus out of rx2, which reports editingFinished; by then
    // this part of the window is already gone.
    disconnect(rx2, nullptr, this, nullptr);
    disconnect(rx2->findChild<QLineEdit*>(), nullptr, this, nullptr);
}

void Tform10k::applyFonts()
{
    Label1->setFont(verdana(13, true));
    Label6->setFont(verdana(12, true));
    Label2->setFont(verdana(13, false));
    Label3->setFont(verdana(12, true));
    for (int number = 1; number <= 10; ++number)
        digitSelector(number)->setFont(verdana(19, true));
    for (int k = 1; k <= zb::RecordCellCount; ++k)
        cellField(k)->setFont(verdana(13, true));
    LB3->setFont(verdana(13, false));
    LB5->setFont(verdana(13, false));
    // Last: the controls above already hold fonts of their own, so the window's font passes
    // them by instead of laying out their texts once more in a font they do not keep.
    setFont(verdana(12, false));

    // Labels take the size of their text, as Designer cannot say.
    for (QLabel* label : {Label1, Label2, Label3, Label6, Label7, L13, L14, L15, L18, L35})
        label->adjustSize();
    // The clock may grow past "99:59"; it keeps the rest of its panel.
    Label6->resize(Panel7->width() - Label6->x(), Label6->height());
}

void Tform10k::connectEvents()
{
    for (int k = 1; k <= zb::RecordCellCount; ++k)
        connect(cellField(k), &QLineEdit::textChanged, this, &Tform10k::uebertragen);
    for (int number = 1; number <= 10; ++number)
        connect(digitSelector(number), &QSpinBox::valueChanged, this, &Tform10k::Lx1Change);
    // Every change of rx2's text loads. The spin box reports steps and numbers within its
    // range; its line edit also reports typed texts outside the range; leaving it reports
    // the correction to the nearest bound, which the spin box makes silently when the number
    // stays the same.
    rx2Shown_ = rx2->text();
    connect(rx2, &QSpinBox::textChanged, this, &Tform10k::rx2TextChanged);
    connect(rx2->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, &Tform10k::rx2TextChanged);
    connect(rx2, &QSpinBox::editingFinished, this, &Tform10k::rx2TextChanged);
    for (QLineEdit* wordField : {E4, E6, E7, E11, E13, E14, E15, E17, E18})
        wordField->installEventFilter(capitalLetters_);
    connect(CB1, &QCheckBox::clicked, this, &Tform10k::PB1Paint);
    connect(Button1, &QPushButton::clicked, this, &Tform10k::D1Click);
    connect(Button2, &QPushButton::clicked, this, &Tform10k::D2Click);
    connect(Timer1, &QTimer::timeout, this, &Tform10k::Timer1Timer);
    connect(M3, &QAction::triggered, this, &Tform10k::S13Click);
    connect(M4, &QAction::triggered, this, &Tform10k::D4C);
    PB1->setPaintHandler([this](QPainter& painter) { drawBoard(painter); });
}

// The catalogue travels as a resource and lives in the hidden list LB5 from here on.
void Tform10k::loadCatalogue()
{
    QFile file(QStringLiteral(":/catalogue.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return; // an empty list loads nothing
    // Plain ASCII with one line per item, each ended by a line feed: split in one go rather
    // than read line by line through a text stream.
    QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    LB5->addItems(lines);
}

void Tform10k::setWallClock(WallClock clock)
{
    wallClock_ = std::move(clock);
}

QLineEdit* Tform10k::cellField(int recordPosition) const
{
    const std::array<QLineEdit*, zb::RecordCellCount> fields = {
        E4, E5, E6, E7, E8, E9, E10, E11, E12, E13, E14, E15, E16, E17, E18,
    };
    return fields.at(static_cast<std::size_t>(recordPosition - 1));
}

DigitSelector* Tform10k::digitSelector(int number) const
{
    const std::array<DigitSelector*, 10> selectors = {
        Lx1, Lx2, Lx3, Lx4, Lx5, Lx6, Lx7, Lx8, Lx9, Lx10,
    };
    return selectors.at(static_cast<std::size_t>(number - 1));
}

QLabel* Tform10k::pictureHolder(int number) const
{
    const std::array<QLabel*, zb::PictureHolderCount> holders = {
        I0, I1, I2, I3, I4, I5, I6, I7, I8, I9, I10, I11, I12, I13, I14,
    };
    return holders.at(static_cast<std::size_t>(number));
}

// FormActivate runs on the first activation and whenever the window takes the activation
// back from another window of the game (a message box); coming back from another program
// changes nothing.
void Tform10k::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        // Another program's window leaves the game without an active window.
        activationWentToOwnWindow_ = QApplication::activeWindow() != nullptr;
        return;
    }
    if (!activatedBefore_ || activationWentToOwnWindow_)
        FormActivate();
    activatedBefore_ = true;
    activationWentToOwnWindow_ = false;
}

void Tform10k::setPictureFolder(const QString& folder)
{
    pictureFolder_ = folder;
}

// Loaded afresh on every activation, replacing the pictures before. A picture that cannot be
// read ends the loading there; the holders before it keep their new pictures.
void Tform10k::FormActivate()
{
    for (int k = 0; k < zb::PictureHolderCount; ++k)
        if (!loadPicture(pictureHolder(k), k, k < 10))
            break;
    // The board draws these pictures; the next paint shows them.
    PB1->update();
}

bool Tform10k::loadPicture(QLabel* holder, int number, bool transparent)
{
    const QString path = QStringLiteral("%1/%2.gif").arg(
        pictureFolder_, QLatin1String(zb::PictureNames.at(static_cast<std::size_t>(number))));
    QString error;
    QImage image = zb::readGifFile(path, &error);
    if (image.isNull()) {
        qWarning("zahlenbild: Bild %s kann nicht gelesen werden: %s", qPrintable(path), qPrintable(error));
        return false;
    }
    holder->clear();
    const QSize size = image.size();
    const qreal ratio = devicePixelRatioF();
    if (ratio > 1) {
        // Above scale 1 the picture is drawn from its master at the screen's pixels, only then
        // and only when it is loaded, so a screen at scale 1 pays nothing for the masters.
        // Without the image plugin for SVG the GIF serves, doubled by the screen.
        const QImage sharp = zb::masterPixels(number, (QSizeF(size) * ratio).toSize());
        if (!sharp.isNull())
            image = sharp;
    }
    if (transparent)
        image = zb::withClearBackground(image);
    QPixmap picture = QPixmap::fromImage(image);
    // The picture keeps its size in window pixels, whatever the screen's pixels.
    if (image.size() != size)
        picture.setDevicePixelRatio(static_cast<qreal>(image.width()) / size.width());
    holder->setPixmap(picture);
    holder->resize(size);
    return true;
}
