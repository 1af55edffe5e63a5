#!/bin/sh
# Installs what is missing, builds, and starts the editor from its portable folder.
# A portable folder with no data folder recorded gets a sample one, made in the build folder
# by tools/make_data_folder, so that the first window has teams and kits to click.
# Without a display it runs the editor on a virtual one, loads a kit of the sample, saves a
# screenshot and says where.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build=$(pwd)/build
portable=$build/portable

# The folder setting.ini records: between the apostrophes of its first line that has one,
# without the final separator; nothing for the blank entry (' \') or a missing file.
recorded_folder() {
    [ -f "$1" ] || return 0
    tr -d '\r' <"$1" | grep -m 1 "'" | sed "s/^[^']*'//; s/'[^']*\$//; s#[/\\\\]\$##; s/^ *\$//"
}
if [ -z "$(recorded_folder "$portable/setting.ini")" ]; then
    sample=$build/sample/GDB
    if [ ! -d "$sample" ]; then
        "$build/tools/make_data_folder" "$sample" --teams 12 --kits-per-team 4
    fi
    printf "\r\n'%s/'\r\n" "$sample" >"$portable/setting.ini"
    echo "No data folder was chosen yet: the editor opens the sample data folder $sample."
    echo "Choose your own with File > Open GDB."
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$portable/vestora"
fi
shot=$build/screenshot.png
# Keys into the tree, as a person would press them: the first folder, opened, its first
# team, opened, that team's first kit, which loads.
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" sh -c '
    "$1/vestora" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vestora by Talvex$" | head -n 1)
    if [ -n "$window" ]; then
        sleep 1
        xdotool mousemove --window "$window" 60 60 click 1
        for key in Home Right Down Right Down; do
            sleep 0.5
            xdotool key --window "$window" "$key"
        done
        sleep 1
    fi
    import -window root "$2"
    kill "$pid"
    [ -n "$window" ]' sh "$portable" "$shot"
echo "No display here: the editor ran on a virtual display. Screenshot: $shot"
