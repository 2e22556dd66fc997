#!/usr/bin/env bash
# The real program under Xvfb: a second copy in the same folder is refused
# with a box and ends, leaving the first one running; SIGTERM ends the first
# copy through its normal clean-up (exit status 0, not death by the signal).
set -euo pipefail
binary=$1
source "$(dirname "$0")/xvfb.sh"
# Two copies of the program here: the clean-up ends both.
cleanup() {
    kill "${first:-}" "${second:-}" "${xvfb:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}

cp "$binary" "$work/tessivar"

start_xvfb

"$work/tessivar" >"$work/first.log" 2>&1 &
first=$!
find_window '^Tessivar$' 60 >/dev/null || { echo "FAIL: no main window"; cat "$work/first.log"; exit 1; }

"$work/tessivar" >"$work/second.log" 2>&1 &
second=$!
open_window '^Tessivar v1.1$' 30 >/dev/null || { echo "FAIL: the second copy showed no box"; exit 1; }
xdotool key Return
ended() { ! kill -0 "$1" 2>/dev/null; }
wait_until 10 ended "$second" || { echo "FAIL: the second copy did not end"; exit 1; }
set +e; wait "$second"; status=$?; set -e
[ "$status" -eq 1 ] || { echo "FAIL: the second copy ended with $status"; cat "$work/second.log"; exit 1; }
kill -0 "$first" || { echo "FAIL: the first copy is gone"; exit 1; }
echo "second copy refused; first copy still running"

kill -TERM "$first"
wait_until 10 ended "$first" || { echo "FAIL: SIGTERM did not end the program"; exit 1; }
set +e; wait "$first"; status=$?; set -e
[ "$status" -eq 0 ] || { echo "FAIL: SIGTERM ended the program with $status, not through its clean-up"; cat "$work/first.log"; exit 1; }
echo "SIGTERM ended the program cleanly"
