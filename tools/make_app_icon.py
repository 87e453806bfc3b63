#!/usr/bin/env python3
"""Renders the application icon (a white gauge with an amber needle on blue grey) to a PNG, or
writes the same drawing as SVG where the file name ends in .svg. The desktop's icons are a rounded
tile on a transparent ground (RGBA), the exe's icon too; --square fills the whole square (RGB), as
the welcome picture and the drawer's picture take it.

    python3 tools/make_app_icon.py packaging/linux/icons/app_icon_48.png 48
    python3 tools/make_app_icon.py packaging/linux/icons/app_icon.svg
    python3 tools/make_app_icon.py --square assets/images/app_icon.png [size]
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


# The drawing on a 512 unit square (y down); angles in degrees counter-clockwise from the right.
CENTRE = (256, 286)
ARC_RADIUS, ARC_WIDTH, ARC_GAP = 150, 34, (-135, -45)
TICK_ANGLES, TICK_FROM, TICK_TO, TICK_RADIUS = (-20, 25, 70, 115, 160, 205), 104, 118, 6
NEEDLE_ANGLE, NEEDLE_LENGTH, NEEDLE_BASE, NEEDLE_TIP = 38, 128, 15, 7
HUB_RADIUS, DOT_RADIUS = 34, 12
SHADOW_DROP, SHADOW_ALPHA = 10, 0.22
# The rounded tile of the desktop's icons: its margin and corner radius.
TILE_MARGIN, TILE_RADIUS = 16, 88


def rounded_square(px, py, size, margin, radius):
    """Distance to a square with rounded corners, margin inside each edge of a size-wide square."""
    half = size / 2
    qx = abs(px - half) - (half - margin - radius)
    qy = abs(py - half) - (half - margin - radius)
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius


def render(size, square=False):
    """The pixels, rows led by PNG's filter byte: RGB for the square, else RGBA."""
    s = size / 512.0
    cx, cy = CENTRE[0] * s, CENTRE[1] * s
    needle_angle = math.radians(NEEDLE_ANGLE)
    tip = (cx + NEEDLE_LENGTH * s * math.cos(needle_angle), cy - NEEDLE_LENGTH * s * math.sin(needle_angle))

    def shapes(px, py):
        arc = ring_arc(px, py, cx, cy, ARC_RADIUS * s, ARC_WIDTH * s, *ARC_GAP)
        ticks = float("inf")
        for a in TICK_ANGLES:
            r = math.radians(a)
            ax, ay = cx + TICK_FROM * s * math.cos(r), cy - TICK_FROM * s * math.sin(r)
            bx, by = cx + TICK_TO * s * math.cos(r), cy - TICK_TO * s * math.sin(r)
            ticks = min(ticks, capsule(px, py, ax, ay, bx, by, TICK_RADIUS * s, TICK_RADIUS * s))
        needle = capsule(px, py, cx, cy, tip[0], tip[1], NEEDLE_BASE * s, NEEDLE_TIP * s)
        hub = circle(px, py, cx, cy, HUB_RADIUS * s)
        dot = circle(px, py, cx, cy, DOT_RADIUS * s)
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
            sa, st, sn, sh, _ = shapes(px, py - SHADOW_DROP * s)
            shadow_d = min(sa, st, sn, sh)
            shadow = SHADOW_ALPHA * max(0.0, min(1.0, 1 - (shadow_d + 4 * s) / (22 * s)))
            c = mix(bg, (0, 0, 0), shadow)
            c = mix(c, WHITE, coverage(arc))
            c = mix(c, WHITE, coverage(ticks))
            c = mix(c, AMBER, coverage(needle))
            c = mix(c, WHITE, coverage(hub))
            c = mix(c, HUB_DOT, coverage(dot))
            row.extend(int(round(v)) for v in c)
            if not square:
                row.append(int(round(255 * coverage(rounded_square(px, py, size, TILE_MARGIN * s, TILE_RADIUS * s)))))
        rows.append(bytes(row))
    return b"".join(rows)


