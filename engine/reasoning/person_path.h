// The person's path: the solution found digit after digit the way a person finds it. From what
// is known, the next digit is the one that can be found most simply: by the rules of the
// lowest level first, then with the fewest steps, then with the smallest numbers. Each digit
// is told with exactly the steps it needs, every sentence naming its equation as the board
// shows it, using only digits found before it, and ending in what it finds.
#pragma once

#include "engine/reasoning/level.h"
#include "engine/reasoning/path/deduction.h"
#include "engine/reasoning/reasoning_puzzle.h"
#include "engine/reasoning/sentence.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

struct PathLine {
    int depth = 0; // 1 inside a tried digit
    std::vector<ExplanationPiece> pieces;
    int letter = -1;                   // the letter whose digits the sentence finds or narrows
    int equation = -1, equation2 = -1; // the equations it looks at (0 ... 5), -1 for none
    PathRule rule = PathRule::Probieren; // the rule it applies; Probieren for the lines of a tried digit
    int place = -1;                      // Einerstelle, Spalte: the place it looks at (0 units)
};

// One or more digits found together, with the sentences they need.
struct PathPlacement {
    unsigned letters = 0;                 // bit l: letter l is found here
    PathRule rule = PathRule::Vergeben;  // the rule of the step that finds them
    Level level = Level::Leicht; // the hardest rule among its steps
    int steps = 0;                        // the deductions told
    int weight = 0;                       // their weights from the table of rules
    bool unchecked = false;               // a tried digit was refuted only by searching on
    std::vector<PathLine> lines;
};

struct PathOptions {
    Level highest = Level::Knifflig; // the hardest rule the path may use
    bool leadingNonZero = true;                // a number of several digits does not begin with 0
    bool sentences = true;                     // false: only the level and the weights (a rating)
    bool allBranches = false;                  // a try tells the right digit's branch as well
};

struct PersonPath {
    std::vector<PathPlacement> placements;
    bool complete = false; // every letter in use was found
    Level level = Level::Leicht;
    int score = 0;
};

// No digit known: -1 for every letter.
std::array<int, 10> noDigits();

// The next placement from the digits known (`start`, -1 for none) towards the solution `key`
// (ten characters, '0' ... '9' and ':'); nothing when every letter is known or the rules up to
// options.highest find nothing.
std::optional<PathPlacement> nextPlacement(const ReasoningPuzzle& puzzle, std::string_view key,
                                           const std::array<int, 10>& start, PathOptions options = {});

// Placement after placement from `start` until every letter is found or the rules stop.
PersonPath personPath(const ReasoningPuzzle& puzzle, std::string_view key, const std::array<int, 10>& start,
                      PathOptions options = {});

// The path as lines of an explanation, each placement's sentences in turn, ending in the
// solution ("Lösung: A=3 B=2 C=4") when the path is complete.
std::vector<ExplanationLine> pathLines(const PersonPath& path, std::string_view key);

// The path of a puzzle with exactly one solution `key`, from no digit known, with the rule of
// leading digits where the solution keeps it.
PersonPath personPathOf(const ReasoningPuzzle& puzzle, std::string_view key);
// The same path for its level and score only, without sentences.
PersonPath personPathRating(const ReasoningPuzzle& puzzle, std::string_view key);

// How many solutions a puzzle has, as the exhaustive solver counts them.
enum class ReasoningOutcome {
    Unique,     // exactly one solution
    Several,    // two or more
    None,       // no solution
    Unreadable, // a word or operator no rule can read
};

enum class PathForm {
    Sentences,   // the person's path, sentence by sentence
    Short,       // one line a digit: the digit and the rule that found it
    AllBranches, // the sentences, each try with the right digit's branch too
};

struct PeopleExplanation {
    ReasoningOutcome outcome = ReasoningOutcome::Unreadable;
    std::vector<ExplanationLine> lines;
};

// What `explain` and the worksheets write: for a puzzle with exactly one solution the person's
// path, ending in the solution; for any other one sentence from the exhaustive solver's count
// ("keine eindeutige Lösung: A=1 B=2 und A=2 B=4 lösen die Aufgabe", "keine Lösung").
PeopleExplanation explanationForPeople(const CellTexts& cells, PathForm form = PathForm::Sentences);

// The rules of the path for people, each with its level, what it says and an example sentence,
// and the rule of leading digits: the legend of `explain`. UTF-8, lines ending in '\n' but the last.
std::string pathLegend();

// Whether the solution keeps the rule that no number of several digits begins with 0.
bool keepsLeadingNonZero(const ReasoningPuzzle& puzzle, std::string_view key);

} // namespace zb
