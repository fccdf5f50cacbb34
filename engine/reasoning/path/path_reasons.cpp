// The sentences told from what was said before them; see path_reasons.h.
#include "engine/reasoning/path/path_reasons.h"
#include "engine/reasoning/path/sentence_parts.h"

#include <algorithm>

namespace zb {

namespace {

// Matched byte for byte against finished lines: tellStep cuts this text out again, and
// endsInContradiction takes it as the sign of a refuted digit. A rule's sentence that words this
// differently is recognised by neither.
const std::string NoDigit = ", aber daf\xC3\xBCr bleibt keine Ziffer f\xC3\xBCr ";


// Place 0 is the ones place. Past the front of a shorter word the code is 10, so a column can be
// read from three words of different length; the sums built on it put the digit of both upper
// words through max(0, ...), so a missing place adds nothing.
int placeCode(const ReasoningWord& word, int place)
{
    return place < word.length ? word.place[static_cast<std::size_t>(place)] : 10;
}

// Builds the number from its highest wanted place down to the ones: for 347 and two places it
// reads 4, then 4 * 10 + 7 = 47. A word shorter than `places` is taken whole, and a letter without
// a digit counts as 0, so the result is meaningful only once the letters of these places are
// assigned.
std::int64_t lowPlaces(const ReasoningWord& word, int places, const std::array<int, 10>& digits)
{
    std::int64_t value = 0;
    for (int p = std::min(places, word.length) - 1; p >= 0; --p)
        value = value * 10 + std::max(0, codeDigit(word.place[static_cast<std::size_t>(p)], digits));
    return value;
}

bool isUsed(const ReasoningPuzzle& puzzle, int letter)
{
    return (puzzle.lettersInUse & (1u << letter)) != 0;
}

// Every assignment of digits from `candidates` to `letters`, distinct among themselves, the
// other letters at their digit in `digits`; for each letter the digits of those that fit.
template <class Fits>
Candidates fitting(const std::vector<int>& letters, const Candidates& candidates, const std::array<int, 10>& digits, Fits fits)
{
    return digitsThatFit(letters, candidates, digits, fits, false);
}

// Tries each candidate digit of the letter and keeps it when the smallest and largest value the
// word can then have still meet the range from `low` to `high`. With the range 30 to 40 and a word
// AB where B is 2 to 5, A = 3 gives 32 to 35 and stays, A = 4 gives at least 42 and goes, A = 2
// gives at most 25 and goes.
DigitSet sizesLook(const ReasoningEquation& eq, const Deduction& d, const Candidates& candidates,
                   const std::array<int, 10>& digits)
{
    const ReasoningWord& word = eq.words[static_cast<std::size_t>(d.word)];
    const std::int64_t low = d.figures[2], high = d.figures[5];
    DigitSet allowed = 0;
    for (int digit = 0; digit < 10; ++digit) {
        if (!(candidates[static_cast<std::size_t>(d.letter)] & (1u << digit)))
            continue;
        std::int64_t least = 0, most = 0;
        // The other letters take their extremes independently, even when two of them would need
        // the same digit. The interval can therefore be wider than what is really possible: this
        // look may keep a digit too many but drops none that fits.
        for (int p = word.length - 1; p >= 0; --p) {
            const int code = word.place[static_cast<std::size_t>(p)];
            int lo = 0, hi = 9;
            if (code == d.letter)
                lo = hi = digit;
            else if (const int known = codeDigit(code, digits); known >= 0)
                lo = hi = known;
            else if (ReasoningWord::isLetter(code))
                lo = lowestDigit(candidates[static_cast<std::size_t>(code)]), hi = highestDigit(candidates[static_cast<std::size_t>(code)]);
            least = least * 10 + std::max(lo, 0);
            most = most * 10 + std::max(hi, 0);
        }
        // A negative bound means there is none on that side.
        if ((low < 0 || most >= low) && (high < 0 || least <= high))
            allowed |= static_cast<DigitSet>(1u << digit);
    }
    return allowed;
}

} // namespace

// Digits that are single in `fixed` are set, and the letters of the look that remain open are
// tried with digits from `candidates`; the answer is the set of digits the deduction's letter has
// in the assignments that fit. appendReasons calls this several times with different candidates
// and compares the answers to find out which fact removed a digit.
DigitSet lookDigits(const ReasoningPuzzle& puzzle, const Deduction& d, const Candidates& candidates, const Candidates& fixed)
{
    if (d.letter < 0 || d.equation < 0 || d.equation > 5)
        return AllDigits;
    std::array<int, 10> digits = singleDigits(fixed);
    // The letter asked about is opened again even if `fixed` holds a digit for it, so that its
    // digits are tried from `candidates` instead of being taken as given.
    digits[static_cast<std::size_t>(d.letter)] = -1;
    const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(d.equation)];
    const auto of = [&](const Candidates& possible) { return possible[static_cast<std::size_t>(d.letter)]; };
    switch (d.rule) {
    // Only the ones digits count here, so the carry is dropped: 7 * 8 = 56 fits a result ending in
    // 6, and 7 + 8 = 15 one ending in 5.
    case PathRule::Einerstelle: {
        const auto fits = [&eq](const std::array<int, 10>& v) {
            const int a = codeDigit(eq.words[0].place[0], v), b = codeDigit(eq.words[1].place[0], v), c = codeDigit(eq.words[2].place[0], v);
            return (eq.product ? a * b : a + b) % 10 == c;
        };
        return of(fitting(openLetters(lettersAtPlace(eq, 0), digits), candidates, digits, fits));
    }
    case PathRule::Spalte: {
        // A negative carry means it is not known, and a column fits if it works with either 0 or 1
        // coming in. In the top column of the result nothing can be carried on, so the whole total
        // must be the digit: 7 + 5 + 1 = 13 fits a 3 in a middle column but not at the top.
        const int carry = d.carry;
        const bool top = d.place == eq.words[2].length - 1;
        const auto fits = [&](const std::array<int, 10>& v) {
            for (int c = carry < 0 ? 0 : carry; c <= (carry < 0 ? 1 : carry); ++c) {
                const int total = std::max(0, codeDigit(placeCode(eq.words[0], d.place), v))
                                  + std::max(0, codeDigit(placeCode(eq.words[1], d.place), v)) + c;
                const int result = codeDigit(placeCode(eq.words[2], d.place), v);
                if (top ? total == result : total % 10 == result)
                    return true;
            }
            return false;
        };
        return of(fitting(openLetters(lettersAtPlace(eq, d.place), digits), candidates, digits, fits));
    }
    case PathRule::Uebertrag: {
        const auto fits = [&eq, &d](const std::array<int, 10>& v) { return uebertragFits(eq, d.place, d.carry, v); };
        return of(fitting(openLetters(lettersAtPlace(eq, d.place), digits), candidates, digits, fits));
    }
    // The last two digits of a product depend only on the last two of each factor: 47 * 36 = 1692,
    // so the result must end in 92. Letters of both places are opened together because the ones
    // place also feeds the tens.
    case PathRule::LetzteZweiStellen: {
        const auto fits = [&eq](const std::array<int, 10>& v) {
            return lowPlaces(eq.words[0], 2, v) * lowPlaces(eq.words[1], 2, v) % 100 == lowPlaces(eq.words[2], 2, v);
        };
        return of(fitting(openLetters(lettersAtPlace(eq, 0) | lettersAtPlace(eq, 1), digits), candidates, digits, fits));
    }
    // The words are read by their ones place alone and compared without any remainder, so unlike
    // the ones-place look 7 + 8 fits no single digit. A first number of 0 is refused where the
    // equation forbids it.
    case PathRule::Einstellig: {
        const auto fits = [&eq](const std::array<int, 10>& v) {
            const int a = codeDigit(eq.words[0].place[0], v), b = codeDigit(eq.words[1].place[0], v), c = codeDigit(eq.words[2].place[0], v);
            if (eq.firstNonZero && a == 0)
                return false;
            return eq.product ? a * b == c : a + b == c;
        };
        return of(fitting(openLetters(eq.letters, digits), candidates, digits, fits));
    }
    // Moves everything to one side and asks for 0. For 2A + 3 = B + 10 the total starts at 3 - 10
    // = -7; A = 5 and B = 3 bring it to -7 + 10 - 3 = 0, so they fit.
    case PathRule::Zusammenlegen: {
        if (!d.combined)
            return AllDigits;
        const LinearRelation& r = *d.combined;
        unsigned letters = 0;
        for (const LinearTerm& t : r.left)
            letters |= 1u << t.letter;
        for (const LinearTerm& t : r.right)
            letters |= 1u << t.letter;
        const auto fits = [&r](const std::array<int, 10>& v) {
            std::int64_t total = r.leftConstant - r.rightConstant;
            for (const LinearTerm& t : r.left)
                total += static_cast<std::int64_t>(t.coefficient) * v[static_cast<std::size_t>(t.letter)];
            for (const LinearTerm& t : r.right)
                total -= static_cast<std::int64_t>(t.coefficient) * v[static_cast<std::size_t>(t.letter)];
            return total == 0;
        };
        return of(fitting(openLetters(letters, digits), candidates, digits, fits));
    }
    case PathRule::Groessen:
        return sizesLook(eq, d, candidates, digits);
    default:
        return AllDigits;
    }
}

