#!/usr/bin/env bash
# Builds a libFuzzer target with clang++ in its own build folder and runs it
# for a bounded time on its seeds. Fails on any crash, hang or sanitizer
# report; exits 77 (skipped) when clang++ is not installed.
# Usage: RunFuzzer.sh SOURCE_DIR BUILD_DIR SECONDS GENERATOR TARGET MAX_LEN SEED_FOLDER...
#   e.g. TARGET qadrix_settings_fuzzer, MAX_LEN 12288 (the longest input in
#   bytes), SEED_FOLDER tests/fuzz/settings-seeds (relative to SOURCE_DIR)
set -euo pipefail
source_dir=$1 build_dir=$2 seconds=$3 generator=$4 target=$5 max_len=$6
shift 6
seeds=()
for folder in "$@"; do seeds+=("$source_dir/$folder"); done

if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: the fuzzer $target cannot be built"
  exit 77
fi

cmake -S "$source_dir" -B "$build_dir" -G "$generator" -DQADRIX_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target "$target"

# New inputs go to the first folder; the seeds in the source tree stay as they are.
corpus="$build_dir/$target-corpus"
mkdir -p "$corpus"
cd "$build_dir"  # where a crashing input would be written
# A finding exits with 1: libFuzzer's own code for it, 77, would read as
# "skipped" to CTest.
exec "$build_dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=5 -max_len="$max_len" -error_exitcode=1 \
  -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "${seeds[@]}"
