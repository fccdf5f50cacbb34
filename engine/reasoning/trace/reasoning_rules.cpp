// The order in which the rules are tried, and the three rules about letters and digits alone:
// Vergeben, Nur hier and Paar.
#include "engine/reasoning/trace/reasoning_rules.h"

#include "engine/reasoning/trace/linear_relations.h"
#include "engine/reasoning/trace/reasoning_equation_rules.h"

namespace zb {

namespace {

// Spalten on a product or quotient looks at its last two places (the whole equation when no
// word is longer): multiplying out further is not what a person does in the head. A sum or
// difference is worked through every place, as written column arithmetic is.
constexpr int ProductColumnPlaces = 2;

bool inUse(const ReasoningPuzzle& puzzle, int letter)
{
    return (puzzle.lettersInUse & (1u << letter)) != 0;
}

// A value of -1 stands for no letter, as when a digit has no place left.
StepDetail clashOf(int letter, int digit, int owner)
{
    StepDetail detail;
    detail.clashLetter = letter;
    detail.clashDigit = digit;
    detail.clashOwner = owner;
    return detail;
}

// Vergeben: the first fixed letter whose digit another letter still holds.
std::optional<RuleFinding> givenAway(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    for (int fixed = 0; fixed < LetterCount; ++fixed) {
        const DigitSet digit = c[static_cast<std::size_t>(fixed)];
        // The set itself serves as the mask below, so it must hold exactly one digit; an empty set
        // is passed over.
        if (!inUse(puzzle, fixed) || digitCount(digit) != 1)
            continue;
        RuleFinding finding{ReasoningRule::Vergeben, -1, fixed, -1, c, false, {}};
        for (int other = 0; other < LetterCount; ++other)
            if (other != fixed && inUse(puzzle, other)) {
                auto& set = finding.after[static_cast<std::size_t>(other)];
                set &= static_cast<DigitSet>(~digit);
                // Two letters fixed to the same digit meet here: the other one's set becomes
                // empty. Only the first such clash is kept for the explanation, and nextFinding()
                // sets the contradiction flag.
                if (set == 0 && finding.detail.clashLetter < 0) // "H müsste 6 sein, aber 6 hat schon D"
                    finding.detail = clashOf(other, lowestDigit(digit), fixed);
            }
        // A fixed letter whose digit is already gone elsewhere must yield no finding, or the
        // solver would repeat this step forever.
        if (finding.after != c)
            return finding;
    }
    return std::nullopt;
}

// Nur hier: with ten letters every digit is somebody's.
std::optional<RuleFinding> onlyPlace(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    // With fewer letters some digit may belong to nobody, and neither conclusion below would hold.
    if (puzzle.lettersInUse != (1u << LetterCount) - 1)
        return std::nullopt;
    for (int d = 0; d < 10; ++d) {
        int holder = -1;
        int holders = 0;
        for (int l = 0; l < LetterCount; ++l)
            if (c[static_cast<std::size_t>(l)] & (1u << d)) {
                holder = l;
                ++holders;
            }
        // The flag is set here because no letter's set need be empty: the candidates stay as they
        // are, and nextFinding() could not see the failure from them.
        if (holders == 0) // the digit fits no letter
            return RuleFinding{ReasoningRule::NurHier, -1, d, -1, c, true, clashOf(-1, d, -1)};
        // A holder with one candidate is already fixed; reporting it again would be a step without
        // progress.
        if (holders == 1 && digitCount(c[static_cast<std::size_t>(holder)]) > 1) {
            RuleFinding finding{ReasoningRule::NurHier, -1, d, -1, c, false, {}};
            finding.after[static_cast<std::size_t>(holder)] = static_cast<DigitSet>(1u << d);
            return finding;
        }
    }
    return std::nullopt;
}

// Paar: two letters share the same two candidates, so no other letter can have either.
std::optional<RuleFinding> pair(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    for (int i = 0; i < LetterCount; ++i) {
        const DigitSet both = c[static_cast<std::size_t>(i)];
        if (!inUse(puzzle, i) || digitCount(both) != 2)
            continue;
        for (int j = i + 1; j < LetterCount; ++j) {
            if (!inUse(puzzle, j) || c[static_cast<std::size_t>(j)] != both)
                continue;
            // If i and j both hold {3, 7}, one takes 3 and the other 7, whichever way round. A
            // third letter with just these two is left empty, which nextFinding() marks as a
            // contradiction.
            RuleFinding finding{ReasoningRule::Paar, -1, i, j, c, false, {}};
            for (int other = 0; other < LetterCount; ++other)
                if (other != i && other != j && inUse(puzzle, other))
                    finding.after[static_cast<std::size_t>(other)] &= static_cast<DigitSet>(~both);
            // A pair that takes nothing away does not end the search; later partners and later
            // letters are still tried.
            if (finding.after != c)
                return finding;
        }
    }
    return std::nullopt;
}

// An equation rule's finding; `places` > 0 for Einerstelle and Spalten, which name the place.
std::optional<RuleFinding> asFinding(ReasoningRule rule, int equation, const std::optional<EquationNarrowing>& n,
                                     const ReasoningEquation& eq, int places = 0)
{
    if (!n)
        return std::nullopt;
    RuleFinding finding{rule, equation, -1, -1, n->after, n->contradiction, {}};
    if (places > 0) {
        // The count of places becomes a zero-based place: two places of a three-place equation
        // give place 1, the tens, and whole stays false. The units have nothing below them, so
        // their carry is 0 without a search.
        finding.detail.place = std::min(places, eq.longest) - 1;
        finding.detail.carryIn = places == 1 ? 0 : n->carryIn;
        finding.detail.whole = places >= eq.longest;
    }
    return finding;
}

// Equations are tried in index order and the first that narrows wins. The places argument only
// fills in the detail and must match the number the narrow callable uses; 0 leaves the detail
// untouched.
template <class Narrow>
std::optional<RuleFinding> firstEquation(const ReasoningPuzzle& puzzle, ReasoningRule rule, Narrow narrow, int places = 0)
{
    for (int e = 0; e < 6; ++e) {
        const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(e)];
        if (auto finding = asFinding(rule, e, narrow(eq), eq, places))
            return finding;
    }
    return std::nullopt;
}

// Spalten: place after place from the tens on, each equation in turn, carries included.
std::optional<RuleFinding> columns(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    // The place count is the outer loop, so every equation has its tens tried before any has its
    // hundreds. A one-place equation never enters, as Einerstelle has already looked at it whole.
    for (int places = 2; places <= MaxReasoningWordLength; ++places)
        for (int e = 0; e < 6; ++e) {
            const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(e)];
            // A sum of four places is tried with 2, 3 and 4 places, the last being the exact
            // equation. A longer product stops at 2, so it is tested only modulo 100.
            const int reach = eq.product ? std::min(ProductColumnPlaces, eq.longest) : eq.longest;
            if (places <= reach)
                if (auto finding = asFinding(ReasoningRule::Spalten, e, narrowByPlaces(eq, places, c), eq, places))
                    return finding;
        }
    return std::nullopt;
}

