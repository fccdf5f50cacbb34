/*
 * Writes results to standard output and messages to standard error, and makes file names fit to
 * show. Output is buffered and its writes return no result; a failure stays in the stream's error
 * flag, which outputFailed reads during the work. A command calls finishOutput last, since only
 * the flush there shows whether the final bytes got out.
 */
#include "console.h"

#include "model/utf8_text.h"

#include <cstdio>
#include <string_view>

namespace zb::cli {

void writeOut(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void writeOut(const QString& text)
{
    writeOut(text.toStdString());
}

bool outputFailed()
{
    return std::ferror(stdout) != 0;
}

void writeError(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

void reportError(const QString& message)
{
    writeError(QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName), message));
}

QString shownFileName(const QByteArray& name)
{
    const std::string_view bytes(name.constData(), static_cast<std::size_t>(name.size()));
    QString shown;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t start = at;
        // Moves at past the character it reads, so start keeps the place where its bytes begin.
        const auto c = decodeUtf8(bytes, at);
        if (c && !isControlCharacter(*c) && !isBidiFormatting(*c)) {
            shown += QString::fromUtf8(bytes.data() + start, static_cast<qsizetype>(at - start));
            continue;
        }
        // Shown byte by byte, so nothing reaches the terminal that could upset it.
        const std::size_t end = c ? at : start + 1;
        // A refused character is shown with all its bytes, a malformed one just with its first, as
        // \xff; decoding then goes on at the next byte.
        for (std::size_t k = start; k < end; ++k)
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(bytes[k]), 2, 16, QLatin1Char('0'));
        at = end;
    }
    return shown;
}

bool finishOutput()
{
    // Both tests are needed: the flush can succeed although an earlier write failed.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    reportError(QStringLiteral("die Standardausgabe konnte nicht geschrieben werden"));
    return false;
}

} // namespace zb::cli
