// The Tipp box; see tipp_box.h.
#include "tipp_box.h"

#include "tipp_box_place.h"

#include "game/player_texts.h"
#include "render/board_painter.h"
#include "render/gif_picture.h"
#include "render/picture_names.h"
#include "render/picture_pixels.h"

#include <QDialogButtonBox>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Larger than the window's 12 pixels: the pictures stand as tall as the text.
constexpr int SentencePixels = 16;
constexpr int SentenceWidth = 460;

zb::PictureSentence piecesOf(const zb::ExplanationLine& line)
{
    zb::PictureSentence pieces;
    if (line.depth > 0)
        pieces.push_back({QString(line.depth * 4, QChar(' ')), -1});
    for (const zb::ExplanationPiece& piece : line.pieces)
        pieces.push_back({QString::fromStdString(piece.text), piece.letter});
    return pieces;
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

TippSentence::TippSentence(const zb::ExplanationLine& line, const zb::SymbolOrder& order, int width, QWidget* parent)
    : QWidget(parent)
    , text_(piecesOf(line), zb::verdana(SentencePixels, false))
    , letteredText_(QString::fromStdString(zb::lineText(line)))
    , order_(order)
{
    setObjectName(QStringLiteral("tippSentence"));
    setAutoFillBackground(true);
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
    const int holder = pictureOf(letter);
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

TippBox::TippBox(QWidget& window, const zb::TippShown& shown, const zb::SymbolOrder& order, QList<QRect> avoid)
    : QDialog(&window), avoid_(std::move(avoid))
{
    setWindowTitle(QStringLiteral("Tipp"));
    auto* layout = new QVBoxLayout(this);
    for (const zb::ExplanationLine& line : shown.lines()) {
        sentences_.append(new TippSentence(line, order, SentenceWidth, this));
        layout->addWidget(sentences_.back());
    }
    auto* cost = new QLabel(QString::fromStdString(zb::tippCostText(shown)), this);
    cost->setObjectName(QStringLiteral("tippCost"));
    cost->setWordWrap(true);
    cost->setFixedWidth(SentenceWidth);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addSpacing(8);
    layout->addWidget(cost);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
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
    move(tippBoxCorner(*parentWidget(), frameGeometry(), avoid_));
}

void showTippBox(QWidget& window, const zb::TippShown& shown, const zb::SymbolOrder& order, const QList<QRect>& avoid)
{
    TippBox box(window, shown, order, avoid);
    box.exec();
    // Platforms without a window manager do not hand the activation back by themselves.
    window.activateWindow();
}
