# Shared by the GUI test scripts (sourced): a virtual X server at 800x600x16
# and a wait for a window by name. The caller sets $work and kills $xvfb.

# Starts Xvfb on a free display and points DISPLAY at it.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 800x600x16 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 1 300); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -n 1 "$work/display")"
    # Under AddressSanitizer: the X keyboard library reads its own strings with
    # strndup past their end, a fault of that library, not of ours.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:intercept_strndup=0"
}

# Prints the id of the first visible window whose name matches $1, waiting
# up to $2 seconds; fails when none came.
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
