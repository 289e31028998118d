#!/usr/bin/env python3
"""Writes a small animated GIF: make_gif.py <path> <width> <height> <frames>.

Each frame is one flat colour of a four-colour palette. The image data uses
a clear code every two pixels so that every code stays three bits wide."""
import struct
import sys


def frame_data(pixels):
    codes = []
    for start in range(0, len(pixels), 2):
        codes.append(4)  # clear
        codes.extend(pixels[start:start + 2])
    codes.append(5)  # end of information
    bits, count, out = 0, 0, bytearray()
    for code in codes:
        bits |= code << count
        count += 3
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        out.append(bits & 0xFF)
    blocks = bytearray([2])  # minimum code size
    for start in range(0, len(out), 255):
        chunk = out[start:start + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks + b"\x00")


def main():
    path, width, height, frames = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", width, height, 0xF1, 0, 0)  # global table of 4 colours
    data += bytes([0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255])
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for index in range(frames):
        data += b"\x21\xF9\x04\x00\x0A\x00\x00\x00"  # 100 ms
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        data += frame_data([index % 4] * (width * height))
    data += b"\x3B"
    with open(path, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main()
