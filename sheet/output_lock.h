// One print at a time for each output: a hidden lock file beside the output
// (".blatt.pdf.zahlenbild-cli-sperre"), created exclusively, held with flock() for the whole
// print and removed at its end. Outputs whose page names may overlap share one lock: the lock
// is named after the output without its page numbers, so "blatt-1.svg" (which is also page 1
// of "blatt.svg") and "blatt.svg" exclude each other. A second print waits a few seconds and
// then refuses in German; a stop signal ends the wait at once. A lock left by a print that was
// killed is recognised (its content is this tool's, and nobody holds it) and taken over; a
// file of that name that is not such a lock is never touched, and neither a symbolic link nor
// a FIFO there is followed or opened for long.
#pragma once

#include <QByteArray>
#include <QString>

namespace zb::cli {

class OutputLock {
public:
    // Tries for up to `waitMilliseconds`; ok() tells whether the lock is held, error() why not
    // (formatted for reportError).
    // A stop signal during the wait throws StopRequested.
    explicit OutputLock(const QByteArray& output, int waitMilliseconds = 3000);
    ~OutputLock();
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;

    bool ok() const { return fd_ >= 0; }
    const QString& error() const { return error_; }

    // The lock file of an output: two outputs with the same one cannot be printed at once.
    static QByteArray pathFor(const QByteArray& output);

private:
    enum class Attempt { Held, Busy, Failed };
    Attempt tryOnce();
    Attempt takeOverIfLeft();

    QByteArray path_;
    QByteArray shownOutput_;
    int fd_ = -1;
    int folder_ = -1; // the lock's folder, so the lock goes from it even if it is renamed meanwhile
    QString error_;
};

} // namespace zb::cli
