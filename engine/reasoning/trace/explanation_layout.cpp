// Reads the flat list of steps into segments and branches; see explanation_layout.h.
#include "engine/reasoning/trace/explanation_layout.h"

#include <algorithm>

namespace zb::explanation {

namespace {

// Walks the steps once with the cursor k_, shared by all levels of the recursion. Each read()
// takes the steps that belong to it and leaves k_ on the first one that does not.
class LayoutReader {
public:
    LayoutReader(const ReasoningPuzzle& puzzle, const ReasoningResult& result) : puzzle_(puzzle), result_(result) {}

    // entry holds the candidates before the segment's first step and matters only if the segment
    // has no steps. At the root they are not known, hence entryKnown.
    Segment read(int depth, const Candidates& entry, bool entryKnown)
    {
        const auto& steps = result_.steps;
        Segment segment;
        segment.begin = k_;
        while (k_ < steps.size() && steps[k_].depth == depth && steps[k_].rule != ReasoningRule::Annahme
               && steps[k_].rule != ReasoningRule::Fallunterscheidung)
            ++k_;
        segment.end = k_;
        if (k_ < steps.size() && steps[k_].rule == ReasoningRule::Fallunterscheidung && steps[k_].depth == depth) {
            segment.split = static_cast<int>(k_++);
            // With steps 0 and 1 at depth 0, a split at 2 and assumptions at 3 and 5, each
            // followed by one step, this gives [0, 2), split 2 and branches 3 to 4 and 5 to 6.
            while (k_ < steps.size() && steps[k_].rule == ReasoningRule::Annahme && steps[k_].depth == depth + 1) {
                Branch branch;
                branch.assumption = k_++;
                branch.body = read(depth + 1, steps[branch.assumption].after, true);
                // The recursion has passed nested splits too, so this is the branch's very last
                // step, or the assumption itself if nothing follows it.
                branch.last = k_ - 1;
                segment.solves = segment.solves || branch.body.solves;
                segment.branches.push_back(std::move(branch));
            }
        } else if (segment.end > segment.begin) {
            const ReasoningStep& last = steps[segment.end - 1];
            segment.solves = !last.contradiction && isSolution(last.after);
        } else {
            // Nothing was concluded: the entry itself is a solution, or (at the start of a
            // path without steps) the result says whether there is one.
            segment.solves = entryKnown ? isSolution(entry) : !result_.solutions.empty();
        }
        return segment;
    }

private:
    // Each letter in use must be down to exactly one digit before a key is built. Even then the
    // key must be among the result's solutions.
    bool isSolution(const Candidates& c) const
    {
        for (int l = 0; l < LetterCount; ++l)
            if ((puzzle_.lettersInUse & (1u << l)) && digitCount(c[static_cast<std::size_t>(l)]) != 1)
                return false;
        const std::string key = keyOfCandidates(puzzle_, c);
        return std::find(result_.solutions.begin(), result_.solutions.end(), key) != result_.solutions.end();
    }

    const ReasoningPuzzle& puzzle_;
    const ReasoningResult& result_;
    std::size_t k_ = 0;
};

} // namespace

Segment layoutOf(const ReasoningPuzzle& puzzle, const ReasoningResult& result)
{
    return LayoutReader(puzzle, result).read(0, Candidates{}, false);
}

} // namespace zb::explanation
