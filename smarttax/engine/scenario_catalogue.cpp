#include "smarttax/engine/scenario_catalogue.h"


namespace smarttax {

namespace {

ScenarioField NumberField(const char *key, const char *label, double minimum, double maximum,
                          double defaultValue, bool optional, const char *help = "")
{
    ScenarioField field = MakeField(key, label, help, optional);
    field.kind = FieldKind::Number;
    field.minimum = minimum;
    field.maximum = maximum;
    field.defaultValue = defaultValue;
    return field;
}

ScenarioField Signed(ScenarioField field)
{
    field.minimum = -1e9;
    return field;
}

const char kSalaryBasis[] = "居民个人工资薪金；按所选月数累计减除每月 5,000 元及输入扣除。结果为累计税额，非本月补扣额。";
const char kIndividualBasis[] =
    "按小规模纳税人开具普通发票测算。跨季度选项假定前面季度按每季 30 万元享受免税，实际各期收入分布会影响增值税；"
    "此累计估算不能代替分期申报。核定参数须来自实际核定结果。";
const char kInvoiceBasis[] =
    "按单笔开票测算，包括买卖合同印花税和税后利润全部分红的个税；印花税沿用含税价基数，未考虑教育费附加的额外减免。"
    "需按实际合同与申报口径复核。";

ScenarioField SurchargeFactorField()
{
    return MakeChoiceField("surchargeFactor", "附加税减免", "符合减半条件|不享受减半", {0.5, 1}, 0.5);
}

QList<ScenarioField> LoanFields()
{
    QList<ScenarioField> fields;
    fields << MakeField("principal", "借款本金", "", false)
           << NumberField("annualRate", "约定年利率（%）", 0, 100, 4, true)
           << NumberField("months", "利息支付周期（月）", 1, 12, 12, true)
           << MakeChoiceField("chargeInterest", "是否实际收取利息", "不收取利息|收取约定利息", {0, 1}, 1)
           << MakeChoiceField("capitalPaid", "借款企业注册资本", "已全部实缴|存在未实缴出资", {1, 0}, 1)
           << MakeField("unpaidCapital", "尚未实缴出资金额", "已全部实缴时不参与计算", true)
           << NumberField("lpr", "同期 LPR（%）", 0, 100, 0, true);
    fields.last().help = QString::fromUtf8(
        "按本次借款适用时点填写；0 表示尚未提供，只计算已知税费并说明扣除额度不可用。");
    return fields;
}

QList<ScenarioField> IndividualLeadingFields()
{
    QList<ScenarioField> fields;
    fields << MakeField("gross", "测算期间含税总收入", "", false) << RegionField()
           << MakeChoiceField("quarters", "测算截至季度", "第一季度|第二季度|第三季度|第四季度（全年）",
                              {1, 2, 3, 4}, 4)
           << MakeChoiceField("timing", "收入取得方式", "同一季度集中取得|跨季度累计测算", {0, 1}, 0);
    return fields;
}

ScenarioField IndividualChoice(const char *label)
{
    return MakeChoiceField("individual", label, "个体工商户：200 万以内减半|一般经营所得：不享受该减半",
                           {1, 0}, 1);
}

QList<ScenarioField> CompanyVehicleLeadingFields()
{
    QList<ScenarioField> fields;
    fields << MakeField("gross", "车辆含税价格", "", false)
           << MakeChoiceField("general", "纳税人类型", "一般纳税人|小规模纳税人", {1, 0}, 1)
           << IncomeRateField() << RegionField();
    return fields;
}

QList<ScenarioField> InvoiceLeadingFields()
{
    QList<ScenarioField> fields;
    fields << MakeField("gross", "销售开票含税金额", "", false)
           << MakeField("cost", "采购成本含税金额", "", true)
           << MakeField("expenses", "其他入账费用", "未计入该费用对应的进项抵扣", true)
           << IncomeRateField() << RegionField();
    return fields;
}

ScenarioField ClosureBalance(const char *key, const char *label, bool optional, bool signedRange)
{
    ScenarioField field =
        MakeField(key, label, "注销时点的期末余额，单位元、精确到分；单科目最大 10 亿元", optional);
    return signedRange ? Signed(field) : field;
}

QList<SmartTaxScenario> OwnScenarios()
{
    QList<SmartTaxScenario> list;
    const char *salaryCategory = "工资与奖金";
    list << MakeScenarioRecord("salary", salaryCategory, "工资个税", "计算工资累计个税、到手收入与平均税负。",
                               kSalaryBasis, "qgscsdlg::on_pushButton_gz_clicked / func::GetGZGS",
                               SalaryInputFields());
    list << MakeScenarioRecord(
        "bonus", salaryCategory, "年终奖单独计税", "查看一次性奖金税额及税率跳档影响。",
        "居民个人符合全年一次性奖金条件的收入；2023 年第 30 号公告政策延续至 2027 年底。一个纳税年度内只能使用一次。",
        "qgscsdlg::on_pushButton_nzj_clicked / func::GetNZJGS",
        {MakeField("bonus", "全年一次性奖金", "", false)});
    list << MakeScenarioRecord("salary-bonus", salaryCategory, "工资与年终奖比较",
                               "用同一组收入比较合并计税和单独计税。", kSalaryBasis,
                               "qgscsdlg::on_pushButton_hbjs_clicked",
                               SalaryInputFields() << MakeField("bonus", "全年一次性奖金", "", false));
    list << MakeScenarioRecord(
        "allocation", salaryCategory, "工资奖金分配", "月工资每次调整 50 元，比较不同分配方案的税额。",
        "全年扣除总额须包括基本减除费用、专项扣除及专项附加扣除；按固定步长测算，可能存在税额更低的其他方案。单次预算上限 10 亿元。",
        "func::GetMingsGZNZJ / GetGZOptgs",
        {MakeField("gross", "全年工资奖金总预算", "", false),
         MakeField("deductions", "全年扣除总额", "包含基本减除费用、社保、公积金等全部适用扣除", false),
         NumberField("months", "工资发放月数", 1, 12, 12, true)});

    const char *personal = "个人收入";
    list << MakeScenarioRecord(
        "labor", personal, "劳务报酬预缴", "分项计算单次劳务报酬的增值税、附加税和预缴个税。",
        "按 2026-02-18 的单次自然人劳务口径测算；不含互联网平台按月累计预扣。费用减除按 800 元或收入的 20%；年度汇算另算。",
        "func::GetLWBC_yjse",
        {MakeField("gross", "单次含税劳务收入", "", false), RegionField(), SurchargeFactorField()});
    list << MakeScenarioRecord(
        "labor-settlement", personal, "工资劳务汇算测算", "比较工资和单次劳务报酬的预缴额与汇算测算额。",
        "劳务报酬按一次收入填写，工资按全年收入填写。本次测算将劳务预扣应纳税所得额并入综合所得，与年度汇算的收入额口径可能不同，请勿直接用于申报。",
        "qlwbcdlg::on_pushButton_hsqj_clicked",
        {MakeField("gross", "单次含税劳务收入", "", false), MakeField("salaryAnnual", "全年工资收入", "", true),
         MakeField("social", "每月个人社保", "", true), MakeField("fund", "每月个人公积金", "", true),
         MakeField("special", "每月专项附加扣除", "", true), RegionField()});
    ScenarioField payments = NumberField("payments", "等额发放笔数", 1, 100, 1, true);
    payments.wholeNumber = true;
    list << MakeScenarioRecord(
        "labor-payments", personal, "劳务等额多笔预缴", "将总金额按笔数等分，逐笔计算税费后汇总。",
        "请按实际业务核对每笔是否属于独立的一次劳务。拆分同一劳务不能改变按次认定。本结果仅供预缴测算，不代表年度汇算税额。",
        "qlwbcdlg::on_pushButton_dcjs_clicked",
        {MakeField("gross", "等额多笔含税劳务总额", "", false), payments, RegionField(),
         SurchargeFactorField()});
    list << MakeScenarioRecord(
        "loan-personal", personal, "个人借款利息", "测算个人借款给企业，一次收取利息对应的税费。",
        "支持个人收息和无偿借款。填写同期 LPR 后，可查看未实缴出资的影响和借款企业利息扣除额度。",
        "qjklxdlg::on_pushButton_calc_gr_clicked", LoanFields() << RegionField());

    const char *business = "经营所得";
    list << MakeScenarioRecord(
        "loan-corporate", business, "企业借款利息增值税", "计算企业借款利息及其增值税。",
        "测算企业收息、无偿借款视同收入及借款方扣除额度。同期 LPR 以本次填写为准。小规模纳税人按 1% 测算，未自动扣减普票季度免税额。",
        "qjklxdlg::on_pushButton_calc_qy_clicked",
        LoanFields() << MakeChoiceField("vatRate", "出借企业纳税口径", "一般纳税人 6%|小规模纳税人 1%", {6, 1}, 6));
    const ScenarioField taxable =
        Signed(MakeField("taxable", "全年应纳税所得额", "已经减除成本、费用和适用扣除；亏损可输入负数", false));
    list << MakeScenarioRecord(
        "business-income", business, "经营所得个税", "按年度应纳税所得额计算经营所得税。",
        "个体工商户选择减半时，200 万元以内部分减半，未叠加其他个税减免；适用期为 2023—2027 年。个人独资及合伙企业投资者选择一般经营所得。",
        "func::GetCZGTH_GS / qgthdlg::on_pushButton_calcczzs_clicked",
        {taxable, IndividualChoice("经营主体口径")});

    list << MakeScenarioRecord("individual-profit", business, "个体户核定应税所得率",
                               "按核定应税所得率计算增值税、附加税及经营所得税。", kIndividualBasis,
                               "qgthdlg::on_pushButton_calchdlrl_clicked",
                               IndividualLeadingFields()
                                   << NumberField("profitRate", "核定应税所得率（%）", 0, 100, 10, true));
    list << MakeScenarioRecord("individual-levy", business, "个体户核定附征率", "按核定附征率计算各项税费。",
                               kIndividualBasis, "qgthdlg::on_pushButton_calchdfzl_clicked",
                               IndividualLeadingFields()
                                   << NumberField("levyRate", "核定附征率（%）", 0, 100, 1, true));
    list << MakeScenarioRecord(
        "individual-fixed", business, "个体户定期定额", "根据月核定额度和免征额度计算税费。", kIndividualBasis,
        "qgthdlg::on_pushButton_calcdqde_clicked",
        IndividualLeadingFields() << MakeField("assessedMonthly", "每月核定额度", "核定与免征额度至少填写一项", true)
                                  << MakeField("exemptMonthly", "每月个税免征额度", "核定与免征额度至少填写一项", true)
                                  << NumberField("levyRate", "核定个税税率（%）", 0, 100, 1, true));
    list << MakeScenarioRecord(
        "individual-books", business, "个体户查账征收", "根据收入、成本及个人扣除计算经营税费。", kIndividualBasis,
        "qgthdlg::on_pushButton_calcczzs_clicked",
        IndividualLeadingFields() << MakeField("cost", "测算期间成本费用", "", true) << IndividualChoice("经营主体")
                                  << MakeChoiceField("deduct", "经营所得扣除项", "不计入个人扣除|计入下列个人扣除",
                                                     {0, 1}, 0)
                                  << MakeField("social", "每月个人社保", "", true)
                                  << MakeField("fund", "每月个人公积金", "", true)
                                  << MakeField("special", "每月专项附加扣除", "", true));
    list << MakeScenarioRecord(
        "corporate-income", business, "企业所得税", "对已确认的应纳税所得额测算所得税及税后余额。",
        "输入为税务调整后的年度应纳税所得额；企业资质需已满足所选优惠条件。小型微利企业按 5% 有效税率，年度应纳税所得额不得超过 300 万元。",
        "qkpjsdlg::Calc（所得税分支）", {taxable, IncomeRateField()});
    list << MakeScenarioRecord(
        "dividend", personal, "个人股东分红", "测算个人股东取得非上市公司现金分红的个税。",
        "按个人利息、股息、红利所得 20% 测算；不适用于上市公司差别化政策、法人股东或特殊免税情形。",
        "qgqdlg（个人股东分红分支）", {MakeField("gross", "个人取得的税前分红", "", false)});

    const char *property = "房屋与车辆";
    list << MakeScenarioRecord(
        "vehicle-purchase", property, "公司购车抵税测算", "测算进项抵扣和所得税影响。",
        "一般纳税人购买新车并取得专票按 13% 抵扣；二手车按不抵扣测算。计税基础不超过 500 万元采用一次性扣除，超过则按输入年限折旧。抵税效果还取决于实际应纳税额和适用资格。",
        "qmmcdlg::on_pushButton_calc_mr_clicked",
        CompanyVehicleLeadingFields()
            << MakeChoiceField("newCar", "车辆类型", "新车|二手车", {1, 0}, 1)
            << MakeChoiceField("specialInvoice", "购车发票", "专用发票|普通发票", {1, 0}, 1)
            << NumberField("years", "超过500万时折旧年限", 1, 100, 4, true)
            << MakeField("residual", "折旧期满预计残值", "计税基础不超过500万元时，此项不参与计算", true)
            << MakeField("annualVehicleCosts", "全年养车报销费用",
                         "保险、保养、维修、油电、过路停车等；汇总时与抵税金额相加，报销费用本身不属于税额", true));
    list << MakeScenarioRecord(
        "vehicle-sale", property, "公司售车税费测算", "计算车辆转让的增值税、附加税与所得税。",
        "请按购入时的抵扣情况和发票类型选择。未抵扣并不当然符合简易计税条件。小规模普票未自动减免季度免税额，所得税基数未扣附加税。",
        "qmmcdlg::on_pushButton_calc_mc_clicked",
        CompanyVehicleLeadingFields()
            << MakeField("residual", "车辆账面净值", "卖出时的剩余账面价值", true)
            << MakeChoiceField("credited", "一般纳税人购入时抵扣", "已抵扣|未抵扣（按简易计税测算）", {1, 0}, 1)
            << MakeChoiceField("invoiceType", "小规模销项发票口径", "3%普票减按2%|1%普票|3%专票|1%专票",
                               {0, 1, 2, 3}, 0));
    const char *rentalHelp = "未签协议的内部员工分支使用";
    list << MakeScenarioRecord(
        "vehicle-rental", property, "个人租车给公司", "已签租车协议时，按财产租赁所得测算个人税费。",
        "已签协议按租赁测算。未签协议时，内部员工按全年工资比较，外部人员请先补签协议。低金额收据模式仍计算印花税。",
        "qzcdlg::on_pushButton_calc_clicked（全部启用分支）",
        {MakeField("rent", "含税月租金", "", false), NumberField("months", "租金支付周期（月）", 1, 12, 1, true),
         RegionField(), MakeChoiceField("agreement", "是否签订租车协议", "未签订|已签订", {0, 1}, 1),
         MakeChoiceField("employee", "车主是否为内部员工", "外部人员|内部员工", {0, 1}, 0),
         MakeField("salary", "车主每月工资", rentalHelp, true), MakeField("social", "每月个人社保", rentalHelp, true),
         MakeField("fund", "每月个人公积金", rentalHelp, true),
         MakeField("special", "每月专项附加扣除", rentalHelp, true)});
    list << MakeScenarioRecord(
        "property-rental", property, "个人出租房屋", "按住宅类型、税费承担方式和个税征收口径计算租金税费。",
        "2026 年租房测算按住宅增值税 1.5%、非住宅 3% 计算。选择普票且输入月租金不超过 10 万元时，按免征增值税测算。收据选项仅在月租金低于 1,010 元时按月测算。",
        "qzfdlg::on_pushButton_calc_clicked / ReCaclSL",
        {MakeField("rent", "约定月租金", "", false), NumberField("months", "租金支付周期（月）", 1, 12, 1, true),
         RegionField(), MakeChoiceField("residential", "房屋类型", "住宅|非住宅", {1, 0}, 1),
         MakeChoiceField("ordinaryInvoice", "发票类型", "普通发票|专用发票", {1, 0}, 1),
         MakeChoiceField("landlordPays", "约定租金与税费", "含税租金：房东承担税费|净收租金：承租方承担税费",
                         {1, 0}, 1),
         MakeChoiceField("assessed", "个人所得税口径", "据实征收|核定征收", {0, 1}, 0),
         NumberField("levyRate", "核定个税税率（%）", 0, 100, 2, true),
         MakeChoiceField("receipt", "低金额收据模式", "不采用|采用低金额收据模式", {0, 1}, 0)});

    const char *invoicing = "开票与税负";
    list << MakeScenarioRecord(
        "vat-cost", invoicing, "增值税税负倒算成本", "由含税销售收入和目标税负推算进项税额及含税成本。",
        "一般纳税人的数学倒算；税负率以不含税销售收入为分母，不代表允许新增或虚构进项发票。",
        "qsfldsdlg::on_pushButton_calc1_clicked",
        {MakeField("gross", "含税销售收入", "", false), OutputVatRateField(), InputVatRateField(),
         NumberField("burden", "目标增值税税负率（%）", 0, 100, 3, true)});
    list << MakeScenarioRecord(
        "income-cost", invoicing, "所得税税负倒算成本", "由目标所得税税负推算对应的成本费用金额。",
        "根据收入、成本和所得税率测算，未计入纳税调整和其他税费。优惠资质须自行确认。",
        "qsfldsdlg::on_pushButton_calc2_clicked",
        {MakeField("gross", "含税销售收入", "", false), OutputVatRateField(), InputVatRateField(),
         IncomeRateField(), NumberField("burden", "目标所得税税负率（%）", 0, 100, 1, true)});
    list << MakeScenarioRecord(
        "vat-sales", invoicing, "由进项倒算销售额", "由已有进项税额与目标税负推算销售额。",
        "数学倒算，目标税负率须小于销项税率；计算不构成开票额度或开票依据。",
        "qsflkzdlg::on_pushButton_calc1_clicked",
        {MakeField("credit", "已有进项税额", "", false), OutputVatRateField(),
         NumberField("burden", "目标增值税税负率（%）", 0, 100, 3, true)});
    list << MakeScenarioRecord(
        "vat-credit", invoicing, "由销售额倒算进项", "由不含税销售额和目标税负推算所需进项税额。",
        "数学倒算，实际抵扣仍以真实交易及合规凭证为准。", "qsflkzdlg::on_pushButton_calc2_clicked",
        {MakeField("sales", "不含税销售额", "", false), OutputVatRateField(),
         NumberField("burden", "目标增值税税负率（%）", 0, 100, 3, true)});
    list << MakeScenarioRecord(
        "invoice-general", invoicing, "一般纳税人开票测算", "分项显示销项、进项、附加税、所得税及分红税。",
        kInvoiceBasis, "qkpjsdlg::Calc（一般纳税人分支）",
        InvoiceLeadingFields() << OutputVatRateField()
                               << MakeChoiceField("inputType", "采购凭证及进项口径",
                                                  "13%专票|9%专票|6%专票|3%专票|1%专票|不抵扣|农产品免税发票 9%|农产品3%专票按9%抵扣",
                                                  {0, 1, 2, 3, 4, 5, 6, 7}, 0));
    list << MakeScenarioRecord(
        "invoice-small", invoicing, "小规模纳税人开票测算", "按所选发票类型计算单笔收入的税费。", kInvoiceBasis,
        "qkpjsdlg::Calc（小规模纳税人分支）",
        InvoiceLeadingFields() << MakeChoiceField("invoiceType", "销项发票口径",
                                                  "普票：季度未超30万元|普票：季度已超30万元|3%专票|1%专票",
                                                  {0, 1, 2, 3}, 0));
    list << MakeScenarioRecord(
        "affiliation", invoicing, "工程合同费用测算", "根据挂靠费计算合同扣款、成本与余款。",
        "按市区 12% 附加率、双份买卖合同印花税率和 25% 所得税率倒算利润。请确认这些条件是否适用于本次交易。",
        "qgkdlg::on_pushButton_calc_clicked",
        {MakeField("gross", "合同含税金额", "", false),
         MakeChoiceField("outputRate", "合同增值税税率", "13%|9%|6%|5%|3%|1%", {13, 9, 6, 5, 3, 1}, 9),
         NumberField("feeRate", "合同管理费比例（%）", 0, 100, 3, true),
         NumberField("burden", "增值税税负率（%）", 0, 100, 3, true),
         NumberField("incomeBurden", "所得税税负率（%）", 0, 100, 1, true),
         MakeField("other", "其他税费", "", true)});

    const char *equity = "股权与注销";
    list << MakeScenarioRecord(
        "equity-structure", equity, "股权设计分析", "填写股东身份与持股比例，生成股权结构、控制权及股东身份分析报告。",
        "分析一层直接持股关系，最多 10 位股东，比例合计须为 100%。分析和建议仅供参考，不等同于公司章程或个案法律意见。",
        "cwtjgq::GenerateReport / qgqsjdlg::on_pushButton_assess_clicked",
        {MakeChoiceField("targetType", "被投资主体", "有限公司|合伙企业", {0, 1}, 0)});
    QList<ScenarioField> closure;
    closure << MakeChoiceField("taxpayer", "增值税纳税人类型", "小规模纳税人|一般纳税人", {0, 1}, 0)
            << MakeChoiceField("enterprise", "企业所得税口径", "符合条件的小型微利企业|符合条件的高新技术企业|一般企业",
                               {0, 1, 2}, 0)
            << RegionField() << ClosureBalance("cash", "货币资金", true, false)
            << ClosureBalance("receivables", "应收账款", true, true)
            << ClosureBalance("inventory", "存货", true, false)
            << ClosureBalance("fixedAssets", "固定资产", true, false)
            << ClosureBalance("intangibles", "无形资产", true, false)
            << ClosureBalance("otherReceivables", "其他应收款", true, true)
            << ClosureBalance("shortLoans", "短期借款", true, false)
            << ClosureBalance("longLoans", "长期借款", true, false)
            << ClosureBalance("payables", "应付账款", true, true)
            << ClosureBalance("payroll", "应付职工薪酬", true, false)
            << ClosureBalance("taxPayable", "应交税费", true, true)
            << ClosureBalance("otherPayables", "其他应付款", true, true)
            << ClosureBalance("capital", "实收资本", true, false)
            << ClosureBalance("capitalReserve", "资本公积", true, false)
            << ClosureBalance("surplusReserve", "盈余公积", true, false)
            << ClosureBalance("retainedProfit", "未分配利润", true, true)
            << ClosureBalance("totalAssets", "资产合计", false, false)
            << ClosureBalance("totalLiabilities", "负债合计", false, false);
    list << MakeScenarioRecord(
        "company-closure", equity, "企业注销清账分析", "填写注销时点的资产负债余额，按科目生成清账方案与税额示例。",
        "报告金额以元为单位。资产合计和负债合计均须大于 0，可手工录入或核对财报期末余额后回填。部分处置价格和回收比例为示例，不能将各方案税额相加作为最终应缴税额。",
        "cwtjzx::GenerateReport / qzxnewdlg::on_pushButton_calc_clicked", closure);
    return list;
}

} // namespace

QList<ScenarioField> SalaryInputFields()
{
    QList<ScenarioField> fields;
    fields << MakeField("salary", "税前月平均工资", "", false)
           << NumberField("months", "发放月数", 1, 12, 12, true)
           << MakeField("social", "每月个人社保", "个人实际承担金额", true)
           << MakeField("fund", "每月个人公积金", "个人实际承担金额", true)
           << MakeField("special", "每月专项附加扣除", "符合条件的扣除合计", true);
    return fields;
}

ScenarioField IncomeRateField()
{
    return MakeChoiceField("incomeRate", "企业所得税口径",
                           "一般企业 25%|符合条件的高新企业 15%|符合条件的小型微利企业 5%", {25, 15, 5}, 25);
}

ScenarioField OutputVatRateField()
{
    return MakeChoiceField("outputRate", "销项增值税税率", "13%|9%|6%", {13, 9, 6}, 13);
}

ScenarioField InputVatRateField()
{
    return MakeChoiceField("inputRate", "进项增值税税率", "13%|9%|6%", {13, 9, 6}, 13);
}

ScenarioField RegionField()
{
    return MakeChoiceField("region", "所在地区", "市区|县城、镇|其他地区", {0, 1, 2}, 0);
}

QList<SmartTaxScenario> OwnScenarioCatalogue()
{
    return OwnScenarios();
}

QList<QPair<QString, QString>> CalculatorDialogCatalogue()
{
    const QString dot = QStringLiteral(" \u00B7 ");
    return {
        {QStringLiteral("qgzch"), QString::fromUtf8("工资综合计税") + dot + QString::fromUtf8("年薪规划")},
        {QStringLiteral("qlwbc"), QString::fromUtf8("劳务报酬") + dot + QString::fromUtf8("正算与倒算")},
        {QStringLiteral("qgth"), QString::fromUtf8("个体户") + dot + QString::fromUtf8("四类征收方式")},
        {QStringLiteral("qkpjs"), QString::fromUtf8("开票计税") + dot + QString::fromUtf8("一般与小规模")},
    };
}

int RecordRowLimit(const QString &scenarioId)
{
    if (scenarioId == QLatin1String("batch-planning"))
        return 200;
    if (scenarioId == QLatin1String("monthly-payroll"))
        return 12;
    if (scenarioId == QLatin1String("people-planning"))
        return 5;
    return 100;
}

} // namespace smarttax
