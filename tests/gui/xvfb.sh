# Sourced by the tests that run the real program: a virtual X server of its
# own and a wait for a window by name.

# Starts Xvfb at 800x600x16 on a free display (it writes the number once it
# accepts clients) and exports DISPLAY; its pid goes to $xvfb.
start_xvfb() {  # work folder
    Xvfb -displayfd 3 -screen 0 800x600x16 -nolisten tcp 3>"$1/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 1 300); do [ -s "$1/display" ] && break; sleep 0.1; done
    [ -s "$1/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -n 1 "$1/display")"
    # Under AddressSanitizer: the X keyboard library reads its own strings
    # with strndup past their end, a fault of that library, not of ours.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:intercept_strndup=0"
}

# Prints the id of the first visible window whose name matches.
find_window() {  # name pattern, seconds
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
