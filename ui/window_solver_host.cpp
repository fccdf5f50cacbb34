// The solver's host over the window's listing, end mark, flags and GameState.
#include "window_solver_host.h"

#include "uzahlo.h"

#include <QCoreApplication>


WindowSolverHost::WindowSolverHost(Tform10k& window)
    : window_(window)
    , puzzle_(window.puzzleChanges())
{
}

bool WindowSolverHost::stale() const
{
    return window_.puzzleChanges() != puzzle_;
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
    if (!stale())
        window_.gameState().solutionKey = key;
}

void WindowSolverHost::dispatchPendingEvents()
{
    QCoreApplication::processEvents();
}

// A new puzzle has asked for the stop through SolverIdle already; a stale run also stops on
// its own account, whatever SolverIdle says by the time it looks.
bool WindowSolverHost::solverIdle() const
{
    return stale() || window_.solverIdle();
}
