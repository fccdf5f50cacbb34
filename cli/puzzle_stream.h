// Puzzles read from a pipe or a terminal as they arrive: each record is handed on as soon as
// its last line is there (a record without a key line once the next line shows it has none),
// so a command answers every puzzle while the writer is still at work. Only the record being
// read is held; the input stops at the same size as a file.
#pragma once

#include "input_text.h"
#include "model/puzzle_file.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace zb::cli {

// Whether a named input ("-" for standard input) is a pipe or a terminal, read as it comes.
bool isArrivingInput(const QByteArray& fileName);

class PuzzleStream {
public:
    explicit PuzzleStream(const QByteArray& fileName, std::size_t limit = MaxPuzzleInputSize);
    ~PuzzleStream();
    PuzzleStream(const PuzzleStream&) = delete;
    PuzzleStream& operator=(const PuzzleStream&) = delete;

    // The next record, named like a file's; false at the end or at a fault (then error()).
    bool next(PuzzleRecord& record);
    // "zahlenbild-cli: NAME: reason\n" or "NAME:LINE: message\n" for standard error; empty
    // while all is well.
    const QString& error() const { return error_; }

private:
    bool readMore();

    int fd_ = -1;
    bool owned_ = false;
    QString shown_;     // in messages about reading
    QString shownName_; // before a line number
    std::size_t limit_;
    std::string buffer_;
    std::size_t start_ = 0; // where the next record begins in the buffer
    std::size_t read_ = 0;  // bytes read in all
    int lines_ = 0;         // lines before the next record
    std::size_t records_ = 0;
    bool ended_ = false;
    QString error_;
};

} // namespace zb::cli
