"""The variants of kind reports: a source's statements as a listed
company's annual report prints them, and as a PDF-to-Excel conversion of
that print gives them back (a sheet a page, a row a printed line).

Each statement begins right below the end of the one before, on the same
page, and runs on to the next page without its title or heading row; the
signatures (公司负责人：… 主管会计工作负责人：… 会计机构负责人：…) stand
under each, the report's running header and the page's number (N / M) on
every page. The makers:
  shared-pages       the statements so, every name on one line;
  wrapped-first      a narrow name column: every long name the forms know
                     (or cut inside its remark) over two lines, its
                     amounts on the first;
  wrapped-last       the same, its amounts on the last;
  long-report        inside a whole report, the amounts headed by their
                     dates: a cover, the highlights (本期比上年同期增减(%)),
                     revenue by product ("增加0.14个百分点"), the
                     shareholders, the audit report with its date, then
                     二、财务报表, then the notes' tables;
  group-and-parent   the group's statements (合并…) and the parent's own
                     (母公司…, its figures twice the group's) in the
                     reports' order: the truth the group's set, the
                     company-closure page right to refuse naming both.
The truth is the source's own figures; a name wrapped is still its name.
"""
import re

import form_table
import statement_forms as forms
from make_statement_layouts import Sheet
import variant_kinds as kinds
from variant_kinds import PRINT, WORKBOOK, in_unit, truth_of, view
from variant_sheets import other_head, plain, texts
from variant_tables import cash_flow_lines

# The printed lines a page holds below its running header.
LINES_PER_PAGE = 38
# The first page's number in the report, and the report's pages.
FIRST_PAGE = 61
REPORT_PAGES = 196
# A statement whose amounts the variants find on fewer lines is printed otherwise.
FEWEST_LINES_WITH_AMOUNTS = 5
# A narrow name column: the glyphs of a name's first line.
NARROW = 11
SIGNATURES = ("公司负责人：周立新", "主管会计工作负责人：孙海燕", "会计机构负责人：钱丽")
UNITS = {1: "元", 1000: "千元", 10000: "万元"}
LABELS = ("shared-pages", "wrapped-first", "wrapped-last", "long-report", "group-and-parent")
# A report is printed by its own printer; an office suite's print of its
# conversion is no report.
kinds.UNPRINTED = kinds.UNPRINTED + LABELS
CLOSING_MARKS = "）)”’」』"
OPENING = "（(“"
CLOSING = "）)”"


def form_names():
    """The canonical names of every line of the product's forms."""
    if not hasattr(form_names, "names"):
        names = set()
        for entry in form_table.table():
            for line in entry["lines"]:
                names.update(form_table.names_of(line))
        form_names.names = names
    return form_names.names


def open_marks(text):
    return sum(1 for c in text if c in OPENING) - sum(1 for c in text if c in CLOSING)


def wrapped(name, width):
    """The name's two printed lines in a column of width glyphs, or None
    where it fits or the cut would leave a rest no reader can tell: a rest
    is told where together they make a form's line or the first line leaves
    a bracket open. A closing mark never begins a line."""
    text = "".join(name.split())
    # A name and its translation are cut as their words run, not here.
    if len(text) <= width or re.search("[A-Za-z]", text):
        return None
    cut = width
    while cut > 1 and text[cut] in CLOSING_MARKS:
        cut -= 1
    first, rest = text[:cut], text[cut:]
    whole = forms.canonical(text.replace("(", "（").replace(")", "）"))
    if whole in form_names() and forms.canonical(first) != whole or open_marks(first) > 0:
        return first, rest
    return None


class Block:
    """One statement as the report prints it: its title, its head (the
    date, the company and the unit), its heading and its lines."""

    def __init__(self, title, head, heading, lines):
        self.title, self.head, self.heading, self.lines = title, head, heading, lines


def side_columns(statement, side):
    """The amount columns of a side of the statement (0 the first), by its heading row."""
    heads = texts(statement.sheet, statement.header_row)
    start = statement.columns[side]
    end = statement.columns[side + 1] if side + 1 < len(statement.columns) else 10 ** 6
    return [column for column, text in sorted(heads.items())
            if start < column < end and plain(text) and not other_head(text)]


