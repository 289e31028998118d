/*
 * Builds two parts of an HTML deregistration report: a card overview of key account balances, and
 * a cash section whose content depends on whether cash is zero. The section functions read amounts
 * from the Context and append HTML fragments to lines.document, so the order of calls is the order
 * on the page. Each one opens with SectionStart, closes with SectionEnd and returns true without
 * setting an error. The helpers in the unnamed namespace append complete cards or list items and
 * rely on the caller having opened the surrounding grid or list.
 */
#include "reports/special/deregistration_sections.h"

#include "reports/special/deregistration_markup.h"

#include "common/html_table_snippets.h"
#include "common/number_format.h"

namespace deregistration {

namespace {

// True as soon as one value differs from zero. Negative balances count, and so does NaN, because
// it never compares equal to 0. An empty list gives false.
bool Any(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!(v == 0))
            return true;
    }
    return false;
}

// Names and amounts are parallel lists, so callers must give both the same length and order. The
// two-argument arg() fills %1 and %2 in one pass, so a percent sign inside the icon text cannot be
// taken for a placeholder.
void AppendGroupCard(QStringList &doc, const QString &icon, const QString &title, const QStringList &names,
                     const QList<double> &amounts)
{
    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow\">")
        << U("<div class=\"flex items-center mb-2 section-header pb-3\"><i class=\"fa %1 text-primary text-2xl "
             "mr-3\"></i>"
             "<h2 class=\"text-xl font-bold text-primary\">%2</h2></div>")
               .arg(icon, title);
    doc << AmountRowsHtml(names, amounts);
    doc << U("</div>");
}

// Emits a bare li element, so it must run between an opening and a closing ul, as AppendNilCard
// does. The text goes in without HTML escaping; current callers pass fixed literals.
void AppendCheckItem(QStringList &doc, const QString &text)
{
    doc << U("<li class=\"flex items-start\"><i class=\"fa fa-check-circle text-accent mt-1 "
             "mr-2\"></i><span>%1</span></li>")
               .arg(text);
}

void AppendNoteItem(QStringList &doc, const QString &text)
{
    doc << U("<div class=\"flex items-start p-3 bg-gray-50 rounded-lg\"><i class=\"fa fa-file-text text-accent mt-1 "
             "mr-3\"></i>"
             "<p>%1</p></div>")
               .arg(text);
}

// The number is filled in first: each arg() call replaces the lowest remaining placeholder, and
// digits cannot introduce a new one before the text takes %2.
void AppendNumberedNote(QStringList &doc, int n, const QString &text)
{
    doc << U("<div class=\"flex items-start\"><span class=\"inline-block w-5 text-center mr-2 mt-0.5\">%1） </span>"
             "<span>%2</span></div>")
               .arg(n)
               .arg(text);
}

// Covers steps 1 to 5, the range AppendCashBalanceSection uses. Any other number yields an empty
// string, which would leave class names such as "bg--50", so a sixth step needs its own case here.
QString StepColor(int n)
{
    switch (n) {
    case 1:
        return QStringLiteral("blue");
    case 2:
        return QStringLiteral("green");
    case 3:
        return QStringLiteral("amber");
    case 4:
        return QStringLiteral("purple");
    case 5:
        return QStringLiteral("red");
    default:
        return QString();
    }
}

