#!/bin/sh
# Configures and builds into build/ (or $BUILD_DIR); the runnable program ends up in
# build/portable with Temp/ and setting.ini beside it.
set -eu
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@"
cmake --build "$build_dir" -j"$(nproc)"
