// The waves of a round of the person's path; see path_round.h.
#include "engine/reasoning/path/path_round.h"

#include <algorithm>

namespace zb {

// `found` and `now` begin equal, but the waves narrow only `now`. Comparing the two shows what
// this round has added, which fixedTogether relies on. `known` may grow in a branch while
// `startKnown` keeps the letters given at the start.
PathRound::PathRound(const ReasoningPuzzle& p, const Candidates& start, unsigned knownLetters)
    : puzzle(p), found(start), known(knownLetters), startKnown(knownLetters), now(start)
{
}

// Letters not known show all digits even if `now` is narrower, so a recorded step carries only
// digits that are written down.
Candidates PathRound::written() const
{
    Candidates w{};
    for (std::size_t l = 0; l < 10; ++l)
        w[l] = (known & (1u << l)) ? now[l] : AllDigits;
    return w;
}

// A letter not in use gets the empty set, a given digit becomes a set of one, and the rest lose
// every digit already given. With 7 given to A, a leading B starts with 1 to 6, 8 and 9, since ~1u
// clears the bit for 0. The leading rule does not touch a given digit.
Candidates startCandidates(const ReasoningPuzzle& puzzle, const std::array<int, 10>& digits, bool leadingNonZero)
{
    unsigned used = 0;
    for (std::size_t l = 0; l < 10; ++l)
        if (digits[l] >= 0 && (puzzle.lettersInUse & (1u << l)))
            used |= 1u << digits[l];
    const unsigned leading = leadingNonZero ? leadingLetters(puzzle) : 0;
    Candidates c{};
    for (std::size_t l = 0; l < 10; ++l) {
        if (!(puzzle.lettersInUse & (1u << l)))
            continue;
        if (digits[l] >= 0)
            c[l] = static_cast<DigitSet>(1u << digits[l]);
        else
            c[l] = static_cast<DigitSet>(AllDigits & ~used & ((leading & (1u << l)) ? ~1u : ~0u));
    }
    return c;
}

namespace {

// Collects the indexes of the steps a deduction rests on: those behind each letter it reads and
// behind its own letter. Supports {0, 2} and {2, 3} give {0, 2, 3}; duplicates must go because the
// size of this list is what `simpler` compares.
std::vector<int> supportFor(const PathRound& round, const Deduction& d)
{
    std::vector<int> support;
    unsigned reads = d.reads;
    if (d.letter >= 0)
        reads |= 1u << d.letter;
    for (int l = 0; l < 10; ++l)
        if (reads & (1u << l))
            support.insert(support.end(), round.supportOf[static_cast<std::size_t>(l)].begin(),
                           round.supportOf[static_cast<std::size_t>(l)].end());
    std::sort(support.begin(), support.end());
    support.erase(std::unique(support.begin(), support.end()), support.end());
    return support;
}

// Letters not known yet that the deduction leaves with one digit.
unsigned newlyFixed(const PathRound& round, const Deduction& d)
{
    // A letter other than the deduction's own counts only if the deduction changes its set, so a
    // digit already left by something else is not credited to it.
    unsigned fixed = 0;
    for (int l = 0; l < 10; ++l)
        if ((round.puzzle.lettersInUse & (1u << l)) && !(round.known & (1u << l))
            && digitCount(d.after[static_cast<std::size_t>(l)]) == 1
            && (l == d.letter || d.after[static_cast<std::size_t>(l)] != round.now[static_cast<std::size_t>(l)]))
            fixed |= 1u << l;
    return fixed;
}

// Fewer steps first, then smaller numbers, then the order of the table.
bool simpler(std::size_t stepsA, const Deduction& a, std::size_t stepsB, const Deduction& b)
{
    // Strict in every comparison, so of two equal findings the one met first in the wave stays.
    if (stepsA != stepsB)
        return stepsA < stepsB;
    if (a.size != b.size)
        return a.size < b.size;
    return a.rule < b.rule;
}

// Stores the step with the digits written at that moment, then narrows `now`. A changed letter's
// support is replaced by the given steps plus this one: {1, 3} recorded as step 5 becomes {1, 3,
// 5}.
int record(PathRound& round, const Deduction& d, std::vector<int> support)
{
    const int index = static_cast<int>(round.steps.size());
    round.steps.push_back({d, round.written()});
    support.push_back(index);
    for (int l = 0; l < 10; ++l)
        if (d.after[static_cast<std::size_t>(l)] != round.now[static_cast<std::size_t>(l)]) {
            round.now[static_cast<std::size_t>(l)] &= d.after[static_cast<std::size_t>(l)];
            round.supportOf[static_cast<std::size_t>(l)] = support;
        }
    return index;
}

// In a branch, a letter with one digit left is fixed: nobody else may take that digit.
std::optional<RoundOutcome> fixSingles(PathRound& round)
{
    for (int l = 0; l < 10; ++l) {
        const DigitSet digit = round.now[static_cast<std::size_t>(l)];
        if (!(round.puzzle.lettersInUse & (1u << l)) || (round.known & (1u << l)) || digitCount(digit) != 1)
            continue;
        round.known |= 1u << l;
        for (int other = 0; other < 10; ++other) {
            auto& set = round.now[static_cast<std::size_t>(other)];
            if (other == l || !(round.puzzle.lettersInUse & (1u << other)) || !(set & digit))
                continue;
            // The other letter now also rests on whatever fixed this digit, so both supports are
            // merged; without that, a later contradiction would lack some of its steps.
            set &= static_cast<DigitSet>(~digit);
            auto& support = round.supportOf[static_cast<std::size_t>(other)];
            const auto& more = round.supportOf[static_cast<std::size_t>(l)];
            support.insert(support.end(), more.begin(), more.end());
            std::sort(support.begin(), support.end());
            support.erase(std::unique(support.begin(), support.end()), support.end());
            // The other letter had only this digit left, so two letters need the same one. The
            // clash is recorded as a step of its own, and its index is added to the support before
            // the step is stored, while the size of `steps` still equals that index.
            if (set == 0) {
                Deduction clash;
                clash.rule = PathRule::Vergeben;
                clash.letter = other;
                clash.digit = lowestDigit(digit);
                clash.after = round.now;
                clash.contradiction = true;
                clash.reads = 1u << l;
                clash.equation = l; // the letter that has the digit already
                std::vector<int> s = supportFor(round, clash);
                s.push_back(static_cast<int>(round.steps.size()));
                round.steps.push_back({clash, round.written()});
                return RoundOutcome{s, true, 0, round.now};
            }
        }
    }
    return std::nullopt;
}

// Two steps of one wave that together leave a letter one digit: the simplest such letter, told
// with the steps it rests on.
std::optional<RoundOutcome> fixedTogether(const PathRound& round)
{
    std::optional<RoundOutcome> best;
    for (int l = 0; l < 10; ++l) {
        const auto i = static_cast<std::size_t>(l);
        // Letters that had one digit when the round began are passed over, since they are no
        // result of its steps. Among the others the shortest support wins, and on a tie the lower
        // letter.
        if (!(round.puzzle.lettersInUse & (1u << l)) || (round.known & (1u << l)) || digitCount(round.now[i]) != 1
            || digitCount(round.found[i]) == 1)
            continue;
        if (!best || round.supportOf[i].size() < best->support.size())
            best = RoundOutcome{round.supportOf[i], false, 1u << l, round.now};
    }
    return best;
}

} // namespace

// Each wave collects what the allowed rules find, and ends the round with the simplest finding
// that reaches the goal. Otherwise it applies the narrowings and looks again, up to MostWaves
// times. No outcome is returned once a wave narrows nothing or the waves run out.
std::optional<RoundOutcome> runWaves(PathRound& round, Level highest, bool branch)
{
    std::vector<Deduction> wave;
    for (int w = 0; w < MostWaves; ++w) {
        wave.clear();
        // The finders see the sets as they stood when the wave began, so the findings of one wave
        // do not build on each other.
        const Candidates found = round.found;
        const Candidates now = round.now;
        const PathView view{round.puzzle, now, found, round.known, round.longLists};
        for (const PathRuleRow& row : pathRules())
            if (row.finder && row.level <= highest)
                row.finder(view, wave);
        // The simplest finding of the wave: a new digit, or in a branch a contradiction.
        const Deduction* best = nullptr;
        std::vector<int> bestSupport;
        for (const Deduction& d : wave) {
            // A branch looks for a contradiction to refute the tried digit; otherwise the goal is
            // a new digit and contradictions are passed over.
            if (branch ? !d.contradiction : (d.contradiction || newlyFixed(round, d) == 0))
                continue;
            std::vector<int> support = supportFor(round, d);
            if (!best || simpler(support.size(), d, bestSupport.size(), *best)) {
                best = &d;
                bestSupport = std::move(support);
            }
        }
        if (best) {
            // Must be worked out before `record`, which changes `now`, the very set newlyFixed
            // compares with.
            const unsigned letters = best->contradiction ? 0u : newlyFixed(round, *best);
            const int index = record(round, *best, bestSupport);
            bestSupport.push_back(index);
            return RoundOutcome{bestSupport, best->contradiction, letters, round.now};
        }
        bool narrowed = false;
        for (const Deduction& d : wave) {
            if (d.contradiction || d.letter < 0)
                continue;
            const auto l = static_cast<std::size_t>(d.letter);
            // Skips a deduction that removes nothing more, perhaps because an earlier one of this
            // wave already did: with {2, 5} left, a result of {2, 5, 8} adds nothing.
            if ((d.after[l] & round.now[l]) == round.now[l])
                continue;
            // In a branch a deduction that fixes letters is kept whole, so the digits it gives
            // are fixed with it.
            Deduction narrowing = d;
            // The other letters are set back to their current sets, so `record` sees no change in
            // them and leaves their digits and supports alone.
            if (!branch || newlyFixed(round, d) == 0)
                for (std::size_t k = 0; k < 10; ++k)
                    if (k != l)
                        narrowing.after[k] = round.now[k];
            record(round, narrowing, supportFor(round, d));
            narrowed = true;
        }
        if (branch) {
            if (auto clash = fixSingles(round))
                return clash;
        } else if (auto together = fixedTogether(round)) {
            return together;
        }
        if (!narrowed)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace zb
