#!/usr/bin/env python3
"""Draws the seven business-entity cards (855 px wide) with ImageMagick and the
Noto Sans CJK font: the kind, its definition, main taxes, strengths and problems.
Run it again after changing a text; the program embeds the PNG files."""
import os
import subprocess

FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"

CARDS = [
    ("hdgth", "核定个体户", [
        "定义：税务机关按定期定额核定税额的个体工商户",
        "主要税种：增值税（季度30万内开普票免征）、附加税、",
        "　　　　　核定征收的经营所得个税",
        "优势：税负低，不需要复杂的账务核算",
        "问题：年收入一般不能超过50万，部分行业不能核定，",
        "　　　只能一个经营者，股东变化时不适用"]),
    ("czgth", "查账个体户", [
        "定义：按账簿据实计算经营所得的个体工商户",
        "主要税种：增值税、附加税、经营所得个税（5%~35%）",
        "优势：成本费用可以扣除，利润200万以内个税减半",
        "问题：需要建账核算，经营者承担无限责任，",
        "　　　股东人数和行业受限"]),
    ("grdzqy", "个人独资企业", [
        "定义：一个自然人投资，财产归投资人个人所有的企业",
        "主要税种：增值税、附加税、经营所得个税（5%~35%）",
        "优势：没有企业所得税和分红个税，只交一道所得税",
        "问题：投资人承担无限责任，不能享受个税减半优惠"]),
    ("hhqy", "合伙企业", [
        "定义：两个以上合伙人共同出资经营，先分后税",
        "主要税种：增值税、附加税、合伙人的经营所得个税",
        "优势：适合多人经营，没有企业所得税和分红个税",
        "问题：普通合伙人承担无限连带责任"]),
    ("xgmyxgs", "小规模有限公司", [
        "定义：年销售额500万以内、按小规模纳税人计税的有限公司",
        "主要税种：增值税、附加税、企业所得税、分红个税",
        "优势：股东承担有限责任，小微企业所得税优惠",
        "问题：有两道所得税，利润取出还要交20%分红个税"]),
    ("ybryxgs", "一般纳税人有限公司", [
        "定义：可以抵扣进项税额的一般纳税人有限公司",
        "主要税种：增值税（13%/9%/6%）、附加税、企业所得税、",
        "　　　　　分红个税",
        "优势：可以开具专票，适合规模较大的经营",
        "问题：核算要求高，增值税税负取决于进项发票"]),
    ("1ryxgs", "1人有限公司", [
        "定义：只有一个自然人股东的有限责任公司",
        "主要税种：增值税、附加税、企业所得税、分红个税",
        "优势：股东以出资额为限承担有限责任",
        "问题：股东须证明公司财产独立于个人财产，",
        "　　　否则要对公司债务承担连带责任"]),
]


def draw(name, title, lines):
    # Card heights stay within 491 to 665 pixels.
    height = max(491, 150 + 46 * len(lines) + 60)
    args = ["convert", "-size", "855x%d" % height, "xc:#F5F7FB",
            "-fill", "white", "-stroke", "#121a87", "-strokewidth", "3",
            "-draw", "roundrectangle 12,12 842,%d 18,18" % (height - 12), "-stroke", "none",
            "-font", FONT, "-fill", "#121a87", "-pointsize", "36", "-annotate", "+48+84", title,
            "-fill", "#17212B", "-pointsize", "22"]
    for i, line in enumerate(lines):
        args += ["-annotate", "+48+%d" % (150 + 46 * i), line]
    args += ["-strip", name + ".png"]
    subprocess.run(args, check=True)


if __name__ == "__main__":
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    for card in CARDS:
        draw(*card)
