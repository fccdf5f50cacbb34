// The penalties in words; see penalty_texts.h.
#include "game/penalty_texts.h"

#include "model/clock_text.h"
#include "model/game_state.h"

namespace zb {

std::string hintCostSentence()
{
    // The quotation marks are written as UTF-8 bytes, so the string does not depend on how the
    // source file is read.
    return "\xE2\x80\x9EHilfe geben\xE2\x80\x9C deckt eine fehlende oder falsche Ziffer auf: " + minutesText(HintPenalty) + ".";
}

std::string tippStageCost()
{
    // No full stop here: the phrase is set into longer sentences and into brackets.
    return minutesText(TippStagePenalty) + " je Stufe";
}

std::string tippCostSentence()
{
    // The literal is broken after \xA4 because a hex escape takes every hex digit that follows,
    // and the "c" of "chste" is one.
    return "F2 gibt einen Tipp: alle Fehler in den Ziffern auf einmal, oder wo die n\xC3\xA4" "chste Ziffer zu finden ist (" +
           minutesText(TippStagePenalty) + "); F2 noch einmal zeigt den Weg und die Ziffer (" +
           minutesText(TippStagePenalty) + "). Was schon gezeigt wurde, zeigt F2 umsonst wieder; bei gel\xC3\xB6ster "
           "Aufgabe kostet es nichts.";
}

std::string solverCostSentence()
{
    return "Die Eingabetaste l\xC3\xA4sst den Computer alle L\xC3\xB6sungen suchen: " + minutesText(SolverPenalty) + ".";
}

} // namespace zb
