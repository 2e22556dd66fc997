#!/usr/bin/env bash
# A newcomer's first page, typed as the README gives it, in the project's own
# folder: scripts/run.sh (here with no display: it builds, starts the program
# under Xvfb and saves a screenshot), then build/tests/gui/fake_modem
# build/program --seed left running, then scripts/run.sh again on an 800x600
# display, where it starts the program directly; Ana is chosen, a message
# typed and Send clicked, and the fake terminal receives the page. The
# program folder's own files (a developer's settings and database) are put
# aside first and back afterwards.
set -euo pipefail
root=$1
source "$(dirname "$0")/xvfb.sh"
cd "$root"

folder=build/program
kept="$work/kept"
mkdir "$kept"
own=(modem.cfg quenlo1.mdb quenlo1.mdb-wal quenlo1.mdb-shm quenlo1.mdb-journal logfile.dat lang.dat
     queuesent.dat tessivar.ini com2 .tessivar.lock)
for f in "${own[@]}"; do
    if [ -e "$folder/$f" ] || [ -L "$folder/$f" ]; then mv "$folder/$f" "$kept/"; fi
done
finish() {
    kill "${app:-}" "${peer:-}" "${xvfb:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    for f in "${own[@]}"; do rm -f "$folder/$f"; done
    for f in "$kept"/* "$kept"/.[!.]*; do
        if [ -e "$f" ] || [ -L "$f" ]; then mv "$f" "$folder/"; fi
    done
    cleanup
}
trap finish EXIT

# The first command, on a build that has no fake modem yet (as a fresh
# clone's has none): it must build what the README runs next.
rm -f build/tests/gui/fake_modem
(unset DISPLAY; scripts/run.sh) >"$work/run1.log" 2>&1 ||
    { echo "FAIL: scripts/run.sh failed with no display"; cat "$work/run1.log"; exit 1; }
grep -q 'Screenshot of the main window' "$work/run1.log" ||
    { echo "FAIL: scripts/run.sh showed no main window"; cat "$work/run1.log"; exit 1; }

# The fake modem, as the README names it.
[ -x build/tests/gui/fake_modem ] || { echo "FAIL: scripts/run.sh did not build build/tests/gui/fake_modem"; exit 1; }
build/tests/gui/fake_modem build/program --seed >"$work/terminal.log" 2>"$work/fake_modem.log" &
peer=$!
wait_until 10 grep -q '^ready$' "$work/terminal.log" ||
    { echo "FAIL: the fake modem did not start"; cat "$work/terminal.log" "$work/fake_modem.log"; exit 1; }
grep -q '^fake_modem: seeded the person Ana' "$work/fake_modem.log" ||
    { echo "FAIL: the fake modem did not say what it seeded"; cat "$work/fake_modem.log"; exit 1; }

# The second command, on a display of the program's size.
start_xvfb "$work"
scripts/run.sh >"$work/out.log" 2>&1 &
app=$!
wait_main_window "$work/out.log"
wait_until 10 grep -q '^ATZ$' "$work/terminal.log" || { echo "FAIL: no init string at start-up"; exit 1; }

page_first_person "My first page"  # Ana, the person seeded

heard() { grep -q '^My first page$' "$work/terminal.log" && grep -q '^ATH+++$' "$work/terminal.log"; }
wait_until 90 heard || { echo "FAIL: the page did not reach the fake terminal:"; cat "$work/terminal.log"; exit 1; }
wait_until 10 grep -q ' Unit: 1234 Message: My first page' "$folder/logfile.dat" 2>/dev/null ||
    { echo "FAIL: no page log entry"; exit 1; }
echo "a newcomer's first page went through the fake modem: $(grep -c . "$work/terminal.log") lines received"
