// Lays the sentences of the steps out as the explanation; see explanation.h.
#include "engine/reasoning/trace/explanation.h"

#include "engine/reasoning/trace/explanation_layout.h"
#include "engine/reasoning/trace/step_sentence.h"

#include <array>

namespace zb {

namespace {

using namespace explanation;

// Counts over all letters the candidates in before that are gone in after: a letter going from {3,
// 5} to {5} adds 1.
int removedDigits(const ReasoningStep& step)
{
    int removed = 0;
    for (std::size_t l = 0; l < step.before.size(); ++l)
        removed += digitCount(static_cast<DigitSet>(step.before[l] & ~step.after[l]));
    return removed;
}

// A size step that takes one digit from one letter: such steps on one equation are told together.
bool isSmallSizeStep(const ReasoningStep& step)
{
    // A contradiction stays out of a run, so its sentence gets a line of its own. With more than
    // one digit removed a step is told alone as well.
    return step.rule == ReasoningRule::Groessen && !step.contradiction && removedDigits(step) == 1;
}

// Turns the segments from layoutOf into lines, in reading order. reached_ and introduced_ change
// while it writes, so sentences must be built in the order they are shown.
class Writer {
public:
    Writer(const ReasoningPuzzle& puzzle, const ReasoningResult& result, ExplanationOptions options)
        : puzzle_(puzzle), result_(result), options_(options)
    {
    }

    // Good for one call only: the lines are moved out, and the counters are not reset.
    std::vector<ExplanationLine> run()
    {
        writeSegment(layoutOf(puzzle_, result_), 0);
        lines_.push_back({0, closingLine(), -1, -1});
        return std::move(lines_);
    }

private:
    // Once every solution is reached nothing more is written, unless every branch is wanted.
    bool done() const
    {
        // Without solutions this stays false, so every branch is told. With two solutions it turns
        // true only at the second.
        return !options_.allBranches && !result_.solutions.empty() && reached_ >= result_.solutions.size();
    }

    // Recurses along the layout: the steps first, then the split, then each branch one level
    // deeper. A segment without a split is an end of the path, and only there is a solution
    // counted.
    void writeSegment(const Segment& segment, int depth)
    {
        writeSteps(segment.begin, segment.end);
        if (segment.split < 0) {
            if (segment.solves)
                reachSolution(depth);
            return;
        }
        const auto split = static_cast<std::size_t>(segment.split);
        add(depth, told(result_.steps[split], result_.steps[split].before), split, split);
        for (const Branch& branch : segment.branches) {
            // Asked before each branch, because the one before, or a split nested in it, may have
            // reached the last solution.
            if (done())
                return;
            // solves is also true when the solution lies in a deeper split, so the way there is
            // written out at every level.
            if (options_.allBranches || branch.body.solves) {
                const ReasoningStep& assumption = result_.steps[branch.assumption];
                add(depth + 1, told(assumption, assumption.before), branch.assumption, branch.assumption);
                writeSegment(branch.body, depth + 1);
            } else {
                writeFailedBranch(branch, depth + 1);
            }
        }
    }

    // The steps of a segment, a run of small size steps on one equation in one line.
    void writeSteps(std::size_t begin, std::size_t end)
    {
        for (std::size_t k = begin; k < end; ++k) {
            // last runs to the end of the run. If steps 4, 5 and 6 are small size steps on one
            // equation, one line covers 4 to 6 and the loop goes on at 7.
            std::size_t last = k;
            if (isSmallSizeStep(result_.steps[k]))
                while (last + 1 < end && isSmallSizeStep(result_.steps[last + 1])
                       && result_.steps[last + 1].equation == result_.steps[k].equation)
                    ++last;
            // The sentence takes the last step but the candidates from before the first, so it
            // accounts for everything the run removed. For a single step both are the same step.
            add(result_.steps[k].depth, told(result_.steps[last], result_.steps[k].before), k, last);
            k = last;
        }
    }

