// The Tipp box; see tipp_box.h.
#include "tipp_box.h"

#include "game/tipp_box_place.h"
#include "render/board_painter.h"
#include "render/gif_picture.h"
#include "render/picture_names.h"
#include "render/picture_pixels.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Larger than the window's 12 pixels: the pictures stand as tall as the text.
constexpr int SentencePixels = 16;
constexpr int SentenceWidth = 460;

// The least of the lines shown beside the marks: about three lines.
constexpr int LeastTextHeight = 66;

zb::PictureSentence piecesOf(const zb::TippLine& line)
{
    zb::PictureSentence pieces;
    for (const zb::TippPiece& piece : line)
        pieces.push_back({QString::fromStdString(piece.text), piece.letter});
    return pieces;
}

zb::PixelBox pixelBoxOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// A picture's size on the board, from its master or else its GIF.
QSize ownSize(int holder)
{
    const QSize master = QImageReader(zb::pictureResource(holder, "svg")).size();
    return master.isValid() ? master : zb::readGifFile(zb::pictureResource(holder, "gif")).size();
}

// Without the image plugin for SVG, the GIF made from the master, scaled.
QImage pictureAt(int holder, QSize pixels)
{
    QImage image = zb::masterPixels(holder, pixels);
    if (image.isNull())
        image = zb::readGifFile(zb::pictureResource(holder, "gif"))
                    .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return zb::withClearBackground(image);
}

} // namespace

TippSentence::TippSentence(const zb::TippLine& line, int width, QWidget* parent)
    : QWidget(parent)
    , text_(piecesOf(line), zb::verdana(SentencePixels, false))
    , letteredText_(QString::fromStdString(zb::letteredText(line)))
{
    setObjectName(QStringLiteral("tippSentence"));
    setAutoFillBackground(true);
    for (const zb::TippPiece& piece : line)
        if (piece.letter >= 0)
            pictureOf_.insert(piece.letter, piece.picture);
    text_.layOut(width);
    setFixedSize(text_.size().toSize().expandedTo(QSize(width, 0)));
}

QSize TippSentence::sizeHint() const
{
    return size();
}

void TippSentence::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    text_.draw(painter, QPointF(0, 0), [this](QPainter& p, int letter, const QRectF& box) { drawLetter(p, letter, box); });
}

// The picture made for exactly the screen pixels it covers, so nothing is scaled when drawn;
// it keeps its own shape inside the square box (the heart is wider than tall).
void TippSentence::drawLetter(QPainter& painter, int letter, const QRectF& box)
{
    const qreal ratio = devicePixelRatioF();
    const int holder = pictureOf_.value(letter);
    const QSizeF shown = QSizeF(ownSize(holder)).scaled(box.size(), Qt::KeepAspectRatio);
    const QSize pixels(qRound(shown.width() * ratio), qRound(shown.height() * ratio));
    QImage& picture = pictures_[holder];
    if (picture.size() != pixels) {
        picture = pictureAt(holder, pixels);
        picture.setDevicePixelRatio(ratio);
    }
    const QPointF corner(box.x() + std::round((box.width() - shown.width()) / 2),
                         box.y() + std::round((box.height() - shown.height()) / 2));
    painter.drawImage(corner, picture);
}

TippBox::TippBox(QWidget& window, const zb::TippShown& shown, const zb::SymbolOrder& order, QList<QRect> avoid,
                 QRect selectors)
    : QDialog(&window), avoid_(std::move(avoid)), selectors_(selectors)
{
    setWindowTitle(QStringLiteral("Tipp"));
    const zb::TippBoxText text = zb::tippBoxText(shown, order);
    auto* layout = new QVBoxLayout(this);
    // Narrower than usual on a screen too narrow for the box.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins margins = layout->contentsMargins();
    const int screenWidth = window.screen() ? window.screen()->availableGeometry().width() : SentenceWidth * 2;
    const int width = std::max(120, std::min(SentenceWidth, screenWidth - margins.left() - margins.right() - scrollBar - 16));

    lines_ = new QWidget(this); // the scroll area takes it over
    auto* linesLayout = new QVBoxLayout(lines_);
    linesLayout->setContentsMargins(0, 0, 0, 0);
    for (const zb::TippLine& line : text.lines) {
        sentences_.append(new TippSentence(line, width, lines_));
        linesLayout->addWidget(sentences_.back());
    }
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("tippLines"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setWidget(lines_);
    scroll_->setFixedWidth(width + scrollBar);
    scroll_->setFixedHeight(lines_->sizeHint().height());
    layout->addWidget(scroll_);
    if (!text.digitLine.empty()) {
        digitLine_ = new TippSentence(text.digitLine, width, this);
        digitLine_->setObjectName(QStringLiteral("tippDigitLine"));
        sentences_.append(digitLine_);
        layout->addWidget(digitLine_);
    }
    auto* cost = new QLabel(QString::fromStdString(text.cost), this);
    cost->setObjectName(QStringLiteral("tippCost"));
    cost->setWordWrap(true);
    cost->setFixedWidth(width);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addSpacing(8);
    layout->addWidget(cost);
    layout->addWidget(buttons);
}

QString TippBox::letteredText() const
{
    QStringList lines;
    for (const TippSentence* sentence : sentences_)
        lines.append(sentence->letteredText());
    return lines.join(QLatin1Char('\n'));
}

void TippBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitToScreen();
}

// The lines at their full height give the box's natural size; the core gives its place and
// how much of the lines fits, and the lines scroll in what is left.
void TippBox::fitToScreen()
{
    auto* window = parentWidget();
    const int textHeight = lines_->sizeHint().height();
    scroll_->setFixedHeight(textHeight);
    const QSize natural = layout()->sizeHint();
    QSize frame = frameGeometry().size() - geometry().size();
    // A window manager may frame the box only after it is shown: its title bar is reserved.
    if (frame.isEmpty() && QGuiApplication::platformName() != QLatin1String("offscreen"))
        frame = QSize(8, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    zb::TippBoxRequest request;
    request.screen = pixelBoxOf(window->screen() ? window->screen()->availableGeometry() : QRect(QPoint(), natural));
    request.game = pixelBoxOf(window->frameGeometry());
    request.selectors = pixelBoxOf(selectors_);
    for (const QRect& rect : avoid_)
        request.marks.push_back(pixelBoxOf(rect));
    request.width = natural.width() + frame.width();
    request.height = natural.height() + frame.height();
    request.fixedHeight = request.height - textHeight;
    request.minTextHeight = std::min(textHeight, LeastTextHeight);
    const zb::TippBoxPlace place = zb::placeTippBox(request);
    scroll_->setFixedHeight(place.textHeight);
    setFixedSize(place.box.width - frame.width(), place.box.height - frame.height());
    move(place.box.x, place.box.y);
}

void showTippBox(QWidget& window, const zb::TippShown& shown, const zb::SymbolOrder& order, const QList<QRect>& avoid,
                 const QRect& selectors)
{
    TippBox box(window, shown, order, avoid, selectors);
    box.exec();
    // Platforms without a window manager do not hand the activation back by themselves.
    window.activateWindow();
}
