#!/usr/bin/env bash
# Renders the window's icon, src/ui/qadrix.svg, into the PNG files beside this
# script: one per size of the desktop's hicolor icon theme. The PNG files are
# committed, so that neither the build nor the package needs an SVG renderer;
# run this script again (rsvg-convert from librsvg2-bin) after changing the SVG.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --output "$here/qadrix-$size.png" "$here/../qadrix.svg"
done
