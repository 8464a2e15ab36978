#!/usr/bin/env bash
# Builds Qadrix and starts the window in the current working directory,
# where it keeps Qadrix.ini and Qadrix.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}"
cmake -S "$root" -B "$root/build" -G Ninja -DQADRIX_BUILD_UI=ON -DQADRIX_BUILD_TESTS=OFF -DQADRIX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build" --target qadrix
exec "$root/build/src/ui/qadrix"
