/*
 * Builds the HTML chapter on accounts receivable for the deregistration report, in one form for a
 * debit balance and another for a credit balance. The entry function picks the form by sign, and
 * both append to the shared lines.document list in page order. The debit form explains collection
 * and write-off with a fixed worked example in which only the tax rate varies. The credit form
 * computes journal amounts from the balance itself, with VAT separated according to taxpayer type
 * and size. Local helpers open cards at different div depths, so each must be paired with its
 * matching closing call.
 */
#include "reports/special/deregistration_sections.h"

#include "reports/special/deregistration_markup.h"

#include "common/number_format.h"

#include <cmath>

namespace deregistration {

namespace {

// The receivables examples print no tax for an unknown income-tax status.
int ReceivablesRate(int enterprise)
{
    switch (enterprise) {
    case 0:
        return 5;
    case 1:
        return 15;
    case 2:
        return 25;
    default:
        return 0;
    }
}

// Leaves three divs open: the card, the flex row and the growing text column. NumberedStepEnd
// closes exactly these three, so CardEnd is not interchangeable with it here.
void NumberedStep(QStringList &doc, int n, const QString &title)
{
    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << U("<div class=\"flex items-start\"><div class=\"flex-shrink-0 w-10 h-10 bg-primary text-white rounded-full "
             "flex "
             "items-center justify-center mr-4 font-bold text-lg\">%1</div><div class=\"flex-grow\">")
               .arg(n)
        << U("<h3 class=\"text-lg font-semibold text-primary mb-3\">%1</h3>").arg(title);
}

void NumberedStepEnd(QStringList &doc)
{
    doc << U("</div></div>") << U("</div>");
}

// Complete in itself, with nothing left to close. All values go in through one multi-argument arg
// call, so percent signs in the text, such as 20%, are not scanned again as markers. Setting wide
// makes the tile span both columns of a two-column grid.
void Tile(QStringList &doc, const QString &title, const QString &text, bool wide = false)
{
    doc << U("<div class=\"bg-light p-4 rounded-lg%1\"><h4 class=\"font-semibold text-dark mb-1\">%2</h4>"
             "<p class=\"text-gray-600\">%3</p></div>")
               .arg(wide ? U(" md:col-span-2") : QString(), title, text);
}

// Leaves two divs open, the card and its content column, and is closed with CardEnd by its
// callers. Chaining arg works here because the number is inserted first and cannot introduce a new
// place marker.
void DividedCard(QStringList &doc, int n, const QString &title)
{
    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << U("<div class=\"flex items-center mb-2\"><span class=\"step-number mr-3\">%1</span>"
             "<h2 class=\"text-xl font-bold text-primary mb-2\">%2</h2></div><div class=\"section-divider\"></div>")
               .arg(n)
               .arg(title)
        << U("<div class=\"space-y-4\">");
}

}   // namespace

// Only a balance above zero counts as a real claim. Zero takes the credit form together with
// negative balances.
bool AppendReceivablesSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error)
{
    if (c.receivables > 0)
        return AppendReceivablesDebitSection(c, lines, taxpayer, enterprise, error);
    return AppendReceivablesCreditSection(c, lines, taxpayer, enterprise, error);
}

