#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs each for a bounded time:
#   fuzz/run.sh [SECONDS [TARGET...]]      default: 60 seconds for each of the five targets
# The corpus grows in build-fuzz/corpus/TARGET from run to run. An input that crashes or
# breaks a target's promise is saved as build-fuzz/artifacts/TARGET-crash-... and the script
# stops with a failure; replay it with build-fuzz/fuzz/TARGET FILE.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --quality
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-kitloader_fuzz templatefill_fuzz settingsrestore_fuzz kitcheck_fuzz minimaledit_fuzz}
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVESTORA_BUILD_FUZZERS=ON -DVESTORA_BUILD_TESTS=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j"$(nproc)" --target $targets make_data_folder

# Seeds: the installed template and settings file, a chosen data folder, generated kit files
# and the tests' kit fixtures.
seeds=$build/seeds
if [ ! -d "$seeds/minimaledit_fuzz" ]; then
    mkdir -p "$seeds/kitloader_fuzz" "$seeds/templatefill_fuzz" "$seeds/settingsrestore_fuzz" \
        "$seeds/kitcheck_fuzz" "$seeds/minimaledit_fuzz"
    "$build/tools/make_data_folder" "$seeds/data GDB" --teams 4 --seed 3 >/dev/null
    n=0
    for file in "$seeds/data GDB"/uni/*/*/config.txt; do
        n=$((n + 1))
        cp "$file" "$seeds/kitloader_fuzz/kit$n.txt"
        cp "$file" "$seeds/kitcheck_fuzz/kit$n.txt"
        # Two assignments (collar 5, team.color1 from two bytes) before the kit file.
        printf '\002\002\000\005\027\101\102' | cat - "$file" >"$seeds/minimaledit_fuzz/kit$n.txt"
    done
    # The kit files the tests hold show the faults found so far; each run replays them.
    for file in tests/data/*.txt tests/data/check/*.txt; do
        cp "$file" "$seeds/kitloader_fuzz/fixture-$(basename "$file")"
        cp "$file" "$seeds/kitcheck_fuzz/fixture-$(basename "$file")"
        printf '\001\016\000\003' | cat - "$file" >"$seeds/minimaledit_fuzz/fixture-$(basename "$file")"
    done
    cp Temp/config.txt "$seeds/templatefill_fuzz/installed.txt"
    cp settings/setting.ini "$seeds/settingsrestore_fuzz/installed.ini"
    printf "\r\n'/home/me/Games/Data GDB/'\r\n" >"$seeds/settingsrestore_fuzz/chosen.ini"
fi

mkdir -p "$build/artifacts"
for target in $targets; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    echo "== $target: $seconds s"
    "$build/fuzz/$target" -max_total_time="$seconds" -dict=fuzz/kit.dict -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "$corpus" "$seeds/$target" 2>"$build/$target.log" ||
        {
            tail -n 40 "$build/$target.log"
            echo "$target failed: see $build/$target.log and $build/artifacts/" >&2
            exit 1
        }
    grep -E '^stat::number_of_executed_units|^Done' "$build/$target.log" || true
done
echo "fuzzing passed: no crash and no broken promise in $targets"