std::optional<RuleFinding> substitution(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    auto found = substitute(puzzle, c);
    if (!found)
        return std::nullopt;
    return RuleFinding{ReasoningRule::Einsetzen, found->equation, -1, -1, found->after, found->contradiction, std::move(found->detail)};
}

} // namespace

const char* ruleName(ReasoningRule rule)
{
    switch (rule) {
    case ReasoningRule::Vergeben: return "Vergeben";
    case ReasoningRule::NurHier: return "Nur hier";
    case ReasoningRule::Einerstelle: return "Einerstelle";
    case ReasoningRule::Laengen: return "L\xC3\xA4ngen";
    // The literal is split because a hex escape takes in all hex digits that follow, and the e
    // would otherwise become part of it.
    case ReasoningRule::Groessen: return "Gr\xC3\xB6\xC3\x9F" "en";
    case ReasoningRule::Paar: return "Paar";
    case ReasoningRule::Spalten: return "Spalten";
    case ReasoningRule::Einsetzen: return "Einsetzen";
    case ReasoningRule::Fallunterscheidung: return "Fallunterscheidung";
    case ReasoningRule::Annahme: return "Annahme";
    }
    // Reached only for a value that is none of the enumerators.
    return "";
}

namespace {

// Each call starts again from the simplest rule, so a digit removed by a hard rule is first
// followed up by the easy ones. The order therefore decides which step the path shows.
std::optional<RuleFinding> firstRuleThatNarrows(const ReasoningPuzzle& puzzle, const Candidates& c, Level highest)
{
    if (auto f = givenAway(puzzle, c))
        return f;
    if (auto f = onlyPlace(puzzle, c))
        return f;
    // The 1 appears twice on purpose: once for the search, once for the place named in the
    // finding.
    if (auto f = firstEquation(puzzle, ReasoningRule::Einerstelle,
                               [&](const ReasoningEquation& eq) { return narrowByPlaces(eq, 1, c); }, 1))
        return f;
    if (auto f = firstEquation(puzzle, ReasoningRule::Laengen,
                               [&](const ReasoningEquation& eq) { return narrowByBounds(eq, true, c); }))
        return f;
    if (auto f = firstEquation(puzzle, ReasoningRule::Groessen,
                               [&](const ReasoningEquation& eq) { return narrowByBounds(eq, false, c); }))
        return f;
    // The level cuts the list off: Leicht ends here, Mittel after Spalten, and only higher levels
    // reach Einsetzen.
    if (highest == Level::Leicht)
        return std::nullopt;
    if (auto f = pair(puzzle, c))
        return f;
    if (auto f = columns(puzzle, c))
        return f;
    if (highest == Level::Mittel)
        return std::nullopt;
    return substitution(puzzle, c);
}

} // namespace

std::optional<RuleFinding> nextFinding(const ReasoningPuzzle& puzzle, const Candidates& c, Level highest)
{
    auto finding = firstRuleThatNarrows(puzzle, c, highest);
    // The common place where an emptied letter becomes a contradiction, whichever rule emptied it.
    // Letters not in use are skipped because the solver starts them with empty sets.
    if (finding)
        for (int l = 0; l < LetterCount; ++l)
            if (inUse(puzzle, l) && finding->after[static_cast<std::size_t>(l)] == 0)
                finding->contradiction = true;
    return finding;
}

// Expects one candidate for each letter in use. It does not test that the letters have different
// digits; the solver calls it only after Vergeben has nothing left to remove.
bool allEquationsHoldFor(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    for (const ReasoningEquation& eq : puzzle.equations) {
        const std::int64_t a = wordValueOf(eq.words[0], c);
        const std::int64_t b = wordValueOf(eq.words[1], c);
        const std::int64_t r = wordValueOf(eq.words[2], c);
        // The product form alone would accept 0 * b = 0 for any b, so a first word that must not
        // be zero needs its own test.
        if (eq.firstNonZero && a == 0)
            return false;
        if (eq.product ? a * b != r : a + b != r)
            return false;
    }
    return true;
}

} // namespace zb
