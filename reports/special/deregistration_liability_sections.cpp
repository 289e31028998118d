#include "reports/special/deregistration_sections.h"

#include "reports/special/deregistration_markup.h"
#include "reports/special/illustrative_rounding.h"

#include <cmath>

namespace deregistration {

namespace {

QString RateSpan(int enterprise)
{
    return U("<span class=\"font-semibold\">") + IncomeTaxRateText(enterprise) + U("%企业所得税税率</span>");
}

void Badge(QStringList &doc, const QString &icon, const QString &scene, const QString &title)
{
    doc << U("<h3 class=\"text-lg md:text-xl font-semibold text-dark flex items-center\"><span class=\"badge mr-3\">"
             "<i class=\"fa %1 mr-1\"></i>%2</span>%3</h3>")
               .arg(icon, scene, title);
}

void RowBlock(QStringList &doc, const QString &label, const QStringList &content)
{
    doc << U("<div class=\"flex flex-col md:flex-row gap-4\"><div class=\"md:w-1/4\"><h4 class=\"font-medium "
             "text-primary "
             "mb-2\">%1</h4></div><div class=\"md:w-3/4\">")
               .arg(label);
    doc << content;
    doc << U("</div></div>");
}

QString JournalHtml(const QStringList &lines)
{
    QStringList doc;
    Journal(doc, lines);
    return doc.join(QLatin1Char('\n'));
}

QString ParaHtml(const QString &text)
{
    return U("<p class=\"text-gray-600\">") + text + U("</p>");
}

}   // namespace

bool AppendShortTermLoanSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    const double l = c.shortLoans;
    const bool general = taxpayer == 1;
    const double interest = TruncateToLeadingDigits(WholeYuan(l / 25), 1);
    const double net = interest / 1.06;
    const double vat = net * 0.06;
    const double pay = TruncateToLeadingDigits(ScaleToTwoLeadingDigits(WholeYuan(l), 0.9), 1);
    const double gain = l - pay + interest;
    const QString L = Yuan(l), I = Yuan(interest), N = Yuan(net), V = Yuan(vat), P = Yuan(pay);

    SectionStart(doc, U("fa-rmb"), U("短期借款处置"), AmountSpanText(l));
    doc << U("<div class=\"space-y-3\">");
    StepCard(doc, 1, U("核实借款本息，补提未付利息"));
    Label(doc, U("操作要点"));
    Para(doc,
         U("核对借款合同与银行流水，确认本金") + Bold(L) + U("元无差异；计算截至处置日的未付利息（假设为") + Bold(I)
             + U("元），并与债权人确认金额。"));
    Label(doc, U("会计分录"));
    Journal(doc, {Dr(U("财务费用-利息支出"), I), Cr(U("应付利息-XX债权人（如银行）"), I)});
    Label(doc, U("税费关联"));
    Para(doc,
         U("补提的") + I
             + U("元利息凭债权人开具的利息发票（增值税普通发票或专用发票）可在企业所得税前扣除，前提是利率不超过金融企"
                 "业同期同类贷款利率")
             + (general ? U("；取得专用发票的，进项税额可以抵扣") : QString()) + U("。"));
    CardEnd(doc);

    StepCard(doc, 2, U("清偿借款本金与利息"));
    Label(doc, U("操作要点"));
    Para(doc,
         U("以清算资金（银行存款、资产变现款）向债权人支付本金") + Bold(L) + U("元及利息") + Bold(I)
             + U("元，转账备注“注销清算-短期借款本息清偿”，取得债权人出具的《债务清偿证明》及利息发票。"));
    Label(doc, U("会计分录"));
    if (general)
        Journal(doc,
                {Caption(U("① 偿还本金与已提利息")), Dr(U("短期借款-XX债权人"), L), Cont(U("应付利息-XX债权人"), I),
                 Cr(U("银行存款"), Yuan(l + interest)),
                 Caption(U("② 取得利息专票（假设对方开具的税率是6%，进项税") + V + U("元）")),
                 Dr(U("应交税费-应交增值税（进项税额）"), V), Cr(U("财务费用-利息支出"), V)});
    else
        Journal(doc,
                {Caption(U("偿还本金与已提利息")), Dr(U("短期借款-XX债权人"), L), Cont(U("应付利息-XX债权人"), I),
                 Cr(U("银行存款"), Yuan(l + interest))});
    Label(doc, U("税费处理"));
    if (general)
        Bullets(doc,
                {U("企业所得税：扣除进项税后的利息") + Bold(N) + U("元（") + I + U("-") + V
                     + U("）计入企业所得税申报表“财务费用”项目税前扣除"),
                 U("增值税：利息专票需在开票之日起360天内认证抵扣，注销前不得存在欠税或异常留抵")});
    else
        Bullets(doc, {U("企业所得税：利息") + Bold(I) + U("元作为可扣除的利息支出税前扣除")});
    CardEnd(doc);

