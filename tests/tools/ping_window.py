#!/usr/bin/env python3
"""Pings an X11 window as a window manager does (_NET_WM_PING) and reports how many pings it
answered and how late: ping_window.py WINDOW [SECONDS [INTERVAL_MS]]. A window whose event
loop is stuck answers none until it is free again. Prints "answered N of M, slowest X ms"
and exits 1 when a ping went unanswered for more than a second."""
import ctypes
import select
import sys
import time

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


def main() -> int:
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        print("cannot open the display", file=sys.stderr)
        return 2
    window = int(sys.argv[1], 0)
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 3.0
    interval = (float(sys.argv[3]) if len(sys.argv) > 3 else 50.0) / 1000.0
    root = xlib.XDefaultRootWindow(display)
    protocols = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    ping = xlib.XInternAtom(display, b"_NET_WM_PING", 0)
    # The answer goes to the root window, to the clients that listen for its structure (Qt)
    # or substructure (as window managers listen for it).
    xlib.XSelectInput(display, root, STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
    fd = xlib.XConnectionNumber(display)

    sent = {}  # stamp -> time sent
    delays = []
    stamp = 1
    end = time.monotonic() + seconds
    next_ping = time.monotonic()
    event = Event()
    while time.monotonic() < end or (sent and time.monotonic() < end + 1.0):
        now = time.monotonic()
        if now >= next_ping and now < end:
            message = Event()
            message.xclient.type = CLIENT_MESSAGE
            message.xclient.window = window
            message.xclient.message_type = protocols
            message.xclient.format = 32
            message.xclient.data[0] = ping
            message.xclient.data[1] = stamp
            message.xclient.data[2] = window
            xlib.XSendEvent(display, window, 0, 0, ctypes.byref(message))
            xlib.XFlush(display)
            sent[stamp] = now
            stamp += 1
            next_ping = now + interval
        select.select([fd], [], [], 0.005)
        while xlib.XPending(display):
            xlib.XNextEvent(display, ctypes.byref(event))
            if (event.type == CLIENT_MESSAGE and event.xclient.data[0] == ping
                    and event.xclient.data[1] in sent):
                delays.append(time.monotonic() - sent.pop(event.xclient.data[1]))
    total = stamp - 1
    slowest = max(delays) * 1000 if delays else float("inf")
    print(f"answered {len(delays)} of {total}, slowest {slowest:.1f} ms")
    return 0 if len(delays) == total and slowest < 1000 else 1


if __name__ == "__main__":
    sys.exit(main())
