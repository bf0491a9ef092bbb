#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pictures of the user guide (docs/guide/*.png) with a built
# Tallowick: it walks one conversion of the example exports in data/examples
# on a virtual screen (Xvfb, 1366 x 768, with openbox for the windows'
# frames), driving the program with xdotool as a person would, and takes
# each window as it stands. Settings live in a folder of their own, so the
# user's never show; the program speaks English. Builds nothing:
#
#   bash scripts/guide-pictures.sh [BUILD_DIR]     (default: build)
#
# Needs xvfb, openbox, xdotool and imagemagick (optipng, when present,
# makes the files smaller).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/src/app/tallowick
guide=$root/docs/guide
if [[ ! -x $program ]]; then
    echo "$program not found: build it first" >&2
    exit 1
fi
for tool in Xvfb openbox xdotool xwininfo import convert; do
    command -v "$tool" >/dev/null || {
        echo "guide-pictures.sh: $tool is missing (apt-get install xvfb openbox xdotool imagemagick)" >&2
        exit 1
    }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# The fixture: the example exports in a folder of their own, named as a
# study's folder would be, and the settings of a first run that has opened
# them once (so that File > Open Recent offers them).
study="$work/Sandpit study"
mkdir -p "$study" "$work/home" "$work/config/Tallowick" "$work/out"
cp "$root"/data/examples/* "$study/"
cat >"$work/config/Tallowick/Tallowick.conf" <<EOF
[Tallowick]
RecentExports\\1\\Files=$study/sandpit-day1.csv, $study/sandpit-day2.txt
RecentExports\\size=1
EOF

# A free display number.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

HOME=$work/home XDG_CONFIG_HOME=$work/config LANGUAGE=en LC_ALL=C.UTF-8 LANG=C.UTF-8 \
    QT_QPA_PLATFORMTHEME= QT_SCALE_FACTOR=1 "$program" >"$work/program.log" 2>&1 &
pids+=($!)

# The id of the visible window whose title is exactly $1, once it shows.
window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1) && [[ -n $id ]] && {
            echo "$id"
            return
        }
        sleep 0.1
    done
    echo "guide-pictures.sh: no window \"$1\" appeared" >&2
    exit 1
}
# Keys to a window, after bringing it to the front.
keys() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.3
    done
}
# A file name typed into the file dialog that has just opened, and Enter.
answer_file_dialog() {
    local dialog
    dialog=$(window "$1")
    xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
    sleep 0.3
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 10 "$2"
    sleep 0.3
    xdotool key Return
    sleep 1
}
# The window $1 with its frame (and, with a size $3, the area of that size
# from its frame's top left, for a window with a menu open) as docs/guide/$2.
picture() {
    local id=$1 name=$2 x y
    sleep 0.6
    if [[ $# -ge 3 ]]; then
        # openbox's frame: a border of 1 pixel and a title bar of 20 above.
        x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print $4 - 1 }')
        y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ { print $4 - 20 }')
        import -window root -crop "$3+$x+$y" +repage "$guide/$name"
    else
        import -frame -window "$id" "$guide/$name"
    fi
    echo "$name"
}

main=$(window "Tallowick 4.0: Convert OBS-CSV to ERX files")
sleep 1
picture "$main" main-window.png

# The options dialog.
keys "$main" alt+f p
options=$(window "Tallowick Options")
picture "$options" options.png
keys "$options" Escape

# File > Open Recent, then the words dialog.
keys "$main" alt+f Down Right
picture "$main" open-recent.png 652x200
xdotool key Return
words=$(window "OBS data-file headings, and header-line and event-type text")
picture "$words" words-dialog.png
keys "$words" alt+o

# The wizard: the sessions page with the example's session table opened,
# then each code page with its edited codes opened.
sessions=$(window "Add and edit any factors")
keys "$sessions" alt+f e
answer_file_dialog "Open session table" "$study/sandpit-sessions.txt"
picture "$sessions" wizard-sessions.png
keys "$sessions" alt+f o
answer_file_dialog "Open brief codes" "$study/sandpit-codes.tdf"
keys "$sessions" alt+e
picture "$sessions" wizard-edit-menu.png 604x170
xdotool key Escape
keys "$sessions" alt+n
picture "$(window "Edit actor names")" wizard-actors.png
keys "$sessions" alt+n
picture "$(window "Edit behavior code names")" wizard-behaviors.png
keys "$sessions" alt+n
modifiers=$(window "Edit modifier names")
picture "$modifiers" wizard-modifiers.png

# The preview: the first session's timeline, then the text.
keys "$modifiers" alt+p
preview=$(window "Preview")
# A size that the guide's pages show whole.
xdotool windowsize "$preview" 860 600
picture "$preview" preview-timeline.png
keys "$preview" ctrl+Tab
picture "$preview" preview-text.png
keys "$preview" Escape

# Convert, and the log that tells of it.
keys "$modifiers" alt+o
answer_file_dialog "Save ERX file" "$work/out/sandpit.erx"
sleep 1
picture "$main" main-window-converted.png

# The Help menu, and the guide itself.
keys "$main" alt+h
picture "$main" help-menu.png 652x130
keys "$main" Escape F1
guide_window=$(window "Tallowick User Guide")
# Smaller than the guide's pages, which show this picture too, and on the
# fourth page of its contents, "What the log says".
xdotool windowsize "$guide_window" 760 560
keys "$guide_window" Tab Tab Tab Tab Return
picture "$guide_window" guide-window.png
keys "$guide_window" ctrl+w
xdotool windowclose "$guide_window" 2>/dev/null || true

# The batch tool's timeline of its example in the guide.
HOME=$work/home XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen \
    "$build/tools/convert/tallowick-convert" --precision tenths -o "$work/out/timeline-example.erx" \
    --timeline "$guide/batch-timeline.png" "$root/docs/timeline-example.csv" 2>/dev/null
# As wide as a page of the guide.
convert "$guide/batch-timeline.png" -resize '860x>' "$guide/batch-timeline.png"
echo batch-timeline.png

# Smaller files: no metadata, and optipng where it is installed.
for png in "$guide"/*.png; do
    convert "$png" -strip "$png"
    if command -v optipng >/dev/null; then optipng -quiet -o2 "$png"; fi
done
