// Makes and rates candidates in batches on several threads; see leveled_generation.h.
#include "engine/generation/leveled_generation.h"

#include "engine/seeded_random.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

namespace zb {

namespace {

// Enough candidates per batch and thread that the threads rarely wait for each other.
constexpr std::uint64_t CandidatesPerThread = 16;

// Additions and multiplications wrap modulo 2^64. Each step is reversible, since both multipliers
// are odd, so different inputs never collide.
std::uint64_t mixed(std::uint64_t x)
{
    // splitmix64's finaliser: nearby inputs give unrelated outputs.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Candidates first ... first + size - 1, made by `threads` threads taking them in turn.
std::vector<LeveledPuzzle> batch(std::uint64_t seed, std::uint64_t first, std::uint64_t size, unsigned threads)
{
    // The vector has its full size before any thread starts: each thread writes only the elements
    // it drew, so no lock is needed, and index k keeps candidate order whoever finishes first.
    std::vector<LeveledPuzzle> made(static_cast<std::size_t>(size));
    std::atomic<std::uint64_t> next{0};
    auto work = [&] {
        for (std::uint64_t k = next++; k < size; k = next++)
            made[static_cast<std::size_t>(k)] = leveledCandidate(seed, first + k);
    };
    std::vector<std::thread> helpers;
    // Counting starts at 1 because the calling thread works too; with one thread no helper is
    // started.
    for (unsigned t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    // The helpers use this function's locals by reference, so all must end before it returns.
    for (std::thread& helper : helpers)
        helper.join();
    return made;
}

} // namespace

std::uint64_t candidateSeed(std::uint64_t seed, std::uint64_t candidate)
{
    // The seed is mixed before the candidate is combined with it; with a bare XOR, seed 1 with
    // candidate 2 and seed 2 with candidate 1 would both give mixed(3).
    return mixed(mixed(seed) ^ candidate);
}

LeveledPuzzle leveledCandidate(std::uint64_t seed, std::uint64_t j)
{
    SeededRandom random(candidateSeed(seed, j));
    // generatePuzzle returns only puzzles with exactly one solution, which is what
    // rateUniquePuzzle requires.
    LeveledPuzzle made{generatePuzzle(random), {}};
    made.rating = rateUniquePuzzle(made.puzzle.cells, made.puzzle.key);
    return made;
}

void forEachAtLevel(std::uint64_t seed, Level level, std::uint64_t candidateLimit, unsigned threads,
                    const std::function<bool(LeveledPuzzle&& made)>& take, const std::function<bool()>& batchMade)
{
    // hardware_concurrency may return 0; without the minimum of 1 the batch size would be 0 and
    // the loop would never advance.
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    for (std::uint64_t first = 0; first < candidateLimit;) {
        // With 4 threads and a limit of 100, the batches hold 64 and then 36 candidates.
        const std::uint64_t size = std::min(CandidatesPerThread * threads, candidateLimit - first);
        for (LeveledPuzzle& made : batch(seed, first, size, threads))
            if (made.rating.rated() && made.rating.level == level && !take(std::move(made)))
                return;
        first += size;
        if (!batchMade())
            return;
    }
}

std::vector<LeveledPuzzle> generateAtLevel(std::uint64_t seed, Level level, int count,
                                           std::uint64_t candidateLimit, unsigned threads,
                                           const std::function<void(std::size_t kept)>& keptSoFar)
{
    std::vector<LeveledPuzzle> kept;
    if (count <= 0)
        return kept;
    const auto full = [&] { return static_cast<int>(kept.size()) >= count; };
    forEachAtLevel(
        seed, level, candidateLimit, threads,
        [&](LeveledPuzzle&& made) {
            if (!full())
                kept.push_back(std::move(made));
            // Going on through a full batch is harmless, as surplus puzzles are dropped; the batch
            // callback ends the run, after reporting the count.
            return true;
        },
        [&] {
            if (keptSoFar)
                keptSoFar(kept.size());
            return !full();
        });
    return kept;
}

} // namespace zb
