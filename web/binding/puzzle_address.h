// The part of the page's address after '#' that names a puzzle: "beispiel=12" a catalogue
// puzzle, "startwert=4711" the generated puzzle of that seed, "startwert=4711&stufe=schwer"
// the first of that level. Parts may come in any order; an empty address names nothing.
#pragma once

#include "engine/reasoning/level.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zb::web {

struct PuzzleAddress {
    std::optional<int> catalogueNumber;
    std::optional<std::uint64_t> seed;
    std::optional<Level> level;
    // Set when the address cannot be read: a German sentence saying why.
    std::string error;
};

PuzzleAddress readPuzzleAddress(std::string_view fragment);

std::string catalogueAddress(int number);
std::string seedAddress(std::uint64_t seed, std::optional<Level> level);

} // namespace zb::web