void AppendStepCard(QStringList &doc, int n, const QString &title, const QString &description,
                    const QStringList &bullets)
{
    const QString color = StepColor(n);
    // The colour is used twice, for background and border. Step 2, for example, gives
    // "bg-green-50" and "border-green-100".
    QString cls =
        U("p-5 bg-") + color + U("-50 rounded-lg border border-") + color + U("-100 transition-all hover:shadow-md");
    // In the two-column grid, steps 1 to 4 fill two rows, so step 5 is widened to take the third
    // row alone.
    if (n > 4)
        cls += U(" md:col-span-2");
    // Each arg() binds to the literal directly before it, not to the whole stream, which is why
    // every fragment restarts at %1.
    doc << U("<div class=\"%1\">").arg(cls)
        << U("<div class=\"flex items-start\"><div class=\"flex-shrink-0 w-8 h-8 bg-primary text-white rounded-full "
             "flex "
             "items-center justify-center mr-4 mt-1\">%1</div><div>")
               .arg(n)
        << U("<h3 class=\"text-lg font-semibold text-primary mb-2\">%1</h3>").arg(title)
        << U("<p class=\"text-gray-600\">%1</p>").arg(description);
    // An empty list writes no ul at all; steps 1 to 4 use this.
    if (!bullets.isEmpty()) {
        doc << U("<ul class=\"list-disc pl-5 text-gray-600 space-y-1\">");
        for (const QString &b : bullets)
            doc << U("<li>") + b + U("</li>");
        doc << U("</ul>");
    }
    // Closes three levels: the text column, the flex row and the card itself.
    doc << U("</div></div>") << U("</div>");
}

void AppendNilCard(QStringList &doc, int n, const QString &title, const QStringList &items)
{
    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << U("<div class=\"flex items-center mb-4\"><span class=\"w-8 h-8 bg-main text-white rounded-full flex "
             "items-center "
             "justify-center mr-3 font-bold\">%1</span><h3 class=\"text-lg font-semibold text-dark\">%2</h3></div>")
               .arg(n)
               .arg(title)
        << U("<ul class=\"text-gray-600 space-y-2 pl-11\">");
    for (const QString &item : items)
        AppendCheckItem(doc, item);
    doc << U("</ul>") << U("</div>");
}

}   // namespace

