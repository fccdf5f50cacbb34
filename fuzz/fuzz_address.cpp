// The web page's link reader on arbitrary text (a link is anyone's to write): it must never
// crash or read out of bounds; it names one puzzle or says why not, never both; what it
// accepts reads back the same when written; and what it says is well-formed UTF-8 without a
// control character or one that turns the text around, whatever bytes the link holds.
#include "puzzle_address.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool shownSafely(const std::string& message)
{
    for (std::size_t k = 0; k < message.size();) {
        const auto lead = static_cast<unsigned char>(message[k]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        if (length == 0 || k + length > message.size())
            return false;
        for (std::size_t c = 1; c < length; ++c)
            if ((static_cast<unsigned char>(message[k + c]) & 0xC0) != 0x80)
                return false;
        if (lead < 0x20 || lead == 0x7F)
            return false;
        const std::string_view character(message.data() + k, length);
        // U+202A ... U+202E and U+2066 ... U+2069, the marks that turn text around.
        if (character >= "\u202A" && character <= "\u202E")
            return false;
        if (character >= "\u2066" && character <= "\u2069")
            return false;
        k += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zb::web::PuzzleAddress address = zb::web::readPuzzleAddress(text);
    if (!address.error.empty()) {
        if (!shownSafely(address.error))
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
