#!/usr/bin/env python3
"""Waits until an X screen shows every given colour: reads the screen Xvfb keeps in an XWD file
(Xvfb -fbdir) again and again until each colour covers at least MIN pixels, or the deadline.

    screen_colours.py Xvfb_screen0 SECONDS RRGGBB [RRGGBB ...]
    screen_colours.py --gone Xvfb_screen0 SECONDS RRGGBB [RRGGBB ...]
    screen_colours.py --centre Xvfb_screen0 RRGGBB

Exit 0 once all are there (with --gone: once none is), 1 at the deadline (naming the ones
missing, or left). --centre prints the middle of the box around the colour's pixels, "x y"."""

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


def pattern(colour, byte_order):
    # A pixel's three colour bytes as they lie in memory (little end first: blue, green, red).
    rgb = bytes.fromhex(colour)
    return rgb[::-1] if byte_order == 0 else rgb


def counts(path, colours):
    data, byte_order = pixels(path)
    return {c: data.count(pattern(c, byte_order)) for c in colours}


def centre(path, colour):
    with open(path, "rb") as f:
        header = f.read(100)
    fields = struct.unpack(">25I", header)
    line = fields[12]
    data, byte_order = pixels(path)
    rgb = pattern(colour, byte_order)
    xs, ys = [], []
    at = data.find(rgb)
    while at >= 0:
        if at % 4 == (0 if byte_order == 0 else 1):
            ys.append(at // line)
            xs.append(at % line // 4)
        at = data.find(rgb, at + 4 - at % 4)
    if len(xs) < MIN_PIXELS:
        return None
    return (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2


def main():
    if len(sys.argv) < 4:
        print(__doc__.strip().splitlines()[3].strip(), file=sys.stderr)
        return 2
    if sys.argv[1] == "--centre":
        where = centre(sys.argv[2], sys.argv[3])
        if not where:
            print(f"#{sys.argv[3]} not on screen", file=sys.stderr)
            return 1
        print(*where)
        return 0
    gone = sys.argv[1] == "--gone"
    args = sys.argv[2:] if gone else sys.argv[1:]
    path, seconds, colours = args[0], float(args[1]), args[2:]
    deadline = time.monotonic() + seconds
    while True:
        found = counts(path, colours)
        wrong = [c for c in colours if (found[c] >= MIN_PIXELS) == gone]
        if not wrong:
            print(("colours gone: " if gone else "colours on screen: ") + ", ".join(f"#{c} {found[c]} px" for c in colours))
            return 0
        if time.monotonic() > deadline:
            print(("still on screen: " if gone else "missing on screen: ") + ", ".join(f"#{c} ({found[c]} px)" for c in wrong),
                  file=sys.stderr)
            return 1
        time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main())
