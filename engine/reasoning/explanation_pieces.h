// The small parts the sentences of an explanation are made of: letters kept apart from the
// text, digit lists, what a step leaves of a letter's digits, and an equation as written.
#pragma once

#include "engine/reasoning/linear_relation.h"
#include "engine/reasoning/reasoning_puzzle.h"
#include "engine/reasoning/sentence.h"

#include <string_view>

namespace zb::explanation {

// Collects the pieces of one sentence; neighbouring text is joined into one piece.
class LineBuilder {
public:
    LineBuilder& text(std::string_view text);
    LineBuilder& letter(int letter);
    LineBuilder& number(std::int64_t value);
    // Letters A ... J become letter pieces, everything else text: "GCC", "10 + B".
    LineBuilder& word(std::string_view word);
    LineBuilder& append(const std::vector<ExplanationPiece>& pieces);
    LineBuilder& letters(const std::vector<int>& letters); // "A, B, D"
    LineBuilder& digits(DigitSet set);                     // "0, 1, 5"
    // "3 oder 5", "2, 4 oder 7"
    LineBuilder& alternatives(DigitSet set);

    std::vector<ExplanationPiece> pieces;
};

inline const std::string Minus = "\xE2\x88\x92";   // −
inline const std::string Times = "\xC3\x97";       // ×
inline const std::string Unequal = "\xE2\x89\xA0"; // ≠
inline const std::string ElementOf = "\xE2\x88\x88"; // ∈
inline const std::string Implies = "\xE2\x87\x92"; // ⇒

// What a step (or a run of steps) leaves of the letters' digits, letters with the same outcome
// together: "A, B ≠ 1; C = 2". The compact form always names the digits taken away; the
// sentences name what is taken away or what remains ("A ∈ {2, 3}"), whichever is shorter.
void appendConclusion(LineBuilder& line, const Candidates& before, const Candidates& after, bool compact);

// An equation as the puzzle writes it, with the operator a person writes: "C − B = C".
struct WrittenEquation {
    std::string left, op, right, result;
    bool division() const { return op == ":"; }
};
WrittenEquation writtenEquationOf(const ReasoningEquation& equation);

// A division as the product it is checked by: GCC : BC = E gives BC × E = GCC.
WrittenEquation asProduct(const WrittenEquation& division);

void appendEquation(LineBuilder& line, const WrittenEquation& equation);

// "E + G = 10 + B", "2 · E = 10".
LineBuilder& appendRelation(LineBuilder& line, const LinearRelation& relation);

// "A=3 B=2 C=4", as solve writes a solution.
void appendAssignment(LineBuilder& line, const std::string& key);

} // namespace zb::explanation
