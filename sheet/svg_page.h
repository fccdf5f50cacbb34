// An SVG page that looks the same in every viewer: a paint device whose engine writes every
// text as the outlines of its glyphs (each glyph kept once a page and placed with <use>), so
// no viewer's fonts change a word's width, and keeps each picture once a page (see
// render/picture_reuse.h). Every text run carries its words in a <title>, so the page can
// still be searched. Drawing is vectors only: paths with solid or gradient fills and strokes.
#pragma once

#include "render/picture_reuse.h"

#include <QByteArray>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>

#include <map>
#include <memory>

namespace zb::cli {

class SvgPageEngine;

class SvgPage : public QPaintDevice {
public:
    // A page of `size` user units shown as `millimetres`.
    SvgPage(QSize size, QSizeF millimetres, QByteArray title);
    ~SvgPage() override;

    QPaintEngine* paintEngine() const override;
    // The whole SVG document, once painting has ended.
    QByteArray document() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    QSizeF millimetres_;
    QByteArray title_;
    std::unique_ptr<SvgPageEngine> engine_;
};

} // namespace zb::cli
