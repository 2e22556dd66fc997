#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from its program
# folder. The windows are laid out for an 800x600 (or 640x480) screen:
#  - on such a display the program starts directly;
#  - on any other display it starts inside a nested 800x600x16 X server (Xephyr);
#  - with no display at all it starts under Xvfb at 800x600x16, saves a
#    screenshot of the main window and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The fake modem too: the README's way to page without a modem runs it.
cmake --build build -j"$(nproc)" --target tessivar fake_modem

program="$PWD/build/program/tessivar"
echo "Program folder: $PWD/build/program"

free_display() {
    local n=50
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo ":$n"
}

wait_for_window() {  # display, seconds
    local i
    for i in $(seq 1 $(($2 * 10))); do
        if DISPLAY=$1 xdotool search --name '^Tessivar$' >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display and writes its number once it accepts clients.
    numberFile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 800x600x16 -nolisten tcp -noreset 3>"$numberFile" >/dev/null 2>&1 &
    xvfb=$!
    app=""
    trap 'kill $app $xvfb 2>/dev/null || true; rm -f "$numberFile"' EXIT
    for _ in $(seq 1 300); do [ -s "$numberFile" ] && break; sleep 0.1; done
    [ -s "$numberFile" ] || { echo "No display, and Xvfb did not start" >&2; exit 1; }
    display=":$(head -n 1 "$numberFile")"
    DISPLAY=$display "$program" &
    app=$!
    if wait_for_window "$display" 20; then
        sleep 1  # let the window finish painting
        shot="$PWD/build/tessivar-main-window.png"
        DISPLAY=$display import -window root "$shot"
        echo "No display: ran under Xvfb at 800x600x16. Screenshot of the main window: $shot"
    else
        echo "No display: the main window did not appear under Xvfb" >&2
        exit 1
    fi
    exit 0
fi

size=$(xdotool getdisplaygeometry 2>/dev/null || echo "0 0")
if [ "$size" = "800 600" ] || [ "$size" = "640 480" ]; then
    exec "$program"
fi

display=$(free_display)
echo "This display is ${size/ /x}: starting an 800x600x16 window of its own (Xephyr) on $display"
Xephyr "$display" -screen 800x600x16 -title "Tessivar 800x600" -no-host-grab >/dev/null 2>&1 &
xephyr=$!
trap 'kill $xephyr 2>/dev/null || true' EXIT
sleep 0.5
DISPLAY=$display "$program"
