#!/usr/bin/python3
"""Draws the pictures of the intermediary fee report (*.png beside this script).

Each picture is a card: a title and either a rate table or the lines of a
formula. Run with Debian's python3 (python3-pil, fonts-noto-cjk); the PNGs
are committed and copied beside the program as intermediary-assets/.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
WIDTH = 760
INK = (22, 58, 95)
ACCENT = (23, 104, 179)
RED = (200, 40, 30)
HEAD = (22, 75, 130)
STRIPE = (237, 244, 251)
GRID = (199, 217, 238)
WHITE = (255, 255, 255)

COMPREHENSIVE = [("1", "不超过 36,000 元", "3%", "0"), ("2", "36,000 至 144,000 元", "10%", "2,520"),
                 ("3", "144,000 至 300,000 元", "20%", "16,920"), ("4", "300,000 至 420,000 元", "25%", "31,920"),
                 ("5", "420,000 至 660,000 元", "30%", "52,920"), ("6", "660,000 至 960,000 元", "35%", "85,920"),
                 ("7", "超过 960,000 元", "45%", "181,920")]
MONTHLY = [("1", "不超过 3,000 元", "3%", "0"), ("2", "3,000 至 12,000 元", "10%", "210"),
           ("3", "12,000 至 25,000 元", "20%", "1,410"), ("4", "25,000 至 35,000 元", "25%", "2,660"),
           ("5", "35,000 至 55,000 元", "30%", "4,410"), ("6", "55,000 至 80,000 元", "35%", "7,160"),
           ("7", "超过 80,000 元", "45%", "15,160")]
BUSINESS = [("1", "不超过 30,000 元", "5%", "0"), ("2", "30,000 至 90,000 元", "10%", "1,500"),
            ("3", "90,000 至 300,000 元", "20%", "10,500"), ("4", "300,000 至 500,000 元", "30%", "40,500"),
            ("5", "超过 500,000 元", "35%", "65,500")]
LABOUR = [("1", "不超过 20,000 元", "20%", "0"), ("2", "20,000 至 50,000 元", "30%", "2,000"),
          ("3", "超过 50,000 元", "40%", "7,000")]

# name -> (title, kind, content, note); kind "table" takes rows of
# (level, range, rate, quick deduction), "lines" takes text lines.
PICTURES = {
    "gz7jsl": ("综合所得个人所得税税率表（按年）", "table", COMPREHENSIVE, "全年应纳税所得额分档，超额累进计算"),
    "nzj7jsl": ("全年一次性奖金单独计税税率表（按月换算）", "table", MONTHLY, "以奖金除以 12 个月的数额确定税率和速算扣除数"),
    "gth5jsl": ("经营所得个人所得税税率表（按年）", "table", BUSINESS, "个体工商户年应纳税所得额不超过 200 万元的部分减半征收"),
    "gzss_step1": ("工资个税计算 · 第一步", "lines", [
        "应纳税所得额 = 全年工资薪金收入",
        "　　− 减除费用 60,000 元",
        "　　− 专项扣除（个人缴纳的社保和公积金）",
        "　　− 专项附加扣除 − 其他扣除"], ""),
    "gzss_step2": ("工资个税计算 · 第二步", "lines", [
        "应纳税额 = 应纳税所得额 × 适用税率 − 速算扣除数",
        "税率和速算扣除数按综合所得年度税率表确定"], ""),
    "nzjss": ("全年一次性奖金单独计税", "lines", [
        "第一步：奖金 ÷ 12，按月度税率表确定税率和速算扣除数",
        "第二步：应纳税额 = 奖金 × 税率 − 速算扣除数",
        "速算扣除数只减一次，注意避开“多发少得”区间"], "单独计税办法执行至 2027 年 12 月 31 日"),
    "lwbc_3dsz": ("劳务报酬涉及的三项税费", "lines", [
        "1. 增值税：代开发票时按征收率计算",
        "2. 附加税：以增值税为计税依据",
        "3. 劳务报酬个税：支付方预扣预缴，次年并入综合所得汇算"], ""),
    "lwbc_zzs": ("劳务报酬的增值税", "lines", [
        "增值税 = 含税收入 ÷ (1 + 1%) × 1%",
        "小规模纳税人 3% 征收率减按 1%（至 2027 年 12 月 31 日）",
        "按次（日）收入不超过 500 元的，未达起征点"], ""),
    "lwbc_fjs": ("附加税的计算", "lines", [
        "城市维护建设税 = 增值税 × 7%（县城、镇 5%，其他 1%）",
        "教育费附加 = 增值税 × 3%",
        "地方教育附加 = 增值税 × 2%",
        "小规模纳税人可减半征收"], ""),
    "lwbc_gs": ("劳务报酬个税的预扣预缴", "lines", [
        "每次收入不超过 4,000 元：应纳税所得额 = 收入 − 800",
        "每次收入超过 4,000 元：应纳税所得额 = 收入 × (1 − 20%)",
        "预扣税额 = 应纳税所得额 × 预扣率 − 速算扣除数",
        "预扣率：不超过 20,000 元 20%；20,000 至 50,000 元 30%（速算扣除数 2,000）；",
        "　　　　超过 50,000 元 40%（速算扣除数 7,000）"], ""),
    "gth3dsz": ("核定个体户的主要税费", "lines", [
        "1. 增值税：季度销售额 30 万元以内开普票免征",
        "2. 附加税：以增值税为计税依据，可减半征收",
        "3. 经营所得个税：按核定方式计算"], ""),
    "xgm_zzsyh": ("小规模纳税人增值税优惠", "lines", [
        "季度销售额不超过 30 万元、开具普通发票：免征增值税",
        "季度销售额超过 30 万元：全部销售额按 1% 征收",
        "开具增值税专用发票的部分：按征收率缴纳"], "优惠执行至 2027 年 12 月 31 日，以现行政策为准"),
    "hdgth_gs": ("定期定额个体户的经营所得个税", "lines", [
        "应纳税额 = 核定收入 × 核定征收率（附征率）",
        "或：应纳税所得额 = 收入 × 应税所得率，",
        "　　应纳税额 = 应纳税所得额 × 税率 − 速算扣除数",
        "核定方式和比例以主管税务机关为准"], ""),
    "czgth_gs_step1": ("查账个体户经营所得个税 · 第一步", "lines", [
        "利润 = 收入 − 成本费用 − 增值税附加",
        "应纳税所得额 = 利润 − 60,000 − 专项扣除 − 专项附加扣除",
        "（业主没有综合所得时才减除 60,000 元）"], ""),
    "czgth_gs_step2": ("查账个体户经营所得个税 · 第二步", "lines", [
        "应纳税额 = 应纳税所得额 × 税率 − 速算扣除数",
        "年应纳税所得额不超过 200 万元的部分，税额减半"], ""),
    "qyjs_step1": ("公司缴税计算 · 第一步", "lines", [
        "利润 = 不含税收入 − 成本费用 − 附加税",
        "　　− 老板工资 − 单位承担的社保公积金"], ""),
    "qyjs_step2": ("公司缴税计算 · 第二步", "lines", [
        "企业所得税 = 利润 × 税率",
        "小型微利企业年应纳税所得额不超过 300 万元：实际税负 5%",
        "其他企业：25%"], ""),
    "qyjs_step3": ("公司缴税计算 · 第三步", "lines", [
        "净利润 = 利润 − 企业所得税",
        "分红个税 = 分给个人股东的净利润 × 20%"], ""),
    "gshsqj_dnzj": ("年度汇算时的年终奖计税方式", "lines", [
        "奖金计税方式：",
        "　○ 全年一次性奖金单独计税",
        "　● 并入综合所得计税",
        "在个人所得税 App 的年度汇算中核对并选择合适的方式"], "示意图，界面以官方应用为准"),
}


def fonts():
    return (ImageFont.truetype(BOLD, 22), ImageFont.truetype(FONT, 18), ImageFont.truetype(BOLD, 18),
            ImageFont.truetype(FONT, 15))


def card(title, kind, content, note):
    title_font, text_font, head_font, note_font = fonts()
    rows = len(content)
    body = 44 * (rows + 1) if kind == "table" else 38 * rows
    height = 70 + body + (40 if note else 20)
    image = Image.new("RGB", (WIDTH, height), WHITE)
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 0, WIDTH - 1, height - 1), outline=GRID, width=2)
    draw.rectangle((0, 0, WIDTH - 1, 52), fill=HEAD)
    draw.text((20, 26), title, fill=WHITE, font=title_font, anchor="lm")
    y = 66
    if kind == "table":
        columns = [(20, 90, "级数"), (90, 420, "应纳税所得额"), (420, 560, "税率"), (560, 740, "速算扣除数")]
        draw.rectangle((20, y, 740, y + 44), fill=ACCENT)
        for left, right, text in columns:
            draw.text(((left + right) // 2, y + 22), text, fill=WHITE, font=head_font, anchor="mm")
        y += 44
        for index, row in enumerate(content):
            if index % 2:
                draw.rectangle((20, y, 740, y + 44), fill=STRIPE)
            for (left, right, _), text in zip(columns, row):
                colour = RED if text.endswith("%") else INK
                draw.text(((left + right) // 2, y + 22), text, fill=colour, font=text_font, anchor="mm")
            draw.line((20, y + 44, 740, y + 44), fill=GRID, width=1)
            y += 44
    else:
        for line in content:
            draw.text((30, y + 18), line, fill=INK, font=text_font, anchor="lm")
            y += 38
    if note:
        draw.text((30, y + 18), note, fill=ACCENT, font=note_font, anchor="lm")
    return image


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for name, (title, kind, content, note) in PICTURES.items():
        card(title, kind, content, note).save(os.path.join(folder, name + ".png"), optimize=True)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__)))
