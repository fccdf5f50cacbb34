/*
 * Fills the picture array once, at construction, from the tool's own resources; a name's place in
 * the table is its holder number.
 */
#include "symbol_pictures.h"

namespace zb::cli {

SymbolPictures::SymbolPictures()
{
    static constexpr std::array<const char*, PictureHolderCount> names = {
        "zr0", "zr1", "zr2", "zr3", "zr4", "zr5", "zr6", "zr7", "zr8", "zr9",
        "zrp", "zrm", "zrv", "zrg", "zrd",
    };
    for (std::size_t k = 0; k < names.size(); ++k) {
        const QString path = QStringLiteral(":/cli/pictures/%1.gif").arg(QLatin1String(names[k]));
        pictures_[k] = QImage(path);
        // Loading goes on after a failure, but only the first path that failed is kept.
        if (pictures_[k].isNull() && missing_.isEmpty())
            missing_ = path;
    }
}

} // namespace zb::cli
