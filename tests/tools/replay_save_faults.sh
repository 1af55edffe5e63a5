#!/bin/sh
# Replays the save faults against the real program on a virtual display: for each case a copy
# of the portable folder, a data folder with one kit, the disk made to fail (the fault injector
# preloaded, a full or read-only tmpfs, something other than a file in the kit file's place),
# a click on the kit and on "Save Changed" (or Open GDB for setting.ini), and then a look at
# what is on disk. Prints one line per case; screenshots of the messages go to $SHOTS.
#   tests/tools/replay_save_faults.sh build [shots folder]
# Needs root for the tmpfs cases (skipped otherwise), xvfb-run, xdotool and ImageMagick.
set -eu
build=$(cd "$1" && pwd)
shots=${2:-$build/save-fault-shots}
mkdir -p "$shots"
injector=$build/tests/libfaultinject.so
[ -f "$injector" ] || { echo "no fault injector in $build/tests"; exit 1; }

if [ -z "${REPLAY_DISPLAY_UP:-}" ]; then
    REPLAY_DISPLAY_UP=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
        sh "$0" "$@"
fi

failures=0
work=""
cleanup() {
    [ -n "$work" ] || return 0
    umount "$work/data/UniGDB/uni/kit1" 2>/dev/null || true
    umount "$work/app" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A kit file of 514 bytes, as the fault was first seen with.
old_kit() {
    printf '# home kit\r\n'
    for key in shirt.model short.model collar tight tightness name.y name.size icon.type; do
        printf '%s = 1\r\n' "$key"
    done
    for key in shirt.color1 shirt.color2 shirt.color3 short.color socks.color team.color1 \
        team.color2; do
        printf '%s = 123456\r\n' "$key"
    done
    head -c 204 /dev/zero | tr '\0' '#'
    printf '\r\n'
}

# A fresh portable folder and data folder; the program is not started.
prepare() {
    cleanup
    work=$(mktemp -d)
    mkdir -p "$work/app" "$work/data/UniGDB/uni/kit1" "$work/outside"
    cp -R "$build/portable/." "$work/app/"
    printf "\r\n'%s/'\r\n" "$work/data/UniGDB" >"$work/app/setting.ini"
    kit=$work/data/UniGDB/uni/kit1
    old_kit >"$kit/config.txt"
    cp "$kit/config.txt" "$work/old-kit"
    cp "$work/app/setting.ini" "$work/old-settings"
}

start() {
    (cd "$work/app" && exec env "$@" ./vestora) >/dev/null 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vestora by Talvex$" |
        head -n 1)
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    menu=$((HEIGHT - 649))
}

# The kit folder: the tree's first row (uni, below the filter box) opened, the row below it
# (kit1) clicked.
select_kit() {
    xdotool mousemove $((X + 40)) $((Y + menu + 36)) click 1
    sleep 0.3
    xdotool key Right
    sleep 0.5
    xdotool mousemove $((X + 60)) $((Y + menu + 57)) click 1
    sleep 0.5
}

click_save() {
    xdotool mousemove $((X + 496)) $((Y + menu + 412)) click 1
}

# File > Open GDB by its key, the window clicked first to have the keyboard; the path is typed
# into the folder browser.
open_gdb() {
    xdotool mousemove $((X + 500)) $((Y + menu + 150)) click 1
    sleep 0.3
    xdotool key ctrl+o
    browser=$(timeout 10 xdotool search --sync --onlyvisible --name "^Open GDB$" | head -n 1)
    sleep 0.5
    xdotool type --delay 5 "$1"
    xdotool key Return
    sleep 0.5
    # A completion list may take the first Return.
    if xdotool search --onlyvisible --name "^Open GDB$" >/dev/null 2>&1; then
        xdotool key --window "$browser" Return
    fi
}

# Waits for a message box over the main window; saves a picture of it and closes it.
message_shown() {
    for _ in $(seq 30); do
        if [ "$(xdotool search --onlyvisible --name "^Vestora by Talvex$" | wc -l)" -ge 2 ]; then
            sleep 0.3
            import -window root "$shots/$1.png"
            xdotool key Return
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# How many of the editor's temporary files lie in the folders.
temporaries() {
    find "$@" -maxdepth 1 -name '.*.vestora-*' | wc -l
}

stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Prints the case's result line; the checks are words: message, kit-intact, settings-intact,
# kit-replaced, settings-replaced, no-temporary, program-alive.
report() {
    name=$1
    shift
    result=ok
    for check in "$@"; do
        case $check in
        kit-intact) cmp -s "$work/old-kit" "$kit/config.txt" || result="kit file changed" ;;
        settings-intact)
            cmp -s "$work/old-settings" "$work/app/setting.ini" || result="setting.ini changed" ;;
        kit-replaced) ! cmp -s "$work/old-kit" "$kit/config.txt" || result="kit file not saved" ;;
        settings-replaced)
            ! cmp -s "$work/old-settings" "$work/app/setting.ini" || result="setting.ini not saved" ;;
        no-temporary)
            [ "$(temporaries "$kit" "$work/app")" = 0 ] || result="temporary left" ;;
        message) [ "$shown" = yes ] || result="no message" ;;
        esac
    done
    [ "$result" = ok ] || failures=$((failures + 1))
    printf '%-34s %s\n' "$name" "$result"
}

