/*
 * Builds the HTML chapters on wages payable and taxes payable for a company deregistration report.
 * Each chapter derives its example amounts from one balance in the Context, then appends markup
 * fragments in page order to the shared lines.document list. Taxes pass through a dispatcher that
 * picks the owed or the overpaid chapter by the sign of the balance. Since the list is written
 * strictly in sequence, sections, cards, scenarios and plain divs must be closed in the reverse
 * order of opening. The example splits round some parts and take the last one by subtraction, so
 * the journal entries still add up to the balance.
 */
#include "reports/special/deregistration_sections.h"

#include "reports/special/deregistration_markup.h"
#include "reports/special/illustrative_rounding.h"

#include <cmath>

namespace deregistration {

namespace {

// Passes the "step-icon" style as the optional last argument of StepCard, which the payroll
// chapter leaves at its default. Callers still have to close the card with CardEnd.
void IconCard(QStringList &doc, int n, const QString &title)
{
    StepCard(doc, n, title, U("step-icon"));
}

// Writes a self-contained callout, with its div opened and closed here, so callers add nothing
// after it. The heading values go in through one multi-argument arg call, which fills the markers
// in a single pass. The content lines bypass arg and are appended as they are, so they must
// already be finished markup, as P returns.
void Box(QStringList &doc, const QString &cls, const QString &headingClass, const QString &icon, const QString &heading,
         const QStringList &content)
{
    doc << U("<div class=\"%1 p-4 rounded-lg mt-3\">").arg(cls)
        << U("<h4 class=\"font-semibold %1 mb-2 flex items-center\"><i class=\"fa %2 mr-2\"></i>%3</h4>")
               .arg(headingClass, icon, heading);
    doc << content;
    doc << U("</div>");
}

// Returns the list as one string instead of appending it, so that it can sit in the middle of a
// streamed chain, as in the risk panel that ends the payroll chapter.
QString ListHtml(const QStringList &items)
{
    QString html = U("<ul class=\"list-disc list-inside space-y-1 pl-2 text-gray-600\">");
    for (const QString &i : items)
        html += U("<li>") + i + U("</li>");
    return html + U("</ul>");
}

// Joins by concatenation rather than arg, so percent signs in the text cannot be taken for place
// markers. The text is inserted as HTML without escaping.
QString P(const QString &text)
{
    return U("<p class=\"text-gray-700\">") + text + U("</p>");
}

// Label and Bullets append to doc themselves, so the order of calls here is what puts each list
// inside its own column div. Moving a call across a div line would shift its output into the other
// column.
void TwoLists(QStringList &doc, const QString &leftTitle, const QStringList &left, const QString &rightTitle,
              const QStringList &right)
{
    doc << U("<div class=\"grid md:grid-cols-2 gap-6\"><div>");
    Label(doc, leftTitle);
    Bullets(doc, left);
    doc << U("</div><div>");
    Label(doc, rightTitle);
    Bullets(doc, right);
    doc << U("</div></div>");
}

}   // namespace

// The two int parameters and the error string are unnamed because the wages text depends only on
// c.payroll. The function appends its lines and returns true on every path.
bool AppendPayrollPayableSection(const Context &c, ReportLines &lines, int, int, QString &)
{
    QStringList &doc = lines.document;
    const double y = c.payroll;
    // Example shares are cut to one leading digit to read as tidy figures. A balance of 100000
    // gives 60000 for current wages and 10000 for the small example amount. The severance share is
    // never stored: it is printed as y - serving, here 40000, so the two parts add up to the
    // balance.
    const double serving = TruncateToLeadingDigits(WholeYuan(y * 0.6), 1);
    const double small = TruncateToLeadingDigits(WholeYuan(y * 0.1), 1);
    const double tenfold = std::trunc(y * 10);
    // Converting infinity or NaN to an integer is undefined in C++, so a non-finite product is
    // replaced by zero before the cast.
    const double original = double(LeadingPowerOfTen(std::isfinite(tenfold) ? qint64(tenfold) : 0));
    const double depreciation = TruncateToLeadingDigits(WholeYuan(y), 1) + double(LeadingPowerOfTen(WholeYuan(y)));
    // Balancing figure of the equipment sale: cash received plus accumulated depreciation, less
    // original cost. Deriving it this way makes debits and credits equal, so a change to original
    // or depreciation needs no change here.
    const double gain = y + depreciation - original;
    const double before = 2 * small;
    // The arbitration example raises the earlier amount by 20 percent. With small at 10000 the pay
    // goes from 20000 to 24000, and only the difference of 4000 is accrued as extra expense.
    const double after = 2 * small * 1.2;
    const QString Y = Yuan(y), S = Yuan(serving), C = Yuan(small), O = Yuan(original), Dp = Yuan(depreciation);

    SectionStart(doc, U("fa-address-book-o"), U("应付职工薪酬处置"), AmountSpanText(y));
    // This wrapper div stays open around all four cards and is closed just before SectionEnd.
    doc << U("<div class=\"space-y-3\">");

    StepCard(doc, 1, U("核实应付职工薪酬明细与真实性"));
    Para(doc, U("收集工资台账、工资表、考勤记录和劳动合同，确认") + Bold(Y) + U("元的构成及归属。"));
    Table(doc, {U("核查维度"), U("核心要点")},
          {{U("人员范围"),
            U("区分在职、离职和退休人员，分别列明金额（如在职工资") + S + U("元、离职补偿金") + Yuan(y - serving)
                + U("元）")},
           {U("款项性质"), U("拆分为工资奖金津贴、经济补偿金、代扣未缴的社保和公积金")},
           {U("支付状态"), U("核查历史欠薪和争议金额，争议需先协商解决")}},
          U("table-style w-full text-left border-collapse mt-3"));
    Label(doc, U("会计分录（补提遗漏款项）"));
    Para(doc, U("离职员工补偿金未计提的（例：") + C + U("元）："));
    Journal(doc, {Dr(U("管理费用/生产成本"), C + U("（按员工岗位归属科目）")), Cr(U("应付职工薪酬 - 经济补偿金"), C)});
    Box(doc, U("alert-box"), U("text-warning"), U("fa-bullhorn"), U("合规要求"),
        {P(U("在办公场所及公司网站发布《职工薪酬清算公告》，告知注销事项、支付日期及异议方式，公告期不少于7天。"))});
    CardEnd(doc);

    StepCard(doc, 2, U("按“优先清偿顺序”全额支付"));
    // A chip is written before ScenarioStart, so it sits outside the scenario block it labels.
    // Both scenarios must end before CardEnd closes the card.
    Chip(doc, 1, U("bg-success"), U("场景1：企业有足够资金，全额支付"));
    ScenarioStart(doc);
    H4(doc, U("操作要点"));
    Bullets(doc,
            {U("制定支付方案：注销前15日内通过银行转账支付至员工本人账户"),
             U("每位员工签署附金额明细的《薪酬支付确认函》"),
             U("从清算账户转账，备注“XX企业注销-职工薪酬（姓名+款项性质）”，留存回单"),
             U("员工签署《薪酬结清确认书》，确认全部款项已付清")});
    H4(doc, U("会计分录（按性质拆分）"));
    Journal(doc,
            {Dr(U("应付职工薪酬 - 工资薪金"), S), Cont(U("应付职工薪酬 - 经济补偿金"), Yuan(y - serving)),
             Cr(U("银行存款"), Y)});
    H4(doc, U("税务与合规处理"));
    Bullets(doc,
            {U("工资薪金所得代扣个人所得税；经济补偿金在当地上年职工平均工资3倍以内的部分免征"),
             U("代扣未缴的社保及公积金（例：") + C + U("元）先行缴纳，分录为借“应付职工薪酬-社保”") + C
                 + U("，贷“银行存款”") + C,
             U("工资表、回单、结清确认书及个税申报资料归档")});
    ScenarioEnd(doc);
    Chip(doc, 2, U("bg-warning"), U("场景2：企业资产不足，需变现筹集资金"));
    ScenarioStart(doc);
    H4(doc, U("操作要点"));
    Bullets(doc,
            {U("拍卖或出售闲置设备、存货，所得款项优先支付工资"),
             U("与员工签订《薪酬延期协议》，延期不超过30天且不计利息"), U("资金到账后24小时内支付")});
    H4(doc, U("会计分录（资产变现+支付）"));
    Journal(doc,
            {Caption(U("① 变卖设备（原值") + O + U("元，已提折旧") + Dp + U("元，变现") + Y + U("元）")),
             Dr(U("银行存款"), Y), Cont(U("累计折旧"), Dp), Cr(U("固定资产"), O), CrCont(U("营业外收入"), Yuan(gain)),
             Caption(U("② 支付职工薪酬")), Dr(U("应付职工薪酬"), Y), Cr(U("银行存款"), Y)});
    Box(doc, U("alert-box"), U("text-warning"), U("fa-bullhorn"), U("注意事项"),
        {P(U("变卖资产需取得有资质机构出具的《资产评估报告》，确保价格公允；所得款项优先用于支付工资。"))});
    ScenarioEnd(doc);
    CardEnd(doc);

    StepCard(doc, 3, U("特殊情况处理（员工失联、金额争议）"));
    doc << U("<h3 class=\"font-medium text-dark flex items-center\"><i class=\"fa fa-user-times text-primary "
             "mr-2\"></i>情况1：员工失联无法联系</h3>");
    Bullets(doc,
            {U("通过电话、邮件、紧急联系人、原部门等多渠道联系并留存记录"),
             U("在省级报纸发布《薪酬支付公告》，写明员工姓名、金额及不少于60日的领取期"),
             U("期满无人领取的，提存至当地人社部门指定账户，取得《提存证明》")});
    Label(doc, U("会计分录（提存处理）"));
    // The unreachable employee's amount moves in two stages, first from wages payable to other
    // payables, then out of the bank when it is deposited. All four lines use the same amount, so
    // both liability accounts end at zero for it.
    Journal(doc,
            {Dr(U("应付职工薪酬"), C + U("（假设失联员工应付金额）")), Cr(U("其他应付款 - 提存职工薪酬"), C),
             Caption(U("实际提存时：")), Dr(U("其他应付款 - 提存职工薪酬"), C), Cr(U("银行存款"), C)});
    doc << U("<h3 class=\"font-medium text-dark flex items-center\"><i class=\"fa fa-balance-scale text-primary "
             "mr-2\"></i>情况2：员工对金额有争议</h3>");
    Bullets(doc,
            {U("凭工资表、考勤等证据协商，签订《争议解决协议》"), U("协商不成的，申请劳动争议调解委员会调解或劳动仲裁"),
             U("按生效文书支付，留存调解协议或仲裁裁决")});
    Label(doc, U("会计分录（仲裁后调整）"));
    Para(doc, U("若仲裁后需增加支付（原应付") + Yuan(before) + U("元，仲裁后") + Yuan(after) + U("元）："));
    // The accrual books only the increase, while the payment covers the full amount after
    // arbitration, because the earlier part is already in wages payable.
    Journal(doc,
            {Dr(U("管理费用"), Yuan(after - before)), Cr(U("应付职工薪酬"), Yuan(after - before)),
             Caption(U("支付时：")), Dr(U("应付职工薪酬"), Yuan(after)), Cr(U("银行存款"), Yuan(after))});
    CardEnd(doc);

    StepCard(doc, 4, U("税务申报与凭证归档"));
    TwoLists(doc, U("税务申报"),
             {U("注销前完成最后一次个人所得税申报，取得《个税完税证明》"),
              U("已支付的") + Y + U("元工资可在清算所得税前扣除，填入《企业清算所得税申报表》“职工薪酬支出”项目"),
              U("完成最后一次社保和公积金申报，确保无欠缴")},
             U("凭证留存清单"),
             {U("基础凭证：工资表、考勤记录、劳动合同、《薪酬清算公告》；"),
              U("支付凭证：银行回单、《薪酬结清确认书》、《提存证明》（如有）；"),
              U("合规凭证：个税完税证明、社保缴费凭证、调解/仲裁文书（如有）。")});
    doc << U("<div class=\"danger-box mt-6 bg-red-50 border-l-3 border-danger rounded p-4\">")
        << U("<h4 class=\"font-semibold text-danger mb-2\">关键风险提示</h4>")
        << ListHtml({U("未按优先顺序支付工资的，可能被处以欠付金额50%至100%的罚款"),
                     U("未代扣个人所得税的，需补缴税款并加收滞纳金"), U("拖欠工资可能引发仲裁或诉讼，导致注销中止")})
        << U("</div>");
    CardEnd(doc);
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

// Chooses the chapter by sign: a positive balance is tax owed, while zero and negative balances
// both go to the overpaid chapter. All arguments are passed on unchanged, and the result of the
// chosen builder is returned.
bool AppendTaxesPayableSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, int region,
                               QString &error)
{
    if (c.taxPayable > 0)
        return AppendTaxesOwedSection(c, lines, taxpayer, enterprise, region, error);
    return AppendTaxesOverpaidSection(c, lines, taxpayer, enterprise, region, error);
}

// Works on a positive balance, as the dispatcher ensures. Taxpayer, enterprise and region only
// affect wording and surcharge rates; the split of the balance itself starts from fixed shares of
// t.
bool AppendTaxesOwedSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, int region, QString &)
{
    QStringList &doc = lines.document;
    const double t = c.taxPayable;
    // Region 0 uses 7 percent, region 1 uses 5 and any other value 1. The text below is the sum of
    // this rate and the fixed 3 and 2 percent surcharges, giving 12, 10 or 6, so both lines must
    // change together. It stays at the full rate even when halving applies; the table then adds a
    // remark instead.
    const double urbanRate = region == 0 ? 7 : region == 1 ? 5 : 1;
    const QString totalRateText = region == 0 ? U("12") : region == 1 ? U("10") : U("6");
    const bool halved = Halved(taxpayer, enterprise);
    const double half = halved ? 0.5 : 1;
    const double v = TruncateToLeadingDigits(WholeYuan(t * 0.6), 1);
    // Surcharges on the example VAT amount. For a balance of 100000, v is 60000; in region 0
    // without halving this gives 4200, 1800 and 1200, and halving turns them into 2100, 900 and
    // 600.
    const double u = urbanRate * v / 100 * half, e = v * 0.03 * half, l = v * 0.02 * half;
    const double ei = TruncateToLeadingDigits(WholeYuan(t * 0.3), 2);
    // Whatever VAT and income tax leave over counts as surcharges, so the three parts equal the
    // balance. With 100000 the parts are 60000, 30000 and 10000.
    const double z = t - v - ei;
    const double r1 = urbanRate * half, r2 = 3 * half, r3 = 2 * half;
    // Used as the divisor when z is shared out by rate. The halving factor is in both the rates
    // and the sum, so it cancels there, but it does matter where sum is applied to vp as a
    // percentage.
    const double sum = r1 + r2 + r3;
    // The late fee is simply about a tenth of the balance, not a result of the daily 0.05% rate
    // quoted in the text.
    const double late = TruncateToLeadingDigits(WholeYuan(t / 10), 1);
    const double ap = TruncateToLeadingDigits(WholeYuan(t * 0.8), 1);
    const double orig = ap * 0.6 / 0.4;
    // Depreciation is built backwards so that the gain comes out as the rounded tenth of the
    // balance. For 100000 the asset is valued at 80000 and its original cost is 120000;
    // depreciation is 10000 + 40000 = 50000, book value 70000 and gain 10000.
    const double dp = TruncateToLeadingDigits(WholeYuan(t * 0.1), 1) + (orig - ap);
    const double bv = orig - dp;
    const double gn = ap - bv;
    const double vp = v * 0.8;
    const double sp = vp * sum / 100;
    // Income tax absorbs the rest of the asset's value after VAT and surcharges, so the three
    // settled taxes equal ap. In region 0 without halving, 80000 splits into 48000, 5760 and
    // 26240.
    const double ep = ap - vp - sp;
    const QString T = Yuan(t), V = Yuan(v);

    SectionStart(doc, U("fa-btc"), U("应交税费处置"), AmountSpanText(t));
    Para(doc, U("应交税费为法定优先清偿债务，未结清将无法完成注销。"));
    doc << U("<div class=\"space-y-3\">");

    IconCard(doc, 1, U("核查") + T + U("元应交税费的明细构成"));
    Para(doc, U("依据增值税、企业所得税申报表及税费台账，按税种拆分余额。"));
    Table(doc, {U("税种类型"), U("核查核心要点")},
          {{U("增值税"),
            taxpayer == 1 ? U("确认是“销项-进项”应缴额或出口退税倒挂金额；核查是否有未申报销售收入")
                          : U("确认是销售应缴额或出口退税倒挂金额；核查是否有未申报销售收入")},
           {U("企业所得税（季度/年度/清算）"), U("区分未缴的季度预缴、年度汇算补税和清算所得税，并确认计税依据")},
           {U("附加税费（城建税、教育费附加、地方教育附加）"),
            U("以增值税为计税依据，按注册地税率") + totalRateText
                + (halved ? U("%（当前企业可享受减半征收）确认是否足额计提") : U("%确认是否足额计提"))},
           {U("房产税/城镇土地使用税"), U("自有房产或土地是否按季或按年计提，是否长期未缴")},
           {U("滞纳金/罚款"), U("逾期申报产生的滞纳金（每日0.05%）及罚款")}},
          U("table-style w-full text-left border-collapse mt-3"));
    Label(doc, U("会计分录（补提遗漏税费）"));
    Para(doc,
         U("若漏提附加税费（如增值税") + V + U("元对应的城建税") + Yuan(u) + U("元、教育费附加") + Yuan(e)
             + U("元、地方教育附加") + Yuan(l) + U("元）："));
    Journal(doc,
            {Dr(U("税金及附加"), Yuan(u + e + l)), Cr(U("应交税费 - 城建税"), Yuan(u)),
             CrCont(U("应交税费 - 教育费附加"), Yuan(e)), CrCont(U("应交税费 - 地方教育附加"), Yuan(l))});
    CardEnd(doc);

    IconCard(doc, 2, U("按“税种优先级”全额清缴税款"));
    Chip(doc, 1, U("bg-success"), U("场景1：企业有足够资金，直接清缴"));
    ScenarioStart(doc);
    H4(doc, U("操作要点"));
    Bullets(doc,
            {U("按所属期由早到晚制定清缴计划（例：先缴2023年增值税，再缴2024年企业所得税）"),
             U("在电子税务局填报《注销期税费申报表》并勾选“注销清算”，从企业账户扣款，备注“XX企业注销-清缴XX税种”"),
             U("或携营业执照复印件、公章及申报表到办税服务厅缴纳"), U("每笔缴款取得《税收完税证明》")});
    H4(doc, U("会计分录（按税种拆分）"));
    Para(doc,
         U("假设") + T + U("元含增值税") + V + U("元、企业所得税") + Yuan(ei) + U("元、附加税费") + Yuan(z)
             + U("元："));
    // The three surcharge lines share z in proportion to their rates, so together with VAT and
    // income tax the debits match the single bank credit. In the 12 percent case a z of 10000
    // becomes about 5833, 2500 and 1667.
    Journal(doc,
            {Dr(U("应交税费 - 未交增值税"), V), Cont(U("应交税费 - 应交企业所得税"), Yuan(ei)),
             Cont(U("应交税费 - 城建税"), Yuan(z * r1 / sum)), Cont(U("应交税费 - 教育费附加"), Yuan(z * r2 / sum)),
             Cont(U("应交税费 - 地方教育附加"), Yuan(z * r3 / sum)), Cr(U("银行存款"), T)});
    Box(doc, U("tax-note"), U("text-primary"), U("fa-info-circle"), U("滞纳金处理"),
        {P(U("若存在") + Yuan(late) + U("元滞纳金，需一并清缴（不可税前扣除），分录：")),
         U("<p class=\"text-sm text-gray-500\">借：营业外支出 - 税收滞纳金 ") + Yuan(late) + U("；贷：银行存款 ")
             + Yuan(late) + U("</p>")});
    ScenarioEnd(doc);

    Chip(doc, 2, U("bg-warning"), U("场景2：企业资产不足，申请特殊处理"));
    ScenarioStart(doc);
    H4(doc, U("操作要点"));
    Bullets(doc,
            {U("提交《延期缴纳税款申请》及资产负债表，申请延期缴纳（最长三个月，需审批）"),
             U("因自然灾害或重大事故导致困难的，凭证明申请减免附加税费或滞纳金"),
             U("以设备等闲置资产评估后抵缴税款，例：估值") + Yuan(ap) + U("元设备抵偿") + Yuan(ap) + U("元税款，剩余")
                 + Yuan(t - ap) + U("元后续筹集")});
    H4(doc, U("会计分录（以资抵债示例）"));
    Para(doc,
         U("用估值") + Yuan(ap) + U("元设备（原值") + Yuan(orig) + U("元，已提折旧") + Yuan(dp) + U("元）抵偿")
             + Yuan(ap) + U("元税款："));
    // The disposal account receives the book value, is credited with the agreed value when the tax
    // is settled, and is debited with the gain. Since bv + gn equals ap, it closes at zero after
    // the third entry.
    Journal(doc,
            {Caption(U("① 结转设备成本")), Dr(U("固定资产清理"), Yuan(bv)), Cont(U("累计折旧"), Yuan(dp)),
             Cr(U("固定资产"), Yuan(orig)), Caption(U("② 抵偿税款")), Dr(U("应交税费 - 未交增值税"), Yuan(vp)),
             Cont(U("应交税费 - 附加税费"), Yuan(sp)), Cont(U("应交税费 - 企业所得税"), Yuan(ep)),
             Cr(U("固定资产清理"), Yuan(ap)), Caption(U("③ 结转清理损益")), Dr(U("固定资产清理"), Yuan(gn)),
             Cr(U("营业外收入"), Yuan(gn))});
    Box(doc, U("tax-alert"), U("text-warning"), U("fa-warning"), U("风险提示"),
        {P(U("延期缴纳审批较严，需充分证明经营困难；抵缴后剩余税款仍须按期缴纳，否则将面临稽查和处罚。"))});
    ScenarioEnd(doc);
    CardEnd(doc);

    IconCard(doc, 3, U("税务注销申请与完税核查"));
    H4(doc, U("1. 提交税务注销资料"));
    Bullets(doc,
            {U("加盖公章的《注销税务登记申请表》"), U("各税种的《税收完税证明》（电子完税证明需打印并盖章）"),
             U("《企业清算所得税申报表》及清算报告"), U("营业执照复印件及经办人身份证"),
             U("剩余发票（空白发票剪角作废）及《发票缴销证明》")});
    H4(doc, U("2. 税务局核查内容"));
    Bullets(doc,
            {U("各税种是否足额缴纳（无欠税、滞纳金或罚款）"),
             U("申报是否准确（销项税额与收入匹配，企业所得税计算正确）"),
             U("发票是否规范（无虚开、丢失，已全部缴销）")});
    doc << U("<p class=\"text-sm text-gray-500\">核查周期：10-15个工作日</p>");
    Box(doc, U("tax-success"), U("text-success"), U("fa-check-circle"), U("3. 获取《清税证明》"),
        {P(U("审核通过后税务局出具《清税证明》，这是办理工商注销的必要文件，需妥善存档。"))});
    CardEnd(doc);

    IconCard(doc, 4, U("凭证留存与风险防范"));
    TwoLists(doc, U("必备凭证清单"),
             {U("税费明细台账（标注税种、所属期、金额）；"), U("所有《税收完税证明》《清税证明》；"),
              U("延期/减免申请及审批文件（如有）；"), U("以资抵债评估报告、抵偿协议（如有）；"),
              U("发票缴销证明、税务注销申请表。")},
             U("核心风险防范"),
             {U("欠税按日加收0.05%滞纳金，法定代表人可能被限制高消费"),
              U("税种拆分错误会导致少缴，应事先与税务专管员核对"), U("《清税证明》遗失需补办，会拖延注销进度")});
    CardEnd(doc);
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

// Handles zero and negative balances. The region parameter is unnamed because no surcharge amounts
// are computed here, and taxpayer only switches the wording on VAT credits.
bool AppendTaxesOverpaidSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, int, QString &)
{
    QStringList &doc = lines.document;
    const double t = c.taxPayable;
    const double m = std::fabs(t);
    // Headings print the signed balance T, while entries need the positive amount M. The other tax
    // debt is set at about 60 percent of it and the refund takes the rest, so 100000 splits into
    // 60000 and 40000.
    const double h = TruncateToLeadingDigits(WholeYuan(m * 0.6), 1);
    const int rate = IncomeTaxRate(enterprise);
    const QString T = Yuan(t), M = Yuan(m), H = Yuan(h), Rest = Yuan(m - h);

    SectionStart(doc, U("fa-btc"), U("应交税费处置"), AmountSpanText(t));
    Para(doc, U("应交税费借方余额本质为企业多缴/预缴税款，需优先申请退税或合规结转。"));
    doc << U("<div class=\"space-y-3\">");

    IconCard(doc, 1, U("核查") + T + U("元借方余额的构成与性质"));
    Para(doc, U("依据增值税申报表、完税证明及预缴台账，查明余额来源。"));
    Table(doc, {U("形成原因"), U("核查核心要点")},
          {{U("增值税留抵税额"),
            taxpayer == 1 ? U("进项税额大于销项税额，与增值税申报表第20栏“期末留抵税额”核对，并确认是否涉及出口退税")
                          : U("确认留抵是否涉及出口退税")},
           {U("企业所得税超额预缴"),
            U("季度预缴超过应纳税额，或年度汇算应退税款未退（年度申报表“应补（退）税额”为负数）")},
           {U("附加税费多缴"), U("增值税申报错误导致附加税费多缴（如增值税红字冲销后未调整附加税费）")},
           {U("账务处理错误"), U("代垫税费误记入应交税费，未记入其他应收款")}},
          U("table-style w-full text-left border-collapse mt-3"));
    Label(doc, U("会计分录（账务错误调整）"));
    Journal(doc, {Dr(U("其他应收款 - 代垫税费"), M), Cr(U("应交税费"), M)});
    CardEnd(doc);

    IconCard(doc, 2, U("分场景处置") + T + U("元借方余额"));
    Chip(doc, 1, U("bg-success"), U("场景1：符合退税条件，申请全额退税（优先选择）"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Bullets(doc,
            {taxpayer == 1 ? U("增值税留抵税额（一般纳税人进项留抵退税）；")
                           : U("增值税留抵税额（小微企业、出口企业等符合退税政策的行业）；"),
             U("企业所得税多预缴（无欠税且在3年退税期限内）；"),
             U("附加税费多缴（需提供多缴税款的完税凭证及更正申报表）。")});
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("准备《退（抵）税申请表》、完税证明、申报表及与税务登记一致的银行账户信息"),
              U("在电子税务局“退抵税管理”模块或办税服务厅提交，留存《受理回执》（审核约20个工作日）"),
              U("退税款到账（备注“注销退税”）后，银行回单归档")});
    H4(doc, U("会计分录"));
    Journal(doc, {Dr(U("银行存款"), M), Cr(U("应交税费 - 增值税留抵税额/应交企业所得税等"), M)});
    Box(doc, U("tax-note"), U("text-primary"), U("fa-info-circle"), U("政策提示"),
        {P(U("增值税留抵退税需满足连续六个月增量留抵税额均大于零等条件（财税〔2019〕39号文）；退税账户须为企业对公账户"
             "，注销前不得销户。"))});
    ScenarioEnd(doc);

    Chip(doc, 2, U("bg-warning"), U("场景2：用多缴税款抵缴其他欠税"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Para(doc, U("企业同时欠缴其他税款（例：房产税、土地使用税") + H + U("元），可用") + M + U("元抵缴欠税及滞纳金。"));
    H4(doc, U("操作要点"));
    Bullets(doc,
            {U("与税务局确认抵缴范围（通常可抵缴任何税种，含滞纳金）"),
             U("填写《抵缴税款确认书》，列明多缴金额、抵缴的税种及所属期"),
             U("抵缴后仍有剩余的（如") + M + U("元抵") + H + U("元欠税后剩") + Rest + U("元），按场景1申请退税")});
    H4(doc, U("会计分录（抵缴") + H + U("元欠税）"));
    // Offset and refund credit the same account with H and Rest, which add up to M, so the whole
    // debit balance is cleared.
    Journal(doc,
            {Caption(U("① 抵缴欠税")), Dr(U("应交税费 - 房产税/土地使用税"), H),
             Cr(U("应交税费 - 增值税留抵税额/预缴企业所得税"), H), Caption(U("② 剩余") + Rest + U("元申请退税")),
             Dr(U("银行存款"), Rest), Cr(U("应交税费 - 增值税留抵税额/预缴企业所得税"), Rest)});
    ScenarioEnd(doc);

    Chip(doc, 3, U("bg-danger"), U("场景3：无法退税（不符合条件或超期）"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Bullets(doc,
            {U("不予退还留抵税额的行业（如房地产、餐饮）"), U("已超过自缴纳之日起3年的退税期限"),
             U("税务局认定不符合退税条件（如凭证缺失）")});
    H4(doc, U("操作要点"));
    Bullets(doc,
            {U("取得注明原因和金额的《不予退税通知书》"), U("清算组决议（全体股东签字）将") + M + U("元转入“清算损益”"),
             U("在《企业清算所得税申报表》“其他所得”项目中申报")});
    H4(doc, U("会计分录"));
    Journal(doc, {Dr(U("清算损益"), M), Cr(U("应交税费 - 增值税留抵税额/预缴企业所得税等"), M)});
    H4(doc, U("企业所得税影响"));
    // Rate is a whole percentage and m is a double, so the division keeps its fraction. At 25
    // percent, 100000 yields a saving of 25000.
    Bullets(doc,
            {U("清算所得为正数时，") + M + U("元可抵减清算所得，减少应纳税额（按") + QString::number(rate)
                 + U("%税率计算，可少缴") + Yuan(m * rate / 100) + U("元）；"),
             U("清算所得为负数时，该损失不能结转以后年度")});
    ScenarioEnd(doc);
    CardEnd(doc);

    IconCard(doc, 3, U("凭证留存与税务注销申报"));
    TwoLists(doc, U("必备凭证清单"),
             {U("税种构成明细台账（标注多缴原因、所属期）；"), U("完税证明、退（抵）税申请表、《受理回执》；"),
              U("《不予退税通知书》（场景3用）；"), U("银行回单（退税或抵缴相关）；"),
              U("清算组决议（转清算损益用）；"), U("《清税证明》（需注明多缴税款处理结果）。")},
             U("税务注销申报要点"),
             {U("在《注销税务登记申请表》“其他事项”栏说明处理方式（退税、抵缴或结转）"), U("附全部凭证复印件"),
              U("未退还的增值税留抵税额需单独说明")});
    Box(doc, U("tax-alert"), U("text-warning"), U("fa-warning"), U("核心风险提示"),
        {P(U("超过3年未申请的多缴税款不予退还，应尽早核查多缴日期；房地产、餐饮等行业的留抵税额通常不予退还；缺少完税证"
             "明或申报表可能导致退税失败。"))});
    CardEnd(doc);
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

}   // namespace deregistration
