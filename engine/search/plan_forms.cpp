// The words and equations of a puzzle as forms the search computes with, and the groups of
// letters each equation can be checked on, from its lowest place up.
#include "engine/search/plan_steps.h"

#include <algorithm>

namespace zb::search::plan {

bool anyOperatorMissing(const SolverInput& input)
{
    return std::any_of(input.operators.begin(), input.operators.end(),
                       [](OperatorCode op) { return op == OperatorCode::None; });
}

WordForms wordForms(const SolverInput& input)
{
    WordForms forms;
    for (int w = 0; w < Words; ++w) {
        const WordCodes& codes = at(input.words, w);
        int length = 0;
        while (length < 8 && at(codes, length) != WordEndCode)
            ++length;
        for (int p = 0; p < length; ++p) {
            const int code = at(codes, p);
            const i64 place = at(Pow10, length - 1 - p);
            if (code < Letters && (input.lettersInUse & (1u << code))) {
                at(at(forms.weight, w), code) += place;
                at(forms.letters, w) |= 1u << code;
            } else
                at(forms.constant, w) += place * (code < Letters ? code + 10 : code - 10);
        }
    }
    return forms;
}

namespace {

void noteEntry(Equation& eq, int letter, i64 weight)
{
    if (weight == 0)
        return;
    int& enters = at(eq.entersAt, letter);
    enters = std::min(enters, trailingZeros(weight) + 1);
    eq.letters |= 1u << letter;
}

// '+' and '-' as one linear form left +/- right - result; '*' and ':' as the words of
// factor * factor = product (':' reads divisor * quotient = dividend).
void equationForm(Equation& eq, OperatorCode op, EquationWords ew, const WordForms& forms)
{
    eq.letters = 0;
    eq.entersAt.fill(Exact + 1);
    eq.linear = op == OperatorCode::Add || op == OperatorCode::Subtract;
    eq.nonZeroDivisor = op == OperatorCode::Divide;
    if (eq.linear) {
        const i64 sign = op == OperatorCode::Add ? 1 : -1;
        eq.constant = at(forms.constant, ew.left) + sign * at(forms.constant, ew.right) - at(forms.constant, ew.result);
        eq.weight.fill(0);
        // Only the letters of the three words can have a weight.
        for (unsigned letters = at(forms.letters, ew.left) | at(forms.letters, ew.right) | at(forms.letters, ew.result);
             letters; letters &= letters - 1) {
            const int i = lowestBit(letters);
            at(eq.weight, i) = at(at(forms.weight, ew.left), i) + sign * at(at(forms.weight, ew.right), i)
                - at(at(forms.weight, ew.result), i);
            noteEntry(eq, i, at(eq.weight, i));
        }
        return;
    }
    const auto word = [](int w) { return static_cast<std::uint8_t>(w); };
    eq.word = op == OperatorCode::Multiply ? std::array{word(ew.left), word(ew.right), word(ew.result)}
                                           : std::array{word(ew.right), word(ew.result), word(ew.left)};
    eq.weight.fill(0);
    eq.constant = 0;
    for (const std::uint8_t w : eq.word)
        for (unsigned letters = at(forms.letters, w); letters; letters &= letters - 1)
            noteEntry(eq, lowestBit(letters), at(at(forms.weight, w), lowestBit(letters)));
}

} // namespace

EquationForms equationForms(const SolverInput& input, const WordForms& forms)
{
    EquationForms equations;
    for (int e = 0; e < Equations; ++e)
        equationForm(at(equations, e), at(input.operators, e), at(SolverEquationWords, e), forms);
    return equations;
}

bool holdsWithoutLetters(const Equation& eq, const WordForms& forms)
{
    if (eq.linear)
        return eq.constant == 0;
    const i64 x = forms.constant[eq.word[0]];
    return x * forms.constant[eq.word[1]] == forms.constant[eq.word[2]] && (!eq.nonZeroDivisor || x != 0);
}

// Per equation a group for each place where new letters enter, and one for all its letters.
CheckChains checkChains(const EquationForms& equations)
{
    CheckChains chains;
    for (int e = 0; e < Equations; ++e) {
        const Equation& eq = at(equations, e);
        CheckChain& chain = at(chains, e);
        if (eq.letters == 0)
            continue;
        // byPlace[k]: the letters that first matter at place k.
        std::array<unsigned, Exact + 2> byPlace{};
        for (unsigned letters = eq.letters; letters; letters &= letters - 1) {
            const int i = lowestBit(letters);
            at(byPlace, at(eq.entersAt, i)) |= 1u << i;
        }
        const auto add = [&chain](unsigned mask, int k) {
            at(chain.mask, chain.count) = mask;
            at(chain.k, chain.count++) = static_cast<std::uint8_t>(k);
        };
        unsigned mask = 0;
        for (int k = 1; k <= MaxModExponent; ++k) {
            if (at(byPlace, k) == 0)
                continue;
            mask |= at(byPlace, k);
            if (mask == eq.letters)
                break;
            add(mask, k);
        }
        add(eq.letters, Exact);
    }
    return chains;
}

// The equations that are one linear form, as a mask: only their groups give computed digits.
unsigned linearEquations(const EquationForms& equations)
{
    unsigned linear = 0;
    for (int e = 0; e < Equations; ++e)
        linear |= static_cast<unsigned>(at(equations, e).linear) << e;
    return linear;
}

} // namespace zb::search::plan
