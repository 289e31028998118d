#include "reports/special/deregistration_sections.h"

#include "reports/special/deregistration_markup.h"
#include "reports/special/illustrative_rounding.h"

#include "common/number_format.h"

namespace deregistration {

namespace {

// A white section card with a numbered badge and a divider under its title.
void SectionCard(QStringList &doc, int n, const QString &icon, const QString &title)
{
    doc << U("<div class=\"section bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << U("<div class=\"flex items-center mb-2\"><span class=\"step-number mr-3\"><i class=\"fa %1 "
             "mr-1\"></i>%2</span>"
             "<h2 class=\"text-2xl font-bold text-neutral\">%3</h2></div><div class=\"section-divider\"></div>")
               .arg(icon)
               .arg(n)
               .arg(title);
}

void SectionCardEnd(QStringList &doc)
{
    doc << U("</div>");
}

void Tile(QStringList &doc, const QString &title, const QString &text)
{
    doc << U("<div class=\"bg-light p-4 rounded-lg\"><h4 class=\"font-semibold text-dark mb-1\">%1</h4>"
             "<p class=\"text-gray-600\">%2</p></div>")
               .arg(title, text);
}

void Tiles(QStringList &doc, const QList<QPair<QString, QString>> &tiles)
{
    doc << U("<div class=\"grid md:grid-cols-%1 gap-4\">").arg(tiles.size());
    for (const auto &t : tiles)
        Tile(doc, t.first, t.second);
    doc << U("</div>");
}

void RiskCard(QStringList &doc, const QList<QPair<QString, QString>> &items,
              const QString &title = QStringLiteral("关键风险提示"))
{
    doc << U("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift border-t-4 border-danger\">")
        << U("<h2 class=\"text-xl font-bold text-dark mb-4 flex items-center\"><i class=\"fa fa-exclamation-triangle "
             "text-danger mr-2\"></i>%1</h2>")
               .arg(title);
    QStringList bullets;
    for (const auto &i : items)
        bullets << Bold(i.first + U("：")) + i.second;
    Bullets(doc, bullets);
    doc << U("</div>");
}

void MethodsHeading(QStringList &doc)
{
    doc << U("<h2 class=\"text-xl font-semibold mb-5 mt-6 text-gray-700 flex items-center\"><i class=\"fa fa-list-ol "
             "text-secondary mr-2\"></i>处置方式</h2>");
}

}   // namespace

bool AppendInventorySection(const Context &c, ReportLines &lines, int taxpayer, int, QString &)
{
    QStringList &doc = lines.document;
    const double inv = c.inventory;
    const bool general = taxpayer == 1;
    double net, vat, gross;
    if (general) {
        net = 0.8 * inv;
        vat = 0.13 * net;
        gross = net + vat;
    } else {
        gross = 0.8 * inv;
        net = gross / 1.01;
        vat = net * 0.01;
    }
    const bool withVat = general || net > 300000;
    const QString rateText = general ? U("13") : U("1");
    const QString vatAccount = general ? U("应交税费-应交增值税（销项税额）") : U("应交税费-应交增值税");
    const QString I = Yuan(inv), G = Yuan(gross), N = Yuan(net), V = Yuan(vat);

    SectionStart(doc, U("fa-th-large"), U("存货处置"), AmountSpanText(inv));
    Para(doc,
         U("存货处置遵循“先盘点分类、再合规处置、最后税务清算”的原则，通过销售、分配、抵债或报废等方式清理库存，"
           "同步完成增值税和企业所得税申报。"));
    MethodsHeading(doc);
    doc << U("<div class=\"space-y-3\">");

    StepCard(doc, 1, U("存货盘点与分类：明确处置基础"));
    Para(doc, U("对全部存货进行实地盘点，编制《存货盘点表》。"));
    Label(doc, U("盘点核心信息"));
    Bullets(doc,
            {U("基础数据：名称、规格、数量、购入日期、账面成本（合计 ¥") + I + U(" 元）"),
             U("状态标注：可正常销售、残次/变质、过期"), U("权属确认：剔除代保管、代销等不属于企业的存货")});
    Label(doc, U("分类处置方向"));
    Table(doc, {U("存货状态"), U("推荐处置方式"), U("核心目标")},
          {{U("正常可售"), U("对外销售、股东分配、抵偿债务"), U("实现价值或清偿债务")},
           {U("残次/过期"), U("低价变卖、报废"), U("清理库存，规避风险")},
           {U("非正常损失"), U("盘亏处理"), U("如实核算实际损失")}});
    CardEnd(doc);

    StepCard(doc, 2, U("分类处置方式：附账务与税务处理"));
    auto revenueLines = [&](QStringList &entry) {
        if (withVat)
            entry << Cr(U("主营业务收入"), N) << Cr(vatAccount, V);
        else
            entry << Cr(U("主营业务收入"), G);
    };
    auto costLines = [&](QStringList &entry, const QString &caption) {
        entry << Caption(caption) << Dr(U("主营业务成本"), I) << Cr(U("库存商品"), I);
    };

    Chip(doc, 1, U("bg-success"), U("正常可售存货：优先对外销售（最合规）"));
    ScenarioStart(doc);
    H4(doc, U("操作流程"));
    Bullets(doc,
            {U("按市场价定价，且不低于成本的 "
               "70%，价格明显偏低可能被税务机关核定；建议在原材料价格下行时及时出售，并保留市场价格依据"),
             U("按购买方身份开具增值税专用发票或普通发票；已实际销售但仍挂账的存货可按无票收入入账，不应重复开票，否则"
               "属于虚开发票"),
             U("款项收入公司账户，留存银行回单、销售合同和出库单")});
    H4(doc, U("账务处理（示例）"));
    Para(doc, U("假设售价¥ ") + G + U("（含税，按存货打8折处理，税率") + rateText + U("%），账面成本¥ ") + I + U("："));
    QStringList sale = {Dr(U("银行存款/应收账款"), G)};
    if (withVat)
        sale << Cr(U("主营业务收入"), N + U("（") + G + U(" ÷ (1+") + rateText + U("%)）")) << Cr(vatAccount, V);
    else
        sale << Cr(U("主营业务收入"), G);
    costLines(sale, U("同时结转成本："));
    Journal(doc, sale);
    H4(doc, U("税务处理"));
    QStringList taxes;
    if (general)
        taxes << U("增值税：按销项税额¥") + V + U("申报，可抵扣购入时进项税额（未抵扣完可申请留抵退税）");
    else if (withVat)
        taxes << U("增值税：按销项税额¥") + V + U("申报");
    else
        taxes << U("增值税：折扣销售的不含税价未超 30 万（小规模季度免征额度），可享受增值税免征");
    taxes << U("企业所得税：低价打折销售，未形成利润，无需缴纳");
    Bullets(doc, taxes);
    ScenarioEnd(doc);

    Chip(doc, 2, U("bg-warning"), U("股东/投资者分配（需视同销售）"));
    ScenarioStart(doc);
    H4(doc, U("操作要求"));
    Para(doc,
         U("形成股东会决议，列明分配的存货及公允价值，全体股东签字；分配属于视同销售，即使未收款，也需按公允价值缴纳增"
           "值税和企业所得税。"));
    H4(doc, U("账务处理"));
    QStringList distribute = {Dr(U("利润分配-应付股东股利"), G)};
    revenueLines(distribute);
    costLines(distribute, U("结转成本："));
    distribute << Caption(U("实际分配：")) << Dr(U("利润分配-未分配利润"), G) << Cr(U("利润分配-应付股东股利"), G);
    Journal(doc, distribute);
    H4(doc, U("额外税务注意"));
    Para(doc,
         U("自然人股东按股息红利所得缴纳 20% 个人所得税，由企业代扣代缴：应代扣个税=（存货公允价-股东投资成本） × 20%；"
           "法人股东将其计入自身应纳税所得额。"));
    ScenarioEnd(doc);

    Chip(doc, 3, U("bg-danger"), U("抵债处置（抵偿应付账款）"));
    ScenarioStart(doc);
    H4(doc, U("操作流程"));
    Para(doc, U("与债权人签订《债务重组协议》，列明存货、公允价值及抵偿金额；交付存货并由债权人在出库单上签字。"));
    H4(doc, U("账务处理（假设抵偿 ¥") + G + U(" 应付账款）"));
    QStringList settle = {Dr(U("应付账款-某供应商"), G)};
    revenueLines(settle);
    costLines(settle, U("结转成本："));
    Journal(doc, settle);
    Para(doc, Bold(U("税务提示：")) + U("抵偿金额与公允价值的差额计入“营业外支出”，证据链完整时可税前扣除。"));
    ScenarioEnd(doc);

    Chip(doc, 4, U("bg-neutral"), U("残次/过期存货：报废或低价变卖"));
    ScenarioStart(doc);
    H4(doc, U("低价变卖"));
    Para(doc, U("出售给废品回收商或二手市场，留存收据或发票；按实际售价缴纳增值税，损失可税前扣除。"));
    QStringList scrapSale = {Dr(U("银行存款/现金（实际变卖金额）")), Cr(U("其他业务收入"))};
    if (general)
        scrapSale << Cr(U("应交税费-应交增值税（销项税额）"));
    scrapSale << Dr(U("其他业务成本"), I) << Cr(U("库存商品"), I);
    Journal(doc, scrapSale);
    H4(doc, U("报废处理"));
    Para(doc, U("编制《存货报废说明》，附质检报告或照片；金额较大的报废需经审计。"));
    Para(doc,
         general ? U("税务：证据链完整可税前扣除，已抵扣进项需按“非正常损失”转出") : U("税务：证据链完整可税前扣除"));
    Journal(doc,
            {Dr(U("待处理财产损溢"), I), Cr(U("库存商品"), I), Dr(U("营业外支出"), I), Cr(U("待处理财产损溢"), I)});
    ScenarioEnd(doc);

    Chip(doc, 5, U("bg-primary"), U("非正常损失的盘亏处理"));
    ScenarioStart(doc);
    H4(doc, U("操作流程"));
    Bullets(doc,
            {U("证明损失原因（自然灾害、被盗、霉变等）：公安报案回执、质检报告、不可抗力证明"),
             U("形成股东会或董事会决议，列明原因、金额及处理方式，全体签字"),
             U("单笔损失超过 500万 元的，需在《资产损失税前扣除及纳税调整明细表》中专项申报")});
    if (general) {
        const QString input = Yuan(0.13 * inv), loss = Yuan(1.13 * inv);
        H4(doc, U("账务处理（假设全部盘亏，账面成本¥") + I + U("，已抵扣进项税¥") + input + U("）"));
        Journal(doc,
                {Caption(U("发现盘亏时：")), Dr(U("待处理财产损溢"), loss), Cr(U("库存商品"), I),
                 Cr(U("应交税费-应交增值税（进项税额转出）"), input), Caption(U("批准后处理：")),
                 Dr(U("营业外支出-非常损失"), loss), Cr(U("待处理财产损溢"), loss)});
    } else {
        H4(doc, U("账务处理（假设全部盘亏，账面成本¥") + I + U("）"));
        Journal(doc,
                {Caption(U("发现盘亏时：")), Dr(U("待处理财产损溢"), I), Cr(U("库存商品"), I),
                 Caption(U("批准后处理：")), Dr(U("营业外支出-非常损失"), I), Cr(U("待处理财产损溢"), I)});
    }
    H4(doc, U("注意事项"));
    QStringList notes;
    if (general)
        notes << U("进项税额转出：非正常损失的存货对应的已抵扣进项税额必须转出，否则视为违规抵扣");
    notes << U("损失证据（灾害证明、公安或鉴定报告）至少保存 10 年")
          << U("与经营无关的损失不得税前扣除，年度汇算时需纳税调增")
          << U("取得保险赔款的，冲减“营业外支出”，仅余额部分可税前扣除");
    Bullets(doc, notes);
    ScenarioEnd(doc);
    CardEnd(doc);

    StepCard(doc, 3, U("注销前收尾核查：避免遗留风险"));
    Tiles(doc,
          {{U("账务清零确认"), U("处置完成后“库存商品”余额为零；仍有残次存货的，继续处置直至清零。")},
           {U("税务合规验证"), U("完成增值税和企业所得税申报并缴清税款，资料至少保存 10 年。")},
           {U("工商注销配合"), U("清算报告列明存货处置方式、金额及税费，由清算组签字确认。")}});
    CardEnd(doc);
    doc << U("</div>");

    QList<QPair<QString, QString>> risks = {
        {U("禁止无偿赠送/隐匿处置"),
         U("无偿赠送或私自转移存货（如股东自行拿走）视同销售，需补缴税款并加收滞纳金、处以罚款。")},
        {U("公允价合理性把控"), U("售价明显低于市场价（如低于成本的 70%）的，可能被税务机关核定销售额。")}};
    if (taxpayer == 0)
        risks << qMakePair(
            U("小规模纳税人特殊处理"),
            U("按 1% 征收率（3% 减按 "
              "1%）就实际销售额缴纳增值税，不得抵扣进项；即使享受免征，也须在申报表中如实填报免税销售额，"
              "零申报视为隐瞒收入。"));
    RiskCard(doc, risks);
    SectionEnd(doc);
    return true;
}

bool AppendFixedAssetsSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    const double f = c.fixedAssets;
    const bool general = taxpayer == 1;
    const double dep = double(LeadingPowerOfTen(WholeYuan(f)));
    const double book = f - dep;
    double sale = TruncateToLeadingDigits(WholeYuan(book), 1);
    if (sale == book)
        sale *= double(0.9f);
    bool saleVat = true;
    double saleNet, saleTax;
    if (general) {
        saleNet = sale / 1.13;
        saleTax = saleNet * 0.13;
    } else if (sale / 1.01 > 300000) {
        saleNet = sale / 1.01;
        saleTax = saleNet * 0.01;
    } else {
        saleNet = sale;
        saleTax = 0;
        saleVat = false;
    }
    const double saleLoss = book - saleNet;
    const double residual = book > 1000000 ? 100000
        : book > 500000                    ? 10000
        : book > 10000                     ? 1000
        : book > 1000                      ? 100
        : book > 100                       ? 10
        : book > 10                        ? 1
                                           : 0;
    bool scrapVat = true;
    double scrapNet, scrapTax;
    if (general) {
        scrapNet = residual / 1.13;
        scrapTax = scrapNet * 0.13;
    } else if (residual / 1.01 > 300000) {
        scrapNet = residual / 1.01;
        scrapTax = scrapNet * 0.01;
    } else {
        scrapNet = residual;
        scrapTax = 0;
        scrapVat = false;
    }
    const double scrapLoss = book - scrapNet;
    const QString F = Yuan(f), D = Yuan(dep), B = Yuan(book), S = Yuan(sale), N = Yuan(saleNet), V = Yuan(saleTax),
                  L = Yuan(saleLoss), R = Yuan(residual), N2 = Yuan(scrapNet), V2 = Yuan(scrapTax),
                  L2 = Yuan(scrapLoss);
    const QString rateText = general ? U("13") : U("1");

