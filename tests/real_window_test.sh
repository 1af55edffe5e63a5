#!/bin/sh
# The built program, started from a copy of its portable folder on a virtual display, maps
# its main window with the designed client size and ends when that window is closed.
set -eu
portable=$1
tools=$(dirname "$0")/tools
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$portable/." "$work/"

xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" sh -eu -c '
    "$1/vestora" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vestora by Talvex$" | head -n 1)
    [ -n "$window" ] || { echo "no window titled Vestora by Talvex"; exit 1; }
    width=$(xwininfo -id "$window" | sed -n "s/^ *Width: //p")
    height=$(xwininfo -id "$window" | sed -n "s/^ *Height: //p")
    menu=$((height - 649))
    echo "window $window: ${width}x${height} (client 713x649 below a ${menu} pixel menu bar)"
    [ "$width" -eq 713 ] || { echo "width $width, expected 713"; exit 1; }
    [ "$menu" -ge 15 ] && [ "$menu" -le 40 ] || { echo "height $height: client is not 649 high"; exit 1; }
    python3 "$2/close_window.py" "$window"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        echo "the program did not end when its window was closed"
        exit 1
    fi
    wait "$pid"
' sh "$work" "$tools"
cmp "$portable/setting.ini" "$work/setting.ini"
echo "real window check passed"
