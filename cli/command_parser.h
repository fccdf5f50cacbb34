// The command line of one command: its options, its German help text, and the common
// handling of --help, --version and mistakes.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace zb::cli {

class CommandParser {
public:
    // synopsis: what follows the command name in the usage line.
    CommandParser(QString command, QString synopsis, QString description);

    void addOption(const QCommandLineOption& option);
    void addPositional(const QString& name, const QString& description);

    // The exit status when the command is done already (help or version shown, or a mistake
    // reported); nothing when it should go on.
    std::optional<int> parse(const QStringList& arguments);

    const QCommandLineParser& parser() const { return parser_; }
    bool isSet(const QString& name) const { return parser_.isSet(name); }
    QString value(const QString& name) const { return parser_.value(name); }
    QStringList positionalArguments() const { return parser_.positionalArguments(); }

    QString helpText() const;
    // "zahlenbild-cli COMMAND: message" and a pointer to the help; returns ExitUsage.
    int usageError(const QString& message) const;

private:
    const QCommandLineOption* findOption(const QString& name) const;
    QString optionMistake(const QStringList& arguments) const;

    QString command_;
    QString synopsis_;
    QString description_;
    QList<QCommandLineOption> options_;
    QList<std::pair<QString, QString>> positionals_;
    QCommandLineParser parser_;
};

QString versionText();

} // namespace zb::cli
