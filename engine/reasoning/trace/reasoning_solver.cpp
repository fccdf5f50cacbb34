// Rules until a standstill, then a case split, recursively; see reasoning_solver.h.
#include "engine/reasoning/trace/reasoning_solver.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zb {

namespace {

// Two are enough to tell a unique solution from several.
constexpr std::size_t SolutionsWanted = 2;

// Failed also stands for a path given up at the step limit; run() tells the difference by asking
// tooLong().
enum class Standing { Failed, Solved, Open };

// Serves a single run: run() moves the result out, and the puzzle is held by reference and must
// outlive the object.
class Reasoner {
public:
    Reasoner(const ReasoningPuzzle& puzzle, std::size_t stepLimit) : puzzle_(puzzle), stepLimit_(stepLimit) {}

    ReasoningResult run(const Candidates& start)
    {
        explore(start, 0);
        // The limit is asked first, because the number of solutions found by a search cut short
        // proves neither uniqueness nor absence.
        result_.outcome = tooLong()                        ? ReasoningOutcome::TooLong
                          : result_.solutions.empty()        ? ReasoningOutcome::None
                          : result_.solutions.size() == 1 ? ReasoningOutcome::Unique
                                                          : ReasoningOutcome::Several;
        return std::move(result_);
    }

private:
    // The letter with the fewest candidates above one; -1 when all are fixed.
    int splitLetter(const Candidates& c) const
    {
        int best = -1;
        for (int l = 0; l < LetterCount; ++l) {
            // Empty sets count 0, so letters not in use are never chosen as long as they start
            // empty.
            const int n = digitCount(c[static_cast<std::size_t>(l)]);
            if (n > 1 && (best < 0 || n < digitCount(c[static_cast<std::size_t>(best)])))
                best = l;
        }
        return best;
    }

    bool tooLong() const { return result_.steps.size() > stepLimit_; }

    Standing propagate(Candidates& c, int depth)
    {
        // The loop ends because each finding either removes a digit or is a contradiction, which
        // returns.
        while (auto finding = nextFinding(puzzle_, c)) {
            if (tooLong())
                return Standing::Failed;
            // Built before c is overwritten, since the step must keep the state before the rule.
            // Only the detail is moved out of the finding; its other fields are still read below.
            ReasoningStep step{finding->rule, depth, finding->equation, finding->subject, finding->subject2, c, finding->after, finding->contradiction, std::move(finding->detail)};
            c = finding->after;
            if (!mergedIntoLast(step))
                result_.steps.push_back(std::move(step));
            if (finding->contradiction)
                return Standing::Failed;
        }
        if (splitLetter(c) >= 0)
            return Standing::Open;
        // A rule finding nothing is no proof, as a place search may have stopped at its bound, so
        // the fixed digits are put into all equations.
        return allEquationsHoldFor(puzzle_, c) ? Standing::Solved : Standing::Failed;
    }

    // Größen steps on one equation that each take away one digit read as one step.
    bool mergedIntoLast(const ReasoningStep& step)
    {
        // A contradiction keeps its own step, because merging takes over only the after state and
        // would lose the flag.
        if (result_.steps.empty() || step.rule != ReasoningRule::Groessen || step.contradiction || removedDigits(step) != 1)
            return false;
        ReasoningStep& last = result_.steps.back();
        // The previous step qualifies only if it removed exactly as many digits as it has merged
        // steps. One that has merged three and removed three may take a fourth, and then both
        // numbers are 4.
        if (last.rule != step.rule || last.equation != step.equation || last.depth != step.depth
            || removedDigits(last) != last.detail.merged)
            return false;
        last.after = step.after;
        ++last.detail.merged;
        return true;
    }

    static int removedDigits(const ReasoningStep& step)
    {
        int removed = 0;
        for (std::size_t l = 0; l < step.before.size(); ++l)
            removed += digitCount(step.before[l]) - digitCount(step.after[l]);
        return removed;
    }

