#include "command_parser.h"

#include "terminal/console.h"
#include "exit_status.h"

namespace zb::cli {

namespace {

QString optionLabel(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString label = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        label += QLatin1Char(' ') + option.valueName();
    return label;
}

QString table(const QList<std::pair<QString, QString>>& rows)
{
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    QString text;
    for (const auto& row : rows)
        text += QStringLiteral("  %1  %2\n").arg(row.first.leftJustified(width), row.second);
    return text;
}

// An argument as the message shows it: bytes that are no UTF-8 as \xHH.
QString shownArgument(const QString& argument)
{
    return QLatin1Char('\'') + shownFileName(argumentBytes(argument)) + QLatin1Char('\'');
}

// An unknown option as it was written: "-x" or "--schnell" (a single-dash word is read as a
// long option, so the parser's name alone does not tell).
QString writtenOption(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        const QString written = argument.section(QLatin1Char('='), 0, 0);
        if (written == QLatin1Char('-') + name || written == QLatin1String("--") + name)
            return written;
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The options part of a command line: everything before a "--", after which every argument
// is a file name, however it begins.
QStringList optionsPart(const QStringList& arguments)
{
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    return end < 0 ? arguments : arguments.first(end);
}

} // namespace

QString versionText()
{
    return QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramName), QStringLiteral(ZB_VERSION));
}

CommandParser::CommandParser(QString command, QString synopsis, QString description)
    : command_(std::move(command)), synopsis_(std::move(synopsis)), description_(std::move(description))
{
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                 QStringLiteral("Zeigt diese Hilfe.")));
    addOption(QCommandLineOption(QStringLiteral("version"), QStringLiteral("Zeigt die Version.")));
}

void CommandParser::addOption(const QCommandLineOption& option)
{
    options_ << option;
    parser_.addOption(option);
}

void CommandParser::addPositional(const QString& name, const QString& description)
{
    positionals_.append({name, description});
}

std::optional<int> CommandParser::parse(const QStringList& arguments)
{
    QStringList withProgram = arguments;
    withProgram.prepend(QLatin1String(ProgramName));
    const bool parsed = parser_.parse(withProgram);
    // Help and version win over every other mistake on the line, as people expect; after "--"
    // they are file names like any other.
    const QStringList options = optionsPart(arguments);
    if (parser_.isSet(QStringLiteral("help")) || options.contains(QStringLiteral("--help"))
        || options.contains(QStringLiteral("-h"))) {
        writeOut(helpText());
        return finishOutput() ? ExitOk : ExitFailed;
    }
    if (parser_.isSet(QStringLiteral("version")) || options.contains(QStringLiteral("--version"))) {
        writeOut(versionText());
        return finishOutput() ? ExitOk : ExitFailed;
    }
    if (const QString mistake = optionMistake(arguments); !mistake.isEmpty())
        return usageError(mistake);
    if (!parsed)
        return usageError(parser_.errorText());
    return std::nullopt;
}

const QCommandLineOption* CommandParser::findOption(const QString& name) const
{
    for (const QCommandLineOption& option : options_)
        if (option.names().contains(name))
            return &option;
    return nullptr;
}

// Unknown options as written ("-x", "--schnell"), and options given more than once: a second
// --seed would otherwise silently win over the first.
QString CommandParser::optionMistake(const QStringList& arguments) const
{
    QStringList unknown;
    for (const QString& name : parser_.unknownOptionNames())
        unknown << shownArgument(writtenOption(arguments, name));
    if (unknown.size() == 1)
        return QStringLiteral("unbekannte Option %1").arg(unknown.front());
    if (!unknown.isEmpty())
        return QStringLiteral("unbekannte Optionen: %1").arg(unknown.join(QStringLiteral(", ")));

    // The parser names every option once for each time it was found, in order.
    QStringList repeated;
    QList<const QCommandLineOption*> seen;
    for (const QString& name : parser_.optionNames()) {
        const QCommandLineOption* option = findOption(name);
        const QString label = QStringLiteral("--") + option->names().constLast();
        if (seen.contains(option) && !repeated.contains(label))
            repeated << label;
        seen << option;
    }
    if (!repeated.isEmpty())
        return QStringLiteral("%1 %2 mehrfach angegeben; jede Option gilt nur einmal")
            .arg(repeated.join(QStringLiteral(", ")), repeated.size() == 1 ? QStringLiteral("ist") : QStringLiteral("sind"));
    return {};
}

QString CommandParser::helpText() const
{
    QString text = QStringLiteral("Aufruf: %1 %2 %3\n\n%4\n")
                       .arg(QLatin1String(ProgramName), command_, synopsis_, description_.trimmed());
    if (!positionals_.isEmpty())
        text += QStringLiteral("\nArgumente:\n") + table(positionals_);
    QList<std::pair<QString, QString>> rows;
    for (const QCommandLineOption& option : options_)
        rows.append({optionLabel(option), option.description()});
    text += QStringLiteral("\nOptionen:\n") + table(rows);
    return text;
}

int CommandParser::usageError(const QString& message) const
{
    writeError(QStringLiteral("%1 %2: %3\nMehr dazu: %1 %2 --help\n")
                   .arg(QLatin1String(ProgramName), command_, message));
    return ExitUsage;
}

} // namespace zb::cli
