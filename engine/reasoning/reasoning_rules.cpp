// The order in which the rules are tried, and the three rules about letters and digits alone:
// Vergeben, Nur hier and Paar.
#include "engine/reasoning/reasoning_rules.h"

#include "engine/reasoning/reasoning_equation_rules.h"

namespace zb {

namespace {

// Spalten looks at the last two places at once (the whole equation when no word is longer):
// following carries further is hardly what a person does, and would leave no case split.
constexpr int MaxColumnPlaces = 2;

// The letter rules ask this first, so a letter that stands in no equation neither starts a step
// nor loses candidates.
bool inUse(const ReasoningPuzzle& puzzle, int letter)
{
    return (puzzle.lettersInUse & (1u << letter)) != 0;
}

// Vergeben: the first fixed letter whose digit another letter still holds.
std::optional<RuleFinding> givenAway(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    // One finding covers one fixed letter: with A = {3} and B = {3, 5}, B becomes {5}, and B can
    // be the fixed letter in a later call. If B were {3} too, it would be left empty, which
    // nextFinding turns into a contradiction.
    for (int fixed = 0; fixed < LetterCount; ++fixed) {
        const DigitSet digit = c[static_cast<std::size_t>(fixed)];
        if (!inUse(puzzle, fixed) || digitCount(digit) != 1)
            continue;
        RuleFinding finding{ReasoningRule::Vergeben, -1, fixed, -1, c, false, {}};
        for (int other = 0; other < LetterCount; ++other)
            if (other != fixed && inUse(puzzle, other))
                finding.after[static_cast<std::size_t>(other)] &= static_cast<DigitSet>(~digit);
        // A fixed letter whose digit is already gone elsewhere changes nothing and is passed over;
        // returning it would give the same finding again on the next call.
        if (finding.after != c)
            return finding;
    }
    return std::nullopt;
}

// Nur hier: with ten letters every digit is somebody's.
std::optional<RuleFinding> onlyPlace(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    // With fewer letters a digit may belong to nobody, so a single holder would prove nothing.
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
        // The contradiction is set here because `after` equals `c` and may have no empty set for
        // nextFinding to notice. The subject of this rule is the digit, not a letter.
        if (holders == 0)
            return RuleFinding{ReasoningRule::NurHier, -1, d, -1, c, true, {}};
        // A holder already down to one digit is no news. If only D = {2, 7} can be 7, D becomes
        // {7}.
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
    // With A = B = {2, 5} and C = {2, 5, 8}, C becomes {8}. A third letter holding {2, 5} would be
    // emptied, since three letters cannot share two digits. Starting j after i looks at each pair
    // once.
    for (int i = 0; i < LetterCount; ++i) {
        const DigitSet both = c[static_cast<std::size_t>(i)];
        if (!inUse(puzzle, i) || digitCount(both) != 2)
            continue;
        for (int j = i + 1; j < LetterCount; ++j) {
            if (!inUse(puzzle, j) || c[static_cast<std::size_t>(j)] != both)
                continue;
            RuleFinding finding{ReasoningRule::Paar, -1, i, j, c, false, {}};
            for (int other = 0; other < LetterCount; ++other)
                if (other != i && other != j && inUse(puzzle, other))
                    finding.after[static_cast<std::size_t>(other)] &= static_cast<DigitSet>(~both);
            if (finding.after != c)
                return finding;
        }
    }
    return std::nullopt;
}

// Equation rules have no letter as subject, so both subjects stay -1 and the text names the
// equation instead.
std::optional<RuleFinding> asFinding(ReasoningRule rule, int equation, const std::optional<EquationNarrowing>& n)
{
    if (!n)
        return std::nullopt;
    return RuleFinding{rule, equation, -1, -1, n->after, n->contradiction, {}};
}

// Stops at the first equation that yields something, so one finding never mixes two equations and
// the lower index goes first.
template <class Narrow>
std::optional<RuleFinding> firstEquation(const ReasoningPuzzle& puzzle, ReasoningRule rule, Narrow narrow)
{
    for (int e = 0; e < 6; ++e)
        if (auto finding = asFinding(rule, e, narrow(puzzle.equations[static_cast<std::size_t>(e)])))
            return finding;
    return std::nullopt;
}

// Spalten: the tens with the carry from the units, each equation in turn.
std::optional<RuleFinding> columns(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    // Starts at two places because Einerstelle already covers one. An equation whose words all
    // have one digit has no tens and is skipped by the test against `longest`.
    for (int places = 2; places <= MaxColumnPlaces; ++places)
        for (int e = 0; e < 6; ++e) {
            const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(e)];
            if (places <= eq.longest)
                if (auto finding = asFinding(ReasoningRule::Spalten, e, narrowByPlaces(eq, places, c)))
                    return finding;
        }
    return std::nullopt;
}

} // namespace

