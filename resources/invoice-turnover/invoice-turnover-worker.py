"""Goods turnover: the purchase and the sales invoice workbooks, read through
the spreadsheet worker, grouped into goods by the chosen attributes and
written into the turnover template.

Request (one line on standard input): requestId, files [purchase, sales],
parser, template, output, progress, dimensions [name, spec, unit, price],
purchaseOnly, salesOnly, invoicePolicy (the invoice import's header
policy). Answer lines on standard output: progress {requestId, status
"progress", stage, rows}, then {requestId, status "ok"} or {requestId,
status "error", message}. The report centre loads this file
as a module for read_invoices and grouped_rows."""

import decimal
import importlib.util
import json
import os
import subprocess
import sys

# openpyxl takes numpy whenever it can be imported, and numpy's start-up (a
# BLAS thread for every core) costs more than the reader itself; nothing here
# computes with it.
sys.modules.setdefault("numpy", None)

WORKER_SECONDS = 120
BATCH_SCRIPT = "report-center-batch.py"   # beside this worker, as the install ships it
D = decimal.Decimal


class TurnoverError(Exception):
    pass


def runtime_deps():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(sys.executable))))
    deps = os.path.join(root, "payslip-deps")
    if os.path.isdir(deps) and deps not in sys.path:
        sys.path.insert(0, deps)


def batch_module():
    """The report centre's batch script: its readers read the lists here as
    the invoice import reads them (header, kept lines, goods lines joined to
    their invoice, the list of one side in a workbook of both)."""
    module = sys.modules.get("report_center_batch")
    if module is None:
        location = os.path.join(os.path.dirname(os.path.abspath(__file__)), BATCH_SCRIPT)
        spec = importlib.util.spec_from_file_location("report_center_batch", location)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        sys.modules["report_center_batch"] = module
    return module


def read_amount(fields, field, label, unread):
    """The amount of a line's field; a text no rule reads counts 0 and is
    filed in unread as 金额“…”."""
    value = batch_module().invoice_amount(fields.get(field))
    if value is None:
        unread.append("%s“%s”" % (label, str(fields.get(field) or "").strip()))
        return D(0)
    return value


def sheet_grid(sheet, batch):
    """{row: {column: text}} of a sheet of the spreadsheet worker's answer,
    a date cell as the sheet shows it."""
    dates = {(int(date["row"]), int(date["column"])): str(date.get("display", ""))
             for date in (sheet.get("presentation") or {}).get("dates") or []}
    grid = {}
    for cell in sheet.get("cells") or []:
        position = (int(cell.get("row", 0)), int(cell.get("column", 0)))
        text = dates[position] if position in dates else batch.cell_text(cell)
        grid.setdefault(position[0], {})[position[1]] = text
    return grid


def worker_tables(answer, batch):
    """The invoice tables of the spreadsheet worker's answer, the sheets that
    hide theirs, and the fields of a table's rows below its header."""
    sheets = (answer.get("workbook") or {}).get("sheets") or []
    record = batch.describe_workbook(answer.get("workbook") or {}, keep_headers=True)
    tables = (record.get("invoice") or {}).get("tables") or []
    grids = {}

    def data_rows(table):
        index = table["sheetIndex"]
        if index not in grids:
            grids[index] = sheet_grid(sheets[index], batch)
        grid = grids[index]
        listed = ((row, grid[row]) for row in sorted(grid) if row > table["headerRow"])
        for _, _, fields in batch.listed_records(listed, table["columns"], table.get("ratePairs") or []):
            yield fields

    return tables, [sheet["sheet"] for sheet in record.get("hiddenInvoiceSheets") or []], data_rows


def streamed_tables(sheets, batch):
    """The same of a workbook streamed by the report centre's reader."""
    record = batch.describe_workbook(batch.preview_workbook(sheets), keep_headers=True)
    tables = (record.get("invoice") or {}).get("tables") or []

    def data_rows(table):
        _, rows = sheets[table["sheetIndex"]]
        day = table["columns"]["issueDate"]
        listed = ((read, {column: batch.streamed_value(values, column, "issueDate" if column == day else "")
                          for column in range(1, len(values) + 1)})
                  for read, values in enumerate(rows(), 1) if read > table["headerRow"] and any(values))
        for _, _, fields in batch.listed_records(listed, table["columns"], table.get("ratePairs") or []):
            yield fields

    return tables, [sheet["sheet"] for sheet in record.get("hiddenInvoiceSheets") or []], data_rows


