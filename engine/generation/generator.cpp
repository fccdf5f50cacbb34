// The construction draws, in this order: the family's real; for the additive family four
// integers below 1000; for the mixed family, per attempt, a divisor and a dividend per pass
// of the first retry loop, one factor per pass of the second, and after acceptance the three
// transformations' reals.
//
// The draw counter counts passes of both retry loops over all attempts of one construction.
// An attempt is accepted only with an even excess and a counter below 200; once the counter
// has reached 200 no later attempt could pass, so the counter is set back to 0 and the next
// attempt starts like the first one of a construction.
#include "engine/generation/generator.h"

#include "engine/search/listing_run.h"

#include <array>
#include <cstdint>
#include <utility>

namespace zb {

namespace {

using Numbers = std::array<std::int64_t, 9>;
using Operators = std::array<char, 6>; // column operators of columns 0, 2, 3, then row operators of rows 0, 2, 3

constexpr int DrawCounterLimit = 200;

struct Layout {
    Numbers numbers{};
    Operators operators{};
};

// A symmetry of the board as the pairs of numbers and of operators it exchanges; the
// reversal also turns every operator into its inverse.
using IndexPairs = std::array<std::pair<std::size_t, std::size_t>, 3>;
struct Transformation {
    IndexPairs numberPairs;
    IndexPairs operatorPairs;
    std::size_t operatorPairCount;
    bool invertsOperators;
};

// Applied in this order, each when its real is below 0.5.
constexpr std::array<Transformation, 3> Transformations = {{
    {{{{0, 3}, {1, 4}, {2, 5}}}, {{{3, 4}}}, 1, false}, // row exchange
    {{{{1, 3}, {2, 6}, {5, 7}}}, {{{0, 3}, {1, 4}, {2, 5}}}, 3, false}, // transposition
    {{{{0, 8}, {1, 5}, {3, 7}}}, {{{0, 5}, {1, 4}, {2, 3}}}, 3, true}, // reversal
}};

Layout additiveFamily(RandomSource& random, int below = 1000, int offset = 10)
{
    std::array<std::int64_t, 4> p{};
    for (auto& v : p)
        v = random.below(below) + offset;
    Layout layout;
    layout.numbers = {p[0], p[1], p[0] + p[1], p[2], p[3], p[2] + p[3], p[0] + p[2], p[1] + p[3],
                      p[0] + p[1] + p[2] + p[3]};
    layout.operators = {'+', '+', '+', '+', '+', '+'};
    return layout;
}

char inverse(char op)
{
    switch (op) {
    case '*': return ':';
    case ':': return '*';
    case '+': return '-';
    default: return '+';
    }
}

void transform(Layout& layout, const Transformation& t)
{
    for (const auto& [i, j] : t.numberPairs)
        std::swap(layout.numbers[i], layout.numbers[j]);
    for (std::size_t p = 0; p < t.operatorPairCount; ++p)
        std::swap(layout.operators[t.operatorPairs[p].first], layout.operators[t.operatorPairs[p].second]);
    if (t.invertsOperators)
        for (char& op : layout.operators)
            op = inverse(op);
}

Layout mixedFamily(RandomSource& random)
{
    int counter = 0;
    std::int64_t x = 0, y = 0, m = 0, z = 0, n = 0, s = 0;
    for (;;) {
        do {
            x = random.below(390) + 100;
            y = (random.below(5000) + 1000) / x;
            m = x * y;
            ++counter;
        } while (!((m > 999 && y > 7) || counter > 100));
        do {
            z = (random.below(5000) + 5000) / y;
            n = y * z;
            ++counter;
        } while (!(n - m > 2000 || counter > DrawCounterLimit));
        s = n - m - x - z;
        if (s % 2 == 0 && counter < DrawCounterLimit)
            break;
        if (counter >= DrawCounterLimit)
            counter = 0;
    }
    const std::int64_t h = s / 2;

    Layout layout;
    layout.numbers = {m, x, y, z + h, h, z, m + h + z, x + h, n};
    layout.operators = {'+', '+', '*', ':', '-', '+'};

    // Each transformation draws its real whether it applies or not.
    for (const Transformation& t : Transformations)
        if (random.real() < 0.5)
            transform(layout, t);
    return layout;
}

// Letters in the order the digits first appear, reading the numbers in record order.
GeneratedPuzzle toWords(const Layout& layout)
{
    std::array<std::string, 9> texts;
    std::array<char, 10> digitLetters;
    digitLetters.fill(' ');
    char nextLetter = 'A';
    GeneratedPuzzle puzzle;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = std::to_string(layout.numbers[i]);
        for (char& c : texts[i]) {
            const auto d = static_cast<std::size_t>(c - '0');
            if (digitLetters[d] == ' ') {
                digitLetters[d] = nextLetter++;
                puzzle.key += c;
            }
            c = digitLetters[d];
        }
    }
    puzzle.key.resize(10, ':');

    const auto op = [&](std::size_t i) { return std::string(1, layout.operators[i]); };
    puzzle.cells = {texts[0], op(3), texts[1], texts[2], op(0), op(1), op(2), texts[3], op(4),
                    texts[4], texts[5], texts[6], op(5), texts[7], texts[8]};
    return puzzle;
}

} // namespace

GeneratedPuzzle constructPuzzle(RandomSource& random)
{
    const bool additive = random.real() < 0.4;
    return toWords(additive ? additiveFamily(random) : mixedFamily(random));
}

GeneratedPuzzle generatePuzzle(RandomSource& random)
{
    for (;;) {
        GeneratedPuzzle puzzle = constructPuzzle(random);
        if (countSolutions(puzzle.cells, 2) == 1)
            return puzzle;
    }
}

} // namespace zb
