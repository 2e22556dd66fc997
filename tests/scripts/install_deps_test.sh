#!/usr/bin/env bash
# install-deps.sh against stand-ins for dpkg-query, apt-get, sudo and sleep
# found first on PATH: what it installs, that it waits for another package
# manager's lock with a bound and says so, and that it gives up on other
# failures at once. Nothing is installed and no real lock is taken.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir "$bin"

# dpkg-query: every package installed but those listed in $work/missing.
cat >"$bin/dpkg-query" <<'STAND_IN'
#!/usr/bin/env bash
package=${!#}
if grep -qx "$package" "$WORK/missing" 2>/dev/null; then exit 1; fi
printf 'install ok installed'
STAND_IN
# apt-get: notes its arguments and environment; "update" is refused for a
# held lock as many times as $work/locked says, or fails otherwise when
# $work/offline exists.
cat >"$bin/apt-get" <<'STAND_IN'
#!/usr/bin/env bash
echo "LC_ALL=${LC_ALL:-} DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*" >>"$WORK/apt.log"
if [[ " $* " == *" update "* ]]; then
  if [ -e "$WORK/offline" ]; then echo "E: Failed to fetch http://deb.example/InRelease" >&2; exit 100; fi
  left=$(cat "$WORK/locked" 2>/dev/null || echo 0)
  if [ "$left" -gt 0 ]; then
    echo $((left - 1)) >"$WORK/locked"
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
    exit 100
  fi
fi
exit 0
STAND_IN
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$bin/sudo"
printf '#!/usr/bin/env bash\necho "$*" >>"$WORK/sleep.log"\n' >"$bin/sleep"
chmod +x "$bin"/*
export WORK=$work PATH="$bin:$PATH"

fail() { echo "FAIL: $*"; for f in out apt.log sleep.log; do [ -e "$work/$f" ] && { echo "--- $f"; cat "$work/$f"; }; done; exit 1; }
reset() { rm -f "$work"/{missing,locked,offline,apt.log,sleep.log,out}; }
run() { set +e; bash "$script" >"$work/out" 2>&1; status=$?; set -e; }

# Nothing missing: nothing done, nothing said.
reset
run
[ "$status" -eq 0 ] || fail "nothing missing ended with $status"
[ ! -e "$work/apt.log" ] || fail "apt-get ran with nothing missing"
[ ! -s "$work/out" ] || fail "it spoke with nothing missing"

# One package missing while another program holds the package lists twice:
# it says it may wait, waits, and installs that package alone, every apt-get
# waiting for the database's lock no longer than the time left.
reset
echo xdotool >"$work/missing"
echo 2 >"$work/locked"
run
[ "$status" -eq 0 ] || fail "a lock held for a while ended with $status"
grep -q "waits up to 15 minutes for it to finish" "$work/out" || fail "it did not say it may wait"
[ "$(grep -c 'trying again' "$work/out")" -eq 2 ] || fail "it did not say it waits for the lists"
[ "$(grep -c ' update ' "$work/apt.log")" -eq 3 ] || fail "update was not tried three times"
grep -q 'install -y -qq --no-install-recommends xdotool$' "$work/apt.log" || fail "xdotool was not installed alone"
while read -r line; do
  [[ $line == "LC_ALL=C DEBIAN_FRONTEND=noninteractive -o DPkg::Lock::Timeout="* ]] || fail "apt-get ran as: $line"
  timeout=${line#*Timeout=}
  timeout=${timeout%% *}
  [ "$timeout" -gt 0 ] && [ "$timeout" -le 900 ] || fail "a lock wait of $timeout seconds"
done <"$work/apt.log"

# A failure that is not a lock: no waiting, no install.
reset
echo xdotool >"$work/missing"
touch "$work/offline"
run
[ "$status" -ne 0 ] || fail "a failed update ended well"
[ ! -e "$work/sleep.log" ] || fail "it waited on a failure that is no lock"
! grep -q ' install ' "$work/apt.log" || fail "it installed after a failed update"
grep -q "Failed to fetch" "$work/out" || fail "apt-get's reason was not shown"

# A lock that is never given back: it gives up within its bound.
reset
echo xdotool >"$work/missing"
echo 1000 >"$work/locked"
run
[ "$status" -ne 0 ] || fail "a lock never given back ended well"
[ "$(grep -c ' update ' "$work/apt.log")" -eq 90 ] || fail "update was tried $(grep -c ' update ' "$work/apt.log") times, not 90"
! grep -q ' install ' "$work/apt.log" || fail "it installed without the package lists"
grep -q "Could not get lock" "$work/out" || fail "the held lock was not shown"
echo PASS
