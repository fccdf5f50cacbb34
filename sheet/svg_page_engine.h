// The paint engine behind SvgPage: what QPainter draws, as SVG elements.
#pragma once

#include "render/picture_reuse.h"

#include <QByteArray>
#include <QPaintEngine>
#include <QPen>
#include <QBrush>
#include <QTransform>

#include <map>

class QRawFont;

namespace zb::cli {

class SvgPageEngine : public QPaintEngine, public PictureReuse {
public:
    SvgPageEngine();

    bool begin(QPaintDevice* device) override;
    bool end() override;
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawTextItem(const QPointF& origin, const QTextItem& textItem) override;
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;
    void placePicture(QPainter& painter, const QString& key, const std::function<void()>& draw) override;

    // The <defs> and the body, once painting has ended.
    const QByteArray& definitions() const { return defs_; }
    const QByteArray& body() const { return body_; }

private:
    QByteArray& out() { return recording_ ? recorded_ : body_; }
    // The transform from what is drawn to the page (or, while a picture is kept, to the
    // picture's own coordinates).
    QTransform drawnTransform() const;
    QByteArray fillAttributes();
    QByteArray strokeAttributes() const;
    QByteArray gradientId(const QGradient& gradient, const QTransform& brushTransform);
    QByteArray glyphId(const QRawFont& font, quint32 glyph);

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    double opacity_ = 1;
    QByteArray defs_;
    QByteArray body_;
    QByteArray recorded_;
    bool recording_ = false;
    QTransform pictureBase_;
    std::map<QString, QByteArray> pictures_;   // key -> id
    std::map<QByteArray, QByteArray> gradients_; // definition -> id
    std::map<QByteArray, QByteArray> glyphs_;    // font and glyph -> id
};

} // namespace zb::cli
