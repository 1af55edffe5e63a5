#!/usr/bin/env python3
"""Replays, in the real program on a virtual X display, the ways a save could write values the
user never chose or into a kit the user is not looking at: the mouse wheel over the field
panel, kit files with a byte-order mark or indented settings, notes and unknown keys, values
the lists cannot show, the loaded kit folder renamed or removed outside the program, Open GDB
to another data folder, and a recorded data folder that no longer exists. Real clicks, wheel
clicks (buttons 4 and 5) and keys, through xdotool.
Usage: replay_trust.py <portable folder> [screenshot folder]

Each check prints its name and passes or fails; the exit status is the number of failures."""
import os
import shutil
import sys
import tempfile
import time

import realwindow
from realwindow import (CAPTIONS, FIRST_LIST, FIRST_MARK, FIXTURES, SAVE_BUTTON, TREE,
                        TREE_FIRST_ROW, Editor, check, files_under, inode, is_amber, read,
                        read_once, settings_for, started, tree_row, wait_until,
                        written_by_the_editor, xdo)


def kit_file(shirt, collar):
    return ("shirt.model = %d\r\ncollar = %d\r\nshort.color = 1234AB\r\n" % (shirt, collar)).encode()


def open_team_kit(editor):
    """Selects uni/Team A/ga with the keyboard, after a click on the tree's first row (uni):
    Right opens a folder, Down moves to its only child, and the kit is found by typing its
    name, which does not depend on the tree having sorted what it listed."""
    editor.select_and_wait(lambda: editor.click(*TREE_FIRST_ROW))
    editor.key("Right")
    editor.settled(*TREE)
    editor.select_and_wait(lambda: editor.key("Down"))
    editor.key("Right")
    editor.settled(*TREE)
    editor.select_and_wait(lambda: xdo("type", "--delay", "50", "ga"))


