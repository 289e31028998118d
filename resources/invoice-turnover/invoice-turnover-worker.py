"""Goods turnover: the purchase and the sales invoice workbooks, read through
the spreadsheet worker, grouped into goods by the chosen attributes and
written into the turnover template.

Request (one line on standard input): requestId, files [purchase, sales],
parser, template, output, progress, dimensions [name, spec, unit, price],
purchaseOnly, salesOnly. Answer lines on standard output: progress
{requestId, status "progress", stage, rows}, then {requestId, status "ok"}
or {requestId, status "error", message}. The report centre loads this file
as a module for read_invoices and grouped_rows."""

import decimal
import json
import os
import subprocess
import sys

# openpyxl takes numpy whenever it can be imported, and numpy's start-up (a
# BLAS thread for every core) costs more than the reader itself; nothing here
# computes with it.
sys.modules.setdefault("numpy", None)

HEADER_ROWS = 30
WORKER_SECONDS = 120
ALIASES = {
    "name": ("货物或应税劳务名称", "商品名称", "项目名称", "货物或应税劳务、服务名称"),
    "spec": ("规格型号",),
    "unit": ("单位",),
    "quantity": ("数量",),
    "price": ("单价",),
    "amount": ("金额", "不含税金额"),
    "total": ("价税合计", "含税金额"),
}
D = decimal.Decimal


class TurnoverError(Exception):
    pass


def runtime_deps():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(sys.executable))))
    deps = os.path.join(root, "payslip-deps")
    if os.path.isdir(deps) and deps not in sys.path:
        sys.path.insert(0, deps)


def number(text):
    text = str(text or "").replace(",", "").replace("，", "").strip()
    try:
        return D(text) if text else D(0)
    except decimal.InvalidOperation:
        return D(0)


def sheet_rows(sheet):
    rows = {}
    for cell in sheet.get("cells") or []:
        value = cell.get("text")
        if value is None and "number" in cell:
            value = format(D(repr(cell["number"])).normalize(), "f")
        rows.setdefault(int(cell.get("row", 0)), {})[int(cell.get("column", 0))] = str(value or "").strip()
    return [rows[r] for r in sorted(rows)]


def find_columns(rows):
    for index, row in enumerate(rows[:HEADER_ROWS]):
        columns = {}
        for column, text in row.items():
            compact = "".join(text.split())
            for key, names in ALIASES.items():
                if compact in names and key not in columns:
                    columns[key] = column
        if "name" in columns and ("quantity" in columns or "amount" in columns):
            return index, columns
    return None, None


def read_invoices(path, parser):
    """The goods lines of one invoice workbook: dicts of name, spec, unit,
    price, quantity, amount and total (decimals for the last four)."""
    if not path:
        return []
    request = json.dumps({"schemaVersion": 1, "requestId": "turnover", "path": path}, ensure_ascii=False)
    completed = subprocess.run([parser], input=request.encode("utf-8"), stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, timeout=WORKER_SECONDS,
                               creationflags=getattr(subprocess, "CREATE_NO_WINDOW", 0))
    try:
        answer = json.loads(completed.stdout.decode("utf-8"))
    except ValueError:
        answer = {}
    if answer.get("status") != "ok":
        message = ((answer.get("error") or {}).get("message")) or "发票文件无法读取，请检查文件后重试。"
        raise TurnoverError(message)
    lines = []
    for sheet in (answer.get("workbook") or {}).get("sheets") or []:
        rows = sheet_rows(sheet)
        header, columns = find_columns(rows)
        if header is None:
            continue
        for row in rows[header + 1:]:
            name = row.get(columns["name"], "")
            if not name or name == "合计" or name.startswith("合计"):
                continue
            lines.append({"name": name, "spec": row.get(columns.get("spec"), ""), "unit": row.get(columns.get("unit"), ""),
                          "price": number(row.get(columns.get("price"))), "quantity": number(row.get(columns.get("quantity"))),
                          "amount": number(row.get(columns.get("amount"))), "total": number(row.get(columns.get("total")))})
        break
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
        purchases = read_invoices(files[0], request["parser"])
        send({"status": "progress", "stage": "read", "rows": len(purchases)})
        sales = read_invoices(files[1], request["parser"])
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
        send({"status": "ok", "groups": len(rows)})
        return 0
    except TurnoverError as failure:
        send({"status": "error", "message": str(failure)})
    except Exception:
        send({"status": "error", "message": "商品周转导出失败，请检查文件后重试。"})
    return 1


if __name__ == "__main__":
    sys.exit(main())
