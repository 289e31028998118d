/*
 * Builds the catalogue of tax calculators: for each one an id, a category, texts and the input
 * fields with their ranges, defaults and options. Small builders start from MakeAmountField and
 * change what differs, group functions bundle fields that several calculators share, and
 * BuildCalculatorCatalogue puts them together in a fixed order. No tax is worked out here. The
 * field keys and option values are the link to the calculating code, which looks its input up by
 * them, as CalculateBusinessEntity does with industry, founders, futureChange, gross and cost.
 */
#include "smarttax/calculators/calculator_catalogue.h"

#include <QDate>

namespace smarttax {

namespace {

// The position of an entry is the value stored for it, so inserting or moving one changes what an
// existing number means. The business-entity scenario states the count, 47, separately.
// CalculateBusinessEntity also compares some of these names as text.
const char kIndustries[] =
    "畜牧业|种植业|水产养殖|动物医学|农产品质量检测|专用设备制造|专用机械制造|造纸及纸制品业|塑料制品业|"
    "化学原料制造|通用设备制造|电子设备制造|饮料制造|食品制造|农副食品加工|木材加工|木/竹/藤/棕/草制品业|"
    "工艺品制造|家具制造|建筑材料制造|纺织业|金属制品业|非金属矿物制品|废旧材料加工|医药及医疗器械制造|"
    "电气机械制造|电力、热力生产供应|其他制造业|技术服务|计算机服务|咨询服务|商务服务|批发业|零售业|"
    "农林牧渔服务业|居民生活服务|道路运输|物业服务|房屋建筑|土木工程|建筑安装|室内设计|动产租赁|不动产租赁|"
    "房地产业|金融业|医疗及医疗器械制造";

// Gives count consecutive values starting at first; a count of 3 gives 0, 1, 2.
QList<double> Sequence(int count, double first = 0)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << first + i;
    return values;
}

// For options whose value is simply their position. count has to equal the number of parts in
// options, or labels and values stop lining up; defaultValue is a position too, so 1 selects the
// second option.
ScenarioField Choice(const char *key, const char *label, const char *options, int count, double defaultValue)
{
    return MakeOptionField(key, label, options, Sequence(count), defaultValue);
}

ScenarioField Number(const char *key, const char *label, double minimum, double maximum, double defaultValue,
                     bool whole)
{
    // Starting from the amount field also keeps optional set to true.
    ScenarioField field = MakeAmountField(key, label, defaultValue);
    field.kind = FieldKind::Number;
    field.minimum = minimum;
    field.maximum = maximum;
    field.wholeNumber = whole;
    return field;
}

ScenarioField Percent(const char *key, const char *label, double defaultValue)
{
    // The minimum of 0 comes from the amount field, and fractions stay allowed, as the default of
    // 1.5 for assessedRate needs. Values are percentages, not fractions: 3 means 3%.
    ScenarioField field = MakeAmountField(key, label, defaultValue);
    field.kind = FieldKind::Number;
    field.maximum = 100;
    return field;
}

ScenarioField Months(const char *label)
{
    // The key is fixed and only the label varies, so a scenario can hold just one of these fields.
    return Number("months", label, 1, 12, 12, true);
}

// Works on a copy and clears the optional flag that the amount builder sets. It is used where the
// default is 0 and the user has to supply a real figure. Without a help text, the field's existing
// one stays.
ScenarioField ZeroRefused(ScenarioField field, const char *help = nullptr)
{
    field.optional = false;
    if (help)
        field.help = QString::fromUtf8(help);
    return field;
}

// Social insurance, housing fund and special deduction per month.
QList<ScenarioField> Contributions(double social = 1000, double fund = 500, double special = 2000)
{
    // The amounts are monthly. The same three keys serve as main fields in some scenarios and as
    // extraFields in others.
    return {MakeAmountField("social", "每月个人社保", social), MakeAmountField("fund", "每月个人公积金", fund),
            MakeAmountField("special", "每月专项附加扣除", special)};
}

QList<ScenarioField> SalaryGroup()
{
    // Brings in social, fund and special as well, so a scenario using this group must not add
    // those keys again.
    return QList<ScenarioField>{MakeAmountField("salary", "每月工资（当前公司固定工资或其他单位工资）", 10000),
                                MakeAmountField("bonus", "年终奖", 36000)}
           + Contributions();
}

QList<ScenarioField> AssessedGroup(const char *costLabel)
{
    // Starts with the region field, so callers add only the amount that goes before it. costLabel
    // changes the wording alone; the key stays costOrProfitRate.
    return {MakeRegionField(),
            Choice("assessed", "成本确定方式", "实际成本|核定利润率", 2, 0),
            MakeAmountField("costOrProfitRate", costLabel, 0),
            Percent("profitRate", "核定利润率（%）", 10),
            MakeAmountField("prepaid", "本年前期已缴经营所得税", 0)};
}

QList<ScenarioField> AssessedBusinessGroup()
{
    // The rate is a percentage of income, while the exemption is a monthly amount.
    return {Percent("assessedRate", "核定个体户征收率（%）", 1.5),
            MakeAmountField("exemptAmount", "核定个体户月个税免税额度", 20000)};
}

ScenarioField LaborPayment()
{
    return Choice("laborPayment", "劳务发放方式", "一次性发放|按月分批发放", 2, 0);
}

QList<ScenarioField> SalaryFloor()
{
    // minimumSalary serves two of the three choices, the regional minimum wage and the custom
    // floor, which is why its label names both.
    return {Choice("salaryFloor", "优化后的月工资下限", "个人社保公积金合计|所在地区最低工资|自定义下限", 3, 0),
            MakeAmountField("minimumSalary", "地区最低工资或自定义月工资下限", 2500)};
}

QList<ScenarioField> RetirementFields()
{
    // Shared by the retirement age and pension scenarios, so a change here shows up in both.
    return {Choice("retirementType", "原法定退休类别", "男性（原 60 岁）|女干部（原 55 岁）|女工人（原 50 岁）", 3, 0),
            Number("birthYear", "出生年份", 1900, 2100, 1970, true),
            Number("birthMonth", "出生月份", 1, 12, 1, true), MakeDateField("asOfDate", "测算日期")};
}

QList<ScenarioField> AnnualLeadingFields()
{
    // gross is a yearly figure, while the contributions added after it are monthly.
    return QList<ScenarioField>{MakeAmountField("gross", "全年税前总收入", 300000), Months("工资发放月数")}
           + Contributions();
}

QList<ScenarioField> InternetLaborFields()
{
    QList<ScenarioField> fields{MakeRegionField(),
                                Choice("employed", "是否同时在其他单位领工资", "只有互联网劳务|同时领取工资", 2, 0),
                                MakeAmountField("salaryAnnual", "全年工资收入", 0)};
    // All three start at 0 here instead of the usual defaults, matching the first choice of having
    // platform income only.
    fields << Contributions(0, 0, 0);
    // Produces the keys month1 to month12. Only January starts with an amount, so the untouched
    // form describes a single payment of 10,000.
    for (int month = 1; month <= 12; ++month) {
        // Both byte arrays are named variables because constData points into them and must stay
        // valid until MakeAmountField has converted the text.
        const QByteArray key = "month" + QByteArray::number(month);
        const QByteArray label = QString::fromUtf8("%1 月平台含税收入").arg(month).toUtf8();
        fields << MakeAmountField(key.constData(), label.constData(), month == 1 ? 10000 : 0);
    }
    return fields;
}

QList<ScenarioField> ProcurementFields()
{
    // Each invoiceType label covers two cases: its meaning depends on the general field, so value
    // 2 stands for 6% with a general taxpayer and for a 3% special invoice with a small-scale one.
    QList<ScenarioField> fields{
        Choice("withSale", "比较方式", "无销售价：比较实际采购支出|有销售价：比较利润与老板到手", 2, 0),
        Choice("general", "购买方纳税人类型", "小规模纳税人|一般纳税人", 2, 1),
        MakeIncomeRateField(),
        MakeRegionField(),
        MakeAmountField("salePrice", "对外含税销售价格", 150000),
        Choice("invoiceType", "对外销售发票", "13% / 小规模普票未超限|9% / 小规模普票已超限|6% / 小规模3%专票|免税 / 小规模1%专票|小规模免税",
               5, 0)};
    const QStringList invoices = QString::fromUtf8("13%专票|9%专票|6%专票|3%专票|1%专票|普通发票|无发票").split('|');
    for (int i = 0; i < invoices.size(); ++i) {
        // Keys start at 2: the first invoice, 13%专票, becomes quote2 and the last, 无发票, becomes
        // quote8. The order of the invoice list therefore decides which key a quote is stored
        // under.
        const QByteArray key = "quote" + QByteArray::number(i + 2);
        const QByteArray label = (invoices.at(i) + QString::fromUtf8("供应商报价（0 表示无此报价）")).toUtf8();
        fields << MakeAmountField(key.constData(), label.constData(), 100000);
    }
    return fields;
}

QList<ScenarioField> IntermediaryFields()
{
    // Three separate cost keys follow further down, since the 查账个体户, partnership and company
    // options can each have different expenses.
    QList<ScenarioField> fields{
        ZeroRefused(MakeAmountField("gross", "居间费含税收入", 0)),
        MakeRegionField(),
        Choice("payment", "支付方式", "一次支付|按季度分次支付", 2, 0),
        Months("领取月份数"),
        Choice("socialMode", "社保公积金承担方式", "在其他单位领工资并交社保|由灵活就业转至本公司缴纳|无其他单位工资社保", 3, 0),
        Choice("extraSocial", "单位社保公积金是否在居间费外承担", "包含在居间费中|在居间费以外额外承担", 2, 0),
        MakeAmountField("bossSalary", "公司方案全年工资及年终奖（0 自动优化）", 0)};
    fields << AssessedBusinessGroup();
    fields << MakeAmountField("cost", "查账个体户全年成本费用", 0)
           << MakeAmountField("partnershipCost", "个独及合伙企业全年成本费用", 0)
           << MakeAmountField("companyCost", "有限公司全年成本费用", 0);
    fields << SalaryGroup();
    // Finds the field by key rather than by position, so fields can be added or moved without the
    // help text landing on the wrong one. The loop needs the reference, as a copy would lose the
    // change.
    for (ScenarioField &field : fields) {
        if (field.key == QLatin1String("bossSalary"))
            field.help = QString::fromUtf8("给老板一整年发放的工资和年终奖总金额；填 0 时自动测算最优发放方案。");
    }
    return fields;
}

QList<ScenarioField> AnnualPlanningFields()
{
    QList<ScenarioField> fields = AnnualLeadingFields();
    // Bases and rates all start at 0, in line with the default choice of fixed contributions. They
    // matter once linked is 1 or 2, when contributions follow the salary.
    fields << Choice("linked", "社保公积金是否随工资变化", "固定金额|仅社保随工资变化|社保和公积金都随工资变化", 3, 0)
           << MakeAmountField("socialMin", "社保缴费基数下限", 0) << MakeAmountField("socialMax", "社保缴费基数上限", 0)
           << Percent("pensionRate", "养老保险个人比例（%）", 0) << Percent("medicalRate", "医疗保险个人比例（%）", 0)
           << Percent("unemploymentRate", "失业保险个人比例（%）", 0)
           << MakeAmountField("fundMin", "公积金缴费基数下限", 0) << MakeAmountField("fundMax", "公积金缴费基数上限", 0)
           << Percent("fundRate", "公积金个人比例（%）", 0) << Percent("extraFundRate", "补充公积金个人比例（%）", 0);
    return fields;
}

// Replaces the general description that MakeScenario gives every entry. Leaving out basis keeps
// the general one.
SmartTaxScenario WithDescription(SmartTaxScenario scenario, const char *description, const char *basis = nullptr)
{
    scenario.description = QString::fromUtf8(description);
    if (basis)
        scenario.basis = QString::fromUtf8(basis);
    return scenario;
}

} // namespace

