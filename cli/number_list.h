// Numbers and ranges on the command line: "1-8,12", "all", and single bounded whole numbers,
// with German messages for every mistake.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zb::cli {

struct NumberList {
    std::vector<int> numbers; // in the order given, repeats kept
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Catalogue numbers 1 ... count: "all", or numbers and ranges separated by commas, at most
// `most` of them in all (repeats count). Spaces may stand around items, no other blank.
NumberList parseNumberList(const QString& text, int count, std::size_t most);

struct WholeNumber {
    std::uint64_t value = 0;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Every number on the command line is written in plain decimal digits, leading zeros allowed:
// no sign (neither + nor -), no blanks inside, no hexadecimal. Nothing when the text is not
// such a number or does not fit 64 bits.
std::optional<std::uint64_t> readWholeNumber(const QString& text);

// A decimal whole number in first ... last, digits only: nothing around it, not even a blank
// (a tab or line end in a script's variable is a mistake to show, not to guess past); option
// names the option in the message.
WholeNumber parseWholeNumber(const QString& text, std::uint64_t first, std::uint64_t last,
                             const QString& option);

} // namespace zb::cli
