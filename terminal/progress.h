// A one-line progress on standard error for long work: "zahlenbild-cli: 120 von 1000 Aufgaben
// geprüft, noch etwa 1:23 min". Shown only when standard error is a terminal and the work
// has run for about a second, redrawn a few times a second, and cleared when the work ends
// (or stops on a signal), so it never stays on the screen and never reaches a file or pipe.
#pragma once

#include <QString>

#include <chrono>
#include <cstddef>

namespace zb::cli {

class Progress {
public:
    // `what` follows the count: "Aufgaben geprüft"; a total of 0 is unknown.
    Progress(QString what, std::size_t total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // The work done so far; redraws when a redraw is due.
    void advance(std::size_t done);
    // Another part of the work, counted afresh; the clock goes on.
    void restart(QString what, std::size_t total);
    // Clears the line now; the next advance() draws it again.
    void hide();
    // Before a line of output: clears the progress when standard output is the terminal too,
    // and the next advance() puts it back under the output at once.
    void beforeOutput();

private:
    QString lineText(std::size_t done) const;

    bool enabled_ = false;
    QString what_;
    std::size_t total_ = 0;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point partStart_;
    std::chrono::steady_clock::time_point lastDrawn_;
    bool shown_ = false;
    bool outputIsTerminal_ = false;
    bool hiddenForOutput_ = false;
};

} // namespace zb::cli
