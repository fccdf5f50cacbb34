// What a failed system call means, in German: the tool never shows the C library's English
// texts ("Permission denied"), and names what went wrong instead.
#pragma once

#include <QString>

namespace zb::cli {

// "keine Berechtigung", "kein Platz mehr auf dem Datenträger" ...; errno values without a
// text of their own are named by their number.
QString systemErrorText(int error);

} // namespace zb::cli
