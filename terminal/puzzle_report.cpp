/*
 * Checks a puzzle record and puts the findings into words. checkPuzzle() gathers the facts into a
 * PuzzleCheck, from which sound(), checkFaults() and checkLine() each draw their own verdict or
 * text without computing anything again. The three have to agree: a condition added to sound()
 * needs its words in the other two, or a puzzle is called faulty with no reason given.
 */
#include "puzzle_report.h"

#include "engine/search/listing_run.h"
#include "model/equations.h"
#include "model/keys.h"
#include "model/letters.h"

namespace zb::cli {

namespace {

std::string numberText(const std::string& word, const std::string& key)
{
    // A word without a value under the key shows as "?", so the equation is still written out.
    const auto value = wordValue(word, key);
    return value ? std::to_string(*value) : "?";
}

} // namespace

std::vector<std::string> equationsWithDigits(const CellTexts& cells, const std::string& key)
{
    std::vector<std::string> lines;
    for (const Equation& e : AllEquations)
        lines.push_back(numberText(cellOfRecord(cells, e.left), key) + " " + std::string(operatorSymbol(operatorCodeOf(cellOfRecord(cells, e.op))))
                        + " " + numberText(cellOfRecord(cells, e.right), key) + " = "
                        + numberText(cellOfRecord(cells, e.result), key));
    return lines;
}

std::string letterList(const CellTexts& cells)
{
    const auto used = lettersInWords(cells);
    std::string letters;
    // Walks the letters by index and not the cells, so each letter appears once and in order,
    // however often it is used.
    for (int i = 0; i < LetterCount; ++i)
        if (used[static_cast<std::size_t>(i)])
            letters += letterOf(i);
    return letters;
}

std::string wordWithLeadingZero(const CellTexts& cells, const std::string& key)
{
    for (const CellPos p : WordCells) {
        const std::string& word = cellOfRecord(cells, p);
        // A single character may stand for 0; only longer numbers have a leading digit that must
        // not.
        if (word.size() < 2)
            continue;
        const char first = word.front();
        // Words may mix digits and letters. A digit counts as itself, so "0A" is found under any
        // key; a letter is looked up in the key.
        const int digit = first >= '0' && first <= '9' ? first - '0' : digitOf(key, letterIndexOf(first));
        if (digit == 0)
            return word;
    }
    return {};
}

bool PuzzleCheck::sound() const
{
    // The last comparison is needed besides the count: a puzzle can have exactly one solution
    // while its stored key is a different one.
    return hasKey && equationsHold && leadingZeroWord.empty() && solutionCount == 1 && firstSolution == key;
}

PuzzleCheck checkPuzzle(const PuzzleRecord& record)
{
    PuzzleCheck check;
    check.letters = letterList(record.cells);
    check.key = record.key;
    check.hasKey = !record.key.empty();
    // Without a key these two fields keep their defaults, false and empty, which then mean "not
    // checked"; readers have to look at hasKey first.
    if (check.hasKey) {
        check.equationsHold = allEquationsHold(Board::fromRecord(record.cells), record.key);
        check.leadingZeroWord = wordWithLeadingZero(record.cells, record.key);
    }
    // The solutions are found from the cells alone, without the key, so they can contradict it.
    const SolutionList solutions(record.cells);
    check.solutionCount = solutions.size();
    if (solutions.size() > 0)
        check.firstSolution = solutions.key(0);
    return check;
}

std::string solutionCount(std::size_t count)
{
    if (count == 0)
        return "keine Lösung";
    return std::to_string(count) + (count == 1 ? " Lösung" : " Lösungen");
}

std::string checkFaults(const PuzzleCheck& check)
{
    std::vector<std::string> faults;
    if (!check.hasKey)
        faults.push_back("kein Schlüssel");
    if (check.hasKey && !check.equationsHold)
        faults.push_back("Gleichungen stimmen nicht");
    if (!check.leadingZeroWord.empty())
        faults.push_back("führende Null in " + check.leadingZeroWord);
    // The solution is compared with the key only when it is the only one; among several, the first
    // in the list need not be the key even if the key is a solution.
    if (check.solutionCount != 1)
        faults.push_back(solutionCount(check.solutionCount));
    else if (check.hasKey && check.firstSolution != check.key)
        faults.push_back("die Lösung ist " + check.firstSolution + ", nicht der Schlüssel");
    std::string text;
    for (const std::string& fault : faults)
        text += (text.empty() ? "" : ", ") + fault;
    return text;
}

std::string checkLine(const std::string& name, const PuzzleCheck& check, const std::string& level)
{
    std::string line = name + ": Buchstaben " + (check.letters.empty() ? "keine" : check.letters);
    if (!check.hasKey) {
        line += ", kein Schlüssel";
    } else {
        line += check.equationsHold ? ", Gleichungen stimmen" : ", Gleichungen stimmen nicht";
        line += check.leadingZeroWord.empty() ? ", keine führende Null"
                                              : ", führende Null in " + check.leadingZeroWord;
    }
    line += ", " + solutionCount(check.solutionCount);
    if (check.hasKey && check.solutionCount == 1 && check.firstSolution != check.key)
        line += " (" + check.firstSolution + ", nicht der Schlüssel)";
    // The level is information only and has no part in the verdict that follows.
    if (!level.empty())
        line += ", " + level;
    line += check.sound() ? ", in Ordnung" : ", fehlerhaft";
    return line;
}

} // namespace zb::cli
