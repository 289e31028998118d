#!/usr/bin/python3
"""Draws the explanation animations of the legacy topics (info/<key>.gif).

Each animation brings in its boxes one by one and rests on the whole
picture. Run with Debian's python3 (python3-pil, fonts-noto-cjk); the GIFs
are committed beside this script.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
WIDTH, HEIGHT = 480, 270
BACKGROUND = (237, 244, 251)
INK = (22, 58, 95)
ACCENT = (23, 104, 179)
LIGHT = (255, 255, 255)

# key -> (title, [box texts]); the boxes appear left to right, top to bottom.
TOPICS = {
    "gthcb": ("个体户成本费用", ["进货成本", "人员工资", "房租水电", "折旧摊销", "税金及附加", "其他费用"]),
    "gzvslwbc": ("工资薪金 与 劳务报酬", ["雇佣关系", "按月累计预扣", "单位缴社保", "独立劳务", "按次预扣", "可能需开票"]),
    "gzzc": ("工资收入组成", ["基本工资", "奖金津贴", "补贴", "个人社保公积金", "专项附加扣除", "应纳税所得额"]),
    "jzlc": ("减资流程", ["股东会决议", "编制资产负债表", "通知债权人", "报纸或系统公告", "清偿或担保", "变更登记"]),
    "gqfhjs": ("混合持股分红", ["公司税后利润", "自然人股东", "法人股东", "合伙企业股东", "按持股比例", "汇总税负"]),
}


def frame(title, boxes, shown, font, title_font):
    image = Image.new("RGB", (WIDTH, HEIGHT), BACKGROUND)
    draw = ImageDraw.Draw(image)
    draw.text((WIDTH // 2, 28), title, fill=INK, font=title_font, anchor="mm")
    columns, box_w, box_h = 3, 132, 64
    gap_x = (WIDTH - columns * box_w) // (columns + 1)
    for index, text in enumerate(boxes[:shown]):
        row, column = divmod(index, columns)
        x = gap_x + column * (box_w + gap_x)
        y = 70 + row * (box_h + 34)
        draw.rounded_rectangle((x, y, x + box_w, y + box_h), radius=10, fill=ACCENT)
        draw.text((x + box_w // 2, y + box_h // 2), text, fill=LIGHT, font=font, anchor="mm")
        if column < columns - 1 and index + 1 < shown:
            ay = y + box_h // 2
            draw.line((x + box_w + 4, ay, x + box_w + gap_x - 6, ay), fill=INK, width=3)
            draw.polygon([(x + box_w + gap_x - 4, ay), (x + box_w + gap_x - 12, ay - 6),
                          (x + box_w + gap_x - 12, ay + 6)], fill=INK)
    return image.convert("P", palette=Image.ADAPTIVE, colors=32)


def main(folder):
    font = ImageFont.truetype(FONT, 17)
    title_font = ImageFont.truetype(FONT, 20)
    os.makedirs(folder, exist_ok=True)
    for key, (title, boxes) in TOPICS.items():
        frames = [frame(title, boxes, shown, font, title_font) for shown in range(len(boxes) + 1)]
        durations = [400] * len(boxes) + [1200]
        # No loop extension: the animation plays once.
        frames[0].save(os.path.join(folder, key + ".gif"), save_all=True, append_images=frames[1:],
                       duration=durations, optimize=False)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "info"))
