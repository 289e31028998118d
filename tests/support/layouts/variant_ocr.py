"""The variants of one source statement as an OCR engine's text gives it
back (a scan recognised into a workbook or a print's text layer): one glyph
of a name read as a glyph like it, or one digit of an amount read as a
letter. Makers as variant_kinds.py's.

- subtotal-glyph: 计 of a group's total read 讦 (流动资产合讦): every figure
  is there and adds up, so the file reads right, the total under the name
  it is printed under, which its notes may say no form prints;
- item-glyph: one glyph of an item's name read as its look-alike (预付款顷):
  read right the same way;
- amount-letter: one digit of an income line's current amount read as a
  letter (1,2O4.00): that amount cannot be read, so the analysis refuses
  the file naming the line and the letter; the company-closure page, which
  takes the balance sheet alone, reads it or refuses the same way (a
  print's pages are laid out whole before its balance sheet is found).
"""
import re

from variant_kinds import PRINT, WORKBOOK, formats_of, pair, truth_of, view
from variant_sheets import bare, is_amount

# Group totals whose name an OCR engine misreads, none of them a figure
# the company-closure page takes.
SUBTOTALS = ("流动资产合计", "非流动资产合计", "流动负债合计", "非流动负债合计")
# Items and the glyph of their name an engine reads as another; none of
# them a figure the company-closure page takes.
ITEM_GLYPHS = {"预付款项": ("项", "顷"), "其他流动资产": ("资", "姿"), "长期待摊费用": ("摊", "滩"),
               "递延所得税资产": ("递", "逆"), "在建工程": ("建", "健")}
# The letters an engine reads for a digit.
DIGIT_LETTERS = {"0": "O", "1": "l", "5": "S", "8": "B"}


def lines_of(statement, names):
    return [line for line in statement.lines if bare(line.name) in names and line.amounts]


def renamed_truth(truth, line, printed):
    """The truth's item of the line under the name it is now printed under."""
    balance = truth["balance"]
    key = next((key for key in balance if bare(key) == bare(line.name)), None)
    if key is not None:
        balance[printed] = balance.pop(key)
        truth["aliases"][printed] = truth["aliases"].pop(key, key)


def glyph_maker(find, glyph):
    """A maker that swaps one glyph of the first line find gives."""
    def build(source):
        sheets, balance, _ = pair(source)
        truth = truth_of(source)
        line = find(balance)[0]
        old, new = glyph(bare(line.name))
        printed = line.name.replace(old, new, 1)
        balance.sheet.cells[(line.row, line.column)] = printed
        renamed_truth(truth, line, printed)
        # A name no form prints: the reader says so of it, naming it.
        truth.setdefault("readNoted", []).append(printed)
        return sheets, truth
    return build


def shown(sheet, value):
    return value if isinstance(value, str) else "{:,.{places}f}".format(value, places=sheet.places)


def misread(text):
    """The text with its first digit past the first that has a letter read so; the letter."""
    for at, glyph in enumerate(text):
        if at and glyph in DIGIT_LETTERS:
            return text[:at] + DIGIT_LETTERS[glyph] + text[at + 1:], DIGIT_LETTERS[glyph]
    return None, None


def letter_line(income):
    """The first income line after the first whose current amount is positive and has a digit to misread."""
    for line in income.lines[1:]:
        if not line.amounts:
            continue
        value = income.sheet.cells[line.amounts[0]]
        if isinstance(value, float) and value > 0 and misread(shown(income.sheet, value))[0]:
            return line
        if isinstance(value, str) and value[:1].isdigit() and misread(value)[0]:
            return line
    return None


def own_words(name):
    """A line's name as a refusal quotes it: a bilingual print's Chinese
    words alone (Less: Cost of sales 减：营业成本 is 营业成本)."""
    chinese = re.sub(r"[A-Za-z][A-Za-z .,:;'&()/-]*", "", name)
    return bare(chinese) or bare(name)


def row_names(statement, line):
    """The names a line's row prints in its statement's name columns up to
    the line's own, past any amount: a bilingual print's Chinese beside the
    English column holding its amounts."""
    cells = statement.sheet.cells
    names = []
    for column in statement.columns:
        if column > line.column:
            break
        if any(is_amount(cells.get((line.row, k))) for k in range(column + 1, line.column)):
            continue
        if isinstance(cells.get((line.row, column)), str):
            names.append(cells[(line.row, column)])
    return " ".join(names)


def amount_letter(source):
    sheets, _, income = pair(source)
    truth = truth_of(source)
    line = letter_line(income)
    cell = line.amounts[0]
    text, letter = misread(shown(income.sheet, income.sheet.cells[cell]))
    income.sheet.cells[cell] = text
    formats_of(income.sheet).pop(cell, None)
    truth.update(refuse=True, refusalWords=[own_words(row_names(income, line)), letter], closurePage="either")
    return sheets, truth


def ocr_makers(source):
    _, balance, income = view(source)
    makers = []
    kinds = []
    if lines_of(balance, SUBTOTALS):
        kinds.append(("subtotal-glyph", glyph_maker(lambda statement: lines_of(statement, SUBTOTALS),
                                                    lambda name: ("计", "讦"))))
    if lines_of(balance, ITEM_GLYPHS):
        kinds.append(("item-glyph", glyph_maker(lambda statement: lines_of(statement, ITEM_GLYPHS),
                                                lambda name: ITEM_GLYPHS[name])))
    if letter_line(income) is not None:
        kinds.append(("amount-letter", amount_letter))
    for label, build in kinds:
        for writer in (WORKBOOK, PRINT):
            makers.append((label, writer, lambda build=build: build(source)))
    return makers
