#!/usr/bin/env python3
"""Takes the AppStream screenshots from the real window on a virtual X display: the editor on a
made-up data folder with a kit loaded, and the data folder check's report. Run by
scripts/screenshots.sh.
Usage: screenshots.py <portable folder> <data folder> <output folder>"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "tools"))
import realwindow  # noqa: E402
from realwindow import (TREE, TREE_FIRST_ROW, Editor, settings_for, tree_row,  # noqa: E402
                        visible_windows, wait_until, window_shot)

CHECK_TITLE = "^Check data folder"


def keep(picture, output, name):
    """Stores a picture as small as it goes without changing a pixel."""
    path = os.path.join(output, name + ".png")
    subprocess.run(["convert", picture, "-strip", "-define", "png:compression-level=9",
                    "-define", "png:compression-filter=5", path], check=True)
    print("%s: %d bytes" % (path, os.path.getsize(path)))


def main():
    portable, data, output = sys.argv[1:4]
    os.makedirs(output, exist_ok=True)
    work = tempfile.mkdtemp()
    shots = os.path.join(work, "shots")
    os.makedirs(shots)
    try:
        base = os.path.join(work, "portable")
        shutil.copytree(portable, base)
        with open(os.path.join(base, "setting.ini"), "wb") as f:
            f.write(settings_for(os.path.abspath(data)))
        editor = Editor(base, shots)
        # The first team opened and its second kit loaded, as a user does it.
        editor.click(*TREE_FIRST_ROW)
        editor.key("Right", "Down", "Right")
        editor.settled(*TREE)
        editor.select_and_wait(lambda: editor.click(*tree_row(2)))
        time.sleep(1.0)  # the kit's pictures are decoded beside the window
        keep(window_shot(editor.window, shots, "kit"), output, "vestora-kit")

        editor.key("ctrl+shift+c")
        if wait_until(lambda: visible_windows(CHECK_TITLE)):
            window = visible_windows(CHECK_TITLE)[0]
            time.sleep(3.0)  # the check reads every kit
            keep(window_shot(window, shots, "check"), output, "vestora-check")
        else:
            print("the check's window did not show")
            return 1
    finally:
        realwindow.end_run(work, shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())
