"""Invoice books of 杭州青禾科技有限公司 as bookkeepers keep them, written by
XlsxWriter, with book_sheets.json saying what each reads as (the side, rows,
invoices, 金额 | 税额 | 价税合计 and words its notes must hold):

  book_both_names.xlsx      Sheet1 the sales, Sheet2 the purchases, one
                            heading of the parties' names only: as the sales,
                            Sheet1 alone; as the purchases, Sheet2 alone
  book_both_one_id_blank.xlsx  the same with the tax ids, one buyer's id of
                            the purchases left blank
  book_sister_sheet.xlsx    the company's sales, then a sister company's
                            (杭州青禾电子有限公司) under the same heading
  book_hidden_draft.xlsx    4月 and 5月, and a hidden sheet 草稿 of the same
                            heading
  book_year_pasted.xlsx     4月 and 5月, then 全年 holding their lines again
                            pasted as values (the day alone, 2025/04/03;
                            税率 0.13)
  book_cumulative.xlsx      4月, and 4-5月 holding April's lines again and May's
  book_month_repeats_a_row.xlsx  4月, and 5月 repeating one of April's
                            invoices: May read, that invoice once
  book_bare_line_sheet.xlsx 4月 ending in a voided invoice, 5月 beginning with
                            a goods line that names no invoice (a line of
                            its own, never the voided invoice's)
  summary_block_sales.xlsx  the list, then a block 按购买方汇总 with a
                            heading of its own (购买方名称 | 份数 | 金额 | 税额
                            | 价税合计) and its 合计
  summary_rows_sales.xlsx   the list, then 发票份数： | 5, 金额合计：, 税额合计：,
                            价税合计：, 制表人：
  stacked_half_titles_sales.xlsx  April and May stacked, May's heading with
                            half its cells known titles (the others worded
                            as no list words them)
  rate_pairs_sales.xlsx     a register of a row an invoice, 税率13% and
                            税率6% each over 金额 | 税额 (an invoice of both
                            rates filling both pairs)
  wrapped_names_sales.xlsx  long goods names going on in a row of their own
  double_mark_sales.xlsx    one line's 金额 printed △1,000.00- (two minus
                            marks: unread, counted 0 and said)
  party_blocks_purchase.xlsx    销售方信息 and 购买方信息 over 名称 | 纳税人识别号
  issuer_receiver_purchase.xlsx 开票方名称 | 开票方纳税人识别号 | 受票方名称 …
  spaced_amounts_purchase.xlsx  amounts typed with U+00A0, U+2009 and U+202F
                            as the thousands separators
"""
import json
import os

import xlsxwriter

COMPANY = ("杭州青禾科技有限公司", "91330106MA2H8QX01K")
SISTER = ("杭州青禾电子有限公司", "91330106MA2H9RT02M")
BUYERS = [("杭州云帆贸易有限公司", "91330100MA27W1C0XA"), ("宁波港湾物流有限公司", "91330201MA2AF3L52B"),
          ("上海启明软件有限公司", "91310115MA1K4Q2X3C")]
SUPPLIERS = [("苏州金桥精密机械有限公司", "91320505MA1X2B3C4D"), ("无锡东方电子材料有限公司", "91320211MA1Y5F6G7H")]
# (number, day, party, [(goods, 金额 in cents, rate %)])
SALES = [
    ("25332000000090000001", "2025-04-03", 0, [("*软件开发服务*定制开发费", 1200000, 6)]),
    ("25332000000090000002", "2025-04-17", 1, [("*电子元件*高精度贴片电容器组件", 860000, 13),
                                              ("*信息技术服务*安装服务", 120000, 6)]),
    ("25332000000090000003", "2025-04-28", 2, [("*信息技术服务*数据中心运行维护服务", 450000, 6)]),
    ("25332000000090000004", "2025-05-09", 0, [("*电子元件*工业级温度传感器模块", 2310000, 13)]),
    ("25332000000090000005", "2025-05-26", 1, [("*软件维护服务*维护费", 300000, 6)]),
]
SISTER_SALES = [("25332000000091000001", "2025-04-11", 2, [("*电子元件*连接器", 5000000, 13)])]
DRAFT = [("25332000000099000001", "2025-05-30", 2, [("*电子元件*连接器", 9900000, 13)])]
PURCHASES = [
    ("25322000000080000011", "2025-04-02", 0, [("*机械设备*数控车床", 3800000, 13)]),
    ("25322000000080000012", "2025-04-21", 1, [("*电子元件*陶瓷基板", 1250050, 13)]),
    ("25322000000080000013", "2025-05-14", 0, [("*机械设备*夹具", 86000, 13)]),
]
WRAP = 10   # a goods name longer than this goes on in a row of its own
TIMES = ["10:26:05", "15:02:47", "09:41:18", "16:55:30", "11:08:52"]


