#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian machine, builds Tallowick and runs every test.
# Extra arguments are passed to CMake (for instance -DTALLOWICK_SANITIZE=ON),
# and TALLOWICK_BUILD_DIR chooses the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
build_dir="${TALLOWICK_BUILD_DIR:-build}"
bash scripts/build.sh "$build_dir" "$@"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
