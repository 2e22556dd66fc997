#!/usr/bin/env bash
# Measures the built program under Xvfb (800x600x16).
#
# First, one start in a new program folder (it makes the database): time from
# exec to the main window shown, resident memory after start-up, and CPU used
# over a minute of idling.
#
# Then the program against a bare Qt window of the main window's controls
# (bench/bare_window: no program layers, pictures, database or serial port),
# in pairs, the order alternating: time from exec to the window mapped, taken
# from the X server's map event by bench/startup_clock, and resident memory a
# second later. Prints the medians of both, their ratio, and the median of the
# pairs' ratios. Both come from the benchmarks' build (TESSIVAR_BENCHMARKS).
# The program's first window titled "Tessivar" to map is the opening effect's
# overlay, drawn over the screen before the main window shows (the effect's
# 500 steps then run, and the main window maps after them): that is when the
# operator first sees the program, and it is what this times against the bare
# window's one map.
#
# Usage: scripts/measure-startup.sh [binary] [idle seconds] [pairs]
# The bare window and the clock are looked for in the bench folder of the
# binary's build (binary's folder/../bench).
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/program/tessivar}
idle=${2:-60}
pairs=${3:-20}
bench="$(dirname "$binary")/../bench"
bare="$bench/bare_window"
clock="$bench/startup_clock"
for tool in "$bare" "$clock"; do
    [ -x "$tool" ] || { echo "missing $tool: build the targets bare_window and startup_clock"; exit 1; }
done

work=$(mktemp -d)
mkdir "$work/program" "$work/tmp" "$work/runtime"
chmod 700 "$work/runtime"
cp "$binary" "$work/program/tessivar"
# The help window's library, when built, as it ships beside the program.
library="$(dirname "$binary")/tessivar-help.so"
[ -f "$library" ] && cp "$library" "$work/program/"
Xvfb -displayfd 3 -screen 0 800x600x16 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
app=""
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 1 300); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
# What the programs write to the temporary and runtime folders stays here.
export TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"

echo "== first start, new program folder =="
start=$(date +%s%N)
"$work/program/tessivar" >/dev/null 2>&1 &
app=$!
until xdotool search --onlyvisible --name '^Tessivar$' >/dev/null 2>&1; do sleep 0.01; done
shown=$(date +%s%N)
echo "exec to main window shown: $(((shown - start) / 1000000)) ms"
sleep 1
echo "resident memory after start-up: $(awk '/VmRSS/ {print $2, $3}' /proc/$app/status)"
ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$idle"
after=$(ticks)
echo "CPU over ${idle} s idle: $(( (after - before) * 1000 / hz )) ms"
kill "$app"
wait "$app" 2>/dev/null || true
app=""

# run NAME: one start of the program or of the bare window; appends
# "<ms to mapped> <resident KiB>" to $work/times-NAME.
run() {
    local out
    if [ "$1" = program ]; then
        out=$("$clock" Tessivar 1000 "$work/program/tessivar" 2>/dev/null) || { echo "FAIL: the program's window was not mapped"; exit 1; }
    else
        out=$("$clock" "Bare window" 1000 "$bare" 2>/dev/null) || { echo "FAIL: the bare window was not mapped"; exit 1; }
    fi
    echo "$out" >>"$work/times-$1"
}
# median FILE COLUMN FORMAT
median() {
    sort -g -k"$2","$2" "$1" | awk -v c="$2" -v f="$3" '{v[NR] = $c} END {
        printf f, (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "== $pairs pairs: the program (its folder made) against the bare window =="
# One start of each first, unmeasured: the disk cache holds both from then on.
run program
run bare
: >"$work/times-program"
: >"$work/times-bare"
for i in $(seq 1 "$pairs"); do
    if [ $((i % 2)) = 1 ]; then run program; run bare; else run bare; run program; fi
done
paste -d ' ' "$work/times-program" "$work/times-bare" | awk '{print $1 / $3}' >"$work/ratios"
program_ms=$(median "$work/times-program" 1 %.1f)
bare_ms=$(median "$work/times-bare" 1 %.1f)
echo "exec to window mapped, median: program $program_ms ms, bare window $bare_ms ms"
echo "ratio of the medians: $(awk -v p="$program_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", p / b}')" \
     "(median of the pairs' ratios: $(median "$work/ratios" 1 %.2f))"
echo "resident memory a second after mapped, median: program $(median "$work/times-program" 2 %d) KiB," \
     "bare window $(median "$work/times-bare" 2 %d) KiB"
