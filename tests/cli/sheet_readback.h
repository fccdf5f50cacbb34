// Reading back what `print` writes: running the tool, a PDF page's text (poppler's
// pdftotext) and page count (pdfinfo). Shared by the worksheet tests.
#pragma once

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace sheet_readback {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

inline Run runCli(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZB_CLI_PATH), arguments);
    if (!process.waitForFinished(300000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

enum class TextOrder { Layout, Drawn };

// One page's text (1-based), ligatures written out ("ﬀ" as "ff"): as pdftotext reads the
// page's layout, or in the order it was drawn (a path line after its board's key row, where
// the layout reading may pull key entries in between lines).
inline QString pdfPageText(const QString& pdf, int page, TextOrder order = TextOrder::Layout)
{
    QStringList arguments{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                          pdf, QStringLiteral("-")};
    if (order == TextOrder::Drawn)
        arguments.prepend(QStringLiteral("-raw"));
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("(pdftotext, poppler-utils from scripts/deps, does not run)");
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

inline int pdfPageCount(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(60000);
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// A solution page's text without its head's page number, which pdftotext may put anywhere.
inline QString pathText(QString page)
{
    return withoutSpaces(page.remove(QRegularExpression(QStringLiteral("Lösungen, Seite \\d+ von \\d+"))));
}

inline QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

// `print` with the options into `name` in the folder; the file's path, or empty when the
// tool failed.
inline QString printInto(const QTemporaryDir& dir, const QStringList& options, const QString& name)
{
    const QString output = dir.filePath(name);
    const Run run = runCli(QStringList{QStringLiteral("print")} + options + QStringList{QStringLiteral("--output"), output});
    return run.exitCode == 0 ? output : QString();
}

// The worksheet tests' base: a folder of their own, and `print` into it.
class SheetTest : public QObject {
protected:
    QTemporaryDir dir_;

    QString print(const QStringList& options, const QString& name = QStringLiteral("blatt.pdf"))
    {
        return printInto(dir_, options, name);
    }
};

} // namespace sheet_readback
