/*
 * Writes the report section on settling other receivables at deregistration, in one of two
 * versions chosen by the sign of the balance. A positive balance is money owed to the company and
 * leads to collection or write-off; otherwise the text treats it as a debt the company has to pay
 * or release. Both versions format their amounts and rates first, then append chapters in reading
 * order to lines.document, pairing tax notes with sample journal entries. The local helpers add
 * the chapter markup and punctuate the entries before Journal draws them. Chapters nest inside a
 * list div, which must be closed after the last chapter and before the section itself.
 */
#include "reports/special/deregistration_sections.h"

#include "reports/special/deregistration_markup.h"
#include "reports/special/illustrative_rounding.h"

#include <cmath>

namespace deregistration {

namespace {

// Opens a card that stays open for the chapter's content; ChapterEnd closes it. SectionTitle and
// SubTitle, by contrast, are complete headings and need no closing call.
void Chapter(QStringList &doc, const QString &title)
{
    doc << U("<div class=\"section bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << U("<h2 class=\"chapter-title gradient-underline text-xl font-bold text-dark mb-4\">%1</h2>").arg(title);
}

void ChapterEnd(QStringList &doc)
{
    doc << U("</div>");
}

void SectionTitle(QStringList &doc, const QString &title)
{
    doc << U("<h3 class=\"section-title text-lg font-semibold text-primary mt-4 mb-2\">%1</h3>").arg(title);
}

void SubTitle(QStringList &doc, const QString &title)
{
    doc << U("<h4 class=\"sub-section-title font-medium text-dark mt-3 mb-2\">%1</h4>").arg(title);
}

// Content list items led by a highlighted label.
void Contents(QStringList &doc, const QList<QPair<QString, QString>> &items)
{
    // The second text of a pair may be empty. The callers use that for 会计处理：, which then stands
    // alone as the lead-in to the journal box appended right after the list.
    doc << U("<ul class=\"content-list space-y-2 text-gray-600\">");
    for (const auto &item : items)
        doc << U("<li><span class=\"highlight font-semibold\">%1</span>%2</li>").arg(item.first, item.second);
    doc << U("</ul>");
}

// Journal lines end with "；", the last with "。".
void Entries(QStringList &doc, QStringList lines)
{
    // Captions are recognised by their leading span tag and get no punctuation. For caption,
    // debit, credit, caption, debit, credit, the postings at indexes 1, 2 and 4 end with a
    // semicolon and only index 5 with the full stop.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(U("<span")))
            continue;
        bool last = true;
        // Looks ahead for another posting instead of testing for the final index, so a caption at
        // the very end would not keep the last posting from getting its full stop.
        for (int j = i + 1; j < lines.size(); ++j) {
            if (!lines.at(j).startsWith(U("<span"))) {
                last = false;
                break;
            }
        }
        lines[i] += last ? U("。") : U("；");
    }
    Journal(doc, lines);
}

void RiskBox(QStringList &doc, const QString &cls, const QString &text)
{
    doc << U("<div class=\"%1 p-3 rounded-lg mt-2\"><p class=\"text-gray-700\">%2</p></div>").arg(cls, text);
}

}   // namespace

// Zero is not positive, so it takes the credit version too. Both versions return true on every
// path and leave error untouched.
bool AppendOtherReceivablesSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error)
{
    if (c.otherReceivables > 0)
        return AppendOtherReceivablesDebitSection(c, lines, taxpayer, enterprise, error);
    return AppendOtherReceivablesCreditSection(c, lines, taxpayer, enterprise, error);
}

