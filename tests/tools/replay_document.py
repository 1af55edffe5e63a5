#!/usr/bin/env python3
"""Replays, in the real program on a virtual X display, what the kit as a document promises:
a save writes from the editor only what this kit's file gave whole or what the user changed,
and keeps the file's own line of the rest (a malformed line, a value beyond its list); a change
is never dropped unasked when another kit is clicked, on F4 or when the window is closed, and
Cancel keeps everything; a team folder loads nothing and Save makes no file in it; Ctrl+Z and
Ctrl+Y undo and redo a list's change, and the Edit menu names the step; the colour swatches show
the colour their box holds. Real clicks, wheel clicks and keys, through xdotool.
Usage: replay_document.py <portable folder> [screenshot folder]

Each check prints its name and passes or fails; the exit status is the number of failures."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import realwindow
from realwindow import (CAPTIONS, FIXTURES, STATUS_LINE, TREE, TREE_FIRST_ROW,
                        Editor, check, files_under, read, read_once, run, settings_for, started,
                        tree_row, wait_until, written_by_the_editor, xdo)

TOOLS = os.path.dirname(os.path.abspath(__file__))

# The team's kits, their rows in the tree once uni and Team A are open, and their files.
# Each shows its own Shirt Color1, so the swatch and the picture tell which kit is loaded.
KITS = {
    "ga": (2, "team_kit_read_whole.txt", (255, 0, 0)),
    "gb": (3, "team_kit_name_size_malformed.txt", (0, 170, 0)),
    "gc": (4, "team_kit_name_size_beyond_list.txt", (0, 0, 204)),
}
TEAM_ROW = 1

# Client coordinates. The field panel scrolls by 20 pixels a wheel click; six clicks from the
# top show Collar (the panel's eighth row) whole, at the frame's foot.
PANEL_WHEEL = (CAPTIONS[0] + 40, CAPTIONS[1] + 60)
PANEL = (280, 432, 417, 177)
COLLAR_NOTCHES = 6
COLLAR_LIST = (472 + 76, 432 + 24 + 7 * 32 - 20 * COLLAR_NOTCHES + 12)
# Inside the list's frame, so that the focus frame does not count as a change of value.
COLLAR_TEXT = (COLLAR_LIST[0] - 70, COLLAR_LIST[1] - 8, 110, 16)
# The middle of the colour inside Shirt Color1's swatch, the panel scrolled to the top.
FIRST_SWATCH = (604 + 32, 432 + 24 + 2 * 32 + 12)
# A point of the picture's shirt that is drawn in Shirt Color1 (its left sleeve).
SHIRT = (410, 70)
# Where the pointer rests while regions are compared: over the picture, which has no hover.
REST = (500, 300)
# A pixel at the right end of a tree row: the selection's colour, away from the names.
TREE_ROW_END = 250


def rgb(editor, x, y):
    """The colour at client coordinates as (red, green, blue)."""
    path = os.path.join(editor.shots, "_rgb.png")
    run("import", "-window", "root", "-crop", "1x1+%d+%d" % (editor.x + x, editor.y + y),
        "+repage", path)
    text = run("convert", path, "-format",
               "%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]", "info:")
    return tuple(int(v) for v in text.split(","))


def near(colour, wanted, tolerance=6):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def colour_once(editor, point, wanted):
    """The colour at a point once it is near wanted, or as it is when waiting gives up: the
    swatches and the picture follow a kit's values a frame later."""
    seen = [None]

    def arrived():
        seen[0] = rgb(editor, *point)
        return near(seen[0], wanted)

    wait_until(arrived, timeout=10)
    return seen[0]


def dominant(colour):
    """Which of red, green and blue stands out in a colour: 0, 1 or 2 (None for a grey)."""
    best = max(range(3), key=lambda i: colour[i])
    others = [colour[i] for i in range(3) if i != best]
    return best if colour[best] > max(others) + 60 else None


def selected_row(editor, row):
    """Whether the tree shows the row selected (its end in the selection's teal)."""
    r, g, b = rgb(editor, TREE_ROW_END, tree_row(row)[1])
    return g > 120 and r < 100 and b > 100


def window_shot(editor, name):
    """A picture of the whole window with its menu bar (and what lies over it), and its path."""
    return realwindow.window_shot(editor.window, editor.shots, name)


