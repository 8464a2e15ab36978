#!/usr/bin/env bash
# Checks that libqadrix exports its C interface alone: every symbol that the
# library defines for others (nm -D --defined-only) is a qadrix_ function or
# object, so that no change inside the engine alters the library's ABI.
#
# Usage: check_exports.sh LIBRARY
# Needs nm (binutils).
set -euo pipefail

library=$1
symbols=$(nm -D --defined-only "$library" | awk '{ print $NF }')
[ -n "$symbols" ] || { echo "FAILED: $library defines no symbol for others" >&2; exit 1; }
others=$(grep -v '^qadrix_' <<<"$symbols" || true)
if [ -n "$others" ]; then
  echo "FAILED: $library exports symbols outside its C interface:" >&2
  echo "$others" >&2
  exit 1
fi
echo "PASSED: $(wc -l <<<"$symbols") symbols, all qadrix_*"
