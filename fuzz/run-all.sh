#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every libFuzzer target (fuzz/fuzz_*.cpp) with clang in fuzz-build/
# and runs each for a while. Fails when any target finds a crash; the input
# that caused it is left in fuzz-build/artifacts/<target>/.
#   FUZZ_SECONDS  how long each target runs (60)
#   FUZZ_BUILD    the build folder (fuzz-build)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${FUZZ_BUILD:-fuzz-build}"
seconds="${FUZZ_SECONDS:-60}"
generator=()
if command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi

CC=clang CXX=clang++ cmake -S . -B "$build_dir" "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLOWICK_FUZZ=ON
cmake --build "$build_dir" --parallel "${FUZZ_JOBS:-2}"

# AddressSanitizer keeps freed memory aside (256 MB by default) to catch a
# use after free: with it, a long run passes the RSS limit while its live
# heap is a tenth of it. A small quarantine keeps the limit about the heap.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"

status=0
found=0
for target in "$build_dir"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name="$(basename "$target")"
    found=$((found + 1))
    corpus="$build_dir/corpus/$name"
    artifacts="$build_dir/artifacts/$name"
    mkdir -p "$corpus" "$artifacts"
    seeds=()
    if [ -d "fuzz/seeds/$name" ]; then
        seeds=("fuzz/seeds/$name")
    fi
    echo "== $name: $seconds seconds"
    # libFuzzer reports every new input; keep that in a file and show its
    # end, or all of it around a failure.
    output="$build_dir/$name.log"
    if "$target" -max_total_time="$seconds" -rss_limit_mb=512 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" "${seeds[@]}" >"$output" 2>&1; then
        grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$output" || tail -n 3 "$output"
    else
        tail -n 60 "$output"
        echo "*** $name failed; see $artifacts"
        status=1
    fi
done

if [ "$found" -eq 0 ]; then
    echo "*** no fuzz targets were built"
    exit 1
fi
exit "$status"