// Starts from what the round has found and carries over the earlier sentences where the two agree.
// With {2, 8, 9} found and {2, 6, 8} said before, {2, 8} is left while the list stays {2, 6, 8},
// since that is what the reader was told. If the sets share no digit, or the digit is now written
// down, the old list is dropped and the letter begins afresh.
SaidState saidAtStart(const PathRound& round, const SaidState& before)
{
    SaidState state;
    state.begun = true;
    state.said = round.found;
    state.list.fill(AllDigits);
    state.stated = round.startKnown;
    if (before.begun)
        for (std::size_t l = 0; l < 10; ++l) {
            const bool writtenDown = (round.startKnown & (1u << l)) != 0;
            if (!writtenDown && (round.found[l] & before.said[l]) != 0) {
                state.said[l] = static_cast<DigitSet>(round.found[l] & before.said[l]);
                state.list[l] = before.list[l];
            }
            // A digit stated earlier stays stated only if the cut above left its set as it was.
            if (before.stated & (1u << l) && !writtenDown && state.said[l] == before.said[l])
                state.stated |= 1u << l;
        }
    // A set equal to 1 holds the digit 0 alone. Once some letter is known to be 0, the other
    // letters lack it because it is taken, so no letter is marked as barred by the rule for
    // leading digits and the reason given later is the right one.
    bool zeroTaken = false;
    for (std::size_t l = 0; l < 10; ++l)
        if (isUsed(round.puzzle, static_cast<int>(l)) && round.found[l] == 1u)
            zeroTaken = true;
    if (!zeroTaken)
        for (const int l : lettersOf(leadingLetters(round.puzzle)))
            if (!(round.found[static_cast<std::size_t>(l)] & 1u))
                state.zeroBarred |= 1u << l;
    return state;
}

