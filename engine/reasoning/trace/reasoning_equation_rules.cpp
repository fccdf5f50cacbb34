// Einerstelle, Spalten, Längen and Größen: each works on one equation in the
// form a + b = c or a * b = c and only ever drops digits that no solution can have.
#include "engine/reasoning/trace/reasoning_equation_rules.h"

#include <algorithm>
#include <limits>

namespace zb {

namespace {

// A quarter of the type's range, so that adding two such limits still cannot overflow.
constexpr std::int64_t Unbounded = std::numeric_limits<std::int64_t>::max() / 4;
// Counts calls of search(), not finished assignments. Beyond it the supported digits are
// incomplete, so run() throws them away.
constexpr int PlaceSearchNodeLimit = 20000;

constexpr std::array<std::int64_t, 9> PowerOfTen = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Place 0 is the units. A code is either a letter's index or 10 plus a written digit, so 17 stands
// for a written 7.
int codeAt(const ReasoningWord& w, int p)
{
    return w.place[static_cast<std::size_t>(p)];
}

// An emptied letter counts as a change too, and the contradiction flag stays false here;
// nextFinding() raises it when a letter in use has no candidate left.
std::optional<EquationNarrowing> narrowingIfChanged(const Candidates& before, const Candidates& after)
{
    if (after == before)
        return std::nullopt;
    return EquationNarrowing{after, false};
}

// The depth-first search behind Einerstelle and Spalten. Letters are assigned in the order of
// their lowest place, and the places are checked as soon as every letter in them has a digit.
class PlaceSearch {
public:
    PlaceSearch(const ReasoningEquation& eq, int places, const Candidates& candidates)
        : eq_(eq), places_(std::min(places, eq.longest)), whole_(places >= eq.longest), candidates_(candidates)
    {
        // The lowest place each letter occupies in any of the three words; 99 marks a letter that
        // does not occur in the places searched.
        std::array<int, LetterCount> lowest;
        lowest.fill(99);
        for (const ReasoningWord& w : eq.words)
            for (int p = 0; p < std::min(places_, w.length); ++p)
                if (ReasoningWord::isLetter(codeAt(w, p)))
                    lowest[static_cast<std::size_t>(codeAt(w, p))] = std::min(lowest[static_cast<std::size_t>(codeAt(w, p))], p);
        for (int p = 0; p < places_; ++p)
            for (int l = 0; l < LetterCount; ++l)
                if (lowest[static_cast<std::size_t>(l)] == p)
                    order_[static_cast<std::size_t>(count_++)] = l;
        // known_[m] is how many low places are free of unassigned letters once the first m letters
        // have digits. For E + G = AB over two places, B, E and G come before A, and the entries
        // are 0, 0, 0, 1, 2.
        for (int m = 0; m <= count_; ++m)
            known_[static_cast<std::size_t>(m)] = m < count_ ? lowest[static_cast<std::size_t>(order_[static_cast<std::size_t>(m)])] : places_;
        digit_.fill(-1);
    }

    // Nothing when the bound was hit; otherwise the supported digits of the letters searched.
    std::optional<EquationNarrowing> run()
    {
        // Places below the first letter hold written digits only. The search checks places just
        // when their number grows, so these must be tested here. With no letters at all this tests
        // every place looked at.
        if (known_[0] > 0 && !holds(known_[0]))
            return EquationNarrowing{candidates_, true};
        search(0);
        // A search cut short has not seen every assignment, and taking its missing digits away
        // could remove a solution.
        if (nodes_ > PlaceSearchNodeLimit)
            return std::nullopt;
        Candidates after = candidates_;
        // Only letters within the searched places are replaced; the others keep their candidates.
        // If no assignment fitted, the searched letters end up with empty sets.
        for (int m = 0; m < count_; ++m) {
            const auto l = static_cast<std::size_t>(order_[static_cast<std::size_t>(m)]);
            after[l] = supported_[l];
        }
        auto narrowing = narrowingIfChanged(candidates_, after);
        // The carry is complete whenever there is a narrowing: the early stop happens only when
        // every digit is supported, and then nothing changes. The value 3 means both carries
        // occurred, so none is named.
        if (narrowing && (carriesSeen_ == 1u || carriesSeen_ == 2u))
            narrowing->carryIn = carriesSeen_ == 1u ? 0 : 1;
        return narrowing;
    }

private:
    // The carry of a sum's lower places into its highest place looked at; for a product none.
    void noteCarry()
    {
        if (eq_.product || places_ < 2)
            return;
        const int below = places_ - 1;
        // Both parts are below 10^below, so the carry is 0 or 1. With two places and units 7 and
        // 5, 12 / 10 gives 1.
        const std::int64_t carry = (low(eq_.words[0], below) + low(eq_.words[1], below)) / PowerOfTen[static_cast<std::size_t>(below)];
        carriesSeen_ |= carry == 0 ? 1u : 2u;
    }

