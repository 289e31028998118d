/*
 * Writes one sentence on how advance receipts moved between the opening and closing balance. A
 * negative balance at either date and a balance newly formed from nil are answered at once.
 * Otherwise the size of the change and its direction each contribute a numbered case, one of them
 * is drawn, and that number selects the sentence pool. A draw may therefore speak of the size or
 * just of the direction.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <QVector>

#include <cmath>

using namespace ItemTextSupport;

namespace {

// The single-precision 0.3 of the change bands: a change of exactly 30 % is slight.
const double kModerateBand = static_cast<double>(0.3f);

// Shared by case 4 and by case 3 when the balances are exactly equal, so both entries in the list
// lead to the same wording.
QStringList UnchangedPool()
{
    return Phrases({
        "企业本期预收款的增减变动相互抵消，预收款规模未发生实质性变化，处于稳定的业务模式或市场需求状态",
        "预收款期初期末持平，业务模式与市场需求保持稳定",
        "预收款规模未发生变化，新增预收与结转收入相互抵消",
        "本期预收款增减相抵，余额保持不变",
        "预收款余额稳定，客户预付模式未发生变化",
        "预收款规模维持原有水平，业务状态平稳",
        "本期新收预收款与确认收入金额相当，预收款余额未变",
    });
}

// Expects a case number that the caller has matched to o and c. Cases 2 and 3 are bands of size
// and still have to test direction here.
QString CaseText(int kase, double o, double c)
{
    // Computed before the case is known, but inserted only for rises in cases 1 and 3. With o at
    // zero the only case left is 4, which does not use it.
    const QString rise = FormatRatioPercent(c - o, o);
    switch (kase) {
    // Always a rise: with neither balance negative, a fall cannot exceed 100 %. For example, 100
    // to 250 is reported as a rise of 150 %.
    case 1:
        return Pick(FilledPool({
            "增幅 {1}，客户预收款大幅增加可能反映业务转向高预收款模式，但也可能隐含履约风险",
            "增幅达 {1}，预收款大幅增加，需关注后续履约风险",
            "预收款同比大增 {1}，或隐含较大的履约压力",
            "{1} 的增幅显示客户预收款大幅提升，需警惕履约风险",
            "预收款飙升 {1}，需关注交付能力与履约风险",
            "客户预收款以 {1} 的幅度增长，履约义务明显加重",
            "预收款同比增长 {1}，企业或转向预收款销售模式以改善现金流",
            "增幅达 {1}，客户预付比例提高，有助于缓解资金压力",
            "{1} 的增幅显示客户预收款显著增加，企业现金流得到改善",
            "预收款同比大增 {1}，业务模式或转向先款后货，现金流更为充裕",
            "预收款飙升 {1}，企业借助预收款模式缓解资金占用",
            "增幅 {1}，预收款模式扩大，有利于改善经营现金流",
        }, rise));
    case 2:
        // Covers changes above 30 % and up to 100 % in either direction, so a balance falling to
        // nil is described here.
        if (c > o) {
            return Pick(Phrases({
                "同比大幅增加，客户预付款模式持续，需关注履约压力",
                "同比明显增加，需关注履约压力",
                "大幅增长，客户预付款增多",
                "同比显著增加，预收款模式延续",
                "明显上升，履约义务有所增加",
                "同比大幅增加，或因销售政策调整，客户预付比例提高",
                "同比明显增长，可能源于市场需求旺盛，客户预付意愿增强",
                "大幅增加，或因企业推行预收款销售政策",
                "同比显著上升，可能与产品供不应求、客户提前付款有关",
                "明显增加，或因客户预付意愿提升及市场需求扩大",
                "同比大幅增长，可能源于销售政策收紧赊销、要求客户预付",
            }));
        }
        return Pick(Phrases({
            "大幅减少，债务压力显著缓解",
            "同比大幅下降，履约压力减轻",
            "明显减少，预收款规模收缩",
            "大幅下降，履约义务减少",
            "同比显著减少，客户预付款下降",
            "明显下降，预收负债压力缓解",
            "同比显著下降，或因前期预收款已结转收入",
            "同比显著下降，或因销售政策放宽、减少预收要求",
            "同比显著下降，或因市场需求减弱，客户预付意愿降低",
            "同比显著下降，或因大额订单交付完毕",
            "同比显著下降，或因客户结构变化，预付比例降低",
            "同比显著下降，或因企业议价能力减弱",
        }));
    case 3:
        if (c > o) {
            return Pick(FilledPool({
                "增幅 {1}，客户预收款小幅增长，反映部分业务仍采用预收款模式，但规模有限",
                "增幅达 {1}，预收款小幅增加，预收模式规模有限",
                "同比增长 {1}，客户预收款略有增加",
                "{1} 的增幅表明客户预收款略有增长，预收款模式延续",
                "小幅增长 {1}，部分业务仍采用预收款模式",
                "预收款同比增加 {1}，增长幅度有限",
                "客户预付款增加，市场需求或服务预收款模式持续",
                "客户预付款略有增长，预收款模式保持稳定",
                "客户预付款小幅上升，部分业务仍需客户预付",
                "客户预付款有所增加，市场需求较为平稳",
                "客户预付款稳中有升，预收业务持续开展",
                "客户预付款小幅增加，反映客户付款意愿保持稳定",
            }, rise));
        }
        if (c < o) {
            return Pick(Phrases({
                "企业本期预收款规模略有下降，或因部分业务预收款模式调整、市场需求短期波动或客户预付款节奏变化所致",
                "预收款小幅减少，或因部分业务预收模式调整",
                "客户预付款略有下降，可能与市场需求短期波动有关",
                "预收款规模小幅收缩，或因客户预付节奏变化",
                "本期预收款略有减少，整体变化不大",
                "预收款小幅下降，或为前期预收款正常结转收入",
            }));
        }
        return Pick(UnchangedPool());  // no change at all reads as unchanged
    case 4:
        return Pick(UnchangedPool());
    // This pool and the next give no percentage and no degree, because they are offered for a
    // change of any size in their direction.
    case 5:
        return Pick(Phrases({
            "客户预付款模式持续，需关注履约压力",
            "预收款增加，需关注后续履约义务",
            "客户预付款增多，履约压力有所上升",
            "预收款模式延续，需做好履约安排",
            "预收款规模扩大，需关注交付能力",
        }));
    default:
        return Pick(Phrases({
            "客户预收款减少，市场需求或销售政策调整",
            "预收款下降，或因市场需求变化",
            "客户预付款减少，可能与销售政策调整有关",
            "预收款规模收缩，需关注市场需求变化",
            "客户预收款下降，前期预收或已结转收入",
            "预收款减少，客户预付意愿有所降低",
        }));
    }
}

} // namespace

QString FinancialTexts::LiabilityItemTextAdvanceReceipts(const FinancialStatementSet &statements,
                                                         const StatementItem &item,
                                                         IndustryIndex /*industry*/) const
{
    const double o = item.opening;
    const double c = item.closing;
    // Has to come first: the size bands below assume that neither balance is negative, and these
    // sentences concern reclassification, not growth.
    if (o < 0.0 || c < 0.0) {
        return Pick(Phrases({
            "报表中列示负数，需重分类至应收账款项目，以准确反映企业资产负债状况",
            "出现负数余额，应重分类至应收账款项目列示",
            "余额为负数，实质为应收款项，需重分类至应收账款",
            "列示为负数，需调整至应收账款项目，以真实反映资产负债状况",
            "负数余额表明存在应收性质款项，应重分类至应收账款",
            "报表中出现负数，需将其重分类至应收账款以准确列报",
            "余额为负，需按规定重分类至应收账款项目",
            "出现负值，应将负数部分重分类至应收账款，避免负债列报失真",
            "负数余额需重分类至应收账款项目，以准确反映企业债权债务",
            "列示负数不符合列报要求，需重分类至应收账款",
            "余额出现负数，需重分类至应收账款项目，确保资产负债列报准确",
        }));
    }
    // A positive closing with no opening has no percentage change, so it is answered here. After
    // this, a zero opening goes with no positive closing.
    if (c > 0.0 && !(o > 0.0)) {
        return Pick(FormedPool(statements, Phrases({
            "首次出现正数，客户预付款模式逐步建立",
            "首次形成余额，企业开始采用预收款模式",
            "期末首次出现预收款，客户预付模式初步建立",
            "由无到有，客户开始预付货款",
            "首次出现预收款项，预收款销售模式逐步形成",
            "期末新增预收款，企业开始向客户收取预付款",
            "首次产生预收余额，客户预付款业务逐步展开",
            "首次出现正数余额，预收模式开始建立",
            "期初为0、期末形成余额，客户预付款模式初步形成",
            "首次出现客户预付款，企业议价能力或有所提升",
            "首次形成预收款，业务中预收环节逐步建立",
        })));
    }
    // Collects up to two entries, one for size and one for direction. A move from 100 to 140 gives
    // cases 2 and 5, and a move from 100 to 80 gives cases 3 and 6.
    QVector<int> cases;
    if (o != 0.0) {
        const double n = std::fabs((c - o) / o);
        cases.append(n > 1.0 ? 1 : (n > kModerateBand ? 2 : 3));
    }
    // The tolerant comparison goes first, so balances that FuzzyEqual accepts as the same add the
    // unchanged case and not a direction.
    if (FuzzyEqual(o, c))
        cases.append(4);
    else if (o < c)
        cases.append(5);
    else if (c < o)
        cases.append(6);
    if (cases.isEmpty())
        return QString();  // only for values that are not numbers
    const int kase = cases.at(PickPosition(cases.size()));
    return CaseText(kase, o, c);
}
