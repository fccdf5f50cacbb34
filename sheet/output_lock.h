// One print at a time for each output: a hidden lock file beside the output
// (".blatt.pdf.zahlenbild-cli-sperre"), created exclusively, held with flock() for the whole
// print and removed at its end. A second print to the same output waits a few seconds and then
// refuses in German. A lock left by a print that was killed is recognised (its content is this
// tool's, and nobody holds it) and taken over; a file of that name that is not such a lock is
// never touched.
#pragma once

#include <QByteArray>
#include <QString>

namespace zb::cli {

class OutputLock {
public:
    // Tries for up to `waitMilliseconds`; ok() tells whether the lock is held, error() why not
    // (formatted for reportError).
    explicit OutputLock(const QByteArray& output, int waitMilliseconds = 3000);
    ~OutputLock();
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;

    bool ok() const { return fd_ >= 0; }
    const QString& error() const { return error_; }

private:
    enum class Attempt { Held, Busy, Failed };
    Attempt tryOnce();
    Attempt takeOverIfLeft();

    QByteArray path_;
    QByteArray shownOutput_;
    int fd_ = -1;
    QString error_;
};

} // namespace zb::cli
