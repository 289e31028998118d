/*
 * Builds the tax-risk sentences for inventory from three comparisons: its share of current assets,
 * its movement between the two balances, and that movement against revenue. The share check comes
 * first and is independent of the rest, so its sentence can join any of the three movement
 * branches that follow. Inside the growth and decline branches, revenue is consulted only when a
 * comparison period exists, and extra sentences on input VAT depend on the taxpayer type. Every
 * branch also has three unconditional groups, so there is material even when no ratio test passes.
 * The list then goes through TrimTo and is returned.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/number_format.h"
#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

#include <cmath>

using namespace TaxRiskSupport;

namespace {

// The share of inventory in current assets above which it stands out.
constexpr float kInventoryShareLine[] = {0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.2f, 0.2f, 0.5f, 0.2f, 0.5f};

} // namespace

// Balances, current assets and the threshold are compared directly with one another, so
// openingAmount and closingAmount must be in the unit of the statements. The last parameter is
// unnamed and has no effect.
QStringList TaxRiskTexts::AssetItemTaxRiskInventory(const FinancialStatementSet &statements, double openingAmount,
                                                   double closingAmount, IndustryIndex industry, int taxpayerType,
                                                   int)
{
    const bool yuan = IsYuan(statements.unit);
    // The same limit of 30 万 written in either unit, so that amounts can be compared without
    // converting them. It serves three purposes below: a high closing balance, a large increase
    // and a large decrease. All those tests are strict, so exactly 30 万 counts as not large.
    const double threshold = yuan ? 300000.0 : 30.0;
    // The row is looked up by its Chinese label, so this text has to match the label used in the
    // statements.
    const double currentAssets = statements.Amount(QStringLiteral("流动资产合计"), false);
    // The check keeps the index from reading past the table. An industry at or beyond
    // kIndustryCount gets a line of 0.0, which lets any positive share through. The table must
    // hold an entry for each index below kIndustryCount, in the same order as the industries.
    const double line = industry < kIndustryCount ? static_cast<double>(kInventoryShareLine[industry]) : 0.0;
    const StatementFigures &figures = statements.figures;
    // The current and comparison figures of the same income line form the revenue trend. They are
    // used only after HasComparisonPeriod has been checked.
    const double currentRevenue = figures.Line(IncomeLine::Revenue).current;
    const double previousRevenue = figures.Line(IncomeLine::Revenue).comparison;
    // Gates the two groups on input VAT and the one on goods used for staff welfare. Input VAT is
    // deducted by general VAT taxpayers, so those sentences would not fit another type.
    const bool general = taxpayerType == 1;

    const QString opening = WanText(yuan, openingAmount);
    const QString closing = WanText(yuan, closingAmount);
    // The two differences are mirror images, and each is used only in the branch where it is
    // positive. That lets the tests against the threshold work without taking absolute values.
    const double increase = closingAmount - openingAmount;
    const double decreaseAmount = openingAmount - closingAmount;
    // Negative or zero unless inventory fell, and printed only in the decline branch, after 下降 or
    // 减少.
    const QString decrease = WanText(yuan, decreaseAmount);

    QStringList result;
    // The zero test has to come first, as it protects the division. Example in yuan: a closing
    // balance of 400000 and current assets of 1000000 give 0.4, which passes a line of 0.2 but not
    // one of 0.5. The test is strict, so a share equal to the line adds nothing.
    if (currentAssets != 0.0 && closingAmount / currentAssets > line) {
        // Takes numerator and denominator separately, and uses the same pair as the test above, so
        // the printed percentage agrees with the decision.
        const QString share = FormatRatioPercent(closingAmount, currentAssets);
        // Decides only the wording, since the share has already been found high. With 400000 yuan
        // the closing balance itself is also called high; with 200000 out of 500000 the share is
        // again 0.4, but the amount stays under the limit and the other group is used.
        if (closingAmount > threshold) {
            AppendDrawn(result, {
                QStringLiteral("期末存货 ") + closing + QStringLiteral(" 万金额偏高，占流动资产的比例来到了 ") + share + QStringLiteral(" 也高于行业正常水平，极有可能存在账实不符（如账多实少），进而被认定为隐瞒销售收入、虚增成本等税务风险"),
                QStringLiteral("期末存货 ") + closing + QStringLiteral(" 万元金额偏高，占流动资产比例达 ") + share + QStringLiteral(" 且超出行业正常水平，存在账实不符（如账存实少）的较大可能，易被认定为隐瞒销售收入、虚增成本等税务风险"),
                QStringLiteral("期末存货 ") + closing + QStringLiteral(" 万元处于偏高状态，占流动资产比例升至 ") + share + QStringLiteral("，高于行业常规水平，极可能出现账实不符（如账面多于实际），进而面临被认定为隐瞒销售收入、虚增成本等税务风险"),
                QStringLiteral("期末存货 ") + closing + QStringLiteral(" 万元金额偏高，占流动资产比例达 ") + share + QStringLiteral("，超出行业正常水平，账实不符（如账多实少）的可能性极大，可能因此被认定为存在隐瞒销售收入、虚增成本等税务问题"),
                QStringLiteral("期末存货 ") + closing + QStringLiteral(" 万元金额偏高，占流动资产比例为 ") + share + QStringLiteral(" 且高于行业正常水平，极有可能存在账实不符（如账面多于实际），进而被判定为隐瞒销售收入、虚增成本等税务风险"),
                QStringLiteral("期末存货 ") + closing + QStringLiteral(" 万元金额偏高，占流动资产比例达 ") + share + QStringLiteral("，高于行业正常水平，账实不符（如账存实少）的概率极高，易被认定为存在隐瞒销售收入、虚增成本等税务风险"),
            });
        } else {
            // Leaves out the closing amount on purpose of sense: the balance is not above the
            // threshold, so only the share can be called high here.
            AppendDrawn(result, {
                QStringLiteral("存货占流动资产比例达 ") + share + QStringLiteral(" 且占比偏高，可能存在账实不符（如账多实少），进而被认定为隐瞒销售收入、虚增成本等税务风险"),
                QStringLiteral("存货占流动资产比例达 ") + share + QStringLiteral(" 且占比偏高，可能存在账实不符（如账多实少），或被认定为存在隐瞒销售收入、虚增成本等税务问题"),
                QStringLiteral("存货占流动资产比例为 ") + share + QStringLiteral("，属占比偏高，可能存在账实不符（如账多实少），进而面临被认定为隐瞒销售收入、虚增成本等税务风险"),
                QStringLiteral("当存货占流动资产比例达 ") + share + QStringLiteral(" 且占比偏高时，可能存在账实不符（如账多实少），或被判定为存在隐瞒销售收入、虚增成本等税务问题"),
                QStringLiteral("存货占流动资产比例达 ") + share + QStringLiteral(" 且占比偏高，可能存在账实不符（如账多实少），由此可能被认定为隐瞒销售收入、虚增成本等税务风险"),
                QStringLiteral("存货占流动资产比例 ") + share + QStringLiteral(" 且占比偏高，可能存在账实不符（如账多实少），或导致被认定为隐瞒销售收入、虚增成本等税务问题"),
            });
        }
    }

    // Revenue growth against inventory movement, only with the reporting
    // period in the first column and both bases non-zero.
    const auto revenueGrowthText = [&] {
        // Wrapped in a lambda so that the percentage is formatted only in the two branches that
        // print it, both of which have already ruled out a previous revenue of zero. The absolute
        // value as base keeps the sign tied to the direction: from -100 to 50 is 150 / 100, a rise
        // of 150%, where a signed base would show a fall.
        return FormatRatioPercent(currentRevenue - previousRevenue, std::fabs(previousRevenue));
    };
    // Worked out before any check for zero. With a previous revenue of zero the floating-point
    // division gives an infinity or NaN, which does no harm as long as each use stays behind the
    // test previousRevenue != 0.0. Keep that test to the left of the && in both places below.
    const double revenueGrowthRatio = (currentRevenue - previousRevenue) / std::fabs(previousRevenue);

    // Growth, decline and no change exclude one another. Equality is exact on the raw amounts, so
    // a tiny difference is treated as a movement.
    if (closingAmount > openingAmount) {
        // Without a comparison period there is no revenue trend to set against inventory, so this
        // whole block is skipped and the general groups further down still apply.
        if (figures.HasComparisonPeriod()) {
            // Measures the absolute rise, not the percentage. It picks between the 较大 and 有限
            // wordings in the next two cases; the third case compares rates and does not use it.
            const bool large = increase > threshold;
            // The cases run from falling through flat to rising revenue. The first two need no
            // guard against zero, because they compare amounts directly and their sentences print
            // no percentage.
            if (previousRevenue > currentRevenue) {
                if (large) {
                    // All six strings are put together before AppendDrawn runs, so every wording
                    // must be true for this case. Here each one says both that the rise is large
                    // and that revenue fell.
                    AppendDrawn(result, {
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增长至 ") + closing + QStringLiteral(" 万，增长金额较大而营收却反而下降，存在虚增存货成本以少缴税款的风险"),
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，增长金额较大而营收反降，存在虚增存货成本以少缴税款的风险"),
                        QStringLiteral("营收下降之际，存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万且增长金额较大，隐含虚增存货成本少缴税款的可能"),
                        QStringLiteral("存货增长金额较大（从 ") + opening + QStringLiteral(" 万到 ") + closing + QStringLiteral(" 万），营收却反而下降，不排除通过虚增存货成本减少纳税的情况"),
                        QStringLiteral("营收反降但存货增长金额较大（") + opening + QStringLiteral(" 万升至 ") + closing + QStringLiteral(" 万），存在以虚增存货成本方式规避税款的风险"),
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万且增长金额显著，营收却下降，可能存在虚增存货成本少缴税款的问题"),
                    });
                } else {
                    // Same finding as the group above, with the rise described as limited. A rise
                    // from 500000 to 600000 yuan is 100000, below the 300000 limit, and lands here
                    // if revenue fell.
                    AppendDrawn(result, {
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增长至 ") + closing + QStringLiteral(" 万，增长金额虽有限但营收却反而下降，存在虚增存货成本以少缴税款的风险"),
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，增长金额有限而营收反降，存在虚增存货成本少缴税款的风险"),
                        QStringLiteral("营收下降而存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万且增长金额有限，隐含通过虚增存货成本减少纳税的可能"),
                        QStringLiteral("存货增长金额有限（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万），营收却反而下降，不排除虚增存货成本以少缴税款的情况"),
                        QStringLiteral("营收反降但存货增长金额有限（") + opening + QStringLiteral(" 万升至 ") + closing + QStringLiteral(" 万），存在以虚增存货成本方式规避税款的风险"),
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增长至 ") + closing + QStringLiteral(" 万且增长金额有限，营收却下降，可能存在虚增存货成本少缴税款的问题"),
                    });
                }
            } else if (previousRevenue == currentRevenue) {
                // Reached only when the two revenues are exactly equal, which includes zero in
                // both periods. That is why no growth rate is mentioned in either group.
                if (large) {
                    AppendDrawn(result, {
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，增长金额较大而营收却持平，存在虚增存货成本以少缴税款的风险"),
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，增长金额较大而营收持平，存在虚增存货成本以少缴税款的风险"),
                        QStringLiteral("营收维持不变，存货却从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万且增长金额较大，隐含通过虚增存货成本减少纳税的可能"),
                        QStringLiteral("存货增长金额较大（") + opening + QStringLiteral(" 万到 ") + closing + QStringLiteral(" 万）而营收持平，不排除虚增存货成本以少缴税款的情况"),
                        QStringLiteral("营收持平但存货增长金额较大（从 ") + opening + QStringLiteral(" 万升至 ") + closing + QStringLiteral(" 万），存在以虚增存货成本方式规避税款的风险"),
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万且增长金额显著，营收却未变动，可能存在虚增存货成本少缴税款的问题"),
                    });
                } else {
                    // Flat revenue with a rise at or below the threshold. The wordings are more
                    // cautious than for a large rise, but the risk named is the same: inflated
                    // inventory cost.
                    AppendDrawn(result, {
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，增长金额有限而营收却持平，不排除虚增存货成本以少缴税款的风险"),
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，增长金额有限而营收持平，或存在虚增存货成本以少缴税款的情况"),
                        QStringLiteral("营收维持不变，存货却从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万且增长金额有限，隐含通过虚增存货成本减少纳税的风险"),
                        QStringLiteral("存货增长金额有限（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）而营收持平，可能存在虚增存货成本以少缴税款的问题"),
                        QStringLiteral("营收持平但存货增长金额有限（从 ") + opening + QStringLiteral(" 万升至 ") + closing + QStringLiteral(" 万），不排除以虚增存货成本方式规避税款的可能"),
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增长至 ") + closing + QStringLiteral(" 万且增长金额有限，营收未变，存在虚增存货成本少缴税款的潜在风险"),
                    });
                }
            } else if (previousRevenue != 0.0 && openingAmount != 0.0
                       && increase / std::fabs(openingAmount) > revenueGrowthRatio) {
                // Reached when revenue rose, both bases are non-zero and inventory grew faster.
                // Example: inventory from 1000000 to 1400000 is 0.4, revenue from 5000000 to
                // 5500000 is 0.1, so the sentence sets 40% against 10%. Equal rates add nothing.
                const QString inventoryGrowth = FormatRatioPercent(increase, std::fabs(openingAmount));
                // Safe from a zero base at this point is the reason for calling the lambda here
                // and not earlier.
                const QString revenueGrowth = revenueGrowthText();
                // Each wording prints both rates and both balances. The order of the pieces
                // differs from one to the next, so check which rate follows 存货 and which follows
                // 营收 when editing.
                AppendDrawn(result, {
                    QStringLiteral("存货增幅 ") + inventoryGrowth + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）高于营收的增幅 ") + revenueGrowth + QStringLiteral("，存在虚增存货成本的风险"),
                    QStringLiteral("存货增幅 ") + inventoryGrowth + QStringLiteral("（从 ") + opening + QStringLiteral(" 万到 ") + closing + QStringLiteral(" 万）超营收增幅 ") + revenueGrowth + QStringLiteral("，存在虚增存货成本的风险"),
                    QStringLiteral("营收增幅 ") + revenueGrowth + QStringLiteral(" 低于存货 ") + inventoryGrowth + QStringLiteral(" 的增幅（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万），隐含虚增存货成本的可能"),
                    QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万（增幅 ") + inventoryGrowth + QStringLiteral("），高于营收 ") + revenueGrowth + QStringLiteral(" 的增幅，不排除虚增存货成本的情况"),
                    QStringLiteral("营收增幅 ") + revenueGrowth + QStringLiteral(" 不及存货 ") + inventoryGrowth + QStringLiteral(" 的增幅（") + opening + QStringLiteral(" 万升至 ") + closing + QStringLiteral(" 万），存在虚增存货成本的风险"),
                    QStringLiteral("存货增幅 ") + inventoryGrowth + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）较营收增幅 ") + revenueGrowth + QStringLiteral(" 偏高，可能存在虚增存货成本的问题"),
                });
            }
        }
        // An opening of 0 makes the ratio infinite, so a large increase from 0 counts.
        if (increase > threshold && increase / openingAmount > 0.3) {
            // Needs a rise that is large both in amount and in proportion. From 1000000 to 1400000
            // yuan passes with 400000 and 0.4; from 5000000 to 5400000 has the same amount but
            // only 0.08, so it is left out. The sentences concern goods booked at estimated cost
            // without valid invoices.
            AppendDrawn(result, {
                QStringLiteral("存货大幅增加可能涉及暂估入库等情况，若暂估金额与实际结算金额差异未及时调整，或未按税法规定在汇算清缴前取得合法凭证，可能导致税前扣除不规范，产生少缴税款风险"),
                QStringLiteral("存货大增若涉暂估入库，差异未及时调整或未在汇算清缴前取得凭证，易因税前扣除不规范引发少缴税款风险"),
                QStringLiteral("存货大幅增加若有暂估入库，差异未调或未在汇算清缴前取得凭证，可能因税前扣除问题产生少缴税款风险"),
                QStringLiteral("存货大增涉暂估入库时，差异未及时调整或未在汇算清缴前取得凭证，易因税前扣除不规范引发少缴税款风险"),
                QStringLiteral("存货大幅增加若暂估入库，差异未调或未在汇算清缴前取得凭证，可能因税前扣除问题产生少缴税款风险"),
                QStringLiteral("存货大增若涉暂估入库，差异未及时调整或未在汇算清缴前取得凭证，可能因税前扣除不规范引发少缴税款风险"),
            });
        }
        if (general) {
            // Explains when input VAT on inventory may not be deducted: use for collective
            // welfare, or abnormal loss such as spoilage. It prints no figures and does not depend
            // on the size of the rise.
            AppendDrawn(result, {
                QStringLiteral("存货对应的进项税额需与实际经营活动相关且符合抵扣条件，若用于集体福利或发生霉烂、变质、报废等非正常损失时，会导致进项税额不得抵扣"),
                QStringLiteral("存货所对应的进项税额，须与实际经营活动相关且满足抵扣条件；若用于集体福利，或发生霉烂、变质、报废等非正常损失，进项税额则不得抵扣"),
                QStringLiteral("对于存货的进项税额，需与实际经营活动相关并符合抵扣要求；一旦用于集体福利，或出现霉烂、变质、报废等非正常损失，其进项税额将无法抵扣"),
                QStringLiteral("存货对应的进项税额要与实际经营活动相关联且符合抵扣条件，若被用于集体福利，或发生霉烂、变质、报废等非正常损失，进项税额便不得抵扣"),
                QStringLiteral("与存货相关的进项税额，需满足与实际经营活动相关及抵扣条件；若用于集体福利，或因霉烂、变质、报废等形成非正常损失，进项税额将不得抵扣"),
                QStringLiteral("存货的进项税额须与实际经营活动相关且符合抵扣条件，若用于集体福利，或发生霉烂、变质、报废等非正常损失，该部分进项税额不得抵扣"),
            });
        }
        // From here to the end of the branch the groups are unconditional, so growth yields three
        // calls even if no test above passed. This one covers own products put to uses that count
        // as deemed sales.
        AppendDrawn(result, {
            QStringLiteral("若存货增长涉及自产产品用于在建工程、对外捐赠、抵债等视同销售行为，但未按规定计提增值税销项税额或申报企业所得税，可能导致少缴税款"),
            QStringLiteral("若存货增长涉及自产产品用于在建工程、对外捐赠、抵债等视同销售行为，却未按规定计提增值税销项税额或申报企业所得税，可能造成少缴税款"),
            QStringLiteral("当存货增长源于自产产品用于在建工程、对外捐赠、抵债等视同销售行为，且未依规计提增值税销项税额或申报企业所得税时，可能导致少缴税款"),
            QStringLiteral("若自产产品用于在建工程、对外捐赠、抵债等视同销售行为导致存货增长，却未按规定计提增值税销项税额或申报企业所得税，可能出现少缴税款的情况"),
            QStringLiteral("存货增长若涉及自产产品用于在建工程、对外捐赠、抵债等视同销售行为，且未按规定计提增值税销项税额或申报企业所得税，可能被认定为少缴税款"),
            QStringLiteral("对于因自产产品用于在建工程、对外捐赠、抵债等视同销售行为引发的存货增长，若未依规计提增值税销项税额或申报企业所得税，可能导致少缴税款"),
        });
        // Looks at purchases from related parties at too high a price, which inflate inventory
        // cost. The decline branch has the counterpart, sales to related parties at too low a
        // price.
        AppendDrawn(result, {
            QStringLiteral("若存货采购涉及关联方交易，且交易价格明显偏离市场公允价格（如关联方高价供货导致存货成本虚高），税务机关可能调增应纳税所得额"),
            QStringLiteral("若存货采购涉及关联方交易，且交易价格显著偏离市场公允价（例如关联方以高价供货致使存货成本虚高），税务机关或许会调增应纳税所得额"),
            QStringLiteral("当存货采购涉及关联方交易，且交易价格明显脱离市场公允价格（如关联方高价供应导致存货成本不实偏高），税务机关有可能调增应纳税所得额"),
            QStringLiteral("若存货采购存在关联方交易，且交易价格大幅偏离市场公允价（比如关联方以过高价格供货造成存货成本虚增），税务机关可能对已纳税所得额进行调增"),
            QStringLiteral("当存货采购涉及关联方交易，且交易价格明显不符合市场公允水平（如关联方高价供货使得存货成本虚高），税务机关或许会对企业应纳税所得额作出调增处理"),
            QStringLiteral("若存货采购涉及关联方交易，且交易价格显著违背市场公允价格（如关联方高价供货导致存货成本虚增），税务机关可能调增企业应纳税所得额"),
        });
        // The same six sentences are used again at the end of the decline branch, since
        // differences in valuation method matter in both directions. A change of wording has to be
        // made in both places.
        AppendDrawn(result, {
            QStringLiteral("存货计价方法（如先进先出法、加权平均法）的税会差异可能导致当期成本结转不准确，若会计核算方法与税法规定不一致且未按税法调整，可能引发应税所得计算偏差"),
            QStringLiteral("存货计价方法税会有差异，若核算与税法不符且未调整，易致成本结转不准、应税所得计算偏差"),
            QStringLiteral("存货计价税会差异可能使成本结转不准，核算与税法不一致且未调整，可能引发应税所得计算偏差"),
            QStringLiteral("存货计价方法税会有别，若核算不合税法且未调整，易致成本结转不准、应税所得计算偏差"),
            QStringLiteral("存货计价税会差异可能导致成本结转不准，核算与税法不符且未调整，可能造成应税所得计算偏差"),
            QStringLiteral("存货计价方法税会差异，若核算与税法不一致且未调整，易致成本结转不准、应税所得计算偏差"),
        });
    } else if (closingAmount < openingAmount) {
        // The same condition as in the growth branch, but the suspicion is reversed: goods that
        // left the stock without a matching rise in revenue.
        if (figures.HasComparisonPeriod()) {
            // Based on decreaseAmount, which is positive in this branch. Unlike in the growth
            // branch, the flag is used in the rising-revenue case too.
            const bool large = decreaseAmount > threshold;
            // Falling and flat revenue are handled together, because the sentences say only that
            // revenue did not grow, which is true of both. The growth branch keeps them apart
            // since its sentences name the fall or the standstill.
            if (previousRevenue >= currentRevenue) {
                if (large) {
                    // Large drop without revenue growth: the wordings speak outright of hidden
                    // sales and underpaid VAT and income tax. Only the size of the drop is
                    // printed, so no base can be zero here.
                    AppendDrawn(result, {
                        QStringLiteral("存货下降 ") + decrease + QStringLiteral(" 万，而营收却未出现增长，可能被认定为通过 “体外循环” 销售货物（即货物已发出但未开票、未记账），导致销售收入隐瞒，少缴增值税和企业所得税"),
                        QStringLiteral("存货减少 ") + decrease + QStringLiteral(" 万但营收未增长，可能被认定为通过 “体外循环” 销售货物（货物已发出却未开票、未记账），进而隐瞒销售收入，少缴增值税和企业所得税"),
                        QStringLiteral("存货下降 ") + decrease + QStringLiteral(" 万而营收未增长，或被判定为存在 “体外循环” 销售行为（货物发出但未开票、未记账），导致销售收入隐瞒，少缴增值税及企业所得税"),
                        QStringLiteral("存货减少 ") + decrease + QStringLiteral(" 万但营收未增长，可能被认定为通过 “体外循环” 销售（货物已发出却未开票、未记账），造成销售收入隐瞒，少缴增值税和企业所得税"),
                        QStringLiteral("存货下降 ") + decrease + QStringLiteral(" 万而营收未增长，或被视作存在 “体外循环” 销售货物情况（货物发出但未开票、未记账），导致销售收入隐瞒，少缴增值税与企业所得税"),
                        QStringLiteral("存货减少 ") + decrease + QStringLiteral(" 万但营收未增长，可能被认定为通过 “体外循环” 销售货物（即货物已发出但未开票、未记账），进而隐瞒销售收入，少缴增值税和企业所得税"),
                    });
                } else {
                    // For a drop at or below the threshold, the wordings admit that the amount is
                    // small and speak of a risk of being examined.
                    AppendDrawn(result, {
                        QStringLiteral("存货下降 ") + decrease + QStringLiteral(" 万虽金额不大，而营收却未出现增长，不排除被认定为通过 “体外循环” 销售货物（即货物已发出但未开票、未记账），导致销售收入被查的风险"),
                        QStringLiteral("存货下降 ") + decrease + QStringLiteral(" 万金额虽小，营收却未增长，不排除因 “体外循环” 销售（货物发出未开票记账）被认定为隐瞒收入而面临核查风险"),
                        QStringLiteral("存货减少 ") + decrease + QStringLiteral(" 万金额有限，营收未增长，或被认定为通过 “体外循环” 销售货物（发出未开票记账），存在销售收入被查风险"),
                        QStringLiteral("存货下降 ") + decrease + QStringLiteral(" 万虽金额不大且营收未增长，不排除因 “体外循环” 销售（货物已发未开票记账）导致销售收入被核查的风险"),
                        QStringLiteral("营收未增长而存货减少 ") + decrease + QStringLiteral(" 万（金额不大），或存在 “体外循环” 销售（货物发出未开票记账），可能面临销售收入被查风险"),
                        QStringLiteral("存货下降 ") + decrease + QStringLiteral(" 万金额虽小且营收未增长，不排除被认定为通过 “体外循环” 销售货物（发出未开票记账），引发销售收入被查风险"),
                    });
                }
            } else if (previousRevenue != 0.0 && openingAmount != 0.0
                       && decreaseAmount / std::fabs(openingAmount) > revenueGrowthRatio) {
                // The drop is expressed as a positive rate and compared with the growth of
                // revenue. Inventory from 1000000 to 800000 is 0.2; with revenue up by 0.1 the two
                // are called mismatched. A drop of 0.05 against the same growth would add no
                // sentence.
                const QString inventoryDecline = FormatRatioPercent(decreaseAmount, std::fabs(openingAmount));
                // Previous revenue is known to be non-zero here, so the growth rate can be
                // formatted.
                const QString revenueGrowth = revenueGrowthText();
                if (large) {
                    // The rates are the reason for the finding, while the amount of the drop
                    // decides between this group and the next. The fifth wording prints only the
                    // closing balance; the others show both.
                    AppendDrawn(result, {
                        QStringLiteral("存货降幅 ") + inventoryDecline + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）与营收 ") + revenueGrowth + QStringLiteral(" 增幅不匹配，可能因 “体外循环” 销售隐瞒收入、少缴税款"),
                        QStringLiteral("存货降幅 ") + inventoryDecline + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）与营收 ") + revenueGrowth + QStringLiteral(" 增幅不匹配，或因 “体外循环” 销售隐瞒收入、少缴税款"),
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万降至 ") + closing + QStringLiteral(" 万（降幅 ") + inventoryDecline + QStringLiteral("），营收增幅 ") + revenueGrowth + QStringLiteral("，两者不匹配，可能存在 “体外循环” 销售导致隐瞒收入、少缴税款"),
                        QStringLiteral("存货降幅 ") + inventoryDecline + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）远超营收 ") + revenueGrowth + QStringLiteral(" 增幅，不匹配情况下可能因 “体外循环” 销售隐瞒收入、少缴税款"),
                        QStringLiteral("存货降至 ") + closing + QStringLiteral(" 万（降幅 ") + inventoryDecline + QStringLiteral("）与营收 ") + revenueGrowth + QStringLiteral(" 增幅不匹配，或通过 “体外循环” 销售隐瞒收入、少缴税款"),
                        QStringLiteral("存货降幅 ") + inventoryDecline + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）与营收 ") + revenueGrowth + QStringLiteral(" 增幅不匹配，可能存在 “体外循环” 销售隐瞒收入、少缴税款的情况"),
                    });
                } else {
                    // In the example of 1000000 falling to 800000 yuan, the drop of 200000 is
                    // under the 300000 limit, so this group is used and adds that the reduction is
                    // limited.
                    AppendDrawn(result, {
                        QStringLiteral("存货降幅 ") + inventoryDecline + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）与营收 ") + revenueGrowth + QStringLiteral(" 增幅不匹配，虽存货减少金额有限，但不排除 “体外循环” 销售隐瞒收入、少缴税款"),
                        QStringLiteral("存货降幅 ") + inventoryDecline + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）与营收 ") + revenueGrowth + QStringLiteral(" 增幅不匹配，尽管存货减少金额有限，仍不排除通过 “体外循环” 销售隐瞒收入、少缴税款"),
                        QStringLiteral("存货从 ") + opening + QStringLiteral(" 万降至 ") + closing + QStringLiteral(" 万（降幅 ") + inventoryDecline + QStringLiteral("），营收增幅 ") + revenueGrowth + QStringLiteral("，两者不匹配，虽存货减少金额有限，或存在 “体外循环” 销售隐瞒收入、少缴税款的情况"),
                        QStringLiteral("存货降幅 ") + inventoryDecline + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）与营收 ") + revenueGrowth + QStringLiteral(" 增幅不匹配，存货减少金额虽有限，不排除以 “体外循环” 销售方式隐瞒收入、少缴税款"),
                        QStringLiteral("营收增幅 ") + revenueGrowth + QStringLiteral(" 与存货降幅 ") + inventoryDecline + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）不匹配，虽存货减少金额有限，仍可能存在 “体外循环” 销售隐瞒收入、少缴税款"),
                        QStringLiteral("存货降幅 ") + inventoryDecline + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）与营收 ") + revenueGrowth + QStringLiteral(" 增幅不匹配，尽管存货减少金额不多，不排除因 “体外循环” 销售导致隐瞒收入、少缴税款"),
                    });
                }
            }
        }
        if (general) {
            // Input VAT has to be reversed when goods are lost through poor management. The cause
            // of the drop is not known from the balances, so each wording presents such a loss as
            // a possibility or a condition.
            AppendDrawn(result, {
                QStringLiteral("若存货下降是因管理不善导致的毁损、被盗、霉烂变质等非正常损失，其对应的进项税额需作转出处理，否则可能被认定为违规抵扣进项税，面临补税、滞纳金及罚款"),
                QStringLiteral("若存货下降系管理不善引发的毁损、被盗、霉烂变质等非正常损失，其对应进项税额需转出，否则可能被认定为违规抵扣进项税，面临补税、滞纳金及罚款"),
                QStringLiteral("若因管理不善导致存货发生毁损、被盗、霉烂变质等非正常损失而下降，其进项税额需作转出处理，未按规定操作可能被认定为违规抵扣，面临补税、滞纳金及罚款"),
                QStringLiteral("存货下降若源于管理不善造成的毁损、被盗、霉烂变质等非正常损失，其对应进项税额需转出，否则可能被认定为违规抵扣进项税，需承担补税、滞纳金及罚款"),
                QStringLiteral("若管理不善导致存货出现毁损、被盗、霉烂变质等非正常损失而下降，其进项税额需作转出处理，未转出可能被认定为违规抵扣，面临补税、滞纳金及罚款"),
                QStringLiteral("存货因管理不善发生毁损、被盗、霉烂变质等非正常损失而下降的，其对应进项税额需转出，否则可能被认定为违规抵扣进项税，面临补税、滞纳金及罚款"),
            });
        }
        // Two subjects share this call: the first six sentences deal with excess cost carried to
        // sales, the last six with differences in valuation method. They are candidates of one
        // group, so splitting them into two calls would change how many groups the branch offers.
        AppendDrawn(result, {
            QStringLiteral("若存货下降是通过多结转销售成本（如人为提高单位成本、超额结转数量）导致，存在被认定虚增成本的风险"),
            QStringLiteral("若存货下降源于多结转销售成本（如人为提高单位成本、超额结转数量），则存在被认定为虚增成本的风险"),
            QStringLiteral("若通过多结转销售成本（如人为提高单位成本、超额结转数量）导致存货下降，可能被认定为虚增成本"),
            QStringLiteral("若存货下降是因多结转销售成本（如人为提高单位成本、超额结转数量）造成，存在被判定为虚增成本的风险"),
            QStringLiteral("若以多结转销售成本（如人为提高单位成本、超额结转数量）的方式导致存货下降，或被认定为虚增成本"),
            QStringLiteral("若存货下降系多结转销售成本（如人为提高单位成本、超额结转数量）所致，存在被认定为虚增成本的可能"),
            QStringLiteral("存货减少可能涉及销售结转或盘点损耗，若采用的存货计价方法（如先进先出法、加权平均法）与税法规定存在差异且未按税法调整，可能导致当期结转成本与税法认可金额不符，引发应税所得计算偏差"),
            QStringLiteral("存货减少若涉销售或损耗，计价方法（如先进先出法、加权平均法）税会有差异且未调整，可能致结转成本与税法不符，引发应税所得计算偏差"),
            QStringLiteral("存货减少若为销售或损耗，计价方法（如先进先出法、加权平均法）与税法有差异且未调整，可能使结转成本不合税法，引发应税所得计算偏差"),
            QStringLiteral("存货减少涉销售或损耗时，计价方法（如先进先出法、加权平均法）税会差异未调整，可能导致结转成本与税法不符，引发应税所得计算偏差"),
            QStringLiteral("存货减少若涉销售或损耗，计价方法（如先进先出法、加权平均法）与税法存在差异且未调整，可能致结转成本不合规，引发应税所得计算偏差"),
            QStringLiteral("存货减少若为销售或损耗，计价方法（如先进先出法、加权平均法）税会有别且未调整，可能使结转成本与税法不符，引发应税所得计算偏差"),
        });
        // Tested a second time instead of being merged with the block above, which keeps the
        // groups in their present order in the list.
        if (general) {
            // Contrasts purchased goods given to staff, which are not a deemed sale but lose their
            // input VAT deduction, with self-made goods, which are a deemed sale. The rule and the
            // date it takes effect are written into all six wordings, so a change in the law means
            // editing each of them.
            AppendDrawn(result, {
                QStringLiteral("存货减少可能源于非销售场景，如用于职工福利等，在 2026 年 1 月 1 日起施行的新《中华人民共和国增值税法》中，购进存货用于给员工发福利，不视同销售缴纳增值税，但购进存货对应的进项税额不得从销项税额中抵扣；另外如果是自产货物给员工发福利，则需要视同销售，正常缴纳增值税"),
                QStringLiteral("自 2026 年 1 月 1 日新《中华人民共和国增值税法》实施后，企业若将购进的存货用于员工福利这类非销售场景导致存货减少，无需按视同销售缴纳增值税，不过该批存货购进时对应的进项税额，不得从企业当期销项税额中抵扣；另外如果是自产货物给员工发福利，则需要视同销售，正常缴纳增值税"),
                QStringLiteral("2026 年 1 月 1 日起生效的新《中华人民共和国增值税法》明确，当存货因用于职工福利等非销售用途而减少时，企业无需将此情形视同销售来缴纳增值税，但购进该批存货所产生的进项税额，不能参与销项税额的抵扣计算；另外如果是自产货物给员工发福利，则需要视同销售，正常缴纳增值税"),
                QStringLiteral("新《中华人民共和国增值税法》于 2026 年 1 月 1 日施行后，若企业将购进的存货用于员工福利，进而造成存货数量减少，这种情况不属于视同销售范畴，无需缴纳增值税，不过该批存货对应的购进进项税额，不得从销项税额中予以抵扣；另外如果是自产货物给员工发福利，则需要视同销售，正常缴纳增值税"),
                QStringLiteral("2026 年 1 月 1 日新《中华人民共和国增值税法》实施后，企业因给员工发放福利等非销售原因导致存货减少，对于用于福利的购进存货，无需视同销售缴纳增值税，同时该批存货购进时的进项税额，也不能从当期销项税额中抵扣；另外如果是自行生产的货物用于给员工发福利，则需要视同销售，正常缴纳增值税"),
                QStringLiteral("依据 2026 年 1 月 1 日起施行的新《中华人民共和国增值税法》，企业将购进存货用于员工福利这类非销售场景致使存货减少的，无需按视同销售缴纳增值税，只是该批存货对应的购进进项税额，不得从销项税额中抵扣；另外如果是自行生产的货物给员工发福利，则需要视同销售，正常缴纳增值税"),
            });
        }
        // Another group of twelve with two subjects: low-priced sales to related parties first,
        // then disposals at an unreasonably low price. Both are about price, but only the first
        // involves a related party.
        AppendDrawn(result, {
            QStringLiteral("若存货下降源于向关联方低价销售，且交易价格显著低于市场公允价，可能被税务机关认定为通过关联交易转移利润的风险"),
            QStringLiteral("若存货下降因向关联方低价销售，且交易价格明显低于市场公允价，可能被税务机关认定为借关联交易转移利润的风险"),
            QStringLiteral("若向关联方低价销售导致存货下降，且交易价格显著偏离市场公允价，或被税务机关认定为通过关联交易转移利润"),
            QStringLiteral("若存货下降源于向关联方低价销售，且交易价格远低于市场公允价，存在被税务机关认定为借关联交易转移利润的风险"),
            QStringLiteral("若因向关联方低价销售致使存货下降，且交易价格显著低于市场公允价，可能被税务机关判定为通过关联交易转移利润"),
            QStringLiteral("若存货下降系向关联方低价销售所致，且交易价格明显低于市场公允价，存在被税务机关认定为利用关联交易转移利润的风险"),
            QStringLiteral("需核查存货减少是否涉及处置损益，若处置价格明显偏低且无正当理由，可能被税务机关认定为不合理交易，面临调整应税收入的风险"),
            QStringLiteral("需核查存货减少是否涉及处置损益，若处置价格明显偏低且无正当理由，可能被税务机关认定为不合理交易，存在调整应税收入的风险"),
            QStringLiteral("要核查存货减少是否涉及处置损益，若处置价格明显偏低且无正当理由，税务机关可能认定为不合理交易，面临调整应税收入的风险"),
            QStringLiteral("需确认存货减少是否涉及处置损益，若处置价格明显偏低且无正当理由，可能被税务机关视为不合理交易，存在调整应税收入的风险"),
            QStringLiteral("需核查存货减少是否涉及处置损益，若处置价格明显偏低且无正当理由，可能被税务机关认定为不合理交易，有调整应税收入的风险"),
            QStringLiteral("要确认存货减少是否涉及处置损益，若处置价格明显偏低且无正当理由，税务机关可能认定为不合理交易，面临调整应税收入的风险"),
        });
        // Repeats the group on valuation methods from the growth branch. The second half of the
        // earlier group of twelve touches the same topic, but ties it to goods sold or lost.
        AppendDrawn(result, {
            QStringLiteral("存货计价方法（如先进先出法、加权平均法）的税会差异可能导致当期成本结转不准确，若会计核算方法与税法规定不一致且未按税法调整，可能引发应税所得计算偏差"),
            QStringLiteral("存货计价方法税会有差异，若核算与税法不符且未调整，易致成本结转不准、应税所得计算偏差"),
            QStringLiteral("存货计价税会差异可能使成本结转不准，核算与税法不一致且未调整，可能引发应税所得计算偏差"),
            QStringLiteral("存货计价方法税会有别，若核算不合税法且未调整，易致成本结转不准、应税所得计算偏差"),
            QStringLiteral("存货计价税会差异可能导致成本结转不准，核算与税法不符且未调整，可能造成应税所得计算偏差"),
            QStringLiteral("存货计价方法税会差异，若核算与税法不一致且未调整，易致成本结转不准、应税所得计算偏差"),
        });
    } else {
        // Opening and closing are equal here, so the closing text serves for both. Revenue is not
        // consulted in this branch: an unchanged balance is itself the sign that goods may have
        // been sold without the income being recorded.
        AppendDrawn(result, {
            QStringLiteral("存货期初期末均保持为 ") + closing + QStringLiteral(" 万，可能存在货物已销售但未确认收入，导致存货虚挂，涉嫌隐瞒销售收入"),
            QStringLiteral("存货期初期末均为 ") + closing + QStringLiteral(" 万，或存在货物已售出却未确认收入，造成存货虚列，涉嫌隐瞒销售收入"),
            QStringLiteral("存货期初期末均保持 ") + closing + QStringLiteral(" 万，可能出现货物已销售但收入未确认，致使存货虚挂，涉嫌隐瞒销售收入"),
            QStringLiteral("存货期初期末均为 ") + closing + QStringLiteral(" 万，或许存在货物已售出但未确认收入，导致存货虚计，涉嫌隐瞒销售收入"),
            QStringLiteral("存货期初期末均保持 ") + closing + QStringLiteral(" 万，可能存在货物已销售而收入未确认，造成存货虚挂，涉嫌隐瞒销售收入"),
            QStringLiteral("存货期初期末均为 ") + closing + QStringLiteral(" 万，或出现货物已售出但未确认收入，致使存货虚列，涉嫌隐瞒销售收入"),
        });
        // Reads the lack of movement as stock that is obsolete or damaged and was not written
        // down. The wording speaks of a long time, although only two balances are compared.
        AppendDrawn(result, {
            QStringLiteral("长期无变动可能暗示存货呆滞或损毁未处理，虚增资产与成本，存在税务调整风险"),
            QStringLiteral("长期未发生变动或暗示存货呆滞、损毁未作处理，导致资产与成本虚增，存在税务调整风险"),
            QStringLiteral("长期无变动可能意味着存货呆滞或损毁未处理，造成资产与成本虚增，面临税务调整风险"),
            QStringLiteral("长期保持不变或许暗示存货呆滞、损毁未作处理，致使资产与成本虚增，存在税务调整风险"),
            QStringLiteral("长期无变动可能反映出存货呆滞或损毁未处理，引发资产与成本虚增，存在税务调整风险"),
            QStringLiteral("长期未变动或意味着存货呆滞、损毁未处理，导致资产与成本虚增，面临税务调整风险"),
        });
        // The third unconditional group of this branch. Together with the share check at the top,
        // an unchanged balance leads to three or four groups.
        AppendDrawn(result, {
            QStringLiteral("易被质疑存货计价方法合理性，若存在操纵计价掩盖真实经营情况，面临税务核查"),
            QStringLiteral("容易引发对存货计价方法合理性的质疑，若存在通过操纵计价掩盖真实经营状况的情况，将面临税务核查"),
            QStringLiteral("易被怀疑存货计价方法是否合理，若存在操纵计价以掩盖真实经营情况，会面临税务核查"),
            QStringLiteral("很可能招致对存货计价方法合理性的质疑，若存在操纵计价掩盖真实经营状况，将面临税务核查"),
            QStringLiteral("易引发对存货计价方法合理性的怀疑，若存在通过操纵计价掩盖真实经营情况，会面临税务核查"),
            QStringLiteral("容易被质疑存货计价方法的合理性，若存在操纵计价以掩盖真实经营状况，将面临税务核查"),
        });
    }
    // Growth and decline can each make up to seven AppendDrawn calls: the share, the revenue
    // comparison, two conditional groups and three fixed ones. The limit of 3 is applied once at
    // the end, so a new group competes with the existing ones for a place and does not lengthen
    // the answer.
    TrimTo(result, 3);
    return result;
}