// Reads the balance only for the heading and the write-off entry; the tax example uses fixed sums.
// The taxpayer type is unnamed because it has no effect on this text.
bool AppendReceivablesDebitSection(const Context &c, ReportLines &lines, int, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    const double r = c.receivables;
    const int rate = ReceivablesRate(enterprise);
    const QString rateText = QString::number(rate);
    // Tax on profits of 100 and 50, in units of ten thousand yuan. Dividing by 100.0 rather than
    // 100 keeps the fraction: at 25 percent the results are 25 and 12.5, where integer division
    // would give 12.
    const QString t1 = FormatNumberTrimmed(rate * 100 / 100.0);
    const QString t2 = FormatNumberTrimmed(rate * 50 / 100.0);

    SectionStart(doc, U("fa-credit-card"), U("应收账款处置"), AmountSpanText(r));
    Para(doc,
         U("应收账款处置遵循“先核实催收、再核销清算”的原则：优先通过合法途径催收，收回款项用于清偿债务；"
           "确实无法收回的部分，需按税法要求留存完整证据链后核销，并办理企业所得税税前扣除。"));
    // The heading states five steps as fixed text, so adding or removing a NumberedStep below
    // means changing it too.
    doc << U("<h2 class=\"text-xl font-semibold mb-5 mt-6 text-gray-700 flex items-center\"><i class=\"fa fa-list-ol "
             "text-secondary mr-2\"></i>处置流程及顺序（共5步）</h2>")
        << U("<div class=\"space-y-3\">");

    NumberedStep(doc, 1, U("债权信息全面核实"));
    Bullets(doc,
            {U("按债务人（区分关联方与非关联方）列示应收账款明细，注明发生日期、合同编号及付款条件"),
             U("与每一位债务人书面确认欠款金额；债务人拒绝确认的，保留往来函件"),
             U("核查银行流水，排除款项经关联方回流等虚构债权的情形")});
    NumberedStepEnd(doc);

    NumberedStep(doc, 2, U("多渠道合法催收"));
    doc << U("<div class=\"grid md:grid-cols-2 gap-4\">");
    Tile(doc, U("书面催收"), U("通过 EMS 寄送《催款函》并保留妥投证明；一个月未回复的，发送《律师函》。"));
    Tile(doc, U("口头催收"), U("每次电话或面谈均做记录，重要内容形成《催收笔录》并由双方签字。"));
    Tile(doc, U("司法催收"), U("对恶意拖欠或下落不明的债务人提起诉讼或申请支付令，留存法院文书。"), true);
    doc << U("</div>");
    NumberedStepEnd(doc);

    NumberedStep(doc, 3, U("收回款项优先清偿债务"));
    doc << U("<div class=\"grid md:grid-cols-2 gap-2 text-gray-600\">");
    const QStringList order = {U("支付清算费用（清算人员报酬、审计费、律师费等）"),
                               U("清偿职工薪酬、社保费用及法定补偿金"), U("缴纳所欠税款及滞纳金"),
                               U("偿还应付账款、银行借款等其他债务"),
                               U("剩余部分按股东出资比例分配（需代扣代缴个人所得税）")};
    // Five entries in a two-column grid leave the last one alone in its row, so index 4 is widened
    // to both columns. That index is tied to the length of the list. The item text is inserted
    // last, after the markers for class and number are filled.
    for (int i = 0; i < order.size(); ++i)
        doc << U("<div class=\"flex items-start%1\"><span class=\"font-bold text-primary "
                 "mr-2\">%2.</span><span>%3</span></div>")
                   .arg(i == 4 ? U(" md:col-span-2") : QString())
                   .arg(i + 1)
                   .arg(order.at(i));
    doc << U("</div>");
    Para(doc,
         U("说明：收回应收账款只是债权转为货币资金，不是新的收入，不产生新的纳税义务；增值税（如适用）和企业所得税已在"
           "确认销售时缴纳。"
           "分录为："));
    Journal(doc, {Dr(U("银行存款")), Cr(U("应收账款"))});
    NumberedStepEnd(doc);

    NumberedStep(doc, 4, U("无法收回款项合规核销"));
    Para(doc, U("无法收回的应收账款需取得外部证据（法院、公安、市场监管部门文书）或客观的催收记录："));
    Table(doc, {U("损失类型"), U("核心证明材料")},
          {{U("债务人破产/清算"), U("法院《破产裁定书》、债务人清算报告（显示无可供分配财产）")},
           {U("债务人失联/死亡"), U("公安机关出具的失踪或死亡证明、遗产处理文书")},
           {U("逾期超3年"), U("三年以上的催收记录及企业内部坏账核销决议")},
           {U("诉讼失败"), U("法院判决书及因无财产可供执行而终结执行的裁定书")}});
    Para(doc, U("无法收回的应收账款不涉及增值税的退还或补缴，只需关注其企业所得税税前扣除。"));
    doc << U("<div class=\"bg-light p-4 rounded-lg\">")
        << U("<h4 class=\"font-semibold text-dark "
             "mb-2\">（一）符合条件的坏账损失：可在企业所得税税前扣除，减少应纳税额</h4>");
    Para(doc, U("当年应纳税所得额 = 年度利润总额 - 符合条件的坏账损失金额"));
    Para(doc, U("→ 扣除后可直接减少企业所得税缴纳（税率 ") + rateText + U("%）。"));
    doc << U("<div class=\"bg-lyellow p-4 rounded-lg border-l-4 border-success mt-2\">");
    Para(doc, U("例：企业年度利润 100 万元，发生坏账 50 万元，已取得法院破产裁定书。"));
    Para(doc, U("扣除前应缴企业所得税：100 万 × ") + rateText + U("% = ") + t1 + U(" 万元"));
    Para(doc, U("扣除坏账损失后应缴企业所得税：（100 万 - 50 万）× ") + rateText + U("% = ") + t2 + U(" 万元"));
    // The saving can reuse t2 because the loss of 50 is half of the profit of 100: the tax left
    // and the tax saved are equal. Changing either example figure would require a separate value.
    Para(doc, U("→ 直接节税 ") + t2 + U(" 万元。"));
    doc << U("</div>") << U("</div>");
    doc << U("<div class=\"bg-light p-4 rounded-lg\">")
        << U("<h4 class=\"font-semibold text-dark mb-2\">（二）不符合条件的坏账损失：需做纳税调增，不得税前扣除</h4>");
    Para(doc, U("仅在账面确认、缺少外部证据、逾期不满三年且无催收记录的坏账，需在汇算清缴时调增："));
    Para(doc, U("当年应纳税所得额 = 年度利润总额 + 未获扣除的坏账损失金额"));
    doc << U("<div class=\"bg-lyellow p-4 rounded-lg border-l-4 border-danger mt-2\">");
    Para(doc,
         U("例：企业年度利润 100 万元，一笔逾期 1 年的应收账款 30 万元仅凭内部审批核销；会计利润 70 万元，应纳税所得额 "
           "100 万元。"));
    // The rejected loss of 30 is added back to the book profit of 70, which restores taxable
    // income to 100, so t1 applies again.
    Para(doc, U("应缴企业所得税：100 万 × ") + rateText + U("% = ") + t1 + U(" 万元（与未提坏账时税负一致）。"));
    doc << U("</div>") << U("</div>");
    doc << U("<div class=\"bg-light p-4 rounded-lg\"><h4 class=\"font-semibold text-dark mb-2\">账务处理</h4>");
    Journal(doc,
            {Dr(U("坏账准备 / 营业外支出（无坏账准备时）")),
             Cr(U("应收账款 - 某债务人（¥") + Yuan(r) + U("中无法收回部分）"))});
    doc << U("</div>");
    NumberedStepEnd(doc);

    NumberedStep(doc, 5, U("税务处理与资料归档"));
    doc << U("<div class=\"grid md:grid-cols-2 gap-4\">");
    Tile(doc, U("税务处理"),
         U("在年度企业所得税汇算清缴（或清算申报）中申报符合条件的损失，相关证据至少保存 10 年；"
           "关联方坏账需证明交易真实，否则可能被视为变相分红并补税。"));
    Tile(doc, U("资料归档"),
         U("建立《应收账款处置档案》，包含核实清单、催收记录、法律文书和核销审批；由清算组负责人签字后附于清算报告，"
           "提交股东会；注销后交由保管公司档案的一方（如股东）保存。"));
    doc << U("</div>");
    NumberedStepEnd(doc);
    // Closes the list of steps first, so the risk panel that follows stands beside the wrapper
    // rather than inside it.
    doc << U("</div>");

    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow mt-5\">")
        << U("<h2 class=\"text-xl font-semibold text-dark mb-4 flex items-center\"><i class=\"fa "
             "fa-exclamation-triangle "
             "text-warning mr-2\"></i>重要风险提示</h2>")
        << U("<div class=\"grid md:grid-cols-2 gap-4\">");
    Tile(doc, U("避免虚假核销"), U("编造无法收回的理由核销属于偷税行为，将被追缴税款并处罚款和滞纳金。"));
    Tile(doc, U("时效风险"), U("普通诉讼时效为 3 年，需通过催收或起诉及时中断时效。"));
    Tile(doc, U("关联方特殊风险"),
         U("股东或关联方欠款无正当理由不能收回的，可能被视为股息分配，需代扣代缴 20% 个人所得税。"), true);
    doc << U("</div>") << U("</div>");
    SectionEnd(doc);
    return true;
}

