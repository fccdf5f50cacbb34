// The solver's host over the window's controls and GameState.
#include "window_solver_host.h"

#include "uzahlo.h"

#include <QCoreApplication>

#include <array>

WindowSolverHost::WindowSolverHost(Tform10k& window)
    : window_(window)
    , puzzle_(window.gameState().puzzleChanges)
{
}

bool WindowSolverHost::stale() const
{
    return window_.gameState().puzzleChanges != puzzle_;
}

// The fields hold single-byte texts (letters, digits, operators).
std::string WindowSolverHost::cellField(int recordPosition) const
{
    const std::array<const QLineEdit*, zb::RecordCellCount> fields = {
        window_.E4, window_.E5, window_.E6, window_.E7, window_.E8,
        window_.E9, window_.E10, window_.E11, window_.E12, window_.E13,
        window_.E14, window_.E15, window_.E16, window_.E17, window_.E18,
    };
    return fields.at(static_cast<std::size_t>(recordPosition - 1))->text().toLatin1().toStdString();
}

void WindowSolverHost::clearListing()
{
    if (!stale())
        window_.LB3->clear();
}

void WindowSolverHost::appendListingLine(const std::string& line)
{
    if (!stale())
        window_.LB3->addItem(QString::fromStdString(line));
}

void WindowSolverHost::setEndCaption(const std::string& caption)
{
    if (stale())
        return;
    window_.L35->setText(QString::fromStdString(caption));
    window_.L35->adjustSize();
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
    return stale() || window_.gameState().solverIdle;
}
