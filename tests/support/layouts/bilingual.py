"""Statements as listed groups and foreign-invested companies print them:
each name and heading with its English translation, and audited reports'
note marks and references beside the names.

The sheets are make_statement_layouts.py's (.cells, .numbers, .header_row,
.widths …). The translation stands beside the Chinese, after a line break
in its cell (as most bilingual workbooks have it), before it, in a column of
its own after each name column (项目 | Items | 期末余额 …) or on a row of its
own under each line; the company line reads 编制单位：Prepared by：…. Ten of
the balance lines' translations hold a hyphen (Non-current assets,
Short-term borrowings …). A reader takes every line by its Chinese name.
"""
from sheet_moves import shift_columns, shift_rows

ENGLISH = {
    "资产负债表": "Balance Sheet", "利润表": "Income Statement",
    "合并资产负债表": "Consolidated Balance Sheet", "合并利润表": "Consolidated Income Statement",
    "资产": "Assets", "负债和所有者权益（或股东权益）": "Liabilities and Owners' Equity", "项目": "Items",
    "行次": "Line", "附注": "Notes",
    "期末余额": "Closing balance", "年初余额": "Opening balance", "上年年末余额": "Last year-end",
    "本期金额": "Current period", "上期金额": "Prior period",
    "流动资产：": "Current assets:", "货币资金": "Cash and cash equivalents",
    "交易性金融资产": "Held-for-trading financial assets", "应收账款": "Accounts receivable",
    "预付账款": "Prepayments", "其他应收款": "Other receivables", "存货": "Inventories",
    "流动资产合计": "Total current assets", "非流动资产：": "Non-current assets:", "固定资产": "Fixed assets",
    "无形资产": "Intangible assets", "长期待摊费用": "Long-term prepaid expenses",
    "非流动资产合计": "Total non-current assets", "资产总计": "Total assets",
    "流动负债：": "Current liabilities:", "短期借款": "Short-term borrowings", "应付账款": "Accounts payable",
    "预收账款": "Advances from customers", "应付职工薪酬": "Employee benefits payable", "应交税费": "Taxes payable",
    "其他应付款": "Other payables", "流动负债合计": "Total current liabilities",
    "非流动负债：": "Non-current liabilities:", "长期借款": "Long-term borrowings",
    "非流动负债合计": "Total non-current liabilities", "负债合计": "Total liabilities",
    "所有者权益（或股东权益）：": "Owners' equity (or shareholders' equity):",
    "实收资本（或股本）": "Paid-in capital (or share capital)", "资本公积": "Capital reserve",
    "盈余公积": "Surplus reserve", "未分配利润": "Retained earnings",
    "归属于母公司所有者权益（或股东权益）合计": "Total equity attributable to owners of the parent",
    "少数股东权益": "Minority interests",
    "所有者权益（或股东权益）合计": "Total owners' equity (or shareholders' equity)",
    "负债和所有者权益（或股东权益）总计": "Total liabilities and owners' equity",
    "一、营业收入": "I. Revenue", "减：营业成本": "Less: Cost of sales", "税金及附加": "Taxes and surcharges",
    "销售费用": "Selling expenses", "管理费用": "General and administrative expenses",
    "研发费用": "Research and development expenses", "财务费用": "Financial expenses",
    "其中：利息费用": "Including: Interest expenses", "利息收入": "Interest income",
    "加：其他收益": "Add: Other income",
    "投资收益（损失以“－”号填列）": "Investment income (losses are listed with \"-\")",
    "信用减值损失（损失以“－”号填列）": "Credit impairment losses (losses are listed with \"-\")",
    "资产减值损失（损失以“－”号填列）": "Asset impairment losses (losses are listed with \"-\")",
    "二、营业利润（亏损以“－”号填列）": "II. Operating profit (losses are listed with \"-\")",
    "加：营业外收入": "Add: Non-operating income", "减：营业外支出": "Less: Non-operating expenses",
    "三、利润总额（亏损总额以“－”号填列）": "III. Total profit (total losses are listed with \"-\")",
    "减：所得税费用": "Less: Income tax expenses",
    "四、净利润（净亏损以“－”号填列）": "IV. Net profit (net losses are listed with \"-\")",
    "（一）按经营持续性分类": "(I) By continuity of operations",
    "1.持续经营净利润": "1. Net profit from continuing operations",
    "2.终止经营净利润": "2. Net profit from discontinued operations",
    "（二）按所有权归属分类": "(II) By ownership",
    "1.归属于母公司股东的净利润": "1. Net profit attributable to owners of the parent",
    "2.少数股东损益": "2. Minority interests' profit or loss",
}

