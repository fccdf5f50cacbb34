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

enum class PathRule : std::uint8_t {
    FreeDigit, // Vergeben: one digit is left for a letter
    OnlyPlace, // Nur hier: with ten letters, a digit only one letter can still take
    Units,     // Einerstelle
    Compute,   // Ausrechnen: two numbers of an equation known, the third follows
    OneDigit,  // Einstellig: an equation of one-digit numbers checked through
    Sizes,     // Größen: the leading digit from the smallest and largest values
    Column,    // Spalte: a column with the carry from the places below
    LastTwo,   // Letzte zwei Stellen: a product's last two places it
    Combine,   // Zusammenlegen: two equations added or subtracted
    Try,       // Probieren: a digit tried and refuted
};

struct Deduction {
    PathRule rule = PathRule::FreeDigit;
    int equation = -1, equation2 = -1;
    int place = -1;              // Units, Column: the place (0 units)
    int letter = -1;             // the letter the sentence is about
    int digit = -1;              // FreeDigit, OnlyPlace: the digit
    Candidates after{};          // the candidates once the deduction is applied
    bool contradiction = false;  // nothing is left for some letter, or the equation fails
    unsigned reads = 0;          // bit l: the deduction read letter l's digits
    std::int64_t size = 0;       // the largest number its sentence writes
    int word = -1;               // Compute: the word computed; Sizes: the word bounded (0 a, 1 b, 2 c)
    int carry = -1;              // Column: the carry into the place
    // Sizes: the smallest values of the two other words and the bound they give, then the
    // largest ones and theirs; -1 where that side is not used.
    std::array<std::int64_t, 6> figures{-1, -1, -1, -1, -1, -1};
    std::optional<LinearRelation> combined; // Combine: what the two equations give together
    // Sizes: the digits the bounds were worked out from where a plain bound (each open letter
    // 0 to 9) is not enough; empty (all 0) for a plain bound.
    Candidates bounds{};
};

} // namespace zb
