#!/usr/bin/env bash
# Builds the Debian package and checks it as a distribution does: lintian without a single
# error or warning, the hardening of both programs, and the unpacked game started offscreen
# for a few seconds, running without printing anything.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/zahlenbild_*.deb)
echo "built $(basename "$deb")"

control=$(dpkg-deb -f "$deb")
grep -qx "Section: games" <<<"$control" || { echo "section is not games"; exit 1; }
grep -q "^Depends: .*libqt6widgets6" <<<"$control" || { echo "no computed Qt dependency"; echo "$control"; exit 1; }
grep -q "^Maintainer: " <<<"$control" || { echo "no maintainer"; exit 1; }

# Everything lintian says is shown (informational tags too); errors and warnings fail.
lintian --display-info --fail-on error,warning "$deb" || { echo "lintian found errors or warnings"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
for program in zahlenbild zahlenbild-cli; do
    binary="$work/root/usr/games/$program"
    dynamic=$(readelf -d "$binary")
    symbols=$(readelf --dyn-syms -W "$binary")
    if grep -qE "\((RUNPATH|RPATH)\)" <<<"$dynamic"; then echo "$program carries a RUNPATH"; exit 1; fi
    grep -qE "\(FLAGS(_1)?\).*NOW" <<<"$dynamic" || { echo "$program is not bound at start (-z now)"; exit 1; }
    grep -q "GNU_RELRO" <<<"$(readelf -l "$binary")" || { echo "$program has no read-only relocations"; exit 1; }
    grep -q "__stack_chk_fail" <<<"$symbols" || { echo "$program has no stack protector"; exit 1; }
    # Fortifying needs an optimised build.
    if [[ "$build_type" != Debug ]] && ! grep -qE "__[a-z_]+_chk@" <<<"$symbols"; then
        echo "$program calls no fortified functions"
        exit 1
    fi
done

runtime="$work/runtime"
mkdir -m 700 "$runtime"
set +e
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
    timeout 4 "$work/root/usr/games/zahlenbild" >"$work/stdout" 2>"$work/stderr"
rc=$?
set -e
if [[ $rc -ne 124 ]]; then
    echo "the unpacked game ended early with status $rc"
    cat "$work/stderr"
    exit 1
fi
if [[ -s "$work/stderr" || -s "$work/stdout" ]]; then
    echo "the unpacked game printed:"
    cat "$work/stdout" "$work/stderr"
    exit 1
fi
"$work/root/usr/games/zahlenbild-cli" --version
