// The exhaustive solver over the 32 catalogue puzzles, timed: one program built twice by
// scripts/web-bench, natively and as WebAssembly run by node, so both sides run the same code.
//
//   solver-timing [--rounds N] [--min-seconds S]   at least N rounds and at least S seconds
//
// Prints one line "rounds=N seconds=T best=B lines=L": B, the microseconds a round in the
// fastest batch of 100 rounds, is what is left when other programs on the machine take turns
// with this one; L, the listing lines of one round, must be the same on both sides, or they
// did not do the same work.
#include "engine/search/listing_run.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/quiet_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<zb::test::QuietHost> catalogueHosts()
{
    const zb::VectorCatalogueLines lines = zb::test::shippedCatalogue();
    const zb::Checked<int> count = zb::catalogueCount(lines);
    std::vector<zb::test::QuietHost> hosts;
    for (int n = 1; count.ok() && n <= count.value; ++n)
        hosts.emplace_back(zb::catalogueRecord(lines, n).value.cells);
    return hosts;
}

long solveAll(std::vector<zb::test::QuietHost>& hosts)
{
    long lines = 0;
    for (zb::test::QuietHost& host : hosts) {
        zb::ListAllSolutions(host);
        lines += host.lines();
    }
    return lines;
}

int usage()
{
    std::fputs("usage: solver-timing [--rounds N] [--min-seconds S]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    long minRounds = 1;
    double minSeconds = 0;
    if (argc % 2 == 0)
        return usage();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--rounds")
            minRounds = std::atol(argv[i + 1]);
        else if (name == "--min-seconds")
            minSeconds = std::atof(argv[i + 1]);
        else
            return usage();
    }
    if (minRounds < 1 || minSeconds < 0)
        return usage();

    std::vector<zb::test::QuietHost> hosts = catalogueHosts();
    if (hosts.size() != 32) {
        std::fprintf(stderr, "solver-timing: expected 32 catalogue puzzles, read %zu\n", hosts.size());
        return 1;
    }
    // One round untimed, so WebAssembly's optimising compiler has seen the hot code.
    const long lines = solveAll(hosts);

    using Clock = std::chrono::steady_clock;
    constexpr long Batch = 100;
    const Clock::time_point start = Clock::now();
    Clock::time_point batchStart = start;
    double seconds = 0;
    double bestBatch = 1e300;
    long rounds = 0;
    while (rounds < minRounds || seconds < minSeconds) {
        if (solveAll(hosts) != lines) {
            std::fputs("solver-timing: a round listed a different number of lines\n", stderr);
            return 1;
        }
        if (++rounds % Batch == 0) {
            const Clock::time_point now = Clock::now();
            bestBatch = std::min(bestBatch, std::chrono::duration<double>(now - batchStart).count());
            batchStart = now;
        }
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double best = rounds >= Batch ? bestBatch / Batch * 1e6 : seconds / static_cast<double>(rounds) * 1e6;
    std::printf("rounds=%ld seconds=%.6f best=%.3f lines=%ld\n", rounds, seconds, best, lines);
    return 0;
}
