#include "console.h"

#include <cstdio>

namespace zb::cli {

void writeOut(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void writeOut(const QString& text)
{
    writeOut(text.toStdString());
}

void writeError(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

void reportError(const QString& message)
{
    writeError(QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName), message));
}

bool finishOutput()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    reportError(QStringLiteral("die Standardausgabe konnte nicht geschrieben werden"));
    return false;
}

} // namespace zb::cli
