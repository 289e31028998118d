"""The invoice detail workbook "发票明细.xlsx": one row per invoice, cell
comments with the source of each head value, and the item change trace."""

import decimal
import math
import os

import invoicebatch_model as model

HEAD_KEYS = [key for key, _ in model.HEAD]
ITEM_KEYS = [key for key, _ in model.ITEM]
ITEM_LABELS = dict(model.ITEM)
DEFAULT_TRADITIONAL = HEAD_KEYS + ["item_" + key for key in ITEM_KEYS]
DEFAULT_DIGITAL = list(model.DIGITAL) + ["item_" + key for key in ITEM_KEYS]
NUMERIC_HEAD = {"amount", "tax", "total"}
NUMERIC_ITEM = {"amount", "tax", "quantity", "price"}
NUMBER_FORMAT_ITEM = {"quantity", "price"}
NUMBER_LIMIT = model._decimal.Decimal(10) ** 12
MAX_ITEMS = 200


def _error(message):
    return model.BatchError(message)


def _text(value):
    return "" if value is None else str(value)


def _checked_options(records, options):
    lists = {}
    allowed = set(HEAD_KEYS) | set(ITEM_KEYS) | {"item_" + key for key in ITEM_KEYS}
    for kind, default in (("traditional", DEFAULT_TRADITIONAL), ("digital", DEFAULT_DIGITAL)):
        chosen = options.get(kind, default)
        if not isinstance(chosen, list) or any(not isinstance(k, str) or k not in allowed for k in chosen):
            raise _error("导出字段设置无效")
        lists[kind] = set(chosen)
    custom = options.get("custom") or []
    if len(custom) > 5:
        raise _error("自定义列最多5个")
    names = []
    for column in custom:
        name = _text(column.get("name")).strip()
        if not name or name in names:
            raise _error("自定义列名不能为空或重复")
        names.append(name)
    for column in custom:
        width = _text(column.get("width")).strip()
        if width:
            value = model.decimal(width)
            if value is None or not 2 <= value <= 80:
                raise _error("列宽须为2至80或留空")
    if options.get("allItems", True) is False:
        item_count = 1
    else:
        item_count = max([len(r.get("items") or []) for r in records] + [1])
    if item_count > MAX_ITEMS:
        raise _error("单条记录商品超过200项，请缩小批次")
    return lists, custom, item_count


def _shortest(value):
    if value is None or value == "":
        return ""
    try:
        number = float(value)
    except (TypeError, ValueError):
        return _text(value)
    if not math.isfinite(number):
        return _text(value)
    # The shortest digits that read back to the same number, written out
    # without an exponent (1e-05 shows as 0.00001).
    text = format(decimal.Decimal(repr(number)), "f")
    return text[:-2] if text.endswith(".0") else text


