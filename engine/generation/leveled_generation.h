// Puzzles of one level: the generator's puzzles of both families, unchanged, rated and kept
// when their level is the one asked for. Candidate j is made from its own random stream,
// derived from the seed and j, so the candidates can be made and rated on every core at once while the puzzles kept are
// the same, in the same order, whatever the number of threads.
#pragma once

#include "engine/reasoning/difficulty.h"
#include "engine/generation/generator.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zb {

struct LeveledPuzzle {
    GeneratedPuzzle puzzle;
    LevelRating rating;
};

// How many candidates the generator may make for each puzzle asked for: far more than any
// level needs (the rarest, knifflig, comes about once in twenty candidates of its requests).
inline constexpr std::uint64_t CandidatesPerLeveledPuzzle = 2000;

// The seed of candidate j's random stream.
std::uint64_t candidateSeed(std::uint64_t seed, std::uint64_t candidate);

// Candidate j of a request for `level`, made and rated.
LeveledPuzzle leveledCandidate(std::uint64_t seed, std::uint64_t j);

// Every candidate of the level in candidate order, each handed to `take` as soon as the batch
// it belongs to is made, so a caller can pass it on at once; `batchMade` hears the end of each
// batch. Stops when either returns false, or after `candidateLimit` candidates. `threads` 0
// means one per core.
void forEachAtLevel(std::uint64_t seed, Level level, std::uint64_t candidateLimit, unsigned threads,
                    const std::function<bool(LeveledPuzzle&& made)>& take, const std::function<bool()>& batchMade);

// The first `count` candidates of the level, in candidate order, looking at no more than
// `candidateLimit` candidates (fewer puzzles come back when the limit is reached). `threads`
// 0 means one per core. `kept`, when given, hears after each batch how many are found so far.
std::vector<LeveledPuzzle> generateAtLevel(std::uint64_t seed, Level level, int count,
                                           std::uint64_t candidateLimit, unsigned threads = 0,
                                           const std::function<void(std::size_t kept)>& kept = {});

} // namespace zb
