#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The speed of a whole conversion, as a user meets it: tallowick-convert as a
# process against `wc -l` on the same file in the same run, on the shapes of
# make-export ("many" short sessions, a "study" of 20 long ones, and
# "codes", where nearly every line is a code of its own) and on "two" files
# in one run (the many and study exports), the median of RUNS runs each,
# with the peak memory of the conversion (in MiB, and as a multiple of the
# input's size). Builds
# the tool and make-export in Release (build-bench/) first; the exports are
# kept there for the next run.
#
#   bash bench/run-speed.sh             (BENCH_MB=100 RUNS=5 by default)
#   BENCH_MB=1000 bash bench/run-speed.sh
#   CORES=2 bash bench/run-speed.sh     (both commands on the first two cores only)
#   SHAPES="many study" bash bench/run-speed.sh
#
# The passes use a thread per core the process may run on, up to eight.
#
# Prints a line per shape, with the MD5 of each output after its first line
# (which holds the date and time), so that a change can show it writes the
# same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BENCH_BUILD:-build-bench}"
size="${BENCH_MB:-100}"
runs="${RUNS:-5}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLOWICK_BENCH=ON -DTALLOWICK_TESTS=OFF >/dev/null
cmake --build "$build_dir" --parallel 2 --target make-export tallowick-convert >/dev/null
# CORES=n: every command runs on cores 0 to n-1 alone.
on_cores=()
if [ -n "${CORES:-}" ]; then
    on_cores=(taskset -c "0-$((CORES - 1))")
fi
data="$build_dir/exports"
mkdir -p "$data"
tool="$build_dir/tools/convert/tallowick-convert"

# The median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; runs on $("${on_cores[@]}" nproc) of them"
printf '%-6s %8s %9s %8s %10s %7s %10s %8s  %s\n' shape MB lines "wc -l s" "convert s" ratio "peak MiB" "x input" "output md5"
# The export of a shape, made the first time it is asked for.
export_of() {
    local file="$data/export-$size-$1.txt"
    [ -f "$file" ] || "$build_dir/bench/make-export" --size "$size" --shape "$1" "$file" >&2
    echo "$file"
}
for shape in ${SHAPES:-many study codes two}; do
    # "two": the many and study exports converted in one run.
    if [ "$shape" = two ]; then
        files=("$(export_of many)" "$(export_of study)")
    else
        files=("$(export_of "$shape")")
    fi
    out="$data/out-$shape.erx"
    wc_times=()
    convert_times=()
    peaks=()
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "${on_cores[@]}" wc -l "${files[@]}" >/dev/null
        wc_times+=("$(( $(date +%s%N) - start ))")
        # Elapsed time and peak memory (KB) of the whole process; a home of
        # its own so that no stored setting changes the work.
        start=$(date +%s%N)
        HOME="$data" XDG_CONFIG_HOME="$data/config" /usr/bin/time -f '%M' -o "$data/time.txt" \
            "${on_cores[@]}" "$tool" --allow-duplicates -o "$out" "${files[@]}" 2>/dev/null
        seconds=$(( $(date +%s%N) - start ))
        read -r peak <"$data/time.txt"
        convert_times+=("$seconds")
        peaks+=("$peak")
    done
    wc_median=$(printf '%s\n' "${wc_times[@]}" | median | awk '{ print $1 / 1e9 }')
    convert_median=$(printf '%s\n' "${convert_times[@]}" | median | awk '{ print $1 / 1e9 }')
    peak_median=$(printf '%s\n' "${peaks[@]}" | median)
    bytes=$(cat "${files[@]}" | wc -c)
    printf '%-6s %8.1f %9d %8.3f %10.3f %7.1f %10.0f %8.2f  %s\n' "$shape" \
        "$(awk -v b="$bytes" 'BEGIN { print b / 1e6 }')" "$(cat "${files[@]}" | wc -l)" \
        "$wc_median" "$convert_median" \
        "$(awk -v c="$convert_median" -v w="$wc_median" 'BEGIN { print (w > 0) ? c / w : 0 }')" \
        "$(awk -v k="$peak_median" 'BEGIN { print k / 1024 }')" \
        "$(awk -v k="$peak_median" -v b="$bytes" 'BEGIN { print k * 1024 / b }')" \
        "$(tail -n +2 "$out" | md5sum | cut -d' ' -f1)"
done
