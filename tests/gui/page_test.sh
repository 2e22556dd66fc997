#!/usr/bin/env bash
# A page through the real program, as an operator sends it: under Xvfb at
# 800x600x16, with a modem and paging terminal on a pty (fake_modem), choose
# the person, type the message, click the Send picture; the terminal receives
# the login, unit and message, the window reports success and the page log
# holds the entry. The call runs on the real clock (about 25 s).
set -euo pipefail
binary=$1
modem=$2
source "$(dirname "$0")/xvfb.sh"
cp "$binary" "$work/tessivar"

start_fake_modem "$modem" "$work"

start_xvfb "$work"

"$work/tessivar" >"$work/out.log" 2>&1 &
app=$!
wait_main_window "$work/out.log"
# Start-up initialises the modem on port 2.
wait_until 10 grep -q '^ATZ$' "$work/terminal.log" || { echo "FAIL: no init string at start-up"; exit 1; }

page_first_person "Call the office"  # Ana, the only person

# The call runs on the real clock: the whole dialogue, then the log entry.
expected=$'ready\nATZ\nATDT5551234\n\nSECRET\n1234\nCall the office\n\nATH+++'
heard_all() { [ "$(cat "$work/terminal.log")" = "$expected" ]; }
if ! wait_until 90 heard_all; then
    echo "FAIL: the terminal received something else:"
    cat "$work/terminal.log"
    exit 1
fi
wait_until 10 grep -q ' Unit: 1234 Message: Call the office' "$work/logfile.dat" 2>/dev/null ||
    { echo "FAIL: no page log entry"; exit 1; }
echo "paged Ana through the modem; the page log holds: $(cat "$work/logfile.dat")"
