"""What the shipped library lists: articles, contract documents, the
business templates and the categories each scenario relates to."""

DEFINITION_ORDER = ["ldht", "lwht", "jjht", "jkht", "xsht", "kpjdht", "zcht", "zfht", "singlesj"]

# The business templates, listed for the smart-tax pages (the contract page
# leaves out everything under templates/).
TEMPLATE_ENTRIES = [
    {"id": "template-ldht", "kind": "ldht", "title": "劳动合同（算税填充模板）", "collection": "contracts",
     "format": "docx", "scenarios": ["annual-planning", "salary-bonus", "people-planning"]},
    {"id": "template-lwht", "kind": "lwht", "title": "劳务合同", "collection": "contracts", "format": "docx",
     "scenarios": ["labor-payments", "labor-net"]},
    {"id": "template-jjht", "kind": "jjht", "title": "居间合同", "collection": "contracts", "format": "docx",
     "scenarios": ["income-forms"]},
    {"id": "template-jkht", "kind": "jkht", "title": "借款合同", "collection": "contracts", "format": "docx",
     "scenarios": ["loan-personal", "loan-corporate"]},
    {"id": "template-xsht", "kind": "xsht", "title": "销售合同", "collection": "contracts", "format": "docx",
     "scenarios": ["vat-sales"]},
    {"id": "template-kpjdht", "kind": "kpjdht", "title": "开票加点销售合同", "collection": "contracts",
     "format": "docx", "scenarios": ["invoice-uplift"]},
    {"id": "template-zcht", "kind": "zcht", "title": "租车协议", "collection": "contracts", "format": "docx",
     "scenarios": ["vehicle-rental"]},
    {"id": "template-zfht", "kind": "zfht", "title": "租房合同", "collection": "contracts", "format": "docx",
     "scenarios": ["property-rental"]},
    {"id": "template-singlesj", "kind": "singlesj", "title": "收据", "collection": "contracts", "format": "docx",
     "scenarios": ["property-rental", "vehicle-rental"]},
]

RENT_HTML = """<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>月租金定多少合适？</title></head>
<body>
<h1>月租金定多少合适？</h1>
<p>个人出租房屋，月租金的高低直接决定增值税、附加税费和个人所得税的负担。
先看<a href="#part2">二、按月租金分档的税负</a>，再决定是否按月或按次申报。</p>
<p><img src="images/rent-bands.png" alt="月租金分档示意" width="480" height="240"></p>
<h2>一、租金收入如何申报</h2>
<p>个人出租不动产，一次性收取多个月租金的，可在对应的租赁期内平均分摊，分摊后的月租金收入未超过
10 万元的，免征增值税。</p>
<p>出租住房的个人所得税按财产租赁所得计算，每次收入不超过 4000 元的，减除费用 800 元；
超过 4000 元的，减除 20% 的费用，适用 20% 的比例税率，个人出租住房减按 10% 征收。</p>
<h2><a name="part2"></a>二、按月租金分档的税负</h2>
<p>月租金在 10 万元以下时，增值税可以免征，税负主要是个人所得税和房产税；月租金超过 10 万元后，
应按 5% 的征收率减按 1.5% 缴纳增值税，并计算附加税费。</p>
<p>具体政策以主管税务机关的规定为准，可查阅<a href="https://www.chinatax.gov.cn/">国家税务总局网站</a>。</p>
</body></html>
"""

INDIVIDUAL_HTML = """<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>个体户类型哪里查</title></head>
<body>
<h1>个体户类型哪里查</h1>
<p>个体工商户的征收方式有查账征收、定期定额征收和核定征收等，<a href="#where">查询方法见下文</a>。</p>
<p><img src="images/individual-kinds.png" alt="个体户征收方式示意" width="480" height="240"></p>
<h2>征收方式的区别</h2>
<p>查账征收按照实际经营所得计算个人所得税，需要设置账簿；定期定额征收由税务机关核定定额，
按月或按季缴纳；核定征收按收入额和应税所得率计算应纳税额。</p>
<h2><a name="where"></a>在哪里查询</h2>
<p>登录电子税务局，在“我要查询”中选择“纳税人信息查询”，可以看到税务机关核定的征收方式；
也可以在办税服务厅或拨打 12366 纳税服务热线查询。</p>
<p>更多说明见<a href="https://etax.chinatax.gov.cn/">电子税务局</a>，或本库的<a href="article-2-7.html">其他文章</a>。</p>
</body></html>
"""

