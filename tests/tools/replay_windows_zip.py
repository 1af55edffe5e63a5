#!/usr/bin/env python3
"""Unpacks the Windows portable zip into a folder whose name has a non-ASCII letter and a space,
starts vestora.exe under Wine on the virtual X display this runs on, and makes one edit with
real keys and clicks (xdotool): File > Open GDB with the data folder typed into the dialog (on
Windows its name, in the folder of the data folder setting.ini named before), a click on a kit,
a list moved one down, a colour typed, Ctrl+S. The Linux program of the same
sources makes the same edit on a copy of the same data folder. Checks that the saved bytes are
equal, that setting.ini holds the folder in the Windows code page, that vestora-check.exe
prints what the Linux vestora-check prints, that Check for update shows the text of a server
on the loopback address (the update host's name lookup answered by a preloaded module), that
the report window opens, and that closing the window ends the program.
Usage: replay_windows_zip.py ZIP LINUX_BUILD SHOTS
Runs under Wine's environment (WINEPREFIX), as root (the server takes port 80); each check prints its name and passes or fails;
the exit status is the number of failures."""
import http.server
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import zipfile

TITLE = "^Vestora by Talvex$"
CLIENT = (713, 649)
# Client coordinates of the design: the tree's rows, the first list of the field panel,
# Shirt Color1's text box, the status line's text after the version.
TREE_ROW = (60, 36)
TREE_ROW_PITCH = 21
FIRST_LIST = (548, 468)
FIRST_COLOUR = (532, 532)
STATUS_LINE = (58, 627, 400, 20)
# Below the menu bar's File: where its menu drops down, over the filter box and the tree.
MENU_DROP = (0, 0, 160, 120)
# Open GDB's folder dialog: Qt's on Linux, Wine's (which keeps its own title) on Windows.
FOLDER_DIALOG = "^(Open GDB|Select Folder)$"
TOOLS = pathlib.Path(__file__).resolve().parent
CHECK_DATA = TOOLS.parent / "data" / "check"
UPDATE_TEXT = b"Vestora 9.9 is out: loopback server\r\n"

failures = 0


def check(name, passed, detail=""):
    global failures
    print(("pass  " if passed else "FAIL  ") + name + (": " + detail if detail and not passed else ""),
          flush=True)
    if not passed:
        failures += 1


def run(*args, check=True, env=None):
    return subprocess.run([str(a) for a in args], check=check, capture_output=True, text=True,
                          timeout=60, env=env).stdout


def xdo(*args):
    return run("xdotool", *args, check=False)


def visible_windows(title):
    return xdo("search", "--onlyvisible", "--name", title).split()


def wait_until(condition, timeout=30.0):
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.2)


def read(path):
    try:
        return pathlib.Path(path).read_bytes()
    except OSError:
        return None


def make_data_folder(gdb):
    """Three kits: a clean one (the one edited), one whose value is beyond its list and one
    with a key missing, so the check has findings to print."""
    for kit, fixture in (("Away", "value_beyond_list.txt"), ("Home", "clean.txt"),
                         ("Reserve", "missing_key.txt")):
        os.makedirs(os.path.join(gdb, kit))
        shutil.copy(CHECK_DATA / fixture, os.path.join(gdb, kit, "config.txt"))


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


class UpdateServer:
    """Answers every GET on 127.0.0.1 port 80 with UPDATE_TEXT and records the paths asked for.
    Port 80, since Wine's WinHTTP takes only the address from the name lookup."""

    def __init__(self):
        asked = self.asked = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                asked.append(self.path)
                self.send_response(200)
                self.send_header("Content-Length", str(len(UPDATE_TEXT)))
                self.end_headers()
                self.wfile.write(UPDATE_TEXT)

            def log_message(self, *args):
                pass

        self.server = http.server.HTTPServer(("127.0.0.1", 80), Handler)
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()


