// Reading and writing the puzzle's address; see puzzle_address.h.
#include "puzzle_address.h"

#include "engine/reasoning/difficulty.h"

#include <charconv>

namespace zb::web {

namespace {

// Digits only, no sign, no blank, within the type's range.
template <class Number>
std::optional<Number> decimal(std::string_view text)
{
    Number value{};
    // The test on the first character also keeps out a minus, which from_chars would accept for a
    // signed type such as int; the empty test must come first, since front() needs a character.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that is no digit, so "12a" yields 12 with no
    // error; comparing the end pointer rejects it. A number too large for the type comes back as
    // an error code.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The length of the UTF-8 character at the start of `text`, 0 when it is not one.
std::size_t utf8Length(std::string_view text)
{
    // Needs a text that is not empty; the loop in shown sees to that.
    const auto lead = static_cast<unsigned char>(text[0]);
    // Bytes 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms,
    // and from 0xF5 on the code point would pass 0x10FFFF; all of these give 0.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
    if (length == 0 || length > text.size())
        return 0;
    // Every following byte must have the bits 10xxxxxx.
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// The code point of one whole UTF-8 character.
char32_t codePoint(std::string_view character)
{
    if (character.size() == 1)
        return static_cast<unsigned char>(character[0]);
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For "ä", bytes C3 A4, that gives 3, and the loop makes (3 << 6) | 0x24 = 0xE4.
    char32_t value = static_cast<unsigned char>(character[0]) & (0x7F >> character.size());
    for (const char c : character.substr(1))
        value = (value << 6) | (static_cast<unsigned char>(c) & 0x3F);
    return value;
}

// Characters that show nothing or turn the text around, and overlong or too large encodings:
// a message never carries them.
bool unshown(std::string_view character)
{
    // The smallest code point that needs each length, indexed by the length. The bytes E0 80 80
    // pass utf8Length but decode to 0, below 0x800, and count as overlong.
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    const char32_t c = codePoint(character);
    if (c < Least[character.size()] || c > 0x10FFFF)
        return true;
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xD800 && c <= 0xDFFF);
}

// The address as typed, in quotes, its first 40 characters: a byte that is no character, and a
// character that shows nothing, as "�". The page writes it as text, never as markup.
std::string shown(std::string_view text)
{
    constexpr int Shown = 40;
    std::string out;
    int count = 0;
    while (!text.empty() && count < Shown) {
        const std::size_t length = utf8Length(text);
        // A byte that starts no character is taken alone, so each pass removes at least one byte
        // and the loop ends.
        const std::string_view character = text.substr(0, length ? length : 1);
        // The length is tested first because codePoint may only see a whole character.
        out += length && !unshown(character) ? std::string(character) : std::string("\uFFFD");
        text.remove_prefix(character.size());
        ++count;
    }
    return "„" + out + (text.empty() ? "" : "…") + "“";
}

} // namespace

// Takes the parts between '&' one by one and stops at the first it cannot accept. Fields read
// before an error stay filled, so a caller must look at error before using them.
PuzzleAddress readPuzzleAddress(std::string_view fragment)
{
    PuzzleAddress address;
    // Kept because the loop eats up fragment, while the messages quote the address in full.
    const std::string_view whole = fragment;
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view part = fragment.substr(0, amp);
        // Without the npos case, amp + 1 would wrap to 0 and the same part would be read forever.
        // A single '&' at the end leaves nothing and is accepted; an empty part elsewhere has no
        // known name and is an error.
        fragment = amp == std::string_view::npos ? std::string_view() : fragment.substr(amp + 1);
        const std::size_t eq = part.find('=');
        const std::string_view name = part.substr(0, eq);
        const std::string_view value = eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
        // A field that failed to parse has already ended the function, so a filled field means the
        // name came before.
        const bool repeated = (name == "beispiel" && address.catalogueNumber) || (name == "startwert" && address.seed) ||
                              (name == "stufe" && address.level);
        if (repeated) {
            address.error = "Der Link " + shown(whole) + " nennt „" + std::string(name) + "“ zweimal.";
            return address;
        }
        // Zero is refused here; whether the catalogue reaches up to the number is not checked.
        if (name == "beispiel") {
            address.catalogueNumber = decimal<int>(value);
            if (!address.catalogueNumber || *address.catalogueNumber < 1) {
                address.error = "Im Link ist " + shown(part) + " keine Nummer eines Beispiels.";
                return address;
            }
        } else if (name == "startwert") {
            address.seed = decimal<std::uint64_t>(value);
            if (!address.seed) {
                address.error = "Im Link ist " + shown(part) + " kein Startwert; er besteht nur aus Ziffern.";
                return address;
            }
        } else if (name == "stufe") {
            address.level = levelNamed(value);
            if (!address.level) {
                address.error = "Im Link ist " + shown(part) + " keine Stufe; es gibt leicht, mittel, schwer und knifflig.";
                return address;
            }
        } else {
            address.error = "Der Link " + shown(whole) + " nennt keine Aufgabe.";
            return address;
        }
    }
    // Combinations can only be judged after the last part, as the order is free:
    // "stufe=schwer&startwert=4711" is valid, though the level comes first.
    if (address.catalogueNumber && (address.seed || address.level))
        address.error = "Der Link " + shown(whole) + " nennt ein Beispiel und einen Startwert zugleich.";
    else if (address.level && !address.seed)
        address.error = "Der Link " + shown(whole) + " nennt eine Stufe ohne Startwert.";
    return address;
}

std::string catalogueAddress(int number)
{
    return "beispiel=" + std::to_string(number);
}

// Writes the form readPuzzleAddress takes back; the level appears only beside a seed, never alone.
std::string seedAddress(std::uint64_t seed, std::optional<Level> level)
{
    std::string address = "startwert=" + std::to_string(seed);
    if (level)
        address += std::string("&stufe=") + levelName(*level);
    return address;
}

} // namespace zb::web
