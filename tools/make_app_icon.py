#!/usr/bin/env python3
"""Renders the application icon (a white gauge with an amber needle on blue grey) to a PNG.

    python3 tools/make_app_icon.py assets/images/app_icon.png [size]
    python3 tools/make_app_icon.py assets/windows/app_icon.ico     (16 to 256 px, for the exe)

Shapes are signed distance fields, so edges are anti-aliased without supersampling; only the
standard library is needed.
"""

import math
import struct
import sys
import zlib

TOP = (0x78, 0x90, 0x9C)      # blue grey 400
BOTTOM = (0x45, 0x5A, 0x64)   # blue grey 700
WHITE = (0xFF, 0xFF, 0xFF)
AMBER = (0xFF, 0xB3, 0x00)    # amber 600
HUB_DOT = (0x54, 0x6E, 0x7A)  # blue grey 600


def ring_arc(px, py, cx, cy, radius, width, gap_from, gap_to):
    """Distance to a ring of the given width that leaves out the angles gap_from..gap_to (degrees,
    counter-clockwise from the right, y up), with round ends."""
    dx, dy = px - cx, cy - py
    angle = math.degrees(math.atan2(dy, dx))
    if not gap_from < angle < gap_to:
        return abs(math.hypot(dx, dy) - radius) - width / 2
    best = float("inf")
    for a in (gap_from, gap_to):
        ex = cx + radius * math.cos(math.radians(a))
        ey = cy - radius * math.sin(math.radians(a))
        best = min(best, math.hypot(px - ex, py - ey) - width / 2)
    return best


def capsule(px, py, ax, ay, bx, by, r_a, r_b):
    """Distance to a tapered capsule from a (radius r_a) to b (radius r_b)."""
    vx, vy = bx - ax, by - ay
    length2 = vx * vx + vy * vy
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / length2))
    qx, qy = ax + t * vx, ay + t * vy
    return math.hypot(px - qx, py - qy) - (r_a + (r_b - r_a) * t)


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def coverage(d):
    return max(0.0, min(1.0, 0.5 - d))


def mix(base, over, alpha):
    return tuple(b + (o - b) * alpha for b, o in zip(base, over))


def render(size):
    s = size / 512.0
    cx, cy = 256 * s, 286 * s
    needle_angle = math.radians(38)
    tip = (cx + 128 * s * math.cos(needle_angle), cy - 128 * s * math.sin(needle_angle))

    def shapes(px, py):
        arc = ring_arc(px, py, cx, cy, 150 * s, 34 * s, -135, -45)
        ticks = float("inf")
        for a in (-20, 25, 70, 115, 160, 205):
            r = math.radians(a)
            ax, ay = cx + 104 * s * math.cos(r), cy - 104 * s * math.sin(r)
            bx, by = cx + 118 * s * math.cos(r), cy - 118 * s * math.sin(r)
            ticks = min(ticks, capsule(px, py, ax, ay, bx, by, 6 * s, 6 * s))
        needle = capsule(px, py, cx, cy, tip[0], tip[1], 15 * s, 7 * s)
        hub = circle(px, py, cx, cy, 34 * s)
        dot = circle(px, py, cx, cy, 12 * s)
        return arc, ticks, needle, hub, dot

    rows = []
    for y in range(size):
        row = bytearray([0])
        t = y / (size - 1)
        bg = mix(TOP, BOTTOM, t)
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            arc, ticks, needle, hub, dot = shapes(px, py)
            # A soft shadow of the whole gauge, a little below it.
            sa, st, sn, sh, _ = shapes(px, py - 10 * s)
            shadow_d = min(sa, st, sn, sh)
            shadow = 0.22 * max(0.0, min(1.0, 1 - (shadow_d + 4 * s) / (22 * s)))
            c = mix(bg, (0, 0, 0), shadow)
            c = mix(c, WHITE, coverage(arc))
            c = mix(c, WHITE, coverage(ticks))
            c = mix(c, AMBER, coverage(needle))
            c = mix(c, WHITE, coverage(hub))
            c = mix(c, HUB_DOT, coverage(dot))
            row.extend(int(round(v)) for v in c)
        rows.append(bytes(row))
    return b"".join(rows)


def png_bytes(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def ico_bytes(sizes):
    """An icon file whose images are PNG-coded, one per size."""
    images = [png_bytes(size, render(size)) for size in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 24, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    if sys.argv[1].endswith(".ico"):
        data = ico_bytes([16, 20, 24, 32, 40, 48, 64, 256])
    else:
        size = int(sys.argv[2]) if len(sys.argv) > 2 else 512
        data = png_bytes(size, render(size))
    with open(sys.argv[1], "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
