#!/usr/bin/env bash
# Installs into a temporary prefix and checks every file a distribution expects.
set -euo pipefail
build_dir=$1
app_id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

expected=(
    games/zahlenbild
    games/zahlenbild-cli
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$app_id.svg
    share/man/man6/zahlenbild.6.gz
    share/man/man6/zahlenbild-cli.6.gz
    share/doc/zahlenbild/copyright
    share/doc/zahlenbild/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

status=0
for file in "${expected[@]}"; do
    if [[ ! -s "$prefix/$file" ]]; then
        echo "missing or empty after install: $file"
        status=1
    fi
done
for program in games/zahlenbild games/zahlenbild-cli; do
    [[ -x "$prefix/$program" ]] || { echo "not executable: $program"; status=1; }
done
for size in 16 48 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    file "$png" | grep -q "${size} x ${size}" || { echo "wrong size: $png"; status=1; }
done
for page in zahlenbild zahlenbild-cli; do
    gzip -dc "$prefix/share/man/man6/$page.6.gz" | grep -q "^\.TH $(tr a-z A-Z <<<"$page") 6" \
        || { echo "not a compressed manual page: $page.6.gz"; status=1; }
done
unexpected=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
if [[ -n "$unexpected" ]]; then
    echo "installed but not expected:"
    echo "$unexpected"
    status=1
fi
exit $status
