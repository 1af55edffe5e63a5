#!/bin/sh
# Installs, on Debian, what building, running and testing the editor need; only what is missing.
# The accessibility test reads the window over AT-SPI: its bus, D-Bus and Python's bindings.
# The translations need Qt's lupdate and lrelease, CMake's Qt6LinguistTools (in qt6-tools-dev)
# and Qt's own translations, which the portable folder ships.
# With --quality, also the tools of the quality checks: clang with its sanitizer and libFuzzer
# runtimes, clang-tidy, cppcheck, the validators of the desktop entry and the AppStream
# metadata, and lintian for the .deb; with --windows, the mingw-w64 compiler, Wine and Python
# that scripts/test-windows.sh uses.
set -eu
packages="build-essential cmake ninja-build pkg-config qt6-base-dev libcurl4-openssl-dev
  libgtest-dev googletest libbenchmark-dev xvfb xauth x11-utils xdotool imagemagick
  fonts-liberation at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n"
for option in "$@"; do
    case $option in
    --quality) packages="$packages clang libclang-rt-dev clang-format clang-tidy cppcheck
        desktop-file-utils appstream lintian" ;;
    --windows) packages="$packages g++-mingw-w64-x86-64-posix wine wine64 python3" ;;
    *) echo "install-deps: unknown option $option" >&2; exit 2 ;;
    esac
done
missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $package"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi
