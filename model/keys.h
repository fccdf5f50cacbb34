// Keys (the solution and the player's guess, ten characters, ':' for no digit) and the
// symbol order that ties each letter to a picture and a digit selector.
#pragma once

#include "letters.h"
#include "random_source.h"

#include <array>
#include <string>
#include <string_view>

namespace zb {

inline constexpr char NoDigitChar = ':'; // the character after '9'
inline constexpr int KeyLength = LetterCount;

// Digit 0 ... 9 of letter i under a key; -1 when the key gives none.
int digitOf(std::string_view key, int letter);

// Position i holds the character '0' + value of letter i (values 0 ... 10).
std::string keyFromValues(const std::array<int, LetterCount>& valuePerLetter);

// SymbolOrder[i] is the symbol number of letter i: picture holder I<s>, selector Lx<s+1>.
using SymbolOrder = std::array<int, LetterCount>;

constexpr int pictureHolderOf(const SymbolOrder& order, int letter)
{
    return order[static_cast<std::size_t>(letter)];
}

constexpr int selectorNumberOf(const SymbolOrder& order, int letter)
{
    return order[static_cast<std::size_t>(letter)] + 1;
}

// The guess from the ten selector values (index k = selector Lx<k+1>), read through the order.
std::string guessKey(const std::array<int, LetterCount>& selectorValues, const SymbolOrder& order);

// Identity, then ten exchanges of two randomly drawn positions (a, then b, each below 10).
SymbolOrder makeSymbolOrder(RandomSource& random);

} // namespace zb
