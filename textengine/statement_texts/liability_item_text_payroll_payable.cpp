/*
 * Writes one sentence on payroll payable from its change, its share of current liabilities, and
 * its pace against revenue and total assets. A negative closing, an unchanged balance and a nil
 * opening are each answered at once, in that order. For other balances several independent tests
 * each add a numbered case, using limits that depend on the industry. One case is drawn, and its
 * pool is filled with the line's name or a percentage where the sentence needs it.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <QVector>

#include <cmath>

using namespace ItemTextSupport;

namespace {

// Share of current liabilities below which payroll counts as light. Each value is lower than the
// one at the same position in the ceiling table, and must stay so for the range between them to
// mean normal.
const IndustryBenchmarkTable kShareFloor = {0.05, 0.08, 0.1, 0.08, 0.05, 0.12, 0.1, 0.1, 0.1, 0.1};
// Share above which payroll counts as heavy, read for the same industry as the floor.
const IndustryBenchmarkTable kShareCeiling = {0.2, 0.25, 0.3, 0.15, 0.15, 0.25, 0.2, 0.3, 0.3, 0.3};
// Relative change that separates a large move (case 1) from a moderate one (case 2). Like the two
// tables above, it is read by industry, so its values must keep their order.
const IndustryBenchmarkTable kChangeThreshold = {0.3, 0.3, 0.3, 0.4, 0.2, 0.5, 0.3, 0.3, 0.2, 0.25};

// The name goes into the sentences of cases 1 and 2, so they suit either line name that is sent
// here.
QString CaseText(int kase, double o, double c, double currentLiabilities, const QString &name)
{
    // Formed even when current liabilities are zero, but only cases 5 to 7 insert it, and the
    // caller adds those only for a nonzero total.
    const QString share = FormatRatioPercent(c, currentLiabilities);
    switch (kase) {
    case 1:
        // The limit was tested on the size of the change alone, so direction has to be settled
        // here. The sentences give no percentage, unlike those of case 2.
        if (o > c) {
            return Pick(FilledPool({
                "{1}同比大幅减少，人力成本得到缩减",
                "{1}同比大幅下降，人力成本明显降低",
                "{1}同比显著减少，薪酬负债压力减轻",
                "{1}同比大幅缩减，或因裁员、降薪所致",
                "{1}同比大幅减少，应付未付薪酬明显下降",
                "{1}同比锐减，人力成本压缩明显",
                "{1}同比大幅降低，或为集中支付前期欠薪",
                "{1}同比大幅下降，人员规模或有所收缩",
                "{1}同比显著下降，薪酬支付较为及时",
                "{1}同比大幅减少，需关注人员稳定性",
                "{1}同比大幅缩减，人力成本负担减轻",
            }, name));
        }
        return Pick(FilledPool({
            "{1}同比大幅增加，通常可以说明企业人力成本上升",
            "{1}同比大幅增长，人力成本明显上升",
            "{1}同比显著增加，薪酬负债压力加大",
            "{1}同比大幅上升，或因扩招、涨薪所致",
            "{1}同比大幅增加，应付未付薪酬明显增多",
            "{1}同比激增，人力成本快速上升",
            "{1}同比大幅提高，或为计提奖金尚未发放",
            "{1}同比大幅增长，人员规模或有所扩大",
            "{1}同比显著上升，需关注薪酬支付能力",
            "{1}同比大幅增加，需警惕拖欠薪酬风险",
            "{1}同比大幅攀升，人力成本负担加重",
        }, name));
    // The moderate change, with the name as {1} and the percentage as {2}. A fall is measured as o
    // - c so that it prints as a positive figure: 100 to 80 is a decrease of 20 %.
    case 2:
        if (o > c) {
            return Pick(FilledPool({
                "{1}同比减少{2}，人力成本得到一定程度压缩",
                "{1}同比下降 {2}，人力成本有所降低",
                "{1}同比减少 {2}，薪酬负债有所减轻",
                "{1}同比降低 {2}，人力成本小幅压缩",
                "{1}同比降幅 {2}，薪酬支付较为及时",
                "{1}同比缩减 {2}，人力成本一定程度下降",
                "{1}同比下降 {2}，应付未付薪酬减少",
                "{1}同比减少 {2}，人力成本得到控制",
                "{1}同比降低 {2}，薪酬负债压力缓解",
                "{1}同比降幅 {2}，人力成本有所压缩",
                "{1}同比缩减 {2}，薪酬负债规模下降",
            }, name, FormatRatioPercent(o - c, o)));
        }
        return Pick(FilledPool({
            "{1}同比增加{2}，人力成本一定程度上升",
            "{1}同比增长 {2}，人力成本有所上升",
            "{1}同比增加 {2}，薪酬负债有所增加",
            "{1}同比上涨 {2}，人力成本小幅增加",
            "{1}同比提升 {2}，薪酬水平有所提高",
            "{1}同比增幅 {2}，人力成本一定程度增长",
            "{1}同比提高 {2}，应付未付薪酬增加",
            "{1}同比增长 {2}，人力投入有所加大",
            "{1}同比增加 {2}，薪酬负债小幅上升",
            "{1}同比上涨 {2}，人力成本温和增长",
            "{1}同比提升 {2}，薪酬负债规模扩大",
        }, name, FormatRatioPercent(c - o, std::fabs(o))));
    // Revenue and assets both grew and payroll grew more slowly than revenue, which is what lets
    // these sentences call the increase proportionate.
    case 3:
        return Pick(Phrases({
            "人力成本随业务扩张正常增长",
            "薪酬负债增长低于营收增长，人力投入与业务扩张匹配",
            "业务规模扩大带动人力成本合理增长",
            "人力成本增幅低于收入增幅，用工效率提升",
            "薪酬负债随业务扩张稳步增加",
            "营收与资产同步增长，人力成本增长合理",
            "人力成本随经营规模扩大而增加，增速可控",
            "业务扩张带动用工需求增长，薪酬增长适度",
            "人力成本增长与业务发展相匹配",
            "薪酬负债增加源于业务扩张，属正常增长",
            "收入增速快于薪酬增速，人力资源利用效率提高",
        }));
    // The mirror of case 3: revenue, assets and payroll all fell, and revenue fell faster than
    // payroll.
    case 4:
        return Pick(Phrases({
            "业务收缩导致人力成本下降",
            "营收与资产下降，人力成本随之减少",
            "业务规模收缩带动薪酬负债下降",
            "经营规模缩小，人力成本相应降低",
            "收入下降幅度大于薪酬下降幅度，需关注人效变化",
            "业务收缩导致用工减少，薪酬负债下降",
            "人力成本随业务规模收缩而减少",
            "营收下滑，企业压缩人力成本",
            "业务萎缩带动应付薪酬减少",
            "经营收缩导致人力投入下降",
            "业务规模下降，薪酬负债随之减少",
        }));
    case 5:
        return Pick(FilledPool({
            "占流动负债比例仅 {1}，表明企业薪酬负债压力较小、短期支付义务集中于其他负债",
            "占流动负债 {1}，薪酬负债占比较低，支付压力小",
            "占流动负债仅 {1}，薪酬负债规模较小",
            "占流动负债 {1}，短期支付义务主要集中于其他负债",
            "占流动负债 {1}，薪酬负债压力较轻",
            "占流动负债仅 {1}，薪酬支付压力不大",
            "占流动负债 {1}，比重偏低，薪酬负担较轻",
            "占流动负债 {1}，薪酬负债占比低于行业水平",
            "占流动负债仅 {1}，短期薪酬支付压力较小",
            "占流动负债 {1}，薪酬负债对短期偿债影响有限",
            "占流动负债 {1}，人力成本负债占比较小",
        }, share));
    case 6:
        return Pick(FilledPool({
            "占流动负债 {1}，可能存在拖欠员工薪酬问题，影响运营稳定性",
            "占流动负债 {1}，薪酬负债占比偏高，需关注薪酬支付能力",
            "占流动负债 {1}，或存在欠薪风险",
            "占流动负债 {1}，应付薪酬比重过高，需警惕拖欠工资",
            "占流动负债 {1}，薪酬支付压力较大",
            "占流动负债 {1}，高于行业正常水平，需关注员工稳定性",
            "占流动负债 {1}，人力成本负债偏重",
            "占流动负债 {1}，可能存在延迟发放薪酬的情况",
            "占流动负债 {1}，薪酬负债占比过高，影响短期偿债",
            "占流动负债 {1}，需关注欠薪对运营稳定性的影响",
            "占流动负债 {1}，薪酬负债比重较大，支付压力突出",
        }, share));
    case 7:
        return Pick(FilledPool({
            "在流动负债中占比 {1} 属于正常水平，表明企业薪酬负债规模与短期经营活动匹配，人力成本支出处于行业合理区间",
            "流动负债中占比 {1} 处于合理区间，薪酬负债规模适中",
            "流动负债中占比 {1} 属正常水平，人力成本支出合理",
            "流动负债中占比 {1} 符合行业水平，薪酬负债与经营匹配",
            "流动负债中占比 {1} 较为合理，薪酬支付压力适中",
            "流动负债中占比 {1} 处于行业正常范围",
            "流动负债中占比 {1} 适中，人力成本负债结构合理",
            "流动负债中占比 {1} 属于合理水平，薪酬负债可控",
            "流动负债中占比 {1} 正常，薪酬负债与短期经营相匹配",
            "流动负债中占比 {1} 在行业合理区间内",
            "流动负债中占比 {1} 处于正常水平，人力成本支出合理",
        }, share));
    // Case 8 and the default, case 9, rest on direction alone. They explain the move by pay
    // accrued against pay disbursed, so they fit a change of any size.
    case 8:
        return Pick(Phrases({
            "应付未付的职工薪酬增加，可能因薪资调整、计提奖金或尚未支付的福利等导致负债累积",
            "应付薪酬增加，或因计提奖金尚未发放",
            "期末应付未付薪酬增多，或与薪资上调有关",
            "应付职工薪酬增加，尚未支付的福利有所累积",
            "计提的薪酬多于实际支付，负债有所累积",
            "应付未付工资增加，或因发放时间差所致",
            "薪酬负债增加，或为年终奖金计提未发",
            "应付未付薪酬累积，需关注按时发放",
            "应付薪酬上升，或因员工人数增加",
            "计提薪酬增长快于发放，负债规模上升",
            "应付未付的职工薪酬有所增加，需确保按期支付",
        }));
    default:
        return Pick(Phrases({
            "表明企业本期支付的职工薪酬超过计提金额，或因裁员、降薪等导致应付未付薪酬负债减少",
            "本期支付薪酬多于计提，应付薪酬下降",
            "应付未付薪酬减少，或因集中发放前期奖金",
            "薪酬负债减少，或与人员精简有关",
            "本期发放的薪酬超过计提金额，负债减少",
            "应付薪酬下降，或因降薪、减员所致",
            "前期应付未付薪酬已部分支付",
            "应付职工薪酬减少，薪酬发放较为及时",
            "支付金额超过计提金额，应付薪酬负债下降",
            "应付未付薪酬减少，员工薪酬按时发放",
            "本期清偿了部分应付薪酬，负债规模下降",
        }));
    }
}

} // namespace

QString FinancialTexts::LiabilityItemTextPayrollPayable(const FinancialStatementSet &statements,
                                                        const StatementItem &item,
                                                        IndustryIndex industry) const
{
    const double o = item.opening;
    const double c = item.closing;
    const QString &name = item.name;
    // Only the closing is tested for a negative value. A negative opening followed by a closing of
    // zero or more goes on to the tests below.
    if (c < 0.0) {
        return Pick(FilledPool({
            "期末{1}为负数，说明企业实际支付的职工薪酬超过了已计提金额，或存在代垫款项、核算错误等导致科目余额异常",
            "期末{1}为负数，或因多发薪酬、提前支付奖金导致",
            "{1}期末负数，反映实际发放金额超过计提金额",
            "{1}负余额，可能存在代垫款项或核算差错",
            "期末{1}出现负数，需核查薪酬计提是否充分",
            "{1}负数，表明支付的职工薪酬超过应付金额",
            "期末{1}小于零，或因预付员工款项挂账所致",
            "{1}负余额，需关注薪酬核算的准确性",
            "期末{1}为负，可能存在计提不足或科目使用错误",
            "{1}负数，说明科目余额异常，需及时调整",
            "期末{1}为负数，实际支付超过计提，需进行账务调整",
        }, name));
    }
    // Tested before the nil opening, so balances that FuzzyEqual accepts as the same are reported
    // as held level and not as newly formed. Each sentence uses either the name or the amount. The
    // closing stands for both dates, and WanAmount is told whether the unit is yuan.
    if (FuzzyEqual(o, c)) {
        return Pick(FilledPool({
            "维持{2}万元不变，说明企业当期计提的职工薪酬金额与实际支付金额一致，且无前期余额调整等影响科目余额的变动因素",
            "保持{2}万元不变，当期计提与发放的职工薪酬基本相等",
            "{1}期初期末持平，薪酬计提与支付保持平衡",
            "维持{2}万元一致，当期薪酬计提与发放相互抵消",
            "{1}期初期末一致，人力成本负债保持稳定",
            "保持{2}万元一致，薪酬负债规模未变",
            "{1}期初期末持平，未发生余额调整",
            "维持{2}万元不变，薪酬发放节奏稳定",
            "{1}期初期末一致，计提与支付金额相当",
            "保持{2}万元不变，职工薪酬负债无增减",
            "{1}期初期末持平，人员与薪酬水平保持稳定",
        }, name, WanAmount(c, IsYuan(statements.unit))));
    }
    // Payroll formed in the period has no rate of change. Returning here also means that o is a
    // nonzero divisor in everything below.
    if (o == 0.0) {
        return Pick(Phrases({
            "说明企业当期计提了职工薪酬但尚未全部支付，形成了新的应付薪酬负债",
            "当期计提的职工薪酬尚未支付，形成应付薪酬负债",
            "新增应付职工薪酬，或为期末计提尚未发放的工资",
            "期末形成应付薪酬，属于正常的计提未付",
            "当期已计提薪酬但尚未发放，形成新的负债",
            "新增应付薪酬负债，或为年终奖等尚未支付",
            "期末产生应付职工薪酬，工资发放存在时间差",
            "当期计提的工资、奖金尚未全部支付",
            "新形成应付薪酬，需按时足额发放",
            "期末出现应付薪酬余额，或为次月发放的当月工资",
            "当期计提职工薪酬未全部支付，形成应付负债",
        }));
    }

    QVector<int> cases;
    // Exactly one of the two is added. With a limit of 0.3, 100 to 140 gives case 1 and 100 to 120
    // gives case 2. After a negative opening the change is at least 100 %, above every limit in
    // the table, so that is case 1.
    cases.append(std::fabs((c - o) / o) > BenchmarkValue(kChangeThreshold, industry) ? 1 : 2);
    const StatementFigures &income = statements.figures;
    const double assetsClosing = statements.Amount(QStringLiteral("资产合计"), false);
    const double assetsOpening = statements.Amount(QStringLiteral("资产合计"), true);
    const double revenue1 = income.Line(IncomeLine::Revenue).current;
    const double revenue0 = income.Line(IncomeLine::Revenue).comparison;
    // Both growth comparisons need earlier figures, and revenue0 and assetsOpening are divisors,
    // so a zero in either one skips cases 3 and 4.
    if (income.HasComparisonPeriod() && assetsOpening != 0.0 && revenue0 != 0.0) {
        const double revenueGrowth = (revenue1 - revenue0) / revenue0;
        const double payrollGrowth = (c - o) / o;
        // Revenue from 100 to 120 grows by 0.2 and payroll from 10 to 11 by 0.1, so with growing
        // assets case 3 is added. The tests for growth above zero are not idle: revenue from -100
        // to 50 rises, yet its rate is -1.5, and such a base is rejected.
        if (revenue1 > revenue0 && assetsClosing > assetsOpening && c > o && revenueGrowth > 0.0
            && payrollGrowth > 0.0 && revenueGrowth > payrollGrowth
            && (assetsClosing - assetsOpening) / assetsOpening > 0.0)
            cases.append(3);
        const double revenueDecline = (revenue0 - revenue1) / revenue0;
        const double payrollDecline = (o - c) / o;
        // Revenue from 100 to 80 falls by 0.2 and payroll from 10 to 9 by 0.1, so with shrinking
        // assets case 4 is added. It needs o > c where case 3 needs c > o, so the two cannot both
        // be in the list.
        if (revenue0 > revenue1 && assetsOpening > assetsClosing && o > c
            && (assetsOpening - assetsClosing) / assetsOpening > 0.0 && payrollDecline > 0.0
            && revenueDecline > 0.0 && revenueDecline > payrollDecline)
            cases.append(4);
    }
    const double currentLiabilities = statements.Amount(QStringLiteral("流动负债合计"), false);
    // Without current liabilities there is no share to judge, and none of cases 5 to 7 is added.
    if (currentLiabilities != 0.0) {
        const double share = c / currentLiabilities;
        // Exactly one of the three applies, and a share equal to either limit counts as normal.
        // With a floor of 0.1 and a ceiling of 0.3, a payroll of 5 against 100 gives case 5, 20
        // gives case 7 and 35 gives case 6.
        if (share < BenchmarkValue(kShareFloor, industry))
            cases.append(5);
        else if (share > BenchmarkValue(kShareCeiling, industry))
            cases.append(6);
        else
            cases.append(7);
    }
    // Unchanged balances have already returned, so whatever is not a rise is treated as a fall.
    // Together with case 1 or 2 this puts at least two entries in the list, and at most four when
    // the growth and share tests add theirs.
    cases.append(c > o ? 8 : 9);
    const int kase = cases.at(PickPosition(cases.size()));
    return CaseText(kase, o, c, currentLiabilities, name);
}
