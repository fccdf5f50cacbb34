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

// "-" reads standard input; any other name is opened exactly as given.
InputText readInputText(const QByteArray& fileName, std::size_t limit = MaxPuzzleInputSize);

} // namespace zb::cli
