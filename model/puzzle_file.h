// Puzzle files: the catalogue's own record format, read and written by the command-line
// tool. A file is a sequence of records, each
//
//   [name          optional header line; its rest is the puzzle's name: UTF-8 of at most
//                  MaxPuzzleNameLength characters, no controls, no format characters
//                  (bidirectional ones among them), no line or paragraph separators, at
//                  most MaxMarksOnOneCharacter combining marks on one character
//   fifteen cells  in record order: words of 1 to 8 characters 'A' ... 'J', '0' ... '9',
//                  operators exactly one of "+", "-", "*", ":"
//   key            optional: ten characters, a distinct digit for every letter that occurs
//                  in the words and ':' for every other letter
//
// optionally closed by the end mark "[#" and a line with the number of records, so the
// shipped catalogue is a puzzle file too.
//
// Telling a key line from the next record's first cell: after the fifteenth cell, a line of
// exactly ten characters that does not begin with '[' is the record's key line. A word has at
// most eight characters, so it can never be mistaken for one; a ten-character line that is not
// a proper key is refused as a key, which gives the clearer message.
//
// Lines may end in "\n" or "\r\n"; empty lines are allowed only at the end of the file, and a
// UTF-8 byte order mark at the start is skipped. Anything else is refused with the number of
// the offending line (from 1) and a short German message. Plain C++, so it can be fuzzed.
//
// The reader walks the text line by line and hands out one record at a time, so reading
// costs nothing beyond the text itself and the record in hand.
#pragma once

#include "board.h"
#include "letters.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

inline constexpr std::size_t MaxPuzzleWordLength = 8;
// Enough for any title above a puzzle; the printed page shortens longer ones anyway.
inline constexpr std::size_t MaxPuzzleNameLength = 80;
// Combining marks on one character of a name: Vietnamese needs two, a few scripts three or
// four; more only stack up through the lines above.
inline constexpr std::size_t MaxMarksOnOneCharacter = 4;

struct PuzzleRecord {
    std::string name; // empty when the record has no header line (or an empty one)
    CellTexts cells;
    std::string key; // empty when the record has no key line
    int line = 0;    // the record's first line in its file, from 1

    friend bool operator==(const PuzzleRecord&, const PuzzleRecord&) = default;
};

// Either the records of a whole file or the first fault found; never both.
struct PuzzleFileContent {
    std::vector<PuzzleRecord> records;
    int errorLine = 0;
    std::string error;
    bool ok() const { return error.empty(); }
};

// The records of a text one at a time. next() fills the next record and returns true; it
// returns false at the end of the text or at the first fault, which failed() then tells.
class PuzzleFileReader {
public:
    explicit PuzzleFileReader(std::string_view text);
    // For a text that is still arriving, read again from a record's start: `text` begins
    // after `linesBefore` lines holding `recordsBefore` records (no byte order mark there).
    PuzzleFileReader(std::string_view text, int linesBefore, std::size_t recordsBefore);

    bool next(PuzzleRecord& record);

    bool failed() const { return !error_.empty(); }
    int errorLine() const { return errorLine_; }
    // The fault in German; a byte of the text that is no UTF-8 stands in it as it is, for the
    // caller to show escaped.
    const std::string& error() const { return error_; }

    // The bytes of the text taken so far, and the lines they hold.
    std::size_t consumed() const { return size_ - rest_.size(); }
    int linesTaken() const { return lineNumber_; }
    // Whether the last next() looked at the end of the text (only empty lines or nothing
    // left): with more text to come, its answer could have been another.
    bool reachedEnd() const { return reachedEnd_; }

private:
    bool takeLine(std::string_view& line);
    bool restIsBlank() const;
    bool refuse(int line, std::string message);
    bool readEndMark();
    bool readCells(PuzzleRecord& record);
    bool readKey(PuzzleRecord& record);

    std::string_view rest_;
    std::size_t size_ = 0;
    int lineNumber_ = 0; // of the line taken last
    std::size_t recordCount_ = 0;
    bool ended_ = false;
    mutable bool reachedEnd_ = false;
    int errorLine_ = 0;
    std::string error_;
};

// Every record of a text, or its first fault.
PuzzleFileContent readPuzzleFile(std::string_view text);

// The record as lines of a puzzle file, each ending in "\n": the header only when the record
// has a name, the key only when it has one.
std::string formatPuzzleRecord(const PuzzleRecord& record);

// Which of the letters 'A' ... 'J' occur in the nine words.
std::array<bool, LetterCount> lettersInWords(const CellTexts& cells);

// Empty when the key fits the letters in use (a distinct digit for each, ':' elsewhere);
// otherwise what is wrong with it, in German.
std::string keyFault(std::string_view key, const std::array<bool, LetterCount>& lettersUsed);

} // namespace zb
