#!/bin/sh
# The built program on a virtual display answers the window manager's pings (each within a
# second) while it checks for an update against a server that never answers, while it reads
# a kit folder of 100,000 files and a kit file of 1 MiB; a second Ctrl+U asks the server
# nothing more; closing the window ends the program while the server still holds the check.
#   real_window_answers.sh PORTABLE_FOLDER UPDATE_HOST_REDIRECT_MODULE
set -eu
portable=$1
redirect=$2
tools=$(cd "$(dirname "$0")/tools" && pwd)
work=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/program"
cp -R "$portable/." "$work/program/"
python3 - "$work/Data GDB" <<'EOF_DATA'
import os
import sys
gdb = sys.argv[1]
crowded = os.path.join(gdb, "a crowded")
large = os.path.join(gdb, "b large")
os.makedirs(crowded)
os.makedirs(large)
for i in range(100000):
    open(os.path.join(crowded, f"picture{i}.png"), "w").close()
with open(os.path.join(crowded, "config.txt"), "wb") as kit:
    kit.write(b"collar = 75\r\n")
with open(os.path.join(large, "config.txt"), "wb") as kit:
    kit.write(b"collar = 12\r\n" + b"#" * (1024 * 1024 - 13))
EOF_DATA
printf "\r\n'%s/'\r\n" "$work/Data GDB" >"$work/program/setting.ini"
python3 "$tools/silent_server.py" "$work/port" >"$work/server.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done

xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" sh -eu -c '
    work=$1 tools=$2
    VESTORA_TEST_UPDATE_PORT=$(cat "$work/port") LD_PRELOAD=$3 "$work/program/vestora" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vestora by Talvex$" | head -n 1)
    [ -n "$window" ] || { echo "no window"; exit 1; }
    pings() { echo "$1: $(python3 "$tools/ping_window.py" "$window" "$2")"; }
    pings "idle" 1
    # No window manager gives the window the focus; the keys go to the focused window.
    xdotool windowfocus --sync "$window"
    xdotool key --window "$window" ctrl+u
    sleep 0.3
    pings "update check, silent server" 2
    xdotool key --window "$window" ctrl+u
    sleep 0.3
    connections=$(grep -c connection "$work/server.log" || true)
    [ "$connections" -eq 1 ] || { echo "$connections connections, expected 1"; exit 1; }
    # The tree lists the two kit folders in order; the first row is the crowded one.
    xdotool mousemove --window "$window" 60 36 click 1
    pings "kit folder of 100,000 files" 2
    xdotool key --window "$window" Down
    pings "kit file of 1 MiB" 1
    python3 "$tools/close_window.py" "$window"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        echo "the program did not end when its window was closed during the check"
        exit 1
    fi
    wait "$pid" || true
' sh "$work" "$tools" "$redirect"
kill -0 "$server" || { echo "the server ended before the program"; exit 1; }
echo "real window answered throughout"
