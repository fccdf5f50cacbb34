// The Tipp's cases that tell a line of the solution path (4 and 5), and the finishing of every
// Tipp; see tipp.h.
#pragma once

#include "engine/reasoning/tipp.h"

#include <optional>
#include <string_view>

namespace zb::tipp {

// The Tipp of a case with its sentence, the letters it names collected.
Tipp finished(TippCase kind, std::vector<ExplanationPiece> pieces);

// Case 4: the first line of `path` (the puzzle's path, whose solution is `key`) that rules out
// a digit of the guess. Nothing when every digit set is right.
std::optional<Tipp> wrongDigitTipp(const ReasoningPuzzle& puzzle, const ReasoningResult& path, std::string_view key,
                                   std::string_view guess);

// Case 5: the first line of the path from the digits set right that fixes or narrows a letter
// without one (the other cases come first, so by then every digit set is right).
std::optional<Tipp> nextStepTipp(const ReasoningPuzzle& puzzle, std::string_view key, std::string_view guess);

} // namespace zb::tipp
