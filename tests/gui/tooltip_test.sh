#!/usr/bin/env bash
# The real program under Xvfb at 800x600x16: the real pointer resting on the
# main window's message box brings up the tip window 2 pixels left of and 18
# pixels below the pointer, pale yellow; moved away, the tip goes.
set -euo pipefail
binary=$1
source "$(dirname "$0")/xvfb.sh"

# A program folder of its own; English, so the tips run.
cp "$binary" "$work/tessivar"
printf '"ENGLISH"\r\n' >"$work/lang.dat"

start_xvfb "$work"
"$work/tessivar" >"$work/out.log" 2>&1 &
app=$!

wait_main_window "$work/out.log"

# The message box lies at 48,96 pixels (209 by 49) inside the client area,
# which is 376 pixels high under the menu bar: aim at its middle.
eval "$(xdotool getwindowgeometry --shell "$window")"
px=$((X + 48 + 104))
py=$((Y + HEIGHT - 376 + 96 + 24))
xdotool mousemove "$px" "$py"

# The tip: a window of the program placed at the pointer less 2, plus 18.
find_tip() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/T_/')"
        if [ "$T_X" -eq $((px - 2)) ] && [ "$T_Y" -eq $((py + 18)) ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
# wait_tip SECONDS: sets `tip` to the tip beside the pointer, waiting up to
# that long; fails when none comes.
tip=""
tip_found() { tip=$(find_tip); }
wait_tip() {
    wait_until "$1" tip_found
}
wait_tip 10 || { echo "FAIL: no tip window beside the pointer at $px,$py"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$tip" | sed 's/^/T_/')"
echo "tip window at $T_X,$T_Y, $T_WIDTH by $T_HEIGHT"

# Pale yellow inside its right margin (255,255,128 at 16 bits), once painted
# (it may be mapped a moment before).
r=0 g=0 b=0
pale_yellow() {
    local at="p{$((T_X + T_WIDTH - 2)),$((T_Y + T_HEIGHT / 2))}"
    import -window root "$work/shot.png"
    IFS=, read -r r g b <<<"$(convert "$work/shot.png" -format "%[fx:int(255*$at.r)],%[fx:int(255*$at.g)],%[fx:int(255*$at.b)]" info:)"
    [ "$r" -ge 240 ] && [ "$g" -ge 240 ] && [ "$b" -ge 110 ] && [ "$b" -le 150 ]
}
wait_until 10 pale_yellow || { echo "FAIL: the tip is not pale yellow ($r,$g,$b)"; exit 1; }
echo "tip colour $r,$g,$b"

# The main window keeps the focus.
focus=$(xdotool getwindowfocus 2>/dev/null || true)
[ "$focus" = "$window" ] || { echo "FAIL: the focus is on $focus, not the main window $window"; exit 1; }

# The pointer onto the tip, still over the message box: the window under it
# for input is not the tip (a click there reaches the message box), and the
# tip does not stay under the pointer but comes back below it. (The query runs
# in the same xdotool call as the move, well within the 50 ms poll.)
px=$((T_X + 4))
py=$((T_Y + 3))  # the box ends 7 pixels below the tip's top
eval "$(xdotool mousemove "$px" "$py" getmouselocation --shell | sed 's/^/M_/')"
echo "pointer on the tip at $px,$py: window $M_WINDOW"
[ "$M_WINDOW" != "$tip" ] || { echo "FAIL: the tip takes the input meant for the window below it"; exit 1; }
wait_tip 10 || { echo "FAIL: the tip did not move from under the pointer to below it"; exit 1; }

# Off the program's windows: the tip goes.
xdotool mousemove 795 595
no_tip() { ! find_tip >/dev/null; }
wait_until 10 no_tip || { echo "FAIL: the tip stayed after the pointer left"; exit 1; }
echo "the tip went when the pointer left"