def block_of(source, statement, title, factor=1.0):
    """The statement's block: its lines side by side read one side after
    the other, each with its amounts (figures times factor)."""
    sheet = statement.sheet
    heads = texts(sheet, statement.header_row)
    columns = side_columns(statement, 0)
    heading = [heads.get(column, "") for column in columns]
    lines = []
    for side in range(len(statement.columns)):
        amounts = side_columns(statement, side)
        for line in statement.lines:
            if line.column != statement.columns[side]:
                continue
            values = []
            for column in amounts:
                value = sheet.cells.get((line.row, column))
                if isinstance(value, float):
                    values.append(round(value * factor, sheet.places))
                elif isinstance(value, str) and value.strip() and factor == 1.0:
                    values.append(value)
                else:
                    values.append(None)
            lines.append((line.name, values))
        # The rest of the side's last name on the row under it (a
        # conversion's), which the source's lines leave out.
        last = [line for line in statement.lines if line.column == statement.columns[side]][-1:]
        rest = sheet.cells.get((last[0].row + 1, last[0].column)) if last else None
        if isinstance(rest, str) and forms.canonical("".join((last[0].name + rest).split())) in form_names():
            lines.append((rest, [None, None]))
    company = source.truth.get("company") or ""
    unit = UNITS.get(source.scale, "元")
    day = source.truth.get("reportDate") or ""
    year, month, date = (day.split("-") + ["", "", ""])[:3]
    dated = "%s年%d月%d日" % (year, int(month), int(date)) if date else day
    period = "%s年1—%d月" % (year, int(month)) if date else day
    head = [dated if statement.kind == "balance" else period, "编制单位：%s" % company, "单位：%s 币种：人民币" % unit]
    return Block(title, head, heading, lines)


def cash_flow_block(source, income, title, factor):
    """The cash-flow statement the reports print after the income
    statements, under the income statement's heading."""
    sheet = income.sheet
    lines = []
    for name, values in cash_flow_lines(source.truth) or []:
        lines.append((name, [None, None] if values is None
                      else [round(in_unit(source, sheet, value) * factor, sheet.places) for value in values]))
    block = block_of(source, income, title, factor)
    block.lines = lines
    return block


def blocks(source, scopes, cash_flow=True):
    """The statements' blocks in the reports' order: each balance sheet,
    then each income statement, then each cash-flow statement, of each
    scope (title prefix, factor)."""
    _, balance, income = view(source)
    out = []
    for statement, title in ((balance, "资产负债表"), (income, "利润表")):
        for prefix, factor in scopes:
            out.append(block_of(source, statement, prefix + title, factor))
    if cash_flow and cash_flow_lines(source.truth):
        for prefix, factor in scopes:
            out.append(cash_flow_block(source, income, prefix + "现金流量表", factor))
    return out


def printable_source(source):
    """Whether the source's statements print so: two amount columns on
    every side (a source of three years, or of one, is another report),
    and its lines' amounts found (amounts typed with words beside them are
    a form of their own)."""
    _, balance, income = view(source)
    return all(len(side_columns(statement, side)) == 2
               for statement in (balance, income) for side in range(len(statement.columns))) and all(
        sum(1 for line in statement.lines if line.amounts) >= FEWEST_LINES_WITH_AMOUNTS
        for statement in (balance, income))


class Printed:
    """The report's printed lines in order: (kind, cells) with kind one of
    title, text, heading, line, rest; cells {column: value}. Columns: 0 the
    names, 1 the notes' references, 2 and 3 the amounts."""

    def __init__(self):
        self.rows = []

    def add(self, kind, cells):
        self.rows.append((kind, cells))


CURRENT = re.compile(r"^(?:期末|年末|本期|本年)")
PRIOR = re.compile(r"^(?:期初|年初|上年|上期)")


def dated_heading(block, day):
    """The amounts' headings as listed companies head them: the year-ends
    (2024年12月31日 | 2023年12月31日) or the years (2024年度 | 2023年度), in the
    order the block's own words give them; the block's own where they are
    no year's and the year before's (本月, 累计, dates)."""
    year, month, date = (day.split("-") + ["", "", ""])[:3]
    words = [plain(text) for text in block.heading]
    if (month, date) != ("12", "31") or len(words) != 2 or any("月" in word or "累计" in word for word in words):
        return block.heading
    prior = str(int(year) - 1)
    dates = (["%s年12月31日" % year, "%s年12月31日" % prior] if block.title.endswith("资产负债表")
             else ["%s年度" % year, "%s年度" % prior])
    if CURRENT.match(words[0]) and PRIOR.match(words[1]):
        return dates
    if PRIOR.match(words[0]) and CURRENT.match(words[1]):
        return dates[::-1]
    return block.heading


