// The named rules of the reasoning solver. Each looks at the candidate digits of the letters
// and, where it can, takes away digits that belong to no solution; none ever guesses. The
// rules are tried from the simplest on, and the first that narrows anything is the next step.
// Each belongs to the level of the deductions it stands for:
//
//   leicht  Vergeben     a digit fixed for one letter is gone for every other letter
//           Nur hier     with all ten letters in use, a digit possible for one letter only is its
//           Einerstelle  the units of an equation: (a op b) and c end in the same digit
//           Längen       bounds of an equation from the lengths of its words alone
//           Größen       bounds from the smallest and largest values the words can still take
//   mittel  Paar         two letters with the same two candidates take those two digits
//           Spalten      written column arithmetic: a sum or difference through every place with
//                        its carries, up to the whole equation; a product or quotient in its last
//                        two places
//   schwer  Einsetzen    two or three sums or differences combined into a relation without a
//                        letter they share (linear_relations.h)
//   knifflig             a case split (Fallunterscheidung, Annahme; reasoning_solver.h)
#pragma once

#include "engine/reasoning/level.h"
#include "engine/reasoning/reasoning_puzzle.h"
#include "engine/reasoning/trace/step_detail.h"

#include <array>
#include <optional>

namespace zb {

enum class ReasoningRule : std::uint8_t {
    Vergeben,
    NurHier,
    Einerstelle,
    Laengen,
    Groessen,
    Paar,
    Spalten,
    Einsetzen,
    Fallunterscheidung, // no rule applies: each candidate of one letter is tried in turn
    Annahme,            // one branch of a case split
};


// The level whose deductions the rule belongs to.
constexpr Level levelOfRule(ReasoningRule rule)
{
    if (rule <= ReasoningRule::Groessen)
        return Level::Leicht;
    if (rule <= ReasoningRule::Spalten)
        return Level::Mittel;
    return rule == ReasoningRule::Einsetzen ? Level::Schwer : Level::Knifflig;
}

// The rule's German name, UTF-8.
const char* ruleName(ReasoningRule rule);

// Vergeben, Nur hier, Einerstelle, Längen and Größen are the simple rules.
constexpr bool isSimpleRule(ReasoningRule rule)
{
    return rule <= ReasoningRule::Groessen;
}

struct RuleFinding {
    ReasoningRule rule = ReasoningRule::Vergeben;
    int equation = -1; // 0 ... 5 for the rules that look at one equation
    int subject = -1;  // Vergeben: the fixed letter; Nur hier: the digit; Paar: the first letter
    int subject2 = -1; // Paar: the second letter
    Candidates after{};
    bool contradiction = false; // no solution is left: a letter without a candidate, or an equation false
    StepDetail detail{};
};

// The next step from the simplest rule that narrows the candidates, among the rules up to
// level `highest`; nothing at a standstill.
std::optional<RuleFinding> nextFinding(const ReasoningPuzzle& puzzle, const Candidates& candidates,
                                       Level highest = Level::Schwer);

// Every equation holds exactly when each letter in use has one candidate left.
bool allEquationsHoldFor(const ReasoningPuzzle& puzzle, const Candidates& candidates);

} // namespace zb