def read_invoices(path, parser, direction=None, policy=None, notes=None, one_book=False):
    """The goods lines of one invoice workbook, as the invoice import reads
    the list of the direction ("purchase", "sales" or None): dicts of name,
    spec, unit, price, quantity, amount and total (decimals for the last
    four). A voided invoice's lines count in no figure; without 价税合计 the
    total is 金额 + 税额. policy: the invoice header policy (of the request),
    else the one of an earlier call; notes, when given, gets a message for
    the amounts no rule reads and the sheets left out; one_book: the same
    workbook is the other side's list too."""
    if not path:
        return []
    batch = batch_module()
    try:
        if policy is not None or not batch.POLICY:
            batch.configure_policy(policy)
    except batch.ImportFailure as failure:
        raise TurnoverError(failure.message)
    # With its presentation the worker gives date cells (an issue date typed
    # as a date) instead of refusing them.
    request = json.dumps({"schemaVersion": 1, "requestId": "turnover", "path": path, "includePresentation": True},
                         ensure_ascii=False)
    completed = subprocess.run([parser], input=request.encode("utf-8"), stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, timeout=WORKER_SECONDS,
                               creationflags=getattr(subprocess, "CREATE_NO_WINDOW", 0))
    try:
        answer = json.loads(completed.stdout.decode("utf-8"))
    except ValueError:
        answer = {}
    if answer.get("status") == "ok":
        return goods_lines(path, batch, direction, *worker_tables(answer, batch), notes=notes, one_book=one_book)
    error = answer.get("error") or {}
    if error.get("code") == "RESOURCE_LIMIT" and os.path.splitext(path)[1].lower() in (".xlsx", ".xls"):
        # Past the worker's limits the invoice import streams the list through
        # the report centre's reader; so does the turnover.
        try:
            with batch.checked_invoice_rows(path, presentation=True) as sheets:
                return goods_lines(path, batch, direction, *streamed_tables(sheets, batch), notes=notes,
                                   one_book=one_book)
        except batch.ImportFailure as failure:
            raise TurnoverError(failure.message)
    raise TurnoverError(error.get("message") or "发票文件无法读取，请检查文件后重试。")


def goods_lines(path, batch, direction, tables, hidden, data_rows, notes=None, one_book=False):
    name = os.path.basename(path)
    if not tables and hidden:
        raise TurnoverError("%s 的发票明细只在隐藏的工作表“%s”中，未读取；如需读取，请在表格软件中取消隐藏后重新导入。"
                            % (name, "”“".join(hidden)))
    if not tables:
        raise TurnoverError("%s 未找到包含发票号码、开票日期和金额的明细表" % name)
    eligible = [table for table in tables if table["score"] >= batch.POLICY["minimumScore"]]
    if not eligible:
        raise TurnoverError("%s 发票字段不足，请导入标准发票明细。" % name)

    def has_number(table):
        return any(batch.names_an_invoice(fields.get("invoiceNumber", ""))
                   or batch.names_an_invoice(fields.get("digitalNumber", "")) for fields in data_rows(table))

    # The book's sheets of the side's lists of one company, the chosen one
    # first, as the invoice import reads them (ReadBookSheets).
    table, sheets = batch.book_sheets(eligible, direction, has_number)
    read_sheets = [table] + sorted((other for other, role, _, _ in sheets if role == "read" and other is not table),
                                   key=lambda other: other["sheetIndex"])
    summed = "totalAmount" not in table["columns"] and "taxAmount" in table["columns"]
    reader = batch.InvoiceLineReader()
    lines = []
    unread = []   # (sheet, the place within it, the amount)
    seen = {}     # invoice → the sheet that read it
    repeats = []
    for read in read_sheets:
        reader.invoice = None   # no goods line joins the sheet before
        reader.count = 0        # lines are placed within their sheet
        sheet, mine, repeated, earlier = read.get("sheet", ""), {}, set(), []
        for fields in batch.settled_by_kind(data_rows(read)):
            fields = reader.kept(fields)
            if fields is None:
                continue
            invoice = batch.invoice_day_key(fields)
            if invoice in seen:
                repeated.add(invoice)
                earlier += [seen[invoice]] if seen[invoice] not in earlier else []
                continue
            mine[invoice] = sheet
            if "作废" in fields.get("status", ""):
                continue
            faults = []
            amount = read_amount(fields, "amount", "金额", faults)
            total = amount + read_amount(fields, "taxAmount", "税额", faults) if summed \
                else read_amount(fields, "totalAmount", "价税合计", faults)
            lines.append({"name": fields.get("productName", ""), "spec": fields.get("specification", ""),
                          "unit": fields.get("unit", ""), "price": read_amount(fields, "unitPrice", "单价", faults),
                          "quantity": read_amount(fields, "quantity", "数量", faults), "amount": amount,
                          "total": total})
            unread += [(sheet, "第%d条明细%s" % (reader.count, fault)) for fault in faults]
        seen.update(mine)
        # The platform's sheet of a row an invoice lists the same invoices otherwise.
        other_view = not mine and read.get("headings") != table.get("headings")
        if repeated and not other_view:
            where = "“%s”" % "”“".join(earlier)
            repeats.append("%s的工作表“%s”所列发票均已在工作表%s中读取，未重复计入。" % (name, sheet, where) if not mine else
                           "%s的工作表“%s”中有 %d 张发票已在工作表%s中读取，未重复计入。" % (name, sheet, len(repeated), where))
    if unread and notes is not None:
        # One sheet is named before its places; a book of several names each
        # place's sheet.
        several = len(read_sheets) > 1
        where = os.path.basename(path) if several else "%s 工作表“%s”" % (os.path.basename(path), table.get("sheet", ""))
        places = ["工作表“%s”%s" % (sheet, place) if several else place for sheet, place in unread]
        notes.append("%s有 %d 处金额无法识别，已按 0 计入，请核对：%s。"
                     % (where, len(unread),
                        "；".join(places[:10]) + ("等 %d 处" % len(places) if len(places) > 10 else "")))
    if "taxAmount" not in table["columns"] and "totalAmount" not in table["columns"] and lines and notes is not None:
        notes.append("%s 工作表“%s”的价税合计清单未列出，也无法由所列金额算出，已按 0 计入，请核对。"
                     % (os.path.basename(path), table.get("sheet", "")))
    if notes is not None:
        notes += repeats + batch.left_sheets_notes(name, sheets, hidden, one_book)
    return lines


