/*
 * Writes one sentence on other payables, looking at their share of total liabilities as well as
 * their change since the opening. A negative balance is answered first with reclassification
 * sentences. Otherwise each test that holds adds a numbered case, with limits that depend on the
 * industry, and a fallback case for the direction is added every time. One case is drawn and its
 * pool supplies the sentence, with percentages filled in where needed.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"
#include "textengine/statement_texts/liability_totals.h"

#include <QVector>

#include <cmath>

using namespace ItemTextSupport;

namespace {

// Share of total liabilities above which the balance is called too high, as a fraction: 0.4 means
// 40 %. BenchmarkValue looks the entry up by industry, so the order of the values matters.
const IndustryBenchmarkTable kShareThreshold = {0.4, 0.25, 0.3, 0.3, 0.4, 0.4, 0.25, 0.3, 0.1, 0.3};
// Relative change, in either direction, above which case 2 applies. The largest entry is 0.8, so a
// rise of more than 100 % exceeds the limit for every industry.
const IndustryBenchmarkTable kChangeThreshold = {0.5, 0.3, 0.4, 0.5, 0.75, 0.8, 0.4, 0.5, 0.2, 0.5};

// The total is needed only for the percentage in case 1, which the caller adds only when that
// total is not zero.
QString CaseText(int kase, double o, double c, double total)
{
    // Worked out for every case but inserted only for rises in cases 2 and 4. Both require a
    // nonzero opening, so a ratio over zero is not printed.
    const QString rise = FormatRatioPercent(c - o, o);
    switch (kase) {
    case 1:
        return Pick(FilledPool({
            "占负债合计比例高达 {1}，表明企业负债结构中非经营性负债（如关联方往来、押金暂收款等）占比畸高，需警惕资金往来合规性、债务结构合理性及潜在隐性负债风险",
            "其他应付款占负债合计 {1}，非经营性负债占比过高，需关注关联方往来合规性",
            "在负债合计中占比 {1}，非经营性负债比重偏高，需警惕隐性负债风险",
            "在总负债中高达 {1}，负债结构中关联方往来等占比畸高",
            "{1} 的占比，显示非经营性负债在负债结构中比重过大",
            "其他应付款占负债合计达 {1}，需关注资金往来合规性及债务结构合理性",
            "在总负债中 {1} 为其他应付款，非经营性负债占比畸高",
            "在总负债中占比 {1}，关联方往来、押金暂收等负债比重过高",
            "{1} 的高占比，表明负债结构中非经营性负债过于集中",
            "在总负债中占比达 {1}，需警惕潜在隐性负债风险",
            "其他应付款占负债合计 {1}，债务结构合理性有待关注",
        }, FormatRatioPercent(c, total)));
    // The change limit ignores direction, so a fall and a rise both arrive here and are told apart
    // first. Only the rise sentences carry a percentage.
    case 2:
        if (o > c) {
            return Pick(Phrases({
                "其他应付款同比大幅下降，表明企业减少了对关联方往来、押金暂收等非经营性负债的依赖，或清理了以往暂存应付款项",
                "其他应付款同比大幅下降，说明企业清理了关联方往来款项，非经营性负债规模明显收缩",
                "其他应付款明显减少，企业对暂收款、押金等非经营性资金的依赖降低",
                "其他应付款同比大幅减少，或为偿还关联方借款，负债结构得到优化",
                "其他应付款显著下降，表明企业归还了部分暂借款项，财务压力减轻",
                "其他应付款同比大幅下降，非经营性负债清理成效明显",
                "其他应付款大幅减少，企业减少了对外部往来资金的占用",
                "其他应付款同比显著下降，关联方资金往来规模收缩",
                "其他应付款明显下降，或因退还押金、保证金等款项",
                "其他应付款同比大幅减少，以往暂存应付款项已逐步清理",
                "其他应付款显著减少，非经营性负债压力明显缓解",
                "可能为偿还关联方借款或其他应付款项",
                "可能为退还押金或保证金",
                "可能为清理以往暂收款项",
                "可能为归还股东或关联方往来款",
                "可能为结清各类代收代付款项",
                "债务规模收缩",
                "负债减轻",
                "往来清理",
                "压力缓解",
                "结构优化",
            }));
        }
        return Pick(FilledPool({
            "同比增长 {1}，可能涉及关联方借款或履约保证金，需关注偿债期限",
            "增幅达 {1}，或与关联方借款、押金暂收增加有关，需关注偿还安排",
            "较期初大幅上涨 {1}，可能涉及关联方资金拆借，需关注偿债期限",
            "较期初大涨 {1}，或为收取的履约保证金增加",
            "较期初增幅达 {1}，非经营性负债上升，需关注到期安排",
            "{1} 的同比增幅，反映其他应付款明显扩大，需关注偿债期限",
            "同比增长 {1}，关联方往来及押金余额明显增加，需核实款项性质",
            "增幅达 {1}，关联方借款与保证金大幅上升，需核查资金来源",
            "较期初大幅上涨 {1}，关联方及押金类余额显著增加，需核实合规性",
            "较期初增幅达 {1}，关联方往来与保证金余额明显上升，需进一步核实",
        }, rise));
    // The percentage is the fall over the opening, turned round to be positive: 1000 to 50 is
    // reported as a decrease of 95 %.
    case 3:
        return Pick(FilledPool({
            "同比减少 {1}，非经营性负债大幅减少",
            "同比降幅达 {1}，非经营性负债几近清理完毕",
            "同比锐减 {1}，关联方往来款项大幅清理",
            "同比骤降 {1}，非经营性负债规模大幅收缩",
            "同比降幅 {1}，暂收款项基本清偿",
            "同比大幅减少 {1}，其他应付款接近结清",
            "同比减少超九成（{1}），非经营性负债大幅减少",
            "同比锐减 {1}，负债压力显著减轻",
            "同比骤降 {1}，前期暂借款项大部分已偿还",
            "同比降幅达 {1}，往来负债大幅减少",
            "同比大幅减少 {1}，非经营性负债基本清理",
        }, FormatRatioPercent(o - c, o)));
    case 4:
        return Pick(FilledPool({
            "同比增长 {1}，可能涉及关联方借款或履约保证金，需关注偿债期限",
            "同比狂飙 {1}，关联方借款或保证金大幅增加，需关注偿债期限",
            "增幅高达 {1}，非经营性负债成倍增长",
            "同比暴涨 {1}，需警惕关联方资金拆借风险",
            "同比激增 {1}，其他应付款规模翻倍，需关注偿还安排",
            "增幅达 {1}，可能涉及大额关联方借款",
            "{1} 的同比激增，反映非经营性负债急剧扩张",
            "同比狂飙 {1}，需核实款项性质及偿债期限",
            "同比激增 {1}，押金及暂收款项大幅增加",
            "增幅高达 {1}，需关注关联方往来的合规性",
        }, rise));
    case 5:
        return Pick(Phrases({
            "企业该会计期间内新增的非经营性负债（如关联方往来、押金暂收等）与偿还金额基本平衡，整体非经营性负债规模未发生明显变动",
            "其他应付款期初期末持平，非经营性负债规模稳定",
            "新增与偿还的非经营性负债基本相当，余额未变",
            "其他应付款规模保持不变，往来款项处于平衡状态",
            "非经营性负债增减相抵，整体规模稳定",
            "其他应付款余额未发生变化，关联方往来规模稳定",
        }));
    case 7:   // no opening balance: formed in the period, not a rise
        return Pick(Phrases({
            "本期形成其他应付款，可能涉及关联方往来或押金、保证金，需关注款项性质",
            "为本期新增的非经营性负债，需核实款项性质及偿还安排",
            "本期新发生其他应付款，或为收取的押金、保证金，需关注偿还期限",
        }));
    // Case 6, the fallback for a plain change. It gives direction without size, since it may be
    // drawn for a small move as well as a large one.
    default:
        if (o < c) {
            return Pick(Phrases({
                "其他应付款增长，可能涉及关联方借款或履约保证金，需关注偿债期限",
                "其他应付款有所增加，或与关联方往来有关",
                "其他应付款上升，需关注非经营性负债的偿还安排",
                "其他应付款增加，或为收取的押金、保证金增多",
                "其他应付款规模扩大，需关注款项性质",
                "其他应付款有所上升，非经营性负债增加",
            }));
        }
        return Pick(Phrases({
            "可能为偿还部分关联方借款",
            "或为退还部分押金、保证金",
            "可能为清理部分暂收款项",
            "非经营性负债有所减少",
            "或为归还部分往来款项",
            "其他应付款有所下降，往来负债减轻",
        }));
    }
}

} // namespace

QString FinancialTexts::LiabilityItemTextOtherPayables(const FinancialStatementSet &statements,
                                                       const StatementItem &item,
                                                       IndustryIndex industry) const
{
    const double o = item.opening;
    const double c = item.closing;
    const double total = ClosingTotalLiabilities(statements);
    // Comes before any ratio is formed, because shares and growth rates of a negative liability
    // would not describe debt.
    if (o < 0.0 || c < 0.0) {
        return Pick(Phrases({
            "根据《企业会计准则第 30 号 —— 财务报表列报》：其他应付款的借方余额（负数）属于企业的应收款项，不应在负债项目中列示，而应重分类至资产项目（如 “其他应收款”）",
            "其他应付款出现借方余额（负数），实质为应收款项，应重分类至 “其他应收款”",
            "负数余额属于企业债权，不应列示于负债，需重分类至其他应收款",
            "其他应付款为负数，应按准则重分类至资产项目（如 “其他应收款”）",
            "借方余额表明存在应收性质款项，应转列其他应收款",
            "负数不符合负债列报要求，需调整至其他应收款项目",
            "其他应付款借方余额应重分类为其他应收款，以准确反映债权债务",
            "余额为负，实质为应收款项，需在资产方列示",
            "出现负数余额，应按财务报表列报准则重分类至其他应收款",
            "借方余额不应在负债中列示，需转入 “其他应收款”",
            "其他应付款为负，需核查并重分类至资产项目",
        }));
    }
    const double shareThreshold = BenchmarkValue(kShareThreshold, industry);
    const double changeThreshold = BenchmarkValue(kChangeThreshold, industry);
    QVector<int> cases;
    // A share of no liabilities at all says nothing: left out then.
    if (total != 0.0 && c / total > shareThreshold)
        cases.append(1);
    // A zero opening has no relative change, so cases 2 to 4 are skipped and the share and
    // fallback cases remain.
    if (o != 0.0) {
        // Case 2 also needs a closing balance above this floor, 10000 when amounts are in yuan and
        // 1 otherwise. A balance that fell to nil thus misses case 2 but still qualifies for case
        // 3.
        const double above = IsYuan(statements.unit) ? 10000.0 : 1.0;
        if (c > above && std::fabs((c - o) / o) > changeThreshold)
            cases.append(2);
        // The cases may overlap. In yuan, a fall from 1000000 to 50000 is 95 %, so cases 2, 3 and
        // 6 are all in the draw, and case 1 joins them if the share is high.
        if (c < o && (o - c) / o > 0.9)
            cases.append(3);
        if (c > o && (c - o) / o > 1.0)
            cases.append(4);
    }
    // Added without a condition, so the list is never empty when a position is drawn. Statements
    // without opening balances take case 7 before the balances are compared, since a rise from a
    // missing figure would be misleading.
    cases.append(!statements.HasOpeningBalances() ? 7 : FuzzyEqual(o, c) ? 5 : 6);
    const int kase = cases.at(PickPosition(cases.size()));
    return CaseText(kase, o, c, total);
}
