// The tool's commands; each takes the arguments after its name and returns the exit status.
#pragma once

#include <QStringList>

namespace zb::cli {

int runSolve(const QStringList& arguments);
int runCheck(const QStringList& arguments);
int runGenerate(const QStringList& arguments);
int runPrint(const QStringList& arguments);
int runExplain(const QStringList& arguments);
int runTipp(const QStringList& arguments);

} // namespace zb::cli