def grouped_rows(purchases, sales, dimensions, purchaseOnly=True, salesOnly=True):
    """One row per goods: name, spec, unit, price, the opening stock (quantity,
    amount, total), the purchases (7-9), the sales (10-12) and the closing
    stock (13-15). Attributes switched off in dimensions are left empty."""
    dims = list(dimensions) + [True] * (4 - len(dimensions))
    groups = {}

    def key_of(line):
        values = (line["name"], line["spec"], line["unit"], format(line["price"].normalize(), "f") if line["price"] else "")
        return tuple(v if on else "" for v, on in zip(values, dims[:4]))

    for side, lines in ((0, purchases), (1, sales)):
        for line in lines:
            entry = groups.setdefault(key_of(line), [[D(0)] * 3, [D(0)] * 3, [False, False]])
            entry[side][0] += line["quantity"]
            entry[side][1] += line["amount"]
            entry[side][2] += line["total"]
            entry[2][side] = True
    rows = []
    for key in sorted(groups):
        bought, sold, seen = groups[key]
        if seen[0] and not seen[1] and not purchaseOnly:
            continue
        if seen[1] and not seen[0] and not salesOnly:
            continue
        closing = [b - s for b, s in zip(bought, sold)]
        rows.append(list(key) + [D(0)] * 3 + bought + sold + closing)
    return rows


def main():
    line = sys.stdin.buffer.readline(1024 * 1024)
    request = json.loads(line.decode("utf-8"))
    request_id = str(request.get("requestId", ""))

    def send(payload):
        payload = dict({"requestId": request_id}, **payload)
        sys.stdout.write(json.dumps(payload, ensure_ascii=False) + "\n")
        sys.stdout.flush()

    try:
        runtime_deps()
        files = request.get("files") or ["", ""]
        policy = request.get("invoicePolicy")
        notes = []
        one_book = bool(files[0]) and bool(files[1]) and os.path.exists(files[0]) and os.path.exists(files[1]) \
            and os.path.samefile(files[0], files[1])
        purchases = read_invoices(files[0], request["parser"], "purchase", policy, notes, one_book)
        send({"status": "progress", "stage": "read", "rows": len(purchases)})
        sales = read_invoices(files[1], request["parser"], "sales", policy, notes, one_book)
        send({"status": "progress", "stage": "read", "rows": len(purchases) + len(sales)})
        if not purchases and not sales:
            raise TurnoverError("未读取到商品明细，请检查进销项文件。")
        rows = grouped_rows(purchases, sales, request.get("dimensions") or [True] * 4,
                            request.get("purchaseOnly", True), request.get("salesOnly", True))
        send({"status": "progress", "stage": "group", "rows": len(purchases) + len(sales)})
        import openpyxl
        book = openpyxl.load_workbook(request["template"])
        sheet = book.worksheets[0]
        first = sheet.max_row + 1
        for offset, row in enumerate(rows):
            for column, value in enumerate(row, start=1):
                sheet.cell(first + offset, column, float(value) if isinstance(value, D) else value)
        send({"status": "progress", "stage": "write", "rows": len(rows)})
        book.save(request["output"])
        send({"status": "ok", "groups": len(rows), "notes": notes})
        return 0
    except TurnoverError as failure:
        send({"status": "error", "message": str(failure)})
    except Exception:
        send({"status": "error", "message": "商品周转导出失败，请检查文件后重试。"})
    return 1


if __name__ == "__main__":
    sys.exit(main())
