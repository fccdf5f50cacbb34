#!/usr/bin/env bash
# What each group of the window's controls adds to a start, counted in instructions by
# callgrind (steady, unlike times on a shared machine): a bare window with all the groups
# (bench/startup_controls.cpp), then the same without one group at a time. A benchmark, not a
# test; it prints the figures and exits 0 whenever it could measure.
#
#   bench/startup_controls.sh        (needs valgrind: apt-get install valgrind)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v valgrind >/dev/null; then
    echo "bench/startup_controls.sh: valgrind fehlt (apt-get install valgrind)" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
g++ -std=c++20 -O2 -fPIC bench/startup_controls.cpp -o "$work/controls" \
    $(pkg-config --cflags --libs Qt6Widgets)

export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/offscreen-screen.json"
export XDG_RUNTIME_DIR="$work"

instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$work/controls" "$@" 2>&1 |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

groups=(labels selectors panels lists cells buttons)
bare=$(instructions)
all=$(instructions "${groups[@]}")
printf '%-34s %12s\n' "bare window" "$bare" "with every group" "$all"
echo "what each group adds (all groups, less the one named):"
for group in "${groups[@]}"; do
    others=()
    for g in "${groups[@]}"; do [[ $g == "$group" ]] || others+=("$g"); done
    without=$(instructions "${others[@]}")
    printf '  %-32s %12d\n' "$group" $((all - without))
done
