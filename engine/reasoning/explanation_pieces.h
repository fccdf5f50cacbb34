// The small parts the sentences of an explanation are made of: letters kept apart from the
// text, digit lists, relations between letters and a solution.
#pragma once

#include "engine/reasoning/linear_relation.h"
#include "engine/reasoning/reasoning_puzzle.h"
#include "engine/reasoning/sentence.h"

#include <string>
#include <string_view>
#include <vector>

namespace zb::explanation {

// Collects the pieces of one sentence; neighbouring text is joined into one piece.
class LineBuilder {
public:
    LineBuilder& text(std::string_view text);
    LineBuilder& letter(int letter);
    LineBuilder& number(std::int64_t value);
    LineBuilder& append(const std::vector<ExplanationPiece>& pieces);
    LineBuilder& letters(const std::vector<int>& letters); // "A, B, D"
    LineBuilder& digits(DigitSet set);                     // "0, 1, 5"
    // "3 oder 5", "2, 4 oder 7"
    LineBuilder& alternatives(DigitSet set);

    std::vector<ExplanationPiece> pieces;
};

inline const std::string Minus = "\xE2\x88\x92"; // −

// "E + G = 10 + B", "2 · E = 10".
LineBuilder& appendRelation(LineBuilder& line, const LinearRelation& relation);

// "A=3 B=2 C=4", as solve writes a solution.
void appendAssignment(LineBuilder& line, const std::string& key);

} // namespace zb::explanation
