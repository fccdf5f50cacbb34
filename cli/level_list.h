// The levels of a class set as `print --difficulty` names them: one level ("mittel"), a list
// ("leicht,mittel,schwer") or a range ("leicht-schwer"), always in order from easy to hard.
#pragma once

#include "engine/reasoning/level.h"

#include <QString>

#include <optional>
#include <vector>

namespace zb::cli {

// The levels named, each once, from easy to hard; nothing (and the message in `error`) when
// the value names something else.
std::optional<std::vector<Level>> parseLevelList(const QString& value, QString& error);

} // namespace zb::cli