class Editor:
    """The program started from its folder, with its window's design client area on screen
    (below the menu bar; under Wine inside a frame of equal borders)."""

    def __init__(self, command, folder, shots, env=None):
        self.shots = shots
        self.process = subprocess.Popen(command, cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        ids = wait_until(lambda: visible_windows(TITLE), timeout=60)
        if not ids:
            raise RuntimeError("no window titled Vestora by Talvex")
        self.window = ids[0]
        time.sleep(1)
        geometry = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell",
                                                        self.window).split())
        border = (int(geometry["WIDTH"]) - CLIENT[0]) // 2
        self.x = int(geometry["X"]) + border
        self.y = int(geometry["Y"]) + int(geometry["HEIGHT"]) - border - CLIENT[1]
        xdo("windowfocus", "--sync", self.window)

    def click(self, x, y):
        xdo("mousemove", self.x + x, self.y + y)
        time.sleep(0.2)
        xdo("click", "1")
        time.sleep(0.5)

    def key(self, *keys):
        for k in keys:
            xdo("key", "--clearmodifiers", k)
            time.sleep(0.4)

    def region(self, x, y, w, h):
        path = os.path.join(self.shots, "_region.png")
        run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, self.x + x, self.y + y),
            "+repage", path)
        return read(path)

    def status_changes(self, step):
        """Takes a step and waits until the status line shows something else and then holds
        still for a second."""
        before = self.region(*STATUS_LINE)
        step()
        wait_until(lambda: self.region(*STATUS_LINE) != before)
        last = [None, time.monotonic()]

        def still():
            now = self.region(*STATUS_LINE)
            if now != last[0]:
                last[:] = [now, time.monotonic()]
            return time.monotonic() - last[1] >= 1.0

        wait_until(still)

    def shot(self, name):
        """A picture of the screen: the window and what it opened over it."""
        path = os.path.join(self.shots, name + ".png")
        run("import", "-window", "root", path)
        return path

    def open_dialog(self, keys, title):
        """Presses keys until a window of title shows (a program still starting may miss the
        first)."""
        for _ in range(3):
            xdo("windowfocus", "--sync", self.window)
            self.key(keys)
            if wait_until(lambda: visible_windows(title), timeout=15):
                return

    def answer_dialog(self, title, text):
        """Types text into the focused line of the window of title and presses Return until the
        window is gone (a completion list may take the first Return)."""
        box = wait_until(lambda: visible_windows(title))
        if not box:
            return False
        xdo("windowfocus", "--sync", box[0])
        time.sleep(1)
        # Windows' line edit knows no Ctrl+A.
        xdo("key", "--clearmodifiers", "End", "shift+Home")
        xdo("type", "--delay", "60", text)
        for _ in range(3):
            time.sleep(1)
            if visible_windows(title):
                xdo("windowfocus", "--sync", box[0])
                xdo("key", "Return")
            if wait_until(lambda: not visible_windows(title), timeout=10):
                break
        xdo("windowfocus", "--sync", self.window)
        return not visible_windows(title)

    def menu_opens(self, keys):
        """Whether keys open a menu over the top left of the client area, where File's
        drops down; Esc closes it again."""
        before = self.region(*MENU_DROP)
        xdo("windowfocus", "--sync", self.window)
        self.key(keys)
        opened = bool(wait_until(lambda: self.region(*MENU_DROP) != before, timeout=10))
        self.shot("windows-menu")
        self.key("Escape")
        wait_until(lambda: self.region(*MENU_DROP) == before, timeout=10)
        return opened

    def other_windows(self):
        return [w for w in xdo("search", "--onlyvisible", "--name", ".").split()
                if w != self.window]

    def close_others(self):
        for window in self.other_windows():
            run(sys.executable, TOOLS / "close_window.py", window, check=False)
        wait_until(lambda: not self.other_windows(), timeout=10)

    def close(self):
        """Asks the window to close, as a window manager's close button does; whether the
        program then ended."""
        run(sys.executable, TOOLS / "close_window.py", self.window, check=False)
        try:
            self.process.wait(20)
            return True
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return False


def edit(editor, gdb_as_typed):
    """Open GDB with the folder typed, the kit Home (second row) selected, its first list moved
    one down, Shirt Color1 typed, Ctrl+S; whether the folder dialog took the folder."""
    editor.open_dialog("ctrl+o", FOLDER_DIALOG)
    opened = editor.answer_dialog(FOLDER_DIALOG, gdb_as_typed)
    time.sleep(2)
    editor.status_changes(lambda: editor.click(TREE_ROW[0], TREE_ROW[1] + TREE_ROW_PITCH))
    editor.click(*FIRST_LIST)
    editor.key("Down", "Return")
    editor.click(*FIRST_COLOUR)
    editor.key("End", "shift+Home")
    xdo("type", "--delay", "60", "C0FFEE")
    time.sleep(0.5)
    editor.status_changes(lambda: editor.key("ctrl+s"))
    return opened