namespace {

// The letters whose digit the sentences so far state.
Candidates statedOnly(const ReasoningPuzzle& puzzle, const SaidState& state, unsigned stated)
{
    // A letter in use without a stated digit gets all ten digits, and one not in use gets the
    // empty set. That way a sentence built from this can rest on stated digits but not on lists
    // that were only worked out.
    Candidates w{};
    for (std::size_t l = 0; l < 10; ++l)
        w[l] = (stated & (1u << l)) ? state.said[l] : (isUsed(puzzle, static_cast<int>(l)) ? AllDigits : DigitSet{0});
    return w;
}

// Looks twice with the deduction's rule: once knowing only the written digits, once also with the
// lists said so far. What the first look allows and `final` lacks needs a reason in brackets; what
// the second still allows and `final` lacks means the sentence does not follow from what was said,
// and is counted in `unchecked`.
void appendReasons(path::LineBuilder& line, const ReasoningPuzzle& puzzle, const Deduction& told, SaidState& state,
                   const Candidates& written, DigitSet final)
{
    const int x = told.letter;
    Candidates open{};
    for (std::size_t l = 0; l < 10; ++l)
        open[l] = digitCount(written[l]) == 1 ? written[l] : AllDigits;
    const DigitSet raw = lookDigits(puzzle, told, open, written);
    const auto removed = static_cast<DigitSet>(raw & ~final);
    Candidates restrictedCandidates = state.said;
    for (std::size_t l = 0; l < 10; ++l)
        if (digitCount(written[l]) == 1)
            restrictedCandidates[l] = written[l];
    // This second look decides lastChecked, which linesOf later uses to refuse leaving out a
    // sentence that others depend on. It must come before the early return below, or a sentence
    // with nothing to explain would go uncounted.
    const DigitSet restricted = lookDigits(puzzle, told, restrictedCandidates, written);
    if (restricted & ~final) {
        ++state.unchecked;
        state.lastChecked = false;
    }
    if (removed == 0)
        return;
    std::vector<int> taken; // digits another letter has
    bool zero = false, earlier = false, others = false;
    for (int d = 0; d < 10; ++d) {
        if (!(removed & (1u << d)))
            continue;
        // A digit is held when another letter in use is written with exactly that digit.
        bool held = false;
        for (int l = 0; l < 10; ++l)
            held = held || (l != x && isUsed(puzzle, l) && written[static_cast<std::size_t>(l)] == (1u << d));
        // The first test that matches gives the reason, so each digit is explained at most once.
        // If the look allows 0, 3, 5 and 7, only 5 is kept and no list was stated, then 7 written
        // for another letter is "vergeben", a barred 0 goes by the leading rule, and 3 is put down
        // to the other letters' lists if the second look excludes it.
        if (!(state.list[static_cast<std::size_t>(x)] & (1u << d)))
            earlier = true;
        else if (held)
            taken.push_back(d);
        else if (d == 0 && (state.zeroBarred & (1u << x)))
            zero = true;
        else if (!(restricted & (1u << d)))
            others = true;
    }
    std::vector<path::LineBuilder> parts;
    if (!taken.empty()) { // "1 ist schon vergeben", "2, 5 und 7 sind schon vergeben"
        path::LineBuilder p;
        for (std::size_t k = 0; k < taken.size(); ++k) {
            if (k > 0)
                p.text(k + 1 == taken.size() ? " und " : ", ");
            p.number(taken[k]);
        }
        p.text(taken.size() == 1 ? " ist schon vergeben" : " sind schon vergeben");
        parts.push_back(p);
    }
    if (zero) {
        path::LineBuilder p;
        p.text("0 geht nicht, denn ").letter(x).text(" steht vorn");
        parts.push_back(p);
    }
    if (earlier) {
        path::LineBuilder p;
        p.text("vorher nur ").alternatives(state.list[static_cast<std::size_t>(x)]);
        parts.push_back(p);
    }
    if (others) {
        // The other letters of the look whose lists were said.
        for (int l = 0; l < 10; ++l) {
            // Only letters with a stated list can be quoted; one with a written digit is already
            // part of the look, and AllDigits means that no list was ever told.
            const auto i = static_cast<std::size_t>(l);
            if (l == x || !isUsed(puzzle, l) || digitCount(written[i]) == 1 || state.list[i] == AllDigits)
                continue;
            // Tests whether this letter's list matters by opening it to all digits and looking
            // again. If the answer stays the same, the list removed nothing by itself and is not
            // named.
            Candidates without = restrictedCandidates;
            without[i] = AllDigits;
            if (lookDigits(puzzle, told, without, written) == restricted)
                continue;
            path::LineBuilder p;
            p.letter(l).text(" ist nur ").alternatives(state.list[i]);
            parts.push_back(p);
        }
    }
    if (parts.empty())
        return;
    // Before the sentence's full stop.
    if (!line.pieces.empty() && !line.pieces.back().text.empty() && line.pieces.back().text.back() == '.')
        line.pieces.back().text.pop_back();
    // The stop taken off above comes back after the bracket: "... G = 4." turns into "... G = 4
    // (...).".
    line.text(" (");
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0)
            line.text("; ");
        line.append(parts[k].pieces);
    }
    line.text(").");
}

} // namespace

