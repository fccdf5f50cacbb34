// The plan of a solution search, made once per run from the six equations: the order in
// which the letters are set (one level per letter), what each level adds to the running
// values, the digits a level computes rather than tries, and the checks each level runs on
// its children. solution_search.cpp walks the plan; this header is the contract between
// the two.
//
// Every word is an affine form in the letters' digits: each character code either names a
// letter in use (a variable), or adds a constant (a digit character, any other character,
// or a letter not in use with its fixed value letter + 10). So '+' and '-' equations are
// linear forms that must be zero, '*' is P * Q = T and ':' reads divisor * quotient =
// dividend with a non-zero divisor, which is exact division.
#pragma once

#include "engine/search/solver_input.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zb::search {

using i64 = std::int64_t;

inline constexpr int Letters = 10;
inline constexpr int Words = 9;
inline constexpr int Equations = 6;
// Running values: the nine words, then the six equations' linear forms.
inline constexpr int Values = Words + Equations;
// Moduli 10^1 ... 10^9: a word has at most eight places, so no place check needs more. A word
// stays below 2.8 * 10^9 in size (eight characters of code at most 255), so the product of
// two words fits in 64 bits.
inline constexpr int MaxModExponent = 9;
inline constexpr int Exact = MaxModExponent + 1;

// Element i of a fixed array, for the int indices the plan counts with.
template <class Array>
constexpr auto& at(Array& array, int i)
{
    return array[static_cast<std::size_t>(i)];
}

inline constexpr std::array<i64, 11> Pow10 = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                              100000000, 1000000000, 10000000000};

// x mod 10^k, from 0 to 10^k - 1 (k = 1 ... 9), for x from -10^18 up: adding 10^18, a
// multiple of every modulus, makes x non-negative without leaving 64 unsigned bits, and a
// remainder of an unsigned number by a constant divisor costs a few multiplications and no
// hardware division.
inline i64 residuePow10(i64 x, int k)
{
    const std::uint64_t u = static_cast<std::uint64_t>(x) + 1000000000000000000ull;
    // Places 1 and 2 are by far the most frequent: plain tests before the table of cases.
    if (k == 1)
        return static_cast<i64>(u % 10);
    if (k == 2)
        return static_cast<i64>(u % 100);
    switch (k) {
    case 3: return static_cast<i64>(u % 1000);
    case 4: return static_cast<i64>(u % 10000);
    case 5: return static_cast<i64>(u % 100000);
    case 6: return static_cast<i64>(u % 1000000);
    case 7: return static_cast<i64>(u % 10000000);
    case 8: return static_cast<i64>(u % 100000000);
    default: return static_cast<i64>(u % 1000000000);
    }
}

// Whether 10^k divides x, for x from -10^18 up: for the frequent places 1 and 2 a test by
// one multiplication, without the remainder itself.
inline bool isMultipleOfPow10(i64 x, int k)
{
    const std::uint64_t u = static_cast<std::uint64_t>(x) + 1000000000000000000ull;
    if (k == 1)
        return u % 10 == 0;
    if (k == 2)
        return u % 100 == 0;
    return residuePow10(x, k) == 0;
}

enum class CheckKind : std::uint8_t { LinearMod, LinearExact, LinearBounds, ProductMod, ProductExact, ProductBounds };

// A test run on every child of a level. Linear checks read the equation's running form;
// product checks read three running words, word[0] * word[1] = word[2].
struct Check {
    CheckKind kind;
    std::uint8_t k; // modulus exponent
    bool nonZeroDivisor;
    std::array<std::uint8_t, 3> value;
    // What the level's letter adds to each value per unit of its digit.
    std::array<i64, 3> weight;
    // Bounds: what the letters after this level can still add (linear: lowest and highest
    // of the form; product: highest of each word).
    std::array<i64, 3> rest;
};

// The first place check of a level that is linear in the level's digit decides the candidate
// digits itself: coefficient * d must equal a target (exact) or match it modulo 10^k. For a
// linear form the target is minus its value so far; for a product whose factors do not read
// the letter it is the product of the factors minus the product word so far.
enum class Filter : std::uint8_t { None, LinearMod, LinearExact, ProductMod, ProductExact };

struct Level {
    int letter;
    int touchedCount;
    std::array<std::uint8_t, Values> touchedValue;
    std::array<i64, Values> touchedWeight;
    Filter filter;
    std::array<std::uint8_t, 3> filterValue;
    std::uint8_t filterK;
    bool filterNonZero; // a divisor must not be 0
    i64 filterCoefficient;   // never 0: the level's letter is read where the filter's form reads it
    double filterReciprocal;  // 1 / filterCoefficient, for the exact filters
    // coefficient * d for each digit d modulo 10^k, counted from 0 (place filters only).
    std::array<i64, 10> filterResidue;
    // For moduli 10 and 100: the digits whose residue is the index.
    std::array<std::uint16_t, 100> filterFit;
    int checkCount;
    std::array<Check, 12> checks;
};

struct SearchPlan {
    // An operator is missing, or an equation without letters fails: no solution at all.
    bool impossible = false;
    unsigned lettersInUse = 0;
    int levelCount = 0;
    // The running values with no letter set.
    std::array<i64, Values> start{};
    std::array<Level, Letters> levels;
};

// Fills `plan` (large, so the caller owns it).
void makeSearchPlan(const SolverInput& input, SearchPlan& plan);

} // namespace zb::search
