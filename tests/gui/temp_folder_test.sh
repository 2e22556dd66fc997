#!/usr/bin/env bash
# Test programs leave nothing in the temporary folder: each one given runs
# offscreen with a temporary folder (TMPDIR) of its own and no runtime folder
# set, and that temporary folder must be empty once it has ended.
set -euo pipefail
status=0
for program in "$@"; do
    temp=$(mktemp -d)
    log=$(mktemp)
    if ! env -u XDG_RUNTIME_DIR TMPDIR="$temp" QT_QPA_PLATFORM=offscreen "$program" >"$log" 2>&1; then
        echo "FAIL: $program failed"
        cat "$log"
        status=1
    fi
    if [ -n "$(ls -A "$temp")" ]; then
        echo "FAIL: $program left in the temporary folder:"
        ls -lAR "$temp"
        status=1
    else
        echo "$program left nothing in the temporary folder"
    fi
    rm -rf "$temp" "$log"
done
exit $status
