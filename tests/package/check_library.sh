#!/usr/bin/env bash
# Checks what libqadrix1, libqadrix-dev and python3-qadrix install under ROOT:
# the example C program built through pkg-config and through the CMake
# package Qadrix, and the example Python program, each run once.
#
# Usage: check_library.sh ROOT
#   ROOT  / after apt install, or the directory that dpkg -x filled
# Needs cc, pkg-config, cmake and Debian's python3 (the callers check).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
installed=$(realpath "$1")
example="$here/example"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Outside / the unpacked files stand in for the system's.
if [ "$installed" != / ]; then
  export PKG_CONFIG_SYSROOT_DIR="$installed"
  export PKG_CONFIG_LIBDIR="$installed/usr/lib/$multiarch/pkgconfig"
  export LD_LIBRARY_PATH="$installed/usr/lib/$multiarch"
  export PYTHONPATH="$installed/usr/lib/python3/dist-packages"
fi
expected='53.1 km, 280 degrees, 53 km (Contest)'

echo "== Installed files"
for file in usr/lib/$multiarch/libqadrix.so.1 usr/lib/$multiarch/libqadrix.so usr/include/qadrix/qadrix.h \
            usr/lib/$multiarch/pkgconfig/qadrix.pc usr/lib/$multiarch/cmake/Qadrix/QadrixConfig.cmake \
            usr/share/doc/libqadrix1/copyright usr/share/doc/libqadrix-dev/copyright \
            usr/share/doc/python3-qadrix/copyright usr/lib/python3/dist-packages/qadrix-stubs/__init__.pyi; do
  [ -e "$installed/$file" ] || fail "the packages lack /$file"
done
compgen -G "$installed/usr/lib/python3/dist-packages/qadrix.cpython-*.so" >/dev/null ||
  fail "python3-qadrix lacks the module under /usr/lib/python3/dist-packages"

echo "== C, through pkg-config"
[ "$(pkg-config --modversion qadrix)" = "$(dpkg-parsechangelog -l "$here/../../packaging/changelog" -S Version)" ] ||
  fail "pkg-config gives the version $(pkg-config --modversion qadrix)"
# shellcheck disable=SC2046  # the flags are words
cc -Wall -Werror -o "$scratch/distance" "$example/distance.c" $(pkg-config --cflags --libs qadrix) ||
  fail "the example does not build with pkg-config's flags"
actual=$("$scratch/distance" JO65FR JO55TT) || fail "the example C program failed"
[ "$actual" = "$expected" ] || fail "the example C program printed: $actual"

echo "== C, through the CMake package"
cmake -S "$example" -B "$scratch/cmake" -G Ninja "-DCMAKE_PREFIX_PATH=$installed/usr" >/dev/null ||
  fail "find_package(Qadrix) does not find the installed package"
cmake --build "$scratch/cmake" >/dev/null || fail "the example does not build with Qadrix::qadrix"
actual=$("$scratch/cmake/distance" JO65FR JO55TT) || fail "the example built with CMake failed"
[ "$actual" = "$expected" ] || fail "the example built with CMake printed: $actual"

echo "== Python"
actual=$(cd "$scratch" && /usr/bin/python3 "$example/distance.py") || fail "the example Python program failed"
[ "$actual" = "$expected" ] || fail "the example Python program printed: $actual"

echo "== Python, checked by mypy"
# mypy finds the stub package as it is installed, without MYPYPATH; without
# it, --strict refuses the untyped import.
if /usr/bin/python3 -c "import mypy" 2>/dev/null; then
  (cd "$scratch" && env -u MYPYPATH /usr/bin/python3 -m mypy --strict --no-incremental --cache-dir /dev/null \
    "$example/distance.py") || fail "mypy does not find the type stub of the module qadrix"
else
  echo "mypy is not installed: the type stub is not checked"
fi
echo "PASSED: libqadrix and the module qadrix under $installed"