LABEL = "编制单位："
PREPARED_BY = "Prepared by："


def _english(value):
    """The translation of a cell's words, its indent aside, or None."""
    return ENGLISH.get(value.strip(" \u3000")) if isinstance(value, str) else None


def _label_columns(sheet):
    return sorted(column for (row, column), value in sheet.cells.items()
                  if row == sheet.header_row and isinstance(value, str) and value.startswith(("资产", "负债", "项目")))


def _company_line(value, place):
    """The company line with its label in both languages: 编制单位：Prepared
    by：…, 编制单位 over Prepared by：…, Prepared by 编制单位：…; a table
    translated in a column or on rows of its own leaves it Chinese."""
    name = value[len(LABEL):]
    return {"beside": LABEL + PREPARED_BY + name, "break": LABEL[:-1] + "\n" + PREPARED_BY + name,
            "before": PREPARED_BY[:-1] + " " + LABEL + name}.get(place, value)


def translated(sheet, place):
    """The sheet with each translation where place says: "beside" (货币资金
    Cash and cash equivalents), "break" (after a line break in the cell),
    "before" (Cash and cash equivalents 货币资金), "column" (a column of its
    own after each name column, headed Items) or "row" (a row of its own
    under each line, headings too)."""
    labels = _label_columns(sheet)
    for position, value in list(sheet.cells.items()):
        if isinstance(value, str) and value.startswith(LABEL):
            sheet.cells[position] = _company_line(value, place)
    if place == "column":
        for column in reversed(labels):
            shift_columns(sheet, column + 1, 1)
            sheet.widths[column + 1] = 30
            for (row, at), value in list(sheet.cells.items()):
                english = _english(value) if at == column and row >= sheet.header_row else None
                if english:
                    sheet.cells[(row, column + 1)] = "Items" if row == sheet.header_row else english
        return sheet
    if place == "row":
        rows = sorted({row for row, _ in sheet.cells if row >= sheet.header_row})
        for row in reversed(rows):
            english = {column: _english(value) for (r, column), value in sheet.cells.items() if r == row}
            english = {column: text for column, text in english.items() if text}
            if not english:
                continue
            shift_rows(sheet, row + 1, 1)
            for column, text in english.items():
                sheet.cells[(row + 1, column)] = text
            if row == sheet.header_row:
                sheet.more_headings.add(row + 1)
        return sheet
    for position, value in list(sheet.cells.items()):
        english = _english(value)
        if not english:
            continue
        sheet.cells[position] = {"beside": value + " " + english, "break": value + "\n" + english,
                                 "before": english + " " + value}[place]
    # Columns as wide as their words in both languages.
    amounts = {column for _, column in sheet.numbers}
    for column in labels:
        sheet.widths[column] = sheet.widths.get(column, 34) * (3 if place == "before" else 2)
    if place != "break":
        for column in amounts:
            sheet.widths[column] = 32
    return sheet


def marked(sheet, mark, where):
    """Each line with an amount marked before (※货币资金, 注1：货币资金) or
    after its name (货币资金(五、1), 货币资金（注1）); a mark with {n} takes
    the line's number in the sheet."""
    labels = _label_columns(sheet)
    # A side's lines: its name column up to the next one.
    sides = {label: (label, (labels[i + 1] if i + 1 < len(labels) else 1 << 30)) for i, label in enumerate(labels)}
    number = 0
    for (row, column), value in sorted(sheet.cells.items()):
        if row <= sheet.header_row or column not in sides or not isinstance(value, str):
            continue
        first, last = sides[column]
        if not any(r == row and first < c < last for r, c in sheet.numbers):
            continue
        number += 1
        text = mark.format(n=number)
        indent = value[:len(value) - len(value.lstrip(" \u3000"))]
        core = value[len(indent):]
        sheet.cells[(row, column)] = indent + (text + core if where == "before" else core + text)
    return sheet


def in_both(text):
    """Whether a text holds Chinese and English words."""
    return any("\u4e00" <= ch <= "\u9fff" for ch in text) and any(ch.isascii() and ch.isalpha() for ch in text)
