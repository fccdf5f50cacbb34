// What QPainter draws, written as compact SVG: paths, glyph outlines placed with <use>, and
// pictures kept once.
#include "svg_page_engine.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace zb::cli {

namespace {

// A glyph's outline is kept at this pixel size and scaled to every size it is drawn at.
constexpr double GlyphSize = 100;

// A number as short as it can be written to a hundredth of a unit.
QByteArray number(double value)
{
    const double rounded = std::round(value * 100) / 100;
    // A small negative such as -0.004 rounds to minus zero, which would print as "-0.00"; the
    // comparison turns it into plain 0.
    QByteArray text = QByteArray::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
    // Two decimals are always present here, so the stripping stops at the point at the latest:
    // 12.50 becomes 12.5, and 100.00 becomes 100 without losing its own zeros.
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QByteArray colour(const QColor& color)
{
    // The alpha is dropped here; callers write it as a separate opacity attribute.
    return color.name(QColor::HexRgb).toLatin1();
}

QByteArray opacityAttribute(const char* name, double alpha)
{
    // Full opacity is SVG's default, so it is left out.
    return alpha >= 1 ? QByteArray() : QByteArray(" ") + name + "=\"" + number(alpha) + "\"";
}

QByteArray transformAttribute(const QTransform& t)
{
    if (t.isIdentity())
        return {};
    if (t.type() <= QTransform::TxTranslate)
        return " transform=\"translate(" + number(t.dx()) + ' ' + number(t.dy()) + ")\"";
    // The perspective terms have no place in SVG's six-number matrix; the constructor takes that
    // feature out of the engine's set.
    return " transform=\"matrix(" + number(t.m11()) + ' ' + number(t.m12()) + ' ' + number(t.m21()) + ' ' + number(t.m22())
        + ' ' + number(t.dx()) + ' ' + number(t.dy()) + ")\"";
}

// The outline as SVG path data; a subpath that ends where it began is closed.
QByteArray pathData(const QPainterPath& path)
{
    QByteArray d;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += 'M' + number(e.x) + ' ' + number(e.y);
            start = e;
        } else if (e.isLineTo()) {
            // Only a line back to the exact start that is also the last element of its subpath
            // becomes Z, so a path merely passing through its start stays open. The points 0,0
            // 10,0 10,10 0,0 give "M0 0L10 0L10 10Z", whose last corner is joined instead of
            // capped.
            const bool closes = QPointF(e) == start && (i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo());
            d += closes ? QByteArray("Z") : 'L' + number(e.x) + ' ' + number(e.y);
        } else if (e.isCurveTo()) {
            // QPainterPath keeps a curve as three elements in a row: two control points and the
            // end point. The other two are read ahead here and skipped below.
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += 'C' + number(e.x) + ' ' + number(e.y) + ' ' + number(c2.x) + ' ' + number(c2.y) + ' ' + number(end.x)
                + ' ' + number(end.y);
            i += 2;
        }
    }
    return d;
}

QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

} // namespace

// QPainter is told to find other means for the features removed here. That is why gradientId()
// distinguishes only linear and radial gradients.
SvgPageEngine::SvgPageEngine()
    : QPaintEngine(QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures) & ~QPaintEngine::PatternBrush
                   & ~QPaintEngine::PerspectiveTransform & ~QPaintEngine::ConicalGradientFill & ~QPaintEngine::PorterDuff)
{
}

bool SvgPageEngine::begin(QPaintDevice*)
{
    // The maps must be emptied together with defs_: an id remembered from an earlier painting
    // would point at a definition that is gone.
    defs_.clear();
    body_.clear();
    pictures_.clear();
    gradients_.clear();
    glyphs_.clear();
    return true;
}

bool SvgPageEngine::end()
{
    return true;
}

void SvgPageEngine::updateState(const QPaintEngineState& state)
{
    // Only the parts flagged as changed are copied; the others keep their last value, which the
    // drawing methods read later.
    const QPaintEngine::DirtyFlags dirty = state.state();
    if (dirty & DirtyPen)
        pen_ = state.pen();
    if (dirty & DirtyBrush)
        brush_ = state.brush();
    if (dirty & DirtyTransform)
        transform_ = state.transform();
    if (dirty & DirtyOpacity)
        opacity_ = state.opacity();
}

QTransform SvgPageEngine::drawnTransform() const
{
    // While a picture is recorded, its placement is taken out again, leaving coordinates of its
    // own. With the picture at (300, 400), a shape drawn at (310, 420) is recorded at (10, 20),
    // and the reference written by placePicture() adds the (300, 400) back.
    return recording_ ? transform_ * pictureBase_.inverted() : transform_;
}

