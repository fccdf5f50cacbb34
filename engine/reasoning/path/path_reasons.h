// What the sentences told so far have said, and the reasons of the moment a sentence names.
// Every sentence of a placement is told from what the sentences before it said: the digits
// stated as found, and the lists stated for a letter. A list only shrinks: what a sentence's
// rule leaves is cut by what was said before, and the digits that its own look allows but it
// does not keep are named with their reason ("B hat schon die 7", "0 geht nicht, denn A steht
// vorn", "vorher nur 2, 6 oder 8"); a letter that a sentence leaves one digit is stated as found.
#pragma once

#include "engine/reasoning/path/path_round.h"
#include "engine/reasoning/person_path.h"

namespace zb {

struct SaidState {
    bool begun = false;
    Candidates said{};   // what the sentences so far leave of each letter
    Candidates list{};   // the last list stated for a letter (AllDigits: none)
    unsigned zeroBarred = 0; // letters that begin a number, 0 left out by the legend's rule
    unsigned stated = 0; // letters whose digit is written down or stated by a sentence
    int unchecked = 0;   // sentences whose conclusion does not follow from what was said
    bool lastChecked = true; // the last sentence told follows from what was said before it
};

// What is said at the start of `round`: its digits written down (or tried), and what the
// sentences before it (`before`, when begun) said.
SaidState saidAtStart(const PathRound& round, const SaidState& before);

// The sentences of steps, in order, told from `state`, which they move on.
std::vector<PathLine> linesOf(const PathRound& round, const std::vector<RecordedStep>& steps, int depth, SaidState& state);

// nextPlacement, its sentences told after what `said` holds and moving it on.
std::optional<PathPlacement> nextPlacementAfter(const ReasoningPuzzle& puzzle, std::string_view key,
                                                const std::array<int, 10>& start, PathOptions options, SaidState& said);

// The line of one step told from `state`, and `state` moved on by what it says; nothing when
// it would say nothing new.
std::optional<PathLine> tellStep(const PathRound& round, const RecordedStep& step, SaidState& state, int depth);

// The digits the sentence of `deduction` allows its letter from its own look alone, with the
// other letters of the look taken from `candidates` (digits stated found fixed); nothing
// (AllDigits) for a rule without such a look.
DigitSet lookDigits(const ReasoningPuzzle& puzzle, const Deduction& deduction, const Candidates& candidates,
                    const Candidates& fixed);

} // namespace zb
