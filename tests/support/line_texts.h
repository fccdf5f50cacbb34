// The lines of an explanation or a Tipp as the player reads them, one string a line.
#pragma once

#include "engine/reasoning/sentence.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zb::test {

inline QStringList textOf(const std::vector<ExplanationLine>& lines)
{
    QStringList text;
    for (const ExplanationLine& line : lines)
        text << QString::fromStdString(lineText(line));
    return text;
}

} // namespace zb::test
