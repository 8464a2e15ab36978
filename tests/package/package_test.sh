#!/usr/bin/env bash
# Builds the Debian package as scripts/package.sh does, judges it with
# lintian and appstreamcli, unpacks it into a scratch root with dpkg -x and
# checks what it installs there (check_installed.sh): both programs run once.
#
# Usage: package_test.sh WORK_DIRECTORY
# The package is built in WORK_DIRECTORY/build (kept between runs, so a second
# run builds only what changed). Exit code 77 (skipped) when a tool is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(realpath -m "$1")

for tool in cmake ninja dpkg-buildflags dpkg-shlibdeps dpkg-deb file help2man lintian appstreamcli man \
            Xvfb xdotool xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (see PACKAGE_PACKAGES and TEST_PACKAGES in scripts/packages.sh)"
    exit 77
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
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

echo "== AppStream"
# --no-net: the web page and the screenshot's address are not fetched.
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/io.github.zelvar.Qadrix.metainfo.xml" ||
  fail "appstreamcli does not accept the metainfo file"

"$here/check_installed.sh" "$unpacked"