    StepCard(doc, 3, U("无力全额清偿的特殊处理"));
    Label(doc, U("操作要点"));
    Para(doc,
         U("若企业仅能支付") + Bold(P) + U("元，需与债权人协商豁免本金") + Bold(Yuan(l - pay)) + U("元及利息") + Bold(I)
             + U("元，签订《债务重组协议》，支付后取得债权人出具的《债务豁免证明》。"));
    Label(doc, U("会计分录"));
    Journal(doc,
            {Dr(U("短期借款-XX债权人"), L), Cont(U("应付利息-XX债权人"), I), Cr(U("银行存款"), P),
             CrCont(U("营业外收入-债务重组利得"), Yuan(gain))});
    Label(doc, U("税费处理"));
    Para(doc,
         U("豁免的") + Bold(Yuan(gain)) + U("元属于“债务重组利得”，计入应纳税所得额，按") + RateSpan(enterprise)
             + U("缴纳，在《企业清算所得税申报表》“其他收入”项目申报。"));
    CardEnd(doc);

    VoucherChecklist(doc,
                     {U("短期借款合同、银行放款流水"), U("利息发票（增值税普票/专票）"), U("银行转账回单（备注清晰）"),
                      U("《债务清偿证明》或《债务豁免证明》"), U("《债务重组协议》（无力清偿时）"),
                      U("企业所得税") + (general ? U("、增值税") : QString()) + U("申报报表")});
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

bool AppendLongTermLoanSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    const double l = c.longLoans;
    const bool general = taxpayer == 1;
    const double interest = TruncateToLeadingDigits(WholeYuan(l / 25), 1);
    const double waived = TruncateToLeadingDigits(WholeYuan(interest * 0.25), 1);
    const double net = interest / 1.06;
    const double vat = net * 0.06;
    const bool fullStamp = taxpayer != 0 && enterprise != 0;
    const double stamp = l * 0.00005 * (fullStamp ? 1 : 0.5);
    const double pay = TruncateToLeadingDigits(ScaleToTwoLeadingDigits(WholeYuan(l), 0.9), 1);
    const double gain = interest + l - pay;
    const QString L = Yuan(l), I = Yuan(interest), N = Yuan(net), V = Yuan(vat), P = Yuan(pay);

    SectionStart(doc, U("fa-rmb"), U("长期借款处置"), AmountSpanText(l));
    doc << U("<div class=\"space-y-3\">");
    StepCard(doc, 1, U("确认借款条款与提前到期事宜"));
    Label(doc, U("操作要点"));
    Para(doc,
         U("查阅") + Bold(L) + U("元长期借款（初始期限超过一年）的借款合同，确认提前到期条款、违约金约定及担保措施（")
             + Bold(U("房产或设备抵押、第三方保证"))
             + U("）；向债权人发送说明注销事由的《提前清偿申请函》，约定利息截止日"
                 "（通常为申请日或实际还款日）以及是否豁免未到期利息或违约金。本例假设：无违约金，豁免未到期利息")
             + Bold(Yuan(waived)) + U("元，需支付截至申请日的利息") + Bold(I) + U("元。"));
    Label(doc, U("会计分录（补提截至申请日未付利息）"));
    Journal(doc, {Dr(U("财务费用-利息支出"), I), Cr(U("应付利息-XX债权人（如银行）"), I)});
    Label(doc, U("税费关联"));
    Para(doc,
         U("补提的") + I
             + U("元利息，借款用于经营且利率不超过金融企业同类贷款利率的，凭债权人后续开具的利息发票税前扣除")
             + (general ? U("；另一般纳税人企业取得专票可抵扣进项税") : QString()) + U("。"));
    CardEnd(doc);

