/*
 * Reads an input into one growing buffer and hands back either its bytes or a formatted message,
 * never both. The input is opened without blocking and its kind and size are checked; then a loop
 * waits, reads and grows the buffer until read reports the end. The limit is tested before the
 * loop for regular files and after each read for everything, since a pipe has no size to ask for.
 * The encoding is judged last, on the finished text.
 */
#include "input_text.h"

#include "terminal/console.h"
#include "terminal/message_text.h"
#include "terminal/stop_signals.h"
#include "terminal/system_errors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zb::cli {

namespace {

constexpr std::size_t FirstCapacity = 64 * 1024;

// Closes an opened file on every way out of readInputText; standard input is only borrowed and
// stays open. Copying is ruled out because two copies would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd, bool owned) : fd_(fd), owned_(owned) {}
    ~Descriptor()
    {
        if (owned_ && fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
    bool owned_;
};

} // namespace

int openInput(const QByteArray& fileName)
{
    const int fd = ::open(fileName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Blocking again for the reads, which are only made once poll says they do not block.
    if (fd >= 0) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags != -1)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

void waitForInput(int fd)
{
    waitUntilReadable(fd);
}

QString foreignEncoding(std::string_view head)
{
    const auto starts = [head](std::string_view bytes) { return head.substr(0, bytes.size()) == bytes; };
    using namespace std::string_view_literals;
    // UTF-32 must be tested first: its little-endian mark FF FE 00 00 begins with the UTF-16 mark
    // FF FE. The sv suffix keeps the zero bytes, at which a plain C string would end.
    if (starts("\xFF\xFE\0\0"sv) || starts("\0\0\xFE\xFF"sv))
        return QStringLiteral("UTF-32 wird nicht gelesen, nur UTF-8");
    // An "A" in UTF-16 without a mark is 41 00 or 00 41: exactly one byte is zero, so the OR of
    // the two is the other one, which must be ASCII.
    const bool zeroBesideAscii = head.size() >= 2 && (head[0] == '\0') != (head[1] == '\0')
        && static_cast<unsigned char>(head[0] | head[1]) < 0x80;
    if (starts("\xFF\xFE"sv) || starts("\xFE\xFF"sv) || zeroBesideAscii)
        return QStringLiteral("UTF-16 wird nicht gelesen, nur UTF-8");
    return {};
}

InputText readInputText(const QByteArray& fileName, std::size_t limit)
{
    InputText input;
    const bool standardInput = fileName == "-";
    const QString shown = standardInput ? QStringLiteral("die Standardeingabe") : shownFileName(fileName);
    // Drops whatever was read and moves `input` out, so each caller has to return the result at
    // once.
    const auto fail = [&](const QString& reason) {
        input.data_.reset();
        input.size_ = 0;
        input.error_ = messageWith(QStringLiteral("%1: %2: %3\n"), ProgramName, shown, reason);
        return std::move(input);
    };
    const auto tooLarge = [&] {
        return fail(QStringLiteral("zu groß für eine Rätseldatei (höchstens %1 MiB)").arg(limit / (1024 * 1024)));
    };

    const Descriptor fd(standardInput ? STDIN_FILENO : openInput(fileName), !standardInput);
    if (fd.get() < 0) {
        // A socket cannot be opened as a file; say so rather than "no such device".
        const int error = errno;
        struct stat named {};
        if (error == ENXIO && ::stat(fileName.constData(), &named) == 0 && S_ISSOCK(named.st_mode))
            return fail(QStringLiteral("das ist ein Socket, keine Datei"));
        return fail(systemErrorText(error));
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        return fail(systemErrorText(errno));
    // open accepts a directory for reading, so it has to be refused here.
    if (S_ISDIR(status.st_mode))
        return fail(systemErrorText(EISDIR));
    std::size_t capacity = FirstCapacity;
    if (S_ISREG(status.st_mode)) {
        if (static_cast<std::size_t>(status.st_size) > limit)
            return tooLarge();
        // A file of 2048 bytes gets 2049: after the first full read one byte is still free, and
        // the next read can return 0 without a larger buffer.
        capacity = static_cast<std::size_t>(status.st_size) + 1; // one more to see the end
    }

    // realloc moves large blocks by remapping pages, so growing never holds two copies.
    for (;;) {
        if (input.size_ == capacity || !input.data_) {
            // One byte past the limit is enough to notice an input that is too large, so doubling
            // stops there.
            if (input.data_)
                capacity = std::min(capacity * 2, limit + 1);
            char* grown = static_cast<char*>(std::realloc(input.data_.get(), capacity));
            if (grown == nullptr)
                return fail(systemErrorText(ENOMEM));
            // realloc has already taken over the old block, so it is released, not freed a second
            // time by reset. Had realloc failed, data_ would still own it.
            input.data_.release();
            input.data_.reset(grown);
        }
        waitForInput(fd.get());
        const ssize_t n = ::read(fd.get(), input.data_.get() + input.size_, capacity - input.size_);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0)
            return fail(QStringLiteral("Lesefehler: %1").arg(systemErrorText(errno)));
        if (n == 0)
            break;
        input.size_ += static_cast<std::size_t>(n);
        if (input.size_ > limit)
            return tooLarge();
    }
    if (const QString encoding = foreignEncoding(input.text()); !encoding.isEmpty())
        return fail(encoding);
    return input;
}

} // namespace zb::cli
