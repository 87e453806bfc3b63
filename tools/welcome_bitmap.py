#!/usr/bin/env python3
"""Makes the installer's welcome and finish picture from the program's icon.

    welcome_bitmap.py ICON.png OUT.bmp [WIDTH HEIGHT]

The icon (an 8-bit RGB or RGBA PNG, not interlaced) is scaled to the picture's width and stands a
fifth of the way down; above and below it the icon's own edge colours go on to the picture's top
and bottom. OUT is a 24-bit BMP (164 x 314 by default, the size the installer's pages show).
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG file')
    at, idat, header = 8, b'', None
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        sys.exit(f'{path}: only 8-bit RGB or RGBA PNG files without interlacing are read')
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def scaled(rows, size):
    """Area-averaged to size x size."""
    source = len(rows)
    out = []
    for y in range(size):
        y0, y1 = y * source / size, (y + 1) * source / size
        line = []
        for x in range(size):
            x0, x1 = x * source / size, (x + 1) * source / size
            total, sums = 0.0, [0.0, 0.0, 0.0]
            for sy in range(int(y0), min(source, int(y1 + 0.999999))):
                wy = min(y1, sy + 1) - max(y0, sy)
                for sx in range(int(x0), min(source, int(x1 + 0.999999))):
                    w = wy * (min(x1, sx + 1) - max(x0, sx))
                    if w <= 0:
                        continue
                    pixel = rows[sy][sx]
                    for c in range(3):
                        sums[c] += w * pixel[c]
                    total += w
            line.append(tuple(round(s / total) for s in sums))
        out.append(line)
    return out


def write_bmp(path, pixels):
    height, width = len(pixels), len(pixels[0])
    pad = (4 - width * 3 % 4) % 4
    body = bytearray()
    for line in reversed(pixels):
        for r, g, b in line:
            body += bytes((b, g, r))
        body += b'\0' * pad
    header = struct.pack('<2sIHHI', b'BM', 54 + len(body), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + body)


def main():
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    width, height = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) == 5 else (164, 314)
    icon = read_png(sys.argv[1])
    if len(icon) != len(icon[0]):
        sys.exit(f'{sys.argv[1]}: the icon is not square')
    picture = scaled(icon, width)
    top = height // 5
    bottom = height - top - width
    if bottom < 0:
        sys.exit('the picture is shorter than it is wide')
    write_bmp(sys.argv[2], [list(picture[0])] * top + picture + [list(picture[-1])] * bottom)


if __name__ == '__main__':
    main()
