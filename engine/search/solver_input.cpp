#include "engine/search/solver_input.h"

#include "engine/search/solver_host.h"

#include <algorithm>

namespace zb {

namespace {

// Record position (1 ... 15) of the operator of each SolverEquation.
constexpr std::array<int, 6> OperatorField = {2, 5, 6, 7, 13, 9};

// The SolverEquation of each of the six operators as SolverFieldOrder reads them.
constexpr std::array<std::size_t, 6> EquationOfOperatorRead = [] {
    std::array<std::size_t, 6> equation{};
    for (std::size_t i = 0; i < equation.size(); ++i)
        equation[i] = static_cast<std::size_t>(std::find(OperatorField.begin(), OperatorField.end(), SolverFieldOrder[i])
                                               - OperatorField.begin());
    return equation;
}();

// Codes of the first eight characters; the letters among all nine join `letters`.
WordCodes encodeSolverWord(std::string_view cutWord, unsigned& letters)
{
    WordCodes codes;
    codes.fill(WordEndCode);
    for (std::size_t i = 0; i < cutWord.size(); ++i) {
        const auto c = static_cast<unsigned char>(cutWord[i]);
        const int letter = letterIndexOf(static_cast<char>(c));
        if (letter >= 0)
            letters |= 1u << letter;
        if (i < codes.size())
            codes[i] = letter >= 0 ? static_cast<std::uint8_t>(letter) : static_cast<std::uint8_t>((c - 38) & 0xFF);
    }
    return codes;
}

template <class FieldText>
SolverInput readInput(FieldText&& fieldText)
{
    // SolverFieldOrder reads the six operators, then the nine words in record order.
    SolverInput input;
    for (std::size_t i = 0; i < SolverFieldOrder.size(); ++i) {
        const std::string text = fieldText(SolverFieldOrder[i]);
        if (i < 6) {
            input.operators[EquationOfOperatorRead[i]] = operatorCodeOf(text);
            continue;
        }
        input.words[i - 6] = encodeSolverWord(std::string_view(text).substr(0, SolverWordLength), input.lettersInUse);
    }
    return input;
}

} // namespace

SolverInput solverInputFromCells(const CellTexts& cells)
{
    return readInput([&cells](int k) { return cells[static_cast<std::size_t>(k - 1)]; });
}

SolverInput readSolverInput(const SolverHost& host)
{
    return readInput([&host](int k) { return host.cellField(k); });
}

} // namespace zb