    StepCard(doc, 2, U("解除借款担保措施"));
    Label(doc, U("操作要点"));
    Para(doc,
         U("以固定资产抵押为例解除担保：① "
           "与债权人共同委托独立评估机构评估抵押资产（出具《抵押资产估值报告》，确认足以覆盖本息）；"
           "② 向登记机关（市场监管部门、不动产登记中心）提交《抵押注销申请》及申请函、估值报告；③ "
           "取得《抵押注销证明》。"));
    Label(doc, U("会计分录（若前期计提抵押资产减值准备）"));
    Journal(doc, {Dr(U("固定资产减值准备（如有余额，假设为5000）"), Yuan(5000)), Cr(U("资产减值损失"), Yuan(5000))});
    Para(doc, U("未计提减值准备的，无需做分录。"));
    Label(doc, U("注意事项"));
    Para(doc,
         U("留存《抵押注销证明》和估值报告备税务注销审查，避免担保未解除导致资产无法处置或还款后仍承担担保责任。"));
    CardEnd(doc);

    StepCard(doc, 3, U("清偿借款本金与利息"));
    Label(doc, U("操作要点"));
    Para(doc,
         U("从清算账户向债权人账户支付本金") + Bold(L) + U("元及利息") + Bold(I)
             + U("元，备注“注销清算-长期借款提前清偿（本金+利息）”；取得《债务清偿完毕证明》，注明") + L
             + U("元借款及利息已全部清偿、债权债务关系终止。"));
    Label(doc, U("会计分录"));
    if (general)
        Journal(doc,
                {Caption(U("① 偿还本金与已提利息")), Dr(U("长期借款-XX债权人"), L), Cont(U("应付利息-XX债权人"), I),
                 Cr(U("银行存款"), Yuan(l + interest)),
                 Caption(U("② 一般纳税人取得利息专票（假设对方开具的税率是6%，进项税") + V + U("元）")),
                 Dr(U("应交税费-应交增值税（进项税额）"), V), Cr(U("财务费用-利息支出"), V)});
    else
        Journal(doc,
                {Caption(U("偿还本金与已提利息")), Dr(U("长期借款-XX债权人"), L), Cont(U("应付利息-XX债权人"), I),
                 Cr(U("银行存款"), Yuan(l + interest))});
    Label(doc, U("税费处理"));
    QStringList taxes;
    if (general)
        taxes << U("企业所得税：扣除进项税后的利息") + Bold(N) + U("元（") + I + U("-") + V
                + U("）计入《企业清算所得税申报表》“财务费用”项目税前扣除")
              << U("增值税：利息专票需在360天内认证抵扣，注销前增值税申报无异常");
    else
        taxes << U("企业所得税：利息") + Bold(I) + U("元计入《企业清算所得税申报表》“财务费用”项目税前扣除");
    taxes << U("印花税：签订借款合同时未缴纳印花税（税率0.05‰") + (fullStamp ? QString() : U("，可减半征收"))
            + U("）的，需在税务注销前补缴") + Bold(Yuan(stamp)) + U("元（") + L
            + (fullStamp ? U("×0.05‰）") : U("×0.05‰÷2）"));
    Bullets(doc, taxes);
    CardEnd(doc);

    StepCard(doc, 4, U("无力全额清偿的债务重组"));
    Label(doc, U("操作要点"));
    Para(doc,
         U("若仅能支付") + Bold(P) + U("元，通过债务重组豁免本金") + Bold(Yuan(l - pay)) + U("元及利息") + Bold(I)
             + U("元；《债务重组协议》约定企业支付") + P
             + U("元后债权人不再追偿，支付后取得《债务豁免证明》并与协议一并归档。"));
    Label(doc, U("会计分录"));
    Journal(doc,
            {Dr(U("长期借款-XX债权人"), L + U("元")), Cont(U("应付利息-XX债权人"), I + U("元")),
             Cr(U("银行存款"), P + U("元")), CrCont(U("营业外收入-债务重组利得"), Yuan(gain) + U("元"))});
    Label(doc, U("税费处理"));
    Para(doc,
         U("重组利得") + Bold(Yuan(gain)) + U("元计入应纳税所得额，按") + RateSpan(enterprise)
             + U("缴纳，在《企业清算所得税申报表》“其他收入”项目申报；债务重组不涉及增值税。"));
    CardEnd(doc);