def export_excel(records, path, options):
    import xlsxwriter

    model.validate_records(records)
    options = options or {}
    lists, custom, item_count = _checked_options(records, options)
    custom_before = options.get("customBefore", False) is True

    workbook = xlsxwriter.Workbook(path, {"strings_to_formulas": False, "strings_to_urls": False,
                                          "strings_to_numbers": False})
    header = workbook.add_format({"bold": True, "bg_color": "#DCEAF7", "border": 1, "text_wrap": True,
                                  "valign": "vcenter"})
    text = workbook.add_format({"num_format": "@", "border": 1, "valign": "top", "text_wrap": True})
    money = workbook.add_format({"num_format": "0.00", "border": 1, "valign": "top"})
    number = workbook.add_format({"num_format": "0.############", "border": 1, "valign": "top"})
    hint = workbook.add_format({"num_format": "@", "border": 1, "text_wrap": True, "font_color": "#9C3300",
                                "bg_color": "#FFF4E5"})

    chosen_any = lists["traditional"] | lists["digital"]
    columns = [("serial", None, "序号")]
    custom_columns = [("custom", column, _text(column.get("name"))) for column in custom]
    if custom_before:
        columns += custom_columns
    columns += [("head", key, label) for key, label in model.HEAD if key in chosen_any]
    for n in range(1, item_count + 1):
        columns += [("item", (n, key), "%s_%d" % (ITEM_LABELS[key], n)) for key in ITEM_KEYS
                    if "item_" + key in chosen_any]
    if not custom_before:
        columns += custom_columns
    columns += [("source", None, "来源文件"), ("hints", None, "核对提示"), ("review", None, "人工核对")]

    sheet = workbook.add_worksheet("发票明细")
    sheet.set_row(0, 32)
    for c, (_, _, title) in enumerate(columns):
        sheet.set_column(c, c, 18)
        sheet.write_string(0, c, title, header)
    sheet.freeze_panes(1, 1)
    sheet.autofilter(0, 0, len(records), len(columns) - 1)

    def put(row, col, value, numeric, number_format=False, hint_cell=False):
        value = _text(value)
        if numeric:
            parsed = model.decimal(value) if value else None
            if parsed is not None and abs(parsed) < NUMBER_LIMIT:
                sheet.write_number(row, col, float(parsed), number if number_format else money)
                return
        if hint_cell and value:
            sheet.write_string(row, col, value, hint)
        else:
            sheet.write_string(row, col, value, text)

    for n, record in enumerate(records, start=1):
        kind = record.get("kind")
        if kind not in ("traditional", "digital"):
            raise ValueError("unknown invoice kind")
        chosen = lists[kind]
        fields = record.get("fields") or {}
        items = record.get("items") or []
        evidence = record.get("evidence") or {}
        original = record.get("originalFields") or {}
        for c, (what, key, _) in enumerate(columns):
            if what == "serial":
                sheet.write_number(n, c, n, number)
            elif what == "head":
                value = fields.get(key) if key in chosen else ""
                put(n, c, value, key in NUMERIC_HEAD)
                if key in evidence:
                    source = evidence[key] or {}
                    page = source.get("page")
                    sheet.write_comment(n, c, "来源第%s页；原文：%s\n初始识别：%s\n本次采用：%s" % (
                        "?" if page is None else page, _text(source.get("text")), _text(original.get(key)),
                        _text(fields.get(key))))
            elif what == "item":
                index, field = key
                value = ""
                if "item_" + field in chosen and index <= len(items):
                    value = (items[index - 1] or {}).get(field)
                put(n, c, value, field in NUMERIC_ITEM, field in NUMBER_FORMAT_ITEM)
            elif what == "custom":
                put(n, c, key.get("value"), False)
                width = _text(key.get("width")).strip()
                if width:
                    sheet.set_column(c, c, float(model.decimal(width)))
                else:
                    sheet.set_column(c, c, min(50, max(12, 2 * len(_text(key.get("name"))) + 2)))
            elif what == "source":
                put(n, c, os.path.basename(_text(record.get("path"))), False)
            elif what == "hints":
                put(n, c, "；".join(_text(w) for w in record.get("warnings") or []), False, hint_cell=True)
                sheet.set_column(c, c, 40)
            else:
                put(n, c, "已人工核对" if record.get("reviewed") is True else "未人工核对", False)
    sheet.set_landscape()
    sheet.set_paper(9)
    sheet.fit_to_pages(1, 0)
    sheet.repeat_rows(0)

    trace = workbook.add_worksheet("商品修改追溯")
    titles = ["导入记录", "来源文件", "商品标识", "状态", "来源页", "来源位置Y", "字段", "初始识别", "本次采用"]
    for c, title in enumerate(titles):
        trace.write_string(0, c, title, header)
        trace.set_column(c, c, 18 if c < 7 else 35)
    trace.freeze_panes(1, 0)
    row = 0
    for n, record in enumerate(records, start=1):
        recognised = {i.get("id"): i for i in record.get("originalItems") or [] if i.get("id")}
        current = {i.get("id"): i for i in record.get("items") or [] if i.get("id")}
        ids = [i.get("id") for i in record.get("originalItems") or [] if i.get("id")]
        ids += [i for i in (x.get("id") for x in record.get("items") or []) if i and i not in recognised]
        seen = set()
        name = os.path.basename(_text(record.get("path")))
        for item_id in ids:
            if item_id in seen:
                continue
            seen.add(item_id)
            before = recognised.get(item_id)
            after = current.get(item_id)
            source = ((before or {}).get("source") if before else None) or (after or {}).get("source") or {}
            if before is None:
                state = "新增"
            elif after is None:
                state = "删除"
            elif any(_text(before.get(k)) != _text(after.get(k)) for k in ITEM_KEYS):
                state = "修改"
            else:
                state = "保留"
            for key in ITEM_KEYS:
                row += 1
                cells = [str(n), name, item_id, state, _text(source.get("page")), _shortest(source.get("y")),
                         ITEM_LABELS[key], _text((before or {}).get(key)), _text((after or {}).get(key))]
                for c, value in enumerate(cells):
                    trace.write_string(row, c, value, text)
    trace.autofilter(0, 0, max(row, 1), len(titles) - 1)
    workbook.close()
