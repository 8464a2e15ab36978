#!/usr/bin/env bash
# Builds the Debian package qadrix_VERSION_ARCH.deb in build-package/
# (installs missing Debian packages). Install it with
#   sudo apt install ./build-package/qadrix_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/install-deps.sh" "${WINDOW_PACKAGES[@]}" "${CLI_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
package=$("$root/packaging/build-package.sh" "$root/build-package")
echo "Built $package"
