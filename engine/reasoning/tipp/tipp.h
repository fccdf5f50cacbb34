// The Tipp (F2): what moves the player forward from the digits they have chosen. It either
// names every mistake at once, or gives one new digit in two stages:
//
//   mistakes   every unused picture holding a digit, every digit shared by several pictures
//              (and where it is wrong), every equation whose pictures all have digits and that
//              does not hold (only that it does not: its true result would give a digit away),
//              and every other wrong digit, each with an equation that cannot hold with it and
//              the digits set right where one does;
//   next digit stage 1 marks at most two equations and names one concrete thought about them
//              ("Schau dir die Einerstelle von … an"); stage 2 adds the steps of the person's
//              path from the digits set right, ending in the digit.
//
// Nothing names a digit the player has not set right, except the digit of stage 2. Numbers are
// written as the board shows them: with "Ziffern zeigen" the digits set stand in them,
// otherwise the pictures; "·" and ":" as on the board. Letters stay apart from the text, so the
// window draws each as its picture and the command line as A ... J.
#pragma once

#include "engine/reasoning/sentence.h"
#include "model/puzzle_file.h"

#include <string_view>
#include <vector>

namespace zb {

enum class TippKind {
    Solved,    // the board is solved: said for nothing
    Mistakes,  // what is wrong with the digits set, all at once
    NextDigit, // the next digit, in two stages
    NoPath,    // the board has no path to tell (edited by hand): said for nothing
};

struct TippAdvice {
    TippKind kind = TippKind::NoPath;
    std::vector<ExplanationLine> first;  // stage 1: the mistakes, or where to look
    std::vector<ExplanationLine> second; // stage 2 of a next digit: the steps and the digit
    unsigned equations = 0;              // bit e: equation e (rows 0, 2, 3, columns 0, 2, 3) is marked
    unsigned letters = 0;                // bit l: stage 2 gives letter l's digit

    int stages() const { return kind == TippKind::NextDigit ? 2 : 1; }
    // Whether showing a stage of it costs time.
    bool paid() const { return kind == TippKind::Mistakes || kind == TippKind::NextDigit; }
    // The lines shown at `stage` (1 or 2): stage 2 repeats stage 1's lines before its own.
    std::vector<ExplanationLine> linesOf(int stage) const;
};

// `solutionKey`: the puzzle's key; `guess`: the player's digit per letter ('0' ... '9', ':' for
// none); `digitsShown`: the board shows the digits set ("Ziffern zeigen").
TippAdvice tippFor(const CellTexts& cells, std::string_view solutionKey, std::string_view guess, bool digitsShown);

} // namespace zb
