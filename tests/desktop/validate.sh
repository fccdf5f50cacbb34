#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators.
set -euo pipefail
desktop_file=$1
metainfo=$2
desktop-file-validate "$desktop_file"
appstreamcli validate --no-net --pedantic "$metainfo"