    SectionStart(doc, U("fa-building"), U("固定资产处置"), AmountSpanText(f));
    Para(doc, U("针对 ¥") + F + U(" 固定资产，遵循「合规处置、税务清算、账务清零」原则，确保注销流程无遗留风险。"));
    MethodsHeading(doc);
    doc << U("<div class=\"space-y-3\">");

    SectionCard(doc, 1, U("fa-compass"), U("处置原则与核心目标"));
    doc << U("<div class=\"grid md:grid-cols-2 gap-4\">");
    Tile(doc, U("核心处置原则"),
         U("优先变卖回笼资金；遵守税法和注销规定；“固定资产”“累计折旧”余额最终为 0；合同、发票、决议至少保存 10 年。"));
    Tile(doc, U("关键目标"),
         U("完成所有权转移或核销；正确计算增值税、企业所得税等税费；在清算报告中完整披露处置情况；避免后续税务或权属纠"
           "纷。"));
    doc << U("</div>");
    SectionCardEnd(doc);

    SectionCard(doc, 2, U("fa-list-alt"), U("核心处置方式（附账务与税务处理）"));
    Chip(doc, 1, U("bg-success"), U("优先变卖（推荐首选方式）"));
    ScenarioStart(doc);
    Para(doc,
         general ? U("适用于设备、房产、车辆等仍有使用价值的资产。") : U("适用于设备、小型车辆等仍有使用价值的资产。"));
    H4(doc, U("操作流程"));
    if (general)
        Numbered(doc,
                 {U("委托专业评估机构评估（房产、大型设备尤其需要）"),
                  U("通过拍卖平台、行业渠道或中介寻找买家，签订《固定资产买卖合同》"),
                  U("开具发票，款项收入公司账户，房产、车辆到登记机关办理过户")});
    else
        Numbered(doc,
                 {U("参照同类资产市场价定价（小额资产无需专业评估）"),
                  U("通过本地渠道、二手平台或熟人寻找买家，签订《固定资产买卖合同》"),
                  U("开具增值税普通发票（小规模纳税人一般不能自行开具专票），收款后交付资产")});
    H4(doc, U("账务处理（示例）"));
    Para(doc,
         U("假设：变卖含税价¥") + S + U("（税率") + rateText + U("%），固定资产账面原值¥") + F + U("，累计折旧¥") + D);
    QStringList saleEntry = {Caption(U("1. 转出固定资产账面原值及累计折旧：")),
                             Dr(U("固定资产清理"), B + U("（") + F + U(" - ") + D + U("）")),
                             Cont(U("累计折旧"), D),
                             Cr(U("固定资产"), F),
                             Caption(U("2. 确认变卖收入（价税分离）：")),
                             Dr(U("银行存款"), S)};
    if (saleVat)
        saleEntry << Cr(U("固定资产清理"), N + U("（") + S + (general ? U("÷1.13）") : U("÷1.01）")))
                  << CrCont(U("应交税费-应交增值税（销项税额）") + V + U("（") + N
                            + (general ? U("×13%）") : U("×1%）")));
    else
        saleEntry << Cr(U("固定资产清理"), S);
    saleEntry << Caption(U("3. 结转处置损失（收入＜账面净值）："))
              << Dr(U("营业外支出-处置非流动资产损失"), L + U("（") + B + U(" - ") + N + U("）"))
              << Cr(U("固定资产清理"), L);
    Journal(doc, saleEntry);
    H4(doc, U("税务处理要点"));
    QStringList saleTaxes;
    if (general)
        saleTaxes << U(
            "增值税：一般纳税人正常按13%"
            "税率申报；如果购进固定资产时未进行过抵扣，则可选择简易计税法缴纳增值税（即含税销售额 ÷(1+3%)×2%）；"
            "上面案例采用的是按13%计算的方式，您可以根据自身情况选择合适的税率");
    else if (saleVat)
        saleTaxes << U("增值税：按1%征收率计算；另外还可按：含税销售额÷(1+3%)×2%"
                       "的方式征收，该方式未明文废止；以上案例采取的直接减按1%征收的方式");
    else
        saleTaxes << U("增值税：变卖的不含税价未超30万，一般情况下，可以享受增值税免征");
    saleTaxes << U("企业所得税：处置损失（") + L + U("元）可在当期企业所得税汇算清缴时扣除，减少应纳税额");
    if (general)
        saleTaxes << U("印花税：签订《买卖合同》需按“产权转移书据”缴纳印花税（税率0.5‰，")
                + (enterprise == 0 ? U("当前企业可享受减半征收，") : QString()) + U("计税依据为合同金额）");
    else
        saleTaxes << U(
            "印花税：签订《买卖合同》需按“产权转移书据”缴纳印花税（税率0.5‰，可享受减半征收，计税依据为合同金额）");
    Bullets(doc, saleTaxes);
    ScenarioEnd(doc);