ARTICLES = [
    {"id": "article-salary-withholding", "title": "工资薪金个税预扣预缴要点", "collection": "articles",
     "group": "个人所得税", "category": "【个税】工资薪金", "path": "articles/工资薪金个税预扣预缴要点.pdf",
     "format": "pdf", "note": "累计预扣法、专项附加扣除与年度汇算，三页。",
     "scenarios": ["salary-bonus", "annual-planning", "monthly-payroll"],
     "pages": [
         ["## 一、累计预扣法",
          "扣缴义务人向居民个人支付工资、薪金所得时，按照累计预扣法计算预扣税款，并按月办理扣缴申报。",
          "本期应预扣预缴税额 =（累计预扣预缴应纳税所得额 × 预扣率 − 速算扣除数）− 累计减免税额 − 累计已预扣预缴税额。",
          "累计预扣预缴应纳税所得额 = 累计收入 − 累计免税收入 − 累计减除费用 − 累计专项扣除 − 累计专项附加扣除 − 累计依法确定的其他扣除。",
          "累计减除费用按照每月 5000 元乘以纳税人当年截至本月在本单位的任职受雇月份数计算。"],
         ["## 二、专项附加扣除",
          "子女教育、继续教育、大病医疗、住房贷款利息、住房租金、赡养老人和 3 岁以下婴幼儿照护，"
          "纳税人可以在预扣预缴时向单位提供信息，由单位按月扣除。",
          "大病医疗只能在次年办理年度汇算时扣除；同一扣除项目在夫妻之间的分摊比例，一个纳税年度内不能变更。",
          "单位应当按照纳税人提供的信息计算办理扣缴申报，不得擅自更改纳税人提供的信息。"],
         ["## 三、年度汇算",
          "年度终了后，纳税人预缴税额高于应纳税额的可以申请退税；预缴税额低于应纳税额的应当补税。",
          "年度汇算的时间为次年 3 月 1 日至 6 月 30 日，可以通过个人所得税 App 自行办理，也可以委托单位办理。",
          "年收入不超过 12 万元且需要补税的，或者补税金额不超过 400 元的，无需办理年度汇算。"],
     ]},
    {"id": "article-1-30-1", "title": "劳务报酬没有发票怎么办", "collection": "articles", "group": "个人所得税",
     "category": "【个税】劳务报酬", "path": "articles/劳务报酬没有发票怎么办.pdf", "format": "pdf",
     "note": "个人代开发票与税前扣除凭证。", "scenarios": ["labor-payments", "labor-net"],
     "pages": [
         ["## 税前扣除凭证",
          "单位向个人支付劳务报酬，支出属于增值税应税项目的，应以发票作为税前扣除凭证；"
          "对方为依法无需办理税务登记的个人，且小额零星经营业务的，可以以税务机关代开的发票或收款凭证及内部凭证作为扣除凭证。",
          "小额零星的标准为个人从事应税项目经营业务的销售额不超过增值税相关政策规定的起征点。",
          "## 个人如何代开",
          "个人可以通过电子税务局或到办税服务厅申请代开增值税普通发票，代开时缴纳增值税及附加税费，"
          "个人所得税由支付单位预扣预缴。"],
     ]},
    {"id": "article-2-7", "title": "个体户的4大优势", "collection": "articles", "group": "经营主体",
     "category": "【个体户】经营形式", "path": "articles/个体户的4大优势.pdf", "format": "pdf",
     "note": "", "scenarios": ["individual-company", "personal-business"],
     "pages": [
         ["一是注册简便，登记手续少，开业成本低。",
          "二是税负较轻，经营所得按 5% 至 35% 的超额累进税率计算个人所得税，不缴纳企业所得税，没有股息红利的再次征税。",
          "三是资金使用灵活，经营所得缴税后即归经营者所有。",
          "四是可以享受小规模纳税人和个体工商户的多项减免政策，例如年应纳税所得额不超过 200 万元部分减半征收个人所得税。"],
     ]},
    {"id": "article-2-8", "title": "个体户的4大劣势", "collection": "articles", "group": "经营主体",
     "category": "【个体户】经营形式", "path": "articles/个体户的4大劣势.pdf", "format": "pdf",
     "note": "", "scenarios": ["individual-company", "personal-business"],
     "pages": [
         ["一是经营者承担无限责任，经营风险可能波及个人和家庭财产。",
          "二是融资能力弱，不能发行股权引入投资者。",
          "三是规模较大时税负反而偏高，经营所得最高适用 35% 的税率。",
          "四是部分客户只与公司签约，个体户在投标和大额交易中受到限制。"],
     ]},
    {"id": "article-vat-invoice", "title": "增值税发票开具常见问题", "collection": "articles", "group": "增值税",
     "category": "【增值税】发票管理", "path": "articles/增值税发票开具常见问题.pdf", "format": "pdf",
     "note": "专票与普票、红字发票、作废。", "scenarios": ["invoice-uplift", "vat-sales", "invoice-general"],
     "pageSize": (595.27, 1400.0),
     "pages": [
         ["## 专用发票与普通发票",
          "增值税专用发票可以作为购买方抵扣进项税额的凭证；普通发票一般不能抵扣，但购进农产品、"
          "通行费等取得的特定普通发票除外。",
          "## 开错了怎么办",
          "当月开具、尚未认证的纸质发票可以作废重开；已经交付或跨月的，应开具红字发票冲销。",
          "开具红字专用发票时，由购买方或销售方在增值税发票综合服务平台填开并上传《开具红字增值税专用发票信息表》。",
          "## 可以开给个人吗",
          "向消费者个人销售货物或服务，不得开具增值税专用发票，可以开具普通发票。"],
     ]},
    {"id": "article-3-25-1", "title": "月租金定多少合适？", "collection": "articles", "group": "房产租赁",
     "category": "【租赁】房屋出租", "path": "articles/月租金定多少合适.html", "format": "html",
     "note": "含分档示意图。", "scenarios": ["property-rental"],
     "html": RENT_HTML, "pictures": [("articles/images/rent-bands.png", ["1万以下", "1万至10万", "10万以上"])]},
    {"id": "article-2-3", "title": "个体户类型哪里查", "collection": "articles", "group": "经营主体",
     "category": "【个体户】经营形式", "path": "articles/个体户类型哪里查.html", "format": "html",
     "note": "", "scenarios": ["individual-fixed", "individual-books"],
     "html": INDIVIDUAL_HTML, "pictures": [("articles/images/individual-kinds.png", ["查账征收", "定期定额", "核定征收"])]},
    {"id": "article-corporate-settlement", "title": "企业所得税汇算清缴提示", "collection": "articles",
     "group": "企业所得税", "category": "【企业所得税】汇算清缴", "path": "articles/企业所得税汇算清缴提示.pdf",
     "format": "pdf", "status": "pending", "note": "原文整理中。", "scenarios": ["corporate-income"]},
]


