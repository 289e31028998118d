"""Draws the goods turnover template "invoice-turnover-template.xlsx": one
sheet whose two header rows the worker writes its goods rows below.
Usage: make_turnover_template.py TARGET"""

import sys

import openpyxl
from openpyxl.styles import Alignment, Font, PatternFill

GROUPS = [("商品", 4), ("期初库存", 3), ("进项", 3), ("销项", 3), ("期末库存", 3)]
COLUMNS = ["商品名称", "规格型号", "单位", "单价", "数量", "不含税金额", "价税合计", "数量", "不含税金额", "价税合计",
           "数量", "不含税金额", "价税合计", "数量", "不含税金额", "价税合计"]


def main():
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "商品转售进销存"
    fill = PatternFill("solid", fgColor="DCEAF7")
    column = 1
    for title, width in GROUPS:
        sheet.cell(1, column, title)
        sheet.merge_cells(start_row=1, start_column=column, end_row=1, end_column=column + width - 1)
        column += width
    for index, title in enumerate(COLUMNS, start=1):
        sheet.cell(2, index, title)
    for row in (1, 2):
        for cell in sheet[row]:
            cell.font = Font(bold=True)
            cell.fill = fill
            cell.alignment = Alignment(horizontal="center", vertical="center")
    sheet.column_dimensions["A"].width = 28
    sheet.freeze_panes = "A3"
    book.save(sys.argv[1])


if __name__ == "__main__":
    main()