    // Places beyond the word's length count as zero. Every letter in the places read must already
    // have a digit, since an unassigned one would put -1 into the value.
    std::int64_t low(const ReasoningWord& w, int places) const
    {
        std::int64_t value = 0;
        for (int p = std::min(places, w.length) - 1; p >= 0; --p) {
            const int code = codeAt(w, p);
            value = value * 10 + (ReasoningWord::isLetter(code) ? digit_[static_cast<std::size_t>(code)] : code - 10);
        }
        return value;
    }

    bool holds(int places) const
    {
        const std::int64_t a = low(eq_.words[0], places);
        const std::int64_t b = low(eq_.words[1], places);
        const std::int64_t c = low(eq_.words[2], places);
        // Only with all places in view can the equation be compared exactly and the first word be
        // tested for zero; zeros in its low places alone prove nothing.
        if (whole_ && places == places_) {
            if (eq_.firstNonZero && a == 0)
                return false;
            return eq_.product ? a * b == c : a + b == c;
        }
        // The value c is already below the modulus and needs no reduction. For one place, 7 + 5 =
        // 12 leaves 2, which must be the units digit of c.
        const std::int64_t mod = PowerOfTen[static_cast<std::size_t>(places)];
        return (eq_.product ? (a * b) % mod : (a + b) % mod) == c;
    }

    bool everythingSupported() const
    {
        for (int m = 0; m < count_; ++m) {
            const auto l = static_cast<std::size_t>(order_[static_cast<std::size_t>(m)]);
            if (supported_[l] != candidates_[l])
                return false;
        }
        return true;
    }

    // True when the search may stop: every digit is supported, or the bound is hit.
    bool search(int m)
    {
        // True here means stop, not success; run() tells the two cases apart by the node count.
        if (++nodes_ > PlaceSearchNodeLimit)
            return true;
        if (m == count_) {
            noteCarry();
            for (int i = 0; i < count_; ++i) {
                const auto l = static_cast<std::size_t>(order_[static_cast<std::size_t>(i)]);
                // Each finished assignment supports one digit per letter; the sets only grow over
                // the whole search.
                supported_[l] = static_cast<DigitSet>(supported_[l] | (1u << digit_[l]));
            }
            return everythingSupported();
        }
        const auto l = static_cast<std::size_t>(order_[static_cast<std::size_t>(m)]);
        for (int d = 0; d < 10; ++d) {
            // used_ keeps the digits distinct along the current path.
            if (!(candidates_[l] & (1u << d)) || (used_ & (1u << d)))
                continue;
            digit_[l] = d;
            used_ |= 1u << d;
            const int known = known_[static_cast<std::size_t>(m + 1)];
            // Equal entries mean this letter completed no further place, so there is nothing new
            // to check. With 0, 0, 0, 1, 2 the tests come after the third and the fourth letter.
            const bool fits = known == known_[static_cast<std::size_t>(m)] || holds(known);
            const bool stop = fits && search(m + 1);
            // Undone before the stop test, so the next digit starts from the state this call was
            // given.
            used_ &= ~(1u << d);
            digit_[l] = -1;
            if (stop)
                return true;
        }
        return false;
    }

