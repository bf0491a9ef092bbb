#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (scripts/package.sh), checks what it holds, has
# lintian check it, validates its menu entry and metainfo, installs it, runs the installed
# tool and finds its manual page, then removes it and checks that none of its
# files are left. As root (or through sudo), on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

run_as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
fail() {
    echo "check-package.sh: $*" >&2
    exit 1
}

missing=()
for package in desktop-file-utils appstream man-db lintian; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    run_as_root apt-get update -qq
    run_as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

package=$(bash scripts/package.sh)
echo "== $package"
dpkg-deb --info "$package"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the package holds: every path, without the leading "./".
dpkg-deb -c "$package" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep -v '^$' | sort >"$work/contents"
app_id=io.github.tallowick.Tallowick
expected=(
    /usr/bin/tallowick
    /usr/bin/tallowick-convert
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    "/usr/share/icons/hicolor/48x48/apps/$app_id.png"
    "/usr/share/icons/hicolor/256x256/apps/$app_id.png"
    /usr/share/man/man1/tallowick.1.gz
    /usr/share/man/man1/tallowick-convert.1.gz
    /usr/share/doc/tallowick/copyright
    /usr/share/doc/tallowick/changelog.gz
    /usr/share/doc/tallowick/README.gz
    /usr/share/doc/tallowick/guide/index.md
    /usr/share/doc/tallowick/guide/main-window.png
)
for path in "${expected[@]}"; do
    grep -qxF "$path" "$work/contents" || fail "$package does not hold $path"
done
# The module that draws --timeline, in the library folder (with or without
# the machine's triplet).
grep -qx '/usr/lib/\(.*/\)\?tallowick/plugins/tallowick-drawing.so' "$work/contents" ||
    fail "$package does not hold the drawing module"
echo "== the package holds every expected file"

# Debian's package checker: no error and no warning; what it only tells
# (informational and pedantic tags) is shown.
lintian --fail-on error,warning --info --pedantic "$package" 2> >(grep -v 'running with root privileges' >&2) ||
    fail "lintian found errors or warnings in $package"
echo "== lintian accepts the package"

# The menu entry and the metainfo as packed.
dpkg-deb -x "$package" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml"
version=$(dpkg-deb -f "$package" Version)
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo has no <release> of version $version"
for page in tallowick tallowick-convert; do
    header=$(zcat "$work/root/usr/share/man/man1/$page.1.gz" | sed -n 1p)
    [[ $header == *"\"Tallowick $version\""* ]] || fail "the manual page $page.1 does not name version $version"
done
for size in 48 256; do
    kind=$(file -b "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    [[ $kind == "PNG image data, $size x $size,"* ]] || fail "the ${size}x${size} icon is $kind"
done

echo "== install"
export DEBIAN_FRONTEND=noninteractive
run_as_root apt-get install -y -qq --reinstall "./$package"
[ "$(/usr/bin/tallowick-convert --version | head -n 1)" = "tallowick-convert $version" ] ||
    fail "/usr/bin/tallowick-convert --version does not show $version"
/usr/bin/tallowick-convert --version
# The installed tool finds its drawing module.
/usr/bin/tallowick-convert --timeline "$work/timeline.svg" -o "$work/timeline.erx" docs/timeline-example.csv
[ -s "$work/timeline.svg" ] || fail "the installed tallowick-convert drew no timeline"
# Slim Debian images tell dpkg to leave manual pages out.
if grep -qs '^path-exclude.*/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
    echo "dpkg leaves out manual pages here: not looking for the page"
else
    man -w tallowick-convert | grep -qx /usr/share/man/man1/tallowick-convert.1.gz ||
        fail "man does not find the installed page of tallowick-convert"
    man -w tallowick-convert
fi

echo "== remove"
run_as_root apt-get remove -y -qq tallowick
left=()
while read -r path; do
    # Folders the package shares with others (/usr/bin, ...) stay.
    if [ -e "$path" ] && [ ! -d "$path" ]; then
        left+=("$path")
    fi
done <"$work/contents"
if [ "${#left[@]}" -gt 0 ]; then
    fail "left after removal: ${left[*]}"
fi
echo "== the package installs and removes cleanly"
