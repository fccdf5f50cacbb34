// The fifteen pictures of the board by holder number (0 ... 9 the letter symbols, then plus,
// minus, times, equals and division): their names and where the resources keep them.
#pragma once

#include "model/board_layout.h"

#include <QString>

#include <array>

namespace zb {

// The one list of the pictures' names, in holder order.
inline constexpr std::array<const char*, PictureHolderCount> PictureNames = {
    "zr0", "zr1", "zr2", "zr3", "zr4", "zr5", "zr6", "zr7", "zr8", "zr9",
    "zrp", "zrm", "zrv", "zrg", "zrd",
};

// The compiled-in resource of a picture: suffix "gif" for the pixels the game loads at
// scale 1, "svg" for the vector master.
inline QString pictureResource(int holder, const char* suffix)
{
    return QStringLiteral(":/pictures/%1.%2")
        .arg(QLatin1String(PictureNames.at(static_cast<std::size_t>(holder))), QLatin1String(suffix));
}

} // namespace zb