def tax_of(cents, rate):
    return (cents * rate + 50) // 100


def y(cents):
    return round(cents / 100, 2)


def april(invoices):
    return [i for i in invoices if i[1][5:7] == "04"]


def may(invoices):
    return [i for i in invoices if i[1][5:7] == "05"]


def truth(invoices, side, rows=None, notes=(), skipped=0, goods=None):
    """skipped: 金额 cents of lines that count 0 (an amount no rule reads);
    goods: the goods the turnover groups the lines into (their names, one
    where the list names none)"""
    lines = [line for invoice in invoices for line in invoice[3]]
    amount = sum(cents for _, cents, _ in lines)
    tax = sum(tax_of(cents, rate) for _, cents, rate in lines)
    return {"side": side, "rows": len(lines) if rows is None else rows, "invoices": len(invoices),
            "amount": y(amount - skipped), "tax": y(tax), "gross": y(amount + tax), "notes": list(notes),
            "goods": len({name for name, _, _ in lines}) if goods is None else goods}


SALES_HEAD = ["序号", "数电发票号码", "开票日期", "购买方名称", "购买方纳税人识别号", "销售方名称", "销售方纳税人识别号", "项目名称",
              "金额", "税率", "税额", "价税合计", "发票状态"]


def sales_rows(invoices, seller=COMPANY, times=False, pasted=False, status="正常"):
    rows = []
    for number, day, party, lines in invoices:
        for goods, cents, rate in lines:
            date = day + (" " + TIMES[len(rows) % len(TIMES)] if times else "")
            rows.append([len(rows) + 1, number, date.replace("-", "/") if pasted else date, BUYERS[party][0],
                         BUYERS[party][1], seller[0], seller[1], goods, y(cents),
                         rate / 100 if pasted else "%d%%" % rate, y(tax_of(cents, rate)),
                         y(cents + tax_of(cents, rate)), status])
    return rows


def write(folder, name, sheets):
    """sheets: [(name, rows, options)]; options: hidden, heads (rows in bold),
    merges [(r1, c1, r2, c2)]"""
    book = xlsxwriter.Workbook(os.path.join(folder, name))
    money = book.add_format({"num_format": "#,##0.00"})
    for title, rows, options in sheets:
        sheet = book.add_worksheet(title)
        for r, row in enumerate(rows):
            for c, value in enumerate(row or []):
                if value is None or value == "":
                    continue
                if isinstance(value, float):
                    sheet.write_number(r, c, value, money)
                elif isinstance(value, int):
                    sheet.write_number(r, c, value)
                else:
                    sheet.write_string(r, c, value)
        for r1, c1, r2, c2 in options.get("merges", ()):
            sheet.merge_range(r1, c1, r2, c2, rows[r1][c1])
        if options.get("hidden"):
            sheet.hide()
    book.close()


def both_lists(folder, name, ids, blank):
    names_head = [t for t in SALES_HEAD if "识别号" not in t and t != "序号"]

    def rows(invoices, side):
        out = []
        for number, day, party, lines in invoices:
            for goods, cents, rate in lines:
                buyer, seller = (BUYERS[party], COMPANY) if side == "sales" else (COMPANY, SUPPLIERS[party])
                row = [number, day, buyer[0], buyer[1], seller[0], seller[1], goods, y(cents), "%d%%" % rate,
                       y(tax_of(cents, rate)), y(cents + tax_of(cents, rate)), "正常"]
                if side == "purchase" and blank is not None and len(out) == blank:
                    row[3] = ""
                out.append(row if ids else row[:3] + row[4:5] + row[6:])
        return out
    head = SALES_HEAD[1:] if ids else names_head
    write(folder, name, [("Sheet1", [head] + rows(SALES, "sales"), {}),
                         ("Sheet2", [head] + rows(PURCHASES, "purchase"), {})])


def register(invoices):
    """a row an invoice, 税率13% and 税率6% each over 金额 | 税额"""
    rows = [["序号", "数电发票号码", "开票日期", "购买方名称", "购买方纳税人识别号", "税率13%", None, "税率6%", None, "价税合计",
             "发票状态"],
            [None] * 5 + ["金额", "税额", "金额", "税额", None, None]]
    for n, (number, day, party, lines) in enumerate(invoices, 1):
        pairs = [None] * 4
        gross = 0
        for _, cents, rate in lines:
            at = 0 if rate == 13 else 2
            pairs[at] = y(cents + round((pairs[at] or 0) * 100))
            pairs[at + 1] = y(tax_of(cents, rate) + round((pairs[at + 1] or 0) * 100))
            gross += cents + tax_of(cents, rate)
        rows.append([n, number, day, BUYERS[party][0], BUYERS[party][1]] + pairs + [y(gross), "正常"])
    merges = [(0, c, 1, c) for c in (0, 1, 2, 3, 4, 9, 10)] + [(0, 5, 0, 6), (0, 7, 0, 8)]
    return rows, merges


