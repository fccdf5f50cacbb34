// The table of the person's path's rules; see path_rules.h.
#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/level.h"
#include "engine/reasoning/person_path.h"

namespace zb {

namespace {

// Ties each rule to its level, its finder, its sentence function and the German texts shown to the
// reader, and holds the passes in which rules are tried. The finders and this table depend on each
// other: a row points to its finder, and noteNarrowing reads that row back to learn how many
// digits may be noted. The legend is built from the same rows, so a changed text or level shows up
// there too. Probieren has neither finder nor sentence function, so code that calls through the
// table must test for null first.
constexpr PathRuleRow Rows[] = {
    {PathRule::Vergeben, Level::Leicht, "Vergeben", 1, findVergeben, vergebenSentence,
     "Jede Ziffer geh\xC3\xB6rt nur einem Zeichen; ist nur noch eine frei, geh\xC3\xB6rt sie dem letzten.",
     "Nur die 5 ist noch frei, also J = 5."},
    {PathRule::NurHier, Level::Leicht, "Nur hier", 1, findNurHier, nurHierSentence,
     "Kommen alle zehn Zeichen vor, hat jede Ziffer ihr Zeichen; kann eine nur noch zu einem, "
     "geh\xC3\xB6rt sie ihm.",
     "Jede Ziffer kommt vor, und die 0 kann nur noch J sein, also J = 0."},
    {PathRule::Einerstelle, Level::Leicht, "Einerstelle", 1, findEinerstelle, einerstelleSentence,
     "Die Einer der Rechnung enden auf die Einer des Ergebnisses.",
     "Einerstelle von AB + CB = DE: B + B endet auf E, also bleibt f\xC3\xBCr E nur 0, 2, 4, 6 oder 8.", 5},
    {PathRule::Ausrechnen, Level::Leicht, "Ausrechnen", 1, findAusrechnen, ausrechnenSentence,
     "Sind zwei Zahlen einer Rechnung bekannt, wird die dritte ausgerechnet.",
     "144 : 24 = E: 144 : 24 = 6, also E = 6."},
    {PathRule::Einstellig, Level::Leicht, "Einstellig", 1, findEinstellig, einstelligSentence,
     "Eine Rechnung mit einstelligen Zahlen wird ganz durchprobiert.",
     "D + D = F geht nur als 1 + 1 = 2, 2 + 2 = 4, 3 + 3 = 6 oder 4 + 4 = 8, also bleibt f\xC3\xBCr D nur 1, 2, 3 oder 4."},
    {PathRule::Groessen, Level::Leicht, "Gr\xC3\xB6\xC3\x9F" "en", 1, findGroessen, groessenSentence,
     "Wie gro\xC3\x9F eine Zahl h\xC3\xB6" "chstens oder mindestens werden kann, zeigt ihre erste Ziffer.",
     "DEF = AB + BC ist h\xC3\xB6" "chstens 99 + 99 = 198, also D = 1.", 5},
    {PathRule::Spalte, Level::Mittel, "Spalte", 3, findSpalte, spalteSentence,
     "Schriftlich gerechnet, Stelle f\xC3\xBCr Stelle mit dem \xC3\x9C" "bertrag aus den Stellen darunter.",
     "Zehnerstelle von 38 + C4 = 92: 8 + 4 = 12 gibt 1 \xC3\x9C" "bertrag, und 3 + C + 1 ergibt 9, also C = 5.", 5},
    {PathRule::LetzteZweiStellen, Level::Mittel, "Letzte zwei Stellen", 3, findLetzteZweiStellen, letzteZweiStellenSentence,
     "Die letzten zwei Stellen eines Produkts h\xC3\xA4ngen nur von den letzten zwei Stellen der Faktoren ab.",
     "Letzte zwei Stellen von AB \xC2\xB7 AB = CAB: AB \xC2\xB7 AB endet auf AB, also bleibt f\xC3\xBCr A nur 2 oder 7.", 5},
    {PathRule::Uebertrag, Level::Mittel, "\xC3\x9C" "bertrag", 3, findUebertrag, uebertragSentence,
     "Geht eine Spalte nur mit einem der beiden \xC3\x9C" "bertr\xC3\xA4ge auf (etwa A + \xC3\x9C" "bertrag ergibt A), "
     "steht der \xC3\x9C" "bertrag in sie fest, und damit, ob die Spalte darunter unter 10 bleibt.",
     "Hunderterstelle von AB + CB = ADE: A + \xC3\x9C" "bertrag ergibt A, also ist der \xC3\x9C" "bertrag in die "
     "Hunderterstelle 0; Zehnerstelle: A + C + \xC3\x9C" "bertrag (0 oder 1) bleibt unter 10 und endet auf D, also "
     "bleibt f\xC3\xBCr C nur 1, 2 oder 3.", 5},
    {PathRule::Zusammenlegen, Level::Schwer, "Zusammenlegen", 5, findZusammenlegen, zusammenlegenSentence,
     "Zwei Plus- oder Minusaufgaben werden zusammengez\xC3\xA4hlt oder voneinander abgezogen, bis ein "
     "Zeichen wegf\xC3\xA4llt.",
     "Aus 1 + B = C und C + F = 1B folgt F = 9.", 5},
    {PathRule::Probieren, Level::Knifflig, "Probieren", 10, nullptr, nullptr,
     "Hilft nichts anderes, wird eine Ziffer probiert; jede falsche f\xC3\xBChrt in wenigen Schritten zu "
     "einem Widerspruch.",
     "Probieren: A ist 2, 3 oder 4. W\xC3\xA4re A = 3: \xE2\x80\xA6, aber daf\xC3\xBCr bleibt keine Ziffer f\xC3\xBCr D "
     "\xC3\xBC" "brig. W\xC3\xA4re A = 4: \xE2\x80\xA6 Also A = 2."},
};

// The lowest level whose rules find a digit; within it the simplest support. Noting long lists
// of digits, where the few a person notes lead nowhere, is work of a mittel path.
constexpr PathPass Passes[] = {
    {Level::Leicht, false, Level::Leicht}, {Level::Mittel, false, Level::Mittel},
    {Level::Leicht, true, Level::Mittel},  {Level::Mittel, true, Level::Mittel},
    {Level::Schwer, false, Level::Schwer}, {Level::Schwer, true, Level::Schwer},
};

} // namespace

// The span refers to a constant array that lives as long as the program. Its order matters: short
// lists at Leicht and Mittel come before any pass with long lists.
std::span<const PathPass> pathPasses()
{
    return Passes;
}

// Rows come in table order and include Probieren with its null pointers.
std::span<const PathRuleRow> pathRules()
{
    return Rows;
}

// The reference points into the constant table, so it may be kept.
const PathRuleRow& pathRuleRow(PathRule rule)
{
    for (const PathRuleRow& row : Rows)
        if (row.rule == rule)
            return row;
    // A rule without a row gets the first one, Vergeben.
    return Rows[0];
}

// Finders call this with a partly filled deduction and the digits their equation allows. It fills
// in letter, candidates and contradiction, and appends the deduction only if it says something new
// and short enough. The deduction comes by value, so the caller's copy stays unchanged.
void noteNarrowing(const PathView& view, Deduction deduction, int letter, DigitSet digits, std::vector<Deduction>& out)
{
    const DigitSet now = view.of(letter);
    // Digits ruled out earlier must not come back: with {1, 2, 3, 5} still possible and {2, 3, 7}
    // allowed by the equation, {2, 3} is left.
    const auto left = static_cast<DigitSet>(digits & now);
    // With long lists on, the rule's own limit gives way to LetterCount.
    const int most = view.longLists ? LetterCount : pathRuleRow(deduction.rule).mostNoted;
    // Nothing is noted when no digit falls away, which includes a letter that had no candidates
    // before. An empty result is let through whatever the limit, because it is a contradiction the
    // path has to see.
    if (left == now || (left != 0 && digitCount(left) > most))
        return;
    deduction.letter = letter;
    // `after` is the whole state following this one step: all other letters keep the candidates
    // they have in the view.
    deduction.after = view.candidates;
    deduction.after[static_cast<std::size_t>(letter)] = left;
    deduction.contradiction = left == 0;
    // A letter is the conclusion, not one of its own premises. Finders such as Einstellig and
    // LetzteZweiStellen set `reads` to all the letters involved and rely on this line to remove
    // it.
    deduction.reads &= ~(1u << letter);
    out.push_back(std::move(deduction));
}

std::string pathLegend()
{
    std::string legend = "Die Regeln, nach Stufen, jede mit einem Beispiel:\n";
    // Just the text fields and the level are read, so Probieren is listed like the other rules.
    for (const PathRuleRow& row : Rows) {
        legend += std::string("  ") + row.name + " (" + levelName(row.level) + "): " + row.explanation + "\n";
        legend += std::string("    ") + row.example + "\n";
    }
    // A pass that counts more than its rules: what a person pays for noting long lists.
    for (const PathPass& pass : Passes)
        if (pass.longLists && pass.level > pass.rules)
            legend += std::string("Braucht eine Ziffer lange Listen von Ziffern (mehr als ein Mensch notiert), z\xC3\xA4hlen die "
                                  "Regeln der Stufe ") + levelName(pass.rules) + " f\xC3\xBCr sie als " + levelName(pass.level) + ".\n";
    // These closing remarks hold for the path as a whole, not for one rule. The text ends without
    // a line break, unlike the entries above.
    legend += "Eine Zahl mit mehreren Stellen beginnt nicht mit 0: Das nutzt der Weg, wenn die eine L\xC3\xB6sung der "
              "Aufgabe diese Regel einh\xC3\xA4lt.\n"
              "Eine Division wird als Malaufgabe nachgerechnet: GCC : BC = E hei\xC3\x9Ft BC \xC2\xB7 E = GCC.";
    return legend;
}

} // namespace zb
