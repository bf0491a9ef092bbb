#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package tallowick_<version>_<arch>.deb in the project
# folder: a Release build without tests in build-package/ (reused when it is
# there; TALLOWICK_PACKAGE_DIR chooses another folder), packed by CPack from
# the same install rules as `cmake --install`. Prints the package's name on
# standard output (the build's lines go to standard error).
set -euo pipefail
cd "$(dirname "$0")/.."
# Everything but the package's name goes to standard error.
exec 3>&1 1>&2
bash scripts/setup-debian.sh

# CPack's Debian packages need dpkg-shlibdeps (dpkg-dev) and file for the
# packages' dependencies.
missing=()
for package in dpkg-dev file; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
    run_as_root() {
        if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
    }
    export DEBIAN_FRONTEND=noninteractive
    run_as_root apt-get update -qq
    run_as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# TALLOWICK_PACKAGE_FROM packs a folder already built as it is (CI packs the
# build it has just tested) instead of making a Release build.
if [ -n "${TALLOWICK_PACKAGE_FROM:-}" ]; then
    build_dir="$TALLOWICK_PACKAGE_FROM"
else
    build_dir="${TALLOWICK_PACKAGE_DIR:-build-package}"
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLOWICK_TESTS=OFF \
        -DTALLOWICK_BENCH=OFF -DTALLOWICK_SANITIZE=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
fi
cmake --build "$build_dir" --parallel "$(nproc)"
rm -f "$build_dir"/tallowick_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)

# CPack names the package by the project's version and the architecture.
packages=("$build_dir"/tallowick_*.deb)
if [ "${#packages[@]}" -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "package.sh: CPack made no tallowick_*.deb in $build_dir" >&2
    exit 1
fi
package=$(basename "${packages[0]}")
mv -f "${packages[0]}" "$package"
echo "$package" >&3