QByteArray SvgPageEngine::gradientId(const QGradient& gradient, const QTransform& brushTransform)
{
    QByteArray definition;
    const QByteArray units = gradient.coordinateMode() == QGradient::ObjectBoundingMode
        ? QByteArray("objectBoundingBox") : QByteArray("userSpaceOnUse");
    if (gradient.type() == QGradient::LinearGradient) {
        const auto& linear = static_cast<const QLinearGradient&>(gradient);
        definition = "<linearGradient gradientUnits=\"" + units + "\" x1=\"" + number(linear.start().x()) + "\" y1=\""
            + number(linear.start().y()) + "\" x2=\"" + number(linear.finalStop().x()) + "\" y2=\""
            + number(linear.finalStop().y()) + '"';
    } else {
        const auto& radial = static_cast<const QRadialGradient&>(gradient);
        definition = "<radialGradient gradientUnits=\"" + units + "\" cx=\"" + number(radial.center().x()) + "\" cy=\""
            + number(radial.center().y()) + "\" r=\"" + number(radial.radius()) + "\" fx=\""
            + number(radial.focalPoint().x()) + "\" fy=\"" + number(radial.focalPoint().y()) + '"';
    }
    // SVG names this attribute differently on gradients, but its value has the same form, so only
    // the name is replaced.
    if (!brushTransform.isIdentity())
        definition += transformAttribute(brushTransform).replace(" transform=", " gradientTransform=");
    definition += '>';
    for (const QGradientStop& stop : gradient.stops())
        definition += "<stop offset=\"" + number(stop.first) + "\" stop-color=\"" + colour(stop.second) + '"'
            + opacityAttribute("stop-opacity", stop.second.alphaF()) + "/>";
    definition += gradient.type() == QGradient::LinearGradient ? "</linearGradient>" : "</radialGradient>";
    // The definition without its id is the key, so equal gradients share one entry. The number is
    // the map's size before the insertion: r0, r1 and so on. Glyphs use g and pictures p, which
    // keeps the ids apart within the page.
    auto [it, added] = gradients_.try_emplace(definition, "r" + QByteArray::number(gradients_.size()));
    // The id goes in at the first space, just behind the element's name, and only after the map
    // has taken its copy of the key.
    if (added)
        defs_ += definition.insert(definition.indexOf(' '), " id=\"" + it->second + '"') + '\n';
    return it->second;
}

QByteArray SvgPageEngine::fillAttributes()
{
    switch (brush_.style()) {
    // Has to be written out, since SVG fills a shape black when no fill is given.
    case Qt::NoBrush: return " fill=\"none\"";
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
        return " fill=\"url(#" + gradientId(*brush_.gradient(), brush_.transform()) + ")\"";
    default: return " fill=\"" + colour(brush_.color()) + '"' + opacityAttribute("fill-opacity", brush_.color().alphaF());
    }
}

QByteArray SvgPageEngine::strokeAttributes() const
{
    if (pen_.style() == Qt::NoPen)
        return {};
    // A pen of width 0 still draws a thin line in Qt, while SVG would show nothing, so it gets one
    // unit.
    const double width = pen_.widthF() > 0 ? pen_.widthF() : 1;
    QByteArray a = " stroke=\"" + colour(pen_.color()) + "\" stroke-width=\"" + number(width) + '"'
        + opacityAttribute("stroke-opacity", pen_.color().alphaF());
    if (pen_.capStyle() != Qt::FlatCap)
        a += pen_.capStyle() == Qt::RoundCap ? " stroke-linecap=\"round\"" : " stroke-linecap=\"square\"";
    // Mitred joins are SVG's default, so the last case writes only their limit.
    if (pen_.joinStyle() == Qt::RoundJoin)
        a += " stroke-linejoin=\"round\"";
    else if (pen_.joinStyle() == Qt::BevelJoin)
        a += " stroke-linejoin=\"bevel\"";
    else
        a += " stroke-miterlimit=\"" + number(pen_.miterLimit()) + '"';
    if (pen_.style() != Qt::SolidLine) {
        // Qt counts dashes in pen widths, SVG in user units: the pattern 4, 2 with a pen 3 wide
        // becomes "12 6".
        QByteArray dashes;
        for (const double dash : pen_.dashPattern())
            dashes += (dashes.isEmpty() ? "" : " ") + number(dash * width);
        a += " stroke-dasharray=\"" + dashes + '"';
    }
    return a;
}

void SvgPageEngine::drawPath(const QPainterPath& path)
{
    if (path.isEmpty())
        return;
    QByteArray element = "<path d=\"" + pathData(path) + '"' + transformAttribute(drawnTransform()) + fillAttributes()
        + strokeAttributes() + opacityAttribute("opacity", opacity_);
    // SVG's default is the nonzero rule, so only odd-even has to be named, and only where
    // something is filled.
    if (path.fillRule() == Qt::OddEvenFill && brush_.style() != Qt::NoBrush)
        element += " fill-rule=\"evenodd\"";
    out() += element + "/>\n";
}

void SvgPageEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points, points + pointCount)));
    // Adds the line back to the first point if it is missing, which pathData() then writes as Z.
    if (mode != PolylineMode)
        path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    if (mode != PolylineMode) {
        drawPath(path);
        return;
    }
    // An open line must not be filled, but drawPath() fills with brush_, so the brush is set aside
    // for this call and put back afterwards.
    const QBrush brush = brush_;
    brush_ = Qt::NoBrush;
    drawPath(path);
    brush_ = brush;
}

QByteArray SvgPageEngine::glyphId(const QRawFont& font, quint32 glyph)
{
    // The size is left out of the key on purpose: one outline serves every size, as drawTextItem()
    // scales it.
    const QByteArray key = font.familyName().toUtf8() + '/' + font.styleName().toUtf8() + '/' + QByteArray::number(glyph);
    auto [it, added] = glyphs_.try_emplace(key, "g" + QByteArray::number(glyphs_.size()));
    if (added) {
        // Resized on a copy, since the caller still needs the font at its drawn size.
        QRawFont reference(font);
        reference.setPixelSize(GlyphSize);
        defs_ += "<path id=\"" + it->second + "\" d=\"" + pathData(reference.pathForGlyph(glyph)) + "\"/>\n";
    }
    return it->second;
}

// The text laid out as QPainter lays it out, each glyph placed from its kept outline.
void SvgPageEngine::drawTextItem(const QPointF& origin, const QTextItem& textItem)
{
    QTextLayout layout(textItem.text(), textItem.font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    QByteArray& page = out();
    // Glyphs are filled shapes, so the pen's colour becomes the group's fill and the references
    // inside inherit it. The pen's alpha and the painter's opacity are multiplied into one value:
    // 0.5 and 0.5 give 0.25.
    page += "<g" + transformAttribute(drawnTransform()) + " fill=\"" + colour(pen_.color()) + '"'
        + opacityAttribute("fill-opacity", pen_.color().alphaF() * opacity_) + "><title>" + escaped(textItem.text())
        + "</title>";
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        // Brings the kept outline to the drawn size: a font of 30 pixels gives 30 / 100 = 0.3.
        const double scale = font.pixelSize() / GlyphSize;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // The origin lies on the baseline, but the layout measures from the top of its line, so
        // the ascent is subtracted.
        page += "<g transform=\"matrix(" + number(scale) + " 0 0 " + number(scale) + ' ' + number(origin.x()) + ' '
            + number(origin.y() - line.ascent()) + ")\">";
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // The group scales positions along with outlines, so they are divided by the scale
            // first: 12 at scale 0.3 is written as 40 and lands on 12 again.
            page += "<use xlink:href=\"#" + glyphId(font, glyphs[i]) + "\" x=\"" + number(positions[i].x() / scale) + '"';
            if (const QByteArray y = number(positions[i].y() / scale); y != "0")
                page += " y=\"" + y + '"';
            page += "/>";
        }
        page += "</g>";
    }
    page += "</g>\n";
}

void SvgPageEngine::drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Only the source part is encoded, and it is embedded in the page, so the SVG needs no
    // separate image file.
    pixmap.copy(source.toRect()).save(&buffer, "PNG");
    out() += "<image x=\"" + number(target.x()) + "\" y=\"" + number(target.y()) + "\" width=\"" + number(target.width())
        + "\" height=\"" + number(target.height()) + '"' + transformAttribute(drawnTransform())
        + " xlink:href=\"data:image/png;base64," + png.toBase64() + "\"/>\n";
}

// A picture's shapes go into <defs> once, in its own coordinates; the page places it.
void SvgPageEngine::placePicture(QPainter& painter, const QString& key, const std::function<void()>& draw)
{
    const QTransform place = painter.combinedTransform();
    auto known = pictures_.find(key);
    if (known == pictures_.end() && !recording_) {
        // From here drawnTransform() works relative to pictureBase_, so both must be set before
        // draw() runs.
        recording_ = true;
        pictureBase_ = place;
        recorded_.clear();
        draw();
        recording_ = false;
        const QByteArray id = "p" + QByteArray::number(pictures_.size());
        // Added only after draw() has returned, so gradients and glyphs first met inside the
        // picture already stand before it in defs_.
        defs_ += "<g id=\"" + id + "\">\n" + recorded_ + "</g>\n";
        known = pictures_.emplace(key, id).first;
    } else if (known == pictures_.end()) {
        // An unknown picture met while another is being recorded is drawn as part of that one and
        // gets no id, because there is only one recording buffer and one base.
        draw();
        return;
    }
    // The first placement takes this route too, so it looks like the later ones: the shared
    // shapes, moved by this placement's full transform.
    body_ += "<use xlink:href=\"#" + known->second + '"' + transformAttribute(place) + "/>\n";
}

} // namespace zb::cli
