/*
 * Translates between selector values, which follow the shuffled symbols, and keys, which are
 * indexed by letter.
 */
#include "keys.h"

#include <utility>

namespace zb {

int digitOf(std::string_view key, int letter)
{
    if (letter < 0 || static_cast<std::size_t>(letter) >= key.size())
        return -1;
    const char c = key[static_cast<std::size_t>(letter)];
    return (c >= '0' && c <= '9') ? c - '0' : -1;
}

std::string keyFromValues(const std::array<int, LetterCount>& valuePerLetter)
{
    std::string key(KeyLength, NoDigitChar);
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<char>('0' + valuePerLetter[i]);
    return key;
}

std::string guessKey(const std::array<int, LetterCount>& selectorValues, const SymbolOrder& order)
{
    std::array<int, LetterCount> perLetter{};
    // If order[0] is 3, letter A takes selectorValues[3].
    for (std::size_t i = 0; i < perLetter.size(); ++i)
        perLetter[i] = selectorValues[static_cast<std::size_t>(order[i])];
    return keyFromValues(perLetter);
}

SymbolOrder makeSymbolOrder(RandomSource& random)
{
    SymbolOrder order{};
    for (int i = 0; i < LetterCount; ++i)
        order[static_cast<std::size_t>(i)] = i;
    // Swapping keeps the order a permutation, so no two letters share a selector; a equal to b
    // changes nothing.
    for (int exchange = 0; exchange < 10; ++exchange) {
        const int a = random.below(LetterCount);
        const int b = random.below(LetterCount);
        std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
    }
    return order;
}

} // namespace zb
