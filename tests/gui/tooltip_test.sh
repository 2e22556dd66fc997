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
sleep 1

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
# wait_tip TENTHS: sets `tip` to the tip beside the pointer, waiting up to
# that many tenths of a second; fails when none comes.
wait_tip() {
    tip=""
    for _ in $(seq 1 "$1"); do
        tip=$(find_tip) && return 0
        sleep 0.1
    done
    return 1
}
wait_tip 50 || { echo "FAIL: no tip window beside the pointer at $px,$py"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$tip" | sed 's/^/T_/')"
echo "tip window at $T_X,$T_Y, $T_WIDTH by $T_HEIGHT"

# Pale yellow inside its right margin (255,255,128 at 16 bits).
import -window root "$work/shot.png"
colour=$(convert "$work/shot.png" -format "%[fx:int(255*p{$((T_X + T_WIDTH - 2)),$((T_Y + T_HEIGHT / 2))}.r)],%[fx:int(255*p{$((T_X + T_WIDTH - 2)),$((T_Y + T_HEIGHT / 2))}.g)],%[fx:int(255*p{$((T_X + T_WIDTH - 2)),$((T_Y + T_HEIGHT / 2))}.b)]" info:)
IFS=, read -r r g b <<<"$colour"
echo "tip colour $r,$g,$b"
if [ "$r" -lt 240 ] || [ "$g" -lt 240 ] || [ "$b" -lt 110 ] || [ "$b" -gt 150 ]; then
    echo "FAIL: the tip is not pale yellow"
    exit 1
fi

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
wait_tip 30 || { echo "FAIL: the tip did not move from under the pointer to below it"; exit 1; }

# Off the program's windows: the tip goes.
xdotool mousemove 795 595
for _ in $(seq 1 30); do
    find_tip >/dev/null || { echo "the tip went when the pointer left"; exit 0; }
    sleep 0.1
done
echo "FAIL: the tip stayed after the pointer left"
exit 1
