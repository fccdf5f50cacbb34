/*
 * Reads puzzles from a pipe or terminal while the input is still coming. next() parses the whole
 * lines gathered in buffer_ and asks readMore() for another piece whenever they do not yet settle
 * a record. Position, line count and record count are carried from call to call. Once error_ is
 * set the stream hands out nothing more, and its owner tells a fault from a plain end by that
 * text.
 */
#include "puzzle_stream.h"

#include "puzzle_source.h"
#include "terminal/console.h"
#include "terminal/message_text.h"
#include "terminal/system_errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zb::cli {

namespace {

constexpr std::size_t Chunk = 64 * 1024;

} // namespace

bool isArrivingInput(const QByteArray& fileName)
{
    // A name that cannot be looked up counts as not arriving, which leaves the message to the
    // caller's ordinary file path.
    struct stat status {};
    const int result = fileName == "-" ? ::fstat(STDIN_FILENO, &status) : ::stat(fileName.constData(), &status);
    return result == 0 && (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode));
}

PuzzleStream::PuzzleStream(const QByteArray& fileName, std::size_t limit)
    : shown_(fileName == "-" ? QStringLiteral("die Standardeingabe") : shownFileName(fileName)),
      shownName_(fileName == "-" ? QStringLiteral("-") : shownFileName(fileName)), limit_(limit)
{
    // Standard input is not ours to close, so the destructor leaves it open.
    owned_ = fileName != "-";
    fd_ = owned_ ? openInput(fileName) : STDIN_FILENO;
    if (fd_ < 0)
        error_ = QStringLiteral("%1: %2: %3\n").arg(QLatin1String(ProgramName), shown_, systemErrorText(errno));
}

PuzzleStream::~PuzzleStream()
{
    if (owned_ && fd_ >= 0)
        ::close(fd_);
}

// One more piece of the input; false at its end or on a failure (then error_).
bool PuzzleStream::readMore()
{
    char chunk[Chunk];
    for (;;) {
        waitForInput(fd_);
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        // An interrupted read, or one with nothing ready, is not a failure; it waits and tries
        // again.
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0) {
            error_ = QStringLiteral("%1: %2: Lesefehler: %3\n").arg(QLatin1String(ProgramName), shown_, systemErrorText(errno));
            return false;
        }
        read_ += static_cast<std::size_t>(n);
        // Bounds everything read so far, not the buffer, which next() shortens as it goes.
        if (read_ > limit_) {
            error_ = messageWith(QStringLiteral("%1: %2: zu groß für eine Rätseldatei (höchstens %3 MiB)\n"), ProgramName,
                                 shown_, limit_ / (1024 * 1024));
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
        if (read_ == static_cast<std::size_t>(n) || (read_ < 4 && n > 0)) {
            if (const QString encoding = foreignEncoding(buffer_); !encoding.isEmpty()) {
                error_ = messageWith(QStringLiteral("%1: %2: %3\n"), ProgramName, shown_, encoding);
                return false;
            }
        }
        return n > 0;
    }
}

bool PuzzleStream::next(PuzzleRecord& record)
{
    while (error_.isEmpty()) {
        // Only whole lines until the input has ended.
        const std::size_t lineEnd = buffer_.rfind('\n');
        // With "ab\ncd" gathered, 3 bytes are settled and "cd" waits for its newline. After the
        // end of input an unfinished last line counts too.
        const std::size_t settled = ended_ ? buffer_.size() : lineEnd == std::string::npos ? 0 : lineEnd + 1;
        if (settled >= start_) {
            const std::string_view text(buffer_.data() + start_, settled - start_);
            // Built anew each time, since appending to buffer_ can move the bytes under an old
            // view. The counts passed in keep line numbers true to the whole input.
            PuzzleFileReader reader = lines_ == 0 ? PuzzleFileReader(text) : PuzzleFileReader(text, lines_, records_);
            const bool got = reader.next(record);
            // A record or fault that touches the end of the gathered text may look different once
            // more lines come. It is then dropped, start_ stays put, and the same text is parsed
            // again with the next piece.
            if (ended_ || !reader.reachedEnd()) {
                if (reader.failed())
                    error_ = messageWith(QStringLiteral("%1:%2: %3\n"), shownName_, reader.errorLine(),
                       shownFileName(QByteArray::fromStdString(reader.error())));
                if (!got)
                    return false;
                start_ += reader.consumed();
                lines_ = reader.linesTaken();
                nameUnnamedRecord(record, ++records_);
                // What has been handed on goes, now and then, so the buffer stays small.
                if (start_ >= Chunk) {
                    buffer_.erase(0, start_);
                    start_ = 0;
                }
                return true;
            }
        }
        if (ended_)
            return false;
        // A plain end leads to one last pass over the rest of the buffer; a failure sets error_
        // and ends the loop.
        ended_ = !readMore();
    }
    return false;
}

} // namespace zb::cli
