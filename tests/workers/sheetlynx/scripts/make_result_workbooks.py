"""Workbooks whose formulas carry their saved results or none, and workbooks
whose date system is marked in the spellings an xsd:boolean allows.

write_all(out) is called by make_fixtures.py. XlsxWriter marks every
workbook to be calculated on open (fullCalcOnLoad) and saves 0 as a
formula's result unless it is given one; openpyxl saves none at all.
"""
import os
import zipfile

import openpyxl
import xlsxwriter

# A balance sheet's assets: items, their totals and the grand total.
ITEMS = [("货币资金", 1000), ("应收账款", 500), ("流动资产合计", "=SUM(B2:B3)", 1500),
         ("长期股权投资", None), ("固定资产", 0), ("非流动资产合计", "=SUM(B5:B6)", 0),
         ("资产总计", "=B4+B7", 1500)]


def balance_xlsxwriter(path, results, zero_items=False, dated_formula=False):
    """results: save each formula's true result (as exporters that
    calculate do) or none (XlsxWriter's 0)."""
    wb = xlsxwriter.Workbook(path)
    ws = wb.add_worksheet("资产负债表")
    ws.write_row(0, 0, ["项目", "期末余额"])
    for r, item in enumerate(ITEMS, 1):
        ws.write_string(r, 0, item[0])
        if len(item) == 3:
            if results:
                ws.write_formula(r, 1, item[1], None, item[2])
            else:
                ws.write_formula(r, 1, item[1])
        elif item[1] is not None:
            ws.write_number(r, 1, 0 if zero_items else item[1])
    if dated_formula:
        ws.write_string(8, 0, "编制日期")
        ws.write_formula(8, 1, "=TODAY()", wb.add_format({"num_format": "yyyy-mm-dd"}))
    return wb, ws


def all_zero_xlsxwriter(path):
    """Every input 0 or empty: the saved 0s are what the formulas give,
    also where they refer to other sheets, whole columns or rows."""
    wb, ws = balance_xlsxwriter(path, results=False, zero_items=True)
    ws.write_formula("C1", "=SUM(D:D)")
    ws.write_formula("C2", "=SUM(20:20)")
    notes = wb.add_worksheet("资产 附注")
    notes.write_number("A1", 0)
    summary = wb.add_worksheet("摘要")
    summary.write_formula("A1", "='资产负债表'!B8")
    summary.write_formula("A2", "=资产负债表!B4*2+0.5*0")
    summary.write_formula("A3", "='资产 附注'!A1+SUM('资产 附注'!B1:B9)")
    summary.write_formula("A4", "=notes!A1")
    wb.add_worksheet("Notes").write_number("A1", 0)
    wb.close()


def constant_xlsxwriter(path):
    """Every input 0, and a formula of no cell at all: its 0 is not shown
    to be what it gives."""
    wb, ws = balance_xlsxwriter(path, results=False, zero_items=True)
    ws.write_formula("C1", "=1000*12")
    wb.close()


def other_sheet_xlsxwriter(path):
    """The only formula refers to another sheet's figure."""
    wb = xlsxwriter.Workbook(path)
    wb.add_worksheet("资产负债表").write_row(0, 0, ["货币资金", 1000])
    wb.add_worksheet("摘要").write_formula("A1", "=资产负债表!B1")
    wb.close()


def mixed_xlsxwriter(path):
    """Results saved for some formulas (an item's, a check of 0) and
    XlsxWriter's 0 for the others: a total whose inputs give another figure
    has none; a total of empty items, the check, and a function the worker
    does not calculate keep their 0."""
    wb = xlsxwriter.Workbook(path)
    ws = wb.add_worksheet("资产负债表")
    ws.write_row(0, 0, ["项目", "期末余额"])
    for r, item in enumerate(ITEMS, 1):
        ws.write_string(r, 0, item[0])
        if len(item) == 3:
            ws.write_formula(r, 1, item[1])
        elif item[1] is not None:
            ws.write_number(r, 1, item[1])
    ws.write_formula("B2", "=1000", None, 1000)       # an item's formula with its result
    ws.write_formula("C8", "=B8-B4-B7", None, 0)      # a check of its figures, truly 0
    ws.write_formula("C2", "=ROUND(B2,0)")            # no sum: not shown to be another figure
    wb.close()


def openpyxl_formulas(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "资产负债表"
    ws["B2"], ws["B3"], ws["B4"] = 1000, 500, "=SUM(B2:B3)"
    wb.save(path)


def rewrite_part(source, target, part, old, new):
    """A copy of a package with one text replaced in one part."""
    with zipfile.ZipFile(source) as z_in, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as z_out:
        for info in z_in.infolist():
            data = z_in.read(info.filename)
            if info.filename == part:
                text = data.decode("utf-8")
                assert old in text, (part, old)
                data = text.replace(old, new, 1).encode("utf-8")
            z_out.writestr(info, data)


def write_all(out, dated1904):
    """dated1904: the dated workbook of make_fixtures.py in the 1904 system."""
    wb, ws = balance_xlsxwriter(os.path.join(out, "results_saved.xlsx"), results=True)
    ws.write_formula("C8", "=B8-B4-B7", None, 0)  # a check cell of its figures
    wb.close()
    wb, _ = balance_xlsxwriter(os.path.join(out, "results_none.xlsx"), results=False, dated_formula=True)
    wb.close()
    all_zero_xlsxwriter(os.path.join(out, "results_all_zero.xlsx"))
    other_sheet_xlsxwriter(os.path.join(out, "results_other_sheet.xlsx"))
    constant_xlsxwriter(os.path.join(out, "results_constant.xlsx"))
    openpyxl_formulas(os.path.join(out, "results_openpyxl.xlsx"))
    mixed_xlsxwriter(os.path.join(out, "results_mixed.xlsx"))
    calc = '<calcPr calcId="124519" fullCalcOnLoad="1"/>'
    rewrite_part(os.path.join(out, "results_none.xlsx"), os.path.join(out, "results_none_spaced_mark.xlsx"),
                 "xl/workbook.xml", calc, '<calcPr calcId="124519" fullCalcOnLoad=" true "/>')
    rewrite_part(os.path.join(out, "results_none.xlsx"), os.path.join(out, "results_none_unmarked.xlsx"),
                 "xl/workbook.xml", calc, '<calcPr calcId="124519" fullCalcOnLoad="0"/>')
    spellings = {"1": "1", "true": "true", "spaced_true": " true ", "tab_1": "&#9;1&#10;", "0": "0",
                 "false": "false", "spaced_false": " false "}
    for name, spelling in spellings.items():
        rewrite_part(dated1904, os.path.join(out, "date1904_%s.xlsx" % name), "xl/workbook.xml",
                     'date1904="1"', 'date1904="%s"' % spelling)
