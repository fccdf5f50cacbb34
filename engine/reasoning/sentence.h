// A sentence for people: text with the letters kept apart, so a worksheet or the game can
// draw each letter as its picture; and lines of such sentences, indented by depth.
#pragma once

#include <string>
#include <vector>

namespace zb {

struct ExplanationPiece {
    std::string text; // UTF-8 text; empty when `letter` is set
    int letter = -1;  // 0..9: the letter A..J, drawn as a letter or as its picture
};

struct ExplanationLine {
    int depth = 0;                        // indentation: 1 inside a tried digit
    std::vector<ExplanationPiece> pieces; // the sentence
};

// The line as text: letters written as A ... J, indented two spaces a depth.
std::string lineText(const ExplanationLine& line);

} // namespace zb
