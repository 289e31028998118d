#!/usr/bin/env python3
"""Draws category-icons.svg: one 40 x 40 element per smart-tax category id.

Each icon is a tinted disc with a simple line drawing of its business; the
elements sit side by side so the renderer can draw any one of them alone.
Run from this folder: python3 make_category_icons.py
"""

STROKE = "fill='none' stroke='#FFFFFF' stroke-width='2.2' stroke-linecap='round' stroke-linejoin='round'"

# (category id, disc colour, drawing inside the 40 x 40 box)
ICONS = [
    ("salary", "#1768B3", "<rect x='10' y='13' width='20' height='14' rx='2'/><circle cx='20' cy='20' r='3'/>"),
    ("retirement", "#2E7D6B", "<circle cx='20' cy='15' r='4'/><path d='M13 30 q7 -10 14 0'/><path d='M27 22 v9'/>"),
    ("personal-invoice", "#3F6FB5", "<path d='M13 10 h14 v20 l-3 -2 l-4 2 l-4 -2 l-3 2 z'/><path d='M17 16 h6 M17 21 h6'/>"),
    ("internet-labor", "#4A5FC1", "<rect x='11' y='12' width='18' height='12' rx='1.5'/><path d='M9 28 h22'/>"),
    ("individual", "#B56A1E", "<path d='M11 18 l9 -7 l9 7'/><rect x='13' y='18' width='14' height='11'/><path d='M18 29 v-6 h4 v6'/>"),
    ("business-comparison", "#8A5BB8", "<path d='M20 10 v20 M12 14 h16'/><path d='M12 14 l-3 7 h6 z M28 14 l-3 7 h6 z'/>"),
    ("equity-structure", "#1F7A8C", "<circle cx='20' cy='12' r='3'/><circle cx='12' cy='27' r='3'/><circle cx='28' cy='27' r='3'/><path d='M20 15 v5 M20 20 l-7 5 M20 20 l7 5'/>"),
    ("equity-income", "#C0392B", "<path d='M20 10 a10 10 0 1 0 10 10 h-10 z'/><path d='M23 8 a10 10 0 0 1 9 9 h-9 z'/>"),
    ("business-entity", "#2C5E9E", "<rect x='12' y='11' width='16' height='19'/><path d='M16 15 h2 M22 15 h2 M16 20 h2 M22 20 h2 M19 30 v-5 h2 v5'/>"),
    ("capital", "#A67C00", "<ellipse cx='20' cy='14' rx='8' ry='3'/><path d='M12 14 v12 q8 6 16 0 v-12'/><path d='M12 20 q8 6 16 0'/>"),
    ("reduction", "#7B4F9E", "<ellipse cx='20' cy='14' rx='8' ry='3'/><path d='M12 14 v6 q8 6 16 0 v-6'/><path d='M16 28 h8'/>"),
    ("closure", "#5D6D7E", "<rect x='11' y='13' width='18' height='15' rx='1.5'/><path d='M15 17 l10 7 M25 17 l-10 7'/>"),
    ("intermediary", "#16A085", "<circle cx='12' cy='20' r='3'/><circle cx='28' cy='20' r='3'/><path d='M15 20 h10'/><path d='M20 13 v4'/>"),
    ("invoice-uplift", "#D35400", "<path d='M13 10 h14 v20 h-14 z'/><path d='M20 26 v-10 M16 20 l4 -4 l4 4'/>"),
    ("tax-burden", "#1768B3", "<path d='M11 29 h18'/><path d='M14 29 v-6 M20 29 v-11 M26 29 v-15'/>"),
    ("tax-cost", "#117A65", "<path d='M11 12 h18'/><path d='M14 12 v6 M20 12 v11 M26 12 v15'/>"),
    ("invoice-tax", "#2471A3", "<path d='M13 10 h14 v20 h-14 z'/><path d='M17 15 h6 M17 19 h6 M17 23 h3'/>"),
    ("procurement", "#9C640C", "<path d='M10 12 h4 l3 12 h11 l2 -8 h-15'/><circle cx='18' cy='28' r='1.5'/><circle cx='26' cy='28' r='1.5'/>"),
    ("loan", "#6C3483", "<circle cx='20' cy='20' r='9'/><path d='M17 16 l3 4 l3 -4 M20 20 v6 M16 22 h8'/>"),
    ("construction", "#CA6F1E", "<path d='M10 28 h20'/><path d='M13 28 v-10 h14 v10'/><path d='M11 18 l9 -7 l9 7'/>"),
    ("property-sale", "#196F3D", "<path d='M10 19 l10 -8 l10 8'/><path d='M13 17 v12 h14 v-12'/><path d='M18 23 h4'/>"),
    ("property-rental", "#1A5276", "<path d='M10 19 l10 -8 l10 8'/><path d='M13 17 v12 h14 v-12'/><circle cx='20' cy='23' r='2'/>"),
    ("vehicle-rental", "#0E6655", "<path d='M10 24 v-4 l3 -6 h14 l3 6 v4 z'/><circle cx='15' cy='26' r='2'/><circle cx='25' cy='26' r='2'/>"),
    ("vehicle-trade", "#922B21", "<path d='M10 22 v-4 l3 -5 h14 l3 5 v4 z'/><circle cx='15' cy='24' r='2'/><circle cx='25' cy='24' r='2'/><path d='M14 30 h12'/>"),
]


def main():
    width = 40 * len(ICONS)
    parts = [f"<svg xmlns='http://www.w3.org/2000/svg' width='{width}' height='40' viewBox='0 0 {width} 40'>"]
    for index, (name, colour, drawing) in enumerate(ICONS):
        parts.append(f"<g id='{name}' transform='translate({index * 40} 0)'>"
                     f"<circle cx='20' cy='20' r='19' fill='{colour}'/>"
                     f"<g {STROKE}>{drawing}</g></g>")
    parts.append("</svg>")
    with open("category-icons.svg", "w", encoding="utf-8") as out:
        out.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    main()
