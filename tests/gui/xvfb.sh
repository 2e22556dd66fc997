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

# wait_main_window LOG: sets `window` to the main window's id once it shows
# (at most 60 s, less when the program `app` ended first); fails with LOG
# printed otherwise.
wait_main_window() {
    window=""
    for _ in $(seq 1 600); do
        window=$(xdotool search --onlyvisible --name '^Tessivar$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        [ -z "${app:-}" ] || kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "FAIL: no main window"; cat "$1"; exit 1; }
}

# find_window PATTERN SECONDS: prints the id of a visible window whose name
# matches, waiting up to the given seconds for it.
find_window() {
    local i id
    for i in $(seq 1 $(($2 * 10))); do
        if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# start_fake_modem BINARY FOLDER: the fake modem and paging terminal for the
# program folder, with the seeded database and modem.cfg; sets `peer` to its
# pid. Its log is FOLDER/terminal.log.
start_fake_modem() {
    "$1" "$2" --seed >"$2/terminal.log" 2>&1 &
    peer=$!
    for _ in $(seq 1 100); do grep -q '^ready$' "$2/terminal.log" 2>/dev/null && break; sleep 0.1; done
    grep -q '^ready$' "$2/terminal.log" || { echo "FAIL: the fake modem did not start"; cat "$2/terminal.log"; exit 1; }
}
