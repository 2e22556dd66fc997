#!/usr/bin/env bash
# Measures the built program under Xvfb (800x600x16): time from exec to the
# main window shown, resident memory after start-up, and CPU used over a
# minute of idling. Usage: scripts/measure-startup.sh [binary] [idle seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/program/tessivar}
idle=${2:-60}
work=$(mktemp -d)
cp "$binary" "$work/tessivar"
Xvfb -displayfd 3 -screen 0 800x600x16 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
app=""
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 1 300); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"

start=$(date +%s%N)
"$work/tessivar" >/dev/null 2>&1 &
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
