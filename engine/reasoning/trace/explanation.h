// The solution path written for people. The default form is one sentence a step in plain
// German with the numbers that justify it, so a pupil can check every line:
//
//   Einerstelle: C − B endet auf C, also B = 0.
//   Zehnerstelle: H + B + 1 (Übertrag) endet auf B, also H = 9.
//   Fallunterscheidung: E ist 3 oder 5.
//     E = 3 geht nicht (Vergeben): E = 3. H müsste 3 sein, aber 3 hat schon E.
//     Annahme: E = 5.
//     ...
//   Lösung: A=3 B=2 C=4
//
// A branch of a case split that fails is one line naming its contradiction; the branch that
// reaches the solution is written in full, and nothing after the solution is. The short form
// is the compact trace for puzzle authors ("Einerstelle: AB × BC = DEF ⇒ B, C ≠ 0, 1").
//
// Letters stay apart from the text, so a worksheet or the game can draw them as pictures.
#pragma once

#include "engine/reasoning/sentence.h"
#include "engine/reasoning/trace/reasoning_solver.h"

#include <string>
#include <vector>

namespace zb {

struct ExplanationOptions {
    bool allBranches = false; // every branch of a case split in full, and on after the solution
    bool shortForm = false;   // the compact trace for authors
};

std::vector<ExplanationLine> explainSolution(const ReasoningPuzzle& puzzle, const ReasoningResult& result,
                                             ExplanationOptions options = {});


} // namespace zb
