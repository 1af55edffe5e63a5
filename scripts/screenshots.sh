#!/bin/sh
# Remakes the AppStream screenshots, app/package/screenshots/*.png, from the real window: the
# built editor on a virtual display, on a made-up data folder. The metainfo names them at
# VESTORA_SCREENSHOT_URL, where the project's web site is to serve them.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/tools/make_data_folder "$work/Data/League GDB" --teams 6 --seed 7 >/dev/null
# The metainfo's captions are English, and so are the windows it shows.
LANG=C.UTF-8 LC_ALL=C.UTF-8 xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
    python3 scripts/screenshots.py build/portable "$work/Data/League GDB" app/package/screenshots
