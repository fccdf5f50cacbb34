// The person's path; see person_path.h.
#include "engine/reasoning/person_path.h"

#include "engine/reasoning/explanation_pieces.h"
#include "engine/reasoning/path/path_try.h"
#include "engine/search/listing_run.h"

#include <algorithm>

namespace zb {

namespace {

// Tells how a person would solve a puzzle with exactly one solution, digit by digit.
// `explanationForPeople` reads the cells, gets the solution keys and, for a single one, lets
// `personPath` call `nextPlacementAfter` until no letter is open or nothing more is found. A call
// starts from the digits written down so far, runs the passes in order and falls back on
// `tryDigit`. The rules decide which letters are placed, but the digits written down come from the
// key. A `SaidState` handed from call to call keeps what earlier sentences said.
std::array<int, 10> digitsOfKey(std::string_view key)
{
    std::array<int, 10> digits = noDigits();
    for (std::size_t l = 0; l < 10 && l < key.size(); ++l)
        if (key[l] >= '0' && key[l] <= '9')
            digits[l] = key[l] - '0';
    return digits;
}

// Digits given for letters the puzzle does not use are dropped, so the result equals
// `lettersInUse` exactly when no letter is open.
unsigned knownOf(const ReasoningPuzzle& puzzle, const std::array<int, 10>& digits)
{
    unsigned known = 0;
    for (int l = 0; l < 10; ++l)
        if (digits[static_cast<std::size_t>(l)] >= 0 && (puzzle.lettersInUse & (1u << l)))
            known |= 1u << l;
    return known;
}

ExplanationLine solutionLine(std::string_view key)
{
    explanation::LineBuilder solution;
    solution.text("L\xC3\xB6sung: ");
    explanation::appendAssignment(solution, std::string(key));
    return {0, solution.pieces};
}

PathPlacement placementOf(const PathRound& round, const RoundOutcome& outcome, bool sentences, SaidState& said)
{
    PathPlacement placement;
    placement.letters = outcome.letters;
    std::vector<RecordedStep> steps = minimalSteps(round, outcome, false);
    // A step on the way that already fixes a letter is a digit of its own: it is told first,
    // and the rest waits for the next placement.
    for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
        const Deduction& d = steps[k].deduction;
        // With three steps of which the second leaves letter 4 only the 7, the list is cut to two
        // and the placement becomes letter 4 alone. The last step is not looked at, as it is the
        // finding itself.
        if (d.letter >= 0 && !(round.known & (1u << d.letter)) && digitCount(d.after[static_cast<std::size_t>(d.letter)]) == 1) {
            steps.resize(k + 1);
            placement.letters = 1u << d.letter;
            break;
        }
    }
    for (const RecordedStep& step : steps) {
        const PathRuleRow& row = pathRuleRow(step.deduction.rule);
        // The hardest step sets the level and the weights add up, both only over the steps left
        // after the cut above.
        placement.level = std::max(placement.level, row.level);
        placement.weight += row.weight;
    }
    placement.steps = static_cast<int>(steps.size());
    if (!steps.empty())
        placement.rule = steps.back().deduction.rule;
    if (sentences) {
        // A second telling must start from the same state as the first, so that state is kept
        // before `said` moves on.
        const SaidState before = said;
        said = saidAtStart(round, said);
        placement.lines = linesOf(round, steps, 0, said);
        // Where the steps cut down leave a sentence that does not follow from what was said,
        // the whole support is told instead (and cut down sentence by sentence).
        if (said.unchecked > 0) {
            SaidState again = saidAtStart(round, before);
            std::vector<RecordedStep> all;
            for (const int index : outcome.support)
                all.push_back(round.steps[static_cast<std::size_t>(index)]);
            std::vector<PathLine> lines = linesOf(round, all, 0, again);
            // Fewer unchecked sentences are not enough: the longer telling must also state every
            // letter placed, or a digit would be written down that no sentence gave.
            if (again.unchecked < said.unchecked && (again.stated & placement.letters) == placement.letters) {
                placement.lines = std::move(lines);
                said = again;
            }
        }
        said.unchecked = 0;
        // A digit its sentences state on the way (a list cut down to one digit) is found here too.
        placement.letters |= said.stated & ~round.startKnown & round.puzzle.lettersInUse;
    }
    return placement;
}

} // namespace

