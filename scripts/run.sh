#!/bin/sh
# Installs what is missing, builds, and starts the editor from its portable folder.
# Without a display it runs the editor on a virtual one, saves a screenshot and says where.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
portable=$(pwd)/build/portable
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$portable/vestora"
fi
shot=$(pwd)/build/screenshot.png
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" sh -c '
    "$1/vestora" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vestora by Talvex$" | head -n 1)
    sleep 1
    import -window root "$2"
    kill "$pid"
    [ -n "$window" ]' sh "$portable" "$shot"
echo "No display here: the editor ran on a virtual display. Screenshot: $shot"
