#!/usr/bin/env bash
# Writes a help2man include file with one section for each command of
# qadrix-cli that holds the command's own --help, so that the
# manual page shows every option of every command.
# Usage: command-sections.sh PROGRAM OUTPUT
set -euo pipefail
program=$1
output=$2

# The commands that the main --help lists under its heading "Commands".
commands=$("$program" --help | awk 'tolower($0) ~ /^(sub)?commands/ { listed = 1; next }
                                    listed && /^  [a-z]/ { print $1; next }
                                    listed && /^[^[:space:]]/ { listed = 0 }')
{
  for command in $commands; do
    help=$("$program" "$command" --help)
    [[ $help == "Usage: qadrix-cli $command "* ]] ||
      { echo "command-sections.sh: '$command' is not a command of $program" >&2; exit 1; }
    upper=$(tr '[:lower:]' '[:upper:]' <<<"$command")
    echo "[COMMAND $upper]"
    echo ".nf"
    # roff: a backslash is written \e, and a line may not begin with . or '.
    sed -e 's/\\/\\e/g' -e "s/^\([.']\)/\\\\\&\1/" <<<"$help"
    echo ".fi"
    echo
  done
} >"$output.part"
mv "$output.part" "$output"