// Cuts the deduction down to what was said, decides whether that is news, words the sentence, and
// only then moves `state` on. Both returns without a line come before the first change to `state`,
// so a sentence left out here leaves no trace in what later ones build on.
std::optional<PathLine> tellStep(const PathRound& round, const RecordedStep& step, SaidState& state, int depth)
{
    const ReasoningPuzzle& puzzle = round.puzzle;
    const Deduction& d = step.deduction;
    const bool clash = d.rule == PathRule::Vergeben && d.contradiction; // its `equation` is a letter
    Candidates written = statedOnly(puzzle, state, state.stated);
    if (d.rule == PathRule::Vergeben && !clash)
        written[static_cast<std::size_t>(d.letter)] = AllDigits;
    Deduction told = d;
    DigitSet final = 0;
    if (d.rule == PathRule::Ausrechnen || clash) {
        for (std::size_t l = 0; l < 10; ++l)
            if (const auto both = static_cast<DigitSet>(d.after[l] & state.said[l]); both != 0)
                told.after[l] = both;
    } else if (d.letter >= 0) {
        const auto x = static_cast<std::size_t>(d.letter);
        // The sentence may keep only digits that were still open to the reader: a result of {2, 5,
        // 7} after {2, 7, 9} was said becomes {2, 7}. If nothing is shared, the step is told as a
        // contradiction, whatever the deduction itself was marked as.
        final = static_cast<DigitSet>(d.after[x] & state.said[x]);
        for (std::size_t l = 0; l < 10; ++l)
            if (const auto both = static_cast<DigitSet>(d.after[l] & state.said[l]); both != 0)
                told.after[l] = both;
            else
                told.after[l] = state.said[l];
        told.after[x] = final;
        told.contradiction = final == 0;
    }
    // A sentence that says nothing new after what was said is left out.
    if (!d.contradiction && !clash) {
        // For a computed word, news is any of its letters not stated yet. For other rules it is a
        // list different from the last one told: with {2, 4, 7} told and 7 since given to another
        // letter, a result of {2, 4} is worth saying although `said` is already that short.
        // Repeating {2, 4} once it has been told is not.
        unsigned news = 0;
        if (d.rule == PathRule::Ausrechnen) {
            const ReasoningWord& word = puzzle.equations[static_cast<std::size_t>(d.equation)].words[static_cast<std::size_t>(d.word)];
            news = lettersOfWord(word) & ~state.stated;
        } else if (d.letter >= 0 && (final != state.list[static_cast<std::size_t>(d.letter)] || !(state.stated & (1u << d.letter)))
                   && (final != state.said[static_cast<std::size_t>(d.letter)] || final != state.list[static_cast<std::size_t>(d.letter)])) {
            news = 1u << d.letter;
        }
        if (d.rule != PathRule::Vergeben && d.rule != PathRule::NurHier && news == 0)
            return std::nullopt;
        // These two rules are judged only by whether their letter is stated already, because they
        // exist to name its digit.
        if ((d.rule == PathRule::Vergeben || d.rule == PathRule::NurHier) && (state.stated & (1u << d.letter)))
            return std::nullopt;
    }
    // Set before appendReasons runs, which may clear it; the rules that skip that call therefore
    // count as following from what was said.
    state.lastChecked = true;
    path::LineBuilder line;
    line.append(pathRuleRow(d.rule).sentence(puzzle, told, written));
    if (!clash && d.rule != PathRule::Ausrechnen && d.rule != PathRule::Vergeben && d.rule != PathRule::NurHier && d.letter >= 0)
        appendReasons(line, puzzle, told, state, written, final);
    // A contradiction about a letter whose digit is stated: its column simply does not work.
    if (d.letter >= 0 && (state.stated & (1u << d.letter)))
        for (std::size_t k = 0; k + 2 < line.pieces.size(); ++k)
            if (line.pieces[k].text.size() >= NoDigit.size()
                && line.pieces[k].text.compare(line.pieces[k].text.size() - NoDigit.size(), NoDigit.size(), NoDigit) == 0
                && line.pieces[k + 1].letter == d.letter && line.pieces[k + 2].text.rfind(" \xC3\xBC" "brig", 0) == 0) {
                // Turns "..., aber dafür bleibt keine Ziffer für A übrig." into "..., das geht
                // nicht.": the phrase is cut from the first piece, and the letter and the piece
                // after it are removed. Whatever followed "übrig", such as the full stop, is kept.
                line.pieces[k].text.resize(line.pieces[k].text.size() - NoDigit.size());
                // The literal is split before "brig" because a hex escape takes in every hex digit
                // that follows, and b is one.
                line.pieces[k].text += ", das geht nicht" + line.pieces[k + 2].text.substr(std::string(" \xC3\xBC" "brig").size());
                line.pieces.erase(line.pieces.begin() + static_cast<std::ptrdiff_t>(k + 1), line.pieces.begin() + static_cast<std::ptrdiff_t>(k + 3));
                break;
            }
    // For a clash the equation field holds a letter, so the line gets -1 rather than pointing at
    // an equation it has nothing to do with.
    PathLine told_line{depth, line.pieces, d.letter, clash ? -1 : d.equation, d.equation2, d.rule, d.place};
    // What it says from now on.
    if (d.rule == PathRule::Ausrechnen && !d.contradiction) {
        const ReasoningWord& word = puzzle.equations[static_cast<std::size_t>(d.equation)].words[static_cast<std::size_t>(d.word)];
        for (const int l : lettersOf(lettersOfWord(word))) {
            state.said[static_cast<std::size_t>(l)] = told.after[static_cast<std::size_t>(l)];
            state.list[static_cast<std::size_t>(l)] = told.after[static_cast<std::size_t>(l)];
            state.stated |= 1u << l;
        }
    } else if (!clash && d.letter >= 0 && final != 0) {
        // `said` and `list` are set alike here and drift apart later, when digits stated for other
        // letters shrink `said` alone. An empty `final` changes neither, so a contradiction does
        // not wipe out what is known of the letter.
        state.said[static_cast<std::size_t>(d.letter)] = final;
        state.list[static_cast<std::size_t>(d.letter)] = final;
        if (digitCount(final) == 1)
            state.stated |= 1u << d.letter;
    }
    // A digit stated found is no other letter's.
    for (int l = 0; l < 10; ++l) {
        const auto i = static_cast<std::size_t>(l);
        if (!isUsed(puzzle, l) || !(state.stated & (1u << l)))
            continue;
        // Only `said` loses the digit, not `list`. That difference is what forcedLine later tells:
        // the list still reads 2, 4 or 7 when only 4 is left.
        for (int other = 0; other < 10; ++other)
            if (other != l && isUsed(puzzle, other) && !(state.stated & (1u << other)))
                state.said[static_cast<std::size_t>(other)] &= static_cast<DigitSet>(~state.said[i]);
    }
    return told_line;
}

