#!/usr/bin/env bash
# Builds Qadrix with its tests and benchmarks and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake -S "$root" -B "$root/build" -G Ninja
cmake --build "$root/build"
(cd "$root/build" && ctest --output-on-failure)
