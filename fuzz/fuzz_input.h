// How a fuzz input becomes the fifteen cell fields: the bytes split at '\n', one field per
// line in record order, missing fields empty. A field of the window holds one line, so a
// newline can never stand inside a cell.
#pragma once

#include "model/board.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zb::fuzz {

inline CellTexts cellsFromBytes(const std::uint8_t* data, std::size_t size)
{
    CellTexts cells;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (auto& cell : cells) {
        const auto end = rest.find('\n');
        cell = std::string(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return cells;
}

} // namespace zb::fuzz
