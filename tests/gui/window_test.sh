#!/usr/bin/env bash
# The real program under Xvfb at 800x600x16: the main window appears and is
# painted (not blank), and a click on its menu bar opens a menu whose entry
# runs its command (File > Copyright shows the copyright box).
set -euo pipefail
binary=$1
work=$(mktemp -d)
cleanup() {
    kill "${app:-}" "${xvfb:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A program folder of its own, so the test's database and lang.dat stay here.
cp "$binary" "$work/tessivar"

source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work"

"$work/tessivar" >"$work/out.log" 2>&1 &
app=$!

window=$(find_window '^Tessivar$' 60) || { echo "FAIL: no main window"; cat "$work/out.log"; exit 1; }
sleep 1
import -window root "$work/shot.png"
colours=$(convert "$work/shot.png" -format %k info:)
echo "main window up; the screenshot holds $colours colours"
if [ "$colours" -lt 50 ]; then echo "FAIL: the window looks blank"; exit 1; fi
[ -f "$work/quenlo1.mdb" ] || { echo "FAIL: no database created in the program folder"; exit 1; }
grep -q '"ENGLISH"' "$work/lang.dat" || { echo "FAIL: lang.dat not written"; exit 1; }

# The File menu sits at the left of the menu bar, just inside the window.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 20)) $((Y + 10)) click 1
sleep 0.5
xdotool key c
find_window '^Copyright notice$' 10 >/dev/null || { echo "FAIL: the menu did not run File > Copyright"; exit 1; }
echo "File > Copyright opened its box"
