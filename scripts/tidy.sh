#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (the checks in .clang-tidy) over the core library's sources
# with the compile commands of a configured build folder: build/ or the folder
# given as $1. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
if [ ! -f "$build_dir/compile_commands.json" ]; then
    echo "tidy.sh: $build_dir/compile_commands.json is missing; configure that build first" >&2
    exit 1
fi
mapfile -t sources < <(find "$PWD/src/core" -name '*.cpp' | sort)
run-clang-tidy -p "$build_dir" -j "$(nproc)" -quiet "${sources[@]}"