// The signed balance r appears in the heading and explanations, while the journal entries use its
// absolute value a. The enterprise type is unnamed because no income tax amount is calculated.
bool AppendReceivablesCreditSection(const Context &c, ReportLines &lines, int taxpayer, int, QString &)
{
    QStringList &doc = lines.document;
    const double r = c.receivables;
    const double a = std::fabs(r);
    const bool general = taxpayer == 1;
    // The balance is treated as including VAT, so it is divided by one plus the rate. For a
    // general taxpayer 113000 gives 100000 net and 13000 VAT; otherwise 101000 gives 100000 and
    // 1000. The divisor, the VAT factor and rateText must stay in step.
    const double net = general ? a / 1.13 : a / 1.01;
    const double vat = general ? net * 0.13 : net * 0.01;
    const QString rateText = general ? U("13") : U("1");
    // Taxpayers other than type 1 get a VAT line only when the net amount, not the gross, exceeds
    // 300000. A balance of 404000 is split into 400000 and 4000, while 202000 goes to revenue
    // whole.
    const bool split = general || net > 300000;

    SectionStart(doc, U("fa-credit-card"), U("应收账款处置"), AmountSpanText(r));
    Para(doc,
         U("应收账款出现负数（") + Yuan(r)
             + U("元）并非真实债权，通常是预收款项或账务处理异常所致。需先查明成因，"
                 "再针对性清理，避免税务处罚或注销受阻。"));
    doc << U("<div class=\"space-y-3 mt-5\">");

    DividedCard(doc, 1, U("溯源核实：明确应收负数的核心成因"));
    Table(doc, {U("成因类型"), U("具体场景"), U("核查依据")},
          {{U("预收款未转收入"), U("客户提前付款，企业未开票也未确认收入，款项挂在应收账款贷方"),
            U("销售合同、银行流水、客户确认函")},
           {U("多收款项未冲销"), U("客户付款多于应付金额，既未退还也未抵减"), U("应收账款明细账、银行凭证、往来函件")},
           {U("账务调整错误"), U("应付账款与应收账款错误对冲、红字冲销错误等"), U("历史凭证、调整分录及相关单据")}});
    Para(doc, Bold(U("操作要求：")) + U("编制《应收负数溯源报告》，附相关证明材料。"));
    CardEnd(doc);

    DividedCard(doc, 2, U("分类处置：按成因清理负数余额"));
    H4(doc, U("1. 预收款未转收入：补记收入并完成税务申报"));
    Para(doc, Bold(U("账务调整：")) + U("按权责发生制补记收入，分录如下（以") + Yuan(r) + U("元为例）："));
    // The entry is collected first because its number of credit lines varies. Either branch
    // credits a in total, as net plus VAT or as one sum, so it matches this debit.
    QStringList entry = {Dr(U("应收账款 - 某客户"), Yuan(a))};
    if (split) {
        entry << Cr(U("主营业务收入"), Yuan(net) + U("（按") + rateText + U("%增值税税率计算）"))
              << Cr(U("应交税费 - 应交增值税（销项税额）"), Yuan(vat));
    } else {
        entry << Cr(U("主营业务收入"), Yuan(a));
    }
    Journal(doc, entry);
    Para(doc,
         Bold(U("税务处理："))
             + U("申报增值税及附加税费，将收入计入企业所得税应纳税所得额，留存合同、收款及记账凭证。"));
    Para(doc,
         Bold(U("特殊情况（业务未实际发生）："))
             + U("预收款需退还客户，分录如下；客户无法联系的，作为无法支付的款项转入“营业外收入”并申报企业所得税。"));
    Journal(doc, {Dr(U("应收账款 - 某客户"), Yuan(a)), Cr(U("银行存款"), Yuan(a))});
    H4(doc, U("2. 多收款项未冲销：优先退还，无法退还则转收入"));
    Para(doc, U("通知客户并留存退款证据，分录："));
    Journal(doc, {Dr(U("应收账款 - 某客户"), Yuan(a)), Cr(U("银行存款"), Yuan(a))});
    Para(doc,
         Bold(U("无法退还的处理（如客户失联、注销）："))
             + U("取得公安证明、注销公告或不少于三次的催告记录，分录如下，并计入年度企业所得税汇算："));
    Journal(doc, {Dr(U("应收账款 - 某客户"), Yuan(a)), Cr(U("营业外收入"), Yuan(a))});
    H4(doc, U("3. 账务调整错误：更正账务并留存说明"));
    Para(doc, U("先用红字冲销错误分录，再做正确分录："));
    // The red pair repeats the wrong entry to cancel it, and the second pair then books the
    // correct one. Both use the full amount a.
    Journal(doc,
            {Dr(U("应付账款"), Yuan(a) + U("（红字）")), Cr(U("应收账款"), Yuan(a) + U("（红字）")), QString(),
             Dr(U("应付账款"), Yuan(a)), Cr(U("银行存款/其他应付款"), Yuan(a))});
    Para(doc, U("出具《账务更正说明》，由财务负责人和清算组签字。"));
    CardEnd(doc);

    DividedCard(doc, 3, U("收尾核查与资料留存"));
    doc << U("<div class=\"grid md:grid-cols-3 gap-4\">");
    Tile(doc, U("余额清零确认"), U("注销前应收账款余额必须为零。"));
    Tile(doc, U("证据链归档"), U("全部处置资料至少保存 10 年。"));
    Tile(doc, U("审计与公示"), U("处置情况纳入清算审计报告；金额较大的收入在清算公告中披露。"));
    doc << U("</div>");
    CardEnd(doc);

    // Written while the outer wrapper is still open, so the two closing divs after the bullets end
    // first this panel and then the wrapper, before SectionEnd.
    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift border-t-4 border-danger\">")
        << U("<h2 class=\"text-xl font-bold text-primary mb-2\">关键风险提示</h2>");
    Bullets(
        doc,
        {Bold(U("隐瞒收入风险：")) + U("预收款不申报收入属于偷税，需补缴税款、按日加收 0.05% 滞纳金并处最高五倍罚款。"),
         Bold(U("关联方特殊核查：")) + U("关联方客户需证明业务真实发生。"),
         Bold(U("注销后追溯风险：")) + U("注销后 5 年内，税务机关仍可向股东或清算组成员追征。")});
    doc << U("</div>");
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

}   // namespace deregistration
