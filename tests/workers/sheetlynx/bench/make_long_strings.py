#!/usr/bin/env python3
"""Writes an xlsx workbook made of long distinct shared strings (notes and
descriptions of a ledger export): a few thousand texts of some hundred
characters each, with XlsxWriter. Usage: make_long_strings.py OUT.xlsx [COUNT]
Used by hand to measure sheetlynx's memory on such files; not a test.
"""
import random
import sys

import xlsxwriter

WORDS = ("应交税费", "增值税", "进项税额", "销项税额", "转出", "主营业务收入", "管理费用", "差旅费",
         "办公用品", "银行存款", "应收账款", "预付账款", "固定资产", "累计折旧", "本期", "结转", "调整",
         "发票号码", "摘要", "凭证", "客户", "供应商", "合同", "付款", "收款", "备注", "Invoice", "No.",
         "2024", "第一季度", "第二季度", "部门", "项目", "金额", "人民币", "元", "，", "。", "；")


def main():
    path = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 3400
    rng = random.Random(20240601)
    wb = xlsxwriter.Workbook(path)
    ws = wb.add_worksheet("摘要")
    for r in range(count):
        text = "".join(rng.choice(WORDS) if rng.random() < 0.85 else "%08d" % rng.randrange(10 ** 8)
                       for _ in range(rng.randint(80, 160)))
        ws.write_string(r, 0, "%d：%s" % (r + 1, text))
        ws.write_number(r, 1, r * 1.25)
    wb.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