QStringList IndustryListText()
{
    // Splits the same constant that supplies the business-entity options, so a chosen option's
    // value finds its own name here. A new list is built on every call.
    return QString::fromUtf8(kIndustries).split(QLatin1Char('|'));
}

// The common starting point of the other field builders. A default that is changed here spreads to
// every builder that does not override it: kind, range, optional and wholeNumber.
ScenarioField MakeAmountField(const char *key, const char *label, double defaultValue)
{
    ScenarioField field;
    field.key = QString::fromUtf8(key);
    field.label = QString::fromUtf8(label);
    field.kind = FieldKind::Amount;
    field.minimum = 0;
    field.maximum = 1e9;
    field.defaultValue = defaultValue;
    field.optional = true;
    field.wholeNumber = false;
    return field;
}

// For options whose values are not plain positions. Labels and values are matched by index, and
// defaultValue must be one of optionValues, not an index.
ScenarioField MakeOptionField(const char *key, const char *label, const char *optionText,
                              const QList<double> &optionValues, double defaultValue)
{
    ScenarioField field = MakeAmountField(key, label, defaultValue);
    field.kind = FieldKind::Choice;
    // Option values have to stay within 0 to 100; the largest used here is 46, the last industry.
    field.maximum = 100;
    // Empty parts are kept so that a blank label would not shift the later labels against their
    // values.
    field.options = QString::fromUtf8(optionText).split(QLatin1Char('|'), Qt::KeepEmptyParts);
    field.optionValues = optionValues;
    return field;
}