    Chip(doc, 2, U("bg-warning"), U("报废处理（无变卖价值资产）"));
    ScenarioStart(doc);
    Para(doc, U("适用于老旧、损坏或已无使用价值的资产（如报废设备、办公家具）。"));
    H4(doc, U("操作流程"));
    if (general)
        Numbered(doc,
                 {U("形成《固定资产报废决议》，全体股东或董事签字"),
                  U("单项资产超过500万（＞500万）的，需取得独立的技术鉴定报告"),
                  U("残值出售给废品回收商并取得收据或发票；无残值的直接核销")});
    else
        Numbered(doc,
                 {U("形成《固定资产报废决议》，全体股东或董事签字"),
                  U("残值出售给废品回收商，取得对方收据即可（无需发票；500元以内有收据即可）"),
                  U("拍摄报废资产照片，与决议一并存档")});
    H4(doc, U("账务处理（示例）"));
    Para(doc,
         U("假设：固定资产账面原值¥") + F + U("，累计折旧¥") + D + U("，残值变卖收入¥") + R
             + (general ? U("（含税，税率13%）") : U("（含税，征收率1%）")));
    QStringList scrap = {Caption(U("1. 转出固定资产账面原值及累计折旧：")),
                         Dr(U("固定资产清理"), B),
                         Cont(U("累计折旧"), D),
                         Cr(U("固定资产"), F),
                         Caption(U("2. 确认残值收入：")),
                         Dr(U("银行存款"), R)};
    if (scrapVat)
        scrap << Cr(U("固定资产清理"), N2 + U("（") + R + (general ? U("÷1.13）") : U("÷1.01）")))
              << CrCont((general ? U("应交税费-应交增值税（销项税额）") : U("应交税费-应交增值税")) + V2);
    else
        scrap << Cr(U("固定资产清理"), R);
    scrap << Caption(U("3. 结转报废损失：")) << Dr(U("营业外支出-非常损失"), L2 + U("（") + B + U(" - ") + N2 + U("）"))
          << Cr(U("固定资产清理"), L2);
    Journal(doc, scrap);
    H4(doc, U("税务处理要点"));
    if (general)
        Bullets(doc,
                {U("企业所得税：凭《报废决议》、鉴定报告和残值收入凭证税前扣除报废损失"),
                 U("增值税：残值收入按适用税率申报，无收入的不涉及"), U("留存照片、报告和决议备查")});
    else {
        QStringList small;
        if (scrapVat)
            small << U("增值税：残值收入按1%征收率申报");
        else
            small << U("增值税：由于残值收入不含税部分未超30万（季度增值税免税额度），直接将") + R
                    + U("元计入“固定资产清理”");
        small << U("企业所得税：凭报废决议、残值收据和照片税前扣除；小规模企业的证据可简化，但须完整")
              << U("无需进项转出：购入时未抵扣进项税额，报废时无需转出");
        Bullets(doc, small);
    }
    ScenarioEnd(doc);

