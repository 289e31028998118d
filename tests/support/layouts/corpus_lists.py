"""The corpus's invoice lists and payroll books as near variants, their
truth the corpus's: each optional column left out (its heading among
OPTIONAL_HEADINGS, the truth not resting on it), and a list's red-letter
amounts in other printed forms. Only a workbook of one plain heading row
(no merged headings, no formulas) is changed; each list or book gets a few
of its columns, in turn."""
import json
import os

import openpyxl
from openpyxl.utils import get_column_letter

from list_variants import RED_FORMS

# Headings of columns whose absence leaves an invoice list's truth as it is.
INVOICE_HEADINGS = ("序号", "销方识别号", "购方识别号", "销方纳税人识别号", "购方纳税人识别号", "销售方纳税人识别号",
                    "购买方纳税人识别号", "税收分类编码", "规格型号", "单位", "数量", "单价", "税率", "征收率", "发票来源",
                    "发票票种", "发票类型", "是否正数发票", "发票风险等级", "开票人", "备注", "货物或应税劳务名称",
                    "商品名称", "项目名称", "价税合计", "税额")
# Of a payroll book: every column but the person, the department, the
# address and the three figures the truth holds.
PAY_KEPT = ("姓名", "部门", "邮箱", "电子邮箱", "邮箱地址", "E-mail", "Email地址", "邮件地址", "应发工资", "应发合计",
            "实发工资", "实发合计", "实发金额", "个税", "代扣个税", "本期应预扣预缴税额", "个人所得税")
PER_FILE = 3


def heading_row(ws, words):
    for row in ws.iter_rows(min_row=1, max_row=12):
        texts = ["".join(str(cell.value).split()) for cell in row if isinstance(cell.value, str)]
        if sum(any(word in text for word in words) for text in texts) >= 2:
            return row[0].row, {cell.column: "".join(str(cell.value).split()) for cell in row
                                if isinstance(cell.value, str)}
    return None, {}


def plain_book(path):
    """The workbook of one sheet without merges or formulas, else None."""
    # A busy year's list of thousands of lines is read as it is: a copy
    # of it takes longer to write than every other variant.
    if not path.endswith(".xlsx") or os.path.getsize(path) > 512 * 1024:
        return None
    book = openpyxl.load_workbook(path)
    if len(book.worksheets) != 1 or book.active.merged_cells.ranges:
        return None
    ws = book.active
    if any(isinstance(cell.value, str) and cell.value.startswith("=") for row in ws.iter_rows() for cell in row):
        return None
    return book


def corpus_variants(folder, part, words, optional, truth_allows):
    """[(kind, label, make)] of one corpus folder; make(path) writes the variant."""
    with open(os.path.join(folder, "truth.json"), encoding="utf-8") as handle:
        truths = json.load(handle)
    out = []
    for number, (name, truth) in enumerate(sorted(truths.items())):
        path = os.path.join(folder, name)
        book = os.path.exists(path) and plain_book(path)
        if not book or truth.get("refuse") or truth.get("refusalWords"):
            continue
        row, heads = heading_row(book.active, words)
        if row is None:
            continue
        columns = [(column, text) for column, text in sorted(heads.items()) if optional(text, heads)
                   and truth_allows(text, truth)]
        for place, (column, text) in enumerate(columns):
            if place % max(1, len(columns) // PER_FILE) == number % max(1, len(columns) // PER_FILE):
                out.append(("columns", "%s/%s/without-%s" % (part, name, text), truth,
                            lambda target, path=path, column=column, row=row: left_out(path, column, target, row)))
        negative = any(isinstance(cell.value, (int, float)) and cell.value < 0 and cell.row > row
                       for line in book.active.iter_rows() for cell in line)
        if part == "invoice_lists" and negative:
            for place, form in enumerate(RED_FORMS):
                if place % 3 == number % 3:
                    out.append(("red-letter", "%s/%s/%s" % (part, name, form), truth,
                                lambda target, path=path, row=row, form=form: red_letter(path, row, form, target)))
    return out


def left_out(path, column, target, heading):
    """The workbook without one column of its table, the columns after it
    moved left with their widths and hidden marks (openpyxl's delete_cols
    moves the cells alone: a hidden column's mark would fall on its right
    neighbour). Only the table's rows move: a title above the heading and
    the labelled lines an exporting program writes under a list (发票份数：
    | 7, 制表人： | …, in columns A:B whatever columns the table has) stay
    where they stand."""
    book = openpyxl.load_workbook(path)
    ws = book.active
    marks = {}
    for dimension in ws.column_dimensions.values():
        for index in range(dimension.min or 1, (dimension.max or dimension.min or 1) + 1):
            marks[index] = (dimension.hidden, dimension.width if dimension.customWidth else None)
    width = ws.max_column
    for row in range(heading, ws.max_row + 1):
        if any(isinstance(cell.value, str) and cell.value.strip().endswith(("：", ":")) for cell in ws[row]):
            continue
        ws.cell(row=row, column=column).value = None
        if column < width:
            ws.move_range("%s%d:%s%d" % (get_column_letter(column + 1), row, get_column_letter(width), row), cols=-1)
    for key in list(ws.column_dimensions):
        del ws.column_dimensions[key]
    for index, (hidden, width) in sorted(marks.items()):
        if index == column:
            continue
        dimension = ws.column_dimensions[get_column_letter(index - 1 if index > column else index)]
        dimension.hidden = hidden
        if width is not None:
            dimension.width = width
    book.save(target)


def red_letter(path, heading, form, target):
    book = openpyxl.load_workbook(path)
    ws = book.active
    shape = RED_FORMS[form]
    for line in ws.iter_rows(min_row=heading + 1):
        for cell in line:
            if isinstance(cell.value, (int, float)) and not isinstance(cell.value, bool) and cell.value < 0:
                if shape is None or shape.startswith("#"):
                    cell.number_format = shape or cell.number_format
                else:
                    cell.value = shape.format("{:,.2f}".format(-cell.value))
                    cell.number_format = "@"
    book.save(target)


def invoice_list_variants(folder):
    def optional(text, heads):
        # A list of a few columns may fall under the columns its reading
        # requires without one: only lists of many are changed.
        if len(heads) < 12:
            return False
        sums = [word for word in ("金额", "税额", "价税合计") if any(head == word for head in heads.values())]
        if text in ("税额", "价税合计"):
            return len(sums) == 3
        return text in INVOICE_HEADINGS

    def allows(text, truth):
        return not (text == "发票状态" and truth.get("voidedLines"))
    return corpus_variants(folder, "invoice_lists", ("金额", "税额", "价税合计", "发票号码", "开票日期"), optional, allows)


def payroll_variants(folder):
    def optional(text, heads):
        return text not in PAY_KEPT and not any(word in text for word in ("邮箱", "mail", "Mail"))
    return corpus_variants(folder, "payroll", ("姓名", "部门", "工资", "实发"), optional, lambda text, truth: True)
