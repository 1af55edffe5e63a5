#!/bin/sh
# Builds the benchmarks in release mode into build-bench/ and runs them all:
#   bench/run.sh                 everything (about ten minutes; the first run also makes the
#                                data folders, about 1.3 GB in build-bench/data)
#   bench/run.sh kitfile|window|check|apply|startup|stall    one of them
# "check" also sets vestora-check beside ripgrep (rg, Debian package ripgrep) reading the same
# kit files, taking turns on two processors; ROUNDS sets the rounds (default 11), CORES the
# processors (CORES=all for every one).
# Start-up runs on a virtual X display when xvfb-run is there, else on Qt's offscreen one.
# RUNS sets the start-up runs per program (default 21); VESTORA_BENCH_DATA the data folders'
# place.
set -eu
cd "$(dirname "$0")/.."
what=${1:-all}
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESTORA_BUILD_BENCHMARKS=ON \
    -DVESTORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target kitfile_bench window_bench check_bench apply_bench \
    startup_timer minimal_window picture_floor stall_bench vestora make_data_folder vestora-check \
    versus_timer >/dev/null
export VESTORA_BENCH_DATA=${VESTORA_BENCH_DATA:-$(pwd)/$build/data}
mkdir -p "$VESTORA_BENCH_DATA"

# The data folder of KITS kit folders (four to a team), made once.
data_folder() {
    folder="$VESTORA_BENCH_DATA/$1 GDB"
    [ -f "$folder/.complete" ] || {
        rm -rf "$folder"
        "$build/tools/make_data_folder" "$folder" --teams $(($1 / 4)) --seed 1 >/dev/null &&
            touch "$folder/.complete"
    }
    echo "$folder"
}

if [ "$what" = all ] || [ "$what" = kitfile ]; then
    echo "== Loading and saving one kit"
    "$build/bench/kitfile_bench"
fi
if [ "$what" = all ] || [ "$what" = window ]; then
    echo "== Selecting a kit folder"
    "$build/bench/window_bench"
fi
if [ "$what" = all ] || [ "$what" = check ]; then
    echo "== Checking a data folder"
    "$build/bench/check_bench"
    echo "== vestora-check beside ripgrep over the same 10,000 kit folders"
    if command -v rg >/dev/null; then
        data=$(data_folder 10000)
        # vestora-check lists every folder and reads and checks every config.txt; rg lists
        # every folder and counts the lines holding "=" in every config.txt. The aim is set
        # for two cores, so both run on the first two where the machine has more (CORES sets
        # others, as taskset -c takes them; CORES=all lets them run on every one).
        cores=${CORES:-0,1}
        pin=""
        if [ "$cores" != all ] && command -v taskset >/dev/null && [ "$(nproc)" -gt 2 ]; then
            pin="taskset -c $cores"
            echo "(on processors $cores)"
        fi
        # shellcheck disable=SC2086
        $pin "$build/bench/versus_timer" "${ROUNDS:-11}" vestora-check \
            "$build/check/vestora-check" "$data" -- ripgrep rg --no-ignore -c -g config.txt = \
            "$data"
        echo "== vestora-check over 1,000 and 10,000 kit folders: peak memory stays flat"
        "$build/bench/versus_timer" 3 "vestora-check, 1,000 kit folders" \
            "$build/check/vestora-check" "$(data_folder 1000)" -- \
            "vestora-check, 10,000 kit folders" "$build/check/vestora-check" "$data"
    else
        echo "rg is missing: install the Debian package ripgrep to compare"
    fi
fi
if [ "$what" = all ] || [ "$what" = apply ]; then
    echo "== Setting one field in many kits"
    "$build/bench/apply_bench"
fi
if [ "$what" = all ] || [ "$what" = startup ]; then
    echo "== Start-up"
    # Fresh portable folders: one as installed (no data folder yet), one whose setting.ini
    # records a data folder of 10,000 kit folders, which the tree then shows at start.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp -R "$build/portable" "$work/installed"
    cp settings/setting.ini "$work/installed/setting.ini"
    cp -R "$work/installed" "$work/recorded"
    data=$(data_folder 10000)
    printf "\r\n'%s/'\r\n" "$data" >"$work/recorded/setting.ini"
    timer="$build/bench/startup_timer ${RUNS:-21} editor=$work/installed/vestora
        editor-with-10000-kits=$work/recorded/vestora -- minimal-window=$build/bench/minimal_window
        picture-floor=$build/bench/picture_floor"
    if command -v xvfb-run >/dev/null; then
        # shellcheck disable=SC2086
        xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" $timer 2>/dev/null
    else
        # shellcheck disable=SC2086
        QT_QPA_PLATFORM=offscreen $timer 2>/dev/null
    fi
fi
if [ "$what" = all ] || [ "$what" = stall ]; then
    echo "== Longest stall of the window during slow cases"
    if command -v xvfb-run >/dev/null; then
        xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
            "$build/bench/stall_bench" 2>/dev/null
    else
        QT_QPA_PLATFORM=offscreen "$build/bench/stall_bench" 2>/dev/null
    fi
fi
