#!/usr/bin/python3
"""Draws the four investor icons of the equity income diagram (equity/*.png).

Square pictures drawn at 44 x 44 in the dialog, made at 88 x 88 so they stay
sharp on dense screens. Run with Debian's python3 (python3-pil); the PNGs
are committed beside this script.
"""
import os
import sys

from PIL import Image, ImageDraw

SIZE = 88
BLUE = (24, 95, 175, 255)
LIGHT = (232, 241, 255, 255)
WHITE = (255, 255, 255, 255)


def canvas():
    image = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.ellipse((2, 2, SIZE - 3, SIZE - 3), fill=LIGHT)
    return image, draw


def natural(draw):
    draw.ellipse((30, 14, 58, 42), fill=BLUE)              # head
    draw.pieslice((16, 44, 72, 100), 180, 360, fill=BLUE)   # shoulders


def limited(draw):
    draw.rectangle((24, 22, 64, 70), fill=BLUE)             # office block
    for row in range(3):
        for column in range(3):
            x, y = 30 + column * 12, 28 + row * 12
            draw.rectangle((x, y, x + 6, y + 6), fill=WHITE)
    draw.rectangle((40, 62, 48, 70), fill=WHITE)


def sole(draw):
    draw.polygon([(18, 38), (44, 18), (70, 38)], fill=BLUE)  # shop roof
    draw.rectangle((24, 38, 64, 70), fill=BLUE)
    draw.rectangle((38, 50, 50, 70), fill=WHITE)


def partnership(draw):
    for x in (18, 44):                                       # two partners
        draw.ellipse((x + 4, 20, x + 22, 38), fill=BLUE)
        draw.pieslice((x - 4, 42, x + 30, 76), 180, 360, fill=BLUE)
    draw.rectangle((20, 60, 68, 66), fill=BLUE)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for name, paint in (("natural", natural), ("limited", limited), ("sole", sole), ("partnership", partnership)):
        image, draw = canvas()
        paint(draw)
        image.save(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "equity"))
