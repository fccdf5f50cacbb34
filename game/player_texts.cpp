// The game's sentences; see player_texts.h.
#include "game/player_texts.h"

#include "engine/reasoning/difficulty.h"
#include "game/penalty_texts.h"
#include "model/clock_text.h"
#include "model/game_state.h"

namespace zb {

std::string rulesText(int catalogueCount)
{
    // The three cost sentences bring their own full stops, so only line breaks are added between
    // them. Because they are built from the penalty constants, a changed penalty shows up here
    // without an edit. The F2 line takes the short form without a full stop, since it stands in
    // brackets.
    return "Jedes Bild steht für eine Ziffer von 0 bis 9. Gleiche Bilder sind gleiche Ziffern, "
           "verschiedene Bilder verschiedene Ziffern. Alle sechs Rechnungen, drei waagerecht und "
           "drei senkrecht, müssen stimmen. Punkt heißt mal, Doppelpunkt geteilt.\n\n"
           "Neben jedem Bild steht seine Ziffer; „A“ heißt: noch keine. Mit „Ziffern zeigen“ "
           "stehen die gewählten Ziffern auch auf dem Spielfeld. Stimmen alle, bleibt die Uhr "
           "stehen.\n\n"
           "Was Zeit kostet:\n" +
           hintCostSentence() + "\n" + tippCostSentence() + "\n" + solverCostSentence() +
           "\n\n"
           "Tasten:\n"
           "Pfeil hoch / runter – Ziffer neben einem Bild ändern\n"
           "Tab – zum nächsten Feld\n"
           "Eingabetaste – Lösungssuche starten oder anhalten\n"
           "Esc – Spiel beenden (hält eine laufende Suche an)\n"
           "F1 – diese Spielregeln\n"
           "F2 – ein Tipp zur nächsten Ziffer (" +
           tippStageCost() +
           ")\n\n"
           "„Beispiel“ wählt eine der " +
           std::to_string(catalogueCount) +
           " fertigen Aufgaben, „Neue Aufgabe“ macht eine zufällige "
           "und stellt die Uhr auf null.";
}

std::string congratulationText()
{
    return "Gratulation! Die Aufgabe wurde richtig gelöst!";
}

std::string newPuzzleTip()
{
    return "Macht eine neue, zufällige Aufgabe. Die Uhr beginnt bei null.";
}

std::string hintTip()
{
    return "Deckt eine fehlende oder falsche Ziffer auf. Kostet " + minutesText(HintPenalty) +
           ". F2 zeigt stattdessen, wie man die nächste Ziffer findet: " + tippStageCost() + ".";
}

std::string catalogueNumberTip(int catalogueCount)
{
    // The count is the last valid number as well: with 50 puzzles the tip reads "1 bis 50".
    return "Nummer einer fertigen Aufgabe, 1 bis " + std::to_string(catalogueCount) + ".";
}

std::string digitSelectorTip()
{
    return "Ziffer für das Bild links daneben: Pfeile oder Pfeiltasten. „A“ heißt: keine Ziffer.";
}

std::string clockTip()
{
    // Three different penalties are named here: a hint and a solver run as a whole, but a Tipp by
    // stage, which is why its part comes from tippStageCost.
    return "Bisher gebrauchte Zeit. Ein Hinweis kostet " + minutesText(HintPenalty) + ", ein Tipp (F2) " +
           tippStageCost() + ", die Lösungssuche (Eingabetaste) " + minutesText(SolverPenalty) + ".";
}

std::string tippCostText(const TippShown& shown)
{
    // The cost is what this press charged, not the list price, so a stage shown again, which costs
    // zero, gets the second sentence.
    std::string text = shown.cost.count() > 0 ? "Dieser Tipp kostet " + minutesText(shown.cost) + "."
                                              : std::string("Dieser Tipp kostet nichts.");
    // At stage 1 of 2 the sentence about the next press is added; at stage 2 of 2, or 1 of 1,
    // nothing follows. TippStages::press repeats a stage only once the last one is reached, so a
    // stage below the last means that the next press on the same digits goes further.
    if (shown.stage < shown.advice.stages())
        text += " F2 noch einmal zeigt den Weg zur Ziffer (" + minutesText(TippStagePenalty) + ").";
    return text;
}

std::string puzzleLevelTip(const CellTexts& cells)
{
    // The rating is worked out from the cells on each call; neither the solution key nor the
    // player's digits go into it.
    return levelWords(ratePuzzle(cells), false);
}

} // namespace zb
