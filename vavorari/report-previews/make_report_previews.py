#!/usr/bin/env python3
"""Draws the twelve report theme thumbnails of the result page's tiles.
Usage: make_report_previews.py [folder]   (default: this script's folder)

Each is a 260 x 300 PNG: html-<id>.png a miniature report page in the
theme's colours, ppt-<id>.png three miniature slides of the template.
"""
import os
import sys

from PIL import Image, ImageDraw

W, H = 260, 300
SCALE = 3

# background, header, accent, text, card
HTML_THEMES = {
    "lively": ("#fff8ef", "#ff8a3d", "#36b37e", "#5b4636", "#ffffff"),
    "dark": ("#10151f", "#1f6feb", "#36d6c3", "#c9d1d9", "#1b2330"),
    "official": ("#f4f6f9", "#1d3c6e", "#b8892b", "#2b3442", "#ffffff"),
    "retro": ("#f3e9d2", "#8c5a3c", "#4f7c6b", "#4a3b2f", "#fbf5e6"),
    "simple": ("#ffffff", "#3c4650", "#7c8c9c", "#3c4650", "#f5f6f7"),
}
# The random tile shows one of the others as its example.
HTML_THEMES["random"] = HTML_THEMES["lively"]

# slide background, title band, accent, text
PPT_THEMES = {
    "commercial": ("#ffffff", "#1f4e9c", "#4f8fe6", "#33415c"),
    "dark": ("#151a24", "#0f1117", "#2fc4d8", "#d6dde8"),
    "red": ("#fff7f5", "#c62828", "#ff8a65", "#5d2a24"),
    "green": ("#f3fbf8", "#1e8f73", "#7fd3b7", "#2f4f46"),
    "white": ("#ffffff", "#f0f2f5", "#9aa5b1", "#3f4a56"),
}


def px(value):
    return int(value * SCALE)


def bars(d, x, y, w, h, colour, values):
    step = w / len(values)
    for i, v in enumerate(values):
        left = x + i * step + step * 0.2
        d.rectangle([px(left), px(y + h * (1 - v)), px(left + step * 0.6), px(y + h)], fill=colour)


def html_preview(theme):
    background, header, accent, text, card = theme
    image = Image.new("RGB", (px(W), px(H)), background)
    d = ImageDraw.Draw(image)
    d.rectangle([0, 0, px(W), px(54)], fill=header)
    d.rectangle([px(16), px(18), px(150), px(28)], fill=background)
    d.rectangle([px(16), px(34), px(100), px(40)], fill=accent)
    for i in range(3):
        left = 16 + i * 78
        d.rounded_rectangle([px(left), px(68), px(left + 70), px(112)], radius=px(6), fill=card,
                            outline=accent, width=px(1))
        d.rectangle([px(left + 8), px(78), px(left + 40), px(84)], fill=text)
        d.rectangle([px(left + 8), px(92), px(left + 56), px(102)], fill=accent)
    d.rounded_rectangle([px(16), px(124), px(244), px(212)], radius=px(6), fill=card)
    bars(d, 26, 134, 208, 70, accent, [0.45, 0.7, 0.55, 0.9, 0.65, 0.8])
    for i in range(5):
        d.rectangle([px(16), px(226 + i * 14), px(244 - (i % 2) * 60), px(232 + i * 14)], fill=text)
    return image


def slide(d, box, theme):
    background, band, accent, text = theme
    x, y, w, h = box
    d.rectangle([px(x), px(y), px(x + w), px(y + h)], fill=background, outline="#c8ced6", width=px(1))
    d.rectangle([px(x), px(y), px(x + w), px(y + h * 0.22)], fill=band)
    d.rectangle([px(x + 8), px(y + h * 0.07), px(x + w * 0.5), px(y + h * 0.15)], fill=accent)
    bars(d, x + 8, y + h * 0.32, w * 0.5, h * 0.58, accent, [0.5, 0.8, 0.6, 0.95])
    for i in range(4):
        d.rectangle([px(x + w * 0.62), px(y + h * (0.36 + i * 0.13)), px(x + w - 10),
                     px(y + h * (0.40 + i * 0.13))], fill=text)


def ppt_preview(themes):
    image = Image.new("RGB", (px(W), px(H)), "#e9edf2")
    d = ImageDraw.Draw(image)
    for i in range(3):
        slide(d, (14, 14 + i * 94, 232, 84), themes[i % len(themes)])
    return image


def save(image, folder, name):
    image.resize((W, H), Image.LANCZOS).save(os.path.join(folder, name), optimize=True)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for key, theme in HTML_THEMES.items():
        save(html_preview(theme), folder, "html-%s.png" % key)
    for key, theme in PPT_THEMES.items():
        save(ppt_preview([theme]), folder, "ppt-%s.png" % key)
    mixed = [PPT_THEMES["commercial"], PPT_THEMES["red"], PPT_THEMES["green"]]
    save(ppt_preview(mixed), folder, "ppt-color.png")


if __name__ == "__main__":
    main()