    // "E = 3 geht nicht." and why: the contradiction the branch ends in, or a split of its own
    // whose every branch fails.
    void writeFailedBranch(const Branch& branch, int depth)
    {
        const ReasoningStep& assumption = result_.steps[branch.assumption];
        LineBuilder line;
        line.letter(assumption.subject).text(" = ").number(assumption.subject2).text(" geht nicht. ");
        const ReasoningStep& last = result_.steps[branch.last];
        // The split is tested first: with one, the last step belongs to its final branch and would
        // explain only that digit.
        if (branch.body.split >= 0) {
            const ReasoningStep& split = result_.steps[static_cast<std::size_t>(branch.body.split)];
            line.text("Dann ist ").letter(split.subject).text(" ").alternatives(split.before[static_cast<std::size_t>(split.subject)]);
            line.text(", und jede dieser Ziffern f\xC3\xBChrt zum Widerspruch.");
        } else if (branch.last > branch.assumption && last.contradiction) {
            // last is the assumption itself when the branch has no steps, hence the index test
            // before its contradiction is told.
            line.append(told(last, last.before));
        } else {
            line.text("Die Rechnungen stimmen damit nicht.");
        }
        // The line spans all steps from the assumption to the branch's end, though it tells only
        // one of them.
        add(depth, line.pieces, branch.assumption, branch.last);
    }

    // Counts first, so that done() already includes this solution. No line is added at depth 0 or
    // for the last solution, since the closing line follows at once and names it. With two
    // solutions in branches, only the first gets a line here, unless allBranches is set.
    void reachSolution(int depth)
    {
        ++reached_;
        if (depth == 0 || (done() && !options_.allBranches))
            return;
        LineBuilder line;
        line.text("Das ist eine L\xC3\xB6sung: ");
        // The n-th solving end takes the n-th entry, so the path must reach the solutions in the
        // order the result lists them.
        appendAssignment(line, result_.solutions[reached_ - 1]);
        lines_.push_back({depth, line.pieces, -1, -1});
    }

    // The sentence as written: a division met for the first time is stated as its product.
    std::vector<ExplanationPiece> told(const ReasoningStep& step, const Candidates& before)
    {
        const StepSentence sentence = sentenceOf(puzzle_, step, before);
        LineBuilder line;
        // A negative equation means the sentence has none to introduce. The flag is set here even
        // if the sentence ends up in a failed branch, so a later branch does not explain the
        // division again.
        if (sentence.equation >= 0 && !introduced_[static_cast<std::size_t>(sentence.equation)]) {
            introduced_[static_cast<std::size_t>(sentence.equation)] = true;
            const WrittenEquation written = writtenEquationOf(puzzle_.equations[static_cast<std::size_t>(sentence.equation)]);
            if (written.division()) {
                appendEquation(line, written);
                line.text(" hei\xC3\x9Ft ");
                appendEquation(line, asProduct(written));
                line.text(". ");
            }
        }
        if (!sentence.label.empty())
            line.text(sentence.label).text(": ");
        return line.append(sentence.body).pieces;
    }

    // first and last are indexes into the result's steps, both inclusive. Lines that stand for no
    // step are pushed directly with -1.
    void add(int depth, std::vector<ExplanationPiece> pieces, std::size_t first, std::size_t last)
    {
        lines_.push_back({depth, std::move(pieces), static_cast<int>(first), static_cast<int>(last)});
    }

    std::vector<ExplanationPiece> closingLine() const
    {
        LineBuilder line;
        switch (result_.outcome) {
        case ReasoningOutcome::Unique:
            // Unique relies on at least one solution being present, Several on two.
            appendAssignment(line.text("L\xC3\xB6sung: "), result_.solutions.front());
            break;
        case ReasoningOutcome::Several:
            appendAssignment(line.text("keine eindeutige L\xC3\xB6sung: "), result_.solutions[0]);
            appendAssignment(line.text(" und "), result_.solutions[1]);
            line.text(" l\xC3\xB6sen die Aufgabe");
            break;
        case ReasoningOutcome::None: line.text("keine L\xC3\xB6sung"); break;
        case ReasoningOutcome::TooLong: line.text("abgebrochen: der L\xC3\xB6sungsweg wird zu lang"); break;
        case ReasoningOutcome::Unreadable: line.text("die Aufgabe ist nicht lesbar"); break;
        }
        return line.pieces;
    }

    // Held by reference: puzzle and result must outlive the writer.
    const ReasoningPuzzle& puzzle_;
    const ReasoningResult& result_;
    ExplanationOptions options_;
    std::vector<ExplanationLine> lines_;
    std::size_t reached_ = 0;
    // One flag per equation, so an equation index must stay below 6.
    std::array<bool, 6> introduced_{};
};

} // namespace

std::vector<ExplanationLine> explainSolution(const ReasoningPuzzle& puzzle, const ReasoningResult& result, ExplanationOptions options)
{
    // allBranches plays no part here: the compact trace lists every step anyway.
    if (options.shortForm)
        return compactExplanation(puzzle, result);
    return Writer(puzzle, result, options).run();
}


} // namespace zb