def picture(lines, size=(240, 340), accent="#4C8DD9"):
    return {"lines": lines, "size": list(size), "accent": accent}


CONTRACTS = [
    # 劳动人事
    {"id": "contract-labour", "title": "劳动合同（通用版）", "collection": "contracts", "group": "劳动人事",
     "category": "【劳动】劳动合同", "path": "contracts/劳动合同（通用版）.docx", "format": "docx",
     "preview": "previews/contract-labour.png", "note": "可在本页填写后另存工作副本。",
     "scenarios": ["annual-planning"], "content": {"template": "ldht"},
     "picture": picture(["劳动合同期限", "工作内容和地点", "劳动报酬"], (600, 850))},
    {"id": "contract-labour-service", "title": "劳务合同（通用版）", "collection": "contracts", "group": "劳动人事",
     "category": "【劳务】劳务合同", "path": "contracts/劳务合同（通用版）.docx", "format": "docx",
     "preview": "previews/contract-labour-service.png", "note": "兼职、临时用工适用。",
     "scenarios": ["labor-payments"], "content": {"template": "lwht"},
     "picture": picture(["合同期限", "劳务报酬", "工作交接"])},
    {"id": "hr-onboarding", "title": "员工入职登记表", "collection": "contracts", "group": "劳动人事",
     "category": "【劳动】人事表单", "path": "contracts/员工入职登记表.xlsx", "format": "xlsx",
     "preview": "previews/hr-onboarding.png", "note": "",
     "content": {"sheet": "入职登记", "xlsx": [["姓名", "性别", "身份证号", "入职日期", "岗位", "联系电话"],
                                            ["", "", "", "", "", ""]]},
     "picture": picture(["姓名 性别 身份证号", "入职日期 岗位"], accent="#2F9E73")},
    {"id": "hr-confidentiality", "title": "保密与竞业限制协议", "collection": "contracts", "group": "劳动人事",
     "category": "【劳动】劳动合同", "path": "contracts/保密与竞业限制协议.docx", "format": "docx",
     "note": "", "content": {"docx": [
         "# 保密与竞业限制协议",
         "甲方（用人单位）：",
         "乙方（劳动者）：",
         "一、乙方对在职期间知悉的甲方商业秘密负有保密义务，离职后仍应保密。",
         "二、乙方离职后二年内，不得到与甲方有竞争关系的单位任职；甲方按月向乙方支付竞业限制补偿。",
         "三、乙方违反本协议的，应返还已领取的补偿，并支付违约金。"]}},
    # 购销合同
    {"id": "contract-sales", "title": "销售合同（通用版）", "collection": "contracts", "group": "购销合同",
     "category": "【购销】销售合同", "path": "contracts/销售合同（通用版）.docx", "format": "docx",
     "preview": "previews/contract-sales.png", "note": "预付款、验收款与质保金分期支付。",
     "scenarios": ["vat-sales"], "content": {"template": "xsht"},
     "picture": picture(["产品名称 规格 数量", "付款方式", "交货与验收"], accent="#D9822B")},
    {"id": "contract-uplift-sales", "title": "开票加点销售合同", "collection": "contracts", "group": "购销合同",
     "category": "【购销】销售合同", "path": "contracts/开票加点销售合同.docx", "format": "docx",
     "note": "开票加点的价款约定。", "scenarios": ["invoice-uplift"], "content": {"template": "kpjdht"}},
    {"id": "contract-agency", "title": "居间合同", "collection": "contracts", "group": "购销合同",
     "category": "【居间】居间服务", "path": "contracts/居间合同.docx", "format": "docx",
     "preview": "previews/contract-agency.png", "note": "", "content": {"template": "jjht"},
     "picture": picture(["居间事项", "居间报酬", "违约责任"], accent="#7A5AC8")},
    {"id": "contract-purchase", "title": "采购合同", "collection": "contracts", "group": "购销合同",
     "category": "【购销】采购合同", "path": "contracts/采购合同.docx", "format": "docx", "note": "",
     "content": {"docx": [
         "# 采购合同",
         "采购方（甲方）：",
         "供应方（乙方）：",
         "一、采购货物的名称、规格、数量和价款见附件清单。",
         "二、乙方应提供合法有效的增值税发票，发票信息与合同一致。",
         "三、货物经甲方验收合格后，甲方按约定支付货款。"]}},
    {"id": "contract-sales-ledger", "title": "销售台账模板", "collection": "contracts", "group": "购销合同",
     "category": "【购销】台账表格", "path": "contracts/销售台账模板.xlsx", "format": "xlsx", "note": "",
     "content": {"sheet": "销售台账", "xlsx": [["日期", "客户名称", "货物名称", "数量", "单价", "金额", "发票号码"],
                                            ["2026-01-05", "示例客户", "示例货物", 10, 12.5, 125, ""]]}},
    # 租赁合同
    {"id": "contract-house-lease", "title": "租房合同", "collection": "contracts", "group": "租赁合同",
     "category": "【租赁】房屋租赁", "path": "contracts/租房合同.docx", "format": "docx",
     "preview": "previews/contract-house-lease.png", "note": "个人出租给单位。", "scenarios": ["property-rental"],
     "content": {"template": "zfht"},
     "picture": picture(["房屋坐落", "租赁期限", "租金与物业费"], accent="#2F9E73")},
    {"id": "contract-car-lease", "title": "租车协议", "collection": "contracts", "group": "租赁合同",
     "category": "【租赁】车辆租赁", "path": "contracts/租车协议.docx", "format": "docx",
     "note": "个人车辆出租给单位。", "scenarios": ["vehicle-rental"], "content": {"template": "zcht"}},
    {"id": "contract-receipt", "title": "收据", "collection": "contracts", "group": "租赁合同",
     "category": "【租赁】收据", "path": "contracts/收据.docx", "format": "docx",
     "preview": "previews/contract-receipt.png", "note": "单笔1000元以下的支出可凭收据入账。",
     "content": {"template": "singlesj"},
     "picture": picture(["品名及规格", "合计金额（大写）"], (300, 200), "#C0392B")},
    {"id": "lease-handover", "title": "房屋交接清单", "collection": "contracts", "group": "租赁合同",
     "category": "【租赁】房屋租赁", "path": "contracts/房屋交接清单.pdf", "format": "pdf", "note": "",
     "content": {"pdf": [["交接日期：", "水表读数：　　电表读数：　　燃气表读数：", "钥匙数量：",
                          "家具家电清单：", "出租方签字：　　　　承租方签字："]]}},
    # 借贷融资
    {"id": "contract-loan", "title": "借款合同", "collection": "contracts", "group": "借贷融资",
     "category": "【借贷】借款合同", "path": "contracts/借款合同.docx", "format": "docx",
     "preview": "previews/contract-loan.png", "note": "个人或公司借款给公司。",
     "scenarios": ["loan-personal", "loan-corporate"], "content": {"template": "jkht"},
     "picture": picture(["借款金额", "借款利率", "还款方式"], accent="#164B82")},
    {"id": "loan-iou", "title": "借条与收条范本", "collection": "contracts", "group": "借贷融资",
     "category": "【借贷】借款合同", "path": "contracts/借条与收条范本.docx", "format": "docx", "note": "",
     "content": {"docx": [
         "# 借条",
         "今借到　　　　人民币　　　　元（大写：　　　　），借款期限　　个月，年利率　　%，到期归还本息。",
         "借款人：　　　　　　日期：",
         "# 收条",
         "今收到　　　　归还的借款人民币　　　　元（大写：　　　　）。",
         "收款人：　　　　　　日期："]}},
    {"id": "loan-schedule", "title": "借款利息计算表", "collection": "contracts", "group": "借贷融资",
     "category": "【借贷】利息测算", "path": "contracts/借款利息计算表.xlsx", "format": "xlsx", "note": "",
     "content": {"sheet": "利息计算", "xlsx": [["期数", "期初本金", "年利率", "本期利息", "代扣个税"],
                                            [1, 100000, 0.06, 500, 100]]}},
    # 股权与公司治理
    {"id": "equity-transfer", "title": "股权转让协议", "collection": "contracts", "group": "股权与公司治理",
     "category": "【股权】股权转让", "path": "contracts/股权转让协议.docx", "format": "docx",
     "preview": "previews/equity-transfer.png", "note": "转让价格与个人所得税申报。", "scenarios": ["equity-income"],
     "content": {"docx": [
         "# 股权转让协议",
         "转让方（甲方）：",
         "受让方（乙方）：",
         "一、甲方将其持有的公司　　%股权转让给乙方，转让价格为人民币　　　　元。",
         "二、股权转让所得的个人所得税，由受让方依法代扣代缴。",
         "三、双方应在本协议签订后三十日内办理工商变更登记。"]},
     "picture": picture(["转让标的", "转让价格", "税费承担"], accent="#7A5AC8")},
    {"id": "equity-articles", "title": "公司章程范本", "collection": "contracts", "group": "股权与公司治理",
     "category": "【股权】公司治理", "path": "contracts/公司章程范本.pdf", "format": "pdf", "note": "",
     "content": {"pdf": [["第一章 总则", "第二章 经营范围", "第三章 注册资本与出资", "第四章 股东会、董事、监事",
                          "第五章 利润分配", "第六章 附则"]]}},
    {"id": "equity-shareholder-resolution", "title": "股东会决议范本", "collection": "contracts",
     "group": "股权与公司治理", "category": "【股权】公司治理", "path": "contracts/股东会决议范本.docx",
     "format": "docx", "status": "withdrawn", "note": "按新《公司法》修订中。",
     "content": {"docx": ["# 股东会决议"]}},
    # 财务制度
    {"id": "finance-reimbursement", "title": "费用报销管理制度", "collection": "contracts", "group": "财务制度",
     "category": "【制度】财务制度", "path": "contracts/费用报销管理制度.pdf", "format": "pdf",
     "preview": "previews/finance-reimbursement.png", "note": "",
     "content": {"pdf": [["一、报销范围", "二、报销凭证：应取得合法有效的发票或其他外部凭证。", "三、审批流程",
                          "四、差旅费标准", "五、附则"]]},
     "picture": picture(["报销范围", "报销凭证", "审批流程"], accent="#596572")},
    {"id": "finance-cash", "title": "货币资金管理制度", "collection": "contracts", "group": "财务制度",
     "category": "【制度】财务制度", "path": "contracts/货币资金管理制度.pdf", "format": "pdf", "note": "",
     "content": {"pdf": [["一、库存现金限额", "二、银行账户管理", "三、不相容岗位分离", "四、票据与印章管理"]]}},
    {"id": "finance-forms", "title": "财务表单合集", "collection": "contracts", "group": "财务制度",
     "category": "【制度】财务表单", "path": "contracts/财务表单合集.zip", "format": "ZIP",
     "note": "报销单与借款单。",
     "content": {"zip": [
         ("费用报销单.xlsx", "报销单", [["报销人", "部门", "日期", "事由", "金额", "附单据张数"]]),
         ("借款单.xlsx", "借款单", [["借款人", "部门", "日期", "借款事由", "借款金额", "预计还款日期"]]),
     ]}},
    # 资料其他: pictures from first-pages/<id>.png, one with its own preview
    {"id": "other-tax-calendar", "title": "办税日历", "collection": "contracts", "group": "资料其他",
     "category": "【资料】办税指引", "path": "contracts/办税日历.pdf", "format": "pdf", "note": "每月征期。",
     "content": {"pdf": [["一月：1 日至 15 日", "二月：1 日至 15 日", "三月：1 日至 15 日，个人所得税汇算开始"]]},
     "picture": picture(["一月 1日至15日", "二月 1日至15日"], accent="#D9822B")},
    {"id": "other-invoice-guide", "title": "发票开具指引", "collection": "contracts", "group": "资料其他",
     "category": "【资料】办税指引", "path": "contracts/发票开具指引.pdf", "format": "pdf", "note": "",
     "content": {"pdf": [["一、开票信息的核对", "二、开具与交付", "三、红字发票"]]},
     "picture": picture(["开票信息", "开具与交付"], accent="#4C8DD9")},
    {"id": "other-checklist", "title": "新办企业涉税事项清单", "collection": "contracts", "group": "资料其他",
     "category": "【资料】新办企业", "path": "contracts/新办企业涉税事项清单.xlsx", "format": "xlsx",
     "preview": "previews/other-checklist.png", "note": "",
     "content": {"sheet": "涉税事项", "xlsx": [["事项", "办理时限", "办理渠道"],
                                            ["财务会计制度备案", "领取营业执照后15日内", "电子税务局"]]},
     "picture": picture(["财务会计制度备案", "税种认定"], accent="#2F9E73")},
]

RELATED_CATEGORIES = {
    "annual-planning": ["【劳动】劳动合同"],
    "labor-payments": ["【劳务】劳务合同"],
    "invoice-uplift": ["【购销】销售合同"],
    "vat-sales": ["【购销】销售合同"],
    "property-rental": ["【租赁】房屋租赁", "【租赁】收据"],
    "vehicle-rental": ["【租赁】车辆租赁", "【租赁】收据"],
    "loan-personal": ["【借贷】借款合同"],
    "loan-corporate": ["【借贷】借款合同"],
    "equity-income": ["【股权】股权转让"],
}