    VoucherChecklist(doc,
                     {U("长期借款合同、担保合同、放款流水"), U("《提前清偿申请函》《债务重组协议》（如有）"),
                      U("《抵押注销证明》《估值报告》（担保解除用）"), U("利息发票、银行转账回单"),
                      U("《债务清偿完毕证明》或《债务豁免证明》"), U("企业所得税、增值税、印花税申报凭证")});
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

bool AppendPayablesSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error)
{
    if (c.payables > 0)
        return AppendPayablesCreditSection(c, lines, taxpayer, enterprise, error);
    return AppendPayablesDebitSection(c, lines, taxpayer, enterprise, error);
}

bool AppendPayablesCreditSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    const double b = c.payables;
    const int whole = WholeYuan(b);
    const double deduction = TruncateToLeadingDigits(ScaleToTwoLeadingDigits(whole, 0.1), 1);
    const double part = TruncateToLeadingDigits(ScaleToTwoLeadingDigits(whole, 0.6), 1);
    const double estimate = TruncateToLeadingDigits(ScaleToTwoLeadingDigits(whole, 0.96), 2);
    const double cost = TruncateToLeadingDigits(ScaleToTwoLeadingDigits(whole, 0.8), 1);
    const QString B = Yuan(b), D = Yuan(deduction), P = Yuan(part), E = Yuan(estimate), C = Yuan(cost);
    const QString rate = RateSpan(enterprise);

    SectionStart(doc, U("fa-euro"), U("应付账款处置"), AmountSpanText(b));
    doc << U("<div class=\"space-y-3\">");

    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << U("<div class=\"flex items-center mb-7\"><span class=\"step-number mr-3\">1</span><h2 class=\"text-xl "
             "md:text-2xl "
             "font-semibold text-dark gradient-underline\">核查应付账款明细，确认债务真实性</h2></div>")
        << U("<div class=\"space-y-4\">");
    RowBlock(doc, U("<i class=\"fa fa-search mr-2\"></i>操作要点"),
             {ParaHtml(U("调取") + Bold(B) + U("元应付账款的完整原始凭证并逐项确认，避免争议影响注销：")),
              U("<ul class=\"list-disc list-inside space-y-1 pl-2 "
                "text-gray-600\"><li>债权人：区分普通供应商、关联企业或个体工商户（本例假设")
                  + B
                  + U("元均为欠“A供应商”的采购款）</"
                      "li><li>债务依据：采购合同、入库单、供应商对账单与增值税发票需“票、货、款”一致</li>"
                      "<li>争议情况：逾期金额、催款记录、质量或服务争议，需先行解决</li></ul>")});
    RowBlock(doc, U("会计分录"),
             {ParaHtml(U("无争议时无需做分录；若因质量争议供应商同意扣减") + D + U("元：")),
              JournalHtml({Dr(U("应付账款 - A供应商"), D), Cr(U("营业外收入 - 债务扣减"), D)})});
    RowBlock(doc, U("税费关联"),
             {ParaHtml(U("扣减的") + D + U("元属于营业外收入，计入应纳税所得额，按") + rate
                       + U("缴纳；无争议时暂不涉及税费。"))});
    CardEnd(doc);

    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << U("<div class=\"flex items-center mb-7\"><span class=\"step-number mr-3\">2</span><h2 class=\"text-xl "
             "md:text-2xl "
             "font-semibold text-dark gradient-underline\">根据清算资产状况，选择处置方式</h2></div>")
        << U("<div class=\"space-y-4\">");
    Badge(doc, U("fa-check"), U("场景1"), U("企业有足够资金，全额清偿"));
    ScenarioStart(doc, U("space-y-4 pl-4"));
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("向供应商发送《清算债务清偿通知》，附注销公告及清算方案，写明金额") + B + U("元、日期及收款账户"),
              U("从清算账户转账，备注“XX企业注销清算 - 应付账款清偿（A供应商）”，留存银行回单"),
              U("取得加盖公章的《债务清偿完毕证明》，注明") + B + U("元应付账款已结清")});
    H4(doc, U("会计分录"));
    Journal(doc, {Dr(U("应付账款 - A供应商"), B), Cr(U("银行存款"), B)});
    H4(doc, U("税费处理"));
    Para(doc,
         U("不涉及税费，但需留存采购合同、入库单、增值税发票、银行回单及清偿证明，证明应付账款真实且合法清偿（避免被认"
           "定为虚列负债）。"));
    ScenarioEnd(doc);

    Badge(doc, U("fa-warning"), U("场景2"), U("企业资产不足，协商部分清偿或债务豁免"));
    ScenarioStart(doc, U("space-y-4 pl-4"));
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("提交《债务协商申请》并附《资产清查报告》（可用资产不足") + B + U("元），提出方案（例：仅支付") + P
                  + U("元，其余") + Yuan(b - part) + U("元豁免）"),
              U("签订《债务和解协议》"),
              U("支付") + P + U("元，取得银行回单及供应商出具的剩余") + Yuan(b - part) + U("元《债务豁免证明》")});
    H4(doc, U("会计分录（以“支付") + P + U("元、豁免") + Yuan(b - part) + U("元”为例）"));
    Journal(
        doc,
        {Dr(U("应付账款 - A供应商"), B), Cr(U("银行存款"), P), CrCont(U("营业外收入 - 债务豁免收益"), Yuan(b - part))});
    H4(doc, U("税费处理"));
    Para(doc,
         U("豁免的") + Yuan(b - part) + U("元属于债务豁免收入，计入清算所得，按") + rate
             + U("缴纳；留存和解协议和豁免证明。"));
    ScenarioEnd(doc);

    Badge(doc, U("fa-cubes"), U("场景3"), U("企业无资金，以资产抵偿"));
    ScenarioStart(doc, U("space-y-4 pl-4"));
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("与供应商协商以闲置资产（存货、固定资产）抵偿") + B + U("元，并共同委托评估（例：存货估值") + E
                  + U("元抵偿债务，供应商豁免") + Yuan(b - estimate) + U("元）"),
              U("签订《以资抵债协议》（资产、价值、交付日期、差额处理）"),
              U("交付资产，取得《资产接收确认书》和《债务结清证明》")});
    H4(doc, U("会计分录（以“存货估值") + E + U("元抵偿、差额") + Yuan(b - estimate) + U("元豁免”为例）"));
    Para(doc, U("假设存货成本为") + C + U("元，先结转成本："));
    Journal(doc,
            {Caption(U("① 结转抵偿存货成本")), Dr(U("主营业务成本"), C), Cr(U("库存商品"), C),
             Caption(U("② 抵偿应付账款并确认豁免收益")), Dr(U("应付账款 - A供应商"), B), Cr(U("主营业务收入"), E),
             CrCont(U("营业外收入 - 债务豁免收益"), Yuan(b - estimate))});
    H4(doc, U("税费处理"));
    Bullets(doc,
            {U("增值税：以存货抵债视同销售，按评估价") + E + U("元")
                 + (taxpayer == 1 ? U("一般纳税人按13%税率") : U("小规模纳税人按1%征收率")) + U("计算缴纳"),
             U("企业所得税：主营业务收入") + E + U(" + 债务豁免收入") + Yuan(b - estimate) + U(" = ") + B
                 + U("元，计入清算所得按适用税率缴纳"),
             U("印花税：《以资抵债协议》按“产权转移书据”（固定资产）或“买卖合同”（存货）按0.03%或0.05%缴纳")
                 + (taxpayer != 0 && enterprise != 0 ? QString() : U("，且当前企业可享受减半征收"))});
    ScenarioEnd(doc);
    CardEnd(doc);

    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << U("<div class=\"flex items-center mb-7\"><span class=\"step-number mr-3\">3</span><h2 class=\"text-xl "
             "md:text-2xl "
             "font-semibold text-dark gradient-underline\">特殊情况：无法联系供应商或供应商放弃债权</h2></div>")
        << U("<div class=\"space-y-4\">");
    Label(doc, U("操作要点"), U("fa fa-bell"));
    Numbered(doc,
             {U("公告送达：在省级以上报纸或国家企业信用信息公示系统发布《债务清偿公告》，写明供应商、金额") + B
                  + U("元、不少于45日的申报期及逾期后果（视为放弃）"),
              U("期满后收集公告证据及无法联系的证明（如快递退回单）"),
              U("经清算组决议，将") + B + U("元应付账款转入营业外收入，留存决议")});
    Label(doc, U("会计分录"));
    Journal(doc, {Dr(U("应付账款 - XX供应商"), B), Cr(U("营业外收入 - 无法支付的应付款项"), B)});
    Label(doc, U("税费处理"));
    Para(doc,
         U("转入的") + B + U("元计入清算所得，按") + rate
             + U("缴纳；公告证据须完整，否则税务机关可能不认可并追缴税款及滞纳金。"));
    CardEnd(doc);

    VoucherChecklist(doc,
                     {U("应付账款原始凭证（采购合同、入库单、对账单、增值税发票）"),
                      U("债务处理文件（《清偿通知》《和解协议》《豁免证明》《以资抵债协议》）"),
                      U("资金/资产交付凭证（银行转账回单、资产接收确认书、过户证明）"),
                      U("公告材料（公告报纸原件、截图、快递退回单据）"),
                      U("税费申报资料（增值税申报表、企业所得税清算申报表、印花税完税证明）"),
                      U("清算组决议文件（如债务转收入的决议）")},
                     U("fa fa-check-circle text-success mr-2"), U("grid md:grid-cols-2 gap-5"));
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

