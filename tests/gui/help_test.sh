#!/usr/bin/env bash
# The real program under Xvfb: F1 in the main window opens the help window
# (on the message box: the page on sending a page), and the Help menu opens
# About and the credits; without the help file, F1 shows a box that says so
# and the program goes on. The help engine's folder under the temporary folder
# comes with the first help shown and goes with the program; one that a killed
# run left behind goes at the next start. Qt Help comes only with the first
# help asked for, from the help window's library beside the executable;
# without that library, or with one cut short, F1 shows the help box and the
# program goes on.
set -euo pipefail
binary=$1
helpfile=$2
library="$(dirname "$binary")/tessivar-help.so"
source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work"

# Starts the program from its own folder (sets `app` and `window`).
start_program() {  # folder
    "$1/tessivar" >"$1/out.log" 2>&1 &
    app=$!
    wait_main_window "$1/out.log"
}

# The help engine's folders in the temporary folder.
help_folders() {
    find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'Tessivar-*' | wc -l
}

# Whether the running program has Qt Help mapped, or Qt SQL that comes with
# it: only help needs them, so they are loaded at the first help asked for.
qt_help_mapped() {
    grep -qE 'libQt6(Help|Sql)\.so' "/proc/$app/maps"
}

# Presses F1 on the message box (the key follows the click that focuses it:
# the main window takes them in that order).
press_f1() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The message box lies 48 to 257 pixels across and 96 to 145 down the
    # client area, under the menu bar.
    xdotool mousemove $((X + 100)) $((Y + 135)) click 1
    xdotool key F1
}

mkdir "$work/with" "$work/without" "$work/nolibrary"
cp "$binary" "$work/with/tessivar"
cp "$library" "$work/with/"
cp "$helpfile" "$work/with/QUENLO.HLP"
start_program "$work/with"
[ "$(help_folders)" = 0 ] || { echo "FAIL: the program made a help folder at its start"; exit 1; }
if qt_help_mapped; then echo "FAIL: the program loaded Qt Help at its start"; exit 1; fi
press_f1
help=$(open_window '^Tessivar Help - ' 30) || { echo "FAIL: F1 opened no help window"; cat "$work/with/out.log"; exit 1; }
echo "F1 opened the help window: $(xdotool getwindowname "$help")"
qt_help_mapped || { echo "FAIL: the help window runs without Qt Help mapped (the check above sees nothing)"; exit 1; }
[ "$(help_folders)" = 1 ] || { echo "FAIL: $(help_folders) help folders with the help open"; exit 1; }

# The Help menu opens About (modeless) and the credits (modal). Each window
# has taken the focus before the test gives it back to the main window; the
# menu's key then reaches the menu that Alt+H opened.
focus_main() {
    xdotool windowfocus "$window"
    wait_until 10 has_focus "$window" || { echo "FAIL: the main window did not take the focus"; exit 1; }
}
focus_main
xdotool key alt+h a
open_window '^About$' 20 >/dev/null || { echo "FAIL: Help > About opened no About window"; exit 1; }
focus_main
xdotool key alt+h r
find_window '^Credits$' 20 >/dev/null || { echo "FAIL: Help > Credits opened no credits window"; exit 1; }
echo "Help > About and Help > Credits opened their windows"
kill "$app"; wait "$app" 2>/dev/null || true
[ "$(help_folders)" = 0 ] || { echo "FAIL: the help folder stayed after the program ended"; exit 1; }
echo "the help folder came with the help window and went with the program"

# Killed as kill -9 or a lost X server end it, the program leaves its help
# folder behind; the next start removes it (here one without the help file).
start_program "$work/with"
press_f1
find_window '^Tessivar Help - ' 30 >/dev/null || { echo "FAIL: F1 opened no help window again"; exit 1; }
kill -KILL "$app"; wait "$app" 2>/dev/null || true
[ "$(help_folders)" = 1 ] || { echo "FAIL: $(help_folders) help folders after kill -9"; exit 1; }
cp "$binary" "$library" "$work/without/"
start_program "$work/without"
no_help_folders() { [ "$(help_folders)" = 0 ]; }
wait_until 10 no_help_folders || { echo "FAIL: the next start left the dead run's help folder"; exit 1; }
echo "the next start removed the help folder of the killed run"

press_f1
find_window '^Tessivar Help$' 30 >/dev/null || { echo "FAIL: no box for the missing help file"; exit 1; }
kill -0 "$app" || { echo "FAIL: the program ended"; exit 1; }
[ "$(help_folders)" = 0 ] || { echo "FAIL: a help folder for a missing help file"; exit 1; }
echo "without the help file, F1 said so in a box"
kill "$app"; wait "$app" 2>/dev/null || true

# The help file, but no help window's library: the same kind of box.
cp "$binary" "$helpfile" "$work/nolibrary/"
start_program "$work/nolibrary"
press_f1
find_window '^Tessivar Help$' 30 >/dev/null || { echo "FAIL: no box without the help window's library"; exit 1; }
kill -0 "$app" || { echo "FAIL: the program ended"; exit 1; }
if qt_help_mapped; then echo "FAIL: Qt Help loaded without the help window's library"; exit 1; fi
[ "$(help_folders)" = 0 ] || { echo "FAIL: a help folder without the help window's library"; exit 1; }
echo "without the help window's library, F1 said so in a box"
kill "$app"; wait "$app" 2>/dev/null || true

# The help window's library cut short, as a copy that stopped half way leaves
# it: the same kind of box, and the program goes on (the dynamic loader would
# touch its missing bytes and end it with SIGBUS).
mkdir "$work/cutlibrary"
cp "$binary" "$helpfile" "$work/cutlibrary/"
head -c 4096 "$library" >"$work/cutlibrary/tessivar-help.so"
start_program "$work/cutlibrary"
press_f1
find_window '^Tessivar Help$' 20 >/dev/null || { echo "FAIL: no box for the help window's library cut short"; cat "$work/cutlibrary/out.log"; exit 1; }
kill -0 "$app" || { echo "FAIL: the program ended"; exit 1; }
if qt_help_mapped; then echo "FAIL: Qt Help loaded from a library cut short"; exit 1; fi
echo "with the help window's library cut short, F1 said so in a box"
