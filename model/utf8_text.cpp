/*
 * Turns UTF-8 bytes into code points one at a time and sorts code points by fixed ranges. The
 * reading position belongs to the caller, and the range tests keep no state, so they can be asked
 * in any order. U+2028 and U+2029 count neither as controls nor as format characters, so refusing
 * them takes a separate question.
 */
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
    // The patterns exclude one another, so at most one form matches. A stray continuation byte
    // such as 0x80, or a lead of 0xF8 and above, matches none.
    for (const Form& f : forms)
        if ((lead & f.mask) == f.pattern)
            form = &f;
    if (form == nullptr)
        return std::nullopt;
    const std::size_t length = form->length;
    // The inverted mask keeps the payload bits: for E2 82 AC the lead gives 0x2, the next byte
    // makes it 0x82, the last 0x20AC.
    char32_t c = lead & static_cast<unsigned char>(~form->mask);
    if (text.size() - at < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // C0 80 has the right shape but gives 0, below 0x80, and F4 90 80 80 gives 0x110000; both are
    // refused here.
    if (c < form->smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    // The position moves only after the last check, so a refusal leaves it on the lead byte.
    at += length;
    return c;
}

bool isControlCharacter(char32_t c)
{
    // Tab and line feed count as controls too.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isBidiFormatting(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069);
}

bool isLineOrParagraphSeparator(char32_t c)
{
    return c == 0x2028 || c == 0x2029;
}

bool isFormatCharacter(char32_t c)
{
    // Unicode 15's general category Cf, as ranges.
    struct Range {
        char32_t first;
        char32_t last;
    };
    static constexpr Range formats[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    for (const Range& range : formats)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

} // namespace zb