def print_block(printed, block, wrap, amounts_last, heading=None):
    heading = heading or block.heading
    printed.add("title", {0: block.title})
    printed.add("text", {0: block.head[0]})
    printed.add("text", {0: block.head[1], 3: block.head[2]})
    printed.add("heading", {0: "项目", 1: "附注", 2: heading[0] if heading else "",
                            3: heading[1] if len(heading) > 1 else ""})
    before = ""
    for number, (name, values) in enumerate(block.lines):
        amounts = {2 + place: value for place, value in enumerate(values) if value is not None}
        reference = {1: "七、%d" % (number + 1)} if amounts and number % 3 == 0 else {}
        figures = dict(reference)
        figures.update(amounts)
        parts = wrapped(name, NARROW) if wrap else None
        # A name the source itself wraps (a conversion's rest on a row of its own) stays with its line.
        if not amounts and before and forms.canonical(before + name) in form_names():
            printed.add("rest", {0: name})
        elif not parts:
            printed.add("line", {0: name} | figures)
        elif amounts_last:
            printed.add("rest", {0: parts[0]})
            printed.add("line", {0: parts[1]} | figures)
        else:
            printed.add("line", {0: parts[0]} | figures)
            printed.add("rest", {0: parts[1]})
        before = "".join(name.split()) if amounts else ""
    printed.add("text", {0: SIGNATURES[0], 2: SIGNATURES[1], 3: SIGNATURES[2]})


# ---------------------------------------------------------------- around the statements

def report_before(printed, source, terms=False):
    """The pages before the statements: a cover, the terms and the
    company's profile (where asked for), the highlights, revenue by
    product, the shareholders and the audit report."""
    company = source.truth.get("company") or ""
    year = (source.truth.get("reportDate") or "2024")[:4]
    printed.add("title", {0: company})
    printed.add("title", {0: "%s年年度报告" % year})
    if terms:
        report_terms(printed, source)
    printed.add("text", {0: "第二节 公司简介和主要财务指标"})
    printed.add("text", {0: "一、主要会计数据和财务指标"})
    printed.add("heading", {0: "项目", 1: "", 2: "%s年" % year, 3: "本期比上年同期增减(%)"})
    printed.add("line", {0: "营业收入（元）", 2: 186420530.60, 3: "12.35"})
    printed.add("line", {0: "归属于上市公司股东的净利润（元）", 2: 19586586.26, 3: "-3.08"})
    printed.add("line", {0: "总资产（元）", 2: 218608993.07, 3: "8.41"})
    printed.add("text", {0: "二、主营业务分行业、分产品、分地区情况"})
    printed.add("heading", {0: "项目", 1: "毛利率(%)", 2: "本期数", 3: "上年同期数", 4: "毛利率比上年增减"})
    printed.add("line", {0: "精密部件", 1: "21.62", 2: 91620415.36, 3: 82406315.27, 4: "增加0.14个百分点"})
    printed.add("line", {0: "装配服务", 1: "18.05", 2: 24806315.27, 3: 25618402.15, 4: "减少1.06个百分点"})
    printed.add("text", {0: "说明：境外收入主要来自东南亚客户，报告期内同比增长较快，主要系新增订单所致。"})
    printed.add("text", {0: "三、前十名股东持股情况"})
    printed.add("heading", {0: "股东名称", 1: "", 2: "期末持股数量", 3: "比例(%)"})
    printed.add("line", {0: "华元投资控股有限公司", 2: 48000000.0, 3: "30.00"})
    printed.add("line", {0: "中盛人寿保险股份有限公司", 2: 9600000.0, 3: "6.00"})
    printed.add("text", {0: "四、主要控股参股公司：%s（香港）有限公司、%s配套科技有限公司" % (company[:2], company[:2])})
    printed.add("break", {})
    printed.add("text", {0: "第十节 财务报告"})
    printed.add("text", {0: "一、审计报告"})
    printed.add("text", {0: "我们审计了%s（以下简称“公司”）财务报表，包括%s年12月31日的合并及母公司资产负债表，" % (company, year)})
    # The sentence's mark a box of its own, as some writers set it.
    printed.add("text", {0: "%s年度的合并及母公司利润表以及相关财务报表附注" % year, 1: "。"})
    printed.add("text", {0: "信和正会计师事务所（特殊普通合伙）", 3: "中国注册会计师：吴明"})
    printed.add("text", {3: "%s年4月18日" % (int(year) + 1)})
    printed.add("text", {0: "二、财务报表"})


def report_terms(printed, source):
    """The report's terms and the company's profile, each a line of words
    about 公司 naming a company after its colon: the issuer, a subsidiary,
    the parent."""
    company = source.truth.get("company") or ""
    printed.add("text", {0: "释义"})
    printed.add("text", {0: "公司、本公司：指 %s" % company})
    printed.add("text", {0: "%s香港：指 %s（香港）有限公司" % (company[:2], company[:2])})
    printed.add("text", {0: "公司的中文名称：%s" % company})
    printed.add("text", {0: "本公司的母公司情况：华元投资控股有限公司"})


