"""Writes source-<code>.pptx (codes 6 to 10) into OUT from the five
single-theme templates of one kind, keeping the first COUNT slides listed;
with "link", slide 2 of the dark deck gets an external hyperlink.

  prepare_mix_sources.py TEMPLATES KIND COUNT OUT [link] [short=<code>]
"""

import os
import sys
import zipfile

from pptx import Presentation

THEMES = ["commercial", "dark", "red", "green", "white"]
HYPERLINK = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink"


def main():
    templates, kind, count, out = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    options = sys.argv[5:]
    short = [int(o.split("=")[1]) for o in options if o.startswith("short=")]
    for code, theme in enumerate(THEMES, start=6):
        prs = Presentation(os.path.join(templates, "%s_%s.pptx" % (kind, theme)))
        keep = count - 1 if code in short else count
        slide_ids = prs.slides._sldIdLst
        for entry in list(slide_ids)[keep:]:
            slide_ids.remove(entry)
        path = os.path.join(out, "source-%d.pptx" % code)
        second = prs.slides[1].part.partname.lstrip("/") if len(prs.slides) > 1 else None
        prs.save(path)
        if theme == "dark" and "link" in options and second:
            add_hyperlink(path, second)


def add_hyperlink(path, slide):
    folder, name = slide.rsplit("/", 1)
    rels = "%s/_rels/%s.rels" % (folder, name)
    with zipfile.ZipFile(path) as archive:
        parts = [(info.filename, archive.read(info.filename)) for info in archive.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for member, data in parts:
            if member == rels:
                data = data.replace(b"</Relationships>", (
                    '<Relationship Id="rIdLink" Type="%s" Target="https://example.invalid/" '
                    'TargetMode="External"/></Relationships>' % HYPERLINK).encode())
            archive.writestr(member, data)


if __name__ == "__main__":
    main()
