/*
 * Draws, redraws and clears a single line on standard error while work reports its count through
 * advance(). Drawing waits for a delay since construction and then for a minimum time between
 * redraws. The object's own state says whether the line stands, and a copy of that goes to the
 * signal code, so a stop can clear the line as well. Output to the same terminal needs
 * beforeOutput() first, or it would be written into the line.
 */
#include "progress.h"

#include "console.h"
#include "stop_signals.h"

#include <cstdio>
#include <unistd.h>

namespace zb::cli {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Redraw = std::chrono::milliseconds(250);

// About a second before anything shows; ZAHLENBILD_PROGRESS_AFTER_MS sets another delay (the
// tests show it at once).
std::chrono::milliseconds showAfter()
{
    bool set = false;
    const int milliseconds = qEnvironmentVariableIntValue("ZAHLENBILD_PROGRESS_AFTER_MS", &set);
    // An unset, unreadable or negative value gives 1000; 0 is valid and means no delay.
    return std::chrono::milliseconds(set && milliseconds >= 0 ? milliseconds : 1000);
}

void writeToTerminal(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

// "1:23 min", or "12 s" under a minute.
QString duration(double seconds)
{
    // Rounded before the unit is chosen, so 59.6 seconds become "1:00 min" and not "60 s".
    const auto whole = static_cast<long>(seconds + 0.5);
    if (whole < 60)
        return QStringLiteral("%1 s").arg(whole);
    return QStringLiteral("%1:%2 min").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

Progress::Progress(QString what, std::size_t total)
    : enabled_(::isatty(STDERR_FILENO) == 1), what_(std::move(what)), total_(total), start_(Clock::now()),
      partStart_(start_), outputIsTerminal_(::isatty(STDOUT_FILENO) == 1)
{
}

Progress::~Progress()
{
    hide();
}

void Progress::restart(QString what, std::size_t total)
{
    what_ = std::move(what);
    total_ = total;
    // Only the estimate of the remaining time counts from here; start_ stays, so the delay before
    // the first drawing is not waited for again.
    partStart_ = Clock::now();
    lastDrawn_ = {}; // the new part shows at once

}

void Progress::advance(std::size_t done)
{
    if (!enabled_)
        return;
    const auto now = Clock::now();
    // After output the redraw interval is skipped, but not the first delay.
    if (now - start_ < showAfter() || (!hiddenForOutput_ && now - lastDrawn_ < Redraw))
        return;
    lastDrawn_ = now;
    hiddenForOutput_ = false;
    shown_ = true;
    // Set before the text is written, so a signal arriving in between still clears the line.
    setProgressLineShown(true);
    writeToTerminal(QStringLiteral("\r%1\x1b[K").arg(lineText(done)));
}

void Progress::hide()
{
    if (!shown_)
        return;
    shown_ = false;
    setProgressLineShown(false);
    writeToTerminal(QStringLiteral("\r\x1b[K"));
}

void Progress::beforeOutput()
{
    if (!shown_ || !outputIsTerminal_)
        return;
    hide();
    std::fflush(stdout);
    hiddenForOutput_ = true;
}

QString Progress::lineText(std::size_t done) const
{
    QString text = QStringLiteral("%1: ").arg(QLatin1String(ProgramName));
    text += total_ > 0 ? QStringLiteral("%1 von %2 %3").arg(done).arg(total_).arg(what_)
                       : QStringLiteral("%1 %2").arg(done).arg(what_);
    if (total_ > 0 && done > 0 && done < total_) {
        const double seconds = std::chrono::duration<double>(Clock::now() - partStart_).count();
        // Assumes the rest goes at the average pace of this part: 120 of 1000 done in 20 s gives
        // 20 / 120 * 880, about 147 s, shown as "2:27 min". A count of 0 is kept out above, as it
        // would divide by zero.
        text += QStringLiteral(", noch etwa ") + duration(seconds / static_cast<double>(done) * static_cast<double>(total_ - done));
    }
    return text;
}

} // namespace zb::cli
