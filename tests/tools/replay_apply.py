#!/usr/bin/env python3
"""Replays, in the real program on a virtual X display, what a modder does to change one field
in 30 kits: open a team in the tree and click its home kit, set the collar, then Edit > Apply to
Kits with the keyboard, a pattern for the 30 kits, "Check all shown" and Apply. Every written
file must be the minimal edit of the file it was (only its collar line changed), every other
kit untouched; Edit > Undo Apply to Kits puts every byte back. Counts the clicks and keys the
user spent. Real clicks, wheel clicks and keys, through xdotool.
Usage: replay_apply.py <portable folder> [screenshot folder]

Each check prints its name and passes or fails; the exit status is the number of failures."""
import os
import shutil
import sys
import tempfile
import time

import realwindow
from realwindow import (TREE, TREE_FIRST_ROW, Editor, check, read, settings_for, tree_row,
                        visible_windows, wait_until, window_shot, xdo)
from replay_document import set_collar

APPLY_TITLE = "^Apply to Kits"
TEAMS = 15
KITS = ("ga", "gb", "pa", "pb")
TARGETS = ("ga", "gb")  # 15 teams x 2 = 30 kits
PATTERN = "uni/*/g?"


def kit_file(team, kit):
    """A hand-written kit file: a note, an unknown key, LF line ends, a value per team."""
    return ("# %s kit of team %d\ncollar = %d\nmy.own.key = 1\n\nshirt.color1 = %02X0000\n"
            "name.size=2\n" % (kit, team, team % 10, team * 16)).encode()


class Counted:
    """The editor's input, counted as the user's clicks and keys."""

    def __init__(self, editor):
        self.editor = editor
        self.clicks = 0
        self.keys = 0

    def click(self, x, y):
        self.clicks += 1
        self.editor.click(x, y)

    def key(self, *keys):
        self.keys += len(keys)
        self.editor.key(*keys)

    def type(self, text):
        self.keys += len(text)
        xdo("type", "--delay", "60", text)


def main():
    portable = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp()
    os.makedirs(shots, exist_ok=True)
    work = tempfile.mkdtemp()
    try:
        base = os.path.join(work, "portable")
        shutil.copytree(portable, base)
        gdb = os.path.join(work, "Data", "LeagueGDB")
        files = {}
        for team in range(TEAMS):
            for kit in KITS:
                folder = os.path.join(gdb, "uni", "Team %02d" % team, kit)
                os.makedirs(folder)
                path = os.path.join(folder, "config.txt")
                with open(path, "wb") as f:
                    f.write(kit_file(team, kit))
                files[path] = (team, kit, kit_file(team, kit))
        with open(os.path.join(base, "setting.ini"), "wb") as f:
            f.write(settings_for(gdb))

        editor = Editor(base, shots)
        user = Counted(editor)
        # The first team's home kit: uni opened, Team 00 opened, ga clicked.
        user.click(*TREE_FIRST_ROW)
        user.key("Right", "Down", "Right")
        editor.settled(*TREE)
        editor.select_and_wait(lambda: user.click(*tree_row(2)))
        set_collar(editor, "12")  # a click on the list, two digits and Return
        user.clicks += 1
        user.keys += 3

        user.key("ctrl+shift+a")
        check("Ctrl+Shift+A opens Apply to Kits", wait_until(lambda: visible_windows(APPLY_TITLE)))
        window = visible_windows(APPLY_TITLE)[0]
        # Without a window manager a window is given the focus, not activated.
        xdo("windowfocus", "--sync", window)
        time.sleep(1.0)  # the kits are listed beside the window
        user.type(PATTERN)
        time.sleep(0.5)
        user.key("alt+a")  # Check all shown
        time.sleep(2.0)  # the preview reads the 30 kits
        preview = window_shot(window, shots, "preview")
        user.key("alt+p")  # Apply

        expected = {}
        for path, (team, kit, before) in files.items():
            expected[path] = (before.replace(b"collar = %d\n" % (team % 10), b"collar = 12\n")
                              if kit in TARGETS else before)

        def all_written():
            return all(read(path) == wanted for path, wanted in expected.items())

        check("the 30 kits hold collar = 12, every other byte as it was, the other 30 untouched",
              wait_until(all_written, timeout=60),
              ", ".join(os.path.relpath(p, gdb) for p, w in expected.items() if read(p) != w))
        time.sleep(1.0)
        window_shot(window, shots, "report")
        print("the user spent %d clicks and %d keys (plus the wheel to reach Collar)"
              % (user.clicks, user.keys))
        check("30 kits took at most 5 clicks and 25 keys", user.clicks <= 5 and user.keys <= 25,
              "%d clicks, %d keys" % (user.clicks, user.keys))

        # Edit > Undo Apply to Kits from the main window's menu, with the keyboard.
        xdo("windowfocus", "--sync", editor.window)
        time.sleep(0.5)
        editor.key("alt+e")
        time.sleep(0.5)
        editor.key("n")
        check("Edit > Undo Apply to Kits puts back every byte",
              wait_until(lambda: all(read(path) == before
                                     for path, (_, _, before) in files.items()), timeout=60))
        print("preview picture: %s" % preview)
    finally:
        result = realwindow.end_run(work, shots)
    return result


if __name__ == "__main__":
    sys.exit(main())
