#!/usr/bin/env bash
# The real program under Xvfb at 800x600x16: Edit > View log opens the log
# viewer (which writes the log header on its first opening), and Misc >
# Pre-defined messages opens that window, both from the main window's menus.
set -euo pipefail
binary=$1
source "$(dirname "$0")/xvfb.sh"
cp "$binary" "$work/tessivar"

start_xvfb

"$work/tessivar" >"$work/out.log" 2>&1 &
app=$!

wait_main_window "$work/out.log"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Opens the menu `$1` places right of File and chooses the entry with key $2.
# The keys reach the menu the click opened, whenever it maps: the program
# takes its input in order and gives keys to the open menu.
choose() {
    xdotool mousemove $((X + 20)) $((Y + 10)) click 1
    local i
    for i in $(seq 1 "$1"); do xdotool key Right; done
    xdotool key "$2"
}

[ ! -e "$work/logfile.dat" ] || { echo "FAIL: a log before the viewer opened"; exit 1; }
choose 1 v
# The viewer takes the focus a moment after it shows: the next menu is opened
# once it has, so that the focus moving does not meet that menu.
open_window '^Tessivar v1.1 - Log file$' 20 >/dev/null || { echo "FAIL: Edit > View log opened no viewer"; exit 1; }
printf 'Tessivar 1.1 - Log File\r\n***********************************\r\n' >"$work/expected"
cmp -s "$work/logfile.dat" "$work/expected" || { echo "FAIL: logfile.dat does not hold the header"; exit 1; }
echo "Edit > View log opened the log viewer and wrote the header"

choose 2 p
find_window '^Pre-defined messages$' 20 >/dev/null || { echo "FAIL: Misc > Pre-defined messages opened nothing"; exit 1; }
echo "Misc > Pre-defined messages opened its window"
