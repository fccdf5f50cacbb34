// The ends a command cannot unwind from: memory used up where a library cannot pass the
// failure on, a fatal fault inside a library, an exception that reaches a place without a way
// out. Each still ends the program as the manual says: one German message, status 1, and the
// files a print was writing (its temporary files and its lock) removed. Nothing on the way may
// need memory, so the files are named in advance and the message is a fixed text.
#pragma once

#include <QByteArray>

namespace zb::cli {

// Installed first thing: the handlers of failed allocations and of std::terminate, and
// SIGXFSZ ignored, so a write beyond the file-size limit fails with EFBIG and is reported
// like a full disk instead of ending the program without a word.
void installAbruptEnds();

// A file this run made that goes if the run must end where it stands; forgotten again once
// it is put in place or removed.
void removeAtAbruptEnd(const QByteArray& path);
void keepAtAbruptEnd(const QByteArray& path);

// "zahlenbild-cli: MESSAGE", the named files removed, exit status 1. `message` is plain
// UTF-8 held by the program, written as it is.
[[noreturn]] void endAbruptly(const char* message);

inline constexpr const char* OutOfMemoryText = "nicht genug Speicher";

} // namespace zb::cli
