// The solution path as the Tipp reads it: the lines before a case split, the split's failed
// branches, each a line with its contradiction, then the lines of the branch that solves, which
// rest on its assumption. A wrong digit is told by the first such line that rules it out; the
// next step by the first that narrows a letter the player has not set.
#include "engine/reasoning/tipp_path.h"

#include "engine/reasoning/trace/explanation_layout.h"
#include "engine/reasoning/explanation_pieces.h"
#include "model/keys.h"

#include <map>

namespace zb::tipp {

namespace {

using namespace explanation;

std::size_t at(int letter)
{
    return static_cast<std::size_t>(letter);
}

struct PathLine {
    std::vector<ExplanationPiece> pieces; // the line, after the assumptions it rests on
    Candidates ruledOut{};                // the digits it rules out, per letter
    bool failedBranch = false;            // "B = 3 geht nicht. ..."
};

class PathReader {
public:
    PathReader(const ReasoningPuzzle& puzzle, const ReasoningResult& path) : path_(path)
    {
        // The solver puts the branch that solves behind the failed ones, so each failed branch
        // has its line.
        for (ExplanationLine& line : explainSolution(puzzle, path))
            if (line.firstStep >= 0)
                byFirstStep_[static_cast<std::size_t>(line.firstStep)] = std::move(line);
        walk(layoutOf(puzzle, path), {});
    }

    std::vector<PathLine> lines;

private:
    void walk(const Segment& segment, const std::vector<ExplanationPiece>& assumptions)
    {
        for (const auto& [first, line] : byFirstStep_) {
            if (first < segment.begin || first >= segment.end)
                continue;
            PathLine told{joined(assumptions, line.pieces)};
            const Candidates& before = path_.steps[first].before;
            const Candidates& after = path_.steps[static_cast<std::size_t>(line.lastStep)].after;
            for (std::size_t l = 0; l < before.size(); ++l)
                told.ruledOut[l] = static_cast<DigitSet>(before[l] & ~after[l]);
            lines.push_back(std::move(told));
        }
        if (segment.split < 0)
            return;
        for (const Branch& branch : segment.branches)
            if (!branch.body.solves) {
                const ReasoningStep& assumption = path_.steps[branch.assumption];
                PathLine told{joined(assumptions, byFirstStep_[branch.assumption].pieces), {}, true};
                told.ruledOut[at(assumption.subject)] = static_cast<DigitSet>(1u << assumption.subject2);
                lines.push_back(std::move(told));
            }
        for (const Branch& branch : segment.branches)
            if (branch.body.solves)
                walk(branch.body, joined(assumptions, established(path_.steps[branch.assumption])));
    }

    // The branch that solves rests on its assumption, which the failed branches establish.
    static std::vector<ExplanationPiece> established(const ReasoningStep& assumption)
    {
        return LineBuilder()
            .letter(assumption.subject)
            .text(" = ")
            .number(assumption.subject2)
            .text(", denn jede andere Ziffer führt zum Widerspruch.")
            .pieces;
    }

    static std::vector<ExplanationPiece> joined(const std::vector<ExplanationPiece>& first,
                                                const std::vector<ExplanationPiece>& second)
    {
        LineBuilder line;
        line.append(first);
        return line.text(first.empty() ? "" : " ").append(second).pieces;
    }

    const ReasoningResult& path_;
    std::map<std::size_t, ExplanationLine> byFirstStep_;
};

// The first letter the guess gives a digit that the line rules out and the key does not have.
int wrongLetterIn(const PathLine& line, std::string_view key, std::string_view guess)
{
    for (int l = 0; l < LetterCount; ++l) {
        const int digit = digitOf(guess, l);
        if (digit >= 0 && digit != digitOf(key, l) && (line.ruledOut[at(l)] & (1u << digit)))
            return l;
    }
    return -1;
}

// The digit the player has set right for a letter; -1 when none or a wrong one.
int rightDigit(std::string_view key, std::string_view guess, int letter)
{
    const int digit = digitOf(guess, letter);
    return digit == digitOf(key, letter) ? digit : -1;
}

// What the player has set right as candidates: such a letter has its digit; any other letter
// in use has every digit those do not hold, so the path does not repeat what the player knows.
Candidates candidatesOf(const ReasoningPuzzle& puzzle, std::string_view key, std::string_view guess)
{
    DigitSet taken = 0;
    for (int l = 0; l < LetterCount; ++l)
        if (rightDigit(key, guess, l) >= 0)
            taken |= static_cast<DigitSet>(1u << rightDigit(key, guess, l));
    Candidates start{};
    for (int l = 0; l < LetterCount; ++l)
        if (puzzle.lettersInUse & (1u << l))
            start[at(l)] = rightDigit(key, guess, l) >= 0 ? static_cast<DigitSet>(1u << rightDigit(key, guess, l))
                                                          : static_cast<DigitSet>(AllDigits & ~taken);
    return start;
}

} // namespace

std::optional<Tipp> wrongDigitTipp(const ReasoningPuzzle& puzzle, const ReasoningResult& path, std::string_view key,
                                   std::string_view guess)
{
    for (const PathLine& line : PathReader(puzzle, path).lines) {
        const int wrong = wrongLetterIn(line, key, guess);
        if (wrong < 0)
            continue;
        if (line.failedBranch)
            return finished(TippCase::WrongDigit, line.pieces);
        LineBuilder lead;
        lead.letter(wrong).text(" kann nicht ").number(digitOf(guess, wrong)).text(" sein. ");
        return finished(TippCase::WrongDigit, lead.append(line.pieces).pieces);
    }
    return std::nullopt;
}

std::optional<Tipp> nextStepTipp(const ReasoningPuzzle& puzzle, std::string_view key, std::string_view guess)
{
    const Candidates start = candidatesOf(puzzle, key, guess);
    // Every other digit is taken: the last letter without one has it.
    for (int l = 0; l < LetterCount; ++l)
        if (rightDigit(key, guess, l) < 0 && digitCount(start[at(l)]) == 1)
            return finished(TippCase::NextStep, LineBuilder()
                                                    .text("Alle anderen Ziffern haben schon ein Bild, also ")
                                                    .letter(l)
                                                    .text(" = ")
                                                    .number(lowestDigit(start[at(l)]))
                                                    .text(".")
                                                    .pieces);
    const ReasoningResult path = reasonFrom(puzzle, start);
    if (path.outcome != ReasoningOutcome::Unique || path.solutions.front() != key)
        return std::nullopt;
    for (const PathLine& line : PathReader(puzzle, path).lines)
        for (int l = 0; l < LetterCount; ++l)
            if (rightDigit(key, guess, l) < 0 && line.ruledOut[at(l)] != 0)
                return finished(TippCase::NextStep, line.pieces);
    return std::nullopt;
}

} // namespace zb::tipp
