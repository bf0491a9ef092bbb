#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (Release) in build-bench/, writes a synthetic export
# of BENCH_MB megabytes (100) in every encoding, then loads and splits each
# one in its own process, with peak memory when /usr/bin/time is there.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BENCH_BUILD:-build-bench}"
size="${BENCH_MB:-100}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLOWICK_BENCH=ON -DTALLOWICK_TESTS=OFF >/dev/null
cmake --build "$build_dir" --parallel 2 --target make-export bench_reading
data="$build_dir/data"
mkdir -p "$data"
for encoding in ansi utf8 utf8bom utf16le utf16be; do
    for layout in comma tab; do
        file="$data/export-$size-$encoding-$layout.txt"
        [ -f "$file" ] || "$build_dir/bench/make-export" --size "$size" --encoding "$encoding" \
            $([ "$layout" = tab ] && echo --tab) "$file"
        if [ -x /usr/bin/time ]; then
            /usr/bin/time -f "    peak memory %M KB" "$build_dir/bench/bench_reading" "$file"
        else
            "$build_dir/bench/bench_reading" "$file"
        fi
    done
done
