// The solution path in German, one line a step: the rule's name, what it looks at (the
// equation written with letters) and what it concludes, case splits indented, and a last line
// with the solution's key:
//
//   Einerstelle: AB × BC = DEF ⇒ F ≠ 1, 5
//   Vergeben: C = 1 ⇒ A, B, D ≠ 1
//   Fallunterscheidung: E ∈ {3, 5}
//     Annahme: E = 3
//       Größen: GCC : BC = E ⇒ Widerspruch
//     Annahme: E = 5
//       ...
//   Lösung: 3247681:::
#pragma once

#include "engine/reasoning/reasoning_solver.h"

#include <string>
#include <vector>

namespace zb {

// UTF-8 lines without line ends.
std::vector<std::string> explanationLines(const ReasoningPuzzle& puzzle, const ReasoningResult& result);

// What a step concludes: "C = 1", "A, B ≠ 0, 5; C = 2", or "Widerspruch".
std::string conclusionText(const ReasoningStep& step);

} // namespace zb
