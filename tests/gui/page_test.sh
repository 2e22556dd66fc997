#!/usr/bin/env bash
# A page through the real program, as an operator sends it: under Xvfb at
# 800x600x16, with a modem and paging terminal on a pty (fake_modem), choose
# the person, type the message, click the Send picture; the terminal receives
# the login, unit and message, the window reports success and the page log
# holds the entry. The call runs on the real clock (about 25 s).
set -euo pipefail
binary=$1
modem=$2
work=$(mktemp -d)
cleanup() {
    kill "${app:-}" "${peer:-}" "${xvfb:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cp "$binary" "$work/tessivar"

"$modem" "$work" --seed >"$work/terminal.log" 2>&1 &
peer=$!
for _ in $(seq 1 100); do grep -q '^ready$' "$work/terminal.log" 2>/dev/null && break; sleep 0.1; done
grep -q '^ready$' "$work/terminal.log" || { echo "FAIL: the fake modem did not start"; cat "$work/terminal.log"; exit 1; }

source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work"

"$work/tessivar" >"$work/out.log" 2>&1 &
app=$!
window=$(find_window '^Tessivar$' 60) || { echo "FAIL: no main window"; cat "$work/out.log"; exit 1; }
# Start-up initialises the modem on port 2.
for _ in $(seq 1 100); do grep -q '^ATZ$' "$work/terminal.log" && break; sleep 0.1; done
grep -q '^ATZ$' "$work/terminal.log" || { echo "FAIL: no init string at start-up"; exit 1; }
sleep 1  # let the window settle before the pointer acts on it

# Places on the window: twips of the form / 15, below the menu bar (the window
# is the menu bar over a client area of 376 pixels).
eval "$(xdotool getwindowgeometry --shell "$window")"
top=$((Y + HEIGHT - 376))
at() { xdotool mousemove $((X + $1)) $((top + $2)) "${@:3}"; }

at 152 18 click 1      # the person list
sleep 0.3
xdotool key Down       # its first entry: Ana
sleep 0.5
at 150 120 click 1     # the message box
xdotool type --delay 10 "Call the office"
sleep 0.3
at 419 136 click 1     # the Send picture

for _ in $(seq 1 600); do grep -q '^ATH+++$' "$work/terminal.log" && break; sleep 0.1; done
sleep 1
expected=$'ready\nATZ\nATDT5551234\n\nSECRET\n1234\nCall the office\n\nATH+++'
if [ "$(cat "$work/terminal.log")" != "$expected" ]; then
    echo "FAIL: the terminal received something else:"
    cat "$work/terminal.log"
    exit 1
fi
grep -q ' Unit: 1234 Message: Call the office' "$work/logfile.dat" || { echo "FAIL: no page log entry"; exit 1; }
echo "paged Ana through the modem; the page log holds: $(cat "$work/logfile.dat")"
