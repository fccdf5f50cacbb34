// Probieren; see path_try.h.
#include "engine/reasoning/path/path_try.h"
#include "engine/reasoning/path/path_reasons.h"
#include "engine/reasoning/path/sentence_parts.h"

#include <algorithm>

namespace zb {

namespace {

struct Branch {
    int digit = -1;
    std::size_t steps = 0;       // the steps of its contradiction; 0: not refuted by the rules
    std::vector<PathLine> lines; // their sentences (when sentences are told)
    bool right = false;          // the solution's digit: its lines are what the rules find with it
};

// The branch of the solution's digit: every step the rules take in it, and where they end.
std::vector<PathLine> rightBranchLines(const PathRound& branch, const SaidState& said)
{
    SaidState inBranch = saidAtStart(branch, said);
    std::vector<PathLine> lines = linesOf(branch, branch.steps, 1, inBranch);
    path::LineBuilder end;
    end.text(branch.known == branch.puzzle.lettersInUse ? "Damit gehen alle Rechnungen auf."
                                                         : "Hier zeigt sich kein Widerspruch.");
    lines.push_back({1, end.pieces});
    return lines;
}

// The branches of trying `letter` on the digits `digits`, each from the digits written down.
std::vector<Branch> branchesOf(const PathRound& saturated, int letter, DigitSet digits, const std::array<int, 10>& solution,
                               bool sentences, const SaidState& said, bool rightToo)
{
    std::vector<Branch> branches;
    const auto l = static_cast<std::size_t>(letter);
    for (int d = 0; d < 10; ++d) {
        const bool right = d == solution[l];
        if (!(digits & (1u << d)) || (right && !rightToo))
            continue;
        Candidates start = saturated.found;
        for (std::size_t other = 0; other < 10; ++other)
            start[other] &= static_cast<DigitSet>(~(1u << d));
        start[l] = static_cast<DigitSet>(1u << d);
        PathRound branch(saturated.puzzle, start, saturated.known | (1u << letter));
        const PathPass& last = pathPasses().back();
        branch.longLists = last.longLists;
        Branch told{d, 0, {}, right};
        if (const auto outcome = runWaves(branch, last.rules, true)) {
            told.steps = outcome->support.size();
            if (sentences) {
                SaidState inBranch = saidAtStart(branch, said);
                told.lines = linesOf(branch, minimalSteps(branch, *outcome, true), 1, inBranch);
                // Steps cut down so far that a sentence no longer follows from what is said:
                // the whole support is told instead.
                if (inBranch.unchecked > 0) {
                    SaidState again = saidAtStart(branch, said);
                    std::vector<RecordedStep> all;
                    for (const int index : outcome->support)
                        all.push_back(branch.steps[static_cast<std::size_t>(index)]);
                    std::vector<PathLine> lines = linesOf(branch, all, 1, again);
                    if (again.unchecked < inBranch.unchecked)
                        told.lines = std::move(lines);
                }
            }
        } else if (right && sentences) {
            told.lines = rightBranchLines(branch, said);
        }
        branches.push_back(std::move(told));
    }
    return branches;
}

std::size_t cost(const std::vector<Branch>& branches)
{
    std::size_t lines = 0;
    for (const Branch& b : branches)
        if (!b.right)
            lines += b.steps == 0 ? 100 : b.steps;
    return lines;
}

} // namespace

std::vector<RecordedStep> stepsOf(const PathRound& round, const std::vector<int>& support)
{
    if (support.empty())
        return {};
    const int letter = round.steps[static_cast<std::size_t>(support.back())].deduction.letter;
    return minimalSteps(round, RoundOutcome{support, false, letter >= 0 ? 1u << letter : 0u, round.now}, false);
}

std::optional<PathPlacement> tryDigit(const PathRound& saturated, const std::array<int, 10>& solution, bool sentences,
                                      SaidState& said, bool allBranches)
{
    // Each letter is tried on the digits the rules left it (told first, with their reasons) or
    // on every free digit (nothing to tell first); a letter with the fewest digits left is
    // tried, and among those the try with the fewest steps.
    int bestLetter = -1;
    bool narrowed = false;
    std::vector<Branch> best;
    std::size_t bestCost = 0;
    int bestCount = 11;
    for (int letter = 0; letter < 10; ++letter) {
        const auto l = static_cast<std::size_t>(letter);
        if (!(saturated.puzzle.lettersInUse & (1u << letter)) || (saturated.known & (1u << letter)))
            continue;
        for (const bool fromRules : {true, false}) {
            const DigitSet digits = fromRules ? saturated.now[l] : saturated.found[l];
            if (digitCount(digits) < 2 || (!fromRules && digits == saturated.now[l]))
                continue;
            const int count = digitCount(digits);
            if (count > bestCount)
                continue;
            std::vector<Branch> branches = branchesOf(saturated, letter, digits, solution, sentences, said, allBranches);
            const std::size_t c = cost(branches) + (fromRules ? saturated.supportOf[l].size() : 0);
            if (bestLetter < 0 || count < bestCount || c < bestCost) {
                bestCount = count;
                bestLetter = letter;
                narrowed = fromRules;
                best = std::move(branches);
                bestCost = c;
            }
        }
    }
    if (bestLetter < 0)
        return std::nullopt;
    const auto l = static_cast<std::size_t>(bestLetter);
    PathPlacement placement;
    placement.letters = 1u << bestLetter;
    placement.rule = PathRule::Probieren;
    placement.level = pathRuleRow(PathRule::Probieren).level;
    const std::vector<RecordedStep> why = narrowed && sentences ? stepsOf(saturated, saturated.supportOf[l]) : std::vector<RecordedStep>{};
    said = saidAtStart(saturated, said);
    placement.lines = linesOf(saturated, why, 0, said);
    // A digit the lines before the try state on the way is found here too.
    placement.letters |= said.stated & ~saturated.startKnown & saturated.puzzle.lettersInUse;
    // The branches told after what the lines before the try said (the same branches, so the
    // same steps and weights).
    if (sentences && !why.empty())
        best = branchesOf(saturated, bestLetter, narrowed ? saturated.now[l] : saturated.found[l], solution, sentences, said, allBranches);
    placement.steps = static_cast<int>(placement.lines.size()) + 1;
    for (const RecordedStep& step : why)
        placement.weight += pathRuleRow(step.deduction.rule).weight;
    placement.weight += pathRuleRow(PathRule::Probieren).weight;
    path::LineBuilder head;
    // Only the digits still possible after what was said are named and tried.
    auto possible = static_cast<DigitSet>((narrowed ? saturated.now[l] : saturated.found[l]) & said.said[l]);
    if (!(possible & (1u << solution[l])))
        possible = narrowed ? saturated.now[l] : saturated.found[l];
    head.text("Probieren: ").letter(bestLetter).text(" ist ").alternatives(possible).text(".");
    placement.lines.push_back({0, head.pieces, bestLetter});
    for (Branch& branch : best) {
        if (!(possible & (1u << branch.digit)))
            continue;
        path::LineBuilder open;
        open.text("W\xC3\xA4re ").letter(bestLetter).text(" = ").number(branch.digit).text(":");
        placement.lines.push_back({1, open.pieces, bestLetter});
        if (branch.right) {
            for (PathLine& line : branch.lines)
                placement.lines.push_back(std::move(line));
            continue;
        }
        if (branch.steps == 0) {
            placement.unchecked = true;
            path::LineBuilder none;
            none.text("Dann l\xC3\xA4sst sich keine Ziffer mehr finden, die alle Rechnungen aufgehen l\xC3\xA4sst.");
            placement.lines.push_back({1, none.pieces, bestLetter});
        }
        placement.weight += static_cast<int>(branch.steps);
        for (PathLine& line : branch.lines)
            placement.lines.push_back(std::move(line));
    }
    path::LineBuilder last;
    last.text("Also ").letter(bestLetter).text(" = ").number(solution[l]).text(".");
    placement.lines.push_back({0, last.pieces, bestLetter});
    said.said[l] = static_cast<DigitSet>(1u << solution[l]);
    said.list[l] = said.said[l];
    said.stated |= 1u << bestLetter;
    return placement;
}

} // namespace zb