// Covers a debit balance by type of debtor: shareholder, employee, other company. Each type is
// split into recoverable and irrecoverable, and each case gives the steps, the entry and the tax
// effect. The error parameter is unnamed because nothing here can fail.
bool AppendOtherReceivablesDebitSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    const QString R = Yuan(c.otherReceivables);
    // Sample transfer price for the third-party claim route, derived from the balance with a
    // factor of 1.1. It appears only in the tax note on a premium and is never posted.
    const QString P = Yuan(ScaleToTwoLeadingDigits(WholeYuan(c.otherReceivables), 1.1));
    const QString rate = IncomeTaxRateText(enterprise);
    // VAT percentage for interest income: 6 for taxpayer code 1, 1 for any other code. Only the
    // tax note on loans to other companies uses it.
    const QString interestRate = taxpayer == 1 ? U("6") : U("1");

    SectionStart(doc, U("fa-money"), U("其他应收款处置"), AmountSpanText(c.otherReceivables));
    Para(doc,
         U("其他应收款的处置取决于款项性质（股东借款、员工借款或其他企业借款）及可收回性，并需兼顾税务合规。以下按场景"
           "分别说明。"));
    // The list div opened here wraps all chapters and is closed by the bare closing div just
    // before SectionEnd.
    doc << U("<h2 class=\"text-xl font-semibold mb-5 mt-6 text-gray-700 flex items-center\"><i class=\"fa fa-list-ol "
             "text-secondary mr-2\"></i>处置方式</h2>")
        << U("<div class=\"space-y-3\">");

    Chapter(doc, U("一、核心前提：先完成款项性质核查"));
    Para(doc, U("根据记账凭证、合同和银行流水，查明每笔款项的形成原因及债务人。"));
    RiskBox(doc, U("risk-safe"), Bold(U("核查要点提示：")) + U("区分经营性与非经营性占用，关联方款项单独建立台账。"));
    ChapterEnd(doc);

    Chapter(doc, U("二、分场景处置方案"));
    SectionTitle(doc, U("（一）股东借款（企业为债权人，股东为债务人）"));
    Para(doc, U("需警惕被认定为抽逃出资或视同股息分配的风险。"));
    SubTitle(doc, U("1. 能收回的情况"));
    Contents(doc,
             {{U("操作流程："), U("书面催告股东，给予 15 至 30 天宽限期，还款进入清算账户并完成对账。")},
              {U("会计处理："), QString()}});
    Entries(doc, {Dr(U("银行存款"), R), Cr(U("其他应收款——股东"), R)});
    Contents(doc,
             {{U("税务处理："),
               U("借款超过一年且未用于经营的，可能被视为分红，需代扣 20% 个人所得税；用于经营且已归还的不涉及。")}});
    RiskBox(doc, U("risk-alert"), U("建议提前准备借款用途的证明材料。"));
    SubTitle(doc, U("2. 不能收回的情况"));
    Para(doc, Bold(U("路径一：按“视同股息红利分配”处理（最常见）")));
    Contents(doc,
             {{U("操作流程："), U("股东签字确认无法归还，附股东无力偿还的证明，冲减未分配利润。")},
              {U("会计处理："), QString()}});
    // The debit goes to undistributed profit, not to the liquidation result, because this route
    // treats the unpaid loan as a dividend. That matches the note below, which asks for 20%
    // personal income tax and no further enterprise income tax.
    Entries(doc, {Dr(U("利润分配——未分配利润"), R), Cr(U("其他应收款——股东"), R)});
    Contents(doc, {{U("税务处理："), U("清算组代扣代缴 20% 个人所得税，不另行缴纳企业所得税。")}});
    Para(doc, Bold(U("路径二：按“抽逃出资”补回（违规纠正）")));
    Contents(doc, {{U("操作流程："), U("股东归还被认定为抽逃的出资。")}, {U("会计处理："), QString()}});
    // The same posting as for an ordinary repayment: the shareholder brings the money back, so
    // only the legal reading and the possible fine differ.
    Entries(doc, {Dr(U("银行存款"), R), Cr(U("其他应收款——股东"), R)});
    Contents(doc, {{U("税务处理："), U("不涉及税费，但市场监管部门可能处以抽逃金额 5%–15% 的罚款。")}});
    RiskBox(doc, U("risk-danger"), U("抽逃出资未补回的，注销可能被中止，股东需在抽逃范围内承担责任。"));
    Para(doc, Bold(U("路径三：股东以“第三方债权”抵债")));
    Contents(doc,
             {{U("操作流程："), U("签订三方《债权转让协议》，股东将其对第三方的") + R + U("元债权转让给企业。")},
              {U("会计处理："), QString()}});
    // Only the debtor changes. The claim stays within other receivables at its full amount and no
    // cash moves, so the new claim on the third party still has to be settled.
    Entries(doc, {Dr(U("其他应收款——第三方企业"), R), Cr(U("其他应收款——股东"), R)});
    Contents(
        doc,
        {{U("税务处理："),
          U("债权转让不涉及增值税；若转让有溢价（如") + P + U("元），股东按溢价部分20%缴纳“财产转让所得”个税。")}});

    SectionTitle(doc, U("（二）员工借款（企业为债权人，员工为债务人）"));
    SubTitle(doc, U("1. 能收回的情况"));
    Contents(doc, {{U("操作流程："), U("经员工书面同意从工资中扣回，或直接催收。")}, {U("会计处理："), QString()}});
    Entries(doc, {Dr(U("银行存款/应付职工薪酬"), R), Cr(U("其他应收款——员工"), R)});
    Contents(doc, {{U("税务处理："), U("不涉及税费；个人借款超过一年未还的，可能被视为工资薪金。")}});
    SubTitle(doc, U("2. 不能收回的情况"));
    Contents(doc,
             {{U("操作流程："), U("取得离职证明、欠款确认书和催收记录，经清算组审批后计入清算损益。")},
              {U("会计处理："), QString()}});
    // Here the loss does go to the liquidation result, unlike the shareholder's dividend route,
    // which is why the tax note speaks of deducting it after a special declaration.
    Entries(doc, {Dr(U("清算损益"), R), Cr(U("其他应收款——员工"), R)});
    Contents(doc, {{U("税务处理："), U("专项申报后可税前扣除。")}});
    RiskBox(doc, U("risk-alert"), U("需留存加盖公章的离职证明及不少于三次的催收记录。"));

    SectionTitle(doc, U("（三）其他企业借款（企业为债权人，非关联/关联企业为债务人）"));
    SubTitle(doc, U("1. 能收回的情况"));
    Contents(doc,
             {{U("操作流程："), U("按借款合同催收，对方要求的可签订展期协议；本金与利息分别入账。")},
              {U("会计处理："), QString()}});
    // The interest amount is unknown, so it is only named. For a balance of 1,234.50 the debit
    // reads 1,234.50（本金）+ 利息, the principal is credited with 1,234.50, and the interest line has
    // no amount and therefore no trailing space.
    Entries(doc,
            {Dr(U("银行存款"), R + U("（本金）+ 利息")), Cr(U("其他应收款——其他企业"), R),
             Cr(U("财务费用/其他业务收入（利息）"))});
    // Both rates are put in as bare numbers and the percent signs belong to the surrounding text.
    // Taxpayer code 1 with enterprise code 0 reads 6% VAT and 5% enterprise income tax.
    Contents(doc,
             {{U("税务处理："),
               U("利息收入需按“贷款服务”缴纳") + interestRate + U("%增值税，并计入应纳税所得额缴纳") + rate
                   + U("%企业所得税。")}});
    SubTitle(doc, U("2. 不能收回的情况"));
    Contents(doc,
             {{U("操作流程："), U("取得破产文书、判决书或吊销执照证明等坏账证据，计入清算损益并专项申报。")},
              {U("会计处理："), QString()}});
    Entries(doc, {Dr(U("清算损益"), R), Cr(U("其他应收款——其他企业"), R)});
    Contents(doc, {{U("税务处理："), U("按财政部、国家税务总局资产损失的规定税前扣除，关联企业需提供更充分的证据。")}});
    RiskBox(doc, U("risk-alert"), U("关联方借款需准备关联交易定价报告及审计意见。"));
    ChapterEnd(doc);

    Chapter(doc, U("三、共性注意事项"));
    Bullets(doc,
            {U("所有处置均需书面证据"),
             U("清算所得=全部资产可变现价值或交易价格-资产计税基础-清算费用-相关税费+债务清偿损益"),
             U("关联方款项将受到更严格的审查")});
    RiskBox(doc, U("risk-safe"), Bold(U("最终自查：")) + U("证据是否完整、税款是否缴清、关联交易是否合规。"));
    ChapterEnd(doc);
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

