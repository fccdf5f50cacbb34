/*
 * Turns the fifteen cell texts of a puzzle into the numeric form the solver works on. Both public
 * entry points pass a small field getter to one shared template, so cells in memory and fields
 * read from a host are encoded by the same rules. The template asks for fields in SolverFieldOrder
 * and sorts them into operators, words and a bit mask of letters.
 */
#include "solver_input.h"

#include "solver_host.h"

#include <algorithm>

namespace zb {

namespace {

// Record position (1 ... 15) of the operator of each SolverEquation.
constexpr std::array<int, 6> OperatorField = {2, 5, 6, 7, 13, 9};

template <class FieldText>
SolverInput readInput(FieldText&& fieldText)
{
    // SolverFieldOrder reads the six operators, then the nine words in record order.
    SolverInput input;
    for (std::size_t i = 0; i < SolverFieldOrder.size(); ++i) {
        const std::string text = fieldText(SolverFieldOrder[i]);
        if (i < 6) {
            // The index in OperatorField is the equation number: position 13 stands at index 4, so
            // its operator goes to operators[4]. A position missing from the table would give
            // index 6.
            const auto e = static_cast<std::size_t>(std::find(OperatorField.begin(), OperatorField.end(),
                                                              SolverFieldOrder[i]) - OperatorField.begin());
            input.operators[e] = operatorCodeOf(text);
            continue;
        }
        // The view points into text, which must outlive it. Letters beyond SolverWordLength are
        // cut off here and so never reach lettersInUse.
        const std::string_view cut = std::string_view(text).substr(0, SolverWordLength);
        input.words[i - 6] = encodeSolverWord(cut);
        for (const char c : cut)
            if (const int letter = letterIndexOf(c); letter >= 0)
                input.lettersInUse |= 1u << letter;
    }
    return input;
}

} // namespace

WordCodes encodeSolverWord(std::string_view cutWord)
{
    WordCodes codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i >= cutWord.size()) {
            codes[i] = WordEndCode;
            continue;
        }
        const auto c = static_cast<unsigned char>(cutWord[i]);
        const int letter = letterIndexOf(static_cast<char>(c));
        // The unsigned byte keeps the result in 0 ... 255: '0' (48) gives 10, '!' (33) wraps from
        // -5 to 251.
        codes[i] = letter >= 0 ? static_cast<std::uint8_t>(letter) : static_cast<std::uint8_t>((c - 38) & 0xFF);
    }
    return codes;
}

SolverInput solverInputFromCells(const CellTexts& cells)
{
    // Record positions count from 1, array indexes from 0.
    return readInput([&cells](int k) { return cells[static_cast<std::size_t>(k - 1)]; });
}

SolverInput readSolverInput(const SolverHost& host)
{
    return readInput([&host](int k) { return host.cellField(k); });
}

} // namespace zb