std::array<int, 10> noDigits()
{
    std::array<int, 10> digits{};
    digits.fill(-1);
    return digits;
}

// Judged by the solution itself: where it has a 0 in front of a longer number, the path must not
// rule 0 out there, or it would exclude the right digit.
bool keepsLeadingNonZero(const ReasoningPuzzle& puzzle, std::string_view key)
{
    const std::array<int, 10> digits = digitsOfKey(key);
    const unsigned leading = leadingLetters(puzzle);
    for (int l = 0; l < 10; ++l)
        if ((leading & (1u << l)) && digits[static_cast<std::size_t>(l)] == 0)
            return false;
    for (const ReasoningEquation& eq : puzzle.equations)
        for (const ReasoningWord& word : eq.words)
            if (word.length > 1 && word.place[static_cast<std::size_t>(word.length - 1)] == 10)
                return false; // a written 0 in front
    return true;
}

std::optional<PathPlacement> nextPlacement(const ReasoningPuzzle& puzzle, std::string_view key, const std::array<int, 10>& start,
                                           PathOptions options)
{
    SaidState said;
    return nextPlacementAfter(puzzle, key, start, options, said);
}

std::optional<PathPlacement> nextPlacementAfter(const ReasoningPuzzle& puzzle, std::string_view key,
                                                const std::array<int, 10>& start, PathOptions options, SaidState& said)
{
    const unsigned known = knownOf(puzzle, start);
    if (known == puzzle.lettersInUse)
        return std::nullopt;
    const Candidates found = startCandidates(puzzle, start, options.leadingNonZero);
    for (const PathPass& pass : pathPasses()) {
        // The first pass above the limit ends the loop, so a pass placed after it is not run even
        // if its own level would be allowed.
        if (pass.level > options.highest)
            break;
        // Each pass gets a fresh round: narrowings of an earlier pass are worked out again with
        // their support, not carried over.
        PathRound round(puzzle, found, known);
        round.longLists = pass.longLists;
        if (const auto outcome = runWaves(round, pass.rules, false)) {
            PathPlacement placement = placementOf(round, *outcome, options.sentences, said);
            // A pass can count for more than the rules it used, so an easy rule that succeeds only
            // in a later pass gets that pass's level.
            placement.level = std::max(placement.level, pass.level);
            return placement;
        }
    }
    // Probieren starts where the last pass stopped.
    if (pathRuleRow(PathRule::Probieren).level > options.highest)
        return std::nullopt;
    const PathPass& last = pathPasses().back();
    PathRound saturated(puzzle, found, known);
    saturated.longLists = last.longLists;
    // Run for what it leaves in the round, the narrowed candidates and their support, which
    // `tryDigit` reads; the outcome is not needed.
    runWaves(saturated, last.rules, false);
    return tryDigit(saturated, digitsOfKey(key), options.sentences, said, options.allBranches);
}

PersonPath personPath(const ReasoningPuzzle& puzzle, std::string_view key, const std::array<int, 10>& start, PathOptions options)
{
    PersonPath path;
    std::array<int, 10> digits = start;
    const std::array<int, 10> solution = digitsOfKey(key);
    SaidState said; // what the sentences so far said, so a list only shrinks from one digit to the next
    while (auto placement = nextPlacementAfter(puzzle, key, digits, options, said)) {
        // Without a letter no digit would be written down and the next call would start from the
        // same digits again, so the loop ends.
        if (placement->letters == 0)
            break;
        for (int l = 0; l < 10; ++l)
            if (placement->letters & (1u << l))
                digits[static_cast<std::size_t>(l)] = solution[static_cast<std::size_t>(l)];
        // The hardest placement sets the level, while weights add up: placements of weight 2 and 5
        // give a score of 7.
        path.level = std::max(path.level, placement->level);
        path.score += placement->weight;
        path.placements.push_back(std::move(*placement));
    }
    path.complete = knownOf(puzzle, digits) == puzzle.lettersInUse;
    return path;
}

