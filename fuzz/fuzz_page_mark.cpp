// The page marks read from files that anyone may put at a page name: PDF, SVG and PNG heads of
// arbitrary bytes must never crash or read out of bounds, and a mark made from any output
// name reads back exactly from the SVG it was written into.
#include "sheet/page_mark.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray head(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    zb::cli::markInPdf(head);
    zb::cli::markInSvg(head);
    zb::cli::markInPng(head);
    const QString mark = zb::cli::pageMark("folder/" + head, head + "-1");
    for (const QChar c : mark)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            std::abort();
    const QByteArray svg = zb::cli::markedSvg("<?xml version=\"1.0\"?>\n<svg/>\n", mark);
    if (zb::cli::markInSvg(svg) != mark)
        std::abort();
    return 0;
}
