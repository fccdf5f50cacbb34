/*
 * Carries text between the program and its standard streams, and command-line bytes to text and
 * back. The first failure on standard output is kept in one variable that the write and flush
 * functions share, and finishOutput() turns it into a message at the end. Values shown in messages
 * go back to their bytes first and are then escaped, so arguments and file names follow one path.
 */
#include "console.h"

#include "model/utf8_text.h"
#include "system_errors.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace zb::cli {

namespace {

// Why the first write to standard output failed; 0 while none has.
int outputError = 0;

} // namespace

void writeOut(const std::string& text)
{
    // Only the first failure is kept, since later ones tend to follow from it. EIO stands in when
    // the library left no reason in errno.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && outputError == 0)
        outputError = errno != 0 ? errno : EIO;
}

void flushOut()
{
    errno = 0;
    if (std::fflush(stdout) != 0 && outputError == 0)
        outputError = errno != 0 ? errno : EIO;
}

void writeOut(const QString& text)
{
    writeOut(text.toStdString());
}

bool outputFailed()
{
    return outputError != 0 || std::ferror(stdout) != 0;
}

void writeError(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

void reportError(const QString& message)
{
    // Both values go in with one arg() call, so a "%2" inside the message stays as it is.
    writeError(QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName), message));
}

QString argumentText(const char* bytes)
{
    const std::string_view text(bytes);
    QString decoded;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        if (decodeUtf8(text, at)) {
            decoded += QString::fromUtf8(text.data() + start, static_cast<qsizetype>(at - start));
            continue;
        }
        // Relies on decodeUtf8() leaving `at` in place when it fails. The byte 0xFF becomes
        // U+DCFF, and decoding goes on with the next byte.
        decoded += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(text[at])));
        ++at;
    }
    return decoded;
}

QByteArray argumentBytes(const QString& text)
{
    QByteArray bytes;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t c = text[k].unicode();
        // The range starts at 0xDC80 because bytes below 0x80 are well-formed UTF-8 and are not
        // escaped. The second half of a real pair can lie in it too (U+1F480 is D83D DC80), which
        // is why pairs are skipped whole below.
        const bool escapedByte = c >= 0xDC80 && c <= 0xDCFF;
        if (escapedByte) {
            bytes += static_cast<char>(c - 0xDC00);
            continue;
        }
        // A pair of surrogates is one character; keep it whole.
        const qsizetype length = QChar::isHighSurrogate(c) && k + 1 < text.size() ? 2 : 1;
        bytes += text.mid(k, length).toUtf8();
        k += length - 1;
    }
    return bytes;
}

QString shownFileName(const QByteArray& name)
{
    const std::string_view bytes(name.constData(), static_cast<std::size_t>(name.size()));
    QString shown;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t start = at;
        const auto c = decodeUtf8(bytes, at);
        if (c && !isControlCharacter(*c) && !isFormatCharacter(*c) && !isLineOrParagraphSeparator(*c)) {
            shown += QString::fromUtf8(bytes.data() + start, static_cast<qsizetype>(at - start));
            continue;
        }
        // Shown byte by byte, so nothing reaches the terminal that could upset it.
        const std::size_t end = c ? at : start + 1;
        // A character that decodes but must not be shown gives one escape for each of its bytes:
        // U+200B becomes \xe2\x80\x8b. A byte that does not decode gives just one.
        for (std::size_t k = start; k < end; ++k)
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(bytes[k]), 2, 16, QLatin1Char('0'));
        at = end;
    }
    return shown;
}

QString shownValue(const QString& argument)
{
    return shownFileName(argumentBytes(argument));
}

void reopenClosedStandardDescriptors()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Only EBADF means closed; the ascending order of the loop is what makes the descriptor
        // opened below the right one.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free descriptor, which is this one: the lower ones are open.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (opened != fd && opened >= 0)
            ::close(opened);
    }
}

bool finishOutput(const QString& note)
{
    // Cleared so that a reason left by some earlier call is not reported for this flush. A flush
    // that succeeds still counts as failed when an earlier write was lost.
    errno = 0;
    if (std::fflush(stdout) == 0 && !outputFailed())
        return true;
    const int error = outputError != 0 ? outputError : errno != 0 ? errno : EIO;
    reportError(QStringLiteral("die Standardausgabe konnte nicht geschrieben werden (%1)%2")
                    .arg(systemErrorText(error), note));
    return false;
}

} // namespace zb::cli
