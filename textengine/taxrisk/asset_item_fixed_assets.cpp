/*
 * Turns the fixed asset figures of a financial statement into short Chinese tax risk warnings. The
 * entry method looks up original cost and accumulated depreciation, then uses either a
 * balance-only text or the detailed one. The detailed method works through cost, depreciation and
 * book value in that order, comparing opening with closing amounts to choose a pool of alternative
 * wordings for each, then adds follow-up warnings. Two local flags carry the cost and book value
 * outcomes into the later sections. Position in the result list matters, because the trimming at
 * the end works by index.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

namespace {

// Statements write the depreciation line with a full-width or an ASCII colon.
double AccumulatedDepreciation(const FinancialStatementSet &statements, bool opening)
{
    // A zero from the first lookup is taken as "not found under this label", so the second label
    // is tried. The two are alternatives and are not added together: with 300 under the first
    // label, the second is not read. A genuine zero under the first label also leads to the second
    // lookup, and the result is zero only when that one gives zero too.
    const double value = statements.Amount(QStringLiteral("减：累计折旧"), opening);
    return value != 0.0 ? value : statements.Amount(QStringLiteral("减:累计折旧"), opening);
}

} // namespace

// Chooses how detailed the warnings can be. The two amounts passed in are the item's own balances,
// used further on as book value, while cost and depreciation are looked up here from separate
// statement lines.
QStringList TaxRiskTexts::AssetItemTaxRiskFixedAssets(const FinancialStatementSet &statements, double openingAmount,
                                                     double closingAmount, IndustryIndex industry, int taxpayerType,
                                                     int enterpriseSize)
{
    // The label has to match the statement line's wording, and the flag selects the column: true
    // for opening, false for closing.
    const double grossOpening = statements.Amount(QStringLiteral("固定资产原价"), true);
    const double grossClosing = statements.Amount(QStringLiteral("固定资产原价"), false);
    const double deprOpening = AccumulatedDepreciation(statements, true);
    const double deprClosing = AccumulatedDepreciation(statements, false);
    // Only when all four figures are exactly zero is there no cost or depreciation to discuss.
    // Each is tested separately instead of testing a sum, so that amounts of opposite sign cannot
    // cancel out. A statement showing just a balance of 400 falling to 350 takes this path; one
    // with a closing depreciation of 30 and nothing else does not.
    if (grossOpening == 0.0 && grossClosing == 0.0 && deprOpening == 0.0 && deprClosing == 0.0)
        return FixedAssetBalanceTaxRisk(statements, openingAmount, closingAmount, industry, taxpayerType,
                                        enterpriseSize);
    // Book value is passed on as given and is not derived from cost less depreciation. With cost
    // 1000 and depreciation 400, a balance other than 600 would go through unchanged, so the later
    // sections may see the three pairs of figures move independently.
    return FixedAssetCostAndDepreciationTaxRisk(statements, openingAmount, closingAmount, grossOpening, grossClosing,
                                                deprOpening, deprClosing, industry, taxpayerType, enterpriseSize);
}

// Builds the detailed warnings. The statements object is used here only for its unit; all amounts
// arrive as arguments. Industry and enterprise size are left unnamed because they do not affect
// the wording, whereas taxpayer type decides whether input VAT is mentioned.
QStringList TaxRiskTexts::FixedAssetCostAndDepreciationTaxRisk(const FinancialStatementSet &statements,
                                                               double openingAmount, double closingAmount,
                                                               double grossOpeningAmount, double grossClosingAmount,
                                                               double deprOpeningAmount, double deprClosingAmount,
                                                               IndustryIndex, int taxpayerType, int)
{
    // Every sentence that quotes an amount puts 万 (ten thousand) after it, so the conversion has
    // to know whether the statement is kept in yuan. For example, 1,250,000 yuan corresponds to
    // 125 万.
    const bool yuan = IsYuan(statements.unit);
    // Any value other than 1 is handled as not general, which leaves out the sentences about
    // deducting input VAT.
    const bool general = taxpayerType == 1;
    const QString opening = WanText(yuan, openingAmount);
    const QString closing = WanText(yuan, closingAmount);
    const QString grossOpening = WanText(yuan, grossOpeningAmount);
    const QString grossClosing = WanText(yuan, grossClosingAmount);
    const QString deprOpening = WanText(yuan, deprOpeningAmount);
    const QString deprClosing = WanText(yuan, deprClosingAmount);
    // The four differences are computed up front whatever the direction of change, so one may be
    // negative: cost going from 800 to 500 gives a rise of -300 and a fall of 300. Each text is
    // used only inside the branch where its difference is positive. Keep that pairing when adding
    // wordings.
    const QString grossRise = WanText(yuan, grossClosingAmount - grossOpeningAmount);
    const QString grossFall = WanText(yuan, grossOpeningAmount - grossClosingAmount);
    const QString deprFall = WanText(yuan, deprOpeningAmount - deprClosingAmount);
    const QString bookFall = WanText(yuan, openingAmount - closingAmount);

    // The order of entries is relied on at the end: cost comes first, depreciation second, book
    // value third, and follow-ups after them. A new section placed in between would shift those
    // positions.
    QStringList result;

    // Cost.
    bool noNewCost = true;
    // Branches compare the raw amounts, not the converted texts. The flag starts as true and is
    // cleared only when cost has risen; both the book value section and the last follow-up read
    // it.
    if (grossClosingAmount > grossOpeningAmount) {
        if (CoinIsOne()) {
            // These wordings quote only the increase and speak of invoices and the tax basis. They
            // do not mention input VAT, so they suit both kinds of taxpayer and need no check of
            // the type.
            AppendDrawn(result, {
                QStringLiteral("固定资产原值增加 ") + grossRise + QStringLiteral(" 万，意味着存在购置行为，若购置时取得的发票不符合规定（如发票抬头错误、项目不全等），会导致固定资产计税基础确认不准确，后续折旧无法正常在税前扣除，可能被税务机关认定为多列成本，面临补税风险"),
                QStringLiteral("固定资产原值增 ") + grossRise + QStringLiteral(" 万涉及购置，若发票不合规（如抬头错、项目不全），会使计税基础不准，折旧难税前扣除，可能被认定多列成本，面临补税"),
                QStringLiteral("原值增 ") + grossRise + QStringLiteral(" 万意味着有购置，若发票不合规（如信息不全），计税基础确认有误，后续折旧无法正常扣除，可能因多列成本被要求补税"),
                QStringLiteral("固定资产原值增 ") + grossRise + QStringLiteral(" 万源于购置，若发票不合规（如抬头错误），计税基础不准致折旧难扣除，或被认定多列成本，存在补税风险"),
                QStringLiteral("原值增加 ") + grossRise + QStringLiteral(" 万涉及购置，发票若不合规（如项目不全），会导致计税基础错，折旧不能正常扣除，可能因多列成本面临补税"),
                QStringLiteral("固定资产原值增 ") + grossRise + QStringLiteral(" 万涉及购置，若发票不合规（如信息错误），计税基础确认不准，折旧难税前扣除，或被认定多列成本需补税"),
            });
        } else if (general) {
            // Besides the depreciation deduction, these wordings warn that input VAT cannot be
            // credited without proper invoices, which is why they are limited to general
            // taxpayers.
            AppendDrawn(result, {
                QStringLiteral("固定资产原值从 ") + grossOpening + QStringLiteral(" 万增至期末的 ") + grossClosing + QStringLiteral(" 万，若新增固定资产未按规定取得合法有效凭证（如增值税专用发票等），可能导致折旧税前扣除无法正常进行，同时增值税进项税额无法抵扣，增加企业税负"),
                QStringLiteral("固定资产原值从 ") + grossOpening + QStringLiteral(" 万增至 ") + grossClosing + QStringLiteral(" 万，若新增部分未取得合规凭证（如增值税专用发票缺失），会造成折旧无法正常在税前扣除，且增值税进项税难以抵扣，加重企业纳税负担"),
                QStringLiteral("原值从 ") + grossOpening + QStringLiteral(" 万升至 ") + grossClosing + QStringLiteral(" 万的过程中，若新增资产未按要求获取合法票据，不仅折旧的税前扣除会受阻碍，增值税进项税额也无法正常抵扣，进而增加企业的税收成本"),
                QStringLiteral("原值从 ") + grossOpening + QStringLiteral(" 万增长至 ") + grossClosing + QStringLiteral(" 万，若新增资产对应的凭证不合规（如发票不符合要求），将导致折旧不能顺利进行税前扣除，同时增值税进项税抵扣受限，使企业税负上升"),
                QStringLiteral("当固定资产原值从 ") + grossOpening + QStringLiteral(" 万增至 ") + grossClosing + QStringLiteral(" 万时，若新增部分未取得有效合法凭证，会引发折旧税前扣除受阻、增值税进项税无法抵扣的问题，最终增加企业的税负压力"),
                QStringLiteral("原值从 ") + grossOpening + QStringLiteral(" 万增至 ") + grossClosing + QStringLiteral(" 万，若新增资产未按规定获取合规凭证，会造成折旧难以在税前扣除，且增值税进项税额抵扣遇阻，从而加重企业的纳税负担"),
            });
        } else {
            // The same depreciation warning with the input VAT part left out, since this branch
            // serves taxpayers for whom that credit is not raised.
            AppendDrawn(result, {
                QStringLiteral("固定资产原值从 ") + grossOpening + QStringLiteral(" 万增至期末的 ") + grossClosing + QStringLiteral(" 万，若新增固定资产未按规定取得合法有效凭证（如发票缺失），可能导致折旧税前扣除无法正常进行，增加企业税负"),
                QStringLiteral("固定资产原值从 ") + grossOpening + QStringLiteral(" 万增至 ") + grossClosing + QStringLiteral(" 万，若新增部分未取得合规凭证（如发票缺失），会造成折旧无法正常在税前扣除，加重企业纳税负担"),
                QStringLiteral("原值从 ") + grossOpening + QStringLiteral(" 万升至 ") + grossClosing + QStringLiteral(" 万的过程中，若新增资产未按要求获取合法票据，折旧的税前扣除会受阻碍，进而增加企业的税收成本"),
                QStringLiteral("原值从 ") + grossOpening + QStringLiteral(" 万增长至 ") + grossClosing + QStringLiteral(" 万，若新增资产对应的凭证不合规（如发票不符合要求），将导致折旧不能顺利进行税前扣除，使企业税负上升"),
                QStringLiteral("当固定资产原值从 ") + grossOpening + QStringLiteral(" 万增至 ") + grossClosing + QStringLiteral(" 万时，若新增部分未取得有效合法凭证，会引发折旧税前扣除受阻的问题，最终增加企业的税负压力"),
                QStringLiteral("原值从 ") + grossOpening + QStringLiteral(" 万增至 ") + grossClosing + QStringLiteral(" 万，若新增资产未按规定获取合规凭证，会造成折旧难以在税前扣除，从而加重企业的纳税负担"),
            });
        }
        // Runs after either side of the coin, so a general taxpayer with rising cost gets a second
        // candidate about input VAT claimed on assets used for welfare or private consumption. It
        // competes with the first one for the single cost slot.
        if (general) {
            AppendDrawn(result, {
                QStringLiteral("固定资产原值增加 ") + grossRise + QStringLiteral(" 万，若新增中存在用于集体福利、个人消费等非应税项目的情况，却将其对应的增值税进项税额抵扣，违反了增值税抵扣相关规定，可能被税务机关追缴已抵扣税款并加收滞纳金"),
                QStringLiteral("固定资产原值增 ") + grossRise + QStringLiteral(" 万若有用于集体福利等非应税项目，却抵扣其进项税，违反规定，可能被追缴税款及滞纳金"),
                QStringLiteral("原值增 ") + grossRise + QStringLiteral(" 万若用于个人消费等非应税项目，却抵扣进项税，违规且可能被追缴税款并收滞纳金"),
                QStringLiteral("固定资产原值增 ") + grossRise + QStringLiteral(" 万若涉集体福利等非应税用途，却抵扣进项税，违反规定，或被追缴税款及滞纳金"),
                QStringLiteral("原值增加 ") + grossRise + QStringLiteral(" 万若用于非应税项目（如集体福利），却抵扣进项税，违规可能被追税并加收滞纳金"),
                QStringLiteral("固定资产原值增 ") + grossRise + QStringLiteral(" 万若用于非应税项目却抵扣进项税，违反规定，或面临税款追缴及滞纳金"),
            });
        }
        // Records the purchase for later sections: a falling book value is then explained by
        // disposal instead of impairment, and the closing disposal warning becomes possible.
        noNewCost = false;
    } else if (grossOpeningAmount > grossClosingAmount) {
        // A lower cost suggests disposal, so the wordings turn to VAT and gains on the sale. Some
        // quote both balances and some only the fall: 800 down to 500 may appear as the pair or as
        // 300.
        AppendDrawn(result, {
            QStringLiteral("固定资产原价从 ") + grossOpening + QStringLiteral(" 万降至期末 ") + grossClosing + QStringLiteral(" 万，若因处置导致减少，未按规定申报处置环节的增值税（如未计算销项税额或适用税率错误），或未将处置损益计入应纳税所得额，可能面临税务机关追缴税款及滞纳金的风险"),
            QStringLiteral("固定资产原价从 ") + grossOpening + QStringLiteral(" 万降至 ") + grossClosing + QStringLiteral(" 万，若因处置减少却未合规申报增值税（如漏算销项税）或未将损益计入应纳税所得，可能被追缴税款及滞纳金"),
            QStringLiteral("原价从 ") + grossOpening + QStringLiteral(" 万降为 ") + grossClosing + QStringLiteral(" 万，若系处置减少，未按规申报增值税（如税率错）或未计处置损益，可能面临税款追缴及滞纳金"),
            QStringLiteral("固定资产原价减 ") + grossFall + QStringLiteral(" 万，若因处置且未合规申报增值税（如漏报）、未计损益，可能被追税并收滞纳金"),
            QStringLiteral("原价从 ") + grossOpening + QStringLiteral(" 万降至 ") + grossClosing + QStringLiteral(" 万，若处置导致且未按规报增值税（如错用税率）、未计所得，或被追缴税款及滞纳金"),
            QStringLiteral("固定资产原价少 ") + grossFall + QStringLiteral(" 万，若因处置却未合规申报增值税、未计损益，可能面临税款追缴及滞纳金"),
        });
    } else {
        // Cost is unchanged here, so the opening figure stands for both dates. This also covers
        // cost of zero at both dates, which can occur when only depreciation was found.
        AppendDrawn(result, {
            QStringLiteral("固定资产原价期初期末均为 ") + grossOpening + QStringLiteral(" 万，若实际发生了固定资产处置（如出售、报废等）却未在账面上反映，未按规定申报处置环节的增值税及处置损益，可能被认定为隐瞒应税收入，存在补缴税款及滞纳金的风险"),
            QStringLiteral("固定资产原价始终 ") + grossOpening + QStringLiteral(" 万，若实际处置未入账，且未申报增值税及损益，可能被认定隐瞒收入，面临补税及滞纳金"),
            QStringLiteral("原价期初期末均 ") + grossOpening + QStringLiteral(" 万，若有处置却未账面反映，未合规申报税费及损益，或因隐瞒收入需补税并缴滞纳金"),
            QStringLiteral("固定资产原价不变仍 ") + grossOpening + QStringLiteral(" 万，若实际处置未入账，未申报增值税和损益，可能被认定隐瞒收入，存在补税风险"),
            QStringLiteral("原价始终 ") + grossOpening + QStringLiteral(" 万，若发生处置未账面体现，未按规申报税费及损益，或因隐瞒收入面临补税及滞纳金"),
            QStringLiteral("固定资产原价未变 ") + grossOpening + QStringLiteral(" 万，若实际处置未入账，未申报相关税费及损益，可能被认定隐瞒收入，需补税并缴滞纳金"),
        });
    }
    // Must run before the depreciation section adds anything, because it shortens the whole list
    // and not just the cost part. It matters when cost rose for a general taxpayer, where two
    // candidates have been drawn; otherwise one draw has been made.
    TrimTo(result, 1);

    // Accumulated depreciation.
    if (deprClosingAmount == grossClosingAmount && deprClosingAmount != 0.0) {
        // Closing depreciation equal to closing cost means the assets are fully written off, and
        // this takes priority over the direction of change: depreciation going from 300 to 500
        // against a cost of 500 lands here and not in the increase branch. Zero is excluded, so
        // that 0 against 0 goes on to the later comparisons. The match is exact, without
        // tolerance.
        AppendDrawn(result, {
            QStringLiteral("累计折旧与原价相等，若折旧计提的年限短于税法规定的最低折旧年限（如房屋、建筑物低于 20 年，机器设备低于 10 年等），且无合法依据，会导致税前扣除的折旧金额超过税法允许范围，面临税务机关纳税调整的风险"),
            QStringLiteral("累计折旧与原价相等，若折旧年限短于税法最低标准（如房屋不足 20 年）且无依据，税前扣除超范围，可能被税务调整"),
            QStringLiteral("折旧与原价持平，若年限短于法定最低限（如设备不足 10 年）且无合法理由，扣除超规，面临税务调整风险"),
            QStringLiteral("累计折旧等于原价，若计提年限短于税法要求（如房屋低于 20 年）且无依据，扣除超标，可能被纳税调整"),
            QStringLiteral("折旧与原价相等，若年限短于法定最低标准（如设备不足 10 年）且无合理理由，税前扣除超范围，有税务调整风险"),
            QStringLiteral("累计折旧与原价持平，若计提年限短于税法规定（如房屋低于 20 年）且无合法依据，扣除超标，可能面临税务调整"),
        });
    } else if (deprClosingAmount > deprOpeningAmount) {
        if (CoinIsOne()) {
            // The pool joins two themes of six wordings each: deduction limits and changes of
            // method, then useful life and residual rate. They share one draw so that this section
            // does not take up an extra position in the list.
            AppendDrawn(result, {
                QStringLiteral("累计折旧从 ") + deprOpening + QStringLiteral(" 万增至 ") + deprClosing + QStringLiteral(" 万，若折旧计提超过税法规定的扣除限额（如对房屋、建筑物等资产缩短折旧年限未备案），或折旧方法变更未符合税法要求，将面临纳税调增、补缴税款的风险"),
                QStringLiteral("累计折旧从 ") + deprOpening + QStringLiteral(" 万增至 ") + deprClosing + QStringLiteral(" 万，若计提超税法扣除限额（如房屋缩短年限未备案）或方法变更不合规，可能被纳税调增、补缴税款"),
                QStringLiteral("折旧增至 ") + deprClosing + QStringLiteral(" 万，若超税法扣除限额（如未备案缩短年限）或方法变更不符规定，将面临调增及补税风险"),
                QStringLiteral("累计折旧从 ") + deprOpening + QStringLiteral(" 万到 ") + deprClosing + QStringLiteral(" 万，若计提超限（如建筑物未备案缩短年限）或方法变更不合规，可能被调增并补税"),
                QStringLiteral("折旧增至 ") + deprClosing + QStringLiteral(" 万，若超税法扣除限额（如未备案改年限）或方法变更不合要求，将面临纳税调增和补税"),
                QStringLiteral("累计折旧从 ") + deprOpening + QStringLiteral(" 万升至 ") + deprClosing + QStringLiteral(" 万，若计提超限（如房屋未备案缩年限）或方法变更违规，可能被调增税款并补缴"),
                QStringLiteral("累计折旧从 ") + deprOpening + QStringLiteral(" 万增至 ") + deprClosing + QStringLiteral(" 万，若对固定资产的折旧年限、残值率等计提标准未遵循税法规定（如低于法定最低折旧年限），会造成税前多扣除折旧，面临税务机关的纳税调整风险"),
                QStringLiteral("累计折旧从 ") + deprOpening + QStringLiteral(" 万增至 ") + deprClosing + QStringLiteral(" 万，若折旧年限、残值率等未按税法规定（如短于法定最低年限），会多扣折旧，可能被税务调整"),
                QStringLiteral("折旧增至 ") + deprClosing + QStringLiteral(" 万，若计提标准（如年限低于法定最低）不合税法，多扣折旧将面临税务调整风险"),
                QStringLiteral("累计折旧从 ") + deprOpening + QStringLiteral(" 万到 ") + deprClosing + QStringLiteral(" 万，若未循税法规定折旧年限、残值率（如年限不足），多扣折旧可能被调整"),
                QStringLiteral("折旧增至 ") + deprClosing + QStringLiteral(" 万，若计提标准（如低于法定最低年限）违反税法，多扣折旧会有税务调整风险"),
                QStringLiteral("累计折旧从 ") + deprOpening + QStringLiteral(" 万升至 ") + deprClosing + QStringLiteral(" 万，若折旧年限等未按税法（如短于法定最低），多扣折旧可能面临税务调整"),
            });
        } else {
            // The other side of the coin covers the same increase with a broader theme: wrong life
            // or method, and depreciation charged on assets that are already fully depreciated.
            AppendDrawn(result, {
                QStringLiteral("累计折旧期末为 ") + deprClosing + QStringLiteral(" 万（期初为 ") + deprOpening + QStringLiteral(" 万），若折旧计提未遵循税法规定的折旧年限、折旧方法（如加速折旧不符合税法条件），或对不应计提折旧的固定资产（如已提足折旧仍继续使用的资产）计提了折旧，会造成当期税前扣除金额不准确，面临税务机关纳税调整、补缴税款及滞纳金的风险"),
                QStringLiteral("累计折旧从 ") + deprOpening + QStringLiteral(" 万增至 ") + deprClosing + QStringLiteral(" 万，若计提未按税法规定（如不合规加速折旧、对已提足折旧资产计提），会导致税前扣除不准，可能被调整、补税及缴滞纳金"),
                QStringLiteral("折旧期末 ") + deprClosing + QStringLiteral(" 万（期初 ") + deprOpening + QStringLiteral(" 万），若未循税法年限、方法（如违规加速折旧），或对不应计提资产计提，扣除不准将面临税务调整、补税及滞纳金"),
                QStringLiteral("累计折旧增至 ") + deprClosing + QStringLiteral(" 万，若计提违反税法规定（如方法错误、对已提足折旧资产计提），扣除金额不准，可能被调整并补税、缴滞纳金"),
                QStringLiteral("折旧从 ") + deprOpening + QStringLiteral(" 万到 ") + deprClosing + QStringLiteral(" 万，若未按税法年限、方法计提（如不合条件加速折旧），或对不应提折旧资产计提，会致扣除不准，面临调整、补税及滞纳金"),
                QStringLiteral("累计折旧期末 ") + deprClosing + QStringLiteral(" 万，若计提不循税法（如方法错、对已提足折旧资产计提），扣除金额不准，可能被税务调整、补税及收滞纳金"),
            });
        }
    } else if (deprOpeningAmount > deprClosingAmount) {
        // A decrease is read as depreciation being reversed, so the wordings ask for proof that
        // the earlier charge was wrong. For 200 down to 150, the wordings that quote only the
        // change show 50.
        AppendDrawn(result, {
            QStringLiteral("累计折旧从 ") + deprOpening + QStringLiteral(" 万降至 ") + deprClosing + QStringLiteral(" 万，可能存在将已计提的折旧冲回的情况，若冲回不符合税法规定（如无合法凭证证明折旧计提错误），会导致当期税前扣除的折旧金额减少，可能被认定为多缴税款或人为调节利润，面临税务机关核查及调整应纳税所得额的风险"),
            QStringLiteral("累计折旧从 ") + deprOpening + QStringLiteral(" 万降至 ") + deprClosing + QStringLiteral(" 万，若冲回无合法依据（如无法证明计提错误），会减少税前扣除，可能被认定多缴税款或调节利润，面临税务核查调整"),
            QStringLiteral("折旧降至 ") + deprClosing + QStringLiteral(" 万（原 ") + deprOpening + QStringLiteral(" 万），若冲回不合税法规定，扣除减少或被认定人为调节利润，可能面临税务核查及应纳税所得额调整"),
            QStringLiteral("累计折旧减 ") + deprFall + QStringLiteral(" 万，若冲回无合法凭证，税前扣除减少，或因多缴税款、调节利润面临税务核查调整"),
            QStringLiteral("折旧从 ") + deprOpening + QStringLiteral(" 万到 ") + deprClosing + QStringLiteral(" 万，若冲回不合规（如无错误证明），扣除减少可能被认定调节利润，面临税务核查及调整"),
            QStringLiteral("累计折旧降 ") + deprFall + QStringLiteral(" 万，若冲回无合法依据，会减少税前扣除，可能被查并调整应纳税所得额"),
        });
    } else if (deprClosingAmount == 0.0) {
        // Rise and fall have been ruled out by now, so a closing zero means the opening was zero
        // too, and the sentences can state 0 for both dates without inserting a figure. It is
        // reached when cost exists but no depreciation was recorded.
        AppendDrawn(result, {
            QStringLiteral("累计折旧期初期末均为 0，可能存在应计提折旧而未计提（如新增固定资产未折旧）的情况，会导致税前扣除不足，面临税务调整风险"),
            QStringLiteral("累计折旧期初期末均为 0，可能存在应提折旧未计提（如新增资产未折旧），会致税前扣除不足，面临税务调整"),
            QStringLiteral("折旧期初期末均为 0，若有应计提折旧未提（如新增固定资产未折旧），会使税前扣除不足，有税务调整风险"),
            QStringLiteral("累计折旧始终为 0，可能因应提折旧未计提（如新增资产未折旧），导致税前扣除不足，面临税务调整风险"),
            QStringLiteral("折旧期初期末均为 0，若存在应提未提折旧（如新增固定资产未折旧），会造成税前扣除不足，面临税务调整"),
            QStringLiteral("累计折旧期初期末均为 0，可能因新增固定资产未折旧等应提未提情况，导致税前扣除不足，有税务调整风险"),
        });
    } else {
        // What remains is an unchanged, non-zero balance that differs from closing cost, for
        // example 200 at both dates against a cost of 500. One figure is enough for both dates.
        AppendDrawn(result, {
            QStringLiteral("累计折旧期初期末均为 ") + deprOpening + QStringLiteral(" 万，可能存在新增资产未计提折旧、应提折旧未计提或违规冲回已提折旧等情况，易导致税前扣除不准确，面临税务调整风险"),
            QStringLiteral("累计折旧期初期末均 ") + deprOpening + QStringLiteral(" 万，可能存在新增资产未提折旧、应提未提或违规冲回已提折旧等情况，易致税前扣除不准，面临税务调整"),
            QStringLiteral("折旧期初期末均 ") + deprOpening + QStringLiteral(" 万，若有新增资产未计提、应提折旧未提或违规冲回已提折旧，可能使税前扣除失准，面临税务调整风险"),
            QStringLiteral("累计折旧始终 ") + deprOpening + QStringLiteral(" 万，可能因新增资产未提折旧、应提未提或违规冲回已提折旧，导致税前扣除不准，有税务调整风险"),
            QStringLiteral("折旧期初期末均为 ") + deprOpening + QStringLiteral(" 万，若存在新增资产未计提、应提折旧未提或违规冲回已提折旧等情况，易造成税前扣除失准，面临税务调整"),
            QStringLiteral("累计折旧期初期末均 ") + deprOpening + QStringLiteral(" 万，可能因新增资产未提、应提未提或违规冲回折旧，导致税前扣除不准确，面临税务调整风险"),
        });
    }

    // Book value.
    bool flatBookValue = true;
    // Zero is tested before any comparison, so an opening of 50 and a closing of 0 gets the text
    // for fully written-down assets, not the one for a fall. The flag then stays true although the
    // value moved, and this suppresses the follow-ups that depend on a changed book value.
    if (closingAmount == 0.0) {
        AppendDrawn(result, {
            QStringLiteral("固定资产账面价值为 0 后，若发生维修、改良等后续支出，未正确划分费用化与资本化界限（如将应资本化的改良支出直接费用化），会导致当期费用扣除不准确，影响应纳税所得额核算的合规性"),
            QStringLiteral("固定资产账面价值为 0 后，若后续支出未分清费用化与资本化（如改良支出直接费用化），会致当期扣除不准，影响应纳税所得额合规性"),
            QStringLiteral("账面价值为 0 的固定资产，若维修、改良支出划分错误（如应资本化却费用化），会使当期费用扣除失准，影响应纳税所得额核算合规"),
            QStringLiteral("固定资产账面价值归零后，后续支出若未正确划分（如改良支出直接费用化），会导致当期扣除不准，影响应纳税所得额合规核算"),
            QStringLiteral("账面价值为 0 的固定资产，若维修等支出未分清资本化与费用化（如应资本化却费用化），会使当期费用扣除不准，影响应纳税所得额合规性"),
            QStringLiteral("固定资产账面价值为 0 后，后续支出划分错误（如改良支出直接费用化），会导致当期扣除失准，影响应纳税所得额核算合规"),
        });
    } else if (closingAmount > openingAmount) {
        // Growth in book value points to new assets, so the warning concerns tax incentives such
        // as one-off deduction, both those missed and those claimed without entitlement.
        AppendDrawn(result, {
            QStringLiteral("固定资产账面价值从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，若新增固定资产符合税收优惠条件（如小微企业设备器具一次性扣除政策），但未按规定申报享受，会错失减税机会；反之，若不符合优惠条件却违规享受，将面临税务处罚"),
            QStringLiteral("固定资产账面价值从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，若新增资产符合税收优惠（如一次性扣除）却未申报，会错失减税；若不符却违规享受，将面临处罚"),
            QStringLiteral("账面价值增至 ") + closing + QStringLiteral(" 万，新增资产若合优惠条件（如一次性扣除）未申报，会少减税；不合却违规享受，将遭税务处罚"),
            QStringLiteral("固定资产账面价值升为 ") + closing + QStringLiteral(" 万，新增部分若符优惠（如一次性扣除）未申报，错失减税；违规享受则面临处罚"),
            QStringLiteral("账面价值从 ") + opening + QStringLiteral(" 万到 ") + closing + QStringLiteral(" 万，新增资产若合优惠（如一次性扣除）未申报，少减税；不符却享受，将被税务处罚"),
            QStringLiteral("固定资产账面价值增至 ") + closing + QStringLiteral(" 万，新增资产若符优惠（如一次性扣除）未申报，错失减税机会；违规享受则面临税务处罚"),
        });
        flatBookValue = false;
    } else if (!(openingAmount > closingAmount)) {
        // With zero and growth already excluded, "not falling" leaves an unchanged, non-zero
        // value, such as 350 at both dates. The flag remains true here.
        AppendDrawn(result, {
            QStringLiteral("固定资产账面价值长期维持 ") + closing + QStringLiteral(" 万，若期间发生维修、改良等后续支出，未按规定划分资本化与费用化（如将应资本化的支出直接费用化），会导致计税基础确认错误，影响折旧或当期费用扣除的合规性"),
            QStringLiteral("固定资产账面价值长期为 ") + closing + QStringLiteral(" 万，若后续支出未划清资本化与费用化（如应资本化却直接费用化），会错认计税基础，影响折旧或费用扣除合规性"),
            QStringLiteral("账面价值长期维持 ") + closing + QStringLiteral(" 万，期间维修、改良支出划分错误（如应资本化却费用化），会致计税基础错，影响折旧或扣除合规"),
            QStringLiteral("固定资产账面价值不变仍 ") + closing + QStringLiteral(" 万，若后续支出未按规划分（如应资本化直接费用化），计税基础错，影响折旧或扣除合规"),
            QStringLiteral("账面价值长期 ") + closing + QStringLiteral(" 万，若后续支出划分不当（如应资本化却费用化），会错认计税基础，影响折旧或费用扣除合规"),
            QStringLiteral("固定资产账面价值长期 ") + closing + QStringLiteral(" 万，期间支出未划清资本化与费用化（如应资本化直接费用化），计税基础错，影响折旧或扣除合规性"),
        });
    } else {
        // A fall needs a different explanation depending on cost. If cost did not rise, the
        // wordings speak of impairment and evidence for the loss. If it rose, say from 800 to 1000
        // while book value went from 600 to 550, they speak of assets disposed of alongside the
        // purchases.
        if (noNewCost) {
            AppendDrawn(result, {
                QStringLiteral("固定资产账面价值从 ") + opening + QStringLiteral(" 万降至 ") + closing + QStringLiteral(" 万，若因资产评估减值等非合理原因导致账面价值异常下降，且未按税法规定确认资产损失并留存相关证据，可能无法在税前扣除该部分损失，影响应纳税所得额核算准确性"),
                QStringLiteral("固定资产账面价值从 ") + opening + QStringLiteral(" 万降至 ") + closing + QStringLiteral(" 万，若因非合理原因（如评估减值）且未按规确认损失并留存证据，该损失可能无法税前扣除，影响应纳税所得额准确性"),
                QStringLiteral("账面价值减 ") + bookFall + QStringLiteral(" 万，若因非合理原因下降且未合规确认损失、留存证据，损失或无法扣除，影响应纳税所得额核算准确"),
                QStringLiteral("固定资产账面价值降至 ") + closing + QStringLiteral(" 万（原 ") + opening + QStringLiteral(" 万），若因非合理减值且未按规处理损失，可能无法税前扣除，影响应纳税所得额准确性"),
                QStringLiteral("账面价值少 ") + bookFall + QStringLiteral(" 万，若因非合理原因且未合规确认损失、留存证据，损失或不能扣除，影响应纳税所得额核算准确"),
                QStringLiteral("固定资产账面价值从 ") + opening + QStringLiteral(" 万到 ") + closing + QStringLiteral(" 万，若因非合理原因下降且未按规处理损失，可能无法扣除，影响应纳税所得额准确性"),
            });
        } else {
            // Two disposal themes of six wordings each share this pool: gains computed too low,
            // and VAT or income left undeclared on the sale.
            AppendDrawn(result, {
                QStringLiteral("固定资产账面价值从 ") + opening + QStringLiteral(" 万降至 ") + closing + QStringLiteral(" 万，若涉及固定资产处置，未按规定计算处置损益（如低价转让未按公允价值确认收入），可能被认定为隐瞒应税收入，面临税务处罚"),
                QStringLiteral("固定资产账面价值从 ") + opening + QStringLiteral(" 万降至 ") + closing + QStringLiteral(" 万，若处置时未按规算损益（如低价转让未确认公允价值收入），可能被认定隐瞒收入，面临处罚"),
                QStringLiteral("账面价值减 ") + bookFall + QStringLiteral(" 万，若因处置且未合规计算损益（如低价转让少计收入），或被认定隐瞒应税收入，遭税务处罚"),
                QStringLiteral("固定资产账面价值降至 ") + closing + QStringLiteral(" 万（原 ") + opening + QStringLiteral(" 万），若处置时未按规算损益（如未按公允价确认收入），可能被认定隐瞒收入，面临处罚"),
                QStringLiteral("账面价值从 ") + opening + QStringLiteral(" 万到 ") + closing + QStringLiteral(" 万，若处置涉及未合规算损益（如低价转让少计收入），或被认定隐瞒应税收入，面临税务处罚"),
                QStringLiteral("固定资产账面价值降 ") + bookFall + QStringLiteral(" 万，若因处置且未按规算损益（如未确认公允收入），可能被认定隐瞒收入，遭税务处罚"),
                QStringLiteral("固定资产账面价值从 ") + opening + QStringLiteral(" 万降至 ") + closing + QStringLiteral(" 万，若涉及固定资产处置，若因处置导致减少，却未按规定申报处置环节的增值税（如销售使用过的固定资产未计提销项税额）或未足额确认处置所得，可能引发税务稽查风险"),
                QStringLiteral("固定资产账面价值从 ") + opening + QStringLiteral(" 万降至 ") + closing + QStringLiteral(" 万，若因处置减少却未按规申报增值税（如销售未提销项税）或未足额确认所得，可能引发税务稽查"),
                QStringLiteral("账面价值减 ") + bookFall + QStringLiteral(" 万，若系处置且未合规申报增值税（如销售用过的资产未计销项税）、未足额确认所得，或面临税务稽查"),
                QStringLiteral("固定资产账面价值降至 ") + closing + QStringLiteral(" 万（原 ") + opening + QStringLiteral(" 万），若处置导致且未按规报增值税、未足额确认所得，可能引发稽查风险"),
                QStringLiteral("账面价值从 ") + opening + QStringLiteral(" 万到 ") + closing + QStringLiteral(" 万，若处置涉及未申报增值税（如销售未提销项税）、未足额确认所得，或遭税务稽查"),
                QStringLiteral("固定资产账面价值降 ") + bookFall + QStringLiteral(" 万，若因处置未按规报增值税、未足额确认所得，可能引发税务稽查风险"),
            });
        }
        flatBookValue = false;
        // Setting the flag back keeps the last follow-up from warning about disposal a second
        // time, since the pool used after a cost rise already covers it. This has to come after
        // the choice between the two pools above; done earlier, it would always select the
        // impairment text.
        noNewCost = true;
    }

    // Follow-up: at most one of its sentences stays.
    if (closingAmount > openingAmount && grossClosingAmount > grossOpeningAmount) {
        // In this branch the flag is normally false, as a rising book value clears it. The
        // exception is a negative opening balance rising to exactly zero, for example -20 to 0,
        // because the zero test above wins; the capitalisation warning is then left out.
        if (!flatBookValue) {
            AppendDrawn(result, {
                QStringLiteral("固定资产增加可能涉及购建过程中费用的资本化处理，若将应费用化的支出（如日常维修费用）错误资本化计入固定资产成本，会导致当期费用税前扣除减少、多缴税款；若将应资本化的支出（如使资产达到预定可使用状态的必要支出）错误费用化，会造成固定资产原值核算不准确，影响后续折旧扣除，引发税务风险"),
                QStringLiteral("固定资产增加涉及购建费用资本化，若误将应费用化支出（如日常维修费）资本化，会减少当期扣除、多缴税；误将应资本化支出费用化，则原值不准影响折旧，引发税务风险"),
                QStringLiteral("固定资产增加时，购建费用若错将日常维修等应费用化支出资本化，会少扣当期费用、多缴税；错将必要支出等应资本化支出费用化，会致原值不准，影响折旧扣除有税务风险"),
                QStringLiteral("固定资产增加涉及资本化处理，若日常维修费等应费用化支出被资本化，会减少扣除、多缴税；必要支出等应资本化支出被费用化，会使原值不准，影响折旧有税务风险"),
                QStringLiteral("购建固定资产时，若误将应费用化的日常维修等支出资本化，会少扣当期费用、多缴税；误将应资本化的必要支出费用化，会致原值不准，影响折旧扣除引发税务风险"),
                QStringLiteral("固定资产增加的购建费用，若错把应费用化支出（如日常维修）资本化，会减少扣除、多缴税；错把应资本化支出费用化，会使原值不准，影响折旧有税务风险"),
            });
        }
        // Drawn whether or not the capitalisation warning was. Larger holdings make stocktaking
        // differences the topic: surpluses not taxed and losses not declared or not documented.
        AppendDrawn(result, {
            QStringLiteral("固定资产规模扩大后，若发生盘盈未按规定计入应纳税所得额，或盘亏损失未按规定向税务机关申报扣除、相关证据材料不全，会导致企业所得税申报不准确，面临税务调整风险"),
            QStringLiteral("固定资产规模扩大，若盘盈未计入应纳税所得额，或盘亏损失未依规申报扣除、证据不全，会致企业所得税申报不准，面临调整风险"),
            QStringLiteral("固定资产规模扩大后，盘盈若未按规计入所得额，或盘亏损失未申报扣除、证据不足，会使所得税申报失准，有税务调整风险"),
            QStringLiteral("规模扩大的固定资产，若盘盈未计入应纳税所得，或盘亏损失未依规申报、证据不全，会导致所得税申报不准，面临调整"),
            QStringLiteral("固定资产规模扩大，若盘盈未按规定计入所得额，或盘亏损失未申报扣除、证据不足，会使企业所得税申报不准，有调整风险"),
            QStringLiteral("规模扩大后，固定资产盘盈未计入应纳税所得额，或盘亏损失未依规申报、证据不全，会致所得税申报失准，面临税务调整"),
        });
    } else if (grossClosingAmount > grossOpeningAmount) {
        // Cost rose but book value did not. The capitalisation warning is added only if book value
        // fell to a non-zero amount; when it is unchanged or zero, only the stocktaking warning
        // below is drawn.
        if (!flatBookValue) {
            AppendDrawn(result, {
                QStringLiteral("固定资产原值增加可能涉及购建过程中费用的资本化处理，若将应费用化的支出（如日常维修费用）错误资本化计入固定资产成本，会导致当期费用税前扣除减少、多缴税款；若将应资本化的支出（如使资产达到预定可使用状态的必要支出）错误费用化，会造成固定资产原值核算不准确，影响后续折旧扣除，引发税务风险"),
                QStringLiteral("固定资产原值增加涉及购建费用资本化，若误将应费用化支出（如日常维修费）资本化，会减少当期扣除、多缴税；误将应资本化支出费用化，则原值不准影响折旧，引发税务风险"),
                QStringLiteral("固定资产原值增加时，购建费用若错将日常维修等应费用化支出资本化，会少扣当期费用、多缴税；错将必要支出等应资本化支出费用化，会致原值不准，影响折旧扣除有税务风险"),
                QStringLiteral("固定资产原值增加涉及资本化处理，若日常维修费等应费用化支出被资本化，会减少扣除、多缴税；必要支出等应资本化支出被费用化，会使原值不准，影响折旧有税务风险"),
                QStringLiteral("固定资产原值增加的购建费用，若错把应费用化支出（如日常维修）资本化，会减少扣除、多缴税；错把应资本化支出费用化，会使原值不准，影响折旧有税务风险"),
            });
        }
        // These wordings name the rise in original cost as the sign of growth, because book value
        // did not grow in this branch and could not support the claim.
        AppendDrawn(result, {
            QStringLiteral("固定资产原值增加规模扩大后，若发生盘盈未按规定计入应纳税所得额，或盘亏损失未按规定向税务机关申报扣除、相关证据材料不全，会导致企业所得税申报不准确，面临税务调整风险"),
            QStringLiteral("固定资产原值增加规模扩大，若盘盈未计入应纳税所得额，或盘亏损失未依规申报扣除、证据不全，会致企业所得税申报不准，面临调整风险"),
            QStringLiteral("固定资产原值增加规模扩大后，盘盈若未按规计入所得额，或盘亏损失未申报扣除、证据不足，会使所得税申报失准，有税务调整风险"),
            QStringLiteral("固定资产原值增加规模扩大，若盘盈未按规定计入所得额，或盘亏损失未申报扣除、证据不足，会使企业所得税申报不准，有调整风险"),
        });
    } else if (!flatBookValue) {
        // Reached when cost did not rise but book value moved to a non-zero amount, for example
        // cost steady at 800 and book value down from 600 to 550. Half of the wordings deal with
        // repairs and improvements in general, the other half with how misclassified later
        // spending distorts expenses or the depreciation base. With a flat or zero book value and
        // no cost rise, no follow-up is drawn.
        AppendDrawn(result, {
            QStringLiteral("若将应计入当期损益的固定资产维修费用资本化计入原值，或反之将应资本化的改良支出费用化，会导致当期应纳税所得额核算不准确，影响企业所得税申报的合规性"),
            QStringLiteral("若误将应计入当期损益的固定资产维修费资本化，或把应资本化的改良支出费用化，会导致当期应纳税所得额核算不准，影响企业所得税申报合规"),
            QStringLiteral("把应计入当期损益的维修费用资本化，或应资本化的改良支出费用化，会使当期应纳税所得额核算失准，影响所得税申报合规性"),
            QStringLiteral("若将固定资产维修费（应当期损益）资本化，或改良支出（应资本化）费用化，会导致当期应纳税所得额核算不准，影响企业所得税申报合规"),
            QStringLiteral("误将应当期损益的维修费用资本化，或应资本化的改良支出费用化，会使当期应纳税所得额核算失准，影响所得税申报合规"),
            QStringLiteral("把应计入当期损益的固定资产维修费用资本化，或反之处理改良支出，会导致当期应纳税所得额核算不准，影响企业所得税申报合规性"),
            QStringLiteral("若在固定资产使用过程中发生的后续支出（如改建、修理费用）未正确划分资本化与费用化界限，例如将应费用化的日常修理费计入原值，会导致当期费用扣除不足；或将应资本化的改建支出直接费用化，会导致折旧计提基数偏低，均可能影响应纳税所得额的准确性"),
            QStringLiteral("固定资产使用中的后续支出（如改建、修理费）若未分清资本化与费用化，比如日常修理费本应费用化却计入原值，会少扣当期费用；或改建支出应资本化却直接费用化，会使折旧基数偏低，都可能影响应纳税所得额准确"),
            QStringLiteral("若固定资产后续支出（如修理、改建费）未正确划分资本化与费用化，像日常修理费误计入原值，会致当期扣除不足；改建支出直接费用化，会让折旧基数偏低，均可能影响应纳税所得额准确性"),
            QStringLiteral("固定资产使用中的后续支出（如修理、改建费用）划分错误，比如应费用化的日常修理费计入原值，会少扣当期费用；应资本化的改建支出费用化，会使折旧基数低，都可能影响应纳税所得额准确"),
            QStringLiteral("若未正确划分固定资产后续支出（如改建、修理费）的资本化与费用化，例如日常修理费本应费用化却计入原值，会导致当期扣除不足；改建支出应资本化却费用化，会让折旧基数偏低，均可能影响应纳税所得额准确"),
            QStringLiteral("固定资产使用中的后续支出（如修理、改建费）若划分不当，像日常修理费误计入原值，会少扣当期费用；改建支出直接费用化，会使折旧基数低，都可能影响应纳税所得额的准确性"),
        });
    }
    // Still cleared only if cost rose and book value then grew, stayed level or ended at zero. A
    // fall to a non-zero amount has set it back to true, so this disposal warning is skipped in
    // that case.
    if (!noNewCost) {
        AppendDrawn(result, {
            QStringLiteral("若对部分固定资产进行转让或处置，未按规定计算缴纳增值税（如销售使用过的固定资产适用税率错误）、企业所得税（如处置损益未正确计入当期应纳税所得额），会引发纳税申报不实的税务风险"),
            QStringLiteral("转让或处置部分固定资产，若未按规缴增值税（如销售用过的资产税率错）、企业所得税（如处置损益未计入所得额），会有申报不实的税务风险"),
            QStringLiteral("处置部分固定资产时，若增值税（如适用税率错误）、企业所得税（如损益未正确计入）未合规缴纳，会引发纳税申报不实风险"),
            QStringLiteral("转让部分固定资产，若未按规定算缴增值税（如销售旧资产税率错）和企业所得税（如处置损益未计所得），会有申报不实的税务风险"),
            QStringLiteral("处置部分固定资产，若增值税（如税率适用错误）、企业所得税（如损益未正确计入）未合规缴纳，会导致纳税申报不实风险"),
            QStringLiteral("转让或处置固定资产时，若增值税（如销售旧资产税率错）、企业所得税（如处置损益未计所得）未按规缴纳，会引发申报不实的税务风险"),
        });
    }
    // Index 3 is where the follow-ups begin, so the offset protects the cost, depreciation and
    // book value entries. Counting one entry per draw, cost and book value both rising gives 3 + 3
    // = 6 entries and two removals; cost rising with a level book value gives 5 and one removal.
    // Lists of three or four skip the loop. The size is read again on each pass because every
    // removal shortens the list.
    while (result.size() > 4)
        result.removeAt(3 + PickIndex(result.size() - 4));
    // With one entry per draw, the caller receives three or four sentences: three when cost did
    // not rise and book value was level or zero, otherwise four.
    return result;
}
