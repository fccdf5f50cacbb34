// The parts the person's path builds its sentences from. Numbers are written as the board
// shows them once the digits found so far are set in: a letter with a found digit is that
// digit, any other letter its picture. Multiplication is "·", division ":", as on the board.
#pragma once

#include "engine/reasoning/explanation_pieces.h"

#include <string>
#include <string_view>

namespace zb::path {

using explanation::LineBuilder;

inline const std::string Dot = "\xC2\xB7"; // ·

// The written operator of an equation: "+", "−", "·" or ":".
std::string operatorText(const ReasoningEquation& equation);

// The three words as the board writes them: left, right, result.
struct BoardWords {
    std::string left, right, result;
};
BoardWords boardWordsOf(const ReasoningEquation& equation);

void appendCode(LineBuilder& line, int code, const Candidates& found);
void appendWord(LineBuilder& line, std::string_view word, const Candidates& found);
void appendWord(LineBuilder& line, const ReasoningWord& word, const Candidates& found);
// "GCC : BC = E" with the digits found set in.
void appendBoardEquation(LineBuilder& line, const ReasoningEquation& equation, const Candidates& found);
// A division as the product that checks it, "BC · E = GCC"; a difference as its sum.
void appendCheckForm(LineBuilder& line, const ReasoningEquation& equation, const Candidates& found);

// "Einerstelle von GCC : BC = E (das heißt BC · E = GCC)": what is looked at, in which equation,
// and where `checkForm`, the equation as the sum or product that checks it.
void appendHeading(LineBuilder& line, const std::string& what, const ReasoningEquation& equation, const Candidates& found,
                   bool checkForm);

// ", also ★ = 3." or ", also bleibt für ★ nur 3 oder 8."
void appendConclusion(LineBuilder& line, int letter, DigitSet digits);

// "Einerstelle", "Zehnerstelle", "Hunderterstelle", ...
std::string placeName(int place);

} // namespace zb::path