def main():
    portable = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp()
    os.makedirs(shots, exist_ok=True)
    work = tempfile.mkdtemp()
    try:
        base = os.path.join(work, "portable")
        shutil.copytree(portable, base)
        gdb = os.path.join(work, "Data", "UniGDB")
        team = os.path.join(gdb, "uni", "Team A")
        for i, name in enumerate(["ga", "gb", "ha"]):
            os.makedirs(os.path.join(team, name))
            with open(os.path.join(team, name, "config.txt"), "wb") as f:
                f.write(kit_file(12 + i, 12 + i))
        # Sorted after ha: kb, kc, kn, kt (tree rows 5 to 8 once uni/Team A is open).
        extra = {
            "kb": read(FIXTURES / "bom_first_setting.txt"),
            "kc": read(FIXTURES / "missing_key_out_of_range_malformed.txt"),
            "kn": b"# made by hand\r\ncollar = 5\r\nsleeve.badge = 2\r\n",
            "kt": read(FIXTURES / "tab_indented_settings.txt"),
        }
        for name, content in extra.items():
            os.makedirs(os.path.join(team, name))
            with open(os.path.join(team, name, "config.txt"), "wb") as f:
                f.write(content)
        second = os.path.join(work, "Other", "SecondGDB")
        os.makedirs(os.path.join(second, "kit9"))
        with open(os.path.join(base, "setting.ini"), "wb") as f:
            f.write(settings_for(gdb))

        editor = Editor(base, shots)
        ga = os.path.join(team, "ga")
        open_team_kit(editor)
        editor.click(*SAVE_BUTTON)
        saved = read_once(os.path.join(ga, "config.txt"), written_by_the_editor)
        check("the kit selected by keys is loaded and saved",
              saved.startswith(b"\r\nshirt.model = 12\r\n"), repr(saved))
        editor.shot("1-loaded")

        # 1. The wheel over the lists scrolls the panel and edits nothing.
        captions_before = editor.region("captions0", *CAPTIONS)
        editor.at(*FIRST_LIST)
        editor.wheel(5, 3)
        check("wheel over an unfocused list scrolls the panel",
              wait_until(lambda: editor.region("captions1", *CAPTIONS) != captions_before))
        editor.shot("2-wheel-down")
        editor.wheel(4, 3)
        check("wheel back up scrolls it back",
              wait_until(lambda: editor.region("captions2", *CAPTIONS) == captions_before))
        editor.wheel(5, 6)
        # A save replaces the file, so a new file number tells that it has been made.
        written = inode(os.path.join(ga, "config.txt"))
        editor.click(*SAVE_BUTTON)
        wait_until(lambda: inode(os.path.join(ga, "config.txt")) != written)
        check("wheel turns changed no value", read(os.path.join(ga, "config.txt")) == saved)
        check("no message box after saving", not editor.message_boxes())
        # Ctrl+S reaches the save, which asks first: the kit file was deleted since the load.
        os.remove(os.path.join(ga, "config.txt"))
        editor.key("ctrl+s")
        check("Ctrl+S saves, asking about the kit file deleted since the load",
              wait_until(lambda: len(editor.message_boxes()) == 1))
        editor.close_message_box()
        check("the deleted kit file is not made again unasked",
              not os.path.exists(os.path.join(ga, "config.txt")))

        # 5. A byte-order mark before the first setting, settings indented with blanks: read.
        # Each selection is of another kit than the one loaded, so each changes the status line.
        for row, name in ((5, "kb"), (8, "kt")):
            editor.select_and_wait(lambda: editor.click(*tree_row(row)))
            editor.click(*SAVE_BUTTON)
            written = read_once(os.path.join(team, name, "config.txt"), written_by_the_editor)
            check("%s: the first and the indented settings are this kit's" % name,
                  written.startswith(b"\r\nshirt.model = 201\r\nshort.model = 10\r\n"),
                  repr(written[:60]))
        # 6. Notes and settings of other keys survive a save.
        editor.select_and_wait(lambda: editor.click(*tree_row(7)))
        editor.click(*SAVE_BUTTON)
        written = read_once(os.path.join(team, "kn", "config.txt"), written_by_the_editor)
        check("a save keeps notes and unknown keys",
              written.endswith(b"\r\n# made by hand\r\nsleeve.badge = 2\r\n"), repr(written))
        # 7. Values not read whole from this kit's file are marked.
        editor.select_and_wait(lambda: editor.click(*tree_row(6)))
        editor.at(*CAPTIONS[:2])
        editor.wheel(4, 40)
        editor.at(*FIRST_MARK)
        wait_until(lambda: is_amber(editor.pixel(*FIRST_MARK)))
        time.sleep(1.5)
        editor.shot("7-marked-fields")
        colour = editor.pixel(*FIRST_MARK)
        check("shirt model = 300, shown as 30, is marked", is_amber(colour), colour)
        editor.select_and_wait(lambda: editor.click(*tree_row(2)))
        saved = read(os.path.join(ga, "config.txt"))

        # 2. The loaded kit renamed, then removed: nothing else loads, Save refuses.
        others = {p: b for p, b in files_under(gdb).items() if not p.startswith(ga + os.sep)}
        os.rename(ga, ga + "-renamed")
        time.sleep(1.5)
        editor.shot("3-renamed")
        editor.click(*SAVE_BUTTON)
        check("Save into a renamed kit folder shows a message",
              wait_until(lambda: len(editor.message_boxes()) == 1))
        editor.shot("4-renamed-save")
        editor.close_message_box()
        check("the renamed kit folder is not made again", not os.path.exists(ga))
        check("no other kit file changed",
              {p: b for p, b in files_under(gdb).items() if p in others} == others)
        check("the renamed kit's file is unchanged",
              read(os.path.join(ga + "-renamed", "config.txt")) == saved)

        # 3. Open GDB to another data folder, then Save.
        before = files_under(work + "/Data")
        editor.open_dialog("ctrl+o", "^Open GDB$")
        editor.answer_dialog("^Open GDB$", second)
        recorded = read_once(os.path.join(base, "setting.ini"),
                             lambda data: data == settings_for(second))
        time.sleep(0.5)
        editor.shot("5-second-data-folder")
        editor.click(*SAVE_BUTTON)
        check("Save after Open GDB shows a message",
              wait_until(lambda: len(editor.message_boxes()) == 1))
        editor.close_message_box()
        check("no file of the old data folder changed", files_under(work + "/Data") == before)
        check("nothing written in the new data folder", not files_under(second))
        check("setting.ini records the new data folder", recorded == settings_for(second))
        editor.quit()

        # 4. A recorded data folder that is gone: the tree stays hidden.
        with open(os.path.join(base, "setting.ini"), "wb") as f:
            f.write(settings_for(os.path.join(work, "Unplugged", "GDB")))
        editor = Editor(base, shots)
        editor.shot("6-missing-data-folder")
        white = editor.pixel(130, 300)
        check("the tree is hidden when the data folder is gone",
              white not in ("white", "srgb(255,255,255)"), white)
        editor.quit()
    finally:
        result = realwindow.end_run(work, shots)
    return result


if __name__ == "__main__":
    sys.exit(main())
