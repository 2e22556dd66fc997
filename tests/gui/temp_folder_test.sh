#!/usr/bin/env bash
# Test programs leave nothing in the temporary folder: each one given runs
# offscreen with a temporary folder (TMPDIR) of its own and no runtime folder
# set, and that temporary folder must be empty once it has ended.
#
# A program that has not ended within its time has hung: its output so far and
# the stacks of its threads (when gdb is there) are printed before it is
# killed, so the failure says where it stood.
set -euo pipefail
limit=${TEMP_FOLDER_TEST_SECONDS:-90}
status=0
for program in "$@"; do
    temp=$(mktemp -d)
    log=$(mktemp)
    env -u XDG_RUNTIME_DIR TMPDIR="$temp" QT_QPA_PLATFORM=offscreen "$program" >"$log" 2>&1 &
    pid=$!
    hung=0
    for _ in $(seq 1 $((limit * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        hung=1
        status=1
        echo "FAIL: $program did not end within $limit s; its output so far:"
        cat "$log"
        if command -v gdb >/dev/null; then
            echo "Its threads:"
            gdb -p "$pid" -batch -ex "thread apply all bt" 2>&1 | grep -E '^(Thread|#)' || true
        fi
        kill -9 "$pid" 2>/dev/null || true
    fi
    if ! wait "$pid" 2>/dev/null && [ $hung -eq 0 ]; then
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