def png_bytes(size, pixels, square=False):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2 if square else 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def ico_bytes(sizes):
    """An icon file whose images are PNG-coded, one per size: the desktop's rounded tile (RGBA),
    as the shortcuts and the taskbar show it beside other programs' icons."""
    images = [png_bytes(size, render(size)) for size in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def hex_colour(c):
    return "#%02x%02x%02x" % c


def svg():
    """The same shapes as render(). The shadow's linear fall-off (full from 4 units inside the
    shapes to none 18 outside) is a stack of ever wider faint copies, which every SVG renderer
    draws alike (Qt's draws no blur filter)."""
    cx, cy = CENTRE

    def at(angle, radius):
        r = math.radians(angle)
        return cx + radius * math.cos(r), cy - radius * math.sin(r)

    def num(v):
        return ("%.2f" % v).rstrip("0").rstrip(".")

    def line(a, b):
        return "M%s %sL%s %s" % (num(a[0]), num(a[1]), num(b[0]), num(b[1]))

    start, end = at(ARC_GAP[1], ARC_RADIUS), at(ARC_GAP[0], ARC_RADIUS)
    arc = "M%s %sA%d %d 0 1 0 %s %s" % (num(start[0]), num(start[1]), ARC_RADIUS, ARC_RADIUS, num(end[0]), num(end[1]))
    ticks = "".join(line(at(a, TICK_FROM), at(a, TICK_TO)) for a in TICK_ANGLES)
    # The tapered needle: the two end circles and the band between their perpendicular offsets.
    tip = at(NEEDLE_ANGLE, NEEDLE_LENGTH)
    n = math.radians(NEEDLE_ANGLE + 90)
    off = lambda p, r: (p[0] + r * math.cos(n), p[1] - r * math.sin(n))
    band = [off(CENTRE, NEEDLE_BASE), off(tip, NEEDLE_TIP), off(tip, -NEEDLE_TIP), off(CENTRE, -NEEDLE_BASE)]
    needle = "M" + "L".join("%s %s" % (num(x), num(y)) for x, y in band) + "Z"
    tip_circle = '<circle cx="%s" cy="%s" r="%d"/>' % (num(tip[0]), num(tip[1]), NEEDLE_TIP)
    gauge = ('<path d="%s" fill="none" stroke-width="%d"/><path d="%s" fill="none" stroke-width="%d"/>'
             % (arc, ARC_WIDTH, ticks, 2 * TICK_RADIUS))
    needle_shapes = '<path d="%s"/>%s<circle cx="%d" cy="%d" r="%d"/>' % (needle, tip_circle, cx, cy, NEEDLE_BASE)
    hub = '<circle cx="%d" cy="%d" r="%d"/>' % (cx, cy, HUB_RADIUS)
    layers = 6
    layer_alpha = 1 - (1 - SHADOW_ALPHA) ** (1 / layers)
    shadow_layers = []
    for k in range(layers):
        grow = 3 * k
        shadow_layers.append(
            '<g opacity="%s"><g stroke-width="%d">%s%s</g>'
            '<path d="%s" fill="none" stroke-width="%d"/><path d="%s" fill="none" stroke-width="%d"/></g>'
            % (num(layer_alpha), 2 * grow, needle_shapes, hub, arc, ARC_WIDTH + 2 * grow, ticks,
               2 * TICK_RADIUS + 2 * grow))
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">',
        "<defs>",
        '<linearGradient id="bg" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="512">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
        % (hex_colour(TOP), hex_colour(BOTTOM)),
        "</defs>",
        '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#bg)"/>'
        % (TILE_MARGIN, TILE_MARGIN, 512 - 2 * TILE_MARGIN, 512 - 2 * TILE_MARGIN, TILE_RADIUS),
        '<g transform="translate(0 %d)" fill="#000" stroke="#000" stroke-linecap="round" stroke-linejoin="round">'
        % SHADOW_DROP,
        *shadow_layers,
        "</g>",
        '<g stroke="%s" stroke-linecap="round">%s</g>' % (hex_colour(WHITE), gauge),
        '<g fill="%s">%s</g>' % (hex_colour(AMBER), needle_shapes),
        '<g fill="%s">%s</g>' % (hex_colour(WHITE), hub),
        '<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (cx, cy, DOT_RADIUS, hex_colour(HUB_DOT)),
        "</svg>",
        "",
    ])


def main():
    args = sys.argv[1:]
    square = "--square" in args
    args = [a for a in args if a != "--square"]
    if not args:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    if args[0].endswith(".svg"):
        with open(args[0], "w", encoding="utf-8") as f:
            f.write(svg())
        return 0
    if args[0].endswith(".ico"):
        data = ico_bytes([16, 20, 24, 32, 40, 48, 64, 256])
    else:
        size = int(args[1]) if len(args) > 1 else 512
        data = png_bytes(size, render(size, square), square)
    with open(args[0], "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
