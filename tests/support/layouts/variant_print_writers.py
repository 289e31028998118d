"""The variants of one source statement as other PDF writers print it,
each read right. Makers as variant_kinds.py's.

- watermark-copy: a two-glyph stamp (副本) across the table;
- watermark-tiled: a watermark (仅供内部使用) tiled over the page, nine
  copies, their glyphs interleaved left to right.
"""
import variant_kinds as kinds
from variant_kinds import PRINT, pair, truth_of

COPY_STAMP = "副本"
TILED_STAMP = "仅供内部使用"
# Neither an office suite's print nor an .xls shows what these change.
LABELS = ("watermark-copy", "watermark-tiled")
kinds.UNPRINTED = kinds.UNPRINTED + LABELS
kinds.PRINT_ONLY = kinds.PRINT_ONLY + LABELS


def print_writer_makers(source):
    makers = []

    def add(label, change):
        def build():
            sheets, _, _ = pair(source)
            for sheet in sheets:
                change(sheet)
            return sheets, truth_of(source)
        makers.append((label, PRINT, build))

    add("watermark-copy", lambda sheet: setattr(sheet, "watermark", COPY_STAMP))

    def tiled(sheet):
        sheet.watermark = TILED_STAMP
        sheet.watermark_tiles = True
    add("watermark-tiled", tiled)
    return makers