def write_book_sheet_lists(folder):
    truths = {}
    sales = SALES_HEAD
    both_lists(folder, "book_both_names.xlsx", False, None)
    both_lists(folder, "book_both_one_id_blank.xlsx", True, 1)
    for name in ("book_both_names.xlsx", "book_both_one_id_blank.xlsx"):
        truths[name + "|sales"] = truth(SALES, "sales", notes=["工作表“Sheet2”是进项发票清单"])
        truths[name + "|purchase"] = truth(PURCHASES, "purchase", notes=["工作表“Sheet1”是销项发票清单"])
    write(folder, "book_sister_sheet.xlsx", [("青禾科技", [sales] + sales_rows(SALES), {}),
                                             ("青禾电子", [sales] + sales_rows(SISTER_SALES, SISTER), {})])
    truths["book_sister_sheet.xlsx|sales"] = truth(SALES, "sales", notes=[
        "工作表“青禾电子”是其他企业（杭州青禾电子有限公司）的销项发票，未读取"])
    write(folder, "book_hidden_draft.xlsx", [("4月", [sales] + sales_rows(april(SALES)), {}),
                                             ("5月", [sales] + sales_rows(may(SALES)), {}),
                                             ("草稿", [sales] + sales_rows(DRAFT), {"hidden": True})])
    truths["book_hidden_draft.xlsx|sales"] = truth(SALES, "sales", notes=["工作表“草稿”为隐藏的工作表，未读取"])
    write(folder, "book_year_pasted.xlsx", [("4月", [sales] + sales_rows(april(SALES), times=True), {}),
                                            ("5月", [sales] + sales_rows(may(SALES), times=True), {}),
                                            ("全年", [sales] + sales_rows(SALES, pasted=True), {})])
    truths["book_year_pasted.xlsx|sales"] = truth(SALES, "sales", notes=[
        "工作表“全年”所列发票均已在工作表“4月”“5月”中读取，未重复计入"])
    write(folder, "book_cumulative.xlsx", [("4月", [sales] + sales_rows(april(SALES)), {}),
                                           ("4-5月", [sales] + sales_rows(SALES), {})])
    truths["book_cumulative.xlsx|sales"] = truth(SALES, "sales", notes=[
        "工作表“4-5月”中有 %d 张发票已在工作表“4月”中读取，未重复计入" % len(april(SALES))])
    write(folder, "book_month_repeats_a_row.xlsx", [("4月", [sales] + sales_rows(april(SALES)), {}),
                                                    ("5月", [sales] + sales_rows([SALES[0]] + may(SALES)), {})])
    truths["book_month_repeats_a_row.xlsx|sales"] = truth(SALES, "sales", notes=[
        "工作表“5月”中有 1 张发票已在工作表“4月”中读取，未重复计入"])
    # April's last invoice voided; May's first row a goods line naming no invoice.
    voided = sales_rows(april(SALES))
    voided[-1][-1] = "作废"
    bare = [None] * 7 + ["*劳务*安装调试费", y(50000), "6%", y(3000), y(53000)]
    write(folder, "book_bare_line_sheet.xlsx", [("4月", [sales] + voided, {}),
                                                ("5月", [sales, bare] + sales_rows(may(SALES)), {})])
    counted = [i for i in SALES if i is not april(SALES)[-1]]
    bare_truth = truth(counted, "sales", rows=sum(len(i[3]) for i in counted) + 1)
    bare_truth.update(invoices=len(counted) + 1, goods=bare_truth["goods"] + 1, amount=round(bare_truth["amount"] + 500, 2),
                      tax=round(bare_truth["tax"] + 30, 2), gross=round(bare_truth["gross"] + 530, 2), voidedLines=1)
    truths["book_bare_line_sheet.xlsx|sales"] = bare_truth
    # Under the list: a block of sums, or rows of sums and counts.
    block = [None, ["按购买方汇总"], ["购买方名称", "份数", "金额", "税额", "价税合计"]]
    for party in range(3):
        mine = [i for i in SALES if i[2] == party]
        cents = sum(c for i in mine for _, c, _ in i[3])
        tax = sum(tax_of(c, r) for i in mine for _, c, r in i[3])
        block.append([BUYERS[party][0], len(mine), y(cents), y(tax), y(cents + tax)])
    block.append(["合计", len(SALES), truth(SALES, "")["amount"], truth(SALES, "")["tax"], truth(SALES, "")["gross"]])
    write(folder, "summary_block_sales.xlsx", [("销项发票", [sales] + sales_rows(SALES) + block, {})])
    truths["summary_block_sales.xlsx|sales"] = truth(SALES, "sales", notes=["“按购买方汇总”为汇总表，不是发票明细，未计入"])
    whole = truth(SALES, "")
    foot = [None, ["发票份数：", len(SALES)], ["金额合计：", whole["amount"]], ["税额合计：", whole["tax"]],
            ["价税合计：", whole["gross"]], ["制表人：", "唐晓雯", "打印日期：", "2025-06-03"]]
    write(folder, "summary_rows_sales.xlsx", [("销项发票", [sales] + sales_rows(SALES) + foot, {})])
    truths["summary_rows_sales.xlsx|sales"] = truth(SALES, "sales")
    # May's heading: half its cells under the list's columns known titles.
    reworded = ["序号", "数电发票号码", "开票日期", "购方", "购方代码", "销方", "销方代码", "品名", "金额", "税率", "税额", "价税合计",
                "状态"]
    write(folder, "stacked_half_titles_sales.xlsx", [("销项发票", [["2025年4月"], sales] + sales_rows(april(SALES))
                                                     + [None, ["2025年5月"], reworded] + sales_rows(may(SALES)), {})])
    truths["stacked_half_titles_sales.xlsx|sales"] = truth(SALES, "sales")
    rows, merges = register(SALES)
    write(folder, "rate_pairs_sales.xlsx", [("销项登记簿", rows, {"merges": merges})])
    truths["rate_pairs_sales.xlsx|sales"] = truth(SALES, "sales", rows=len(SALES), goods=1)
    wrapped = []
    for row in sales_rows(SALES):
        goods = row[7]
        wrapped.append(row[:7] + [goods[:WRAP]] + row[8:])
        if len(goods) > WRAP:
            wrapped.append([None] * 7 + [goods[WRAP:]])
    write(folder, "wrapped_names_sales.xlsx", [("销项发票", [sales] + wrapped, {})])
    truths["wrapped_names_sales.xlsx|sales"] = truth(SALES, "sales")
    marked = sales_rows(SALES)
    marked[1][8] = "△1,000.00-"
    write(folder, "double_mark_sales.xlsx", [("销项发票", [sales] + marked, {})])
    truths["double_mark_sales.xlsx|sales"] = truth(SALES, "sales", notes=["金额“△1,000.00-”"],
                                                   skipped=SALES[1][3][0][1])
    # Purchases of a row an invoice, their parties headed otherwise.
    def purchase_rows(amount=lambda cents: y(cents)):
        out = []
        for n, (number, day, party, lines) in enumerate(PURCHASES, 1):
            cents = sum(c for _, c, _ in lines)
            tax = sum(tax_of(c, r) for _, c, r in lines)
            out.append([n, number, day, SUPPLIERS[party][0], SUPPLIERS[party][1], COMPANY[0], COMPANY[1], amount(cents),
                        "13%", amount(tax), amount(cents + tax), "正常"])
        return out
    blocks = [["序号", "数电发票号码", "开票日期", "销售方信息", None, "购买方信息", None, "金额", "税率", "税额", "价税合计", "发票状态"],
              [None] * 3 + ["名称", "纳税人识别号", "名称", "纳税人识别号"] + [None] * 5]
    write(folder, "party_blocks_purchase.xlsx", [("进项发票", blocks + purchase_rows(), {
        "merges": [(0, c, 1, c) for c in (0, 1, 2, 7, 8, 9, 10, 11)] + [(0, 3, 0, 4), (0, 5, 0, 6)]})])
    truths["party_blocks_purchase.xlsx|purchase"] = truth(PURCHASES, "purchase", rows=len(PURCHASES), goods=1)
    issuer = ["序号", "数电发票号码", "开票日期", "开票方名称", "开票方纳税人识别号", "受票方名称", "受票方纳税人识别号", "金额", "税率",
              "税额", "价税合计", "发票状态"]
    write(folder, "issuer_receiver_purchase.xlsx", [("取得发票", [issuer] + purchase_rows(), {})])
    truths["issuer_receiver_purchase.xlsx|purchase"] = truth(PURCHASES, "purchase", rows=len(PURCHASES), goods=1)
    spaces = ["\u00a0", "\u2009", "\u202f"]
    counter = iter(range(100))
    write(folder, "spaced_amounts_purchase.xlsx", [("进项发票", [issuer] + purchase_rows(
        lambda cents: "{:,.2f}".format(y(cents)).replace(",", spaces[next(counter) % 3])), {})])
    truths["spaced_amounts_purchase.xlsx|purchase"] = truth(PURCHASES, "purchase", rows=len(PURCHASES), goods=1)
    with open(os.path.join(folder, "book_sheets.json"), "w", encoding="utf-8") as out:
        json.dump(truths, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    import sys
    write_book_sheet_lists(sys.argv[1])
