// One round of the person's path: from what is written down, the rules are applied wave after
// wave; every narrowing is kept with the deductions it rests on (its support), so the first
// digit found is told with exactly the steps it needs. In a tried branch the same waves run
// until a contradiction shows.
#pragma once

#include "engine/reasoning/path/path_rules.h"

#include <optional>
#include <vector>

namespace zb {

struct RecordedStep {
    Deduction deduction;
    Candidates written{}; // the digits its sentence may use: written down, or fixed in the branch
};

struct PathRound {
    const ReasoningPuzzle& puzzle;
    Candidates found{};   // what the digits written down leave of every letter
    unsigned known = 0;   // letters whose digit is written down (or, in a branch, fixed)
    unsigned startKnown = 0;
    bool longLists = false; // see PathView
    Candidates now{};     // found, narrowed further by this round's steps
    std::array<std::vector<int>, 10> supportOf{}; // the steps each letter's narrowing rests on
    std::vector<RecordedStep> steps;

    PathRound(const ReasoningPuzzle& p, const Candidates& start, unsigned knownLetters);
    Candidates written() const;
};

struct RoundOutcome {
    std::vector<int> support; // the steps told, in order, the last one the finding
    bool contradiction = false;
    unsigned letters = 0;     // the letters the finding is about
    Candidates target{};      // what the finding leaves them
};

inline constexpr int MostWaves = 24;

// Normal rounds stop at the first wave that fixes a new letter and choose the simplest such
// step; a branch (`branch`) fixes what it finds and goes on until a contradiction shows.
std::optional<RoundOutcome> runWaves(PathRound& round, Level highest, bool branch);

// The support cut down to what the finding needs: each step that the finding follows without
// is left out, and the steps kept are worked out again from what is left, so their sentences
// give the figures they really rest on.
std::vector<RecordedStep> minimalSteps(const PathRound& round, const RoundOutcome& outcome, bool branch);

// The candidates of a start: digits written down, the free digits for the other letters in use,
// without 0 for a letter that begins a number when `leadingNonZero`.
Candidates startCandidates(const ReasoningPuzzle& puzzle, const std::array<int, 10>& digits, bool leadingNonZero);

} // namespace zb
