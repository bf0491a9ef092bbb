#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws docs/timeline.png, the picture in the README, with a built
# tallowick-convert from the example export docs/timeline-example.csv.
# Builds nothing:
#
#   bash scripts/readme-picture.sh [BUILD_DIR]     (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
tool=$build/tools/convert/tallowick-convert
if [[ ! -x $tool ]]; then
    echo "$tool not found: build it first" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own, so that no stored setting changes the picture, and the
# offscreen platform, so that it is drawn the same with a display or without.
HOME=$work XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen \
    "$tool" --precision tenths -o "$work/timeline-example.erx" \
    --timeline "$root/docs/timeline.png" "$root/docs/timeline-example.csv"