# The file is left intact, or replaced by a fault after the rename.
kit_fault() {
    name=$1
    state=$2
    shift 2
    prepare
    start LD_PRELOAD="$injector" VESTORA_FAULT_FOLDER="$kit" "$@"
    select_kit
    click_save
    if message_shown "$name"; then shown=yes; else shown=no; fi
    stop
    report "$name" message "kit-$state" no-temporary
}

settings_fault() {
    name=$1
    state=$2
    shift 2
    prepare
    mkdir -p "$work/New/GDB"
    start LD_PRELOAD="$injector" VESTORA_FAULT_FOLDER="$work/app" "$@"
    open_gdb "$work/New/GDB"
    if message_shown "$name"; then shown=yes; else shown=no; fi
    stop
    report "$name" message "settings-$state" no-temporary
}

# The short write stops halfway through each file's text.
for target in kit settings; do
    short=239
    [ "$target" = kit ] || short=16
    for fault in "write ENOSPC 0" "write EDQUOT 0" "write EIO 0" "write ENOSPC $short" \
        "fsync EIO 0" "fsync ENOSPC 0" "close EIO 0" "rename EIO 0" "dirsync EIO 0"; do
        # shellcheck disable=SC2086
        set -- $fault
        label="$target: $1 $2"
        [ "$3" = 0 ] || label="$target: short $1 ($3 bytes), then $2"
        state=intact
        [ "$1" != dirsync ] || state=replaced
        ${target}_fault "$label" "$state" VESTORA_FAULT_CALL="$1" VESTORA_FAULT_ERROR="$2" \
            VESTORA_FAULT_AFTER="$3"
    done
done

# Killed at the rename: the old file is whole, the temporary left; the next save clears it.
prepare
start LD_PRELOAD="$injector" VESTORA_FAULT_FOLDER="$kit" VESTORA_FAULT_CALL=rename \
    VESTORA_FAULT_ERROR=kill
select_kit
click_save
sleep 1
if kill -0 "$pid" 2>/dev/null; then shown=alive; else shown=killed; fi
wait "$pid" 2>/dev/null || true
left=$(temporaries "$kit")
start
select_kit
click_save
sleep 1
stop
if [ "$shown" = killed ] && [ "$left" = 1 ] && ! cmp -s "$work/old-kit" "$kit/config.txt" &&
    [ "$(ls -A "$kit")" = config.txt ]; then
    printf '%-34s %s\n' "kit: killed at rename" "ok (1 temporary left, gone at the next save)"
else
    printf '%-34s %s\n' "kit: killed at rename" "process $shown, $left temporary left"
    failures=$((failures + 1))
fi

# Real file systems: a 64 KiB tmpfs filled to the last byte, and one mounted read-only.
for fs in full read-only; do
    prepare
    if ! mount -t tmpfs -o size=64k tmpfs "$kit" 2>/dev/null; then
        printf '%-34s %s\n' "kit: $fs tmpfs" "skipped (mounting not permitted)"
        continue
    fi
    cp "$work/old-kit" "$kit/config.txt"
    if [ "$fs" = full ]; then
        dd if=/dev/zero of="$kit/filler" bs=4096 2>/dev/null || true
    else
        mount -o remount,ro "$kit"
    fi
    start
    select_kit
    click_save
    if message_shown "kit-$fs-tmpfs"; then shown=yes; else shown=no; fi
    stop
    report "kit: $fs tmpfs" message kit-intact no-temporary
done

# What stands in the kit file's place, put there after the kit was loaded.
for occupant in "link out of the data folder" "FIFO" "device" "folder"; do
    prepare
    start
    select_kit
    rm "$kit/config.txt"
    case $occupant in
    link*)
        cp "$work/old-kit" "$work/outside/notes.txt"
        ln -s "$work/outside/notes.txt" "$kit/config.txt"
        ;;
    FIFO) mkfifo "$kit/config.txt" ;;
    device) mknod "$kit/config.txt" c 1 3 ;;
    folder) mkdir "$kit/config.txt" ;;
    esac
    before=$(ls -lA "$kit")
    click_save
    if message_shown "kit-$occupant"; then shown=yes; else shown=no; fi
    stop
    result=ok
    [ "$shown" = yes ] || result="no message"
    [ "$(ls -lA "$kit")" = "$before" ] || result="kit folder changed"
    case $occupant in
    link*) cmp -s "$work/old-kit" "$work/outside/notes.txt" || result="outside file changed" ;;
    esac
    [ "$result" = ok ] || failures=$((failures + 1))
    printf '%-34s %s\n' "kit: $occupant" "$result"
done

echo "$failures case(s) failed; pictures of the messages in $shots"
[ "$failures" -eq 0 ]
