#include "reports/special/deregistration_sections.h"

#include "reports/special/deregistration_markup.h"
#include "reports/special/illustrative_rounding.h"

#include <algorithm>
#include <cmath>

namespace deregistration {

namespace {

void IconCard(QStringList &doc, int n, const QString &title)
{
    StepCard(doc, n, title, U("step-icon"));
}

void NoteBox(QStringList &doc, const QString &cls, const QString &headingClass, const QString &heading,
             const QStringList &paragraphs)
{
    doc << U("<div class=\"%1 p-4 rounded-lg mt-3\">").arg(cls);
    if (!heading.isEmpty())
        doc << U("<h4 class=\"font-semibold %1 mb-2\">%2</h4>").arg(headingClass, heading);
    for (const QString &p : paragraphs)
        doc << U("<p class=\"text-gray-700\">") + p + U("</p>");
    doc << U("</div>");
}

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

// Equal within a relative tolerance of 1e-12.
bool NearlyEqual(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

}   // namespace

bool AppendOtherPayablesSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error)
{
    if (c.otherPayables > 0)
        return AppendOtherPayablesCreditSection(c, lines, taxpayer, enterprise, error);
    return AppendOtherPayablesDebitSection(c, lines, taxpayer, enterprise, error);
}

bool AppendOtherPayablesCreditSection(const Context &c, ReportLines &lines, int, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    const double o = c.otherPayables;
    const double p = c.retainedProfit;
    const int rate = IncomeTaxRate(enterprise);
    const QString O = Yuan(o), R = QString::number(rate);

    SectionStart(doc, U("fa-credit-card-alt"), U("其他应付款处置"), AmountSpanText(o));
    doc << U("<div class=\"space-y-3\">");
    IconCard(doc, 1, U("核查") + O + U("元其他应付款的性质与真实性"));
    Para(doc, U("依据合同、银行流水及入账依据，查明每笔款项的性质及债权人。"));
    Table(doc, {U("债权类型"), U("常见构成"), U("核查要点")},
          {{U("关联方借款"), U("股东或关联企业借款"), U("借款合同（利率、期限）、银行转账记录、还款约定")},
           {U("非关联方应付款"), U("供应商保证金、客户预付款、代垫款项"), U("与业务合同核对一致")},
           {U("员工往来款"), U("备用金、员工垫付的费用"), U("报销单据、备用金申请单")},
           {U("挂账性质款项"), U("长期未付款项、调账遗留"), U("挂账原因及历次对账记录")}},
          U("table-style w-full text-left border-collapse mt-3"));
    Label(doc, U("会计分录（账务错误调整）"));
    Para(doc, U("款项应属应付账款的："));
    Journal(doc, {Dr(U("其他应付款"), O), Cr(U("应付账款 - XX供应商"), O)});
    CardEnd(doc);

    IconCard(doc, 2, U("分场景处置") + O + U("元其他应付款"));
    Chip(doc, 1, U("bg-success"), U("场景1：真实债务且债权方明确，全额清偿"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Para(doc, U("股东要求归还的关联方借款、需退还的供应商保证金、需报销的员工垫付费用。"));
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("债权方签字或盖章确认《债务清偿确认函》（金额、方式、账户）"),
              U("从清算账户转账，备注“XX企业注销-清偿其他应付款”"),
              U("取得《债务结清确认书》，注明") + O + U("元已全部清偿")});
    H4(doc, U("会计分录"));
    Journal(doc, {Dr(U("其他应付款 - XX债权方"), O), Cr(U("银行存款"), O)});
    NoteBox(doc, U("alert-box"), U("text-warning"), U("合规要求"),
            {U("向个人关联方还款且有未付约定利息的，需按“利息所得”代扣20%"
               "个人所得税；单笔支付超过5万元的，需留存债权人身份证明。")});
    ScenarioEnd(doc);

    Chip(doc, 2, U("bg-warning"), U("场景2：债权方同意豁免债务（无需支付）"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Para(doc, U("股东放弃债权，或非关联方同意减免债务。"));
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("签订《债务豁免协议》，写明金额") + O + U("元、豁免原因及债权人自愿放弃追偿"),
              U("关联方豁免需形成《股东决议》，其他债权方需加盖公章（个人需签字并按手印）"),
              U("协议作为清算所得税申报附件")});
    H4(doc, U("会计分录"));
    Journal(doc, {Dr(U("其他应付款 - XX债权方"), O), Cr(U("营业外收入 - 债务豁免"), O)});
    H4(doc, U("税务处理"));
    Bullets(
        doc,
        {U("非关联方豁免：") + O + U("元需计入清算所得，按") + R + U("%缴纳企业所得税（应纳税额") + Yuan(o * rate / 100)
             + U("元）；"),
         U("关联方豁免：符合股东未出资的投资性质或具有合理商业目的的，可不计入清算所得（需股东决议和投资协议）。")});
    ScenarioEnd(doc);

    Chip(doc, 3, U("bg-danger"), U("场景3：债权方失联或无法联系（无法支付）"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Para(doc, U("个人债权人离职失联，或债权企业已注销、无法联系。"));
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("通过原联系方式、企业信用信息系统、关联方等渠道联系，留存通话记录和邮件截图"),
              U("在国家企业信用信息公示系统或省级报纸发布《债务清偿公告》，申报期不少于45日"),
              U("归档证明已尽合理催告义务的证据")});
    H4(doc, U("会计分录"));
    Journal(doc, {Dr(U("其他应付款 - XX债权方"), O), Cr(U("营业外收入 - 无法支付款项"), O)});
    NoteBox(doc, U("alert-box"), U("text-warning"), U("税务处理"),
            {O + U("元全额计入清算所得，按") + R
             + U("%缴纳企业所得税；债权人日后主张的，从剩余财产中支付，已缴税款可申请退还或抵缴。")});
    ScenarioEnd(doc);

    if (p > o) {
        Chip(doc, 4, U("bg-neutral"), U("场景4：债务与股东分配抵消（仅适用于关联方）"));
        ScenarioStart(doc);
        NoteBox(doc, U("highlight-box"), U("text-primary"), U("核心逻辑：债务抵消而非直接转分配"),
                {U("注销时尚有可分配利润") + Yuan(p) + U("元，股东对企业的") + O
                 + U("元债权与企业应付股东的利润分配款相互抵消，属于相互支付的抵销，而不是把负债直接转为分配。")});
        H4(doc, U("适用前提"));
        Bullets(doc,
                {U("缴清税款、工资及其他优先债务后仍有可分配利润"),
                 U("股东既是债权人（被欠") + O + U("元），又享有分配权"),
                 U("抵消金额不超过可分配利润（例：利润") + Yuan(p) + U("元，最多抵消") + O + U("元）")});
        H4(doc, U("操作步骤"));
        Numbered(doc,
                 {U("经审计确认该股东可分配利润为") + Yuan(p) + U("元"),
                  U("签订抵消协议，以") + O + U("元债权抵消") + O + U("元分配款"),
                  U("分配（含抵消部分）按20%代扣个人所得税：") + O + U("×20%=") + Yuan(o * 0.2)});
        const double rest = p - o;
        Journal(doc,
                {Caption(U("① 确认应付股东利润")), Dr(U("利润分配 - 未分配利润"), Yuan(p)),
                 Cr(U("应付股利 - XX股东"), Yuan(p)), Caption(U("② 债务与分配抵消（") + O + U("元）")),
                 Dr(U("其他应付款 - XX股东"), O), Cr(U("应付股利 - XX股东"), O),
                 Caption(U("③ 支付剩余分配款及代扣个税")),
                 Dr(U("应付股利 - XX股东"), Yuan(rest) + U("（") + Yuan(p) + U("元-") + O + U("元）")),
                 Cr(U("银行存款"), Yuan(rest * 0.8)),
                 CrCont(U("应交税费 - 代扣个税"), Yuan(rest * 0.2) + U("（") + Yuan(rest) + U("元×20%）")),
                 Caption(U("④ 缴纳个税（抵消") + O + U("元部分）")),
                 Dr(U("应交税费 - 代扣个税"), Yuan(o * 0.2) + U("（") + O + U("元×20%）")),
                 Cr(U("银行存款"), Yuan(o * 0.2))});
        NoteBox(doc, U("alert-box"), U("text-warning"), U("风险提示"),
                {U("没有真实可分配利润却将股东债权转为分配的，将被认定为虚假利润分配，追缴20%"
                   "个人所得税并处罚款；本方案仅适用于真实的可分配利润。")});
        ScenarioEnd(doc);
    }
    CardEnd(doc);

    IconCard(doc, 3, U("税务申报与凭证归档"));
    TwoLists(doc, U("税务申报要点"),
             {U("豁免和无法支付款项形成的营业外收入，填入《企业清算所得税申报表》“其他所得”项目"),
              U("关联方豁免需报送《关联业务往来报告表》"),
              U("转为股东分配的，需在自然人电子税务局完成代扣代缴申报并取得完税证明")},
             U("必备凭证清单"),
             {U("基础凭证：借款合同、押金协议、挂账依据（证明债务真实性）；"),
              U("处置凭证：银行回单、《债务结清确认书》《债务豁免协议》《股东会决议》；"),
              U("公示凭证：《债务清偿公告》截图/报纸原件、联系记录；"),
              U("税务凭证：个税完税证明、企业所得税清算申报表、关联业务报告表。")});
    NoteBox(
        doc, U("alert-box"), U("text-warning"), U("核心风险提示"),
        {U("无法证明真实性的债务可能被认定为隐匿收入，需补税并加收滞纳金；无合理商业目的的关联方豁免可能被纳税调整；"
           "在缴清税款和工资前偿还股东借款的，股东需承担连带责任。")});
    CardEnd(doc);
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

bool AppendOtherPayablesDebitSection(const Context &c, ReportLines &lines, int, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    const double o = c.otherPayables;
    const double m = std::fabs(o);
    const double a = TruncateToLeadingDigits(WholeYuan(m * 0.6), 1);
    const int rate = IncomeTaxRate(enterprise);
    const QString O = Yuan(o), M = Yuan(m), A = Yuan(a), MA = Yuan(m + a);

    SectionStart(doc, U("fa-credit-card-alt"), U("其他应付款处置"), AmountSpanText(o));
    Para(doc,
         U("其他应付款属于负债类科目，正常余额在贷方（企业欠别人的钱）；出现借方余额") + O
             + U("元，性质反转为别人欠企业的钱，应按债权进行追收处理。"));
    doc << U("<div class=\"space-y-3\">");
    IconCard(doc, 1, U("核查") + O + U("元借方余额的形成原因"));
    Para(doc, U("依据银行流水和合同，查明对方欠企业款项的原因。"));
    Table(doc, {U("债权形成原因"), U("通俗解释（谁欠谁的钱）"), U("核心凭证")},
          {{U("企业向对方多付款项"),
            U("企业应付对方") + A + U("元，但实际支付了") + MA + U("元→对方欠企业") + M + U("元"),
            U("付款回单、注明应付金额的合同、对方书面确认")},
           {U("对方预收企业款项后未履约"),
            U("企业向对方预付") + M + U("元采购款，但对方未发货且未退款→对方欠企业") + M + U("元"),
            U("预付款合同、付款凭证、未履约证明")},
           {U("对方代垫款超额收回"),
            U("对方为企业代垫费用") + A + U("元，企业却向其支付了") + MA + U("元→对方欠企业") + M + U("元"),
            U("代垫费用清单、付款记录、报销单")},
           {U("账务科目错记"), U("其他应收款的款项误记入其他应付款"), U("记账凭证及正确科目说明")}},
          U("table-style w-full text-left border-collapse mt-3"));
    Label(doc, U("会计分录（科目错记调整）"));
    Journal(doc, {Dr(U("其他应收款 - XX单位/个人"), M), Cr(U("其他应付款 - XX单位/个人"), M)});
    doc << U("<p class=\"text-sm text-gray-500\">调整后该款项明确为应收债权。</p>");
    CardEnd(doc);

    IconCard(doc, 2, U("分场景处置") + O + U("元借方余额"));
    Chip(doc, 1, U("bg-success"), U("场景1：向对方收回多付款项"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Para(doc, U("对方认可欠款且有能力归还") + M + U("元。"));
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("发送附付款凭证和合同的《债权确认函》"),
              U("签订还款协议（还款日期、清算账户、逾期按每日0.05%计付违约金）"),
              U("收款时银行回单备注“偿还欠款-XX业务”，并取得《债务结清证明》")});
    H4(doc, U("会计分录"));
    Journal(doc, {Dr(U("银行存款"), M), Cr(U("其他应付款 - XX单位/个人"), M)});
    doc << U("<p class=\"text-sm text-gray-500\">已调整至其他应收款的，贷方科目为“其他应收款”。</p>");
    NoteBox(doc, U("success-box"), U("text-success"), U("税务说明"),
            {U("收回债权不涉及增值税和企业所得税；留存还款协议及银行回单。")});
    ScenarioEnd(doc);

    Chip(doc, 2, U("bg-warning"), U("场景2：用债权抵偿应付对方款项"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Para(doc,
         U("企业同时欠对方款项（例：应付货款") + M + U("元），双方同意以对方欠企业的") + M + U("元抵消企业欠对方的") + M
             + U("元。"));
    H4(doc, U("操作要点"));
    Numbered(doc,
             {U("签订《债务抵消协议》，列明双方债务及凭证，写明抵消后互不相欠，由双方法定代表人签字盖章"),
              U("留存签署后的协议")});
    H4(doc, U("会计分录（假设抵偿应付账款）"));
    Journal(doc, {Dr(U("应付账款 - XX单位"), M), Cr(U("其他应付款 - XX单位"), M)});
    ScenarioEnd(doc);

    Chip(doc, 3, U("bg-danger"), U("场景3：无法收回（对方失联/无偿还能力）"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Para(doc, U("债务人已注销、破产或失联，或法院裁定无财产可供执行，") + M + U("元无法收回。"));
    H4(doc, U("操作要点（需形成完整证据链）"));
    Numbered(doc,
             {U("通过电话、邮件、邮寄等方式催收并留存记录"),
              U("在省级以上报纸或国家企业信用信息公示系统发布《催收公告》，公告期不少于60日"),
              U("取得无偿还能力证明（破产证明、法院裁定）或清算组出具的《债权无法收回说明》"),
              U("清算组决议（全体股东签字）将") + M + U("元转为清算损失")});
    H4(doc, U("会计分录"));
    Journal(doc, {Dr(U("清算损益"), M), Cr(U("其他应付款 - XX单位/个人"), M)});
    H4(doc, U("税务处理"));
    Bullets(doc,
            {U("企业所得税：") + M + U("元清算损失可在企业清算所得中扣除，减少应纳税额（按") + QString::number(rate)
                 + U("%税率计算，可少缴") + Yuan(m * rate / 100) + U("元）；"),
             U("缺少公告、无偿还能力证明和决议的，税务机关可能不认可该损失")});
    NoteBox(doc, U("alert-box"), U("text-warning"), U("风险提示"),
            {U("证据不足的无法收回债权可能被认定为虚增损失，导致清算所得和企业所得税增加。")});
    ScenarioEnd(doc);
    CardEnd(doc);

    IconCard(doc, 3, U("凭证留存与税务注销申报"));
    TwoLists(doc, U("必备凭证清单（需保存10年）"),
             {U("债权形成凭证：银行付款流水、合同、对方收款确认书；"),
              U("追偿凭证：《债权确认函》《催收函》《还款协议》《催收公告》；"),
              U("处置结果凭证：银行收款回单、《债务结清证明》《债务抵消协议》《无偿还能力证明》；"),
              U("内部决策凭证：清算组决议、股东签字的《债权处置确认书》。")},
             U("税务注销申报要点"),
             {U("无法收回的损失填入《企业清算所得税申报表》“其他支出”项目，附《损失明细表》及证据"),
              U("已收回或抵消的债权在《注销税务登记申请表》“资产处置情况”中说明"),
              U("完整凭证需备查，以应对实地核查")});
    CardEnd(doc);
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

bool AppendPaidInCapitalSection(const Context &c, ReportLines &lines, int, int, QString &)
{
    QStringList &doc = lines.document;
    const double k = c.capital;
    const double s = TruncateToLeadingDigits(WholeYuan(k * 0.8 * 2), 2);
    const double growth = s - k;
    const double tax = growth * 0.2;
    const double twice = TruncateToLeadingDigits(WholeYuan(k * 2), 2);
    const double paid = TruncateToLeadingDigits(WholeYuan(k * 0.4), 2);
    const QString K = Yuan(k), S = Yuan(s);

    SectionStart(doc, U("fa-gg-circle"), U("实收资本处置"), AmountSpanText(k));
    Para(doc, U("实收资本处置需以“清偿全部债务”为前提，剩余部分按股权比例分配。"));
    doc << U("<div class=\"space-y-10\">");
    IconCard(doc, 1, U("实收资本处置的前提与核心逻辑"));
    NoteBox(doc, U("info-box"), U("text-primary"), U("什么是实收资本？"),
            {U("实收资本是股东实际投入的注册资本（") + K
             + U("元），属于所有者权益，需在清偿全部债务后，按剩余资产情况处置。")});
    Label(doc, U("处置的法定前提"));
    Numbered(doc,
             {U("变现全部资产（出售存货、固定资产等）"), U("按“职工工资和社保→税款→其他债务”的顺序清偿全部债务"),
              U("编制《清算资产负债表》，确定可供股东分配的剩余财产")});
    Label(doc, U("不同清算结果下的处置逻辑"));
    Table(doc, {U("清算结果"), U("实收资本处置方式"), U("核心依据")},
          {{U("资产变现后＞债务总额（有剩余财产）"), U("按持股比例分配剩余财产（含资本及增值部分）"),
            U("《公司法》第186条清算顺序")},
           {U("资产变现后＝债务总额（无剩余财产）"), U("实收资本冲减为零，不分配"), U("资本优先用于清偿债务")},
           {U("资产变现后＜债务总额（资不抵债）"), U("资本不足以清偿债务，依破产法进行清算"),
            U("股东以出资额为限承担责任")}},
          U("table-style w-full text-left border-collapse mt-3"));
    CardEnd(doc);

    IconCard(doc, 2, U("分场景处置") + K + U("元实收资本"));
    Chip(doc, 1, U("bg-success"), U("场景1：企业清算后有剩余财产（最常见）"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Para(doc,
         U("清偿债务及清算费用后剩余") + S + U("元，包括实收资本") + K + U("元和经营积累") + Yuan(growth) + U("元。"));
    H4(doc, U("分配步骤"));
    Numbered(doc,
             {U("确认持股比例（例：股东A占60%、股东B占40%，以公司章程为准）"),
              U("制定分配方案：分配总额") + S + U("元，银行转账，A:") + Yuan(s * 0.6) + U("元，B:") + Yuan(s * 0.4)
                  + U("元"),
              U("股东会决议全体签字，确认债务已全部清偿并通过分配方案"),
              U("转账备注“注销清算分配款”，并为自然人股东代扣个人所得税")});
    Journal(doc,
            {Caption(U("① 结转剩余财产")), Dr(U("实收资本"), K), Cont(U("利润分配 - 未分配利润"), Yuan(growth)),
             Cr(U("清算损益"), S), Caption(U("② 向股东分配")), Dr(U("清算损益"), S), Cr(U("银行存款"), Yuan(s - tax)),
             CrCont(U("应交税费 - 代扣个人所得税"), Yuan(tax))});
    H4(doc, U("税务处理（关键）"));
    Bullets(doc,
            {U("自然人股东：超过出资部分") + Yuan(growth) + U("元按“财产转让所得”缴纳20%个人所得税，即") + Yuan(growth)
                 + U("×20%=") + Yuan(tax),
             U("法人股东：从居民企业取得的剩余财产中符合条件的部分可免征企业所得税（《企业所得税法》第26条）"),
             U("在自然人电子税务局申报个税，《税收完税证明》作为分配依据")});
    ScenarioEnd(doc);

    Chip(doc, 2, U("bg-warning"), U("场景2：资产变现后无剩余财产（刚好清偿债务）"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Para(doc,
         U("变现资产（含资本）") + Yuan(twice) + U("元，与债务及清算费用") + Yuan(twice) + U("元相等，实收资本") + K
             + U("元全部用于清偿债务。"));
    H4(doc, U("操作要点"));
    Bullets(doc,
            {U("取得债权人签字的《债务清偿完毕证明》"), U("股东会决议确认无剩余财产，实收资本冲减为零"),
             U("清算报表注明实收资本") + K + U("元已用于清偿债务")});
    Journal(doc, {Dr(U("实收资本"), K), Cont(U("利润分配 - 未分配利润 （如有亏损需结转）")), Cr(U("清算损益"), K)});
    ScenarioEnd(doc);

    Chip(doc, 3, U("bg-danger"), U("场景3：资不抵债（资产＜债务）"));
    ScenarioStart(doc);
    H4(doc, U("适用情况"));
    Para(doc,
         U("变现资产（含资本）") + S + U("元，即使用尽实收资本") + K + U("元，仍不足以清偿") + Yuan(twice)
             + U("元债务。"));
    H4(doc, U("操作要点（需法律程序）"));
    Numbered(doc,
             {U("向法院申请破产清算，由管理人依次清偿职工债权、税款和普通债权"),
              U("有限责任公司股东仅以出资额为限承担责任（") + K + U("元已足额实缴的，不再额外承担）"),
              U("凭法院《破产终结裁定书》办理注销，实收资本科目冲减为零")});
    NoteBox(doc, U("alert-box"), U("text-warning"), U("风险提示"),
            {U("出资未足额缴纳或抽逃出资的（例：注册资本") + K + U("元仅实缴") + Yuan(paid)
             + U("元），需补足差额用于清偿债务，否则股东可能承担连带责任。")});
    ScenarioEnd(doc);
    CardEnd(doc);

    IconCard(doc, 3, U("必备凭证与注销申报要点"));
    TwoLists(doc, U("核心凭证清单"),
             {U("基础文件：公司章程（含股权比例）、股东出资证明（银行进账单）；"),
              U("清算文件：《清算报告》《股东会决议》《债务清偿证明》；"),
              U("分配文件：剩余财产分配方案、银行转账回单、个税完税证明；"),
              U("特殊情况：法院《破产裁定书》（资不抵债时）、出资补足证明（抽逃出资时）。")},
             U("税务与工商注销申报"),
             {U("在《企业清算所得税申报表》中申报剩余财产分配情况，附股东明细及完税证明"),
              U("向登记机关提交《清算报告》和股东会决议，说明实收资本的处置结果（分配、冲减为零或用于偿债）"),
              U("凭注销证明办理银行销户，剩余资金按方案支付")});
    NoteBox(doc, U("alert-box"), U("text-warning"), U("常见误区与风险"),
            {U("未清偿债务先分配资本，违反法定顺序，需退回分配款并被处罚；遗漏自然人股东个税的，将被追缴并按日加收0.05%"
               "滞纳金；凭证缺失会导致注销受阻。")});
    CardEnd(doc);
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

bool AppendCapitalReserveSection(const Context &c, ReportLines &lines, int, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    const double r = c.capitalReserve;
    const double k = c.capital;
    double v = k + r;
    if (NearlyEqual(r, k + r))
        v = TruncateToLeadingDigits(WholeYuan(r * 2), 2);
    const int t = IncomeTaxRate(enterprise);
    const double tx = r * t / 100;
    const QString R = Yuan(r), Tx = Yuan(tx);

    SectionStart(doc, U("fa-gg"), U("资本公积处置"), AmountSpanText(r));
    doc << U("<div class=\"space-y-3\">");
    IconCard(doc, 1, U("资本公积的性质与分类（处置基础）"));
    NoteBox(doc, U("info-box"), U("text-primary"), U("什么是资本公积？"),
            {U("资本公积是投资者投入超过其在注册资本中所占份额的部分，以及直接计入所有者权益的利得和损失；它不是经营利"
               "润，按法定顺序随剩余财产一并分配。")});
    Label(doc, R + U("元资本公积的常见构成及处置差异"));
    Table(doc, {U("资本公积类型"), U("形成原因"), U("注销处置核心差异")},
          {{U("资本溢价/股本溢价"),
            U("出资超过注册资本的部分（如注册资本") + Yuan(v - r) + U("元，股东实缴") + Yuan(v) + U("元，其中") + R
                + U("计入资本公积）"),
            U("属于初始投资的延伸，分配时可能免税")},
           {U("其他资本公积"),
            U("非投资形成的权益变动，如长期股权投资权益法下的变动、自用房产转为投资性房地产的公允价值增值"),
            U("多为未实现收益，分配时需纳税")},
           {U("拨款转入"), U("无需归还的政府拨款"), U("需确认是否应税，已纳税部分可分配")}},
          U("table-style w-full text-left border-collapse mt-3"));
    NoteBox(doc, U("alert-box"), U("text-warning"), U("关键提示"),
            {U("处置前需根据原始凭证（投资协议、拨款文件、明细账）确认") + R
             + U("元的构成，不同类型的税务处理差异很大。")});
    CardEnd(doc);

    IconCard(doc, 2, U("分类型处置") + R + U("元资本公积（核心场景）"));
    Chip(doc, 1, U("bg-accent"), U("场景1：") + R + U("元为资本溢价（股东超额出资形成）"));
    ScenarioStart(doc);
    H4(doc, U("核心性质"));
    Para(doc, U("属于股东初始投资的一部分，是准资本而非收益。"));
    H4(doc, U("处置步骤（需与实收资本同步处理）"));
    Numbered(doc,
             {U("清偿全部债务后需有剩余财产（含资本公积") + R + U("元）"),
              U("资本公积与实收资本、未分配利润一并计入可分配总额"),
              U("按持股比例分配（如股东A占60%，应分得") + R + U("×60%=") + Yuan(r * 0.6) + U("元）"),
              U("按股东类型处理税务")});
    H4(doc, U("会计分录（合并剩余财产分配）"));
    Journal(doc,
            {Caption(U("① 结转剩余财产")), Dr(U("实收资本 XXX（账面金额）")), Cont(U("资本公积 - 资本溢价"), R),
             Cont(U("利润分配 - 未分配利润 XXX（账面金额）")), Cr(U("清算损益 XXX（剩余财产总额）")),
             Caption(U("② 向股东分配")), Dr(U("清算损益 XXX")), Cr(U("银行存款 XXX")),
             CrCont(U("应交税费 - 代扣个人所得税 XXX"))});
    H4(doc, U("税务处理（关键差异）"));
    Bullets(doc,
            {U("自然人股东：分配中对应资本溢价的部分（例：") + Yuan(r * 0.6)
                 + U("元）属于收回初始投资，不缴纳个人所得税；仅未分配利润等经营积累部分按20%纳税"),
             U("法人股东：从居民企业取得的资本溢价和税后利润，符合条件的免征企业所得税（《企业所得税法实施条例》第83条"
               "）")});
    ScenarioEnd(doc);

    Chip(doc, 2, U("bg-warning"), U("场景2：") + R + U("元为其他资本公积（非投资形成）"));
    ScenarioStart(doc);
    H4(doc, U("常见构成"));
    Para(doc, U("权益法下的权益变动、转为投资性房地产的公允价值增值等，多为计入权益的未实现收益。"));
    H4(doc, U("处置关键：先确认应税所得，再分配"));
    Numbered(doc,
             {U("清算时将") + R + U("元转入清算所得并纳税：") + R + U("×") + QString::number(t) + U("%=") + Tx,
              U("税后剩余") + R + U("-") + Tx + U("=") + Yuan(r - tx) + U("，与其他剩余财产一并按持股比例分配"),
              U("自然人股东按“财产转让所得”缴纳20%个人所得税（") + Yuan(r - tx) + U("×股权比例×20%）")});
    Journal(doc,
            {Caption(U("① 结转其他资本公积至清算所得")), Dr(U("资本公积 - 其他资本公积"), R), Cr(U("清算所得"), R),
             Caption(U("② 计提企业所得税")), Dr(U("清算所得"), Tx), Cr(U("应交税费 - 企业所得税"), Tx),
             Caption(U("③ 缴纳企业所得税")), Dr(U("应交税费 - 企业所得税"), Tx), Cr(U("银行存款"), Tx),
             Caption(U("④ 剩余部分参与分配")), Dr(U("清算所得"), Yuan(r - tx)),
             Cr(U("清算损益"), Yuan(r - tx)) + U("（后续与其他财产合并分配）")});
    NoteBox(doc, U("alert-box"), U("text-warning"), U("风险提示"),
            {U("未缴企业所得税即分配其他资本公积的，视为偷税，事后追缴税款并按日加收0.05%滞纳金。")});
    ScenarioEnd(doc);
    CardEnd(doc);

    IconCard(doc, 3, U("共性处置要求与凭证留存"));
    TwoLists(doc, U("处置前提与法定程序"),
             {U("先清偿全部债务（工资、社保、税款及其他债务），不得提前分配资本公积"),
              U("《清算报告》列明资本公积的构成、处理及分配情况，由全体股东签字")},
             U("必备凭证清单（保存10年）"),
             {U("资本公积形成凭证：出资协议（资本溢价）、政府拨款文件（拨款转入）、资产评估报告（公允价值变动）；"),
              U("清算文件：《清算报告》《股东会决议》《债务清偿完毕证明》；"),
              U("税务凭证：企业所得税完税证明（其他资本公积）、个人所得税代扣代缴凭证、印花税缴纳凭证；"),
              U("分配凭证：银行转账回单（备注“资本公积清算分配”）、股东收款确认书。")});
    CardEnd(doc);
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

bool AppendProfitEquitySection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error)
{
    const double sum = c.surplusReserve + c.retainedProfit;
    if (sum > 0)
        return AppendProfitEquityPositiveSection(c, lines, taxpayer, enterprise, error);
    return AppendProfitEquityDeficitSection(c, lines, taxpayer, enterprise, error);
}

namespace {

QString ProfitSpan(const Context &c)
{
    return U("（盈余公积 ") + Yuan(c.surplusReserve) + U(" 元 + 未分配利润 ") + Yuan(c.retainedProfit) + U(" 元）");
}

QString Cell(const QString &text)
{
    return U("<td class=\"py-2 px-3 border border-gray-200 text-left\">") + text + U("</td>");
}

void PlainTable(QStringList &doc, const QString &title, const QStringList &header, const QList<QStringList> &rows)
{
    doc << U("<div class=\"flex flex-col\"><h3 class=\"font-medium text-primary mb-2\">%1</h3>").arg(title)
        << U("<table class=\"min-w-full border-collapse text-base flex-grow\"><thead><tr class=\"bg-gray-100\">");
    for (const QString &h : header)
        doc << U("<th class=\"py-2 px-3 border border-gray-200 text-left\">") + h + U("</th>");
    doc << U("</tr></thead><tbody>");
    for (const QStringList &row : rows) {
        QString line = U("<tr>");
        for (const QString &cell : row)
            line += Cell(cell);
        doc << line + U("</tr>");
    }
    doc << U("</tbody></table></div>");
}

}   // namespace

bool AppendProfitEquityPositiveSection(const Context &c, ReportLines &lines, int, int, QString &)
{
    QStringList &doc = lines.document;
    const double sr = c.surplusReserve, rp = c.retainedProfit, k = c.capital, cr = c.capitalReserve;
    const double ta = c.totalAssets, tl = c.totalLiabilities;
    const double pe = sr + rp;
    double l = TruncateToLeadingDigits(WholeYuan(tl + pe * 0.5), 2);
    for (int digits = 3; digits <= 5 && NearlyEqual(l, tl); ++digits)
        l = TruncateToLeadingDigits(WholeYuan(tl + pe * 0.5), digits);
    const double d = l - tl;
    const double left = ta - l;
    const double capitalEquity = k + cr;
    const double profitShare = ta - l - k - cr;
    const double profitAfter = pe - d;
    const double tax = profitAfter * 0.7 * 0.2;
    const double cash = left - tax;
    const QString L = Yuan(l), D = Yuan(d), TA = Yuan(ta), TL = Yuan(tl), PE = Yuan(pe), Left = Yuan(left);

    SectionStart(doc, U("fa-500px"), U("盈余公积+未分配利润处置"), ProfitSpan(c));
    Para(doc,
         U("盈余公积（法定及任意盈余公积，当前") + Yuan(sr) + U("元）与未分配利润（当前") + Yuan(rp)
             + U("元）均来源于税后利润，都属于股东的利润类权益，应一并清理。"));
    doc << U("<div class=\"space-y-3\">");

    IconCard(doc, 1, U("企业注销前基础财务状况"));
    doc << U("<div class=\"grid grid-cols-1 lg:grid-cols-2 gap-5\">");
    PlainTable(doc, U("资产负债表核心项目（单位：元）"), {U("项目类别"), U("金额"), U("备注")},
               {{U("资产合计"), TA, U("相关可变现资产")},
                {U("负债合计"), U("<span class=\"text-red-600 font-bold\">") + L + U("</span>"),
                 U("清算确认需清偿的债务（较报表中增加") + D + U("元）")},
                {U("所有者权益合计"), Yuan(ta - tl), U("资产合计-负债合计=") + TA + U("-") + TL}});
    PlainTable(doc, U("所有者权益明细（单位：元）"), {U("权益项目"), U("金额"), U("性质")},
               {{U("实收资本"), Yuan(k), U("股东原始出资")},
                {U("资本公积"), Yuan(cr), U("股东超额出资或其他资本性投入")},
                {U("盈余公积"), Yuan(sr), U("税后利润提取的积累资金（利润类权益）")},
                {U("未分配利润"), Yuan(rp), U("累计未分配的税后利润（利润类权益）")}});
    doc << U("</div>");
    doc << U("<div class=\"equity-box p-4 rounded-lg mt-3\"><p class=\"text-equity\">利润类权益合计：") + Yuan(sr)
            + U("（盈余公积）+ ") + Yuan(rp) + U("（未分配利润）= ") + PE
            + U("元</p><p class=\"text-equity\">本例假设清算时最终确认的负债高于报表负债合计") + TL
            + U("元：资产变现清偿债务后，差额从所有者权益中弥补，且优先冲减利润类权益（盈余公积和未分配利润）。</p></"
                "div>");
    CardEnd(doc);

    IconCard(doc, 2, U("利润类权益处置全流程（债务超额情形）"));
    doc << U("<div class=\"debt-box p-4 rounded-lg\"><h4 class=\"font-semibold text-debt "
             "mb-2\">关键逻辑：债务超额时利润类权益的作用</h4>"
             "<p class=\"text-gray-700\">变现资产不足以清偿全部债务（")
            + L
            + U("元）时，先将全部变现资产用于清偿债务，不足部分通过减少所有者权益弥补，"
                "利润类权益先于资本类权益减少；本例中资产足以清偿债务，但债务增加使股东可分得的剩余财产减少，利润分配也"
                "随之减少。</p></div>");
    Chip(doc, 1, U("bg-debt"), U("资产变现与负债清偿（法定优先）"));
    ScenarioStart(doc);
    Bullets(doc,
            {U("将全部资产变现并归集至清算账户"), U("按法定顺序清偿全部负债") + L + U("元（含新增的") + D + U("元）"),
             U("剩余可分配资金 = ") + TA + U("（资产）- ") + L + U("（负债）= ") + Left + U("元（较原预计减少") + D
                 + U("元）")});
    doc << U("<div class=\"warning-box p-3 rounded-lg\"><p class=\"text-gray-700\">注意事项：债务增加") + D
            + U("元，使可供股东分配的总额相应减少") + D + U("元，利润分配随之减少。</p></div>");
    Journal(doc,
            {Caption(U("① 资产变现归集")), Dr(U("银行存款"), TA), Cr(U("各类资产科目（如存货、固定资产等）"), TA),
             Caption(U("② 清偿全部负债（含新增") + D + U("元）")), Dr(U("应付账款/应交税费等（负债科目）"), L),
             Cr(U("银行存款"), L)});
    ScenarioEnd(doc);

    // No equity colour in the head; green as the capital distribution chips use.
    Chip(doc, 2, U("bg-success"), U("剩余") + Left + U("元资金分配（利润类权益相应调整）"));
    ScenarioStart(doc);
    H4(doc, U("分配前提：明确股东结构"));
    Para(doc, U("自然人股东A持股70%，法人股东B持股30%，剩余资金按持股比例分配。"));
    H4(doc, U("分配计算：利润类权益分配相应减少"));
    auto row = [&](const QString &name, double share, const QString &pct) {
        return QStringList {name, Yuan(left * share),
                            Yuan(capitalEquity * share) + U("元（") + Yuan(k) + U("+") + Yuan(cr) + U("）×") + pct,
                            Yuan(profitShare * share) + U("元（原") + Yuan(pe * share) + U("-") + Yuan(d * share)
                                + U("）"),
                            Yuan(d * share) + U("元（") + D + U("×") + pct + U("）")};
    };
    Table(doc,
          {U("股东"), U("总分配金额（") + Left + U("×股权比例）"),
           U("其中：资本类权益分配（") + Yuan(capitalEquity) + U("×股权比例）"),
           U("其中：利润类权益分配（") + Yuan(profitShare) + U("×股权比例）"), U("利润类权益减少额")},
          {row(U("自然人股东A（70%）"), 0.7, U("70%")), row(U("法人股东B（30%）"), 0.3, U("30%"))},
          U("table-style w-full text-left border-collapse mt-3"));
    H4(doc, U("税费处理：按调整后利润类分配额计税"));
    Bullets(doc,
            {U("自然人股东A：利润类分配") + Yuan(profitAfter * 0.7)
                 + U("元按“利息、股息、红利所得”缴纳20%个人所得税，即") + Yuan(profitAfter * 0.7) + U("×20%=")
                 + Yuan(tax)
                 + U("元；<span style=\"color:#a61037\" "
                     "class=\"font-bold\">"
                     "小技巧：若未分配利润很高，可通过向股东支付工资及经济补偿金消化部分利润，降低分红个税。</span>"),
             U("法人股东B：利润类分配") + Yuan(profitAfter * 0.3)
                 + U("元属于从居民企业取得的股息，符合条件的免征企业所得税（《企业所得税法》第26条）")});
    H4(doc, U("会计分录：利润类权益处置调整"));
    Journal(doc,
            {Caption(U("① 结转所有所有者权益至清算损益")), Dr(U("实收资本"), Yuan(k)), Cont(U("资本公积"), Yuan(cr)),
             Cont(U("盈余公积"), Yuan(sr)), Cont(U("利润分配 - 未分配利润"), Yuan(rp)),
             Cr(U("清算损益"), Yuan(k + cr + sr + rp)), Caption(U("② 确认债务超额导致的权益减少")),
             Dr(U("清算损益"), D), Cr(U("待清偿债务"), D), Caption(U("③ 向股东分配并代扣个税")),
             Dr(U("清算损益"), Left),
             Cr(U("银行存款"),
                Yuan(cash) + U("（") + Yuan(left * 0.7) + U("-") + Yuan(tax) + U("+") + Yuan(left * 0.3) + U("）")),
             CrCont(U("应交税费 - 代扣个人所得税"), Yuan(tax)), Caption(U("④ 缴纳代扣个税")),
             Dr(U("应交税费 - 代扣个人所得税"), Yuan(tax)), Cr(U("银行存款"), Yuan(tax))});
    ScenarioEnd(doc);

    Chip(doc, 3, U("bg-primary"), U("盈余公积与未分配利润处置结果"));
    ScenarioStart(doc);
    Para(doc,
         U("实际分配的利润类权益：") + Yuan(profitAfter * 0.7) + U("元（") + Yuan(profitAfter)
             + U("×70%）分配给自然人A，") + Yuan(profitAfter * 0.3) + U("元（") + Yuan(profitAfter)
             + U("×30%）分配给法人B；"));
    Para(doc,
         U("最终结果：利润类权益减少") + D + U("元（与债务增加额相等），剩余") + Yuan(profitAfter)
             + U("元全部分配完毕，无剩余。"));
    ScenarioEnd(doc);
    CardEnd(doc);

    IconCard(doc, 3, U("合规凭证与风险提示（债务超额情形补充）"));
    TwoLists(doc, U("必备合规凭证（新增部分）"),
             {U("债务增加证明：新增债务的原始凭证、债权人主张债权的法律文件；"),
              U("债务确认文件：《清算债务核查确认书》（需全体债权人签字）；"),
              U("权益调整说明：股东会关于债务超额及权益分配调整的专项决议；"),
              U("税务变更说明：向税务机关提交的利润分配调整及个税计算依据。")},
             U("特殊风险提示"),
             {U("新增债务缺少合法凭证的，可能被认定为不当减少权益并受到税务处罚"),
              U("先用资本类权益弥补债务缺口、后用利润类权益的，违反公司法规定"),
              U("利润分配变动会改变个人所得税，需向税务机关报告")});
    CardEnd(doc);
    doc << U("</div>");
    SectionEnd(doc);
    return true;
}

bool AppendProfitEquityDeficitSection(const Context &c, ReportLines &lines, int, int, QString &)
{
    QStringList &doc = lines.document;
    SectionStart(doc, U("fa-500px"), U("盈余公积+未分配利润处置"), ProfitSpan(c));
    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << U("<h3 class=\"text-lg font-semibold text-dark mb-2\">一、核心结论：利润类权益为负时无法向股东分配</h3>")
        << U("<div class=\"loss-box p-4 rounded-lg\"><h4 class=\"font-semibold text-danger mb-2\">关键判定</h4><p "
             "class=\"text-gray-700\">"
             "注销时盈余公积与未分配利润合计为负数，说明企业存在累计亏损，利润类权益已经耗尽，不能向股东分配利润。</"
             "p></div>")
        << U("<h3 class=\"text-lg font-semibold text-dark mt-4 mb-2\">二、注销流程中的处置要求</h3>");
    Bullets(doc,
            {Bold(U("优先清偿债务："))
                 + U("无论利润类权益正负，全部可变现资产都按法定顺序清偿债务：职工工资和社保、税款、其他负债"),
             Bold(U("亏损无需额外弥补：")) + U("累计亏损已体现在负的权益中，有限责任公司股东无需再额外出资弥补"),
             Bold(U("无剩余权益分配："))
                 + U("清偿债务后如有剩余，属于返还股东出资，与利润类权益无关；资产不足以清偿债务的，适用破产程序，股东"
                     "不能分得财产")});
    doc << U("<h3 class=\"text-lg font-semibold text-dark mt-4 mb-2\">三、合规要点</h3>")
        << U("<div class=\"bg-light p-4 rounded-lg\">");
    Bullets(doc,
            {U("编制《累计亏损确认说明》，附历年利润表证明亏损"), U("完整留存债务清偿凭证（付款回单、债权人确认书）"),
             U("注销时向税务机关说明利润类权益为负，不申报利润分配个人所得税")});
    doc << U("</div>") << U("</div>");
    SectionEnd(doc);
    return true;
}

}   // namespace deregistration
