#!/usr/bin/python3
"""Writes the shipped document library and the built-in template definitions.

Usage: make_library.py [LIBRARY_FOLDER [DEFINITIONS_FILE]]

LIBRARY_FOLDER (default: this script's folder) receives index.json with the
articles (PDF drawn by ReportLab with an embedded TrueType CJK font, and two
HTML pages), the nine business templates under templates/ (the file names
and placeholders of resources/contracts/business.json), the contract page's
documents, their preview pictures and the first pages of the "资料其他"
group. DEFINITIONS_FILE (default: resources/contracts/templates.json) receives
the fill definitions of the templates, tied to them by SHA-256. Every output
is the same bytes on every run.
"""
import hashlib
import io
import json
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont
from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import office_packages  # noqa: E402
from library_content import ARTICLES, CONTRACTS, DEFINITION_ORDER, RELATED_CATEGORIES, TEMPLATE_ENTRIES  # noqa: E402
from template_texts import TEMPLATES  # noqa: E402

SOURCE_ROOT = os.path.dirname(os.path.dirname(HERE))
BUSINESS = os.path.join(SOURCE_ROOT, "resources", "contracts", "business.json")
FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
FONT = "LibraryCJK"


def write(root, relative, data):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as stream:
        stream.write(data)


# ---------------------------------------------------------------- templates

def placeholders(blocks):
    numbers = []
    for block in blocks:
        cells = [cell for row in block[1] for cell in row] if isinstance(block, tuple) else [block]
        for text in cells:
            numbers += [int(n) for n in re.findall(r"\{(\d+)~?\}", text)]
    return numbers


def template_bytes(kind, business):
    template = TEMPLATES[kind]
    found = placeholders(template["body"])
    tokens = sorted(int(name[len("$VALUE"):]) for name in business[kind]["tokens"])
    if sorted(set(found)) != tokens or len(found) != len(set(found)) or sorted(template["labels"]) != tokens:
        raise SystemExit("template %s: placeholders differ from its tokens" % kind)
    labels = list(template["labels"].values())
    if kind != "singlesj" and len(labels) != len(set(labels)):
        raise SystemExit("template %s: repeated label" % kind)
    return office_packages.docx(template["body"])


def definition(kind, title, data):
    labels = TEMPLATES[kind]["labels"]
    return {
        "id": "jkht" if kind == "jkht" else kind,
        "title": title,
        "sha256": hashlib.sha256(data).hexdigest(),
        "fields": [{"id": "$VALUE%d" % number, "label": labels[number]} for number in sorted(labels)],
    }


# ---------------------------------------------------------------- articles (PDF)

def register_font():
    if FONT not in pdfmetrics.getRegisteredFontNames():
        pdfmetrics.registerFont(TTFont(FONT, FONT_FILE, subfontIndex=0))


def wrap(text, size, width):
    lines, line = [], ""
    for char in text:
        if pdfmetrics.stringWidth(line + char, FONT, size) > width:
            lines.append(line)
            line = char
        else:
            line += char
    if line:
        lines.append(line)
    return lines


def article_pdf(article):
    register_font()
    out = io.BytesIO()
    page_size = article.get("pageSize", A4)
    pdf = canvas.Canvas(out, pagesize=page_size, invariant=1, pageCompression=1)
    pdf.setTitle(article["title"])
    pdf.setAuthor("Tarvic2.0")
    width, height = page_size
    margin = 64
    for number, page in enumerate(article["pages"], start=1):
        y = height - margin
        if number == 1:
            pdf.setFont(FONT, 20)
            pdf.drawString(margin, y, article["title"])
            y -= 40
        for text in page:
            heading = text.startswith("## ")
            size = 14 if heading else 11.5
            pdf.setFont(FONT, size)
            for line in wrap(text[3:] if heading else text, size, width - 2 * margin):
                pdf.drawString(margin, y, line)
                y -= size * 1.7
            y -= 8
        pdf.setFont(FONT, 9)
        pdf.drawCentredString(width / 2, 36, "第 %d 页 / 共 %d 页" % (number, len(article["pages"])))
        pdf.showPage()
    pdf.save()
    return out.getvalue()


# ---------------------------------------------------------------- pictures

def picture_font(size):
    return ImageFont.truetype(FONT_FILE, size, index=0)