const char* ruleName(ReasoningRule rule)
{
    switch (rule) {
    case ReasoningRule::Vergeben: return "Vergeben";
    case ReasoningRule::NurHier: return "Nur hier";
    case ReasoningRule::Einerstelle: return "Einerstelle";
    case ReasoningRule::Laengen: return "L\xC3\xA4ngen";
    // The literal is split because the e of "en" is a hex digit and would otherwise belong to the
    // escape before it.
    case ReasoningRule::Groessen: return "Gr\xC3\xB6\xC3\x9F" "en";
    case ReasoningRule::Paar: return "Paar";
    case ReasoningRule::Spalten: return "Spalten";
    case ReasoningRule::Fallunterscheidung: return "Fallunterscheidung";
    case ReasoningRule::Annahme: return "Annahme";
    }
    return "";
}

namespace {

// Each rule is asked only when those before it found nothing, so this order decides which rule is
// named for a step that several could make. Laengen and Groessen share narrowByBounds and differ
// only in its flag.
std::optional<RuleFinding> firstRuleThatNarrows(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    if (auto f = givenAway(puzzle, c))
        return f;
    if (auto f = onlyPlace(puzzle, c))
        return f;
    if (auto f = firstEquation(puzzle, ReasoningRule::Einerstelle,
                               [&](const ReasoningEquation& eq) { return narrowByPlaces(eq, 1, c); }))
        return f;
    if (auto f = firstEquation(puzzle, ReasoningRule::Laengen,
                               [&](const ReasoningEquation& eq) { return narrowByBounds(eq, true, c); }))
        return f;
    if (auto f = firstEquation(puzzle, ReasoningRule::Groessen,
                               [&](const ReasoningEquation& eq) { return narrowByBounds(eq, false, c); }))
        return f;
    if (auto f = pair(puzzle, c))
        return f;
    return columns(puzzle, c);
}

} // namespace

std::optional<RuleFinding> nextFinding(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    // The letter rules only clear bits, so the check for an emptied letter is made once here for
    // all rules. No finding means that the rules are stuck or have nothing left to narrow, not
    // that the puzzle is solved.
    auto finding = firstRuleThatNarrows(puzzle, c);
    if (finding)
        for (int l = 0; l < LetterCount; ++l)
            if (inUse(puzzle, l) && finding->after[static_cast<std::size_t>(l)] == 0)
                finding->contradiction = true;
    return finding;
}

// Means something only when every letter in use is down to one digit, because wordValueOf reads
// the lowest candidate. Only the equations are tested, not whether two letters share a digit.
bool allEquationsHoldFor(const ReasoningPuzzle& puzzle, const Candidates& c)
{
    for (const ReasoningEquation& eq : puzzle.equations) {
        const std::int64_t a = wordValueOf(eq.words[0], c);
        const std::int64_t b = wordValueOf(eq.words[1], c);
        const std::int64_t r = wordValueOf(eq.words[2], c);
        // The product alone would accept a divisor of 0: 0 * 5 = 0 holds, yet 0 : 0 = 5 is no
        // division.
        if (eq.firstNonZero && a == 0)
            return false;
        // Words have at most eight digits, so even a product stays below 10^16 and fits the 64
        // bits.
        if (eq.product ? a * b != r : a + b != r)
            return false;
    }
    return true;
}

} // namespace zb
