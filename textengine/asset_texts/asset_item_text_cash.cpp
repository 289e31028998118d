#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/cash_change_attribution.h"
#include "textengine/phrases/financial_asset_item_names.h"
#include "textengine/asset_texts/item_text_support.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QVector>

#include <cmath>
#include <set>

using namespace ItemTextSupport;

namespace {

const IndustryBenchmarkTable kStartUpRevenue = {1000000, 2000000, 30000000, 50000000, 500000,
                                    2000000, 5000000, 3000000,  5000000,  2000000};

struct ShareBand
{
    double totalLimit;
    const char *totalRange;
    double currentLimit;
    const char *currentRange;
};

const ShareBand kShareBands[10] = {
    {20, "10%~20%），", 35, "20%~35%），"}, {15, "8%~15%），", 30, "15%~30%），"},
    {12, "5%~12%），", 20, "12%~20%），"},  {25, "15%~25%），", 40, "20%~40%），"},
    {30, "15%~30%），", 50, "25%~50%），"}, {35, "20%~35%），", 50, "25%~50%），"},
    {40, "25%~40%），", 60, "30%~60%），"}, {25, "12%~25%），", 35, "20%~35%），"},
    {40, "20%~40%），", 60, "30%~60%），"}, {25, "10%~25%），", 50, "30%~50%），"},
};

const QStringList &FinancingLiabilityNames()
{
    static const QStringList names = {
        QStringLiteral("短期借款"), QStringLiteral("交易性金融负债"),
        QStringLiteral("以公允价值计量且其变动计入当期损益的金融负债"),
        QStringLiteral("应付票据"), QStringLiteral("其他应付款"), QStringLiteral("长期借款"),
        QStringLiteral("应付债券"), QStringLiteral("长期应付款"), QStringLiteral("预计负债"),
        QStringLiteral("衍生金融负债"), QStringLiteral("预收款项"), QStringLiteral("预收账款"),
    };
    return names;
}

double PaidInCapital(const FinancialStatementSet &statements, bool opening)
{
    double value = statements.Amount(QStringLiteral("实收资本(或股本)净额"), opening);
    if (value == 0.0)
        value = statements.Amount(QStringLiteral("实收资本(或股本)"), opening);
    if (value == 0.0)
        value = statements.Amount(QStringLiteral("实收资本"), opening);
    return value;
}

struct CashInputs
{
    CashFigures figures;
    bool yuan = false;
    double totalAssets = 0.0;         // 资产总计, closing
    double currentAssets = 0.0;       // 流动资产合计, closing
    double currentLiabilities = 0.0;  // 流动负债合计, closing
    double revenue = 0.0;             // 营业收入 of the reported period
};

CashInputs ReadInputs(const FinancialStatementSet &statements, const StatementItem &item)
{
    CashInputs in;
    CashFigures &f = in.figures;
    f.closing = item.closing;
    f.opening = item.opening;
    in.yuan = IsYuan(statements.unit);
    in.totalAssets = statements.Amount(QStringLiteral("资产总计"), false);
    in.currentAssets = statements.Amount(QStringLiteral("流动资产合计"), false);
    in.currentLiabilities = statements.Amount(QStringLiteral("流动负债合计"), false);
    f.contributedOpening = PaidInCapital(statements, true)
                           + statements.Amount(QStringLiteral("资本公积"), true);
    f.contributedClosing = PaidInCapital(statements, false)
                           + statements.Amount(QStringLiteral("资本公积"), false);
    f.undistributedOpening = statements.Amount(QStringLiteral("未分配利润"), true);
    f.undistributedClosing = statements.Amount(QStringLiteral("未分配利润"), false);
    const StatementFigures &income = statements.figures;
    f.netProfit = income.Reported(IncomeLine::NetProfit);
    f.netProfitFirstColumn = income.Line(IncomeLine::NetProfit).current;
    f.netProfitSecondColumn = income.Line(IncomeLine::NetProfit).comparison;
    in.revenue = income.Reported(IncomeLine::Revenue);
    const PeriodSums financing = SumNamedLines(statements, 1, FinancingLiabilityNames());
    f.financingOpening = financing.opening;
    f.financingClosing = financing.closing;
    const PeriodSums nonRecurring = SumNamedLines(statements, 0, NonRecurringAssetNames());
    f.nonRecurringOpening = nonRecurring.opening;
    f.nonRecurringClosing = nonRecurring.closing;
    return in;
}

QString BorrowingText(const FinancialStatementSet &statements, bool yuan)
{
    QString text = Pick(Phrases({
        "资金主要来源于负债项目",
        "资金主要来自负债融资",
        "资金来源以各类负债为主",
        "资金主要依靠借款等负债项目筹集",
        "资金主要由负债项目提供",
        "货币资金主要来源于举借债务",
        "资金大部分来自负债性融资",
        "资金主要通过负债渠道取得",
    }));
    QList<StatementItem> liabilities;
    statements.SectionItems(liabilities, 1);
    QStringList listed;
    for (const StatementItem &line : liabilities) {
        if (line.closing != 0.0 && FinancingLiabilityNames().contains(line.name))
            listed.append(line.name + WanAmount(line.closing, yuan) + QStringLiteral("万元"));
    }
    if (!listed.isEmpty())
        text += QStringLiteral("（") + listed.join(QStringLiteral("，")) + QStringLiteral("）");
    text += QStringLiteral("，");
    text += Pick(Phrases({
        "企业资金来源高度依赖负债融资，存在偿债风险",
        "企业资金来源对债务融资依赖度高，偿债风险不容忽视",
        "资金来源过度依赖负债，未来存在一定的偿债压力",
        "企业主要依靠借入资金维持运营，面临偿债风险",
        "资金来源集中于负债融资，需关注到期偿债安排",
        "企业对负债融资依赖较重，存在债务偿还风险",
        "资金结构以负债为主，偿债风险需重点关注",
    }));
    return text;
}

// Lists the lines of one sign as key + amount + 万元, each key once; the key
// is the name up to its first ASCII "(".
// 未分配利润 as forms name it (未分配利润（亏损以“－”号填列）), or 未弥补亏损.
bool IsRetainedEarningsLine(const QString &name)
{
    return name.startsWith(QStringLiteral("未分配利润")) || name.contains(QStringLiteral("未弥补亏损"));
}

QString ListEquityLines(const QList<StatementItem> &lines, bool positive, bool yuan)
{
    QStringList parts;
    std::set<QString> seen;
    for (const StatementItem &line : lines) {
        if (positive ? !(line.closing > 0.0) : !(line.closing < 0.0))
            continue;
        const int bracket = line.name.indexOf(QLatin1Char('('));
        const QString key = bracket < 0 ? line.name : line.name.left(bracket);
        if (!seen.insert(key).second)
            continue;
        parts.append(key + WanAmount(line.closing, yuan) + QStringLiteral("万元"));
    }
    return QStringLiteral("（") + parts.join(QStringLiteral("，")) + QStringLiteral("）");
}

QString ShareholderText(const FinancialStatementSet &statements, unsigned industry, bool yuan,
                        double revenue)
{
    QList<StatementItem> equity;
    statements.SectionItems(equity, 2);
    QList<StatementItem> lines;
    QList<StatementItem> losses;
    bool anyPositive = false;
    for (const StatementItem &line : PrefixFiltered(equity)) {
        // 库存股 is the company's own shares bought back, taken off the
        // owners' funds: no funding, whatever its printed sign.
        if (line.closing == 0.0 || line.name.contains(QStringLiteral("库存股")))
            continue;
        anyPositive = anyPositive || line.closing > 0.0;
        lines.append(line);
        // A loss of the business is undistributed profit below nil; a
        // negative 其他综合收益 or 库存股 is none.
        if (line.closing < 0.0 && IsRetainedEarningsLine(line.name))
            losses.append(line);
    }
    const bool anyNegative = !losses.isEmpty();
    QString text = Pick(Phrases({
        "资金主要来自股东投入",
        "资金主要来源于股东出资",
        "资金来源以股东投入资本为主",
        "货币资金主要由股东注资形成",
        "资金主要依靠股东投入的资本",
        "资金大部分来自股东的资本投入",
        "资金主要通过股东出资取得",
        "资金来源集中于股东投入",
        "货币资金主要来自股东缴纳的资本",
    }));
    if (anyPositive)
        text += ListEquityLines(lines, true, yuan);
    text += QStringLiteral("，");
    if (anyNegative) {
        text += Pick(Phrases({
            "但已产生亏损",
            "但企业已出现亏损",
            "但经营已形成亏损",
            "不过企业已产生经营亏损",
            "但已出现累计亏损",
            "同时企业已发生亏损",
            "但期末已呈现亏损",
            "但经营成果为亏损",
            "但企业已有亏损产生",
            "而企业已形成一定亏损",
            "但账面已出现亏损",
            "但已出现亏损迹象",
        }));
        text += ListEquityLines(losses, false, yuan) + QStringLiteral("，");
    }
    double limit = BenchmarkValue(kStartUpRevenue, industry) / 10.0;
    if (!statements.figures.fullYear)
        limit *= 0.25;
    if (revenue < limit) {
        text += Pick(Phrases({
            "企业资金来源高度依赖股东资本注入，常见于企业初创期",
            "企业资金主要依靠股东注资，符合初创期企业的典型特征",
            "资金来源高度依赖股东投入，企业可能仍处于初创阶段",
            "企业尚处于依靠股东资本起步的阶段，常见于初创期",
            "资金几乎全部来自股东注资，反映企业处于初创期",
            "企业营收规模尚小，资金依赖股东投入，常见于初创企业",
            "股东资本注入是企业资金的主要来源，多见于创业初期",
        }));
    } else if (statements.figures.Reported(IncomeLine::NetProfit) > 0.0) {
        // A profit of the period: no loss stage to suppose.
        text += Pick(Phrases({
            "企业虽已实现盈利，但经营积累尚不足以成为资金的主要来源",
            "经营已有盈利，但资金来源仍以股东投入为主",
            "企业已实现盈利，资金仍主要依靠股东投入支撑",
            "盈利尚处积累阶段，资金来源仍以股东资本为主",
        }));
    } else {
        text += Pick(Phrases({
            "企业资金严重依赖股东投入，可能表明企业正处于亏损阶段",
            "企业资金主要靠股东投入维持，或说明经营正处于亏损期",
            "资金来源严重依赖股东注资，企业可能正经历亏损阶段",
            "企业经营未能形成资金积累，依赖股东投入，或处于亏损阶段",
            "资金高度依赖股东投入，表明企业经营可能尚未实现盈利",
            "企业依靠股东投入补充资金，可能反映其正处于亏损状态",
        }));
    }
    return text;
}

QString FirstCashText(const FinancialStatementSet &statements, const CashInputs &in,
                      unsigned industry)
{
    const CashFigures &f = in.figures;
    QString text;
    if (FuzzyEqual(f.closing, statements.Amount(QStringLiteral("资产合计"), false))) {
        text = Pick(Phrases({
            "货币资金占总资产100%",
            "货币资金即为全部资产，占总资产100%",
            "资产全部为货币资金，占比100%",
            "货币资金构成企业全部资产",
            "总资产全部由货币资金构成",
            "货币资金占资产总额的100%",
            "企业资产仅有货币资金一项",
            "货币资金在总资产中占比达100%",
        }));
    }
    if (!text.isEmpty())
        text += QStringLiteral("，");
    const double borrowed = std::max(f.financingClosing, 0.0);
    const double profit = f.netProfit;
    const double contributed = f.contributedClosing;
    if (profit > borrowed && profit >= contributed) {
        text += Pick(Phrases({
            "资金主要来自于营业收入",
            "资金主要来源于经营收入",
            "资金来源以营业收入为主",
            "货币资金主要由经营所得形成",
            "资金主要依靠主营业务收入积累",
            "资金大部分来自经营活动收入",
            "资金主要通过经营盈利取得",
            "资金来源集中于营业收入",
            "货币资金主要来自经营利润",
        }));
        text += QStringLiteral("，");
        text += Pick(Phrases({
            "体现出企业具备较强的自主经营 “造血” 能力，资金来源以可持续的业务收入为主导",
            "体现出企业较强的自主 “造血” 能力，资金来源具有可持续性",
            "说明企业依靠自身业务即可形成资金积累，经营 “造血” 能力较强",
            "反映企业资金以可持续的经营收入为主，自主经营能力突出",
            "表明企业具备良好的内生资金创造能力，资金来源稳定可持续",
            "显示企业经营 “造血” 功能较强，资金主要由业务收入支撑",
        }));
    } else if (borrowed >= profit && borrowed >= contributed) {
        text += BorrowingText(statements, in.yuan);
    } else {
        text += ShareholderText(statements, industry, in.yuan, in.revenue);
    }
    return text;
}

QString CoverageText(double currentLiabilities, bool yuan)
{
    const QString bracket =
        QStringLiteral("（") + WanAmount(currentLiabilities, yuan) + QStringLiteral("万元）");
    static const char *const kParts[][2] = {
        {"无法覆盖短期负债", "的一半，"},       {"连短期负债", "的一半都无法覆盖，"},
        {"无法覆盖短期负债 ", "的50%，"},      {"尚不足短期负债", "的一半，"},
        {"仅为短期负债", "的一半不到，"},      {"连短期负债", "一半的覆盖能力都不具备，"},
        {"无法达到短期负债", "一半的覆盖水平，"}, {"覆盖能力不及短期负债", "的一半，"},
        {"对短期负债的覆盖程度", "不足 50%，"}, {"连短期负债", "一半的金额都无法覆盖，"},
        {"覆盖短期负债", "的能力尚不及一半，"},
    };
    QStringList coverage;
    for (const auto &part : kParts)
        coverage.append(QString::fromUtf8(part[0]) + bracket + QString::fromUtf8(part[1]));
    const QString lead = Pick(coverage);  // drawn before the shortfall phrasing
    return lead + Pick(Phrases({
        "说明企业短期偿债能力严重不足，面临较大的流动性风险和债务违约压力",
        "表明企业短期偿债能力明显不足，存在较大的流动性风险",
        "反映企业即时偿债能力薄弱，面临债务违约压力",
        "说明企业短期流动性紧张，偿债风险较高",
        "表明企业现金难以支撑短期债务偿还，流动性风险突出",
        "显示企业短期偿债保障不足，存在资金链断裂隐患",
        "说明企业面临较大的短期偿债压力和流动性风险",
    }));
}

QString LevelAnalysis(const FinancialStatementSet &statements, const StatementItem &item,
                      const CashInputs &in, unsigned industry)
{
    const double c1 = in.figures.closing;
    const double c0 = in.figures.opening;
    const bool yuan = in.yuan;
    QVector<int> codes;
    if (c1 > in.currentLiabilities)
        codes.append(3);
    if (c1 > (yuan ? 10000000.0 : 1000.0))
        codes.append(4);
    const bool lowCoverage = c1 / in.currentLiabilities * 100.0 < 50.0;
    if (lowCoverage)
        codes.append(5);
    if (c1 < (yuan ? 250000.0 : 25.0)) {
        codes.append(6);
    } else if (!lowCoverage && industry <= 9) {
        // A share of a zero total says nothing: such a share is left out.
        const ShareBand &band = kShareBands[industry];
        if (in.totalAssets != 0.0 && c1 / in.totalAssets * 100.0 > band.totalLimit)
            codes.append(1);
        if (in.currentAssets != 0.0 && c1 / in.currentAssets * 100.0 > band.currentLimit)
            codes.append(2);
    }
    const double change = std::fabs(c1 - c0) / std::fabs(c0) * 100.0;
    if (change > 50.0)
        codes.append(7);
    else if (change > 30.0)
        codes.append(8);

    if (codes.isEmpty()) {
        if (c1 > c0)
            return IncreaseComment(statements, item.name, c1, c0);
        return NarrativePhrases().ItemDecreaseComment(item.name, c1, c0);
    }
    const QString still = c1 < c0 ? QStringLiteral("仍") : QString();
    switch (codes.at(PickPosition(codes.size()))) {
    case 1:
        return still + QStringLiteral("占总资产的") + FormatRatioPercent(c1, in.totalAssets)
               + QStringLiteral("（行业参考值") + QString::fromUtf8(kShareBands[industry].totalRange)
               + Pick(Phrases({
                   "企业资产流动性较强、偿债能力较充足",
                   "资产流动性良好，短期偿债能力较为充足",
                   "企业资产变现能力强，偿债保障较好",
                   "现金类资产占比偏高，流动性充裕、偿债能力较强",
                   "企业资产流动性突出，具备较充足的偿债能力",
                   "资产结构中现金比重较大，流动性与偿债能力较强",
                   "企业资金储备充裕，资产流动性和偿债能力较好",
                   "货币资金占比高于行业水平，资产流动性较强",
               }));
    case 2:
        return still + QStringLiteral("占流动资产的") + FormatRatioPercent(c1, in.currentAssets)
               + QStringLiteral("（行业参考值")
               + QString::fromUtf8(kShareBands[industry].currentRange)
               + Pick(Phrases({
                   "流动资产中现金类资产占比突出、短期支付能力较强",
                   "流动资产以现金类资产为主，短期支付能力较强",
                   "现金在流动资产中比重较高，即时支付能力充足",
                   "流动资产中货币资金占比偏高，短期支付保障较好",
                   "流动资产结构中现金类资产突出，支付能力较强",
                   "现金类资产在流动资产中占据较大比重，短期偿付能力较强",
                   "流动资产的现金含量较高，短期支付能力充裕",
                   "货币资金在流动资产中占比高于行业水平，短期支付能力较强",
               }));
    case 3:
        return QStringLiteral("总量超短期负债（") + WanAmount(in.currentLiabilities, yuan)
               + QStringLiteral("万元") + QStringLiteral("），") + Pick(Phrases({
                   "表明企业拥有充足的即时偿债能力和短期流动性安全边际，可轻松覆盖短期债务偿还需求",
                   "说明企业即时偿债能力充足，可完全覆盖短期债务",
                   "表明企业短期流动性安全边际较高，足以偿还短期债务",
                   "反映企业现金足以覆盖短期负债，短期偿债无虞",
                   "说明企业短期偿债保障充分，流动性安全边际充足",
                   "表明企业可依靠现有现金轻松应对短期债务到期",
                   "显示企业即时支付能力强，短期债务偿还压力较小",
               }));
    case 4:
        return QStringLiteral("绝对规模较大") + QStringLiteral("，") + Pick(Phrases({
                   "表明企业资金储备充足、短期偿债能力强",
                   "说明企业资金实力雄厚，短期偿债能力较强",
                   "反映企业现金储备充裕，具备较强的短期支付能力",
                   "表明企业资金充沛，可从容应对短期资金需求",
                   "显示企业资金储备丰厚，短期偿债保障充分",
                   "说明企业拥有充足的现金储备，流动性较好",
                   "表明企业资金规模可观，短期偿债能力有保障",
                   "反映企业资金实力较强，抗短期风险能力较好",
                   "说明企业现金充裕，日常经营与偿债资金有保障",
                   "表明企业资金储备雄厚，短期流动性充足",
                   "显示企业具备较强的资金实力和短期偿债能力",
               }));
    case 5:
        return CoverageText(in.currentLiabilities, yuan);
    case 6:
        return QStringLiteral("绝对规模较小，") + Pick(Phrases({
                   "表明企业短期支付能力严重不足，面临资金链紧张、难以应对日常经营开支或短期债务的风险",
                   "说明企业资金储备薄弱，难以应对日常经营开支和短期债务",
                   "反映企业短期支付能力不足，存在资金链紧张的风险",
                   "表明企业现金储备有限，日常经营与偿债资金保障不足",
                   "显示企业资金实力较弱，面临短期支付压力",
                   "说明企业可动用资金偏少，资金链较为紧张",
                   "表明企业资金储备不足，应对突发支出的能力较弱",
               }));
    case 7:
        return CashChangeSource(in.figures, true);
    default:
        return CashChangeSource(in.figures, false);
    }
}

} // namespace

