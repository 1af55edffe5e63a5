#!/usr/bin/env python3
"""A server on 127.0.0.1 that takes connections and never answers: silent_server.py PORTFILE.
Writes its port to PORTFILE, and one line per connection to its output."""
import socket
import sys

listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(8)
with open(sys.argv[1], "w") as port_file:
    port_file.write(str(listener.getsockname()[1]))
held = []
while True:
    connection, _ = listener.accept()
    held.append(connection)
    print("connection", flush=True)
