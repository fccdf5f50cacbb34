// The listing run. The search itself finds all solutions first (solution_search.h); the run
// then makes the host calls a letter-by-letter enumeration makes, call for call, so the
// listing comes out in letter order and a stop lands at the same dispatch point:
//
//   read the fields; clear the listing; header;
//   for each pair of distinct values (a, b) of the first two letters in use, in ascending
//   order: for each solution beginning with a, b: set the key, append its line;
//   then dispatch, and end the run if the host is idle now;
//   end caption "100 %"; end line.
//
// Letters are enumerated as the letters in use in alphabetical order, so with a gap
// ('A', 'B', 'D') the "first two letters" are the first two in use, and the number of
// dispatch points depends only on how many letters are in use: with none there is one
// dispatch (after the single assignment), with one letter ten (one per digit of it, the
// second loop running once), with two or more ninety. Without a gap this is the enumeration
// with one loop per letter, whose dispatch comes each time the loop of the third letter ends.
// The stop flag changes only while events are dispatched, so it is read once after each
// dispatch.
#include "engine/search/listing_run.h"

#include "engine/search/solution_search.h"
#include "engine/search/solver_input.h"

#include <array>
#include <limits>

namespace zb {

namespace {

// Keys and listing lines of one run, written into buffers that live as long as the run.
class Formatter {
public:
    explicit Formatter(unsigned lettersInUse)
        : inUse_(lettersInUse), lastInUse_(lettersInUse ? 31 - __builtin_clz(lettersInUse) : -1)
    {
    }

    // A letter not in use reads ':'; after the last letter in use the key is filled with ':'.
    const std::string& key(PackedSolution s)
    {
        key_.assign(10, ':');
        for (int l = 0; l <= lastInUse_; ++l)
            if (inUse_ & (1u << l))
                key_[static_cast<std::size_t>(l)] = static_cast<char>('0' + packedDigit(s, l));
        return key_;
    }

    // Each letter up to the last in use with its tab; a gap keeps its column with ':'.
    const std::string& line(PackedSolution s)
    {
        std::array<char, 20> text{};
        std::size_t n = 0;
        for (int l = 0; l <= lastInUse_; ++l) {
            text[n++] = (inUse_ & (1u << l)) ? static_cast<char>('0' + packedDigit(s, l)) : ':';
            text[n++] = '\t';
        }
        line_.assign(text.data(), n);
        return line_;
    }

private:
    unsigned inUse_;
    int lastInUse_;
    std::string key_;
    std::string line_;
};

} // namespace

std::string solverListingHeader()
{
    return "A\tB\tC\tD\tE\tF\tG\tH\tI\tJ";
}

namespace {

// The first two letters in use and, per solution, the slot a * 10 + b of their digits, which
// never falls as the sorted solutions go on; without a second letter the slot is a, without
// any letter 0.
struct Slots {
    explicit Slots(unsigned lettersInUse)
    {
        for (int l = 0; l < 10; ++l)
            if (lettersInUse & (1u << l)) {
                if (first < 0)
                    first = l;
                else if (second < 0)
                    second = l;
            }
    }

    int of(PackedSolution s) const
    {
        return (first >= 0 ? secondValues() * packedDigit(s, first) : 0) + (second >= 0 ? packedDigit(s, second) : 0);
    }

    int firstValues() const { return first >= 0 ? 10 : 1; }
    int secondValues() const { return second >= 0 ? 10 : 1; }

    int first = -1;
    int second = -1;
};

// Each pair (a, b) in ascending order, a != b where both letters are in use: the solutions
// of the pair, then a dispatch; the run ends where the host is idle after one.
void listInSlots(SolverHost& host, const std::vector<PackedSolution>& solutions, unsigned lettersInUse)
{
    Formatter format(lettersInUse);
    const Slots slots(lettersInUse);
    const int slotCount = slots.firstValues() * slots.secondValues();
    // With two letters the slots a * 10 + a (every eleventh) are skipped.
    int nextDiagonal = slots.second >= 0 ? 0 : slotCount;
    // A slot no pair reaches stands for "no solution left".
    const int noSlot = slotCount;
    const PackedSolution* next = solutions.data();
    const PackedSolution* const end = next + solutions.size();
    int nextSlot = next != end ? slots.of(*next) : noSlot;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (slot == nextDiagonal) {
            nextDiagonal += 11;
            continue;
        }
        for (; nextSlot == slot; nextSlot = ++next != end ? slots.of(*next) : noSlot) {
            host.setSolutionKey(format.key(*next));
            host.appendListingLine(format.line(*next));
        }
        host.dispatchPendingEvents();
        if (host.solverIdle())
            return;
    }
}

} // namespace

void ListAllSolutions(SolverHost& host)
{
    // Built once: the header and the end line are longer than a string holds without the heap.
    static const std::string header = solverListingHeader();
    static const std::string endLine = SolverEndLine;
    static const std::string endCaption = SolverEndCaption;

    const SolverInput input = readSolverInput(host);
    std::vector<PackedSolution> solutions;
    searchSolutions(input, std::numeric_limits<std::size_t>::max(), solutions);

    host.clearListing();
    host.appendListingLine(header);
    listInSlots(host, solutions, input.lettersInUse);
    host.setEndCaption(endCaption);
    host.appendListingLine(endLine);
}

std::vector<std::string> solutionKeys(const CellTexts& cells, std::size_t limit)
{
    const SolverInput input = solverInputFromCells(cells);
    std::vector<PackedSolution> solutions;
    searchSolutions(input, limit, solutions);
    Formatter format(input.lettersInUse);
    std::vector<std::string> keys;
    keys.reserve(solutions.size());
    for (const PackedSolution s : solutions)
        keys.push_back(format.key(s));
    return keys;
}

SolutionList::SolutionList(const CellTexts& cells)
{
    const SolverInput input = solverInputFromCells(cells);
    lettersInUse_ = input.lettersInUse;
    searchSolutions(input, std::numeric_limits<std::size_t>::max(), solutions_);
}

std::string SolutionList::key(std::size_t index) const
{
    return Formatter(lettersInUse_).key(solutions_.at(index));
}

int countSolutions(const CellTexts& cells, int limit)
{
    if (limit <= 0)
        return 0;
    std::vector<PackedSolution> solutions;
    return static_cast<int>(searchSolutions(solverInputFromCells(cells), static_cast<std::size_t>(limit), solutions));
}

} // namespace zb
