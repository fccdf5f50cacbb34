// The person's path's figures for the note, one run, from a seed the tests do not use: per
// level, sentences per digit found (median and most, a placement's lines over its digits), the
// share of re-derived sentences that leave a reason out and the faults the re-checker finds
// (tests/engine/path_recheck.h), and the share of puzzles with · or :.
#include "engine/generation/leveled_generation.h"
#include "engine/reasoning/person_path.h"
#include "engine/search/listing_run.h"
#include "tests/engine/path_recheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace zb;

// Generates puzzles level by level, derives the path of each from its solution and hands the
// path's text to the re-checker. The counters start afresh for each level and are printed at its
// end, while placementLines runs across the levels and is summed up last. The exit status is 0
// whatever faults turn up, so the result has to be read from the printed figures.
int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 50;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 90210;
    std::vector<int> placementLines; // the lines of each placement: what stage 2 of a Tipp shows
    for (const Level level : {Level::Leicht, Level::Mittel, Level::Schwer, Level::Knifflig}) {
        std::vector<double> perDigit;
        double most = 0;
        int sentences = 0, looks = 0, leftOut = 0, faults = 0, products = 0, puzzles = 0;
        for (const LeveledPuzzle& p : generateAtLevel(seed, level, count, 200000, 2)) {
            const auto puzzle = reasoningPuzzleOf(p.puzzle.cells);
            const std::string key = solutionKeys(p.puzzle.cells).front();
            const PersonPath path = personPathOf(*puzzle, key);
            test::RecheckInput input;
            for (const ReasoningEquation& eq : puzzle->equations)
                input.equations.push_back(eq.shown);
            bool product = false;
            for (const ReasoningEquation& eq : puzzle->equations)
                product = product || eq.product;
            // A puzzle counts once here, however many of its equations are products.
            products += product ? 1 : 0;
            input.solution = key;
            int lines = 0, digits = 0;
            for (const PathPlacement& placement : path.placements) {
                // One placement can find several letters at once: two bits set and six lines make
                // 3.0 lines a digit. A placement that finds none still adds to the puzzle's lines
                // but is kept out of the division.
                const int found = __builtin_popcount(placement.letters);
                lines += static_cast<int>(placement.lines.size());
                placementLines.push_back(static_cast<int>(placement.lines.size()));
                digits += found;
                if (found > 0)
                    most = std::max(most, static_cast<double>(placement.lines.size()) / found);
                for (const PathLine& line : placement.lines) {
                    std::string text = lineText({line.depth, line.pieces});
                    // The depth travels beside the text, so the leading spaces go; a text of
                    // nothing but spaces becomes empty.
                    text.erase(0, text.find_first_not_of(' '));
                    input.lines.emplace_back(line.depth, text);
                }
            }
            // One ratio per puzzle, so long puzzles weigh no more in the median than short ones:
            // 12 lines for 8 digits give 1.5.
            perDigit.push_back(digits > 0 ? static_cast<double>(lines) / digits : 0);
            const test::RecheckResult r = test::recheckPath(input);
            sentences += r.sentences;
            looks += r.looks;
            leftOut += r.reasonLeftOut;
            faults += static_cast<int>(r.faults.size() + r.branchFaults.size());
            if (std::getenv("ZB_FAULTS"))
                for (const auto* list : {&r.faults, &r.branchFaults})
                    for (const std::string& f : *list)
                        std::printf("  %s\n", f.c_str());
            // Setting the variable is enough, its value is not read. Equations and path are
            // printed just for puzzles with a fault of either kind.
            if (std::getenv("ZB_SHOW") && !(r.faults.empty() && r.branchFaults.empty())) {
                for (const std::string& e : input.equations)
                    std::printf("    %s\n", e.c_str());
                for (const auto& [depth, text] : input.lines)
                    std::printf("    %*s%s\n", 2 * depth, "", text.c_str());
            }
            ++puzzles;
        }
        // The median below is the element at size / 2, which needs sorted values; of 50 puzzles it
        // is the 26th smallest.
        std::sort(perDigit.begin(), perDigit.end());
        std::printf("%-9s %3d puzzles: sentences per digit median %.2f, most %.1f for one digit; %d sentences, "
                    "%d re-derived, %.1f %% of those leave a reason out, %d faults; with \xC2\xB7 or : %.0f %%\n",
                    std::string(levelName(level)).c_str(), puzzles, perDigit.empty() ? 0.0 : perDigit[perDigit.size() / 2],
                    most, sentences, looks, looks ? 100.0 * leftOut / looks : 0.0, faults,
                    puzzles ? 100.0 * products / puzzles : 0.0);
    }
    // Sorting serves all the figures below: with 200 placements the 99th percentile is index 198,
    // back() is the longest, and upper_bound finds the first count above 8, so its distance from
    // the start is the number of placements with at most 8 lines.
    std::sort(placementLines.begin(), placementLines.end());
    if (!placementLines.empty())
        std::printf("lines of a placement (stage 2 of a Tipp from the path's own start), all levels: median %d, "
                    "99th percentile %d, most %d; at most 8 lines: %.1f %%\n",
                    placementLines[placementLines.size() / 2], placementLines[placementLines.size() * 99 / 100],
                    placementLines.back(),
                    100.0 * static_cast<double>(std::upper_bound(placementLines.begin(), placementLines.end(), 8) - placementLines.begin())
                        / static_cast<double>(placementLines.size()));
    return 0;
}