ScenarioField MakeDateField(const char *key, const char *label, int defaultValue)
{
    ScenarioField field = MakeAmountField(key, label, defaultValue);
    // Zero means today, read when the field is built rather than when the form is filled in.
    if (defaultValue == 0) {
        const QDate today = QDate::currentDate();
        // Dates are held as one number, year then month then day: 5 March 2024 becomes 20240305.
        // In this form a larger number is a later date, which lets minimum and maximum work as
        // date limits.
        field.defaultValue = today.year() * 10000 + today.month() * 100 + today.day();
    }
    field.kind = FieldKind::Date;
    field.minimum = 19000101;
    field.maximum = 21001231;
    field.wholeNumber = true;
    return field;
}

ScenarioField MakeRegionField()
{
    return MakeOptionField("region", "所在地区", "市区|县城、镇|其他地区", {0, 1, 2}, 0);
}

ScenarioField MakeIncomeRateField()
{
    // The value is the percentage itself, so the default is 25 and not 0.
    return MakeOptionField("incomeRate", "企业所得税口径", "一般企业 25%|高新企业 15%|小型微利企业 5%", {25, 15, 5}, 25);
}

// Supplies one general description and basis for all scenarios; those that need their own wording
// go through WithDescription afterwards.
SmartTaxScenario MakeScenario(const char *id, const char *category, const char *title, const char *source,
                              const QList<ScenarioField> &fields)
{
    return MakeScenarioRecord(id, category, title, "选择实际业务条件，查看计算过程和说明。",
                              "测算结果仅供参考，请结合实际业务和适用政策复核。", source, fields);
}

