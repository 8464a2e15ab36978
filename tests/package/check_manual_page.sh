#!/usr/bin/env bash
# Checks that the manual page of qadrix-cli tells what the tool's --help
# tells: every option that --help names, the exit statuses, and the signs
# beyond ASCII (the degree sign) as the help has them.
#
# Usage: check_manual_page.sh PAGE PROGRAM
#   PAGE     the manual page, plain or gzipped (qadrix-cli.1 or qadrix-cli.1.gz)
#   PROGRAM  the qadrix-cli whose --help the page must cover
# Exit code 77 (skipped) when man is missing.
#
# The page is made by help2man from PROGRAM --help and each command's --help
# (packaging/CMakeLists.txt), so an option added to a --help reaches the page
# by itself. When this check fails, it names what the page lacks; text that
# no --help shows goes into packaging/man/qadrix-cli.h2m.
set -euo pipefail

page=$1
program=$2

if ! command -v man >/dev/null; then
  echo "SKIPPED: man is not installed (see TEST_PACKAGES in scripts/packages.sh)"
  exit 77
fi
[ -f "$page" ] || { echo "FAILED: no manual page at $page (is help2man installed?)" >&2; exit 1; }

# The page as man shows it, in ASCII, without hyphenation or justification,
# so that no option is broken across lines.
rendered=$(LC_ALL=C MANWIDTH=200 man --no-hyphenation --no-justification --local-file "$page" 2>&1)

# The options of a help text: words that begin with - or -- and a letter,
# standing at the start of a line or after a blank or a comma.
options_of() {
  grep -oE '(^|[[:space:],])--?[A-Za-z][-A-Za-z0-9]*' | sed -E 's/^[[:space:],]+//' | sort -u
}

missing=()
check_help() {  # ARGUMENTS that show a help text
  local help option
  help=$("$program" "$@")
  while read -r option; do
    grep -qE "(^|[^-A-Za-z0-9])$option([^-A-Za-z0-9]|\$)" <<<"$rendered" || missing+=("$option (from qadrix-cli $*)")
  done < <(options_of <<<"$help")
}
check_help --help

# The commands that --help lists under its heading "Commands" have options
# of their own; the page must show those as well.
while read -r command; do
  check_help "$command" --help
done < <("$program" --help | awk 'tolower($0) ~ /^(sub)?commands/ { listed = 1; next }
                                  listed && /^  [a-z]/ { print $1; next }
                                  listed && /^[^[:space:]]/ { listed = 0 }')

if [ ${#missing[@]} -gt 0 ]; then
  printf 'FAILED: the manual page %s lacks these options of qadrix-cli:\n' "$page" >&2
  printf '  %s\n' "${missing[@]}" >&2
  echo "Options of every --help come in by help2man and packaging/man/command-sections.sh; others go into packaging/man/qadrix-cli.h2m." >&2
  exit 1
fi

# The statuses of QadrixCliMain.cpp: 0 every pair calculated, 1 some not,
# 2 a wrong command line or failed reading or writing.
statuses=$(grep -iA3 'exit status' <<<"$rendered" || true)
for status in 0 1 2; do
  if ! grep -qw "$status" <<<"$statuses"; then
    echo "FAILED: the manual page does not give exit status $status under 'Exit status'." >&2
    echo "Keep the exit statuses in qadrix-cli --help (src/cli/args/CommandLine.cpp), or add an" >&2
    echo "[EXIT STATUS] section to packaging/man/qadrix-cli.h2m." >&2
    exit 1
  fi
done
# Each word of a help that holds a sign beyond ASCII ("280°") is on the page
# as it is, never as "280??".
shown=$(LC_ALL=C.UTF-8 MANWIDTH=200 man --no-hyphenation --no-justification --local-file "$page" 2>&1)
[[ $shown != *'??'* ]] || { echo "FAILED: the manual page $page shows '??' for a sign of the help" >&2; exit 1; }
while read -r word; do
  grep -qF -- "$word" <<<"$shown" || { echo "FAILED: the manual page $page lacks '$word' of the help" >&2; exit 1; }
done < <({ "$program" --help
           "$program" --help | awk 'tolower($0) ~ /^(sub)?commands/ { listed = 1; next }
                                  listed && /^  [a-z]/ { print $1; next }
                                  listed && /^[^[:space:]]/ { listed = 0 }' |
             while read -r command; do "$program" "$command" --help; done; } |
         tr ' ' '\n' | LC_ALL=C grep -a '[^ -~]' | tr -d '(),;.' | sort -u)

echo "PASSED: $page shows every option of qadrix-cli --help, the exit statuses and the help's signs"
