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
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Only the address's own characters are shown back, so a message never carries markup.
std::string shown(std::string_view text)
{
    std::string out;
    for (const char c : text.substr(0, 40))
        out += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '=' || c == '&' ? c : '?';
    return "„" + out + (text.size() > 40 ? "…" : "") + "“";
}

} // namespace

PuzzleAddress readPuzzleAddress(std::string_view fragment)
{
    PuzzleAddress address;
    const std::string_view whole = fragment;
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view part = fragment.substr(0, amp);
        fragment = amp == std::string_view::npos ? std::string_view() : fragment.substr(amp + 1);
        const std::size_t eq = part.find('=');
        const std::string_view name = part.substr(0, eq);
        const std::string_view value = eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
        if (name == "beispiel" && !address.catalogueNumber) {
            address.catalogueNumber = decimal<int>(value);
            if (!address.catalogueNumber || *address.catalogueNumber < 1) {
                address.error = "Im Link ist " + shown(part) + " keine Nummer eines Beispiels.";
                return address;
            }
        } else if (name == "startwert" && !address.seed) {
            address.seed = decimal<std::uint64_t>(value);
            if (!address.seed) {
                address.error = "Im Link ist " + shown(part) + " kein Startwert; er besteht nur aus Ziffern.";
                return address;
            }
        } else if (name == "stufe" && !address.level) {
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

std::string seedAddress(std::uint64_t seed, std::optional<Level> level)
{
    std::string address = "startwert=" + std::to_string(seed);
    if (level)
        address += std::string("&stufe=") + levelName(*level);
    return address;
}

} // namespace zb::web
