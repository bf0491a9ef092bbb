#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How fast a workbook is checked beside the same rows as tab-delimited text:
# builds make-export and tallowick-convert (Release) in build-bench/, writes
# BENCH_MB megabytes of rows (59: a million rows) both ways, and runs
# `tallowick-convert --check` on each on one core (taskset -c 0) under
# /usr/bin/time -v, printing the elapsed time and the peak memory. The
# figures are in bench/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BENCH_BUILD:-build-bench}"
size="${BENCH_MB:-59}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLOWICK_BENCH=ON -DTALLOWICK_TESTS=OFF >/dev/null
cmake --build "$build_dir" --parallel 2 --target make-export tallowick-convert
data="$build_dir/data"
mkdir -p "$data"
text="$data/rows-$size.txt"
book="$data/rows-$size.xlsx"
[ -f "$text" ] || "$build_dir/bench/make-export" --tab --size "$size" "$text"
[ -f "$book" ] || "$build_dir/bench/make-export" --xlsx --size "$size" "$book"
echo "rows: $(wc -l <"$text"); text $(stat -c %s "$text") bytes, workbook $(stat -c %s "$book") bytes"
for file in "$text" "$book"; do
    echo "== $(basename "$file")"
    /usr/bin/time -v taskset -c 0 "$build_dir/tools/convert/tallowick-convert" --check "$file" 2>&1 |
        grep -E 'is OK|Elapsed|Maximum resident'
done
