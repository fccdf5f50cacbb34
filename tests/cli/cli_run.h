// Running the built zahlenbild-cli as a user runs it, for the command tests: its output, exit
// status and the files it leaves.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace cli_test {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// How a run differs from a plain one: more environment ("NAME=value"), something done in the
// child before the tool starts, standard output into a file.
struct RunSetup {
    QStringList environment;
    std::function<void()> inChild;
    QString standardOutputFile;
    // A shell command run instead of the tool itself, with the tool as $0 and the arguments
    // as $1 ...: for arguments that are bytes rather than text, and for pipelines.
    QString shellCommand;
    QString workingDirectory;
};

// The input size limit of the tool, 16 MiB, the same for files and standard input.
inline constexpr qsizetype InputLimit = 16 * 1024 * 1024;
// The smallest record: fifteen one-character lines.
inline const QByteArray SmallRecord = "A\n+\nA\nA\n+\n+\n+\nA\n+\nA\nA\nA\n+\nA\nA\n";
inline const QByteArray Record1 = "[1\nAB\n*\nBC\nDEF\n+\n+\n:\nGCC\n:\nBC\nE\nGDE\n-\nCF\nGBF\n3247681:::\n";

// Small records, repeated to at least `size` bytes.
QByteArray manyRecords(qsizetype size);

// Runs the tool without any display, so printing must manage on its own.
Run runCli(const QStringList& arguments, const QByteArray& input = {}, const RunSetup& setup = {});

// The names in a folder as bytes, hidden ones too.
QList<QByteArray> namesIn(const QString& folder);

QByteArray fileContent(const QString& path);
void writeFile(const QString& path, const QByteArray& content);

} // namespace cli_test
