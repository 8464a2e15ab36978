#!/usr/bin/env bash
# Builds the Debian package as scripts/package.sh does, judges it with
# lintian, unpacks it into a scratch root with dpkg -x and runs both installed
# programs once: qadrix-cli on one pair, and the window on Xvfb until it shows,
# with its icon.
#
# Usage: package_test.sh WORK_DIRECTORY
# The package is built in WORK_DIRECTORY/build (kept between runs, so a second
# run builds only what changed). Exit code 77 (skipped) when a tool is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(realpath -m "$1")

for tool in cmake ninja dpkg-buildflags dpkg-shlibdeps dpkg-deb help2man lintian appstreamcli man \
            Xvfb xdotool xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (see PACKAGE_PACKAGES and TEST_PACKAGES in scripts/packages.sh)"
    exit 77
  fi
done

scratch=$(mktemp -d)
started_pids=()
stop_started_processes() {  # every process this script started, by its id, the youngest first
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

# Polls COMMAND every 50 ms for up to 20 s until it succeeds.
wait_for() {
  local attempt
  for attempt in $(seq 400); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.05
  done
  return 1
}

echo "== Building the package"
package=$("$root/packaging/build-package.sh" "$work/build") || fail "the package was not built"
echo "$package"

echo "== lintian"
# Every tag, errors to informational ones, so that the log shows them all;
# errors fail the test.
lintian --info --display-info --pedantic --tag-display-limit 0 --fail-on error "$package" ||
  fail "lintian reports an error"

echo "== Control fields"
field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = qadrix ] || fail "the package is called $(field Package)"
[ "$(field Section)" = hamradio ] || fail "the section is $(field Section)"
# dpkg-shlibdeps finds the Qt libraries that the window links.
[[ "$(field Depends)" == *libqt6widgets6* ]] || fail "Depends does not name libqt6widgets6: $(field Depends)"

echo "== Unpacking into a scratch root"
unpacked="$scratch/root"
dpkg -x "$package" "$unpacked"
for file in usr/bin/qadrix usr/bin/qadrix-cli \
            usr/share/applications/io.github.zelvar.Qadrix.desktop \
            usr/share/metainfo/io.github.zelvar.Qadrix.metainfo.xml \
            usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/qadrix.png \
            usr/share/icons/hicolor/scalable/apps/qadrix.svg \
            usr/share/man/man1/qadrix.1.gz usr/share/man/man1/qadrix-cli.1.gz \
            usr/share/doc/qadrix/copyright usr/share/doc/qadrix/changelog.gz; do
  [ -f "$unpacked/$file" ] || fail "the package lacks /$file"
done

echo "== AppStream"
# --no-net: the web page and the screenshot's address are not fetched.
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/io.github.zelvar.Qadrix.metainfo.xml" ||
  fail "appstreamcli does not accept the metainfo file"

echo "== Manual pages"
"$here/check_manual_page.sh" "$unpacked/usr/share/man/man1/qadrix-cli.1.gz" "$unpacked/usr/bin/qadrix-cli"
warnings=$(LC_ALL=C MANWIDTH=80 man --warnings --local-file "$unpacked/usr/share/man/man1/qadrix.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "groff warns about qadrix(1): $warnings"

echo "== qadrix-cli"
# The output shown in the README: whole kilometres and degrees as in the
# GeodSolve rows of tests/geo/Wgs84GeodesicTest.cpp and the worked values of
# tests/geo/SphericModelTest.cpp; the full distances as qadrix-cli prints
# them in 15 significant digits.
expected='WGS 84: 53 km, 280°, 100° (53.1174640864849 km)
International 1924: 53 km (53.1204498708175 km)
Spheric: 53 km, 53 km (Contest), 280°, 100° (52.942348638456 km)'
actual=$("$unpacked/usr/bin/qadrix-cli" JO65FR JO55TT) || fail "qadrix-cli JO65FR JO55TT ended with an error"
[ "$actual" = "$expected" ] || fail "qadrix-cli JO65FR JO55TT printed:
$actual"

echo "== qadrix on Xvfb"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Xvfb picks a free display itself and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
started_pids+=($!)
wait_for test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$(head -n 1 "$scratch/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

mkdir "$scratch/run"
(cd "$scratch/run" && exec "$unpacked/usr/bin/qadrix") >"$scratch/qadrix.log" 2>&1 &
qadrix_pid=$!
started_pids+=("$qadrix_pid")
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$qadrix_pid" --name '^Qadrix$' | head -n 1) ||
  fail "the window did not appear: $(cat "$scratch/qadrix.log")"
# The window hands its icon to the window system as _NET_WM_ICON.
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (16 x 16)' ||
  fail "the window has no 16x16 icon: $(xprop -id "$window" _NET_WM_ICON | head -n 3)"
[ -f "$scratch/run/Qadrix.txt" ] || fail "the window did not create its log in the working directory"

echo "PASSED: $package"
