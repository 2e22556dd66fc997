# Sourced by the tests that run the real program under Xvfb. Needs `work`
# (the test's folder) and a cleanup that kills "$xvfb".

# Starts Xvfb at 800x600x16 on a display it picks itself (so parallel runs
# don't clash) and exports DISPLAY once it accepts clients.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 800x600x16 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 1 300); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -n 1 "$work/display")"
    # Under AddressSanitizer: the X keyboard library reads its own strings
    # with strndup past their end, a fault of that library, not of ours.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:intercept_strndup=0"
}

# Prints the id of a visible window whose name matches, waiting up to the
# given seconds for it.
find_window() {  # name pattern, seconds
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
