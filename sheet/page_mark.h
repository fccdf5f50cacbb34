// The mark every page of a worksheet carries: it names the output the page belongs to and the
// page's own file name, so a later print replaces or removes only pages of its own output that
// still stand where they were written. The mark is read where it stands in each format, never
// searched for: in a PDF the creator of its first object (the document information), in an
// SVG the comment on the line after the XML declaration, in a PNG a text chunk (plain or
// compressed) before the image data.
#pragma once

#include <QByteArray>
#include <QString>

#include <ctime>
#include <sys/types.h>

namespace zb::cli {

enum class WorksheetFormat { Pdf, Svg, Png };

// "Arbeitsblatt von zahlenbild-cli: Ausgabe blatt.svg, Datei blatt-2.svg": the file names
// without their folder, anything but letters, digits, '.' and '_' as %XX, so the mark is
// plain ASCII that no format has to escape.
QString pageMark(const QByteArray& output, const QByteArray& page);

// The keyword of the PNG text chunk that holds the mark.
inline constexpr const char* PngMarkKeyword = "Arbeitsblatt";

// The SVG with the mark as a comment on the line after its declaration.
QByteArray markedSvg(const QByteArray& svg, const QString& mark);

// What stands at a name: nothing, a page carrying the mark asked for, or something else, with
// the file's identity, so a later step can tell whether the name still holds the same file.
struct FoundAtName {
    enum class Kind { Nothing, MarkedPage, OtherFile, Folder, SymbolicLink, Unreadable };
    Kind kind = Kind::Nothing;
    int error = 0; // why it cannot be read (Unreadable)
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};
    bool present() const { return kind != Kind::Nothing; }
};

// Reads what stands at `path`: the mark of a regular file where its format keeps it, from at
// most its first 64 KiB. A symbolic link is never followed (the open refuses it), and a FIFO
// never blocks the open.
FoundAtName foundAtName(const QByteArray& path, WorksheetFormat format, const QString& mark);

// The mark as read from a file's first bytes; empty when there is none where it belongs.
QString markInPdf(const QByteArray& head);
QString markInSvg(const QByteArray& head);
QString markInPng(const QByteArray& head);

} // namespace zb::cli