    Chip(doc, 3, U("bg-danger"), U("抵债或分配给股东（特殊场景）"));
    ScenarioStart(doc);
    Para(doc, U("用于抵偿未付债务或向股东分配剩余资产，均视同销售。"));
    doc << U("<div class=\"grid md:grid-cols-2 gap-4\">");
    if (general) {
        Tile(doc, U("3.1 抵债处理"),
             U("签订《债务重组协议》，列明评估价值及抵偿金额。税务要点：按评估价视同销售计算销项税额；"
               "抵偿金额与账面净值的差额计入“营业外支出”或“营业外收入”。"));
        Tile(doc, U("3.2 分配给股东"),
             U("股东会决议按评估价分配资产并办理过户。税务要点：视同销售缴纳增值税和企业所得税；"
               "自然人股东按股息红利所得缴纳 20% 个人所得税，由企业代扣代缴。"));
    } else {
        Tile(doc, U("3.1 抵债处理"),
             U("签订《债务重组协议》，以评估价（或协商价）作为含税价。税务要点：按协商价视同销售，"
               "按 1% 征收率缴纳增值税；无需专业评估，但价格须双方签字确认。"));
        Tile(doc, U("3.2 分配给股东"),
             U("按协商价分配并交付资产（不收款）。税务要点：按协商含税价视同销售，征收率 1%；"
               "代扣 20% 个人所得税，小额分配时容易遗漏。"));
    }
    doc << U("</div>");
    ScenarioEnd(doc);
    SectionCardEnd(doc);

