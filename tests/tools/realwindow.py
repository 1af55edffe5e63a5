"""What the real-window replays share: the program started from a portable folder on a virtual
X display, real clicks, wheel clicks and keys through xdotool, pictures and pixels of its window
through ImageMagick, the design's client coordinates, and the checks' tally."""
import os
import pathlib
import shutil
import subprocess
import time

CLIENT_HEIGHT = 649
TITLE = "^Vestora by Talvex$"
FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "data"


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True, timeout=30).stdout


def xdo(*args):
    return run("xdotool", *[str(a) for a in args])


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


def window_shot(window, shots, name):
    """A picture of a whole window (and what lies over it), and its path."""
    values = {}
    for line in run("xwininfo", "-id", window).splitlines():
        key, _, value = line.strip().partition(":")
        values[key.strip()] = value.strip()
    path = os.path.join(shots, name + ".png")
    run("import", "-window", "root", "-crop",
        "%sx%s+%s+%s" % (values["Width"], values["Height"], values["Absolute upper-left X"],
                         values["Absolute upper-left Y"]), "+repage", path)
    return path


def end_run(work, shots):
    """Ends every program a replay started, removes its work folder and says how it went; the
    number of failures is the replay's exit status."""
    for process in started:
        if process.poll() is None:
            process.kill()
            process.wait()
    shutil.rmtree(work, ignore_errors=True)
    print("%d failures; screenshots in %s" % (failures, shots))
    return failures


def check(name, passed, detail=""):
    global failures
    print(("pass  " if passed else "FAIL  ") + name + (": " + detail if detail and not passed else ""))
    if not passed:
        failures += 1


# Client coordinates of the design: the tree's first row (below the filter box), the first
# list of the field panel, the column of field captions (which moves only when the panel
# scrolls), "Save Changed".
TREE_FIRST_ROW = (60, 36)
TREE_ROW_PITCH = 21
FIRST_LIST = (472 + 76, 456 + 12)
CAPTIONS = (296, 434, 150, 172)
SAVE_BUTTON = (432 + 64, 400 + 12)
# The centre of the first row's mark, left of "shirt model".
FIRST_MARK = (280 + 8 + 8, 432 + 24 + 12)
# The folder tree, and the status line's text after the version.
TREE = (0, 26, 264, 400)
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
