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
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

CLIENT_HEIGHT = 649
TITLE = "^Vestora by Talvex$"
FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "data"


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True, timeout=30).stdout


def xdo(*args):
    return run("xdotool", *[str(a) for a in args])


def kit_file(shirt, collar):
    return ("shirt.model = %d\r\ncollar = %d\r\nshort.color = 1234AB\r\n" % (shirt, collar)).encode()


def visible_windows(title):
    """The ids of the shown windows whose name matches title."""
    return run("xdotool", "search", "--onlyvisible", "--name", title, check=False).split()


def wait_until(condition, timeout=20.0):
    """Polls condition until it holds or timeout seconds pass, and returns its last value: a
    sanitized program on a busy machine takes many times the usual time for anything."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.1)


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def read_once(path, condition):
    """The file's bytes once condition holds for them, or as they are when waiting gives up."""

    def ready():
        data = read(path)
        return data if data is not None and condition(data) else None

    return wait_until(ready) or read(path)


def written_by_the_editor(data):
    """Whether a kit file's bytes are the editor's: its template starts with a line end, and
    none of the kit files it starts from does."""
    return data.startswith(b"\r\n")


def inode(path):
    try:
        return os.stat(path).st_ino
    except OSError:
        return None


def files_under(folder):
    found = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            found[path] = read(path)
    return found


def settings_for(folder):
    return ("\r\n'" + folder + "/'\r\n").encode()


class Editor:
    """The program started on a portable folder, with its window's client origin on screen."""

    def __init__(self, portable, shots):
        self.shots = shots
        self.process = subprocess.Popen([os.path.join(portable, "vestora")])
        started.append(self.process)
        ids = run("timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                  TITLE).split()
        self.window = ids[0]
        info = run("xwininfo", "-id", self.window)
        values = {}
        for line in info.splitlines():
            if ":" in line:
                key, _, value = line.strip().partition(":")
                values[key.strip()] = value.strip()
        self.x = int(values["Absolute upper-left X"])
        height = int(values["Height"])
        self.y = int(values["Absolute upper-left Y"]) + height - CLIENT_HEIGHT
        # The recorded data folder is listed after the window shows.
        self.settled(*TREE)

    def at(self, x, y):
        """Moves the pointer to client coordinates. (Waiting for the move with --sync would
        wait forever when the pointer is there already.)"""
        xdo("mousemove", self.x + x, self.y + y)
        time.sleep(0.1)

    def click(self, x, y):
        self.at(x, y)
        xdo("click", 1)
        time.sleep(0.3)

    def wheel(self, button, notches):
        for _ in range(notches):
            xdo("click", button)
            time.sleep(0.05)
        time.sleep(0.3)

    def key(self, *keys):
        for k in keys:
            xdo("key", "--clearmodifiers", k)
            time.sleep(0.25)

    def settled(self, x, y, w, h, quiet=1.0):
        """Waits until a region of the window has looked the same for quiet seconds: a busy
        program may take that long between the parts of one change."""
        last = [None, time.monotonic()]

        def still():
            now = self.region("settling", x, y, w, h)
            if now != last[0]:
                last[:] = [now, time.monotonic()]
            return time.monotonic() - last[1] >= quiet

        wait_until(still)

    def select_and_wait(self, step):
        """Takes a step that selects another folder and waits until the status line has named
        what it loaded: until then "Save Changed" is disabled, and a click on it is lost. The
        line first settles on what came before (a save, the last selection), so that this
        selection's own text is what ends the wait."""
        self.settled(*STATUS_LINE)
        status = self.region("status", *STATUS_LINE)
        step()
        wait_until(lambda: self.region("status", *STATUS_LINE) != status)
        self.settled(*STATUS_LINE)

    def message_boxes(self):
        return [i for i in visible_windows(TITLE) if i != self.window]

    def close_message_box(self):
        for box in self.message_boxes():
            # Without a window manager a window is given the focus, not activated.
            xdo("windowfocus", "--sync", box)
            xdo("key", "Return")
        wait_until(lambda: not self.message_boxes())
        xdo("windowfocus", "--sync", self.window)

    def open_dialog(self, keys, title):
        """Presses keys until a window of title shows (a busy program may miss the first)."""
        for _ in range(3):
            self.key(keys)
            if wait_until(lambda: visible_windows(title), timeout=20):
                return

    def answer_dialog(self, title, text):
        """Types text into the window of title, which has its focus at the line to fill, and
        presses Return until the window is gone: a Return that comes while the line's
        completion list shows only closes the list."""
        box = visible_windows(title)[0]
        # Without a window manager a window is given the focus, not activated.
        xdo("windowfocus", "--sync", box)
        time.sleep(0.5)
        xdo("key", "--clearmodifiers", "ctrl+a")
        xdo("type", "--delay", "60", text)
        for _ in range(3):
            time.sleep(0.5)
            if visible_windows(title):
                # The window may go between the look and the key: neither call must fail then.
                run("xdotool", "windowfocus", "--sync", box, check=False)
                run("xdotool", "key", "Return", check=False)
            if wait_until(lambda: not visible_windows(title), timeout=10):
                break
        xdo("windowfocus", "--sync", self.window)

    def shot(self, name):
        """A picture of the window's client area, and its path."""
        path = os.path.join(self.shots, name + ".png")
        run("import", "-window", "root", "-crop",
            "713x649+%d+%d" % (self.x, self.y), "+repage", path)
        return path

    def pixel(self, x, y):
        """The colour at client coordinates, as ImageMagick writes it."""
        path = os.path.join(self.shots, "_pixel.png")
        run("import", "-window", "root", "-crop", "1x1+%d+%d" % (self.x + x, self.y + y),
            "+repage", path)
        return run("convert", path, "-format", "%[pixel:p{0,0}]", "info:")

    def region(self, name, x, y, w, h):
        path = os.path.join(self.shots, "_" + name + ".png")
        run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, self.x + x, self.y + y),
            "+repage", path)
        return read(path)

    def quit(self):
        self.process.terminate()
        self.process.wait(10)