def scroll_panel(editor, notches):
    """Scrolls the field panel to its top, then notches wheel clicks down, over the captions
    (which take no wheel themselves). One xdotool call each way rather than one a click: on a
    busy machine each call takes a good part of a second."""
    editor.at(*PANEL_WHEEL)
    xdo("click", "--repeat", 40, "--delay", 20, 4)
    if notches:
        xdo("click", "--repeat", notches, "--delay", 20, 5)
    editor.at(*REST)
    # A busy program scrolls late: a click before the panel is still would miss its list.
    editor.settled(*PANEL)


def shown_text(editor, x, y, w, h):
    """A region of the window in black and white, as a string of 0 and 1: its text without
    the tint that a control with the focus has behind it."""
    path = os.path.join(editor.shots, "_text.png")
    run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, editor.x + x, editor.y + y),
        "+repage", path)
    plain = run("convert", path, "-colorspace", "gray", "-threshold", "60%", "-compress", "none",
                "pbm:-")
    return "".join(plain.split("\n", 2)[2].split())


def same_text(a, b):
    """Whether two shown_text pictures show the same text: a tint behind antialiased letters
    turns a pixel or two of their edges; another digit turns some forty."""
    return len(a) == len(b) and sum(p != q for p, q in zip(a, b)) <= 4


def set_collar(editor, value):
    """Clicks Collar's list, types the entry to show into the entries it opens and takes it with
    Return, as one change; then waits until the list shows another entry."""
    scroll_panel(editor, COLLAR_NOTCHES)
    before = shown_text(editor, *COLLAR_TEXT)
    editor.click(*COLLAR_LIST)
    time.sleep(0.4)
    xdo("type", "--delay", "80", value)
    time.sleep(0.2)
    editor.key("Return")
    editor.at(*REST)
    wait_until(lambda: not same_text(shown_text(editor, *COLLAR_TEXT), before), timeout=10)


def answer(editor, *keys):
    """Gives the question's box the focus and presses keys in it; waits until it is gone."""
    for box in editor.message_boxes():
        # Without a window manager a window is given the focus, not activated.
        xdo("windowfocus", "--sync", box)
        time.sleep(0.3)
        for k in keys:
            xdo("key", k)
            time.sleep(0.2)
    gone = wait_until(lambda: not editor.message_boxes())
    run("xdotool", "windowfocus", "--sync", editor.window, check=False)
    return gone


def responding(editor):
    """Whether the window's event loop answers pings, as a window manager sends them."""
    result = subprocess.run([sys.executable, os.path.join(TOOLS, "ping_window.py"),
                             editor.window, "1"], capture_output=True, text=True, timeout=30)
    return result.returncode == 0


def lines_of(data):
    return sorted(line for line in (data or b"").split(b"\r\n") if line)


def with_collar(data, value):
    """The kit file's lines with its collar line changed to value."""
    return sorted(b"collar = " + value.encode() if line.startswith(b"collar = ") else line
                  for line in lines_of(data))


def open_team(editor):
    """Opens uni and Team A in the tree with a click and the arrow keys, and clicks ga."""
    editor.click(*TREE_FIRST_ROW)
    editor.key("Right", "Down", "Right")
    editor.settled(*TREE)
    editor.select_and_wait(lambda: editor.click(*tree_row(KITS["ga"][0])))


