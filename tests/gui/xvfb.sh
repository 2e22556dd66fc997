# Sourced by the tests that run the real program under Xvfb.

# A folder of the test's own (the program's folder), removed at the end with
# the processes the test started (`app`, `peer`, `xvfb`). The temporary folder
# (TMPDIR) and Qt's runtime folder of everything the test runs are in it too:
# a run that ends badly (the X server gone first) leaves nothing behind.
work=$(mktemp -d)
mkdir -m 700 "$work/tmp" "$work/runtime"
# X servers choose their display by lock files in the temporary folder: they
# keep the common one, or servers of tests running side by side could clash.
xvfb_tmpdir=${TMPDIR:-/tmp}
export TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"
cleanup() {
    kill "${app:-}" "${peer:-}" "${xvfb:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# start_xvfb [FOLDER]: an 800x600x16 X server on a free display (it writes its
# number once it accepts clients, so parallel runs don't clash); sets `xvfb`
# to its pid and exports DISPLAY. The server must answer a client before the
# test goes on; one that died or does not answer is replaced (at most three
# tries), so a busy machine does not fail the test for want of a display.
# It never resets: a server that resets when its last client goes (the check
# above, or a program the test ended) drops a client still connecting, and
# the program started next would end with "could not connect to display".
start_xvfb() {
    local dir=${1:-$work} try
    for try in 1 2 3; do
        rm -f "$dir/display"
        TMPDIR=$xvfb_tmpdir Xvfb -displayfd 3 -screen 0 800x600x16 -nolisten tcp -noreset 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
        xvfb=$!
        for _ in $(seq 1 300); do [ -s "$dir/display" ] && break; kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
        if [ -s "$dir/display" ]; then
            export DISPLAY=":$(head -n 1 "$dir/display")"
            for _ in $(seq 1 100); do
                if xdotool getdisplaygeometry >/dev/null 2>&1; then
                    # Under AddressSanitizer: the X keyboard library reads its own
                    # strings with strndup past their end, a fault of that library.
                    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:intercept_strndup=0"
                    return 0
                fi
                kill -0 "$xvfb" 2>/dev/null || break
                sleep 0.1
            done
        fi
        echo "Xvfb (try $try) gave no display that answers:"
        cat "$dir/xvfb.log" 2>/dev/null || true
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    done
    echo "FAIL: Xvfb did not start"
    exit 1
}

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, for at most SECONDS; fails when it never did. What the program
# does in its own time (a window shown, painted, focused or gone, a line
# written) is waited for this way, never for a fixed time: a busy machine
# makes the test slower, not fail.
wait_until() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# has_focus ID: whether window ID has the keyboard focus. A window the
# program shows takes the focus a moment after it is mapped; a key sent
# before then goes to the window that had it (and is lost if a modal box
# blocks that one), so a test waits for this before its next key or click.
# (When a window goes, the focus falls back to the screen, and keys go to the
# window under the pointer.)
has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# is_shown ID: whether window ID is mapped; is_gone ID: whether it is not.
is_shown() {
    xdotool search --onlyvisible --name "" 2>/dev/null | grep -x "$1" >/dev/null
}
is_gone() {
    ! is_shown "$1"
}

# wait_main_window LOG: sets `window` to the id of the main window of the
# program `app` once it shows and has the focus (at most 60 s, less when the
# program ended first); fails with LOG printed otherwise. Matched by the
# program's id too: the opening effect's window bears the same name.
wait_main_window() {
    window=""
    local end=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$end" ]; do
        window=$(xdotool search --all --onlyvisible --pid "$app" --name '^Tessivar$' 2>/dev/null | head -n 1) &&
            [ -n "$window" ] && break
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "FAIL: no main window"; cat "$1"; exit 1; }
    wait_until 10 has_focus "$window" || { echo "FAIL: the main window never took the focus"; cat "$1"; exit 1; }
}

# find_window PATTERN SECONDS: prints the id of a visible window whose name
# matches, waiting up to the given seconds for it.
find_window() {
    local end=$((SECONDS + $2)) id
    while :; do
        if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# open_window PATTERN SECONDS: as find_window, and then waits for the window
# to take the focus, so that the next key reaches it.
open_window() {
    local id
    id=$(find_window "$1" "$2") || return 1
    wait_until 10 has_focus "$id" || return 1
    echo "$id"
}

# start_fake_modem BINARY FOLDER: the fake modem and paging terminal for the
# program folder, with the seeded database and modem.cfg; sets `peer` to its
# pid. What the terminal receives is in FOLDER/terminal.log, what it seeded in
# FOLDER/fake_modem.log.
start_fake_modem() {
    "$1" "$2" --seed >"$2/terminal.log" 2>"$2/fake_modem.log" &
    peer=$!
    wait_until 10 grep -q '^ready$' "$2/terminal.log" ||
        { echo "FAIL: the fake modem did not start"; cat "$2/terminal.log" "$2/fake_modem.log"; exit 1; }
}

# page_first_person MESSAGE: on the main window `window`, as the operator
# pages: the person list's first entry chosen, MESSAGE typed, the Send
# picture clicked. Places are twips of the form / 15, below the menu bar (the
# window is the menu bar over a client area of 376 pixels); the clicks, keys
# and typing reach the window in the order sent.
page_first_person() {
    local X Y WIDTH HEIGHT SCREEN WINDOW top
    eval "$(xdotool getwindowgeometry --shell "$window")"
    top=$((Y + HEIGHT - 376))
    xdotool mousemove $((X + 152)) $((top + 18)) click 1  # the person list
    xdotool key Down                                       # its first entry
    xdotool mousemove $((X + 150)) $((top + 120)) click 1 # the message box
    xdotool type --delay 10 "$1"
    xdotool mousemove $((X + 419)) $((top + 136)) click 1 # the Send picture
}