std::vector<ExplanationLine> pathLines(const PersonPath& path, std::string_view key)
{
    std::vector<ExplanationLine> lines;
    for (const PathPlacement& placement : path.placements)
        for (const PathLine& line : placement.lines)
            lines.push_back({line.depth, line.pieces});
    if (path.complete)
        lines.push_back(solutionLine(key));
    return lines;
}

PersonPath personPathOf(const ReasoningPuzzle& puzzle, std::string_view key)
{
    return personPath(puzzle, key, noDigits(), {Level::Knifflig, keepsLeadingNonZero(puzzle, key), true});
}

PersonPath personPathRating(const ReasoningPuzzle& puzzle, std::string_view key)
{
    // With sentences off no lines are built, and `placementOf` adds no letters that sentences
    // would state on the way.
    return personPath(puzzle, key, noDigits(), {Level::Knifflig, keepsLeadingNonZero(puzzle, key), false});
}

namespace {

// "E = 6 (Einerstelle)" for each digit in turn, then the solution.
std::vector<ExplanationLine> shortLines(const PersonPath& path, std::string_view key)
{
    std::vector<ExplanationLine> lines;
    // Letters found together share the placement's one rule name; position l of the key holds
    // letter l's digit.
    for (const PathPlacement& placement : path.placements)
        for (int l = 0; l < 10; ++l)
            if (placement.letters & (1u << l)) {
                explanation::LineBuilder line;
                line.letter(l).text(" = ").text(key.substr(static_cast<std::size_t>(l), 1));
                line.text(" (").text(pathRuleRow(placement.rule).name).text(")");
                lines.push_back({0, line.pieces});
            }
    if (path.complete)
        lines.push_back(solutionLine(key));
    return lines;
}

// What the exhaustive solver's count says of a puzzle without exactly one solution.
ExplanationLine countLine(const std::vector<std::string>& keys)
{
    explanation::LineBuilder line;
    if (keys.empty())
        return {0, line.text("keine L\xC3\xB6sung").pieces};
    explanation::appendAssignment(line.text("keine eindeutige L\xC3\xB6sung: "), keys[0]);
    explanation::appendAssignment(line.text(" und "), keys[1]);
    return {0, line.text(" l\xC3\xB6sen die Aufgabe").pieces};
}

} // namespace

PeopleExplanation explanationForPeople(const CellTexts& cells, PathForm form)
{
    PeopleExplanation told;
    const auto puzzle = reasoningPuzzleOf(cells);
    if (!puzzle) {
        explanation::LineBuilder line;
        told.lines.push_back({0, line.text("die Aufgabe ist nicht lesbar").pieces});
        return told;
    }
    // Two keys are enough to tell none, one and several apart.
    std::vector<std::string> keys = solutionKeys(cells, 2);
    if (keys.size() != 1) {
        // Sorted so that the two solutions named come in key order, not in the order the search
        // gave them.
        std::sort(keys.begin(), keys.end());
        told.outcome = keys.empty() ? ReasoningOutcome::None : ReasoningOutcome::Several;
        told.lines.push_back(countLine(keys));
        return told;
    }
    told.outcome = ReasoningOutcome::Unique;
    const std::string& key = keys.front();
    // The short form shows only digits and rule names, so it does without sentences.
    PathOptions options{Level::Knifflig, keepsLeadingNonZero(*puzzle, key), form != PathForm::Short,
                        form == PathForm::AllBranches};
    const PersonPath path = personPath(*puzzle, key, noDigits(), options);
    told.lines = form == PathForm::Short ? shortLines(path, key) : pathLines(path, key);
    return told;
}

} // namespace zb
