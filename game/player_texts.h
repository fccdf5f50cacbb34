// Every sentence the game says to the player outside the board: the rules box, the tooltips,
// the congratulation, what a Tipp cost and the level of the puzzle shown. The window and the
// web page show these same strings (UTF-8), so the two never drift apart.
#pragma once

#include "game/game.h"
#include "model/board.h"

#include <string>

namespace zb {

// The box F1 opens, "Spielregeln": the rules, what costs time and the keys.
inline constexpr const char* RulesTitle = "Spielregeln";
std::string rulesText(int catalogueCount);

// "Gratulation! Die Aufgabe wurde richtig gelöst!"
std::string congratulationText();

// The tooltips of "Neue Aufgabe", "Hilfe geben", the catalogue number, a digit selector and
// the clock.
std::string newPuzzleTip();
std::string hintTip();
std::string catalogueNumberTip(int catalogueCount);
std::string digitSelectorTip();
std::string clockTip();

// What an F2 press cost, and what the next one gives: "Dieser Tipp kostet 1 Minute. …"
std::string tippCostText(const TippShown& shown);

// The board's tooltip: "Stufe mittel", or why the puzzle has no level ("Stufe: …").
std::string puzzleLevelTip(const CellTexts& cells);

} // namespace zb
