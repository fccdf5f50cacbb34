/*
 * Starts the command-line tool as a child process and hands back what it printed and how it ended,
 * with helpers that prepare input files and look at what is left in a folder. A run goes from
 * environment and setup through start, input and waiting to the collected result. The helpers keep
 * no state between calls.
 */
#include "cli_run.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <dirent.h>

namespace cli_test {

// Small records, repeated to at least `size` bytes.
QByteArray manyRecords(qsizetype size)
{
    QByteArray text;
    // The last record may overshoot by up to 29 bytes: a size of 31 gives two 30-byte records, 60
    // bytes.
    text.reserve(size + SmallRecord.size());
    while (text.size() < size)
        text += SmallRecord;
    return text;
}

// Runs the tool without any display, so printing must manage on its own.
Run runCli(const QStringList& arguments, const QByteArray& input, const RunSetup& setup)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // Only the first "=" splits, so "A=b=c" sets A to "b=c". Coming after the removals, a setup
    // can put a display variable back.
    for (const QString& variable : setup.environment)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(environment);
    // Runs between fork and exec, so limits or closed descriptors affect the child and not the
    // test process.
    if (setup.inChild)
        process.setChildProcessModifier(setup.inChild);
    if (!setup.standardOutputFile.isEmpty())
        process.setStandardOutputFile(setup.standardOutputFile);
    if (!setup.workingDirectory.isEmpty())
        process.setWorkingDirectory(setup.workingDirectory);
    if (setup.shellCommand.isEmpty())
        process.start(QStringLiteral(ZB_CLI_PATH), arguments);
    else
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"), setup.shellCommand, QStringLiteral(ZB_CLI_PATH)} + arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Ends the child's standard input; a command reading "-" would otherwise wait for more.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    Run run;
    // A crash gives -1, as does a tool that never started.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The names in a folder as bytes, hidden ones too.
QList<QByteArray> namesIn(const QString& folder)
{
    QList<QByteArray> names;
    DIR* entries = ::opendir(QFile::encodeName(folder).constData());
    if (entries == nullptr)
        return names;
    while (const dirent* entry = ::readdir(entries))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    ::closedir(entries);
    // readdir promises no order, and tests compare with fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // On failure QVERIFY leaves only this helper; the calling test runs on, already marked failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace cli_test
