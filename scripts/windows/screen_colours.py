#!/usr/bin/env python3
"""Waits until an X screen shows every given colour: reads the screen Xvfb keeps in an XWD file
(Xvfb -fbdir) again and again until each colour covers at least MIN pixels, or the deadline.

    screen_colours.py Xvfb_screen0 SECONDS RRGGBB [RRGGBB ...]

Exit 0 once all are there, 1 at the deadline (naming the missing ones)."""

import struct
import sys
import time

MIN_PIXELS = 40


def pixels(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, ncolors, bpp, byte_order = fields[0], fields[19], fields[11], fields[7]
    if bpp != 32:
        raise SystemExit(f"{path}: {bpp} bits per pixel, not 32")
    return data[header_size + 12 * ncolors:], byte_order


def counts(path, colours):
    data, byte_order = pixels(path)
    found = {}
    for c in colours:
        rgb = bytes.fromhex(c)
        # A pixel's three colour bytes as they lie in memory (little end first: blue, green, red).
        found[c] = data.count(rgb[::-1] if byte_order == 0 else rgb)
    return found


def main():
    if len(sys.argv) < 4:
        print(__doc__.strip().splitlines()[3].strip(), file=sys.stderr)
        return 2
    path, seconds, colours = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
    deadline = time.monotonic() + seconds
    while True:
        found = counts(path, colours)
        missing = [c for c in colours if found[c] < MIN_PIXELS]
        if not missing:
            print("colours on screen: " + ", ".join(f"#{c} {found[c]} px" for c in colours))
            return 0
        if time.monotonic() > deadline:
            print("missing on screen: " + ", ".join(f"#{c} ({found[c]} px)" for c in missing), file=sys.stderr)
            return 1
        time.sleep(0.2)


if __name__ == "__main__":
    sys.exit(main())
