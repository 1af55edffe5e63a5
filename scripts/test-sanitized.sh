#!/bin/sh
# Builds the program and every test with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (or $BUILD_DIR) and runs the whole test suite there. Any finding (a bad read or
# write, a leak, undefined behaviour) stops the program under test, so its test fails.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=${BUILD_DIR:-build-asan}
BUILD_DIR=$build_dir BUILD_TYPE=Debug scripts/build.sh -DVESTORA_SANITIZE=address,undefined
# Qt is built without frame pointers, so only the slower full unwinding gives an allocation
# made inside Qt the callers that a suppression can name.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(pwd)/scripts/lsan-suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
