// One deduction of the person's path: a rule applied to one equation (or two) with what is
// known, and what it leaves of the letters' digits. It keeps what its sentence needs, and which
// letters' digits it read, so the path can tell which earlier deductions it rests on.
#pragma once

#include "engine/reasoning/reasoning_puzzle.h"
#include "engine/reasoning/linear_relation.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zb {

// Each rule by the name its sentences and the legend give it (the table's `name`), in ASCII.
enum class PathRule : std::uint8_t {
    Vergeben,          // one digit is left for a letter
    NurHier,           // with ten letters, a digit only one letter can still take
    Einerstelle,       // the units of an equation
    Ausrechnen,        // two numbers of an equation known, the third follows
    Einstellig,        // an equation of one-digit numbers checked through
    Groessen,          // Größen: the leading digit from the smallest and largest values
    Spalte,            // a column with the carry from the places below
    LetzteZweiStellen, // Letzte zwei Stellen: a product's last two places
    Uebertrag,         // Übertrag: a column decides the carry into it, and so the column below
    Zusammenlegen,     // two equations added or subtracted
    Probieren,         // a digit tried and refuted
};

struct Deduction {
    PathRule rule = PathRule::Vergeben;
    int equation = -1, equation2 = -1;
    int place = -1;              // Einerstelle, Spalte, Uebertrag: the place (0 units); Uebertrag: the
                                 // place below the column that decides its carry
    int letter = -1;             // the letter the sentence is about
    int digit = -1;              // Vergeben, NurHier: the digit
    Candidates after{};          // the candidates once the deduction is applied
    bool contradiction = false;  // nothing is left for some letter, or the equation fails
    unsigned reads = 0;          // bit l: the deduction read letter l's digits
    std::int64_t size = 0;       // the largest number its sentence writes
    int word = -1;               // Ausrechnen: the word computed; Groessen: the word bounded (0 a, 1 b, 2 c)
    int carry = -1;              // Spalte: the carry into the place; Uebertrag: the carry out of it
    // Groessen: the smallest values of the two other words and the bound they give, then the
    // largest ones and theirs; -1 where that side is not used.
    std::array<std::int64_t, 6> figures{-1, -1, -1, -1, -1, -1};
    std::optional<LinearRelation> combined; // Zusammenlegen: what the two equations give together
    // Groessen: the digits the bounds were worked out from where a plain bound (each open letter
    // 0 to 9) is not enough; empty (all 0) for a plain bound.
    Candidates bounds{};
};

} // namespace zb
