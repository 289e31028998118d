#!/usr/bin/env python3
"""Draws the two button icons of the teaching-animation pages.

Usage: make_help_icons.py <folder>

Writes replay.png (a circular arrow: play the animation again) and
question.png (a "?" in a disc: the page's help spot), 48 x 48 with alpha, so
the 24-pixel buttons stay sharp at twice the density. Drawn four times larger
and scaled down for smooth edges.
"""

import math
import os
import sys

from PIL import Image, ImageDraw

SIZE = 48
SCALE = 4
BLUE = (42, 92, 181, 255)   # the focus colour of the pages' buttons
WHITE = (255, 255, 255, 255)


def canvas():
    image = Image.new("RGBA", (SIZE * SCALE, SIZE * SCALE), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def finish(image, path):
    image.resize((SIZE, SIZE), Image.LANCZOS).save(path, "PNG")


def replay(path):
    image, draw = canvas()
    s = SIZE * SCALE
    centre = s / 2
    radius = s * 0.34
    width = int(s * 0.11)
    box = (centre - radius, centre - radius, centre + radius, centre + radius)
    # An open ring, clockwise from the upper right round to the top, its
    # arrow head at the end pointing on into the gap.
    draw.arc(box, start=-50, end=235, fill=BLUE, width=width)
    angle = math.radians(235)
    end_x = centre + radius * math.cos(angle)
    end_y = centre + radius * math.sin(angle)
    head = s * 0.15
    tangent = (-math.sin(angle), math.cos(angle))   # clockwise on screen
    normal = (math.cos(angle), math.sin(angle))
    draw.polygon([
        (end_x + tangent[0] * head * 1.3, end_y + tangent[1] * head * 1.3),
        (end_x + normal[0] * head, end_y + normal[1] * head),
        (end_x - normal[0] * head, end_y - normal[1] * head),
    ], fill=BLUE)
    # The play triangle inside the ring.
    t = s * 0.13
    draw.polygon([(centre - t * 0.7, centre - t), (centre - t * 0.7, centre + t), (centre + t, centre)], fill=BLUE)
    finish(image, path)


def question(path):
    image, draw = canvas()
    s = SIZE * SCALE
    margin = s * 0.06
    draw.ellipse((margin, margin, s - margin, s - margin), fill=BLUE)
    width = int(s * 0.09)
    centre = s / 2
    r = s * 0.15
    top = s * 0.22
    # The hook of the "?", its stem and its dot.
    draw.arc((centre - r, top, centre + r, top + 2 * r), start=180, end=90, fill=WHITE, width=width)
    stem_top = top + 2 * r - width / 2
    draw.line([(centre, stem_top), (centre, s * 0.62)], fill=WHITE, width=width)
    dot = width * 0.65
    draw.ellipse((centre - dot, s * 0.72 - dot, centre + dot, s * 0.72 + dot), fill=WHITE)
    finish(image, path)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_help_icons.py <folder>")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    replay(os.path.join(folder, "replay.png"))
    question(os.path.join(folder, "question.png"))


if __name__ == "__main__":
    main()
