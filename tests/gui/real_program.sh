# Shared by the tests that run the real program under Xvfb; source it.

# Starts Xvfb at 800x600x16 on a display of its own choosing (so parallel
# runs don't clash), writing into folder $1; sets xvfb (its pid) and DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 800x600x16 -nolisten tcp 3>"$1/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 1 300); do [ -s "$1/display" ] && break; sleep 0.1; done
    [ -s "$1/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -n 1 "$1/display")"
    # Under AddressSanitizer: the X keyboard library reads its own strings with
    # strndup past their end, a fault of that library, not of ours.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:intercept_strndup=0"
}

# Prints the id of the first visible window whose name matches $1, waiting
# up to $2 seconds; fails when none shows.
find_window() {
    local i
    for i in $(seq 1 $(($2 * 10))); do
        if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Starts the fake modem and paging terminal (binary $1) for program folder $2
# with the seeded database and modem.cfg; sets peer (its pid). Its log is
# $2/terminal.log.
start_fake_modem() {
    "$1" "$2" --seed >"$2/terminal.log" 2>&1 &
    peer=$!
    for _ in $(seq 1 100); do grep -q '^ready$' "$2/terminal.log" 2>/dev/null && break; sleep 0.1; done
    grep -q '^ready$' "$2/terminal.log" || { echo "FAIL: the fake modem did not start"; cat "$2/terminal.log"; exit 1; }
}
