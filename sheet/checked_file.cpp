/*
 * Gathers written bytes in memory and passes them to the descriptor in larger batches, remembering
 * the first errno. Once that is set, later writes are refused. finish() must follow the last
 * write, because the destructor does not write out what is still held.
 */
#include "checked_file.h"

#include <cerrno>
#include <unistd.h>

namespace zb::cli {

namespace {

constexpr qint64 HeldAtMost = 64 * 1024;

} // namespace

CheckedFile::CheckedFile(int fd) : fd_(fd)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

CheckedFile::~CheckedFile() = default;

int CheckedFile::finish()
{
    writeOut(held_.constData(), held_.size());
    held_.clear();
    return error_;
}

qint64 CheckedFile::readData(char*, qint64)
{
    return -1;
}

qint64 CheckedFile::writeData(const char* data, qint64 size)
{
    if (error_ != 0)
        return -1;
    if (held_.size() + size > HeldAtMost) {
        writeOut(held_.constData(), held_.size());
        held_.clear();
        if (size >= HeldAtMost)
            writeOut(data, size);
        else
            held_.append(data, size);
    } else {
        held_.append(data, size);
    }
    // Success may only mean the bytes are held; their failure then shows in a later write or in
    // finish().
    return error_ != 0 ? -1 : size;
}

void CheckedFile::writeOut(const char* data, qint64 size)
{
    qint64 written = 0;
    while (error_ == 0 && written < size) {
        const ssize_t n = ::write(fd_, data + written, static_cast<std::size_t>(size - written));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno, so it counts as EIO, which also ends the loop.
        if (n <= 0)
            error_ = n < 0 ? errno : EIO;
        else
            written += n;
    }
}

} // namespace zb::cli
