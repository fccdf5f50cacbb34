// Writing to standard output and standard error. Output is UTF-8 bytes; a failed write to
// standard output (a full disk, a closed pipe) is noticed at the end and turns into an error.
#pragma once

#include <QString>

#include <string>

namespace zb::cli {

inline constexpr const char* ProgramName = "zahlenbild-cli";

void writeOut(const std::string& text);
void writeOut(const QString& text);
void writeError(const QString& text);

// Hands what was written to standard output on now (a puzzle the moment it is made); a
// failure is kept like a failed write.
void flushOut();

// True once a write to standard output has failed; long outputs stop there.
bool outputFailed();

// "zahlenbild-cli: message" on standard error.
void reportError(const QString& message);

// Command-line arguments are bytes. Each becomes text with its well-formed UTF-8 decoded and
// every other byte b kept as the lone surrogate U+DC00 + b, so argumentBytes() gives back
// exactly the bytes given: a file name that is not UTF-8 is opened and written as it is.
QString argumentText(const char* bytes);
QByteArray argumentBytes(const QString& text);

// A file name as bytes, shown as text: UTF-8 as it is, any other byte as \xHH, and so are the
// bytes of controls, format characters (zero-width, bidirectional, tags ...) and line or
// paragraph separators, which would upset the terminal, hide or break the line.
QString shownFileName(const QByteArray& name);
// Any value from the command line as a message shows it: escaped like a file name, so an
// escape sequence in it never reaches the terminal.
QString shownValue(const QString& argument);

// Standard input, output or error closed at the start would be taken by the next file opened,
// and the messages would name that file's faults. Each closed one is opened on /dev/null in the
// direction it is not used, so any use fails as "nicht geöffnet". Called first thing.
void reopenClosedStandardDescriptors();

// Flushes standard output; false, with one message naming the reason and then `note`, when
// anything written to it was lost.
bool finishOutput(const QString& note = {});

} // namespace zb::cli
