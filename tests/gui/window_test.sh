#!/usr/bin/env bash
# The real program under Xvfb at 800x600x16: the main window appears and is
# painted (not blank), and a click on its menu bar opens a menu whose entry
# runs its command (File > Copyright shows the copyright box, Help > System
# Info the system-information window).
set -euo pipefail
binary=$1
source "$(dirname "$0")/xvfb.sh"

# A program folder of its own, so the test's database and lang.dat stay here.
cp "$binary" "$work/tessivar"

start_xvfb "$work"
"$work/tessivar" >"$work/out.log" 2>&1 &
app=$!

wait_main_window "$work/out.log"
# Painted: the screen holds the window's many colours (once the opening
# effect, a copy of the screen with rectangles drawn on it, has gone).
colours=0
painted() {
    import -window root "$work/shot.png"
    colours=$(convert "$work/shot.png" -format %k info:)
    [ "$colours" -ge 50 ]
}
wait_until 20 painted || { echo "FAIL: the window looks blank ($colours colours)"; exit 1; }
echo "main window up; the screenshot holds $colours colours"
[ -f "$work/quenlo1.mdb" ] || { echo "FAIL: no database created in the program folder"; exit 1; }
grep -q '"ENGLISH"' "$work/lang.dat" || { echo "FAIL: lang.dat not written"; exit 1; }

# The File menu sits at the left of the menu bar, just inside the window. The
# keys that follow the click reach the menu it opened, whenever it maps: the
# program takes its input in order and gives keys to the open menu.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 20)) $((Y + 10)) click 1
xdotool key c
box=$(open_window '^Copyright notice$' 20) || { echo "FAIL: the menu did not run File > Copyright"; exit 1; }
echo "File > Copyright opened its box"

# Help > System Info opens the system-information report: the box goes, the
# File menu opens, four steps right reach Help, S picks System Info.
xdotool key Return
wait_until 10 is_gone "$box" || { echo "FAIL: Return left the copyright box open"; exit 1; }
xdotool mousemove $((X + 20)) $((Y + 10)) click 1
xdotool key Right Right Right Right s
find_window '^System Information$' 20 >/dev/null || { echo "FAIL: Help > System Info opened no window"; exit 1; }
echo "Help > System Info opened its window"
