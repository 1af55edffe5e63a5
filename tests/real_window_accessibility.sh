#!/bin/sh
# The built program on a virtual display, with an accessibility bus of its own, as a screen
# reader sees it: every window it opens has its controls named and no decorative object shown
# (tests/tools/accessibility_walk.py). The update check is sent to a port where nothing
# listens, so that its window opens at once, saying the check failed.
#   real_window_accessibility.sh PORTABLE_FOLDER UPDATE_HOST_REDIRECT_MODULE
# Exits with 77 (skipped) where AT-SPI or Python's bindings to it are missing.
set -eu
portable=$1
redirect=$2
tools=$(cd "$(dirname "$0")/tools" && pwd)
data=$(cd "$(dirname "$0")/data" && pwd)

python=
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
        python=$candidate
        break
    fi
done
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
if [ -z "$python" ] || [ -z "$launcher" ] || ! command -v dbus-run-session >/dev/null; then
    echo "skipped: needs at-spi2-core, dbus and Python's AT-SPI bindings (gir1.2-atspi-2.0," \
        "python3-gi); scripts/install-deps.sh installs them"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/program"
cp -R "$portable/." "$work/program/"
mkdir -p "$work/Data GDB/uni/Team A/ga" "$work/Data GDB/uni/Team A/gb"
cp "$data/team_kit_read_whole.txt" "$work/Data GDB/uni/Team A/ga/config.txt"
cp "$data/team_kit_read_whole.txt" "$work/Data GDB/uni/Team A/gb/config.txt"
printf "\r\n'%s/'\r\n" "$work/Data GDB" >"$work/program/setting.ini"
# A port that was free a moment ago: the update check is refused there.
port=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

status=0
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
    dbus-run-session -- sh -eu -c '
    work=$1 tools=$2 redirect=$3 port=$4 python=$5 launcher=$6
    "$launcher" --launch-immediately 2>/dev/null &
    bus=$!
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VESTORA_TEST_UPDATE_PORT=$port LD_PRELOAD=$redirect \
        "$work/program/vestora" &
    pid=$!
    status=0
    "$python" "$tools/accessibility_walk.py" Vestora || status=$?
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    kill "$bus" 2>/dev/null || true
    exit "$status"
' sh "$work" "$tools" "$redirect" "$port" "$python" "$launcher" >"$work/log" 2>&1 || status=$?
# The session bus's own chatter says nothing about the program.
grep -v -e "^dbus-daemon" -e "XDG_RUNTIME_DIR" -e "SpiRegistry daemon" "$work/log" || true
exit "$status"
