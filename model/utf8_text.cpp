#include "utf8_text.h"

namespace zb {

std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& at)
{
    if (at >= text.size())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // The sequence length from the lead byte, its payload bits, and the smallest character
    // that needs this many bytes (anything below is an overlong form).
    struct Form {
        unsigned char mask;
        unsigned char pattern;
        std::size_t length;
        char32_t smallest;
    };
    static constexpr Form forms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& f : forms)
        if ((lead & f.mask) == f.pattern)
            form = &f;
    if (form == nullptr)
        return std::nullopt;
    const std::size_t length = form->length;
    char32_t c = lead & static_cast<unsigned char>(~form->mask);
    if (text.size() - at < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < form->smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    at += length;
    return c;
}

bool isControlCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isBidiFormatting(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069);
}

} // namespace zb