QList<SmartTaxScenario> BuildCalculatorCatalogue()
{
    // Shared constants keep the category text identical in each scenario that uses it. A spelling
    // that differed in one place would make a separate category.
    const char *personalInvoice = "个人代开发票算税";
    const char *retirement = "退休年龄/养老金";
    const char *salaryPlanning = "工资个税规划";
    QList<SmartTaxScenario> list;

    list << MakeScenario("equity-income", "股权分红转让算税", "股权分红与转让", "qgqdlg::on_pushButton_calc_clicked",
                         {Choice("mode", "所得类型", "股权分红|股权转让溢价所得", 2, 0),
                          Choice("investor", "投资者身份", "自然人|有限公司|个人独资企业|合伙企业", 4, 0),
                          Choice("target", "被投资主体", "有限公司|合伙企业|个人独资企业（仅自然人）", 3, 0),
                          MakeIncomeRateField(), MakeAmountField("gross", "分红收入或转让溢价所得", 100000)});
    list << MakeScenario(
        "capital-assessment", "出资方式评估", "个人股东出资方式评估",
        "qczdlg::on_pushButton_calc_clicked / HBCZ / ZQCZ / FZ / CF / CZ / SBCZ / WXZCCZ",
        {Choice("capitalKind", "出资方式",
                "货币|债权|房屋|车辆|厂房|生产设备|原材料|产成品|商标|专利|软件著作权|特许经营权|非专利技术|"
                "集成电路布图设计权|植物新品种权|生物医药新品种",
                16, 0),
         MakeAmountField("capitalValue", "出资价值", 100000)});
    // The meaning of invoiceType and burden depends on the taxpayer type chosen in general. Value
    // 0 is a 13% invoice for a general taxpayer and an ordinary invoice within the limit for a
    // small-scale one, while 3 and 4 name small-scale cases only.
    list << MakeScenario(
        "invoice-uplift", "开票加点测算", "开票加点与报价", "qkpjddlg::Calc",
        {MakeAmountField("gross", "未加点前的原销售价格", 100000),
         Choice("general", "销售方纳税人类型", "小规模纳税人|一般纳税人", 2, 1), MakeIncomeRateField(), MakeRegionField(),
         Choice("invoiceType", "销项发票选项",
                "一般：13% / 小规模：普票未超限|一般：9% / 小规模：普票已超限|一般：6% / 小规模：3%专票|小规模：1%专票|小规模：免税发票",
                5, 0),
         Percent("burden", "一般纳税人税负率 / 小规模毛利率（%）", 3), Percent("supplierUplift", "采购供应商加点（%）", 0)});
    list << MakeScenario("labor-net", personalInvoice, "劳务到手金额倒算税前", "qlwbcdlg::on_pushButton_dcsqje_clicked",
                         {MakeAmountField("net", "单次要求到手金额", 10000), MakeRegionField()});
    list << MakeScenario("personal-business", personalInvoice, "个人经营所得代开测算", "qlwbcdlg::JYSDSS",
                         QList<ScenarioField>{MakeAmountField("gross", "本期经营所得含税收入", 100000)}
                             + AssessedGroup("实际成本（元）"));
    list << MakeScenario("internet-labor", "劳务报酬算税（互联网）", "互联网劳务逐月与汇算",
                         "qlwbchlwdlg::CalcYJ / on_pushButton_yj_clicked / on_pushButton_hsqj_clicked",
                         InternetLaborFields());
    list << MakeScenario("retirement-age", retirement, "延迟退休年龄与年月", "qyljdlg::on_pushButton_calc_txnl_clicked",
                         RetirementFields());
    // The 3% growth and the 0.87 factor are only stated as text here, so this wording has to
    // change together with the calculation it describes. localBase has no preset and cannot be
    // left out.
    list << WithDescription(
        MakeScenario("pension", retirement, "退休养老金预测", "qyljdlg::on_pushButton_calc_ylj_clicked / InitJFYS",
                     RetirementFields()
                         << Number("insuredYears", "已经参保年限", 0, 80, 20, true)
                         << MakeAmountField("contributionBase", "个人当前缴费基数", 6000)
                         << ZeroRefused(MakeAmountField("localBase", "所选地区上年平均养老金计发基数", 0),
                                        "请填写实际地区和对应年度的计发基数；此处不预设地区数据。")),
        "填入地区上年计发基数，推算退休年月、基础养老金和个人账户养老金。",
        "按本次填写的地区上年计发基数推算。假设计发基数每年增长 3%，个人账户估算值乘以 0.87。结果为预测值。");
    // The purchase date has a fixed default and the sale date starts at today, so the two defaults
    // are years apart.
    list << MakeScenario(
        "property-sale", "个人卖房算税", "个人卖房给公司", "qmfdlg::on_pushButton_calc_clicked",
        {Choice("propertyType", "房产类型", "住宅|非住宅", 2, 0), MakeDateField("purchaseDate", "个人购房日期", 20200101),
         MakeDateField("asOfDate", "卖房测算日期"), Choice("onlyHome", "个人名下唯一住房", "否|是", 2, 0),
         MakeRegionField(),
         Choice("priceProof", "房屋原价证明", "能提供购房发票|经主管税务机关确认的评估价|没有购房发票且未评估", 3, 0),
         MakeAmountField("salePrice", "卖给公司的价格", 2000000),
         MakeAmountField("originalPrice", "购房发票原价或确认的评估价", 1200000),
         MakeAmountField("deedTax", "购房时已缴契税", 36000), Percent("assessedRate", "核定土地增值税税率（%）", 5)});
    // The raise starts in month 2 at the earliest, which leaves at least one month at the old
    // salary to compare with.
    list << MakeScenario("salary-raise", salaryPlanning, "年中涨薪与年终奖规划", "qzxchdlg::on_pushButton_calc_clicked",
                         QList<ScenarioField>{Number("raiseMonth", "开始涨薪月份", 2, 12, 7, true),
                                              MakeAmountField("salary", "涨薪前月工资", 10000),
                                              MakeAmountField("raise", "计划每月涨薪额度", 2000),
                                              MakeAmountField("bonus", "原计划年终奖", 36000)}
                             + Contributions());
    // localAverage is a yearly figure, unlike the two monthly salaries beside it; its help text
    // warns against converting a monthly average more than once.
    list << MakeScenario(
        "severance", salaryPlanning, "离职补偿金与个税", "qlzbcjdlg::on_pushButton_calc_clicked",
        {Choice("departure", "离职情形",
                "主动辞职|被动辞职|单位提出协商解除|员工提出协商解除|过错性辞退|非过错性辞退|经济性裁员", 7, 1),
         MakeDateField("employmentDate", "入职日期", 20200101), MakeDateField("asOfDate", "离职日期"),
         MakeAmountField("averageSalary", "员工过去 12 个月平均月工资", 10000),
         MakeAmountField("lastSalary", "员工上月工资（N+1 使用）", 10000),
         ZeroRefused(MakeAmountField("localAverage", "所在地区上年度职工年平均工资", 0),
                     "原方法输入为年值；补偿金页面的地区月平均工资只转换一次为年值。")});
    list << MakeScenario("personal-business-net", personalInvoice, "经营所得到手倒算税前", "qlwbcdlg::JYSDJSDS / JYSDHDDS",
                         QList<ScenarioField>{MakeAmountField("net", "本期要求到手金额", 100000)}
                             + AssessedGroup("实际成本"));
    // The industry values run from 0 to 46 and are used as positions in IndustryListText. founders
    // uses 1 and 2, where 2 stands for any larger number, because the calculation tests only for
    // exactly 1.
    list << MakeScenario("business-entity", "开公司类型选择", "创业经营主体类型选择",
                         "qkgsdlg::on_pushButton_calc_clicked / CalcXGMZZS / CalcYBRZZS",
                         {MakeOptionField("industry", "从事行业", kIndustries, Sequence(47), 0),
                          MakeOptionField("founders", "创业人数", "1 个人|多个人", {1, 2}, 1),
                          Choice("futureChange", "未来股东人数是否可能变化", "预计不变|可能变化", 2, 0),
                          MakeAmountField("gross", "预计全年销售额", 500000),
                          MakeAmountField("cost", "全年有票成本费用及人员工资", 200000)});
    list << MakeScenario("procurement", "采购比价", "不同发票与采购报价比较",
                         "qcgbjdlg::UpdateNoPrice / UpdateNoPriceItem / UpdatePrice / UpdatePriceItem",
                         ProcurementFields());
    list << MakeScenario(
        "individual-company", "个体/公司缴税对比", "个体户与有限公司全年缴税对比",
        "qgthvsgsdlg::on_pushButton_calc_clicked / qgthvsgsthread",
        QList<ScenarioField>{
            MakeAmountField("gross", "本年含税收入", 300000), MakeAmountField("cost", "本年成本费用", 100000),
            MakeRegionField(), Choice("payment", "收入支付方式", "一次取得|分季度取得", 2, 0),
            Choice("individualSocial", "个体户社保方式", "本单位交社保公积金|未在其他单位任职且不缴社保|在其他单位任职并缴社保", 3, 0),
            Choice("companySalary", "公司老板领取方式", "本公司固定工资奖金|本公司优化工资奖金并缴社保|其他单位领工资缴社保", 3, 1)}
            + SalaryGroup());
    list << MakeScenario("intermediary", "居间费算税", "居间费六种领取方式比较",
                         "qjjfdlg::CalcGZ / CalcLWBC / CalcHDGTH / CalcCZGTH / CalcGDHH / qjjfthread", IntermediaryFields());
    list << MakeScenario("boss-income", salaryPlanning, "老板领取企业利润规划", "qlblgzdlg::on_pushButton_calc_clicked / qlblgzthread",
                         {MakeAmountField("profit", "公司预计全年利润", 300000), MakeIncomeRateField(),
                          Number("people", "领取人数", 1, 20, 1, true), MakeAmountField("social", "每人每月个人社保", 1000),
                          MakeAmountField("fund", "每人每月个人公积金", 500),
                          MakeAmountField("special", "每人每月专项附加扣除", 2000)});

    // Kept in a variable because the per-shareholder fields are attached after the record has been
    // made. The main fields hold what applies to the company as a whole.
    SmartTaxScenario reduction = WithDescription(
        MakeScenario("capital-reduction", "企业减资算税", "企业减资逐股东测算",
                     "qjzdlg::CalcTZBL / CalcJZJE / on_pushButton_calc_clicked",
                     {Choice("reductionMode", "减资方式", "等比例减资|不等比例减资", 2, 0),
                      Percent("reductionRate", "统一减资比例（%）", 20),
                      MakeAmountField("retainedProfit", "账面未分配利润", 100000)}),
        "逐行填写股东投资、实缴及到手金额。等比例模式按统一比例生成减资额；不等比例模式使用每行减资额。");
    ScenarioField investment = MakeAmountField("investment", "投资额", 500000);
    // Raises the amount field's minimum above zero, so a shareholder row with no investment falls
    // outside the range.
    investment.minimum = 0.01;
    // One set of these is filled in per shareholder. reduction counts only in the unequal mode;
    // the equal mode derives it from reductionRate.
    reduction.extraFields = {Choice("ownerType", "股东身份", "个人|公司", 2, 0), investment,
                             MakeAmountField("paid", "实缴额", 500000),
                             MakeAmountField("reduction", "减资额（不等比例）", 100000),
                             MakeAmountField("received", "实际到手", 100000)};
    list << reduction;

    list << MakeScenario("bonus-planning", salaryPlanning, "年终奖与工资重新分配", "qnzjchdlg::on_pushButton_calc_clicked",
                         SalaryGroup() << Months("本年工资发放月数") << SalaryFloor());
    list << MakeScenario("multi-source-income", salaryPlanning, "工资、奖金与劳务多来源规划",
                         "qgzchmultidlg::on_pushButton_calc_clicked",
                         QList<ScenarioField>{MakeAmountField("gross", "全年工资、奖金及劳务总收入", 300000), MakeRegionField(),
                                              LaborPayment()}
                             + Contributions() + SalaryFloor());
    list << MakeScenario("annual-planning", salaryPlanning, "年薪规划与社保联动", "qgzchdlg::on_pushButton_calc_clicked",
                         AnnualPlanningFields());

    // The main fields describe one person receiving everything, and serve as the comparison for
    // the shared plan.
    SmartTaxScenario people = WithDescription(
        MakeScenario("people-planning", salaryPlanning, "多人领取收入规划",
                     "qgzchdrdlg::on_pushButton_calc_clicked / CalcDR", AnnualLeadingFields()),
        "填写同一笔年收入和 2—5 位领取人的扣除信息。上方社保、公积金及专项扣除用于单人领取的对比方案。");
    // Uses the same keys as the main fields, so the values for each recipient have to be held
    // apart from the main ones.
    people.extraFields = Contributions();
    list << people;

    // Minimum, maximum and default are all 12, so the month count is shown but cannot vary. The
    // limit of 200 people appears here only as text.
    SmartTaxScenario batch = WithDescription(
        MakeScenario("batch-planning", salaryPlanning, "批量年薪规划", "qgzplchdlg::CalcGZGS",
                     {Number("months", "全年工资发放月数（固定 12 个月）", 12, 12, 12, true)}),
        "导入员工收入与扣除项，批量测算工资和年终奖方案；最多 200 人。");
    // Each employee row has its own yearly income, with the three contribution fields after it.
    batch.extraFields = QList<ScenarioField>{MakeAmountField("gross", "个人年收入", 300000)} + Contributions();
    list << batch;

    // Plus binds tighter than <<, so the two lists are joined first and the cost field is then
    // appended at the end.
    list << MakeScenario(
        "income-forms", salaryPlanning, "工资、劳务与两类个体户对比", "qgsdbcsdlg::CalcGZ / CalcLWBC / CalcHDGTH / CalcCZGTH",
        QList<ScenarioField>{MakeAmountField("gross", "全年税前总收入", 300000), MakeRegionField(),
                             MakeAmountField("social", "每月职工个人社保", 1000),
                             MakeAmountField("fund", "每月职工个人公积金", 500),
                             MakeAmountField("special", "每月专项附加扣除", 2000),
                             Choice("socialMode", "劳务及个体户的社保公积金方式",
                                    "不缴纳|个人承担全部（社保 3.5 倍、公积金 2 倍）|只承担个人部分", 3, 0),
                             Choice("extraSocial", "工资方案单位社保公积金", "包含在收入预算内|在收入预算外额外承担", 2, 0),
                             LaborPayment()}
            + AssessedBusinessGroup() << MakeAmountField("cost", "查账个体户全年成本费用", 0));
    // Scenarios are returned in the order they were added above.
    return list;
}

} // namespace smarttax
