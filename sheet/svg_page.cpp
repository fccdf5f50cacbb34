// The SVG page device.
#include "svg_page.h"

#include "svg_page_engine.h"

namespace zb::cli {

// Lets a page be painted into an engine it owns and wraps the result as one SVG document. QPainter
// reaches the engine through paintEngine() and learns the page's size and resolution from
// metric(). Afterwards document() joins the engine's definitions and body under a header that
// gives the size in millimetres, so it belongs after the painting; a new begin() empties what was
// gathered.
SvgPage::SvgPage(QSize size, QSizeF millimetres, QByteArray title)
    : size_(size), millimetres_(millimetres), title_(std::move(title)), engine_(std::make_unique<SvgPageEngine>())
{
}

// Defined here because the unique_ptr needs the complete SvgPageEngine to delete it.
SvgPage::~SvgPage() = default;

QPaintEngine* SvgPage::paintEngine() const
{
    return engine_.get();
}

QByteArray SvgPage::document() const
{
    const auto mm = [](double v) { return QByteArray::number(v, 'g', 6) + "mm"; };
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" + mm(millimetres_.width())
        + "\" height=\"" + mm(millimetres_.height()) + "\" viewBox=\"0 0 " + QByteArray::number(size_.width()) + ' '
        + QByteArray::number(size_.height())
        + "\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\" "
          "baseProfile=\"tiny\">\n<title>"
        + QString::fromUtf8(title_).toHtmlEscaped().toUtf8() + "</title>\n<defs>\n" + engine_->definitions() + "</defs>\n" + engine_->body() + "</svg>\n";
}

// One unit is a tenth of a millimetre: 254 units an inch.
int SvgPage::metric(PaintDeviceMetric metric) const
{
    // A page of 2100 units across 210 mm gives 2100 / 210 * 25.4 = 254.
    const double dotsPerInch = size_.width() / millimetres_.width() * 25.4;
    switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    case PdmWidthMM: return qRound(millimetres_.width());
    case PdmHeightMM: return qRound(millimetres_.height());
    case PdmNumColors: return 0xffffff;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return qRound(dotsPerInch);
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return qRound(devicePixelRatioFScale());
    default: return 0;
    }
}

} // namespace zb::cli
