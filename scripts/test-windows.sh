#!/bin/sh
# Cross-builds the core, the fetch and their tests for 64-bit Windows with mingw-w64 and runs
# them under Wine, headless, with CTest. The tree is laid out afresh the way a Windows user's
# checkout may be: under a folder whose name has a non-ASCII letter, with CR LF line ends
# wherever .gitattributes allows them. Uncommitted changes are included. Everything goes
# into build-windows/ (or $BUILD_DIR); GoogleTest and the Wine prefix are kept for next time.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --windows
root=$(pwd)/${BUILD_DIR:-build-windows}
mkdir -p "$root"

# GoogleTest from Debian's sources, built once for mingw.
googletest=$root/googletest
if [ ! -d "$googletest/lib/cmake/GTest" ]; then
    cmake -S /usr/src/googletest -B "$root/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$googletest"
    cmake --build "$root/googletest-build" -j"$(nproc)"
    cmake --install "$root/googletest-build"
fi

# The working tree as a commit would hold it, untracked files included, through a scratch
# index; git archive applies .gitattributes and core.autocrlf as a checkout does.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
GIT_INDEX_FILE=$scratch/index git read-tree HEAD
GIT_INDEX_FILE=$scratch/index git add -A
tree=$(GIT_INDEX_FILE=$scratch/index git write-tree)
checkout=$root/Vestora-é
rm -rf "$checkout"
mkdir -p "$checkout"
git -c core.autocrlf=true archive --format=tar "$tree" | tar -x -C "$checkout"
if ! grep -q "$(printf '\r')" "$checkout/CMakeLists.txt"; then
    echo "test-windows: the checkout in $checkout has no CR LF line ends" >&2
    exit 1
fi

cmake -S "$checkout" -B "$checkout/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$checkout/cmake/mingw-w64-x86_64.cmake" \
    -DVESTORA_BUILD_SHELL=OFF -DGTest_DIR="$googletest/lib/cmake/GTest"
cmake --build "$checkout/build" -j"$(nproc)"

# A Wine of its own, without the .NET and browser installers that would want the network.
export WINEPREFIX="$root/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    LANG=C.UTF-8
# One wineserver and Wine's services for the whole run, started with their output discarded:
# started by a test, they would hold CTest's output pipe open after the test ended.
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true; wineserver -w >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
wine wineboot --init >/dev/null 2>&1
# A test program that Wine failed to start on a busy machine ends at once without a word; it
# gets two more starts. A test that fails in earnest fails each time.
ctest --test-dir "$checkout/build" --output-on-failure -j"$(nproc)" --timeout 120 \
    --repeat until-pass:3