    SectionCard(doc, 3, U("fa-check-square-o"), U("注销前收尾核查（关键步骤）"));
    Tiles(doc,
          {{U("账务清零确认"), U("“固定资产”“累计折旧”“固定资产清理”余额全部为零。")},
           {U("税务合规验证"), U("完成最后一期增值税和企业所得税申报并缴清税款，凭证至少保存 10 年。")},
           {U("工商清算配合"),
            U("清算报告逐项列明处置方式、金额及税费，由清算组签字后备案")
                + (taxpayer == 0 ? U("（小规模企业清算报告可简化）") : QString()) + U("。")}});
    SectionCardEnd(doc);
    doc << U("</div>");

    QList<QPair<QString, QString>> risks = {
        {U("禁止隐匿或无偿转移"), U("无偿赠送资产或让股东无偿使用视同销售，需补缴税款并加收滞纳金、处以罚款。")},
        {U("公允价合理性把控"),
         U("处置价格须按市场价确定，价格明显偏低（如低于") + (general ? U("评估价70%") : U("同类资产价格50%"))
             + U("）会被税务机关核定销售额，补征税款。")}};
    if (general)
        risks << qMakePair(U("不动产处置特殊风险"),
                           U("转让房产、土地使用权需缴纳土地增值税，应提前测算，否则注销可能停滞。"));
    else
        risks << qMakePair(U("小规模纳税人发票风险"),
                           U("实际收入必须开具增值税普通发票，不得以收据代替发票；专票仅可就真实业务由税务机关代开。"));
    RiskCard(doc, risks);
    SectionEnd(doc);
    return true;
}