namespace {

// Recognises a contradiction by its wording, since a told line carries no flag for it. "das geht
// nicht" must be among the phrases because tellStep may have replaced NoDigit with it; a new way
// to word a contradiction has to be added here, or tellAll goes on telling past it.
bool endsInContradiction(const PathLine& line)
{
    for (const ExplanationPiece& piece : line.pieces)
        if (piece.text.find(NoDigit) != std::string::npos || piece.text.find("das geht nicht") != std::string::npos
            || piece.text.find(" beide die ") != std::string::npos || piece.text.find(", nicht ") != std::string::npos)
            return true;
    return false;
}

// The three vectors run in parallel, one entry per line. A line from forcedLine carries the step
// of the sentence it came after, so one step can own several lines.
struct Told {
    std::vector<PathLine> lines;
    std::vector<std::size_t> stepOf; // the step each line tells
    std::vector<bool> checked;       // each line follows from what was said before it
    SaidState state;
};

// A letter left one digit because the others were stated found is stated found itself, with
// the list it had: "Von 2, 4 oder 7 bleibt für G nur die 4 (2 und 7 sind schon vergeben), also
// G = 4." Nothing when no letter is left so.
std::optional<PathLine> forcedLine(const ReasoningPuzzle& puzzle, SaidState& state, int depth)
{
    for (int l = 0; l < 10; ++l) {
        const auto i = static_cast<std::size_t>(l);
        if (!isUsed(puzzle, l) || (state.stated & (1u << l)) || digitCount(state.said[i]) != 1)
            continue;
        // The last list told is what the sentence can start from. Without one of at least two
        // digits, the other branch argues from the digits no stated letter holds.
        const DigitSet list = state.list[i];
        const int digit = lowestDigit(state.said[i]);
        path::LineBuilder line;
        if (list != AllDigits && digitCount(list) > 1) {
            line.text("Von ").alternatives(list).text(" bleibt f\xC3\xBCr ").letter(l).text(" nur die ").number(digit)
                .text(" (");
            bool first = true;
            std::vector<int> taken;
            for (int d = 0; d < 10; ++d)
                if ((list & (1u << d)) && d != digit)
                    taken.push_back(d);
            for (std::size_t k = 0; k < taken.size(); ++k) {
                line.text(first ? "" : (k + 1 == taken.size() ? " und " : ", ")).number(taken[k]);
                first = false;
            }
            line.text(taken.size() == 1 ? " ist schon vergeben)" : " sind schon vergeben)");
        } else {
            DigitSet held = 0;
            for (int other = 0; other < 10; ++other)
                if (other != l && isUsed(puzzle, other) && (state.stated & (1u << other)))
                    held |= state.said[static_cast<std::size_t>(other)];
            // If only the letter's own digit is free, that alone is the reason. If 0 is free as
            // well, the letter must be barred from it by leading a number: with 0 and 4 free, 4
            // remains.
            const auto free = static_cast<DigitSet>(AllDigits & ~held);
            if (free == state.said[i])
                line.text("Nur die ").number(digit).text(" ist noch frei");
            else if (free == (state.said[i] | 1u) && (state.zeroBarred & (1u << l)))
                line.text("Frei sind nur noch ").alternatives(free).text(", und ").letter(l)
                    .text(" steht vorn in einer Zahl, ist also nicht 0");
            else
                continue; // left one digit by what no sentence said: not told as found
        }
        line.text(", also ").letter(l).text(" = ").number(digit).text(".");
        // Marking the letter as stated is also what ends the loop in tellAll; otherwise this call
        // would find the same letter again each time.
        state.stated |= 1u << l;
        state.list[i] = state.said[i];
        for (int other = 0; other < 10; ++other)
            if (other != l && isUsed(puzzle, other) && !(state.stated & (1u << other)))
                state.said[static_cast<std::size_t>(other)] &= static_cast<DigitSet>(~state.said[i]);
        return PathLine{depth, line.pieces, l, -1, -1, PathRule::Vergeben};
    }
    return std::nullopt;
}

// Tells the steps from the beginning on its own copy of `start`, skipping those marked in `left`.
// linesOf can so compare many tellings without touching the caller's state.
Told tellAll(const PathRound& round, const std::vector<RecordedStep>& steps, const std::vector<bool>& left, int depth,
             const SaidState& start)
{
    Told told{{}, {}, {}, start};
    for (std::size_t k = 0; k < steps.size(); ++k)
        if (!left[k])
            if (auto line = tellStep(round, steps[k], told.state, depth)) {
                const bool contradiction = endsInContradiction(*line);
                told.lines.push_back(std::move(*line));
                told.stepOf.push_back(k);
                told.checked.push_back(told.state.lastChecked);
                if (contradiction) // a tried digit is refuted: nothing more to tell
                    break;
                // Stating one letter takes its digit from the rest and may leave another with one
                // digit, so this repeats until none is left. These lines get the step just told,
                // so leaving out that step takes away its forced lines too.
                while (auto forced = forcedLine(round.puzzle, told.state, depth)) {
                    told.lines.push_back(std::move(*forced));
                    told.stepOf.push_back(k);
                    told.checked.push_back(true);
                }
            }
    return told;
}

} // namespace

