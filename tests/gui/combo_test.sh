#!/usr/bin/env bash
# Typing into the combo boxes of the real program, under Xvfb at 800x600x16:
# only a pick from the list counts as one. Texts typed into the modem tab's
# combos and left with Tab are applied exactly as typed (a port or handshaking
# text outside the list leaves its item unchanged), and a company typed into
# the persons tab is no pick, so saving a new person asks for one; picked
# from the open list, the same company is taken.
set -euo pipefail
binary=$1
modem=$2
source "$(dirname "$0")/xvfb.sh"
cp "$binary" "$work/tessivar"

# The company Skytel and the link com2 come from the fake modem; without
# modem.cfg, Send opens the setup window on its modem tab.
start_fake_modem "$modem" "$work"
rm -f "$work/modem.cfg"

start_xvfb "$work"

"$work/tessivar" >"$work/out.log" 2>&1 &
app=$!

wait_main_window "$work/out.log"
main=$window
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 419)) $((Y + HEIGHT - 376 + 136)) click 1  # the Send picture
setup=$(open_window '^Tessivar v1.1 - Setup Mode$' 20) || { echo "FAIL: Send did not open the setup window"; exit 1; }

# Places in the setup window: twips / 15 from its client area's corner. The
# clicks, keys and typing within the window reach it in the order sent; a
# tip shown where the pointer passes takes no click (it lets input through).
eval "$(xdotool getwindowgeometry --shell "$setup")"
at() {
    xdotool mousemove $((X + $1)) $((Y + $2))
    [ $# -gt 2 ] && xdotool "${@:3}"
    return 0
}
typeInto() {  # x y text [key]: replaces the field's text by typing, then presses Tab (or the key)
    at "$1" "$2" click 1
    xdotool key ctrl+a
    xdotool type --delay 30 "$3"
    xdotool key "${4:-Tab}"
}
# A box the window shows takes the focus: Return goes to it once it has it.
# Once it has gone, the clicks and keys go to the window under the pointer.
answerBox() {  # box id
    wait_until 10 has_focus "$1" || { echo "FAIL: the box never took the focus"; exit 1; }
    xdotool key Return
    wait_until 10 is_gone "$1" || { echo "FAIL: Return left the box open"; exit 1; }
}
typeInto 256 54 "com 4"            # port
typeInto 256 141 "pulse" Return    # dial mode
typeInto 256 170 "x"               # handshaking
at 270 296 click 1        # the Apply picture
box=$(find_window '^(Setup commited|Error)$' 20) || { echo "FAIL: Apply showed no box"; exit 1; }
echo "Apply: $(xdotool getwindowname "$box")"
answerBox "$box"
line=$(cat "$work/modem.cfg" 2>/dev/null || true)
echo "modem.cfg: $line"
expected=$',"19200","ATZ","pulse",,"True","45",""\r'
if [ "$line" != "$expected" ]; then
    echo "FAIL: typed texts were taken as picks from the lists; expected: $expected"
    exit 1
fi

# A new person whose company is typed, not picked: Save asks for a pick.
at 123 13 click 1         # the "Users" tab
at 208 176 click 1        # New User
at 184 77 click 1         # name
xdotool type --delay 30 "Eva"
at 184 101 click 1        # unit number
xdotool type --delay 30 "77"
typeInto 184 125 "skytel" # company, typed
at 148 200 click 1        # Save user
box=$(find_window '^(Be careful|Record successfully commited)$' 20) || { echo "FAIL: Save showed no box"; exit 1; }
title=$(xdotool getwindowname "$box")
echo "Save: $title"
if [ "$title" != "Be careful" ]; then
    echo "FAIL: the typed company was taken as a pick and the person saved"
    exit 1
fi

# A pick from the open list is a pick: the same person is then saved. The
# click on the entry reaches the list the arrow opened, whenever it maps: the
# program gives clicks to its open list.
answerBox "$box"
at 301 125 click 1        # the company box's arrow opens its list
at 200 146 click 1        # its one entry, Skytel
at 148 200 click 1        # Save user
box=$(find_window '^(Be careful|Record successfully commited)$' 20) || { echo "FAIL: Save showed no box"; exit 1; }
title=$(xdotool getwindowname "$box")
echo "Save after a pick: $title"
[ "$title" = "Record successfully commited" ] || { echo "FAIL: a pick from the list was not taken"; exit 1; }
