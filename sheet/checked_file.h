// An open file descriptor as a QIODevice that keeps the first failed write: what a writer
// that ignores the results of its writes (QPdfWriter does) could not write is still known,
// with its reason, and nothing is written after it, so a gap never hides in the file.
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace zb::cli {

class CheckedFile : public QIODevice {
public:
    // The descriptor stays open and owned by the caller.
    explicit CheckedFile(int fd);

    ~CheckedFile() override;

    // Writes out what is still held; the errno of the first write that failed, 0 when all
    // went through.
    int finish();
    // The errno of the first write that failed so far; 0 while all went through.
    int error() const { return error_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void writeOut(const char* data, qint64 size);

    int fd_;
    int error_ = 0;
    QByteArray held_; // gathered, so a writer's many small pieces are few system calls
};

} // namespace zb::cli
