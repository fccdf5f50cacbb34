#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators, the metainfo without
# even a pedantic hint (the validator's own status lets those pass).
set -euo pipefail
desktop_file=$1
metainfo=$2
desktop-file-validate "$desktop_file"
report=$(appstreamcli validate --no-net --pedantic "$metainfo")
echo "$report"
if grep -q '^[EWIP]: ' <<<"$report"; then
    exit 1
fi
