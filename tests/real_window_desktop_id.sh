#!/bin/sh
# The running editor names the desktop entry it was started from: its X11 window's WM_CLASS
# carries the entry's StartupWMClass, which is the entry's own id, so a dock shows the window
# under the entry's icon and name.
#   real_window_desktop_id.sh PORTABLE_FOLDER DESKTOP_ENTRY
set -eu
portable=$1
entry=$2
id=$(basename "$entry" .desktop)
wmclass=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$wmclass" = "$id" ] || { echo "$entry: StartupWMClass '$wmclass', expected its id '$id'"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$portable/." "$work/"

# shellcheck disable=SC2016 # expanded by the inner shell
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" sh -eu -c '
    "$1/vestora" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vestora by Talvex$" | head -n 1)
    class=$(xprop -id "$window" WM_CLASS)
    kill "$pid"
    echo "$class"
    case $class in
    *"= \"$2\", \"Vestora\"") ;;
    *) echo "WM_CLASS does not start with the desktop id $2"; exit 1 ;;
    esac
' sh "$work" "$id"
