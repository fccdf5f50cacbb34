// The web page's link reader on arbitrary text (a link is anyone's to write): it must never
// crash or read out of bounds; it names one puzzle or says why not, never both; what it
// accepts reads back the same when written; and what it says carries none of the link's own
// characters but letters, digits, '=' and '&'.
#include "puzzle_address.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool plain(const std::string& message)
{
    for (const char c : message)
        if (c == '<' || c == '>' || c == '"' || c == '\'' || c == '%' || c == '\\')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zb::web::PuzzleAddress address = zb::web::readPuzzleAddress(text);
    if (!address.error.empty()) {
        if (!plain(address.error))
            std::abort();
        return 0;
    }
    if (address.catalogueNumber && (address.seed || address.level))
        std::abort();
    if (address.level && !address.seed)
        std::abort();
    std::string written;
    if (address.catalogueNumber)
        written = zb::web::catalogueAddress(*address.catalogueNumber);
    else if (address.seed)
        written = zb::web::seedAddress(*address.seed, address.level);
    const zb::web::PuzzleAddress again = zb::web::readPuzzleAddress(written);
    if (!again.error.empty() || again.catalogueNumber != address.catalogueNumber || again.seed != address.seed
        || again.level != address.level)
        std::abort();
    return 0;
}