def main():
    zip_path, linux_build, shots = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    os.makedirs(shots, exist_ok=True)
    work = tempfile.mkdtemp()
    started = []
    try:
        # The Windows program, unpacked from the zip alone: Qt's DLLs come from the zip.
        windows = os.path.join(work, "Prüfung Ordner")
        with zipfile.ZipFile(zip_path) as archive:
            archive.extractall(windows)
        (top,) = os.listdir(windows)
        windows = os.path.join(windows, top)
        for name in ("vestora.exe", "vestora-check.exe"):
            os.chmod(os.path.join(windows, name), 0o755)
        env = {k: v for k, v in os.environ.items() if k != "WINEPATH"}

        # The Linux program's portable folder.
        linux = os.path.join(work, "linux")
        shutil.copytree(os.path.join(linux_build, "portable"), linux)

        # The Windows data folder lies in a folder whose name has a letter beyond ASCII. Typed
        # keys do not bring such a letter into Wine's dialog reliably (a completion list over
        # the folder's name takes it), so setting.ini names a data folder gone from that
        # folder: the program reads it in the Windows code page, and Open GDB's dialog starts
        # there, where the data folder's own name is typed.
        windows_parent = os.path.join(work, "Daten für Windows")
        windows_gdb = os.path.join(windows_parent, "Kits GDB")
        linux_gdb = os.path.join(work, "Linux data", "Kits GDB")
        make_data_folder(windows_gdb)
        make_data_folder(linux_gdb)
        gone = windows_path(os.path.join(windows_parent, "Gone GDB"))
        pathlib.Path(windows, "setting.ini").write_bytes(
            ("\r\n'" + gone + "\\'\r\n").encode("cp1252"))

        server = UpdateServer()
        windows_env = dict(env, LD_PRELOAD=os.path.join(linux_build, "tests",
                                                        "libupdate_host_redirect.so"),
                           VESTORA_TEST_UPDATE_PORT=str(server.port))
        editor = Editor(["wine", "vestora.exe"], windows, shots, windows_env)
        started.append(editor.process)
        opened = edit(editor, os.path.basename(windows_gdb))
        check("Open GDB took the folder typed into Wine's dialog", opened)
        editor.shot("windows-1-kit-saved")
        settings = read(os.path.join(windows, "setting.ini"))
        expected = ("\r\n'" + windows_path(windows_gdb) + "\\'\r\n").encode("cp1252")
        check("setting.ini holds the folder in the Windows code page", settings == expected,
              repr(settings))

        check("Alt+F opens the File menu", editor.menu_opens("alt+f"))

        editor.key("ctrl+u")
        update = wait_until(lambda: editor.other_windows())
        time.sleep(2)
        editor.shot("windows-2-update")
        check("Check for update asked the loopback server through WinHTTP",
              server.asked == ["/Apps/Vestora.txt"], repr(server.asked))
        check("Check for update opened a window", bool(update))
        editor.close_others()

        xdo("windowfocus", "--sync", editor.window)
        editor.key("ctrl+shift+c")
        report = wait_until(lambda: editor.other_windows())
        time.sleep(3)
        editor.shot("windows-3-report")
        check("Check data folder opened the report window", bool(report))
        editor.close_others()
        check("closing the window ended the program", editor.close())

        editor = Editor([os.path.join(linux, "vestora")], linux, shots, env)
        started.append(editor.process)
        edit(editor, linux_gdb)
        editor.shot("linux-1-kit-saved")
        editor.close()

        windows_kit = read(os.path.join(windows_gdb, "Home", "config.txt"))
        linux_kit = read(os.path.join(linux_gdb, "Home", "config.txt"))
        check("the Windows program saved the edit",
              b"\r\nshirt.model = 202\r\n" in windows_kit and
              b"\r\nshirt.color1 = C0FFEE\r\n" in windows_kit, repr(windows_kit))
        check("the saved kit's bytes are those the Linux program saves", windows_kit == linux_kit,
              "\nWindows %r\nLinux   %r" % (windows_kit, linux_kit))

        windows_check = subprocess.run(
            ["wine", os.path.join(windows, "vestora-check.exe"), windows_path(windows_gdb)],
            capture_output=True, env=env, timeout=60)
        linux_check = subprocess.run(
            [os.path.join(linux_build, "check", "vestora-check"), linux_gdb],
            capture_output=True, timeout=60)
        check("vestora-check.exe prints what the Linux vestora-check prints",
              (windows_check.returncode, windows_check.stdout, windows_check.stderr) ==
              (linux_check.returncode, linux_check.stdout, linux_check.stderr),
              "\nWindows %r\nLinux   %r" % (windows_check, linux_check))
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
