#!/usr/bin/python3
"""A pointer for a headless Wayland compositor, as a person's mouse would be.

Creates one virtual pointer (zwlr_virtual_pointer_manager_v1) on the
compositor at WAYLAND_DISPLAY and reads commands from standard input, one a
line, answering "ok" once the compositor has handled each:
    move X Y W H   absolute position X, Y in a layout of W by H points
    down | up      the left button
    rdown | rup    the right button
A compositor without input devices gives its seat a pointer only while such a
device exists, so the helper stays up for the whole test.

Speaks the Wayland wire protocol directly: no client library is needed for
these few requests.
"""
import os
import socket
import struct
import sys
import time

BTN_LEFT = 0x110
BTN_RIGHT = 0x111


class Connection:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.buffer = b""
        self.next_id = 2
        self.globals = {}

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, payload=b""):
        size = 8 + len(payload)
        self.sock.sendall(struct.pack("<II", obj, (size << 16) | opcode) + payload)

    def events(self):
        while True:
            while len(self.buffer) >= 8:
                obj, word = struct.unpack_from("<II", self.buffer)
                size = word >> 16
                if len(self.buffer) < size:
                    break
                body = self.buffer[8:size]
                self.buffer = self.buffer[size:]
                yield obj, word & 0xFFFF, body
            chunk = self.sock.recv(65536)
            if not chunk:
                raise SystemExit("the compositor closed the connection")
            self.buffer += chunk

    def roundtrip(self, on_event=None):
        callback = self.new_id()
        self.send(1, 0, struct.pack("<I", callback))  # wl_display.sync
        for obj, opcode, body in self.events():
            if obj == callback and opcode == 0:
                return
            if obj == 1 and opcode == 0:  # wl_display.error
                _, code = struct.unpack_from("<II", body)
                raise SystemExit(f"protocol error {code}: {read_string(body, 8)[0]}")
            if on_event:
                on_event(obj, opcode, body)


def string_arg(text):
    data = text.encode() + b"\0"
    padding = (4 - len(data) % 4) % 4
    return struct.pack("<I", len(data)) + data + b"\0" * padding


def read_string(body, offset):
    (length,) = struct.unpack_from("<I", body, offset)
    text = body[offset + 4 : offset + 4 + length - 1].decode()
    return text, offset + 4 + ((length + 3) & ~3)


def main():
    runtime = os.environ["XDG_RUNTIME_DIR"]
    display = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
    conn = Connection(display if display.startswith("/") else os.path.join(runtime, display))
    registry = conn.new_id()
    conn.send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry

    def on_global(obj, opcode, body):
        if obj == registry and opcode == 0:
            (name,) = struct.unpack_from("<I", body)
            interface, offset = read_string(body, 4)
            conn.globals[interface] = name

    conn.roundtrip(on_global)
    interface = "zwlr_virtual_pointer_manager_v1"
    if interface not in conn.globals:
        raise SystemExit("the compositor offers no virtual pointer")
    manager = conn.new_id()
    conn.send(registry, 0, struct.pack("<I", conn.globals[interface]) + string_arg(interface)
              + struct.pack("<II", 1, manager))  # wl_registry.bind
    pointer = conn.new_id()
    conn.send(manager, 0, struct.pack("<II", 0, pointer))  # create_virtual_pointer(default seat)
    conn.roundtrip()
    print("ready", flush=True)

    def now():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "move":
            x, y, width, height = (int(round(float(w))) for w in words[1:5])
            conn.send(pointer, 1, struct.pack("<IIIII", now(), x, y, width, height))  # motion_absolute
        elif words[0] in ("down", "up", "rdown", "rup"):
            button = BTN_RIGHT if words[0].startswith("r") else BTN_LEFT
            conn.send(pointer, 2, struct.pack("<III", now(), button, 1 if words[0].endswith("down") else 0))
        else:
            raise SystemExit(f"unknown command {words[0]}")
        conn.send(pointer, 4)  # frame
        conn.roundtrip()
        print("ok", flush=True)


if __name__ == "__main__":
    main()
