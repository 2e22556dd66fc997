#!/usr/bin/env bash
# The real program under Xvfb: F1 in the main window opens the help window
# (on the message box: the page on sending a page), and the Help menu opens
# About and the credits; without the help file, F1 shows a box that says so
# and the program goes on.
set -euo pipefail
binary=$1
helpfile=$2
source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work"

# Starts the program from its own folder and presses F1 on the message box.
start_and_press_f1() {  # folder
    "$1/tessivar" >"$1/out.log" 2>&1 &
    app=$!
    window=$(find_window '^Tessivar$' 60) || { echo "FAIL: no main window"; cat "$1/out.log"; exit 1; }
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The message box lies 48 to 257 pixels across and 96 to 145 down the
    # client area, under the menu bar.
    xdotool mousemove $((X + 100)) $((Y + 135)) click 1
    sleep 0.3
    xdotool key F1
}

mkdir "$work/with" "$work/without"
cp "$binary" "$work/with/tessivar"
cp "$helpfile" "$work/with/QUENLO.HLP"
start_and_press_f1 "$work/with"
find_window '^Tessivar Help - ' 20 >/dev/null || { echo "FAIL: F1 opened no help window"; cat "$work/with/out.log"; exit 1; }
title=$(xdotool getwindowname "$(find_window '^Tessivar Help - ' 1)")
echo "F1 opened the help window: $title"

# The Help menu opens About (modeless) and the credits (modal).
xdotool windowfocus "$window"; sleep 0.3
xdotool key alt+h; sleep 0.4; xdotool key a
find_window '^About$' 10 >/dev/null || { echo "FAIL: Help > About opened no About window"; exit 1; }
xdotool windowfocus "$window"; sleep 0.3
xdotool key alt+h; sleep 0.4; xdotool key r
find_window '^Credits$' 10 >/dev/null || { echo "FAIL: Help > Credits opened no credits window"; exit 1; }
echo "Help > About and Help > Credits opened their windows"
kill "$app"; wait "$app" 2>/dev/null || true

cp "$binary" "$work/without/tessivar"
start_and_press_f1 "$work/without"
find_window '^Tessivar Help$' 20 >/dev/null || { echo "FAIL: no box for the missing help file"; exit 1; }
kill -0 "$app" || { echo "FAIL: the program ended"; exit 1; }
echo "without the help file, F1 said so in a box"