def report_after(printed, source):
    """The notes after the statements: their heading and a table of one line's breakdown."""
    printed.add("text", {0: "七、合并财务报表项目注释"})
    printed.add("text", {0: "1、货币资金"})
    printed.add("heading", {0: "项目", 1: "", 2: "期末余额", 3: "期初余额"})
    printed.add("line", {0: "库存现金", 2: 12406.15, 3: 10218.36})
    printed.add("line", {0: "银行存款", 2: 2406815.37, 3: 1815406.28})
    printed.add("line", {0: "合计", 2: 2419221.52, 3: 1825624.64})


# ---------------------------------------------------------------- pages

def kept_together(rows, cut):
    """Whether a page cut before rows[cut] parts what a print keeps on one
    page: a name's two lines, a title and its head down to its heading."""
    if "rest" in (rows[cut][0], rows[cut - 1][0]) or rows[cut - 1][0] == "heading":
        return True
    for back in range(1, 5):
        kind = rows[cut - back][0] if cut - back >= 0 else None
        if kind == "title":
            return rows[cut][0] in ("text", "heading", "title")
        if kind != "text":
            return False
    return False


def pages(source, printed, narrow):
    """The printed lines cut into pages: a sheet a page, its running header
    atop it and its number (N / M) at its foot."""
    company = source.truth.get("company") or ""
    year = (source.truth.get("reportDate") or "2024")[:4]
    rows = printed.rows
    # A table's row stays whole on its page (a name's two lines together),
    # and a title with the head and heading under it.
    # A title takes two lines' room.
    cuts = [0]
    while True:
        room, cut = LINES_PER_PAGE, cuts[-1]
        while cut < len(rows) and room >= (2 if rows[cut][0] == "title" else 1) and not (
                rows[cut][0] == "break" and cut > cuts[-1]):
            room -= 2 if rows[cut][0] == "title" else 1
            cut += 1
        if cut >= len(rows):
            break
        if rows[cut][0] != "break":
            while cut - 1 > cuts[-1] and kept_together(rows, cut):
                cut -= 1
        cuts.append(cut)
    cuts.append(len(rows))
    # Every page as wide as the report's widest table, as one print sets them.
    last = max(column for _, cells in rows for column in cells)
    rows = [(kind, cells) if kind != "break" else ("text", {}) for kind, cells in rows]
    out = []
    for number in range(len(cuts) - 1):
        page = Sheet("Table %d" % (number + 1))
        page.formats = {}
        page.title_rows = set()
        page.header_row = None
        page.negatives = "minus"
        page.places = max(2, min(4, source.sheets[0].places if source.sheets else 2))
        page.widths = {0: 18 if narrow else 34, 1: 8, 2: 20, 3: 20, 4: 16}
        page.cells[(0, last)] = "%s %s年年度报告" % (company, year)
        page.page_mark = "%d / %d" % (FIRST_PAGE + number, REPORT_PAGES)
        for at, (kind, cells) in enumerate(rows[cuts[number]:cuts[number + 1]]):
            row = at + 1
            for column, value in cells.items():
                if value is None or value == "":
                    continue
                page.cells[(row, column)] = value
                if isinstance(value, float) or (column >= 2 and kind == "line"):
                    page.numbers.add((row, column))
            if kind == "title":
                page.title_rows.add(row)
                page.merges.append((row, 0, row, 3))
            elif kind == "heading":
                if page.header_row is None:
                    page.header_row = row
                else:
                    page.more_headings.add(row)
        out.append(page)
    return out


def report(source, wrap=False, amounts_last=False, around=False, scopes=(("", 1.0),), cash_flow=True, terms=False):
    printed = Printed()
    if around:
        report_before(printed, source, terms)
    for block in blocks(source, scopes, cash_flow):
        # A whole report heads its amounts by their dates.
        heading = dated_heading(block, source.truth.get("reportDate") or "") if around else None
        print_block(printed, block, wrap, amounts_last, heading)
    if around:
        report_after(printed, source)
    return pages(source, printed, wrap)


def reports_makers(source):
    def make(**kind):
        def build():
            truth = truth_of(source)
            if kind.get("scopes"):
                truth["choiceNoted"] = "已采用合并报表"
                truth["closureRefusal"] = "同时含合并资产负债表"
            return report(source, **kind), truth
        return build

    group = (("合并", 1.0), ("母公司", 2.0))
    makers = list(zip(LABELS, ({}, {"wrap": True}, {"wrap": True, "amounts_last": True}, {"around": True},
                                {"scopes": group})))
    out = []
    if not printable_source(source):
        return out
    for label, kind in makers:
        for writer in (PRINT, WORKBOOK):
            # The parent's figures are the group's doubled: numbers only.
            if (label == "long-report" and writer == WORKBOOK) or (kind.get("scopes") and source.text_amounts):
                continue
            out.append((label, writer, make(**kind)))
    return out