def page_picture(title, lines, size, accent):
    """A drawn document page: a coloured band, the title and grey text lines."""
    width, height = size
    image = Image.new("RGB", size, "#FFFFFF")
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 0, width - 1, height - 1], outline="#B8C6D6")
    draw.rectangle([0, 0, width - 1, height // 7], fill=accent)
    font = picture_font(max(12, width // 12))
    draw.text((width // 12, height // 28), title[:10], fill="#FFFFFF", font=font)
    small = picture_font(max(9, width // 22))
    y = height // 7 + height // 20
    for line in lines:
        draw.text((width // 12, y), line[:16], fill="#3D4854", font=small)
        y += max(12, width // 14)
    while y < height - height // 10:
        draw.line([width // 12, y, width - width // 12, y], fill="#D6DCE3", width=max(1, width // 120))
        y += max(10, width // 16)
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


def article_picture(labels):
    """The bar chart an HTML article shows beside its text."""
    image = Image.new("RGB", (480, 240), "#FFFFFF")
    draw = ImageDraw.Draw(image)
    font = picture_font(14)
    bars = zip(labels, (60, 130, 190), ("#8FB3D9", "#4C8DD9", "#164B82"))
    for index, (label, value, colour) in enumerate(bars):
        x = 60 + index * 140
        draw.rectangle([x, 200 - value, x + 80, 200], fill=colour)
        draw.text((x, 208), label, fill="#24313E", font=font)
    draw.line([40, 200, 460, 200], fill="#596572", width=2)
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


# ---------------------------------------------------------------- the library

def index_entry(entry):
    keys = ("id", "title", "collection", "group", "category", "path", "preview", "format", "status", "note",
            "scenarios")
    return {key: entry[key] for key in keys if key in entry}


def make(root, definitions_file):
    with open(BUSINESS, "rb") as stream:
        business = json.loads(stream.read().decode("utf-8"))
    templates = {}
    definitions = []
    for kind in DEFINITION_ORDER:
        data = template_bytes(kind, business)
        templates[kind] = data
        write(root, "templates/" + business[kind]["template"], data)
        definitions.append(definition(kind, business[kind]["title"], data))

    entries = []
    for entry in TEMPLATE_ENTRIES:
        entry = dict(entry, path="templates/" + business[entry["kind"]]["template"])
        entries.append(index_entry(entry))

    for article in ARTICLES:
        if article["format"] == "pdf":
            if "pages" in article:
                write(root, article["path"], article_pdf(article))
        else:
            write(root, article["path"], article["html"].encode("utf-8"))
            for picture, labels in article.get("pictures", ()):
                write(root, picture, article_picture(labels))
        entries.append(index_entry(article))

    for contract in CONTRACTS:
        content = contract["content"]
        if "template" in content:
            data = templates[content["template"]]
        elif "docx" in content:
            data = office_packages.docx(content["docx"])
        elif "xlsx" in content:
            data = office_packages.xlsx(content["sheet"], content["xlsx"])
        elif "pdf" in content:
            data = article_pdf({"title": contract["title"], "pages": content["pdf"]})
        else:
            data = office_packages.stored_zip(
                [(name, office_packages.xlsx(sheet, rows)) for name, sheet, rows in content["zip"]])
        if contract.get("status", "ready") == "ready" or content.get("keepFile"):
            write(root, contract["path"], data)
        picture = contract.get("picture")
        if picture:
            target = contract["preview"] if contract.get("preview") else "first-pages/%s.png" % contract["id"]
            write(root, target, page_picture(contract["title"], picture["lines"], tuple(picture["size"]),
                                             picture["accent"]))
        entries.append(index_entry(contract))

    index = {"schemaVersion": 1, "entries": entries, "relatedCategories": RELATED_CATEGORIES}
    write(root, "index.json", (json.dumps(index, ensure_ascii=False, indent=2) + "\n").encode("utf-8"))
    os.makedirs(os.path.dirname(os.path.abspath(definitions_file)), exist_ok=True)
    with open(definitions_file, "wb") as stream:
        stream.write((json.dumps(definitions, ensure_ascii=False, indent=2) + "\n").encode("utf-8"))


def main(argv):
    root = os.path.abspath(argv[1]) if len(argv) > 1 else HERE
    definitions = os.path.abspath(argv[2]) if len(argv) > 2 else os.path.join(
        SOURCE_ROOT, "resources", "contracts", "templates.json")
    make(root, definitions)


if __name__ == "__main__":
    main(sys.argv)
