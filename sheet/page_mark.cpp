/*
 * Makes the text that ties a page to its output and file name, and looks for it in files already
 * on disk, so this output's own pages can be told from other files. An SVG gets the text inserted
 * here after drawing, while PDF and PNG carry it in metadata set by their writers. For checking,
 * one open descriptor supplies both the file's identity and its first bytes; the reader for the
 * format extracts a mark from these, and only an exact match counts. Where a mark is written and
 * where its reader looks must therefore change together.
 */
#include "page_mark.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zb::cli {

namespace {

// A mark must lie wholly within these first 64 KiB; one further on is not found, and the file then
// counts as foreign.
constexpr qsizetype HeadSize = 64 * 1024;
const QByteArray SvgMarkStart = "<!-- ";
const QByteArray SvgMarkEnd = " -->";

QByteArray baseName(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// One read may deliver less than asked, so reading goes on until the buffer is full or the file
// ends. A read error also ends it, leaving a shorter head.
QByteArray readHead(int fd)
{
    QByteArray head(HeadSize, '\0');
    qsizetype size = 0;
    while (size < head.size()) {
        const ssize_t n = ::read(fd, head.data() + size, static_cast<std::size_t>(head.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        size += n;
    }
    head.truncate(size);
    return head;
}

// A PDF literal string "(...)" starting at `at`: its bytes with the escapes undone; `at`
// moves past it. Nothing when it does not close.
std::optional<QByteArray> literalString(const QByteArray& text, qsizetype& at)
{
    QByteArray bytes;
    // Balanced parentheses belong to the string: "(a(b)c)" gives "a(b)c", as only a ")" at depth 0
    // closes it. A byte after a backslash is taken as it stands and never counted.
    int depth = 0;
    for (++at; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\\' && at + 1 < text.size()) {
            bytes += text[++at];
            continue;
        }
        if (c == ')' && depth == 0) {
            ++at;
            return bytes;
        }
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        bytes += c;
    }
    return std::nullopt;
}

// A text string of a PDF: UTF-16BE after its byte order mark, else taken as Latin-1.
QString pdfText(const QByteArray& bytes)
{
    if (!bytes.startsWith("\xFE\xFF"))
        return QString::fromLatin1(bytes);
    QString text;
    // Two bytes make one UTF-16 unit, so FE FF 00 41 gives "A"; an odd last byte is dropped.
    for (qsizetype k = 2; k + 1 < bytes.size(); k += 2)
        text += QChar(static_cast<char16_t>((static_cast<unsigned char>(bytes[k]) << 8) | static_cast<unsigned char>(bytes[k + 1])));
    return text;
}

bool isPdfSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Four bytes from `at` must exist. The unsigned cast keeps bytes from 0x80 up from being
// sign-extended over the higher ones.
quint32 bigEndian(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (qsizetype k = 0; k < 4; ++k)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
    return value;
}

} // namespace

QString pageMark(const QByteArray& output, const QByteArray& page)
{
    // Hyphens are encoded too, as "--" may not stand in an XML comment: "blatt-1.svg" becomes
    // "blatt%2D1.svg". The result is plain ASCII, so it survives Latin-1 in every format.
    const auto encoded = [](const QByteArray& name) {
        return QString::fromLatin1(baseName(name).toPercentEncoding(QByteArray(), "-~"));
    };
    // Both names go in with a single arg() call. Chained calls would take the "%2" of an encoded
    // "%2D" in the first name for the second placeholder.
    return QStringLiteral("Arbeitsblatt von zahlenbild-cli: Ausgabe %1, Datei %2").arg(encoded(output), encoded(page));
}

QByteArray markedSvg(const QByteArray& svg, const QString& mark)
{
    // The 3 below is the length of "?>" and its newline, which puts the mark on the second line,
    // where markInSvg looks. Without a declaration the result is empty.
    const auto declarationEnd = svg.indexOf("?>\n");
    if (!svg.startsWith("<?xml ") || declarationEnd < 0)
        return {};
    QByteArray marked = svg;
    return marked.insert(declarationEnd + 3, SvgMarkStart + mark.toLatin1() + SvgMarkEnd + '\n');
}

// The document information comes first in the PDFs this tool writes: the header, comment
// lines, "1 0 obj", "<<", then "/Key (string)" entries up to ">>".
QString markInPdf(const QByteArray& head)
{
    qsizetype at = 0;
    while (at < head.size() && head[at] == '%')
        at = head.indexOf('\n', at) < 0 ? head.size() : head.indexOf('\n', at) + 1;
    if (!head.mid(at).startsWith("1 0 obj\n<<\n"))
        return {};
    // The length of the three pieces just matched: "1 0 obj", "<<" and their two newlines.
    at += 11;
    while (at < head.size()) {
        while (at < head.size() && isPdfSpace(head[at]))
            ++at;
        if (head.mid(at, 2) == ">>" || at >= head.size() || head[at] != '/')
            return {};
        qsizetype nameEnd = at + 1;
        while (nameEnd < head.size() && !isPdfSpace(head[nameEnd]) && head[nameEnd] != '(')
            ++nameEnd;
        const QByteArray key = head.mid(at + 1, nameEnd - at - 1);
        at = nameEnd;
        while (at < head.size() && isPdfSpace(head[at]))
            ++at;
        // A value of another kind ends the search, so the creator is found only when nothing but
        // literal strings comes before it.
        if (at >= head.size() || head[at] != '(')
            return {};
        const auto value = literalString(head, at);
        if (!value)
            return {};
        if (key == "Creator")
            return pdfText(*value);
    }
    return {};
}

// The line after the XML declaration, and only that line.
QString markInSvg(const QByteArray& head)
{
    const auto firstEnd = head.indexOf('\n');
    if (!head.startsWith("<?xml ") || firstEnd < 0 || !head.left(firstEnd).endsWith("?>"))
        return {};
    const auto secondEnd = head.indexOf('\n', firstEnd + 1);
    const QByteArray line = head.mid(firstEnd + 1, secondEnd < 0 ? -1 : secondEnd - firstEnd - 1);
    // A second line without its newline may have been cut off by the end of the head, so it is not
    // accepted.
    if (secondEnd < 0 || !line.startsWith(SvgMarkStart) || !line.endsWith(SvgMarkEnd))
        return {};
    return QString::fromLatin1(line.mid(SvgMarkStart.size(), line.size() - SvgMarkStart.size() - SvgMarkEnd.size()));
}

// The chunks from the signature on, each by its length, up to the image data.
QString markInPng(const QByteArray& head)
{
    if (!head.startsWith("\x89PNG\r\n\x1A\n"))
        return {};
    // The zero byte ends the keyword in the chunk; with it, a longer keyword that merely begins
    // the same does not match.
    const QByteArray keyword = QByteArray(PngMarkKeyword) + '\0';
    for (qsizetype at = 8; at + 8 <= head.size();) {
        const quint32 length = bigEndian(head, at);
        const QByteArray type = head.mid(at + 4, 4);
        if (type == "IDAT" || type == "IEND" || length > static_cast<quint32>(head.size() - at - 12))
            return {};
        const QByteArray data = head.mid(at + 8, length);
        // In the compressed case, qUncompress expects a four-byte big-endian size before the zlib
        // data, which PNG does not store; 00 00 10 00 supplies an estimate of 4096.
        if (type == "tEXt" && data.startsWith(keyword))
            return QString::fromLatin1(data.mid(keyword.size()));
        // A longer text is kept compressed: method 0 (zlib) after the keyword.
        if (type == "zTXt" && data.startsWith(keyword + '\0'))
            return QString::fromLatin1(qUncompress(QByteArray("\0\0\x10\0", 4) + data.mid(keyword.size() + 1)));
        // Length, type and checksum take 4 bytes each around the data: a first chunk of 13 data
        // bytes at 8 puts the next at 33.
        at += 12 + static_cast<qsizetype>(length);
    }
    return {};
}

FoundAtName foundAtName(const QByteArray& path, WorksheetFormat format, const QString& mark)
{
    FoundAtName found;
    // A symbolic link fails here with ELOOP instead of being followed, and a FIFO without a writer
    // does not block the open.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        found.kind = error == ENOENT ? FoundAtName::Kind::Nothing
            : error == ELOOP         ? FoundAtName::Kind::SymbolicLink
                                     : FoundAtName::Kind::Unreadable;
        found.error = error;
        return found;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        found.kind = FoundAtName::Kind::Unreadable;
        // Taken before close(), which may change errno.
        found.error = errno;
        ::close(fd);
        return found;
    }
    // These values let PageFiles notice, just before replacing the page, that another file has
    // taken the name or this one has changed.
    found.device = status.st_dev;
    found.inode = status.st_ino;
    found.size = status.st_size;
    found.modified = status.st_mtim;
    const bool regular = S_ISREG(status.st_mode);
    const QByteArray head = regular ? readHead(fd) : QByteArray();
    ::close(fd);
    if (!regular) {
        found.kind = S_ISDIR(status.st_mode) ? FoundAtName::Kind::Folder : FoundAtName::Kind::OtherFile;
        return found;
    }
    QString carried;
    switch (format) {
    case WorksheetFormat::Pdf: carried = markInPdf(head); break;
    case WorksheetFormat::Svg: carried = markInSvg(head); break;
    case WorksheetFormat::Png: carried = markInPng(head); break;
    }
    // A file without a readable mark yields an empty string, which no text from pageMark equals,
    // so it counts as another file.
    found.kind = carried == mark ? FoundAtName::Kind::MarkedPage : FoundAtName::Kind::OtherFile;
    return found;
}

} // namespace zb::cli