failures = 0
started = []


def check(name, passed, detail=""):
    global failures
    print(("pass  " if passed else "FAIL  ") + name + (": " + detail if detail and not passed else ""))
    if not passed:
        failures += 1


# Client coordinates of the design: the tree's first row, the first list of the field panel,
# the column of field captions (which moves only when the panel scrolls), "Save Changed".
TREE_FIRST_ROW = (60, 10)
TREE_ROW_PITCH = 21
FIRST_LIST = (472 + 76, 456 + 12)
CAPTIONS = (296, 434, 150, 172)
SAVE_BUTTON = (432 + 64, 400 + 12)
# The centre of the first row's mark, left of "shirt model".
FIRST_MARK = (280 + 8 + 8, 432 + 24 + 12)
# The folder tree, and the status line's text after the version.
TREE = (0, 0, 264, 400)
STATUS_LINE = (58, 627, 400, 20)


def tree_row(row):
    """Client coordinates of the tree's row, counted from 0 at the top."""
    return (TREE_FIRST_ROW[0] + 20, TREE_FIRST_ROW[1] + row * TREE_ROW_PITCH)


def is_amber(colour):
    """Whether ImageMagick's "srgb(r,g,b)" is the marks' amber, give or take antialiasing."""
    if not colour.startswith("srgb("):
        return False
    r, g, b = (int(float(v)) for v in colour[5:-1].split(",")[:3])
    return r > 200 and 120 < g < 200 and b < 80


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
        os.remove(os.path.join(ga, "config.txt"))
        editor.key("ctrl+s")
        check("Ctrl+S saves", wait_until(lambda: os.path.exists(os.path.join(ga, "config.txt"))))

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
        for process in started:
            if process.poll() is None:
                process.kill()
                process.wait()
        shutil.rmtree(work, ignore_errors=True)
    print("%d failures; screenshots in %s" % (failures, shots))
    return failures


if __name__ == "__main__":
    sys.exit(main())