// Covers a credit balance by cause: deposits to be returned, booking errors and excess advances by
// shareholders. The taxpayer code is unnamed because no VAT rate is worked out here; the
// enterprise code only sets the income tax rate.
bool AppendOtherReceivablesCreditSection(const Context &c, ReportLines &lines, int, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    // R formats the signed balance and serves the sentences that describe it. A formats its
    // absolute value and serves the postings and the amounts to be paid, where direction is
    // already given by debit and credit. For -5000, R comes from -5000 and A from 5000.
    const QString R = Yuan(c.otherReceivables);
    const QString A = Yuan(std::fabs(c.otherReceivables));
    const QString rate = IncomeTaxRateText(enterprise);
    // Puts the amount in full-width brackets right after the account name. The result is passed to
    // Dr or Cr as the account with no separate amount, giving for example 借：银行存款（5,000.00）.
    auto paren = [](const QString &account, const QString &amount) { return account + U("（") + amount + U("）"); };

    SectionStart(doc, U("fa-money"), U("其他应收款处置"), AmountSpanText(c.otherReceivables));
    Para(doc,
         U("企业注销阶段，其他应收款出现贷方余额") + R
             + U("元，本质为“企业对债务方的负债”（而非债权），需先明确负余额形成原因，"
                 "再结合款项性质制定处置方案，确保清算负债清偿合规。以下是完整应对指南。"));
    doc << U("<h2 class=\"text-xl font-semibold mb-5 mt-6 text-gray-700 flex items-center\"><i class=\"fa fa-list-ol "
             "text-secondary mr-2\"></i>处置方式</h2>")
        << U("<div class=\"space-y-3\">");

    Chapter(doc, U("一、核心前提：明确") + R + U("元负余额的形成原因"));
    Para(doc, U("其他应收款贷方余额（") + R + U("元）是企业应付给对方的款项。"));
    RiskBox(doc, U("risk-safe"),
            Bold(U("关键性质解读：")) + U("属于多收或应退还的款项，清算中按其他应付款管理，注销前必须结清。"));
    Contents(doc,
             {{U("多收保证金/押金："), U("最常见的成因。")},
              {U("账务处理遗留："), U("应记入其他应付款的款项误记入其他应收款。")},
              {U("债务豁免未调整："), U("对方已豁免的债务未做账务调整。")},
              {U("非经营性预收："), U("如股东超额代垫款项。")}});
    RiskBox(doc, U("risk-alert"), Bold(U("核查风险提示：")) + U("先更正记账错误；关联方款项需留存银行流水。"));
    ChapterEnd(doc);

    Chapter(doc, U("二、分场景处置方案（按负余额形成原因分类）"));
    SectionTitle(doc, U("（一）场景一：多收股东/员工/其他企业的保证金/押金"));
    Para(doc, U("应退还的保证金、押金形成") + R + U("元负债。"));
    SubTitle(doc, U("1. 可正常退款的情况"));
    Contents(doc,
             {{U("操作流程："), U("核对收款账户与金额，经清算组审批并签署《退款确认书》后转账退还，冲销余额。")},
              {U("会计处理："), U("（先将负余额重分类至其他应付款，再做退款）")}});
    // The first pair debits the receivable to clear its credit balance and moves the debt to other
    // payables; the second pair pays it from the bank. Without the first step the payable debited
    // in the second would have no matching credit. The full stop comes only after the bank line,
    // since Entries punctuates both steps as one list.
    Entries(doc,
            {Caption(U("第一步：重分类调整")), Dr(paren(U("其他应收款——XX"), A)), Cr(paren(U("其他应付款——XX"), A)),
             Caption(U("第二步：实际退款")), Dr(paren(U("其他应付款——XX"), A)), Cr(paren(U("银行存款"), A))});
    Contents(doc, {{U("税务处理："), U("不涉及税费，留存相关凭证。")}});
    SubTitle(doc, U("2. 无法联系对方或对方放弃收款的情况"));
    Contents(
        doc,
        {{U("操作流程："),
          U("在省级以上报纸或公司网站公告，30 日无人认领的出具《无法退款情况说明》，由清算组决议转入“营业外收入”。")},
         {U("会计处理："), QString()}});
    // No payment is made, so the balance is released to non-operating income and then closed to
    // liquidation income. Non-operating income ends at zero, and the amount enters the base for
    // the enterprise income tax quoted in the next note.
    Entries(doc,
            {Dr(paren(U("其他应收款——XX"), A)), Cr(paren(U("营业外收入"), A)), Caption(U("清算阶段结转：")),
             Dr(paren(U("营业外收入"), A)), Cr(paren(U("清算所得"), A))});
    Contents(doc,
             {{U("税务处理："),
               U("转为营业外收入后，需计入“清算所得”，按") + rate + U("%税率缴纳企业所得税；需留存完整的公告证据。")}});
    RiskBox(doc, U("risk-danger"),
            U("缺少公告证据的，税务机关可能质疑其真实性；股东放弃收款的，需签署《放弃债权声明书》。"));

    SectionTitle(doc, U("（二）场景二：账务错误导致的负余额（如错记科目）"));
    Para(doc,
         U("因错记科目形成的") + R + U("元余额：追溯错误，编制《账务调整说明》，审批后重分类，再按正确科目处理。"));
    // After the correction the debt is an ordinary payable and is paid off like a refund. The
    // postings touch only receivable, payable and bank, never income, in line with the note that
    // no tax arises.
    Entries(doc,
            {Dr(paren(U("其他应收款——XX"), A)), Cr(paren(U("其他应付款——XX"), A)),
             Caption(U("后续按“其他应付款”处置（如退款）：")), Dr(paren(U("其他应付款——XX"), A)),
             Cr(paren(U("银行存款"), A))});
    Contents(doc, {{U("税务处理："), U("不涉及税费。")}});
    RiskBox(doc, U("risk-alert"), U("更正追溯至差错发生的月份；以前年度的差错只在清算账务中更正。"));

    SectionTitle(doc, U("（三）场景三：股东代垫款超额形成的负余额"));
    Para(doc, U("余额") + R + U("元表示企业欠股东的款项，按股东借款处理。"));
    SubTitle(doc, U("1. 企业有清算资金可偿还的情况"));
    Contents(doc,
             {{U("操作流程："), U("依据代垫单据确认超额部分") + A + U("元，签订《股东代垫款还款协议》后偿还。")},
              {U("会计处理："), QString()}});
    Entries(doc,
            {Caption(U("第一步：重分类至其他应付款——股东")), Dr(paren(U("其他应收款——股东"), A)),
             Cr(paren(U("其他应付款——股东"), A)), Caption(U("第二步：偿还股东款项")),
             Dr(paren(U("其他应付款——股东"), A)), Cr(paren(U("银行存款"), A))});
    Contents(doc, {{U("税务处理："), U("不涉及税费，需证明代垫款用于企业经营。")}});
    SubTitle(doc, U("2. 企业无清算资金，需债转股的情况"));
    Contents(doc,
             {{U("操作流程："), U("签订《债转股协议》，将") + A + U("元负债转为股东增资，修改章程并办理变更登记。")},
              {U("会计处理："), QString()}});
    // Reclassifies as in the repayment case, but the payable is then credited to paid-in capital
    // instead of the bank, so the debt disappears without cash. The whole amount goes to capital,
    // which corresponds to the case without a premium.
    Entries(doc,
            {Dr(paren(U("其他应收款——股东"), A)), Cr(paren(U("其他应付款——股东"), A)), Caption(U("第二步：债转股调整")),
             Dr(paren(U("其他应付款——股东"), A)), Cr(paren(U("实收资本——股东"), A))});
    Contents(doc, {{U("税务处理："), U("不涉及增值税；无溢价的不涉及个人所得税，有溢价的按 20% 缴纳。")}});
    ChapterEnd(doc);

    Chapter(doc, U("三、共性注意事项（针对负余额处置）"));
    Para(doc, U("其他应收款") + R + U("元（贷方余额）处置需重点关注"));
    // A numbered list, because its first item states an order: reclassify, then settle, as the
    // refund and repayment entries above do.
    Numbered(doc,
             {U("先重分类，再处置"), U("证据链完整"), U("关联方款项需提供额外证明"),
              U("遵循法定清偿顺序：职工债务和税款优先于保证金、代垫款等普通债务")});
    RiskBox(doc, U("risk-safe"),
            Bold(U("最终核查：")) + U("无贷方余额残留；资料按时间和场景归档；转入收入的部分已缴纳企业所得税。"));
    ChapterEnd(doc);
    // Closes the list div opened before the first chapter; SectionEnd then closes the section div.
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

}   // namespace deregistration