bool AppendKeyAccountOverview(const Context &c, ReportLines &lines, QString &)
{
    QStringList &doc = lines.document;
    SectionStart(doc, U("fa-bars"), U("关键科目一览"), U("（单位：元）"), U("text-sm text-gray-600 ml-2"));
    const bool assets = Any({c.cash, c.receivables, c.inventory, c.fixedAssets, c.intangibles, c.otherReceivables});
    const bool debts = Any({c.shortLoans, c.longLoans, c.payables, c.payroll, c.taxPayable, c.otherPayables});
    const bool equity = Any({c.capital, c.capitalReserve, c.surplusReserve, c.retainedProfit});
    // One column per visible group. With assets and equity present but no debts, 1 + 0 + 1 gives
    // "md:grid-cols-2".
    const int groups = int(assets) + int(debts) + int(equity);
    doc << U("<div class=\"grid grid-cols-1 md:grid-cols-%1 gap-6\">").arg(groups);
    // A group is shown or dropped as a whole. Once one of its accounts is non-zero, all its
    // amounts are handed over, zeros included.
    if (assets)
        AppendGroupCard(doc, U("fa-money"), U("资产"),
                        {U("货币资金"), U("应收账款"), U("存货"), U("固定资产"), U("无形资产"), U("其他应收款")},
                        {c.cash, c.receivables, c.inventory, c.fixedAssets, c.intangibles, c.otherReceivables});
    if (debts)
        AppendGroupCard(
            doc, U("fa-university"), U("负债"),
            {U("短期借款"), U("长期借款"), U("应付账款"), U("应付职工薪酬"), U("应交税费"), U("其他应付款")},
            {c.shortLoans, c.longLoans, c.payables, c.payroll, c.taxPayable, c.otherPayables});
    if (equity)
        AppendGroupCard(doc, U("fa-users"), U("所有者权益"),
                        {U("实收资本"), U("资本公积"), U("盈余公积"), U("未分配利润")},
                        {c.capital, c.capitalReserve, c.surplusReserve, c.retainedProfit});
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

bool AppendCashSection(const Context &c, ReportLines &lines, QString &error)
{
    // Only an exact zero selects the nil text; 0.01 or a negative balance goes to the balance
    // section.
    if (c.cash == 0)
        return AppendCashNilSection(c, lines, error);
    return AppendCashBalanceSection(c, lines, error);
}

bool AppendCashNilSection(const Context &c, ReportLines &lines, QString &)
{
    QStringList &doc = lines.document;
    SectionStart(doc, U("fa-rmb"), U("货币资金处置"), U("（0 元）"));
    Para(doc,
         U("货币资金余额为 0，说明企业的库存现金和银行存款已用于前期的各项支出，但注销仍需依法完成后续步骤："
           "处置其他资产、清偿负债、税务清算和工商注销。以下是处置流程："));
    // These are the same five accounts tested one by one below, so whenever the asset card is
    // emitted its list has at least one entry. Keep both in step when adding an account.
    const bool assetsRemain = Any({c.receivables, c.inventory, c.fixedAssets, c.intangibles, c.otherReceivables});
    // Remaining assets make four cards, laid out two by two; otherwise three cards share one row.
    doc << U("<div class=\"grid md:grid-cols-%1 gap-6 mt-5 mb-10\">").arg(assetsRemain ? 2 : 3);
    AppendNilCard(doc, 1, U("核实资金为 0 的真实性"),
                  {U("核对银行对账单与财务账簿，确认无未达账项"), U("检查是否存在账务处理错误，如错记、漏记资金流水"),
                   U("确认所有资金支出均有合法凭证，如付款单据、合同等")});
    // Card numbers stay consecutive whether or not the asset card appears: debts and closing steps
    // are 3 and 4 with it, 2 and 3 without.
    int next = 2;
    if (assetsRemain) {
        QStringList items;
        if (!(c.receivables == 0))
            items << U("应收账款：催收可收回款项，无法收回部分按规定核销");
        if (!(c.otherReceivables == 0))
            items << U("其他应收款：核实款项性质（如股东借款、押金等），限期收回；确实无法收回的，履行审批程序后核销");
        if (!(c.inventory == 0))
            items << U("存货：通过变卖、转让等方式处置，确认处置损益；变质或无价值存货按报废流程处理");
        if (!(c.fixedAssets == 0))
            items << U("固定资产：拍卖、出售或报废，完成资产清理流程；处置时需核对账面原值、累计折旧及净值");
        if (!(c.intangibles == 0))
            items << U(
                "无形资产：如专利、商标等，可通过转让、许可使用等方式处置；无实际价值的，按规定进行减值或核销处理");
        AppendNilCard(doc, next++, U("处置剩余资产"), items);
    }
    // The payroll line is unconditional and does not look at c.payroll.
    QStringList debts = {U("优先支付职工薪酬、社保及法定补偿金")};
    if (c.taxPayable > 0)
        debts << U("结清应交税费及滞纳金，获取税务清税证明");
    // Debts are tested with > 0, unlike the assets above, so a negative balance adds no specific
    // wording.
    const bool otherDebts = c.shortLoans > 0 || c.longLoans > 0 || c.otherPayables > 0;
    // Exactly one branch runs. With payables of 500 and no loans or other payables, otherDebts is
    // false and the payables-only wording is chosen; with neither kind, a general line is added.
    if (c.payables > 0 && otherDebts)
        debts << U("偿还应付账款、借款等其他债务，留存清偿凭证");
    else if (otherDebts)
        debts << U("偿还借款等相关债务，留存清偿凭证");
    else if (c.payables > 0)
        debts << U("偿还应付账款等相关债务，留存清偿凭证");
    else
        debts << U("偿还其他债务，留存清偿凭证");
    AppendNilCard(doc, next++, U("清偿全部负债"), debts);
    AppendNilCard(doc, next, U("完成注销手续"),
                  {U("编制清算报告，经股东或股东会审议通过"), U("携带清税证明、清算报告等材料办理工商注销"),
                   U("注销银行账户、社保账户等，归档全部清算资料")});
    doc << U("</div>");

    doc << U("<div class=\"bg-white rounded-xl card-shadow p-6 hover-lift border-t-4 border-accent\">")
        << U("<h2 class=\"text-xl font-bold text-dark mb-4 flex items-center\"><i class=\"fa fa-warning text-amber-500 "
             "mr-2\"></i>重要注意事项</h2>")
        << U("<div class=\"grid md:grid-cols-3 gap-4 text-gray-600\">");
    AppendNoteItem(doc, U("所有处置步骤需留存书面文件，包括会议决议、合同、凭证等，保存期不少于 10 年"));
    AppendNoteItem(doc, U("若存在未清偿债务，需按法定程序处理，不得擅自注销，避免法律风险"));
    AppendNoteItem(doc, U("非货币资产处置需按税法规定申报纳税，确保税务合规"));
    doc << U("</div>") << U("</div>");
    SectionEnd(doc);
    return true;
}

// Only c.cash affects the output, through the heading; steps and notes are the same for every
// balance.
bool AppendCashBalanceSection(const Context &c, ReportLines &lines, QString &)
{
    QStringList &doc = lines.document;
    SectionStart(doc, U("fa-rmb"), U("货币资金处置"), AmountSpanText(c.cash));
    doc << U("<h2 class=\"text-xl font-semibold mb-6 text-gray-700 flex items-center\"><i class=\"fa fa-list-ol "
             "text-secondary mr-2\"></i>处置流程及顺序</h2>")
        << U("<div class=\"grid md:grid-cols-2 gap-6 mt-5 mb-6\">");
    // The cards run in order of payment, from liquidation costs to distribution of what is left,
    // so their sequence and numbers carry meaning.
    AppendStepCard(doc, 1, U("支付清算费用"),
                   U("货币资金首先用于支付清算费用，包括清算组成员报酬、公告费、审计费、律师费等。"), {});
    AppendStepCard(
        doc, 2, U("清偿职工相关款项"),
        U("支付职工工资、医疗费用、伤残补助、抚恤费用，应当划入职工个人账户的基本养老保险、基本医疗保险费用，"
          "以及法律、行政法规规定应当支付给职工的补偿金。"),
        {});
    AppendStepCard(doc, 3, U("缴纳所欠税款"),
                   U("缴纳企业所欠的全部税款，包括企业所得税、增值税、印花税等，以及相应的滞纳金和罚款。"), {});
    AppendStepCard(doc, 4, U("偿还其他债务"), U("偿还剩余的各项债务，如应付账款、银行借款、其他应付款等。"), {});
    AppendStepCard(doc, 5, U("分配剩余财产"), U("完成上述所有支付和清偿后，若仍有货币资金剩余，按以下原则分配："),
                   {U("有限责任公司按照股东的出资比例分配"), U("股份有限公司按照股东持有的股份比例分配"),
                    U("涉及的个人所得税或企业所得税按相关税法规定处理")});
    doc << U("</div>");
    doc << U("<div class=\"flex items-center mb-2\"><i class=\"fa fa-info-circle text-secondary mr-2\"></i>"
             "<p class=\"font-medium text-gray-600\">备注说明</p></div>")
        << U("<div class=\"grid grid-cols-1 md:grid-cols-2 gap-x-8 gap-y-2 text-sm text-gray-500\">");
    AppendNumberedNote(doc, 1, U("以上处置流程依据《中华人民共和国公司法》及相关法规执行"));
    AppendNumberedNote(doc, 2, U("每一笔支付均需保留完整凭证，包括付款记录、收据、完税凭证等"));
    AppendNumberedNote(doc, 3, U("分配剩余财产前，需完成税务清算并取得税务机关出具的清税证明"));
    AppendNumberedNote(doc, 4, U("货币资金的处置需经股东会决议通过，并形成书面记录存档"));
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

}   // namespace deregistration
