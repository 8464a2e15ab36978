#!/usr/bin/env bash
# Starts the README's run command (./scripts/run.sh) on an X server of its own
# (Xvfb) in an empty working directory, waits until a window titled "Qadrix"
# is on screen, then ends it. Fails when the window does not appear.
# Needs Xvfb and xdotool (TEST_PACKAGES in scripts/packages.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# run.sh may have to install packages and build the window first.
window_limit_seconds=${WINDOW_LIMIT_SECONDS:-900}

scratch=$(mktemp -d)
xvfb_pid="" run_pid=""
# Ends what this script started; the script's own exit status stands.
cleanup() {
  local status=$?
  for pid in $run_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
  exit "$status"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
timeout 120 sh -c "until [ -s '$scratch/display' ]; do sleep 0.1; done" ||
  { echo "check-run-command: Xvfb did not start: $(cat "$scratch/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"
unset WAYLAND_DISPLAY

mkdir "$scratch/work"
(cd "$scratch/work" && exec "$root/scripts/run.sh") >"$scratch/run.log" 2>&1 &
run_pid=$!

# xdotool --sync waits for the window itself; the limit only ends a hang.
if ! timeout "$window_limit_seconds" xdotool search --sync --onlyvisible --name '^Qadrix$' >/dev/null; then
  echo "check-run-command: no window titled \"Qadrix\" appeared within ${window_limit_seconds} s; run.sh said:" >&2
  cat "$scratch/run.log" >&2
  exit 1
fi
kill -0 "$run_pid" 2>/dev/null || { echo "check-run-command: run.sh ended early" >&2; cat "$scratch/run.log" >&2; exit 1; }
echo "check-run-command: the window \"Qadrix\" appeared"
