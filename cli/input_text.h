// A puzzle input read whole into memory: a file, named by its bytes, or standard input ("-").
// Every read is checked, so a failed read is an error and never taken for the end of the
// input; files and standard input stop at the same size; the buffer grows in place, so the
// memory stays near the input's size.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace zb::cli {

// No puzzle file comes near this: the catalogue of 32 puzzles is 2 KiB.
inline constexpr std::size_t MaxPuzzleInputSize = 16 * 1024 * 1024;

class InputText {
public:
    std::string_view text() const { return {data_.get(), size_}; }
    // Formatted for standard error ("zahlenbild-cli: NAME: reason"); empty when read.
    const QString& error() const { return error_; }
    bool ok() const { return error_.isEmpty(); }

    friend InputText readInputText(const QByteArray& fileName, std::size_t limit);

private:
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    std::unique_ptr<char, Free> data_;
    std::size_t size_ = 0;
    QString error_;
};

// "-" reads standard input; any other name is opened exactly as given. Opening never blocks
// (a FIFO without a writer is waited for like any input), and a stop signal ends every wait
// (StopRequested).
InputText readInputText(const QByteArray& fileName, std::size_t limit = MaxPuzzleInputSize);

// "UTF-16 wird nicht gelesen, nur UTF-8" when an input's first bytes show another encoding
// (a byte order mark, or a zero byte beside an ASCII one); empty otherwise.
QString foreignEncoding(std::string_view head);

// Opens an input as given, without blocking on a FIFO and never blocking a read later:
// readable() waits for each piece. -1 with errno on a failure.
int openInput(const QByteArray& fileName);
// Waits until `fd` has something to read or has ended; a stop signal throws StopRequested.
void waitForInput(int fd);

} // namespace zb::cli
