#!/usr/bin/env python3
"""Writes an xlsx workbook made of long shared strings (notes and
descriptions of a ledger export), with XlsxWriter.

Usage: make_long_strings.py OUT.xlsx [COUNT] [--variant NAME]
Variants (the default is distinct):
  distinct  a few thousand random texts of some hundred characters each; they
            compress poorly
  phrases   each cell a long note of some thousand characters made of the same
            few phrases, each note different: a small file of tens of MB of
            shared-string XML
  near      texts of thousands of characters repeated with small changes
  rich      the phrases notes as rich-text runs (<r><t xml:space="preserve">)
            with line breaks written as _x000D_ escapes
  few-huge  many cells referencing a few huge strings (the answer itself is
            large: each cell repeats its text)
  inline    the phrases notes as inline strings in the cells (XlsxWriter's
            constant-memory mode), no shared-string table at all
Used by hand to measure sheetlynx's memory on such files; not a test.
"""
import argparse
import random
import sys

import xlsxwriter

WORDS = ("应交税费", "增值税", "进项税额", "销项税额", "转出", "主营业务收入", "管理费用", "差旅费",
         "办公用品", "银行存款", "应收账款", "预付账款", "固定资产", "累计折旧", "本期", "结转", "调整",
         "发票号码", "摘要", "凭证", "客户", "供应商", "合同", "付款", "收款", "备注", "Invoice", "No.",
         "2024", "第一季度", "第二季度", "部门", "项目", "金额", "人民币", "元", "，", "。", "；")

PHRASES = ("根据合同约定，本期结转应交税费——应交增值税（进项税额）", "经部门负责人审批后支付差旅费及办公用品费用，",
           "发票号码见附件清单，金额以人民币元计；", "客户已于第一季度确认收款，余额转入应收账款。",
           "Invoice No. pending, see the attached voucher; ", "固定资产累计折旧按直线法计提，调整以前年度损益。")


def distinct(ws, count, rng):
    for r in range(count):
        text = "".join(rng.choice(WORDS) if rng.random() < 0.85 else "%08d" % rng.randrange(10 ** 8)
                       for _ in range(rng.randint(80, 160)))
        ws.write_string(r, 0, "%d：%s" % (r + 1, text))
        ws.write_number(r, 1, r * 1.25)


def note(r, rng, pieces):
    return "%d：" % (r + 1) + "".join(PHRASES[rng.randrange(len(PHRASES))] for _ in range(pieces))


def phrases(ws, count, rng):
    for r in range(count):
        ws.write_string(r, 0, note(r, rng, rng.randint(40, 80)))
        ws.write_number(r, 1, r * 1.25)


def near(ws, count, rng):
    base = note(0, rng, 150)
    for r in range(count):
        at = rng.randrange(len(base) - 8)
        ws.write_string(r, 0, base[:at] + "%08d" % r + base[at + 8:])
        ws.write_number(r, 1, r * 1.25)


def rich(wb, ws, count, rng):
    bold = wb.add_format({"bold": True})
    red = wb.add_format({"font_color": "red"})
    for r in range(count):
        parts = []
        for i in range(rng.randint(20, 40)):
            parts += [bold if i % 2 else red, " " + PHRASES[rng.randrange(len(PHRASES))] + "\r\n"]
        parts.append("%d" % (r + 1))
        ws.write_rich_string(r, 0, *parts)
        ws.write_number(r, 1, r * 1.25)


def few_huge(ws, count, rng):
    texts = [note(i, rng, 2000) for i in range(4)]
    for r in range(count):
        ws.write_string(r, 0, texts[r % len(texts)])
        ws.write_number(r, 1, r * 1.25)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("path")
    parser.add_argument("count", nargs="?", type=int)
    parser.add_argument("--variant", default="distinct", choices=("distinct", "phrases", "near", "rich", "few-huge",
                                                                   "inline"))
    args = parser.parse_args()
    defaults = {"distinct": 3400, "phrases": 12000, "near": 5000, "rich": 8000, "few-huge": 3000, "inline": 10300}
    count = args.count if args.count is not None else defaults[args.variant]
    rng = random.Random(20240601)
    wb = xlsxwriter.Workbook(args.path, {"constant_memory": args.variant == "inline"})
    ws = wb.add_worksheet("摘要")
    if args.variant == "rich":
        rich(wb, ws, count, rng)
    elif args.variant == "few-huge":
        few_huge(ws, count, rng)
    else:
        {"distinct": distinct, "phrases": phrases, "near": near, "inline": phrases}[args.variant](ws, count, rng)
    wb.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
