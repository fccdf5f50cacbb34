// The sentence that tells one step of the solution path (or a run of steps on one equation):
// a label naming the rule or the place ("Einerstelle", "Zehnerstelle", "Größen") and a body
// with the numbers that justify the step and what follows from it.
#pragma once

#include "engine/reasoning/explanation_pieces.h"
#include "engine/reasoning/trace/explanation.h"

namespace zb::explanation {

struct StepSentence {
    std::string label;                  // empty where the body speaks for itself
    std::vector<ExplanationPiece> body; // "C − B endet auf C, also B = 0."
    int equation = -1;                  // the equation worked on, so a division is introduced
};

// `step` is the last step told; `before` the candidates before the first one (the same step's
// when it is told alone).
StepSentence sentenceOf(const ReasoningPuzzle& puzzle, const ReasoningStep& step, const Candidates& before);

// Längen and Größen: where a word must lie, from the smallest and largest values of the others.
StepSentence boundSentence(const ReasoningPuzzle& puzzle, const ReasoningStep& step, const Candidates& before);

// Einerstelle and the columns of written arithmetic.
StepSentence columnSentence(const ReasoningPuzzle& puzzle, const ReasoningStep& step, const Candidates& before);

// ", also A ∈ {2, 3}." or, for a contradiction, ". H müsste 6 sein, aber 6 hat schon D."
void appendOutcome(LineBuilder& line, const ReasoningStep& step, const Candidates& before);

// The equation as a person works on it: a division as its product.
WrittenEquation workedEquationOf(const ReasoningEquation& equation);

} // namespace zb::explanation
