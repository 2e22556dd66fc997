#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Idempotent: installs only what is missing, so a second run does nothing.
#
# On a fresh machine the system's own update job often holds the package
# manager's lock for its first minutes: the install then waits for it, at
# most LOCK_WAIT_MINUTES in all, instead of failing at once.
set -euo pipefail

LOCK_WAIT_MINUTES=15

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  qt6-tools-dev qt6-documentation-tools libqt6sql6-sqlite
  libsqlite3-dev libsqlitecpp-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libfluidsynth-dev timgm6mb-soundfont
  libblkid-dev e2fsprogs
  xvfb xauth xserver-xephyr x11-apps xdotool imagemagick fonts-liberation
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
echo "install-deps: if another package manager is running (such as the system's automatic updates)," \
     "this waits up to $LOCK_WAIT_MINUTES minutes for it to finish"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

deadline=$((SECONDS + LOCK_WAIT_MINUTES * 60))
seconds_left() {
  local left=$((deadline - SECONDS))
  echo $((left > 0 ? left : 0))
}
# apt-get waits for the package database's locks for the time left. Its
# messages are in English, so that a held lock can be told from them; the
# environment is passed through sudo, which would drop it.
apt_get() {
  $SUDO env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
    apt-get -o "DPkg::Lock::Timeout=$(seconds_left)" "$@"
}

# "update" also takes the package lists' lock, which apt-get does not wait
# for: refused for a held lock, it is tried again until the time is up.
retry_seconds=10
tries=$((LOCK_WAIT_MINUTES * 60 / retry_seconds))
for ((try = 1; ; try++)); do
  if output=$(apt_get update -qq 2>&1); then
    [ -z "$output" ] || printf '%s\n' "$output"
    break
  fi
  if [[ $output != *"Could not get lock"* ]] || [ "$try" -ge "$tries" ] || [ "$(seconds_left)" -eq 0 ]; then
    printf '%s\n' "$output" >&2
    echo "install-deps: apt-get update failed" >&2
    exit 1
  fi
  echo "install-deps: another program holds the package lists; trying again in $retry_seconds seconds"
  sleep "$retry_seconds"
done
apt_get install -y -qq --no-install-recommends "${missing[@]}"