bool AppendPayablesDebitSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    const double b = c.payables;
    const double m = std::fabs(b);
    const double due = TruncateToLeadingDigits(ScaleToTwoLeadingDigits(WholeYuan(m), 0.6), 1);
    const QString B = Yuan(b), M = Yuan(m), Q = Yuan(due);

    SectionStart(doc, U("fa-euro"), U("应付账款处置"), AmountSpanText(b));
    doc << U("<div class=\"space-y-3\">");
    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << U("<div class=\"flex items-center mb-6\"><span class=\"step-number mr-3\">1</span><h2 class=\"text-xl "
             "md:text-2xl "
             "font-semibold text-dark gradient-underline\">核实")
            + B + U("元借方余额的形成原因</h2></div>")
        << U("<div class=\"space-y-4\">");
    Para(doc, U("根据原始凭证（付款记录、采购合同、供应商对账单）确认借方余额的性质。"));
    Table(doc, {U("形成原因"), U("核查要点")},
          {{U("企业多付货款"),
            U("比对银行付款与合同金额，确认是否多付（如应付") + Q + U("元却付") + Yuan(due + m) + U("元，形成") + B
                + U("元）")},
           {U("供应商退款未入账"), U("供应商已退款但企业未入账（核查银行流水中的退款）")},
           {U("账务调整遗留"), U("预付账款或其他应收款误记入应付账款，导致余额为负")},
           {U("供应商货未发却收款"), U("已付款未到货、合同解除，款项需追回（留存《合同解除协议》）")}},
          U("table-style w-full text-left border-collapse mt-3"));
    Label(doc, U("会计分录（账务错误调整）"));
    Para(doc, U("属于科目记错的，先调整至正确科目："));
    Journal(doc, {Dr(U("预付账款 - XX供应商"), M), Cr(U("应付账款 - XX供应商"), M)});
    doc << U("<p class=\"text-sm text-gray-500\">调整后应付账款余额为零，该款项按预付账款或其他应收款清理。</p>");
    Label(doc, U("税费关联"));
    Para(doc, U("单纯的科目调整不涉及税费，但调整依据（错记凭证复印件、正确科目说明）需存档备税务审查。"));
    CardEnd(doc);

    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << U("<div class=\"flex items-center mb-6\"><span class=\"step-number mr-3\">2</span><h2 class=\"text-xl "
             "md:text-2xl "
             "font-semibold text-dark gradient-underline\">分场景处置")
            + B + U("元借方余额</h2></div>")
        << U("<div class=\"space-y-4\">");
    doc << U("<h3 class=\"text-lg font-semibold text-dark\">场景1：可向供应商收回多付款项（优先选择）</h3>");
    ScenarioStart(doc);
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("发送《款项核对函》，附付款记录及多付证明，要求退还") + M + U("元"), U("供应商同意后签订《退款协议》"),
              U("取得银行回单及《退款确认书》")});
    H4(doc, U("会计分录"));
    Journal(doc, {Dr(U("银行存款"), M), Cr(U("应付账款 - XX供应商"), M)});
    doc << U("<p class=\"text-sm text-gray-500\">已调整至预付账款的，贷方科目为“预付账款 - XX供应商”。</p>");
    H4(doc, U("税费处理"));
    Para(doc, U("不涉及税费，但需留存退款协议和银行回单，避免该笔付款被认定为虚列费用。"));
    ScenarioEnd(doc);

    doc << U("<h3 class=\"text-lg font-semibold text-dark\">场景2：用多付款项抵后续采购（供应商仍有合作）</h3>");
    ScenarioStart(doc);
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("签订《抵账协议》，以") + M + U("元抵减后续采购款"),
              U("注销前完成最后一次采购（含税货款") + M + U("元）"), U("留存入库单和抵账协议")});
    if (taxpayer == 1) {
        H4(doc, U("会计分录（采购抵账），假设采购货物税率13%"));
        Journal(doc,
                {Dr(U("库存商品"), Yuan(m / 1.13)), Cont(U("应交税费-应交增值税（进项税额）"), Yuan(m / 1.13 * 0.13)),
                 Cr(U("应付账款 - XX供应商"), M)});
    } else {
        H4(doc, U("会计分录（采购抵账）"));
        Journal(doc, {Dr(U("库存商品"), M), Cr(U("应付账款 - XX供应商"), M)});
    }
    H4(doc, U("税费处理"));
    QStringList offset;
    if (taxpayer == 1)
        offset << U("采购货物取得增值税专用发票，进项税额可抵扣；");
    offset << U("抵账本身不产生额外税费，但协议需写明抵账金额及与采购的对应关系");
    Bullets(doc, offset);
    ScenarioEnd(doc);

    doc << U("<h3 class=\"text-lg font-semibold text-dark\">场景3：无法收回（供应商失联或无退款能力）</h3>");
    ScenarioStart(doc);
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("向供应商注册地址寄送《催收函》（留存快递回执）；无法送达的，在省级报纸发布《催收公告》（公告期不少于45"
                "日）"),
              U("期满后收集催收记录及供应商无力偿还的证明（如破产公告），经清算组决议转入营业外支出"),
              U("货未交付且合同已解除的，同时留存《合同解除协议》")});
    H4(doc, U("会计分录"));
    Journal(doc, {Dr(U("营业外支出 - 无法收回的多付款项"), M), Cr(U("应付账款 - XX供应商"), M)});
    H4(doc, U("税费处理"));
    Bullets(doc,
            {U("凭上述证据作为坏账损失专项申报后方可税前扣除"),
             U("证据不完整的，税务机关可能不予认可，清算所得增加，按") + RateSpan(enterprise) + U("补缴企业所得税")});
    ScenarioEnd(doc);
    CardEnd(doc);

    VoucherChecklist(doc,
                     {U("基础凭证：银行付款流水、采购合同、供应商对账单、《款项核对函》"),
                      U("处置凭证：《退款协议》《抵账协议》《催收函》《催收公告》《合同解除协议》"),
                      U("账务调整凭证：错记科目说明、清算组决议（转营业外支出用）"),
                      U("税费凭证：增值税专用发票（抵账采购用）、企业所得税申报附表（坏账扣除用）")});
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

}   // namespace deregistration
