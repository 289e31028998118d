"""The variants of one source statement as other PDF writers print it,
each read right. Makers as variant_kinds.py's.

- first-digit-apart: each grouped amount's first digit a glyph run of its
  own, half a digit before the rest (8 then 14,760.75), as a writer
  kerning its digits sets it: every line's first digits line up;
- watermark-copy: a two-glyph stamp (副本) across the table;
- watermark-tiled: a watermark (仅供内部使用) tiled over the page, nine
  copies, their glyphs interleaved left to right.
"""
import variant_kinds as kinds
from variant_kinds import PRINT, pair, truth_of

COPY_STAMP = "副本"
TILED_STAMP = "仅供内部使用"
# Neither an office suite's print nor an .xls shows what these change.
LABELS = ("first-digit-apart", "watermark-copy", "watermark-tiled")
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

    add("first-digit-apart", lambda sheet: setattr(sheet, "first_digit_apart", True))
    add("watermark-copy", lambda sheet: setattr(sheet, "watermark", COPY_STAMP))

    def tiled(sheet):
        sheet.watermark = TILED_STAMP
        sheet.watermark_tiles = True
    add("watermark-tiled", tiled)
    return makers
