// The reasoning solver: keeps the candidate digits of every letter and applies the named
// rules (reasoning_rules.h) until every letter is fixed. Only where no rule applies does it
// split cases, on the letter with the fewest candidates (the first such letter), following
// each branch until it fails or solves. Every branch is followed, so the path shows why each
// other digit fails, and a second solution is found when there is one; the branch that reaches
// the solution stands last, so the path ends with the solution. Größen steps on one equation
// that each take away a single digit are written as one step (detail.merged).
#pragma once

#include "engine/reasoning/trace/reasoning_rules.h"
#include "engine/reasoning/trace/step_detail.h"

#include <string>
#include <vector>

namespace zb {

struct ReasoningStep {
    ReasoningRule rule = ReasoningRule::Vergeben;
    int depth = 0;     // the case splits this step lies in
    int equation = -1; // as in RuleFinding
    int subject = -1;  // as in RuleFinding; for Fallunterscheidung and Annahme the letter
    int subject2 = -1; // Paar: the second letter; Annahme: the digit assumed
    Candidates before{};
    Candidates after{};
    bool contradiction = false;
    StepDetail detail; // what the step's sentence can name: place, carry, relations, clash
};

enum class ReasoningOutcome {
    Unique,     // exactly one solution
    Several,    // two or more (the search stops at the second)
    None,       // no solution
    Unreadable, // a word or operator the rules cannot read
    TooLong,    // the path grew beyond its limit (a puzzle made to defeat the rules)
};

// Far more steps than the puzzles of the catalogue and the generator need (10,000 generated
// puzzles need at most 570), yet a bound for files made to defeat the rules, whose case splits
// could nest ten deep.
inline constexpr std::size_t ReasoningStepLimit = 20000;

struct ReasoningResult {
    ReasoningOutcome outcome = ReasoningOutcome::Unreadable;
    std::vector<ReasoningStep> steps;   // in order, branches included
    std::vector<std::string> solutions; // keys, at most two
    int splits = 0;                     // case splits made
    int deepestSplit = 0;               // the most case splits nested in one another
};

ReasoningResult reasonAbout(const ReasoningPuzzle& puzzle, std::size_t stepLimit = ReasoningStepLimit);
ReasoningResult reasonAbout(const CellTexts& cells, std::size_t stepLimit = ReasoningStepLimit);

// The same rules and case splits, from `start` instead of every digit for every letter in use
// (the Tipp fixes the letters a player has set right and asks what follows).
ReasoningResult reasonFrom(const ReasoningPuzzle& puzzle, const Candidates& start,
                           std::size_t stepLimit = ReasoningStepLimit);

// The key of a state in which every letter in use has one candidate: ':' for other letters.
std::string keyOfCandidates(const ReasoningPuzzle& puzzle, const Candidates& candidates);

} // namespace zb