bool AppendIntangiblesSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &)
{
    QStringList &doc = lines.document;
    const double a = c.intangibles;
    const bool general = taxpayer == 1;
    const double price = ScaleToTwoLeadingDigits(WholeYuan(a), 1.1);
    const double amort = TruncateToLeadingDigits(RoundQuarterToLeadingDigit(a), 1);
    const double book = a - amort;
    const double debt = ScaleToTwoLeadingDigits(WholeYuan(a), 1.25);
    bool withVat = true;
    double vat = 0;
    if (general)
        vat = price / 1.06 * 0.06;
    else if (price / 1.01 > 300000)
        vat = price / 1.01 * 0.01;
    else
        withVat = false;
    const double gain = price - book - vat;
    const bool halved = Halved(taxpayer, enterprise);
    const double stamp = price * 0.0005 * (halved ? 0.5 : 1);
    const double restructuring = debt - price;
    const QString A = Yuan(a), P = Yuan(price), M = Yuan(amort), B = Yuan(book), Q = Yuan(debt), V = Yuan(vat),
                  G = Yuan(gain), T = Yuan(stamp), H = Yuan(restructuring);
    const QString ratePhrase = general ? U("增值税税率6%") : U("增值税征收率1%");

    auto vatAndGain = [&](QStringList &entry) {
        if (general)
            entry << CrCont(U("应交税费-应交增值税（销项税额）") + V + U("（") + P + U("÷1.06×6%）"));
        else if (withVat)
            entry << CrCont(U("应交税费-应交增值税") + V + U("（") + P + U("÷1.01×1%）"));
        if (withVat)
            entry << CrCont(U("资产处置损益"), G + U("（") + P + U("-(") + A + U("-") + M + U(")-") + V + U("）"));
        else
            entry << CrCont(U("资产处置损益"), G + U("（") + P + U("-(") + A + U("-") + M + U(")）"));
    };

    SectionStart(doc, U("fa-copyright"), U("无形资产处置"), AmountSpanText(a));
    Para(doc,
         U("针对账面原值 ¥") + A
             + U(" 无形资产，遵循「价值判定→合规处置→税务清算→账务清零」原则，确保注销流程无遗留风险。"));
    MethodsHeading(doc);
    doc << U("<div class=\"space-y-3\">");

    StepCard(doc, 1, U("第一步：无形资产价值判定（处置基础）"));
    Table(doc, {U("价值状态"), U("判定标准（含常见场景）"), U("核心处置方向")},
          {{U("仍有使用价值"), U("专利在保护期内、注册商标在有效期内、软件可正常使用、土地使用权未到期"),
            U("转让、投资入股、许可使用")},
           {U("无使用价值"), U("专利已过期或被宣告无效、商标失效或无价值、软件已淘汰、土地使用权被收回或无法转让"),
            U("核销")}});
    Para(doc,
         U("估值建议：专利、土地使用权等复杂资产委托专业机构评估，简单资产参照市场价格；留存估值依据；土地使用权需确认"
           "权属证书。"));
    CardEnd(doc);

    StepCard(doc, 2, U("第二步：核心处置方式（附账务与税务处理）"));
    Chip(doc, 1, U("bg-success"), U("对外转让（可回收资金，推荐首选）"));
    ScenarioStart(doc);
    H4(doc, U("操作流程（共3步）"));
    Numbered(doc,
             {Bold(U("评估定价：")) + U("假设评估价") + P + U("元（高于账面成本") + A + U("元）"),
              Bold(U("签订协议：")) + U("约定转让价") + P + U("元、付款安排（如首付50%）及过户日期"),
              Bold(U("过户收款：")) + U("办理权属变更登记，款项收入公司账户，留存相关证明")});
    H4(doc, U("账务处理（示例）"));
    Para(doc,
         U("假设：转让价") + P + U("元（含税），账面成本") + A + U("元，累计摊销") + M + U("元（账面净值") + B
             + U("元），适用") + ratePhrase + U("。"));
    QStringList transfer = {Caption(U("1. 结转账面净值并确认收入：")), Dr(U("银行存款"), P), Cont(U("累计摊销"), M),
                            Cr(U("无形资产"), A)};
    vatAndGain(transfer);
    if (halved)
        transfer << Caption(U("2. 缴纳印花税（按“产权转移书据”0.5‰，当前企业可享受减半征收）："))
                 << Dr(U("税金及附加"), T + U("（") + P + U("×0.5‰÷2）")) << Cr(U("银行存款"), T);
    else
        transfer << Caption(U("2. 缴纳印花税（按“产权转移书据”0.5‰）："))
                 << Dr(U("税金及附加"), T + U("（") + P + U("×0.5‰）")) << Cr(U("银行存款"), T);
    Journal(doc, transfer);
    H4(doc, U("税务处理要点"));
    const QString incomeTax = U("；企业所得税：转让收益（如") + G + U("元）计入应纳税所得额，转让损失可税前扣除");
    QStringList transferTaxes;
    if (general)
        transferTaxes << U("增值税：按6%税率计算，销项税额=转让价÷1.06×6%，进项税额可抵扣") + incomeTax;
    else if (withVat)
        transferTaxes << U("增值税：按1%征收率计算，应纳税额=转让价÷1.01×1%") + incomeTax;
    else
        transferTaxes << U("增值税：评估价不含税部分未超过30万，一般可享受免征") + incomeTax;
    transferTaxes << U("印花税：转让合同按“产权转移书据”缴纳0.5‰印花税；")
            + (halved ? U("当前企业可享受减半征收；") : QString())
                  << U("土地使用权：转让需按增值额缴纳30%–60%的土地增值税，应提前测算");
    Bullets(doc, transferTaxes);
    ScenarioEnd(doc);

    Chip(doc, 2, U("bg-warning"), U("对外投资/抵债（无资金回收，特殊场景）"));
    ScenarioStart(doc);
    Para(doc, U("按约定的公允价值视同销售处理。"));
    H4(doc, U("操作流程"));
    Numbered(doc,
             {U("与债权人约定公允价值，以公允价值") + P + U("元作为抵债金额（假设债务总额") + Q + U("元）"),
              U("签订《债务重组协议》，列明作价") + P + U("元、抵偿金额及差额处理"), U("办理权属变更登记")});
    H4(doc, U("账务处理（示例）"));
    Para(doc,
         U("假设：抵债金额") + P + U("元（含税），债务总额") + Q + U("元，账面成本") + A + U("元，累计摊销") + M
             + U("元（账面净值") + B + U("元），适用") + ratePhrase + U("。"));
    QStringList settle = {Dr(U("应付账款") + Q), Cont(U("累计摊销"), M), Cr(U("无形资产"), A)};
    vatAndGain(settle);
    settle << CrCont(U("营业外收入-债务重组利得"), H + U("（") + Q + U("-") + P + U("）"));
    Journal(doc, settle);
    H4(doc, U("税务特殊提示"));
    Numbered(doc,
             {U("即使未收到款项，也需按") + P + U("元视同销售缴纳增值税和企业所得税"),
              U("债务重组利得") + H + U("（") + Q + U("-") + P + U("）需计入应纳税所得额"),
              U("与关联方抵债须按公允价格，否则将被纳税调整")});
    Para(doc, U("4. 资产处置收益") + G + U("元与债务重组利得") + H + U("元均需在企业所得税汇算清缴中申报。"));
    ScenarioEnd(doc);

    Chip(doc, 3, U("bg-danger"), U("核销报废（无使用价值，最终选择）"));
    ScenarioStart(doc);
    H4(doc, U("操作流程"));
    Bullets(doc,
            {U("形成核销决议，全体股东签字"), U("取得失效证明（专利终止通知、软件停用报告、技术鉴定报告）"),
             U("单笔核销超过500万（＞500万）的，需专项申报")});
    H4(doc, U("账务处理（示例）"));
    Journal(doc,
            {Caption(U("1. 转入待处理资产：")), Dr(U("待处理财产损溢"), B), Cont(U("累计摊销"), M),
             Cr(U("无形资产"), A), Caption(U("2. 批准后核销：")), Dr(U("营业外支出-非流动资产损失"), B),
             Cr(U("待处理财产损溢"), B)});
    H4(doc, U("税务处理要点"));
    Bullets(doc,
            {U("增值税：无应税收入，不涉及"),
             U("企业所得税：核销损失（") + B + U("元）凭决议和失效证明方可税前扣除，否则需纳税调增"),
             U("土地使用权：仅在政府收回或确实无法使用时核销，否则应转让")});
    ScenarioEnd(doc);
    CardEnd(doc);

    StepCard(doc, 3, U("第三步：注销前收尾核查（关键步骤）"));
    Tiles(doc,
          {{U("账务清零确认"), U("“无形资产”“累计摊销”余额为零；“待处理财产损溢”“资产处置损益”结转至“本年利润”。")},
           {U("税务合规验证"),
            U("完成增值税（") + (general ? U("销项税额申报") : U("按1%征收率申报"))
                + U("）、企业所得税（处置损益申报）、印花税申报，缴纳欠缴税款；留存所有凭证≥10年。")},
           {U("工商清算配合"), U("清算报告列明无形资产处置情况，由清算组签字确认。")}});
    CardEnd(doc);
    doc << U("</div>");

    QList<QPair<QString, QString>> risks = {
        {U("禁止无偿赠送或隐匿"),
         U("无偿转让给股东或关联方视同销售，需缴纳增值税、企业所得税并按日加收 0.05% 滞纳金。")},
        {U("公允价合理性把控"),
         U("转让/投资价不得低于账面净值或评估价的70%（如评估价") + A + U("元，转让价≤") + Yuan(0.7 * a)
             + U("元），否则有可能税务机关将核定销售额，补征税款。")}};
    if (general)
        risks << qMakePair(U("土地使用权特殊风险"), U("需确认土地出让金已缴清且无抵押，否则无法办理过户。"));
    risks << qMakePair(
        U("证据链完整性要求"),
        U("核销需决议、失效证明和鉴定报告；转让需评估报告、协议和过户证明；缺少任何一项，损失均不得税前扣除。"));
    RiskCard(doc, risks, U("关键风险提示（必看）"));
    SectionEnd(doc);
    return true;
}

}   // namespace deregistration
