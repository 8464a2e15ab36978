#!/usr/bin/env bash
# The program as a whole in a real X server: Xvfb with the openbox window
# manager (without one the window never gets the keyboard focus). Types two
# locators as a person would, calculates with Return, leaves with Alt+X and
# checks the two files; starts again with a stored position and checks that
# the window's frame stands there. Saves a screenshot of the window.
#
# Usage: window_end_to_end.sh QADRIX GRAB_SCREEN OUTPUT_DIRECTORY
# Exit code 77 (skipped) when Xvfb, openbox, xdotool or xwininfo is missing.
set -euo pipefail

qadrix=$(realpath "$1")
grab_screen=$(realpath "$2")
output=$(realpath -m "$3")

for tool in Xvfb openbox xdotool xwininfo xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (see TEST_PACKAGES in scripts/packages.sh)"
    exit 77
  fi
done

mkdir -p "$output"
source "$(dirname "$0")/../support/x_session.sh"
start_xvfb

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
started_pids+=($!)
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

qadrix_pid=""
window=""

# Starts qadrix in directory $1 and waits until its window is on screen.
start_qadrix() {
  (cd "$1" && exec "$qadrix") >"$scratch/qadrix.log" 2>&1 &
  qadrix_pid=$!
  started_pids+=("$qadrix_pid")
  window=$(timeout "$WAIT_LIMIT_SECONDS" xdotool search --sync --onlyvisible --pid "$qadrix_pid" --name '^Qadrix$' | head -n 1) ||
    fail "the window did not appear: $(cat "$scratch/qadrix.log")"
  # openbox maps the frame first; wait until the client stands in it.
  wait_for sh -c "xwininfo -id $window | grep -q 'Map State: IsViewable'"
}

# Waits for qadrix to end by itself.
wait_for_exit() {
  wait_for sh -c "! kill -0 $qadrix_pid" || fail "qadrix did not end"
  wait "$qadrix_pid" || fail "qadrix ended with an error"
}

# "LEFT TOP WIDTH HEIGHT" of the window including the window manager's frame:
# openbox reparents the client into its frame window.
frame_geometry() {
  local frame
  frame=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ { print $4 }')
  xwininfo -id "$frame" | awk '
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 }
    END { print x, y, w, h }'
}

# Clears the focused field and types TEXT into it, one key after another.
retype_field() {
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 30 "$1"
}

# First start in an empty working directory.
first_run="$scratch/first"
mkdir -p "$first_run"
start_qadrix "$first_run"
xdotool windowactivate --sync "$window"
[ "$(stat -c %s "$first_run/Qadrix.txt")" -eq 453 ] || fail "the log does not hold the 453-byte header at start"
[ ! -e "$first_run/Qadrix.ini" ] || fail "the settings file was written before the end"

retype_field "jo65fr "            # the focus starts in Edit_LocatorA
xdotool key Tab
retype_field "JO55TT"
xdotool key Return
# The calculation has run once its line is in the log; the short pause after
# it only lets the labels repaint for the screenshot.
wait_for sh -c "[ \$(stat -c %s '$first_run/Qadrix.txt') -eq $((453 + 152)) ]" ||
  fail "no line was logged after Return"
sleep 0.3
read -r left top width height < <(frame_geometry)
"$grab_screen" "$left" "$top" "$width" "$height" "$output/window.png" || fail "no screenshot"
xdotool key alt+x
wait_for_exit

log="$first_run/Qadrix.txt"
[ "$(stat -c %s "$log")" -eq $((453 + 152)) ] || fail "the log is not the header and one line: $(stat -c %s "$log") bytes"
line=$(tail -c 152 "$log")
[[ "$line" == "JO65FR   JO55TT   "* ]] || fail "the logged line begins wrongly: $line"
[[ "$line" == *$' \r' ]] || fail "the logged line does not end with a blank and CR LF"

settings="$first_run/Qadrix.ini"
mapfile -t lines < <(tr -d '\r' <"$settings")
[ "${#lines[@]}" -eq 5 ] || fail "the settings file has ${#lines[@]} lines"
[ "${lines[0]}" = JO65FR ] && [ "${lines[1]}" = JO55TT ] && [ "${lines[4]}" = 1 ] ||
  fail "the settings file holds: ${lines[*]}"
[ "${lines[2]}" -eq "$top" ] && [ "${lines[3]}" -eq "$left" ] ||
  fail "stored top ${lines[2]} and left ${lines[3]}, the frame stood at top $top and left $left"

# Second start: the frame stands where the settings file says.
second_run="$scratch/second"
mkdir -p "$second_run"
printf 'JO65FR\r\nJO55TT\r\n150\r\n300\r\n0\r\n' >"$second_run/Qadrix.ini"
start_qadrix "$second_run"
read -r left top width height < <(frame_geometry)
[ "$left" -eq 300 ] && [ "$top" -eq 150 ] || fail "the frame stands at left $left and top $top, not 300 and 150"
xdotool windowactivate --sync "$window" key alt+F4   # openbox closes the window
wait_for_exit
mapfile -t lines < <(tr -d '\r' <"$second_run/Qadrix.ini")
[ "${lines[2]}" = 150 ] && [ "${lines[3]}" = 300 ] && [ "${lines[4]}" = 0 ] ||
  fail "after closing, the settings file holds: ${lines[*]}"

echo "PASSED: screenshot in $output/window.png"
