#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and starts the unpacked game
# offscreen for a few seconds: it must run without printing anything.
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

dpkg-deb -x "$deb" "$work/root"
runtime="$work/runtime"
mkdir -m 700 "$runtime"
set +e
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
    timeout 4 "$work/root/usr/bin/zahlenbild" >"$work/stdout" 2>"$work/stderr"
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
"$work/root/usr/bin/zahlenbild-cli" --version