    const ReasoningEquation& eq_;
    int places_;
    bool whole_;
    const Candidates& candidates_;
    Candidates supported_{};
    std::array<int, LetterCount> order_{};
    std::array<int, LetterCount + 1> known_{};
    std::array<int, LetterCount> digit_{};
    int count_ = 0;
    unsigned used_ = 0;
    unsigned carriesSeen_ = 0; // bit 0: a carry of 0 seen, bit 1: a carry of 1
    int nodes_ = 0;
};

struct Interval {
    std::int64_t lo = 0;
    std::int64_t hi = Unbounded;
};

// Smallest or largest value of a word, with `letter` taking `digit` where one is given.
std::int64_t wordBound(const ReasoningWord& w, const Candidates& c, bool largest, bool lengthsOnly, int letter = -1, int digit = 0)
{
    // Each letter is bounded on its own, ignoring that digits must differ. That may widen the
    // range but never cuts off a possible value. With lengthsOnly, a word of two letters runs from
    // 0 to 99.
    std::int64_t value = 0;
    for (int p = w.length - 1; p >= 0; --p) {
        const int code = codeAt(w, p);
        int d = code - 10;
        if (code == letter)
            d = digit;
        else if (ReasoningWord::isLetter(code))
            d = lengthsOnly ? (largest ? 9 : 0)
                            : (largest ? highestDigit(c[static_cast<std::size_t>(code)]) : lowestDigit(c[static_cast<std::size_t>(code)]));
        value = value * 10 + std::max(d, 0);
    }
    return value;
}

unsigned wordLetters(const ReasoningWord& w)
{
    unsigned letters = 0;
    for (int p = 0; p < w.length; ++p)
        if (ReasoningWord::isLetter(codeAt(w, p)))
            letters |= 1u << codeAt(w, p);
    return letters;
}

// Rounds up for n of at least 0 and d above 0: 17 and 5 give 21 / 5 = 4. Callers must rule out a
// zero divisor.
std::int64_t divideUp(std::int64_t n, std::int64_t d)
{
    return (n + d - 1) / d;
}

// Where word `w` must lie, given the bounds of all three.
Interval targetOf(const ReasoningEquation& eq, int w, const std::array<Interval, 3>& b)
{
    const std::int64_t aLo = eq.firstNonZero ? std::max<std::int64_t>(b[0].lo, 1) : b[0].lo;
    if (!eq.product) {
        if (w == 2)
            return {b[0].lo + b[1].lo, b[0].hi + b[1].hi};
        // Solved for one summand: with c in 10 to 19 and the other in 0 to 9, the word lies in 1
        // to 19. The upper end may turn negative, which leaves an empty interval.
        const Interval& other = b[static_cast<std::size_t>(1 - w)];
        return {std::max<std::int64_t>(b[2].lo - other.hi, 0), b[2].hi - other.lo};
    }
    if (w == 2)
        return {aLo * b[1].lo, b[0].hi * b[1].hi};
    const std::int64_t otherLo = w == 0 ? b[1].lo : aLo;
    const std::int64_t otherHi = b[static_cast<std::size_t>(1 - w)].hi;
    Interval target;
    // With c in 50 to 99 and the other factor in 3 to 9, the word lies between 50 / 9 rounded up,
    // 6, and 99 / 3 = 33. A factor that may be 0 sets no upper limit.
    if (otherHi > 0)
        target.lo = divideUp(b[2].lo, otherHi);
    if (otherLo > 0)
        target.hi = b[2].hi / otherLo;
    if (w == 0 && eq.firstNonZero)
        target.lo = std::max<std::int64_t>(target.lo, 1);
    return target;
}

} // namespace

std::optional<EquationNarrowing> narrowByPlaces(const ReasoningEquation& eq, int places, const Candidates& candidates)
{
    return PlaceSearch(eq, places, candidates).run();
}

std::optional<EquationNarrowing> narrowByBounds(const ReasoningEquation& eq, bool lengthsOnly, const Candidates& candidates)
{
    std::array<Interval, 3> bounds;
    for (std::size_t w = 0; w < 3; ++w)
        bounds[w] = {wordBound(eq.words[w], candidates, false, lengthsOnly),
                     wordBound(eq.words[w], candidates, true, lengthsOnly)};
    // Bounds are computed from the incoming candidates throughout; digits dropped here sharpen
    // them only on the next call.
    Candidates after = candidates;
    for (int w = 0; w < 3; ++w) {
        const Interval target = targetOf(eq, w, bounds);
        const ReasoningWord& word = eq.words[static_cast<std::size_t>(w)];
        if (target.lo > target.hi)
            return EquationNarrowing{candidates, true};
        for (int p = 0; p < word.length; ++p) {
            const int letter = codeAt(word, p);
            if (!ReasoningWord::isLetter(letter))
                continue;
            auto& set = after[static_cast<std::size_t>(letter)];
            // A digit goes when even the word's smallest value with it is too large, or its
            // largest too small. For two free letters and a target of 30 to 45, a tens digit 5
            // gives at least 50 and a 2 at most 29, so 3 and 4 remain.
            for (int d = 0; d < 10; ++d)
                if ((set & (1u << d))
                    && (wordBound(word, candidates, false, lengthsOnly, letter, d) > target.hi
                        || wordBound(word, candidates, true, lengthsOnly, letter, d) < target.lo))
                    set = static_cast<DigitSet>(set & ~(1u << d));
        }
        // A word of digits alone cannot move: outside its bounds the equation is false.
        const bool outside = wordBound(word, candidates, false, lengthsOnly) > target.hi
                             || wordBound(word, candidates, true, lengthsOnly) < target.lo;
        // A word with letters needs no return here: lying wholly outside, it has lost every digit
        // of its letters above, and the empty sets show the contradiction.
        if (outside && (wordLetters(word) == 0))
            return EquationNarrowing{candidates, true};
    }
    return narrowingIfChanged(candidates, after);
}

} // namespace zb
