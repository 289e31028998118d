"""Company lines as statement exporters write them, made at random from
their parts: a name label or none, a company's name (Chinese or English,
…公司 or not), and after it the fields exporters put in the same cell
(periods, quarters, labels with their values, the form's code), each after
no space, one space, a run of spaces, ideographic spaces or a tab.

generate(seed, count) -> [(line, company)]: the company every reader must
take from the line. generate_rows(seed, count) -> [(cells, company)]: the
same fields over a row's cells, as exporters and a scan's text layer split
them (编制单位： | 甲乙有限公司 | （本公司）, …事务所 | （特殊普通合伙）). Standard
library only: the report centre's runtime runs it with -I -S.
"""
import random

# A print's label and its colon set apart come as one text with a space.
LABELS = ["编制单位：", "编制单位:", "编制单位：  ", "单位名称：", "企业名称：", "企业名称： ", "编制单位（盖章）：",
          "编制单位(盖章):", "纳税人名称：", "编制单位（盖章） ："]
PLACES = ["", "", "江苏", "杭州", "北京", "深圳市"]
CORES = ["甲乙", "恒远精密", "至诚科技", "青禾", "明信", "华通电子", "宏达", "金桥", "新元", "东方红", "四季青",
         "上下游", "前程"]
COMPANY_ENDS = ["有限公司", "股份有限公司", "有限责任公司", "集团有限公司", "有限公司北京分公司", "科技有限公司"]
OTHER_ENDS = ["五金厂", "制衣厂", "会计师事务所（特殊普通合伙）", "会计师事务所（普通合伙）", "农业专业合作社",
              "商贸中心", "建筑设计院"]
ENGLISH = ["Hengyuan Precision Co., Ltd.", "Zhicheng Technology Co., Ltd.", "Qinghe Trading Limited",
           "Mingxin CPA LLP"]
PERIODS = ["2023年12月31日", "2023年度", "2023年1-12月", "2023年1月1日至2023年12月31日", "2023-12-31", "2023-12",
           "2023/12", "2023.12.31", "截至2023年12月31日", "截止2023年12月31日", "２０２３年１２月３１日",
           "2023年第四季度", "2023年Q4", "第四季度", "第4季度", "四季度", "上半年", "下半年", "前三季度", "2023年"]
BRACKETED = ["（2023年12月31日）", "(2023-12-31)", "（第四季度）", "（2023年度）", "（截至2023年12月31日）", "（盖章）",
             "(公章)"]
# The statement's scope right after the name (（本公司）, （合并）) is no part of it.
SCOPES = ["（本公司）", "(本公司)", "（母公司）", "（合并）", "( 本公司 )"]
FIELDS = ["单位：元", "单位:元", "金额单位：万元", "金额单位：人民币元", "所属期间：2023年12月", "所属期：2023-12",
          "税款所属期：2023年12月", "报告期：第四季度", "报表期间：2023年度", "会计期间：2023年度",
          "编制日期：2024年1月15日", "日期：2023-12-31", "币种：人民币", "纳税人识别号：91320000MA1X8Q2K3L",
          "统一社会信用代码：91320000MA1X8Q2K3L", "截止日期：2023年12月31日", "单位负责人：陈立新",
          "会计主管：赵敏", "制表人：黄磊", "报送日期：2024年3月15日", "法定代表人：陈立新"]
FORM_CODES = ["会企01表", "会企02表", "会小企01表", "会小企02表", "企会02表"]
# What only a run of spaces tells apart from the name.
AFTER_A_GAP = ["人民币元", "单位负责人：陈立新", "金额", "万元", "元"]
SEPARATORS = ["", " ", "  ", "    ", "\u3000", "\u3000\u3000", "\t"]
GAPS = ["  ", "    ", "\u3000\u3000", "\t\t", " \u3000"]


def name_of(pick):
    kind = pick.random()
    if kind < 0.6:
        return pick.choice(PLACES) + pick.choice(CORES) + pick.choice(COMPANY_ENDS)
    if kind < 0.85:
        return pick.choice(PLACES) + pick.choice(CORES) + pick.choice(OTHER_ENDS)
    return pick.choice(ENGLISH)


def field_of(pick):
    kind = pick.random()
    if kind < 0.3:
        return pick.choice(PERIODS), False
    if kind < 0.6:
        return pick.choice(FIELDS), False
    if kind < 0.75:
        return pick.choice(FORM_CODES), False
    if kind < 0.85:
        return pick.choice(BRACKETED), False
    return pick.choice(AFTER_A_GAP), True


def line_of(pick):
    name = name_of(pick)
    # An unlabelled line names a company by its 公司 only.
    labelled = "公司" not in name or pick.random() < 0.7
    line = (pick.choice(LABELS) if labelled else "") + name
    if pick.random() < 0.2:
        line += pick.choice(["", " "]) + pick.choice(SCOPES)
    first = True
    for _ in range(pick.choice([0, 1, 1, 2, 2, 3])):
        field, needs_gap = field_of(pick)
        if needs_gap and not first:
            continue   # after another field it would only lengthen that field
        if needs_gap:
            separator = pick.choice(GAPS)
        elif field[0] in "（(":
            separator = pick.choice(["", " ", "  "])
        elif name[-1].isascii() and first:
            # An English name ends in a letter or a dot: a field written
            # right after it would read as part of the name.
            separator = pick.choice(SEPARATORS[1:])
        else:
            separator = pick.choice(SEPARATORS)
        line += separator + field
        first = False
    return line, name


def generate(seed, count):
    pick = random.Random(seed)
    return [line_of(pick) for _ in range(count)]


# A name's own bracketed end, which a scan's text layer gives a cell of its own.
OWN_ENDS = ("（特殊普通合伙）", "（普通合伙）")
# A lone label's next cell may be any of these before the name: another field
# names no company, and the label takes no name then.
ROW_FIELDS = SCOPES + ["单位：元", "2023年12月31日", "会企01表", "金额单位：万元", "2023年度"]


def row_of(pick):
    name = name_of(pick)
    cells = []
    label = pick.choice(LABELS).rstrip()
    kind = pick.random()
    if kind < 0.4:
        cells += [label, name]   # the label alone, the name in the next cell
    elif kind < 0.8 or "公司" not in name:
        cells.append(label + name)
    else:
        cells.append(name)
    own = next((end for end in OWN_ENDS if cells[-1].endswith(end)), "")
    if own and pick.random() < 0.7:
        cells[-1] = cells[-1][:-len(own)]
        cells.append(own)
    for _ in range(pick.choice([0, 1, 1, 2])):
        cells.append(pick.choice(ROW_FIELDS))
    return cells, name


def generate_rows(seed, count):
    pick = random.Random(seed)
    return [row_of(pick) for _ in range(count)]
