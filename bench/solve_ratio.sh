#!/usr/bin/env bash
# How much faster the solver got: BM_Solve summed over the 32 catalogue puzzles, for an
# earlier build of zahlenbild-bench and this one, measured in turns in one run so both see
# the same machine. Each turn runs each binary with five repetitions and takes the median
# processor time of every puzzle; the figure is old / new per round (above 1 is faster).
#
#   bench/solve_ratio.sh OLD_BENCH [rounds]   (default 3 rounds)
#   NEW=path/to/zahlenbild-bench              the build to judge (default: this tree's
#                                             release preset, built here)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -lt 1 ]]; then
    echo "usage: bench/solve_ratio.sh OLD_BENCH [rounds]" >&2
    exit 2
fi
old=$1
rounds=${2:-3}
new=${NEW:-}
if [[ -z "$new" ]]; then
    if [[ ! -f build/release/CMakeCache.txt ]]; then
        cmake --preset release >/dev/null
    fi
    cmake --build build/release --target zahlenbild-bench >/dev/null
    new=build/release/bench/zahlenbild-bench
fi

# The sum of the puzzles' median processor times, in microseconds.
solve_sum() {
    "$1" --benchmark_filter='^BM_Solve/[0-9]+$' --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /^"BM_Solve\/[0-9]+_median"$/ { sum += $4; n++ }
                 END { if (n != 32) { print "expected 32 medians, got " n > "/dev/stderr"; exit 1 }
                       printf "%.3f\n", sum }'
}

for ((round = 1; round <= rounds; ++round)); do
    o=$(solve_sum "$old")
    n=$(solve_sum "$new")
    awk -v r="$round" -v o="$o" -v n="$n" \
        'BEGIN { printf "round %d: old %.1f us, new %.1f us, old/new %.3f\n", r, o, n, o / n }'
done
