#!/usr/bin/env bash
# Start-up cost of the game against a bare Qt window of the same size, both offscreen:
# the time from process start to the first painted board (the game quits right after it)
# and the peak memory, over repeated starts taken in turns. A benchmark, not a test: it
# prints the figures and the ratios against the goal (time within 1.25 times the bare
# window's, memory within 10 MB of it) and exits 0 whenever it could measure.
#
# Wall time suffers when other work shares the machine, so the processor time each start
# used is shown beside it. A third program, the bare window drawing one line of text, shows
# what waking the font system costs, which no window with a caption can avoid.
#
# Then the game's own start is taken apart phase by phase (zahlenbild-startup-parts), to show
# where the time goes.
#
#   bench/startup.sh [starts]        (default 20 starts of each)
#   BUILD_DIR=build/release          the optimised build to use (configured here if needed)
#   BEFORE=path/to/zahlenbild        an earlier build of the game, measured in the same turns,
#                                    so a change is judged in one run
set -euo pipefail
cd "$(dirname "$0")/.."

starts=${1:-20}
build=${BUILD_DIR:-build/release}

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake --preset release -B "$build" >/dev/null
fi
cmake --build "$build" -j2 --target zahlenbild zahlenbild-startup-parts >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
g++ -std=c++20 -O2 -fPIC bench/startup_bare.cpp -o "$work/bare" \
    $(pkg-config --cflags --libs Qt6Widgets)

export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/offscreen-screen.json"
export XDG_RUNTIME_DIR="$work"
export ZAHLENBILD_QUIT_AFTER_FIRST_PAINT=1

/usr/bin/python3 - "$starts" "$build/ui/zahlenbild" "$work/bare" "$build/bench/zahlenbild-startup-parts" \
    "${BEFORE:-}" <<'PY'
import os, statistics, subprocess, sys, time

starts, game, bare, parts, before = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]
programs = {
    "bare window": [bare],
    "bare window + text": [bare, "--text"],
    "game": [game],
}
if before:
    programs["game before"] = [before]

def one_start(command):
    begin = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = (time.perf_counter() - begin) * 1000.0
    if status != 0:
        sys.exit(f"{command[0]} ended with status {status}")
    cpu = (usage.ru_utime + usage.ru_stime) * 1000.0
    return wall, cpu, usage.ru_maxrss / 1024.0  # ms, ms, MB

# One start of each first, so all find the libraries in the page cache.
for command in programs.values():
    one_start(command)
runs = {name: [] for name in programs}
for _ in range(starts):
    for name, command in programs.items():
        runs[name].append(one_start(command))

figures = {}
print(f"{starts} starts of each, offscreen, median times, peak memory")
for name, samples in runs.items():
    wall = statistics.median(s[0] for s in samples)
    cpu = statistics.median(s[1] for s in samples)
    memory = max(s[2] for s in samples)
    figures[name] = (wall, cpu, memory)
    print(f"  {name:20s} {wall:7.1f} ms wall  {cpu:6.1f} ms processor  {memory:6.1f} MB")

bare_wall, bare_cpu, bare_memory = figures["bare window"]
game_wall, game_cpu, game_memory = figures["game"]
text_wall, text_cpu, _ = figures["bare window + text"]
wall_ratio, cpu_ratio = game_wall / bare_wall, game_cpu / bare_cpu
extra = game_memory - bare_memory
print(f"time game/bare: {wall_ratio:.2f} wall, {cpu_ratio:.2f} processor"
      f"  (goal <= 1.25: {'met' if max(wall_ratio, cpu_ratio) <= 1.25 else 'missed'})")
print(f"time game/(bare + text): {game_wall / text_wall:.2f} wall, {game_cpu / text_cpu:.2f} processor")
print(f"extra memory: {extra:.1f} MB  (goal <= 10 MB: {'met' if extra <= 10 else 'missed'})")
if before:
    before_wall, before_cpu, before_memory = figures["game before"]
    print(f"before: time game/bare {before_wall / bare_wall:.2f} wall, {before_cpu / bare_cpu:.2f} processor;"
          f" extra memory {before_memory - bare_memory:.1f} MB")

# Phase by phase, medians over the same number of starts.
phases = {}
for _ in range(starts):
    out = subprocess.run([parts], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        name, ms = line.split()
        phases.setdefault(name, []).append(float(ms))
print("where the game's start goes (ms, median):")
for name, samples in phases.items():
    print(f"  {name:12s} {statistics.median(samples):7.2f}")
PY
