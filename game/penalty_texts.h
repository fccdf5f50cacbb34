// What costs time, in the words of the F1 box, the tooltips and the programs' --help, built
// from the penalty constants (model/game_state.h) so no text states a cost of its own.
#pragma once

#include <string>

namespace zb {

// "„Hilfe geben“ deckt eine fehlende oder falsche Ziffer auf: 2 Minuten."
std::string hintCostSentence();
// The Tipp's two stages and what each costs.
std::string tippCostSentence();
// "Die Eingabetaste lässt den Computer alle Lösungen suchen: 10 Minuten."
std::string solverCostSentence();
// "1 Minute je Stufe"
std::string tippStageCost();

} // namespace zb
