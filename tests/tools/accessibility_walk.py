#!/usr/bin/env python3
"""Walks the accessibility tree of the running program through AT-SPI, as a screen reader sees
it: opens the report, Apply to Kits, the update window and About through their menu items'
actions, types into the filters so that their clear buttons show, then checks every window. A
window is a frame or a dialog with a name; every control that takes the focus or is meant to be
used has a name; no empty decorative object (a line, a picture without a name) is shown to
assistive technology; a greyed-out check box says why it is there. The colour dialog is not
walked: it is Qt's own.
Usage: accessibility_walk.py <application name>

Prints each window and each fault with its path; the exit status is the number of faults."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from realwindow import wait_until  # noqa: E402

INTERACTIVE = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text", "entry",
    "password text", "spin button", "slider", "scroll bar", "tree", "tree table", "table",
    "list", "link", "menu item", "check menu item", "radio menu item", "page tab",
}
# Containers whose children are the data they show (rows, cells, list items): named by it.
DATA = {"tree", "tree table", "table", "list", "menu bar", "menu"}
DECORATIVE = {"filler", "panel", "unknown", "image", "separator", "redundant object", "invalid"}
WINDOWS = {"frame", "dialog"}
# What each window must show, found by a role and a name that only it has.
EXPECTED = {
    "main window": ("frame", "Vestora by Talvex"),
    "report": ("frame", "Check data folder - "),
    "Apply to Kits": ("frame", "Apply to Kits - "),
    "About": ("link", "Website: "),
    "update window": ("push button", "Download"),
}
MENU_ITEMS = ("Check data folder…", "Apply to Kits…", "Check for update", "About")


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def children(node):
    try:
        count = node.get_child_count()
    except GLib.Error:
        return []
    found = []
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        if child is not None:
            found.append(child)
    return found


def describe(node):
    return "%s '%s'" % (node.get_role_name(), node.get_name())


def walk(node, path, visit):
    """Calls visit(node, path) for node and, unless it holds data rows, its descendants."""
    visit(node, path)
    if node.get_role_name() in DATA:
        return
    for child in children(node):
        walk(child, path + [describe(child)], visit)


def find(node, role, name_start):
    if node.get_role_name() == role and node.get_name().startswith(name_start):
        return node
    for child in children(node):
        found = find(child, role, name_start)
        if found:
            return found
    return None


def menu_item(app, name):
    for window in children(app):
        item = find(window, "menu item", name)
        if item:
            return item
    return None


def viewport_of_text(node, path):
    """Whether node is the viewport Qt exposes inside a multi-line text box: an unnamed filler
    without children, straight under a text object. It is the text box itself, not an object
    of its own, and a screen reader reads it as the text box."""
    return (len(path) >= 2 and path[-2].startswith("text ") and node.get_role_name() == "filler"
            and not node.get_name() and not children(node))


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def type_into_filters(app):
    """Types into every text box that holds a button (a filter's clear button), which shows
    only while the box holds text, and returns the buttons."""
    buttons = []
    for window in children(app):
        boxes = []
        walk(window, [], lambda node, _: boxes.append(node) if node.get_role_name() == "text"
             and showing(node) else None)
        for box in boxes:
            held = [child for child in children(box) if child.get_role_name() == "push button"]
            if held:
                Atspi.EditableText.set_text_contents(box, "a")
                buttons += held
    return buttons


def faults_of(window):
    faults = []
    shown = [0]

    def visit(node, path):
        states = node.get_state_set()
        if not states.contains(Atspi.StateType.SHOWING) or viewport_of_text(node, path):
            return
        shown[0] += 1
        role = node.get_role_name()
        name = (node.get_name() or "").strip()
        where = " > ".join(path)
        focusable = states.contains(Atspi.StateType.FOCUSABLE)
        if (focusable or role in INTERACTIVE) and not name:
            faults.append("unnamed %s%s: %s" % (role, " (focusable)" if focusable else "", where))
        elif (role in DECORATIVE and not name and not focusable and not children(node)):
            faults.append("decorative %s exposed: %s" % (role, where))
        if (role == "check box" and not states.contains(Atspi.StateType.SENSITIVE)
                and not (node.get_description() or "").strip()):
            faults.append("greyed check box without a reason: %s" % where)

    walk(window, [describe(window)], visit)
    return faults, shown[0]


def main():
    name = sys.argv[1]
    app = wait_until(lambda: application(name))
    if app is None:
        print("no application named %s on the accessibility bus" % name)
        return 1
    # The recorded data folder is listed in the tree after the window shows.
    wait_until(lambda: any(find(w, "tree", "Kit folders") for w in children(app)))
    faults = 0
    for item_name in MENU_ITEMS:
        item = menu_item(app, item_name)
        if item is None:
            print("FAIL no menu item %s" % item_name)
            faults += 1
            continue
        Atspi.Action.do_action(item, 0)
    for what, (role, start) in EXPECTED.items():
        if not wait_until(lambda: any(find(w, role, start) for w in children(app))):
            print("FAIL the %s did not open (no %s '%s…')" % (what, role, start))
            faults += 1
    clear_buttons = type_into_filters(app)
    if not clear_buttons or not wait_until(lambda: all(showing(b) for b in clear_buttons)):
        print("FAIL typing into the filters showed no clear button")
        faults += 1
    for window in children(app):
        found, shown = faults_of(window)
        print("window: %s, %d objects shown" % (describe(window), shown))
        if window.get_role_name() not in WINDOWS:
            found.insert(0, "a window announced as %s" % window.get_role_name())
        if not window.get_name().strip():
            found.insert(0, "a window without a name")
        for fault in found:
            print("FAIL %s" % fault)
        faults += len(found)
    print("%d faults" % faults)
    return faults


if __name__ == "__main__":
    sys.exit(main())
