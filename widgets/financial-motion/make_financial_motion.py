#!/usr/bin/env python3
"""Draws the sprite sheets of the report buttons and metric cards.
Usage: make_financial_motion.py [folder]   (default: this script's folder)

Every sheet holds its frames 8 to a row, left to right, then top to bottom,
on a transparent background; the widgets paint their own fills beneath.
"""
import math
import os
import sys

from PIL import Image, ImageDraw

COLS = 8
CARD_COLOURS = ["#087abd", "#8b7200", "#3d8600", "#c4148d"]


def sheet(name, fw, fh, frames, draw_frame, folder):
    rows = (frames + COLS - 1) // COLS
    image = Image.new("RGBA", (fw * COLS, fh * rows), (0, 0, 0, 0))
    for n in range(frames):
        frame = Image.new("RGBA", (fw * 4, fh * 4), (0, 0, 0, 0))
        draw_frame(ImageDraw.Draw(frame), n / max(frames - 1, 1), fw * 4, fh * 4)
        frame = frame.resize((fw, fh), Image.LANCZOS)
        image.paste(frame, ((n % COLS) * fw, (n // COLS) * fh))
    image.save(os.path.join(folder, name + ".png"), optimize=True)


def sweep(d, t, w, h):
    # A soft light band crosses the button once, then rests at its right end.
    centre = -w * 0.2 + t * w * 1.4
    for i in range(24):
        x = centre - w * 0.12 + i * w * 0.01
        alpha = int(70 * math.sin(math.pi * i / 23))
        d.polygon([(x, h), (x + h * 0.5, 0), (x + h * 0.5 + w * 0.01, 0), (x + w * 0.01, h)],
                  fill=(255, 255, 255, alpha))
    d.rectangle([0, h * 0.82, w * t, h], fill=(255, 255, 255, 60))


def back_arrow(d, t, w, h):
    shift = math.sin(t * math.pi * 6) * w * 0.08 * (1 - t)
    x0, y = w * 0.2 + shift, h / 2
    d.line([(x0, y), (w * 0.85 + shift, y)], fill=(255, 255, 255, 255), width=int(h * 0.12))
    d.line([(x0, y), (x0 + w * 0.3, y - h * 0.3)], fill=(255, 255, 255, 255), width=int(h * 0.12))
    d.line([(x0, y), (x0 + w * 0.3, y + h * 0.3)], fill=(255, 255, 255, 255), width=int(h * 0.12))


def icon(kind):
    colour = CARD_COLOURS[kind]

    def draw(d, t, w, h):
        grow = 0.6 + 0.4 * min(1.0, t * 1.6)
        cx, cy = w / 2, h / 2
        rw, rh = w * 0.42 * grow, h * 0.42 * grow
        if kind == 0:    # coin
            d.ellipse([cx - rh, cy - rh, cx + rh, cy + rh], fill=colour)
            d.text((cx - rh * 0.35, cy - rh * 0.6), "¥", fill="white")
        elif kind == 1:  # box
            d.rectangle([cx - rw * 0.8, cy - rh * 0.6, cx + rw * 0.8, cy + rh], fill=colour)
            d.polygon([(cx - rw * 0.8, cy - rh * 0.6), (cx, cy - rh), (cx + rw * 0.8, cy - rh * 0.6)], fill=colour)
        elif kind == 2:  # receipt
            d.rectangle([cx - rw * 0.6, cy - rh, cx + rw * 0.6, cy + rh], fill=colour)
            for k in range(3):
                yy = cy - rh * 0.5 + k * rh * 0.5
                d.line([(cx - rw * 0.4, yy), (cx + rw * 0.4, yy)], fill="white", width=max(2, int(h * 0.04)))
        else:            # wallet
            d.rounded_rectangle([cx - rw, cy - rh * 0.7, cx + rw, cy + rh * 0.8], radius=h * 0.1, fill=colour)
            d.ellipse([cx + rw * 0.4, cy - rh * 0.1, cx + rw * 0.7, cy + rh * 0.2], fill="white")
    return draw


def wave(kind):
    r, g, b = (int(CARD_COLOURS[kind][i:i + 2], 16) for i in (1, 3, 5))

    def draw(d, t, w, h):
        for layer, alpha in ((0, 60), (1, 110)):
            points = [(0, h)]
            for x in range(0, w + 1, 8):
                phase = t * math.pi * 4 + layer * 1.3
                y = h * (0.55 - 0.1 * layer) + math.sin(x / w * math.pi * 3 + phase) * h * 0.12
                points.append((x, y))
            points.append((w, h))
            d.polygon(points, fill=(r, g, b, alpha))
    return draw


def profit(d, t, w, h):
    heights = [0.35, 0.5, 0.65, 0.85]
    for k, share in enumerate(heights):
        rise = min(1.0, max(0.0, t * 1.5 - k * 0.12))
        x = w * (0.12 + k * 0.2)
        top = h * (0.95 - share * rise * 0.8)
        d.rectangle([x, top, x + w * 0.12, h * 0.95], fill=(255, 255, 255, 200))
    if t > 0.5:
        reach = min(1.0, (t - 0.5) * 2)
        x1, y1 = w * 0.1, h * 0.7
        x2, y2 = w * (0.1 + 0.8 * reach), h * (0.7 - 0.55 * reach)
        d.line([(x1, y1), (x2, y2)], fill=(255, 214, 64, 255), width=int(h * 0.05))
        d.polygon([(x2, y2 - h * 0.08), (x2 + w * 0.05, y2 + h * 0.02), (x2 - w * 0.03, y2 + h * 0.06)],
                  fill=(255, 214, 64, 255))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(folder, exist_ok=True)
    sheet("report", 220, 33, 120, sweep, folder)
    sheet("back", 26, 24, 160, back_arrow, folder)
    sheet("dccwtj", 220, 30, 120, sweep, folder)
    sheet("dcswtj", 220, 30, 120, sweep, folder)
    for kind in range(4):
        sheet("icon-%d" % kind, 47, 37, 50, icon(kind), folder)
        sheet("wave-%d" % kind, 243, 68, 50, wave(kind), folder)
    sheet("profit", 199, 93, 60, profit, folder)


if __name__ == "__main__":
    main()
