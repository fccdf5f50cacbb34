// The solver's host over the window's listing and end mark, and the game's solver runs.
#include "window_solver_host.h"

#include "uzahlo.h"

#include <QCoreApplication>

WindowSolverHost::WindowSolverHost(Tform10k& window, zb::SolverRun run)
    : window_(window)
    , run_(run)
{
}

bool WindowSolverHost::stale() const
{
    return !window_.game().solverRunCurrent(run_);
}

// The fields hold single-byte texts (letters, digits, operators).
std::string WindowSolverHost::cellField(int recordPosition) const
{
    return window_.cellField(recordPosition)->text().toLatin1().toStdString();
}

void WindowSolverHost::clearListing()
{
    if (!stale())
        window_.solverListing()->clear();
}

void WindowSolverHost::appendListingLine(const std::string& line)
{
    if (!stale())
        window_.solverListing()->addItem(QString::fromStdString(line));
}

void WindowSolverHost::setEndCaption(const std::string& caption)
{
    if (stale())
        return;
    window_.solverEndMark()->setText(QString::fromStdString(caption));
    window_.solverEndMark()->adjustSize();
}

void WindowSolverHost::setSolutionKey(const std::string& key)
{
    window_.game().takeSolverKey(run_, key);
}

void WindowSolverHost::dispatchPendingEvents()
{
    QCoreApplication::processEvents();
}

// A stale run stops on its own account, whatever a later Enter has started by the time it
// looks.
bool WindowSolverHost::solverIdle() const
{
    return window_.game().solverRunShouldStop(run_);
}
