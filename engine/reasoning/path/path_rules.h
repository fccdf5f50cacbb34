// The one table of the person's path's rules: each rule's level, name, weight in the rating,
// the finder that looks for its deductions and the sentence that tells one; and the passes the
// path runs them in, each with the level a digit it finds counts for. The levels' meaning, the
// rating, the Tipp's support and the legend of `explain` all come from these tables; adding a
// rule is a row here plus its finder and its sentence, adding a level a row of passes.
//
//   leicht    one equation at a time: Vergeben, Nur hier, Einerstelle, Ausrechnen, Einstellig,
//             Größen
//   mittel    written column arithmetic with the carry from the places below: Spalte; a
//             product's last two places: Letzte zwei Stellen; a column that decides the carry
//             into it, and so how the column below adds up: Übertrag
//   schwer    two equations combined into one: Zusammenlegen
//   knifflig  a digit must be tried: Probieren
#pragma once

#include "engine/reasoning/level.h"
#include "engine/reasoning/path/path_view.h"
#include "engine/reasoning/sentence.h"

#include <span>
#include <vector>

namespace zb {

using PathFinder = void (*)(const PathView& view, std::vector<Deduction>& out);
using PathSentence = std::vector<ExplanationPiece> (*)(const ReasoningPuzzle& puzzle, const Deduction& deduction,
                                                       const Candidates& found);

struct PathRuleRow {
    PathRule rule;
    Level level;
    const char* name;        // UTF-8
    int weight;              // what one step of the rule adds to a path's score
    PathFinder finder;       // nothing for Probieren, which the path itself carries out
    PathSentence sentence;   // nothing for Probieren, whose lines the path writes
    const char* explanation; // the legend's line: what the rule says, UTF-8
    const char* example;     // the legend's example sentence, UTF-8
    // The most digits a step of the rule that fixes no digit may leave a letter: a person notes
    // "nur 3 oder 8" from a bound, the few digits a units place allows, but no long lists.
    int mostNoted = 9;
};

std::span<const PathRuleRow> pathRules();
const PathRuleRow& pathRuleRow(PathRule rule);

// One pass of the path over what is known: the rules up to `rules`, noting only the few digits
// a person notes or, with `longLists`, every narrowing. The first pass that finds a digit finds
// it; the digit counts at least for `level`. Probieren comes after the last pass.
struct PathPass {
    Level rules;
    bool longLists;
    Level level;
};

// In the order the path runs them.
std::span<const PathPass> pathPasses();

// The finders, one file each with its sentence.
void findVergeben(const PathView& view, std::vector<Deduction>& out);
void findNurHier(const PathView& view, std::vector<Deduction>& out);
void findEinerstelle(const PathView& view, std::vector<Deduction>& out);
void findAusrechnen(const PathView& view, std::vector<Deduction>& out);
void findEinstellig(const PathView& view, std::vector<Deduction>& out);
void findGroessen(const PathView& view, std::vector<Deduction>& out);
void findSpalte(const PathView& view, std::vector<Deduction>& out);
void findLetzteZweiStellen(const PathView& view, std::vector<Deduction>& out);
void findUebertrag(const PathView& view, std::vector<Deduction>& out);
void findZusammenlegen(const PathView& view, std::vector<Deduction>& out);

std::vector<ExplanationPiece> vergebenSentence(const ReasoningPuzzle&, const Deduction&, const Candidates&);
std::vector<ExplanationPiece> nurHierSentence(const ReasoningPuzzle&, const Deduction&, const Candidates&);
std::vector<ExplanationPiece> einerstelleSentence(const ReasoningPuzzle&, const Deduction&, const Candidates&);
std::vector<ExplanationPiece> ausrechnenSentence(const ReasoningPuzzle&, const Deduction&, const Candidates&);
std::vector<ExplanationPiece> einstelligSentence(const ReasoningPuzzle&, const Deduction&, const Candidates&);
std::vector<ExplanationPiece> groessenSentence(const ReasoningPuzzle&, const Deduction&, const Candidates&);
std::vector<ExplanationPiece> spalteSentence(const ReasoningPuzzle&, const Deduction&, const Candidates&);
std::vector<ExplanationPiece> letzteZweiStellenSentence(const ReasoningPuzzle&, const Deduction&, const Candidates&);
std::vector<ExplanationPiece> uebertragSentence(const ReasoningPuzzle&, const Deduction&, const Candidates&);
std::vector<ExplanationPiece> zusammenlegenSentence(const ReasoningPuzzle&, const Deduction&, const Candidates&);

// Übertrag's look at the column below: it adds up at `place` and gives the carry `carryOut`.
bool uebertragFits(const ReasoningEquation& equation, int place, int carryOut, const std::array<int, 10>& digits);

// Adds a deduction narrowing `letter` to `digits` when that is something: fewer digits than now,
// and one digit or few enough to note. An empty set is a contradiction.
void noteNarrowing(const PathView& view, Deduction deduction, int letter, DigitSet digits, std::vector<Deduction>& out);

} // namespace zb
