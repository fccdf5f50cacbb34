// The names of the levels; see level.h.
#include "engine/reasoning/level.h"

#include <iterator>
#include <string>

namespace zb {

namespace {

// By level, from leicht up.
constexpr const char* Names[] = {"leicht", "mittel", "schwer", "knifflig"};
static_assert(std::size(Names) == AllLevels.size());

} // namespace

const char* levelName(Level level)
{
    return Names[static_cast<std::size_t>(level)];
}

std::optional<Level> levelNamed(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const Level level : AllLevels)
        if (lower == levelName(level))
            return level;
    return std::nullopt;
}

} // namespace zb