QString FinancialTexts::AssetItemTextCash(const FinancialStatementSet &statements,
                                          const StatementItem &item, IndustryIndex industry) const
{
    const CashInputs in = ReadInputs(statements, item);
    const double c1 = in.figures.closing;
    const double c0 = in.figures.opening;
    if (c1 == 0.0) {
        return Pick(Phrases({
            "现金储备耗尽，企业失去支付能力",
            "货币资金已全部耗尽，企业丧失支付能力",
            "现金储备消耗殆尽，企业已无力支付日常开支",
            "资金储备清零，企业支付能力完全丧失",
            "现金全部耗用，企业短期内失去支付能力",
            "货币资金余额归零，企业面临无资可付的局面",
            "现金储备用尽，企业对外支付能力已经丧失",
            "账面现金已耗尽，企业失去即时支付能力",
            "货币资金期末为零，企业已不具备支付能力",
            "现金储备枯竭，企业无力履行支付义务",
            "资金储备全部耗尽，企业支付链条面临断裂",
        }));
    }
    if (c1 < (in.yuan ? 10000.0 : 1.0)) {
        return Pick(Phrases({
            "现金储备几乎清零，短期支付能力丧失，依赖外部资金注入",
            "货币资金所剩无几，短期支付能力基本丧失，需依赖外部资金",
            "现金储备接近枯竭，企业短期内难以支付，亟需外部资金注入",
            "资金余额几近为零，短期支付能力丧失，依赖外部输血",
            "货币资金濒临耗尽，企业短期支付困难，需外部资金支持",
            "现金储备极度匮乏，短期偿付能力丧失，依赖外部融资",
            "账面现金几乎用尽，企业支付能力严重受限，需外部资金补充",
            "货币资金接近清零，短期支付能力丧失，需股东或外部资金注入",
            "现金储备所剩极少，企业短期支付能力基本丧失",
            "资金几近枯竭，企业短期支付依赖外部资金注入",
        }));
    }
    if (c0 == 0.0)
        return FirstCashText(statements, in, industry);
    if (FuzzyEqual(c1, c0)) {
        return Pick(Phrases({
            "企业在该期间内资金流入与流出保持平衡，经营、投资及筹资活动未显著改变货币资金存量",
            "企业本期资金收支基本平衡，货币资金存量未发生明显变化",
            "期内资金流入与流出相互抵消，货币资金规模保持稳定",
            "经营、投资及筹资活动的现金流动相抵，货币资金余额维持不变",
            "企业资金收付平衡，货币资金存量保持原有水平",
            "本期现金流入流出大致相当，货币资金未发生显著变动",
            "企业资金运转平稳，各项活动未改变货币资金存量",
            "货币资金期初期末持平，反映资金收支处于平衡状态",
        }));
    }
    const double split = in.yuan ? 10000000.0 : 1000.0;
    if ((c0 < split && c1 > 2.0 * c0) || (c0 >= split && c1 > 1.5 * c0))
        return CashJumpSource(in.figures);
    return LevelAnalysis(statements, item, in, industry);
}