std::vector<PathLine> linesOf(const PathRound& round, const std::vector<RecordedStep>& steps, int depth, SaidState& state)
{
    // A sentence left out because it says nothing new may leave a list before it that nothing
    // needs any more: each sentence but the last is left out, the latest first, as long as
    // what the sentences find stays (the same digits stated; in a tried branch, its
    // contradiction) and every sentence left still follows from what was said.
    std::vector<bool> left(steps.size(), false);
    Told told = tellAll(round, steps, left, depth, state);
    // Whether the steps are a tried branch is read from the first full telling: it is one if its
    // last line is a contradiction.
    const auto ends = [](const Told& t) { return !t.lines.empty() && endsInContradiction(t.lines.back()); };
    const bool branch = ends(told);
    // With five lines k runs from 4 to 1 and `line` from 3 to 0, so the last line is not itself a
    // candidate. Each trial is a complete retelling, because leaving out one sentence can change
    // what later ones say, or whether they are told at all.
    for (std::size_t k = told.lines.size(); k-- > 1;) {
        if (k >= told.lines.size())
            continue;
        const std::size_t line = k - 1;
        std::vector<bool> without = left;
        without[told.stepOf[line]] = true;
        Told shorter = tellAll(round, steps, without, depth, state);
        const bool same = branch ? ends(shorter) : shorter.state.stated == told.state.stated && !shorter.lines.empty();
        // No sentence that followed may stop following.
        bool stillChecked = true;
        // Walks both tellings by step number to pair their lines. A line that did not follow
        // before may stay so, but one that did must still follow; a step that had no line before
        // is held to the same demand.
        for (std::size_t j = 0, i = 0; j < shorter.lines.size(); ++j) {
            while (i < told.stepOf.size() && told.stepOf[i] != shorter.stepOf[j])
                ++i;
            const bool was = i < told.stepOf.size() ? told.checked[i] : true;
            stillChecked = stillChecked && (shorter.checked[j] || !was);
        }
        // A tried digit's contradiction is kept only where it follows from what is said.
        stillChecked = stillChecked && (!branch || shorter.checked.back());
        if (same && stillChecked && shorter.state.unchecked <= told.state.unchecked) {
            // Omissions add up: the next trial starts from this shorter telling. Several lines may
            // have gone at once, so k is brought back within its length.
            left = std::move(without);
            told = std::move(shorter);
            k = std::min(k, told.lines.size());
        }
    }
    // The caller's state moves on only now, by the telling that was kept.
    state = told.state;
    return told.lines;
}

} // namespace zb
