#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a Windows icon (.ico) that holds the given square PNG images as
they are: Windows reads PNG entries in an icon since Vista, so the icon
is drawn exactly as the PNGs in data/icons are.

usage: make_ico.py OUTPUT.ico IMAGE.png...
"""
import struct
import sys


def png_size(data, name):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"make_ico.py: {name} is not a PNG image")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or not 1 <= width <= 256:
        sys.exit(f"make_ico.py: {name} is {width}x{height}; an icon's images are square, 1 to 256 pixels")
    return width


def main(output, *names):
    images = []
    for name in names:
        with open(name, "rb") as file:
            data = file.read()
        images.append((png_size(data, name), data))
    images.sort(key=lambda image: image[0])
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, payload = b"", b""
    for size, data in images:
        # A size of 256 is written as 0; 32 bits a pixel, one plane.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        payload += data
    with open(output, "wb") as file:
        file.write(header + entries + payload)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip())
    main(*sys.argv[1:])
