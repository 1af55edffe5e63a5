#!/bin/sh
# Cross-builds the whole program and its tests for 64-bit Windows with mingw-w64, against the
# Qt for Windows kept in ../shared/qt6-mingw/, runs the tests under Wine on a virtual display
# with CTest, packs the portable zip and drives its program's window under Wine
# (tests/tools/replay_windows_zip.py). The tree is laid out afresh the way a Windows user's
# checkout may be: under a folder whose name has a non-ASCII letter, with CR LF line ends
# wherever .gitattributes allows them. Uncommitted changes are included. Everything goes into
# build-windows/ (or $BUILD_DIR); Qt, GoogleTest and the Wine prefix are kept for next time.
set -eu
cd "$(dirname "$0")/.."
started=$(date +%s)
scripts/install-deps.sh --windows
# Wine's programs need a display, even the tests: Qt's event loop on Windows has a window.
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" sh "$0" "$@"
fi
root=$(pwd)/${BUILD_DIR:-build-windows}
mkdir -p "$root"

# Qt for Windows, unpacked once, and again only when the archive beside the repository changes.
# It lies in the team's shared folder beside the repository; a clone made elsewhere names it
# with VESTORA_QT_MINGW_ARCHIVE, or finds the workplace's own.
qt_archive=${VESTORA_QT_MINGW_ARCHIVE:-$(dirname "$(pwd)")/shared/qt6-mingw/qt6-mingw-6.4.2.tar.xz}
if [ ! -f "$qt_archive" ] && [ -f /work/shared/qt6-mingw/qt6-mingw-6.4.2.tar.xz ]; then
    qt_archive=/work/shared/qt6-mingw/qt6-mingw-6.4.2.tar.xz
fi
qt=$root/qt6-mingw
if ! cmp -s "$qt_archive.sha256" "$qt/unpacked-from.sha256"; then
    rm -rf "$qt"
    tar -xJf "$qt_archive" -C "$root"
    cp "$qt_archive.sha256" "$qt/unpacked-from.sha256"
fi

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

# A Wine of its own, without the .NET and browser installers that would want the network; the
# build runs a program of its own under it. Programs find Qt's DLLs on WINEPATH.
export WINEPREFIX="$root/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    LANG=C.UTF-8 WINEPATH="Z:$qt/bin"
# One wineserver and Wine's services for the whole run, started with their output discarded:
# started by a test, they would hold CTest's output pipe open after the test ended.
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true; wineserver -w >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
wine wineboot --init >/dev/null 2>&1
# Arial, the window's font, is Liberation Sans here, as the metrics it was made for. Wine passes
# no QT_ variable from Linux to its programs, so the tests' platform is set in the prefix.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
    >/dev/null 2>&1
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d minimal:enable_fonts /f >/dev/null 2>&1

# Qt's toolchain file chain-loads the project's and finds Qt's packages in its prefix.
build=$checkout/build
cmake -S "$checkout" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$checkout/cmake/mingw-w64-x86_64.cmake" \
    -DVESTORA_WINDEPLOYQT="$qt/bin/windeployqt-mingw" -DGTest_DIR="$googletest/lib/cmake/GTest"
cmake --build "$build" -j"$(nproc)"

# A test program that Wine failed to start on a busy machine ends at once without a word; it
# gets two more starts. A test that fails in earnest fails each time.
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 120 --repeat until-pass:3

# The portable zip, from the install rules: windeployqt-mingw puts Qt's DLLs and plugins and
# the mingw runtime beside vestora.exe. It holds these files and nothing else.
(cd "$build" && cpack)
zip=$(ls "$build"/vestora-*-windows-portable.zip)
echo "test-windows: $(basename "$zip"), $(du -k "$zip" | cut -f1) KiB:"
python3 -m zipfile -l "$zip"
python3 -c 'import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
print("\n".join(sorted(n.split("/", 1)[1] for n in names if not n.endswith("/"))))' "$zip" \
    >"$root/zip-files"
cat >"$root/zip-files-expected" <<'EOF_FILES'
Qt6Core.dll
Qt6Gui.dll
Qt6Widgets.dll
Temp/Skin.skn
Temp/config.txt
imageformats/qgif.dll
imageformats/qico.dll
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
platforms/qwindows.dll
setting.ini
styles/qwindowsvistastyle.dll
translations/qtbase_es.qm
translations/qtbase_it.qm
translations/vestora_es.qm
translations/vestora_it.qm
vestora-check.exe
vestora-set.exe
vestora.exe
vestorafetch.dll
EOF_FILES
if ! diff -u "$root/zip-files-expected" "$root/zip-files"; then
    echo "test-windows: the zip holds other files than the portable folder's" >&2
    exit 1
fi

# The real window: the zip's program driven with keys and clicks, against the Linux program
# for the same edit (built here unless the Linux tests built it already). A user's Wine sets no
# Qt platform.
BUILD_DIR=build scripts/build.sh >"$root/linux-build.log"
wine reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f >/dev/null 2>&1
python3 tests/tools/replay_windows_zip.py "$zip" build "$root/window-shots"
echo "test-windows: $(($(date +%s) - started)) s"