    // The branches in turn; a single branch that reaches a solution is moved behind the others,
    // so the path ends where the solution is found and the failing branches come before it.
    void explore(Candidates c, int depth)
    {
        // The candidates come by value, so narrowing inside one branch leaves the caller's set
        // intact for the next digit.
        const Standing standing = propagate(c, depth);
        if (standing == Standing::Failed)
            return;
        if (standing == Standing::Solved) {
            result_.solutions.push_back(keyOfCandidates(puzzle_, c));
            return;
        }
        const int letter = splitLetter(c);
        ++result_.splits;
        // Depth 0 is outside any split, so the first split counts as 1.
        result_.deepestSplit = std::max(result_.deepestSplit, depth + 1);
        result_.steps.push_back({ReasoningRule::Fallunterscheidung, depth, -1, letter, -1, c, c, false, {}});
        std::optional<std::pair<std::size_t, std::size_t>> solvingBranch;
        int solvingBranches = 0;
        for (int d = 0; d < 10 && result_.solutions.size() < SolutionsWanted && !tooLong(); ++d) {
            if (!(c[static_cast<std::size_t>(letter)] & (1u << d)))
                continue;
            Candidates branch = c;
            branch[static_cast<std::size_t>(letter)] = static_cast<DigitSet>(1u << d);
            // Taken before the assumption is recorded, so the branch's range includes its own
            // Annahme step. Indices are stored because growing the vector can invalidate
            // iterators.
            const std::size_t begin = result_.steps.size();
            const std::size_t solutionsBefore = result_.solutions.size();
            result_.steps.push_back({ReasoningRule::Annahme, depth + 1, -1, letter, d, c, branch, false, {}});
            explore(branch, depth + 1);
            // Only the first solving branch is remembered; a second one raises the count and so
            // cancels the move below.
            if (result_.solutions.size() > solutionsBefore && ++solvingBranches == 1)
                solvingBranch = std::make_pair(begin, result_.steps.size());
        }
        // If branches fill steps 10-13, 14-20 and 21-24 and the second solves, the last moves to
        // 14-17 and the solving one to 18-24. With two solving branches the order of digits stays.
        if (solvingBranches == 1)
            std::rotate(result_.steps.begin() + static_cast<std::ptrdiff_t>(solvingBranch->first),
                        result_.steps.begin() + static_cast<std::ptrdiff_t>(solvingBranch->second), result_.steps.end());
    }

    const ReasoningPuzzle& puzzle_;
    std::size_t stepLimit_;
    ReasoningResult result_;
};

} // namespace

// The position is the letter's index: letter 0 fixed to 7 with letter 1 not in use begins "7:".
// With several candidates left, the lowest would be written.
std::string keyOfCandidates(const ReasoningPuzzle& puzzle, const Candidates& candidates)
{
    std::string key(LetterCount, ':');
    for (int l = 0; l < LetterCount; ++l)
        if (puzzle.lettersInUse & (1u << l))
            key[static_cast<std::size_t>(l)] = static_cast<char>('0' + lowestDigit(candidates[static_cast<std::size_t>(l)]));
    return key;
}

ReasoningResult reasonAbout(const ReasoningPuzzle& puzzle, std::size_t stepLimit)
{
    // Letters not in use keep an empty set, which the split and the contradiction test rely on.
    Candidates start{};
    for (int l = 0; l < LetterCount; ++l)
        if (puzzle.lettersInUse & (1u << l))
            start[static_cast<std::size_t>(l)] = AllDigits;
    return reasonFrom(puzzle, start, stepLimit);
}

// In start, a letter not in use must not have several candidates, or splitLetter() could choose
// it.
ReasoningResult reasonFrom(const ReasoningPuzzle& puzzle, const Candidates& start, std::size_t stepLimit)
{
    return Reasoner(puzzle, stepLimit).run(start);
}

ReasoningResult reasonAbout(const CellTexts& cells, std::size_t stepLimit)
{
    const auto puzzle = reasoningPuzzleOf(cells);
    // A default result already carries the outcome Unreadable, with no steps and no solutions.
    if (!puzzle)
        return {};
    return reasonAbout(*puzzle, stepLimit);
}

} // namespace zb
