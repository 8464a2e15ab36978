#!/usr/bin/env bash
# Builds the settings fuzzer with clang++ in its own build folder and runs it
# for a bounded time. Fails on any crash, hang or sanitizer report; exits 77
# (skipped) when clang++ is not installed.
# Usage: RunSettingsFuzzer.sh SOURCE_DIR BUILD_DIR SECONDS GENERATOR
set -euo pipefail
source_dir=$1 build_dir=$2 seconds=$3 generator=$4

if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: the settings fuzzer cannot be built"
  exit 77
fi

cmake -S "$source_dir" -B "$build_dir" -G "$generator" -DQADRIX_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target qadrix_settings_fuzzer

# Inputs of up to three lines over the settings file's line limit of 4096 bytes.
max_len=12288
# New inputs go to the first folder; the seeds in the source tree stay as they are.
corpus="$build_dir/settings-corpus"
mkdir -p "$corpus"
cd "$build_dir"  # where a crashing input would be written
exec "$build_dir/tests/fuzz/qadrix_settings_fuzzer" -max_total_time="$seconds" -timeout=5 -max_len="$max_len" \
  -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "$source_dir/tests/fuzz/settings-seeds"