def main():
    portable = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp()
    os.makedirs(shots, exist_ok=True)
    work = tempfile.mkdtemp()
    try:
        base = os.path.join(work, "portable")
        shutil.copytree(portable, base)
        gdb = os.path.join(work, "Data", "TeamGDB")
        team = os.path.join(gdb, "uni", "Team A")
        original = {}
        for name, (_, fixture, _) in KITS.items():
            os.makedirs(os.path.join(team, name))
            original[name] = read(FIXTURES / fixture)
            with open(os.path.join(team, name, "config.txt"), "wb") as f:
                f.write(original[name])
        with open(os.path.join(base, "setting.ini"), "wb") as f:
            f.write(settings_for(gdb))

        def kit(name):
            return os.path.join(team, name, "config.txt")

        def saved_again(name, before):
            """The kit's file once a save has replaced the bytes it had."""
            return read_once(kit(name), lambda data: data != before and
                             written_by_the_editor(data))

        editor = Editor(base, shots)
        open_team(editor)

        # The swatch shows its box's colour, and follows the kit loaded.
        scroll_panel(editor, 0)
        colour = colour_once(editor, FIRST_SWATCH, KITS["ga"][2])
        check("ga: Shirt Color1's swatch shows FF0000", near(colour, KITS["ga"][2]), str(colour))

        # 1. Collar set and saved with Ctrl+S in each kit of the team, clicked in turn.
        for name, value in (("ga", "41"), ("gb", "42"), ("gc", "43")):
            if name != "ga":
                editor.select_and_wait(lambda: editor.click(*tree_row(KITS[name][0])))
                check("%s: a click on another kit after a save asks nothing" % name,
                      not editor.message_boxes())
                if name == "gb":
                    scroll_panel(editor, 0)
                    colour = colour_once(editor, FIRST_SWATCH, KITS["gb"][2])
                    check("gb: the swatch follows the kit loaded (00AA00)",
                          near(colour, KITS["gb"][2]), str(colour))
            set_collar(editor, value)
            editor.key("ctrl+s")
            saved = saved_again(name, original[name])
            check("%s: Ctrl+S writes collar = %s" % (name, value),
                  b"\r\ncollar = %s\r\n" % value.encode() in (saved or b""), repr(saved))
            check("%s: every other line is the file's own, byte for byte" % name,
                  lines_of(saved) == with_collar(original[name], value), repr(saved))
            check("%s: no message box after the save" % name, not editor.message_boxes())
            original[name] = saved
        check("gb: the malformed line name.size=7 is kept as it was",
              b"\r\nname.size=7\r\n" in original["gb"] and b"name.size = " not in original["gb"],
              repr(original["gb"]))
        check("gc: name.size = 33, beyond its list, is kept as it was",
              [line for line in lines_of(original["gc"]) if line.startswith(b"name.size")]
              == [b"name.size = 33"], repr(original["gc"]))
        # The panel shows Name Size, whose mark tells what the save did with its line.
        scroll_panel(editor, 26)
        editor.settled(*PANEL)
        window_shot(editor, "after-save")

        # 2. A change, then a click on another kit: the question, answered each way.
        editor.select_and_wait(lambda: editor.click(*tree_row(KITS["ga"][0])))
        check("ga: loading a kit after a save asks nothing", not editor.message_boxes())
        set_collar(editor, "50")
        editor.settled(*STATUS_LINE)
        status = editor.region("status", *STATUS_LINE)
        collar = shown_text(editor, *COLLAR_TEXT)
        editor.click(*tree_row(KITS["gb"][0]))
        check("a click on gb with ga changed asks first",
              wait_until(lambda: len(editor.message_boxes()) == 1))
        editor.at(*REST)
        time.sleep(0.5)
        window_shot(editor, "unsaved-question")
        check("Cancel closes the question", answer(editor, "Escape"))
        editor.at(*REST)
        editor.settled(*TREE)
        check("Cancel: the tree shows ga selected again",
              selected_row(editor, KITS["ga"][0]) and not selected_row(editor, KITS["gb"][0]))
        check("Cancel: Collar still shows the change",
              same_text(shown_text(editor, *COLLAR_TEXT), collar))
        check("Cancel: the picture still shows ga",
              dominant(rgb(editor, *SHIRT)) == 0, str(rgb(editor, *SHIRT)))
        check("Cancel: the status line still says what it said",
              editor.region("status", *STATUS_LINE) == status)
        check("Cancel: ga's and gb's files are unchanged",
              read(kit("ga")) == original["ga"] and read(kit("gb")) == original["gb"])

        # Save after Cancel writes the change that Cancel kept.
        editor.click(*tree_row(KITS["gb"][0]))
        check("a second click on gb asks again",
              wait_until(lambda: len(editor.message_boxes()) == 1))
        check("Save closes the question", answer(editor, "Return"))
        saved = saved_again("ga", original["ga"])
        check("Save: ga's file holds the change kept by Cancel, the rest as it was",
              lines_of(saved) == with_collar(original["ga"], "50"), repr(saved))
        original["ga"] = saved
        editor.at(*REST)
        check("Save: then gb loads (its Shirt Color1 in the picture)",
              wait_until(lambda: dominant(rgb(editor, *SHIRT)) == 1), str(rgb(editor, *SHIRT)))
        check("Save: the tree shows gb selected", selected_row(editor, KITS["gb"][0]))
        editor.settled(*STATUS_LINE)

        set_collar(editor, "45")
        editor.click(*tree_row(KITS["ga"][0]))
        check("a click on ga with gb changed asks first",
              wait_until(lambda: len(editor.message_boxes()) == 1))
        # Save, the default button, has the focus; Tab moves it to Discard.
        check("Discard closes the question", answer(editor, "Tab", "space"))
        editor.at(*REST)
        check("Discard: ga loads (its Shirt Color1 in the picture)",
              wait_until(lambda: dominant(rgb(editor, *SHIRT)) == 0), str(rgb(editor, *SHIRT)))
        check("Discard: the tree shows ga selected", selected_row(editor, KITS["ga"][0]))
        check("Discard: gb's file is unchanged", read(kit("gb")) == original["gb"])
        editor.settled(*STATUS_LINE)

        # 3. A team folder loads nothing, and Save makes no file in it.
        editor.settled(*PANEL)
        panel = editor.region("panel", *PANEL)
        before = files_under(gdb)
        editor.select_and_wait(lambda: editor.click(*tree_row(TEAM_ROW)))
        editor.at(*REST)
        window_shot(editor, "team-folder")
        check("Team A selected: no field changes", editor.region("panel", *PANEL) == panel)
        check("Team A selected: the picture still shows ga",
              dominant(rgb(editor, *SHIRT)) == 0, str(rgb(editor, *SHIRT)))
        check("Team A selected: nothing asked", not editor.message_boxes())
        editor.key("ctrl+s")
        check("Ctrl+S on a team folder shows a message",
              wait_until(lambda: len(editor.message_boxes()) == 1))
        window_shot(editor, "team-folder-save")
        editor.close_message_box()
        check("no config.txt made in the team folder or above it",
              not os.path.exists(os.path.join(team, "config.txt"))
              and not os.path.exists(os.path.join(gdb, "uni", "config.txt")))
        check("no kit file changed", files_under(gdb) == before)

        # 4. Undo and redo of a list's change; the Edit menu names the step.
        editor.select_and_wait(lambda: editor.click(*tree_row(KITS["ga"][0])))
        scroll_panel(editor, COLLAR_NOTCHES)
        loaded_collar = shown_text(editor, *COLLAR_TEXT)
        loaded_status = editor.region("status", *STATUS_LINE)
        set_collar(editor, "33")
        changed_collar = shown_text(editor, *COLLAR_TEXT)
        check("Collar shows the change", not same_text(changed_collar, loaded_collar))
        menu_area = (70, 0, 260, 160)
        closed = editor.region("menu", *menu_area)
        editor.key("alt+e")
        check("Alt+E opens the Edit menu",
              wait_until(lambda: editor.region("menu", *menu_area) != closed, timeout=10))
        time.sleep(0.5)
        window_shot(editor, "edit-menu")
        editor.key("Escape")
        check("Escape closes it", wait_until(lambda: editor.region("menu", *menu_area) == closed,
                                             timeout=10))
        editor.key("ctrl+z")
        check("Ctrl+Z puts Collar back",
              wait_until(lambda: same_text(shown_text(editor, *COLLAR_TEXT), loaded_collar),
                         timeout=10))
        editor.key("ctrl+y")
        check("Ctrl+Y does it again",
              wait_until(lambda: same_text(shown_text(editor, *COLLAR_TEXT), changed_collar),
                         timeout=10))
        editor.key("ctrl+z")
        check("Ctrl+Z puts it back again",
              wait_until(lambda: same_text(shown_text(editor, *COLLAR_TEXT), loaded_collar),
                         timeout=10))
        editor.settled(*STATUS_LINE)
        check("undone to the loaded values, the status line is the load's again",
              editor.region("status", *STATUS_LINE) == loaded_status)
        editor.select_and_wait(lambda: editor.click(*tree_row(KITS["gb"][0])))
        check("undone to the loaded values, a click on gb asks nothing",
              not editor.message_boxes())
        check("undo and redo wrote nothing", read(kit("ga")) == original["ga"])

        # 2, continued. F4 and closing the window with a change pending.
        set_collar(editor, "44")
        editor.key("F4")
        check("F4 with gb changed asks first",
              wait_until(lambda: len(editor.message_boxes()) == 1))
        check("Cancel closes the question", answer(editor, "Escape"))
        time.sleep(0.5)
        check("after Cancel the program runs and its window answers",
              editor.process.poll() is None and responding(editor))
        run(sys.executable, os.path.join(TOOLS, "close_window.py"), editor.window)
        check("closing the window with gb changed asks first",
              wait_until(lambda: len(editor.message_boxes()) == 1))
        check("Discard closes the question", answer(editor, "Tab", "space"))
        try:
            editor.process.wait(10)
        except subprocess.TimeoutExpired:
            pass
        check("after Discard the program ends", editor.process.poll() is not None)
        check("gb's file is unchanged", read(kit("gb")) == original["gb"])
    finally:
        result = realwindow.end_run(work, shots)
    return result


if __name__ == "__main__":
    sys.exit(main())
