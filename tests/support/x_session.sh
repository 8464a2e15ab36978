# Shell helpers of the tests that run the window in a real X server, sourced
# by tests/ui/window_end_to_end.sh and tests/package/check_installed.sh:
# processes ended at exit, polling with a generous limit, and an Xvfb of the
# test's own. Needs bash with set -euo pipefail in the caller.

scratch=$(mktemp -d)
started_pids=()

# Every process the test started, by its id, the youngest first; then the
# scratch folder.
stop_started_processes() {
  local index
  for ((index = ${#started_pids[@]} - 1; index >= 0; index--)); do
    kill "${started_pids[index]}" 2>/dev/null || true
    wait "${started_pids[index]}" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap stop_started_processes EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Polls COMMAND every 50 ms until it succeeds, for up to WAIT_LIMIT_SECONDS.
# The limit is generous: on a loaded machine a start can take many seconds,
# and a wait ends as soon as its event has happened.
WAIT_LIMIT_SECONDS=${WAIT_LIMIT_SECONDS:-120}
wait_for() {
  local deadline=$((SECONDS + WAIT_LIMIT_SECONDS))
  while ((SECONDS < deadline)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.05
  done
  return 1
}

# Starts Xvfb on a display it picks itself and points DISPLAY at it once it
# accepts clients; Qt is sent to X11 there.
start_xvfb() {
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  started_pids+=($!)
  wait_for test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$scratch/display")"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
}
