/*
 * Comments in Chinese on two kinds of long-term asset, intangible assets and long-term prepaid
 * expenses, with one method for each. Both work as a chain of early returns: striking balances and
 * shares come first, plain growth or decline is passed to shared comment helpers, and an unchanged
 * balance is left for last. Since the first match wins, moving a test changes which explanation a
 * line receives. Intangibles are weighed against non-current assets, prepaid expenses against
 * total assets.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"
#include "textengine/phrases/narrative_phrases.h"

using namespace ItemTextSupport;

namespace {

// Both tables hold percentages picked by industry, but they work in opposite directions: exceeding
// the first brings a warning, while staying below the second lets a decrease pass as normal
// amortisation.
const IndustryBenchmarkTable kIntangibleShare = {15, 35, 20, 15, 70, 10, 30, 50, 20, 25};
const IndustryBenchmarkTable kPrepaidShare = {8, 5, 3, 5, 5, 8, 6, 5, 3, 5};

// Builds an opening clause that ends in a comma, so the caller has to append the rest of the
// sentence. Callers check that total assets are not zero before using it as the divisor.
QString ShareSentence(double closing, double totalAssets)
{
    return Pick(Phrases({"占总资产的比例为", "占总资产的", "在总资产中占比", "占资产总额的",
                         "在资产总计中占"}))
           + FormatRatioPercent(closing, totalAssets) + QStringLiteral("，");
}

} // namespace

QString FinancialTexts::AssetItemTextIntangibles(const FinancialStatementSet &statements,
                                                 const StatementItem &item,
                                                 IndustryIndex industry) const
{
    const double o = item.opening;
    const double c = item.closing;
    const double nca1 = NonCurrentAssets(statements, false);
    const double nca0 = NonCurrentAssets(statements, true);
    // Intangibles must equal all non-current assets at both dates, for example 300 of 300 at the
    // start and 280 of 280 at the end. This comes before the share test, which a share of 100
    // percent would also pass.
    if (FuzzyEqual(o, nca0) && FuzzyEqual(c, nca1)) {
        return Pick(Phrases({
            "占长期资产的比例为100%，无固定资产，业务高度依赖轻资产模式，缺乏长期资产支撑，抗风险能力极弱",
            "占长期资产的100%，企业无固定资产，经营高度依赖无形资产，抗风险能力极弱",
            "构成全部长期资产（占比100%），无固定资产支撑，抗风险能力极弱",
            "长期资产全部为无形资产，企业没有固定资产，业务依赖轻资产模式，抗风险能力很弱",
            "在长期资产中占比100%，缺乏固定资产等实物资产支撑，抗风险能力极弱",
            "占长期资产比例达100%，无固定资产，资产结构单一，抗风险能力极弱",
            "即为全部长期资产，企业无固定资产，高度依赖轻资产运营，抵御风险能力极弱",
            "占长期资产的比例为100%，没有固定资产，长期经营缺乏实物资产保障，抗风险能力极弱",
            "长期资产100%为无形资产，无固定资产，业务模式轻资产化，抗风险能力极弱",
            "占长期资产的100%，企业未持有固定资产，长期资产支撑薄弱，抗风险能力极弱",
            "构成长期资产的全部，无固定资产，企业经营高度依赖无形资产，抗风险能力极弱",
        }));
    }
    // The weight outranks the movement: with a limit of 20, intangibles of 250 in 1000 reach 25
    // percent and get the risk wording whether they grew or shrank.
    if (nca1 != 0.0 && c / nca1 * 100.0 > BenchmarkValue(kIntangibleShare, industry)) {
        const QString share = FormatRatioPercent(c, nca1);
        return Pick(QStringList{
            QStringLiteral("无形资产在长期资产中占比过高，会导致企业面临资产流动性差、减值风险集中、经营稳定性弱、融资能力下降及跨周期抗风险不足等多重危害"),
            QStringLiteral("无形资产占长期资产 ") + share + QStringLiteral("，会导致企业面临资产流动性差、减值风险集中、经营稳定性弱、融资难及抗风险不足等危害"),
            QStringLiteral("无形资产占长期资产 ") + share + QStringLiteral("，占比过高，易引发资产减值风险集中、融资能力下降等问题"),
            QStringLiteral("无形资产占长期资产 ") + share + QStringLiteral("，比重过大，企业面临资产流动性差、经营稳定性弱等风险"),
            QStringLiteral("无形资产占长期资产 ") + share + QStringLiteral("，占比偏高，可能导致减值风险集中及跨周期抗风险能力不足"),
            QStringLiteral("无形资产占长期资产 ") + share + QStringLiteral("，过高的占比将削弱企业的融资能力和经营稳定性"),
        });
    }
    if (c > o)
        return IncreaseComment(statements, item.name, c, o);
    if (c < o)
        return NarrativePhrases().ItemDecreaseComment(item.name, c, o);
    // NaN fails both comparisons above yet is unequal to everything, so it ends here with an empty
    // text instead of being reported as unchanged.
    if (c != o)
        return QString();  // not a number
    return Pick(Phrases({
        "无形资产期初与期末值不变，一般是因为业务稳定或创新停滞",
        "无形资产期初期末持平，通常反映业务稳定或研发投入停滞",
        "无形资产余额未变，可能是业务稳定，也可能是创新投入不足",
        "无形资产规模保持不变，一般说明本期未新增技术或权利类资产",
        "无形资产期初与期末一致，或因业务稳定、无新增研发成果",
        "无形资产维持原有水平，反映业务稳定或创新活动趋缓",
    }));
}

QString FinancialTexts::AssetItemTextLongTermPrepaid(const FinancialStatementSet &statements,
                                                     const StatementItem &item,
                                                     IndustryIndex industry) const
{
    const double o = item.opening;
    const double c = item.closing;
    // Tested before the opening balance, so the branch for newly formed items below can rely on a
    // balance that is not zero.
    if (c == 0.0) {
        return Pick(Phrases({
            "期末为0，表明一次性摊销完毕或资产报废",
            "期末降为0，说明待摊费用已全部摊销完毕",
            "期末清零，表明相关费用已摊销完毕或资产已报废",
            "期末余额为0，长期待摊费用已全部转入损益",
            "期末归零，说明摊销期满或相关资产已处置",
            "期末为0，表明前期待摊费用已摊销结束",
            "期末降至0，相关费用已一次性摊销或核销",
            "期末余额清零，说明长期待摊费用摊销完毕",
            "期末为0，或因摊销完毕，或因相关改良资产报废",
            "期末无余额，表明待摊费用已全部摊销",
            "期末降为0，说明长期待摊费用已全部摊销或随资产报废转销",
        }));
    }
    const double ta1 = statements.Amount(QStringLiteral("资产合计"), false);
    if (o == 0.0) {
        QString text;
        // The share clause is optional. Without it text stays empty and the phrase stands alone,
        // so the phrases below must read well both with and without a lead-in.
        if (ta1 != 0.0 && FinancialTexts::PickIndex(1) == 0)
            text = ShareSentence(c, ta1);
        const double ca0 = statements.Amount(QStringLiteral("流动资产合计"), true);
        // Any opening asset, current or non-current, shows a business that already existed, so the
        // new balance is put down to deferred costs. With none, start-up expenses are the likelier
        // source.
        const bool hadAssets = ca0 != 0.0 || NonCurrentAssets(statements, true) != 0.0;
        if (hadAssets) {
            return text + Pick(Phrases({
                "可能是待摊成本，需关注后续摊销对利润的影响",
                "或为新增的待摊成本，需关注后续摊销对利润的影响",
                "可能来自租入资产改良等支出，后续摊销将影响利润",
                "或为本期新发生的长期待摊支出，需关注摊销对利润的影响",
                "可能是装修、改良等待摊成本，后续摊销将计入当期损益",
                "或为新增的长期待摊成本，需留意其对未来利润的影响",
                "可能是本期发生的待摊费用，后续分期摊销会减少利润",
                "或为租入固定资产改良支出，需关注摊销对利润的影响",
                "可能是新发生的待摊成本，需关注分摊期限及对利润的影响",
                "或为本期资本化的费用支出，后续摊销将压缩利润",
                "可能是新增待摊成本，需关注后续各期摊销对利润的影响",
            }));
        }
        return text + Pick(Phrases({
            "大概率为初期开办费用，需关注后续摊销对利润的影响",
            "或为企业初期的开办费用，需关注后续摊销对利润的影响",
            "大概率是开办期发生的费用，后续摊销将影响利润",
            "可能为筹建期开办费用，需关注摊销对利润的影响",
            "大概率为企业设立初期的装修、开办支出，后续摊销计入损益",
            "或为初期开办费用，需留意其对未来利润的影响",
            "大概率为开办费用，后续分期摊销会减少利润",
            "可能是企业初创时的开办支出，需关注摊销对利润的影响",
            "大概率为初期开办费用，需关注分摊期限及对利润的影响",
            "或为新设企业的开办费，后续摊销将压缩利润",
            "大概率为初期开办费用，需关注后续各期摊销对利润的影响",
        }));
    }
    // A small and shrinking balance is the ordinary course of amortisation. With a limit of 5, a
    // fall from 40 to 30 in total assets of 1000 leaves 3 percent and qualifies, while a fall to
    // 60 leaves 6 percent and goes to the general decrease comment.
    if (ta1 != 0.0 && c / ta1 * 100.0 < BenchmarkValue(kPrepaidShare, industry) && c < o) {
        // Building the clause first fixes the order of the two Pick calls, as C++ does not specify
        // which operand of + is evaluated first.
        const QString share = ShareSentence(c, ta1);
        return share + Pick(Phrases({"费用摊销正常", "摊销进度正常", "费用按期正常摊销", "摊销情况正常",
                                     "费用摊销节奏合理", "按期摊销，属于正常水平"}));
    }
    if (c > o)
        return IncreaseComment(statements, item.name, c, o);
    if (c < o)
        return NarrativePhrases().ItemDecreaseComment(item.name, c, o);
    if (c != o)
        return QString();  // not a number
    // Only an unchanged balance other than zero gets this far, hence the wording that nothing was
    // amortised.
    return Pick(Phrases({
        "该期间内未进行费用摊销或摊销金额为零",
        "本期未发生费用摊销",
        "期内摊销金额为零，余额保持不变",
        "该期间未摊销，也无新增待摊费用",
        "本期既无摊销也无新增，余额未变",
    }));
}
