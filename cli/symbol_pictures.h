// The game's fifteen pictures for printing, compiled into the tool: holders 0 ... 9 are the
// letter symbols (zr0 ... zr9), then plus, minus, times, equals and division, numbered as the
// board layout numbers them.
#pragma once

#include "model/board_layout.h"

#include <QImage>
#include <QString>

#include <array>

namespace zb::cli {

class SymbolPictures {
public:
    SymbolPictures();

    const QImage& picture(int holder) const { return pictures_.at(static_cast<std::size_t>(holder)); }
    // Empty when every picture loaded; otherwise the resource that did not.
    const QString& missing() const { return missing_; }

private:
    std::array<QImage, PictureHolderCount> pictures_;
    QString missing_;
};

} // namespace zb::cli
