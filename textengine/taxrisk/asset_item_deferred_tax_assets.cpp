#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/phrases/financial_asset_item_names.h"
#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

QStringList TaxRiskTexts::AssetItemTaxRiskDeferredTaxAssets(const FinancialStatementSet &statements,
                                                           double openingAmount, double closingAmount, IndustryIndex,
                                                           int, int)
{
    const bool yuan = IsYuan(statements.unit);
    const double netProfit = ReportingValue(statements.figures, IncomeLine::NetProfit);
    // A fall of the long-term assets, whose write-down creates deductible
    // differences.
    const LongTermAssetSums watched = SumLongTermAssets(statements);
    const bool watchedFell = watched.opening > watched.closing;
    const QString decrease = WanText(yuan, openingAmount - closingAmount);
    const QString increase = WanText(yuan, closingAmount - openingAmount);
    const QString balance = WanText(yuan, openingAmount);

    QStringList result;
    if (closingAmount > openingAmount) {
        AppendDrawn(result, {
            QStringLiteral("若递延所得税资产增长源于虚增可抵扣暂时性差异（如不合理计提减值），可能被认定为人为调节利润，面临应纳税所得额调整及补税"),
            QStringLiteral("递延所得税资产增长若因虚增可抵扣差异（如不合理减值），可能被认定人为调利，面临应纳税所得调整及补税"),
            QStringLiteral("因虚增可抵扣差异（如不合理计提减值）导致递延所得税资产增长，或被视作人为调利，需调整应纳税所得并补税"),
            QStringLiteral("递延所得税资产增长源于虚增可抵扣差异（如不合理减值），可能被认定人为调节利润，面临应纳税所得调整及补税"),
            QStringLiteral("若因虚增可抵扣差异（如不合理计提减值）使递延所得税资产增长，或被认定人为调利，需调整应纳税所得并补税"),
            QStringLiteral("递延所得税资产增长因虚增可抵扣差异（如不合理减值），可能被视作人为调节利润，面临应纳税所得调整及补税"),
            QStringLiteral("增加可能与新增可抵扣暂时性差异（如坏账准备）相关，若准备金未经税法核定，其确认的递延所得税资产未来转回时可能无法税前抵扣，导致前期多计收益，引发纳税调整风险"),
            QStringLiteral("增加可能与新增可抵扣暂时性差异（如坏账准备）相关，若准备金未经税法核定，其确认的递延所得税资产未来转回时可能无法税前抵扣，导致前期多计收益，引发纳税调整风险"),
            QStringLiteral("增加或许与新增可抵扣暂时性差异（如坏账准备）有关，若准备金未经税法核定，其确认的递延所得税资产未来转回时可能无法税前抵扣，造成前期多计收益，引发纳税调整风险"),
            QStringLiteral("增加可能涉及新增可抵扣暂时性差异（如坏账准备），若准备金未经税法核定，其确认的递延所得税资产未来转回时可能无法税前抵扣，导致前期多计收益，存在纳税调整风险"),
            QStringLiteral("增加可能与新增可抵扣暂时性差异（如坏账准备）相关，若准备金未经税法核定，其确认的递延所得税资产未来转回时可能无法税前抵扣，致使前期多计收益，引发纳税调整风险"),
            QStringLiteral("增加可能和新增可抵扣暂时性差异（如坏账准备）相关，若准备金未经税法核定，其确认的递延所得税资产未来转回时可能无法税前抵扣，导致前期多计收益，产生纳税调整风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("增长金额 ") + increase + QStringLiteral(" 万，若未来无足够应税所得支撑递延所得税资产增长，税务机关可能质疑其确认合理性，要求调减并补缴税款"),
            QStringLiteral("增长 ") + increase + QStringLiteral(" 万，若未来应税所得不足支撑，税务或质疑确认合理性，要求调减并补税"),
            QStringLiteral("增长 ") + increase + QStringLiteral(" 万，若未来无足够应税所得，税务机关可能质疑其合理性，要求调减并补缴税款"),
            QStringLiteral("增长 ") + increase + QStringLiteral(" 万，若未来应税所得不足以支撑，税务或质疑确认合理与否，要求调减及补税"),
            QStringLiteral("增长 ") + increase + QStringLiteral(" 万，若未来缺乏足够应税所得支撑，税务机关可能质疑合理性，要求调减并补税"),
            QStringLiteral("增长 ") + increase + QStringLiteral(" 万，若未来应税所得不足，税务或质疑确认合理性，要求调减并补缴税款"),
        });
        if (netProfit < 0.0 && watchedFell) {
            AppendDrawn(result, {
                QStringLiteral("因资产减值、亏损等形成的递延所得税资产，若对应扣除项目不符合税法规定，可能被认定为违规抵扣，面临调整及补税"),
                QStringLiteral("资产减值、亏损形成的递延所得税资产，若对应扣除不合税法，可能被认定违规抵扣，面临调整及补税"),
                QStringLiteral("由资产减值、亏损等形成的递延所得税资产，若扣除项目不合规，或被视作违规抵扣，需调整并补税"),
                QStringLiteral("因资产减值、亏损形成的递延所得税资产，对应扣除若不合税法，可能被认定违规抵扣，面临调整及补税"),
                QStringLiteral("资产减值、亏损等形成的递延所得税资产，若扣除项目不符合税法，或被认定违规抵扣，需调整并补税"),
                QStringLiteral("由资产减值、亏损形成的递延所得税资产，对应扣除若不合规，可能被视作违规抵扣，面临调整及补税"),
            });
        } else if (netProfit < 0.0) {
            AppendDrawn(result, {
                QStringLiteral("因亏损等形成的递延所得税资产，若对应扣除项目不符合税法规定，可能被认定为违规抵扣，面临调整及补税"),
                QStringLiteral("若因亏损等形成的递延所得税资产，若对应扣除不合税法，可能被认定违规抵扣，面临调整及补税"),
                QStringLiteral("由亏损等形成的递延所得税资产，若扣除项目不合规，或被视作违规抵扣，需调整并补税"),
                QStringLiteral("因亏损等形成的递延所得税资产，对应扣除若不合税法，可能被认定违规抵扣，面临调整及补税"),
                QStringLiteral("因亏损等形成的递延所得税资产，若扣除项目不符合税法，或被认定违规抵扣，需调整并补税"),
                QStringLiteral("若由亏损等形成的递延所得税资产，对应扣除若不合规，可能被视作违规抵扣，面临调整及补税"),
            });
        } else if (watchedFell) {
            AppendDrawn(result, {
                QStringLiteral("因资产减值等形成的递延所得税资产，若对应扣除项目不符合税法规定，可能被认定为违规抵扣，面临调整及补税"),
                QStringLiteral("资产减值等形成的递延所得税资产，若对应扣除不合税法，可能被认定违规抵扣，面临调整及补税"),
                QStringLiteral("由资产减值等形成的递延所得税资产，若扣除项目不合规，或被视作违规抵扣，需调整并补税"),
                QStringLiteral("因资产减值等形成的递延所得税资产，对应扣除若不合税法，可能被认定违规抵扣，面临调整及补税"),
                QStringLiteral("资产减值等形成的递延所得税资产，若扣除项目不符合税法，或被认定违规抵扣，需调整并补税"),
                QStringLiteral("由资产减值等形成的递延所得税资产，对应扣除若不合规，可能被视作违规抵扣，面临调整及补税"),
            });
        } else if (netProfit > 0.0) {
            AppendDrawn(result, {
                QStringLiteral("若差异源于未弥补亏损，需关注亏损弥补的税法年限（通常 5 年），若超期未弥补却仍确认递延所得税资产，税会差异可能导致应税所得计算错误"),
                QStringLiteral("若差异来自未弥补亏损，需关注 5 年弥补期，超期仍确认递延所得税资产，税会差异可能致应税所得算错"),
                QStringLiteral("差异若为未弥补亏损，需注意 5 年弥补年限，超期确认递延所得税资产，税会差异可能引发应税所得计算错误"),
                QStringLiteral("未弥补亏损形成的差异，需关注 5 年弥补期，超期仍确认递延所得税资产，税会差异可能导致应税所得计算错误"),
                QStringLiteral("若差异源于未弥补亏损，5 年弥补期内未弥补，仍确认递延所得税资产，税会差异可能致应税所得算错"),
                QStringLiteral("未弥补亏损的差异，需注意 5 年弥补年限，超期确认递延所得税资产，税会差异可能引发应税所得计算错误"),
            });
        } else {
            AppendDrawn(result, {
                QStringLiteral("若涉及未弥补亏损，需关注 5 年税法弥补期，若新增亏损预计超期无法弥补却仍确认递延所得税资产，可能因税会差异导致应税所得计算错误"),
                QStringLiteral("若涉及未弥补亏损，需关注 5 年税法弥补期，若新增亏损预计超期无法弥补却仍确认递延所得税资产，可能因税会差异导致应税所得计算错误"),
                QStringLiteral("涉及未弥补亏损时，需关注 5 年税法弥补期，若新增亏损预计超期无法弥补却仍确认递延所得税资产，可能因税会差异造成应税所得计算错误"),
                QStringLiteral("若存在未弥补亏损，需关注 5 年税法弥补期，若新增亏损预计超期无法弥补却仍确认递延所得税资产，可能因税会差异致使应税所得计算错误"),
                QStringLiteral("涉及未弥补亏损，需关注 5 年税法弥补期，若新增亏损预计超期无法弥补却仍确认递延所得税资产，可能因税会差异导致应税所得计算有误"),
                QStringLiteral("若涉及未弥补亏损，需关注 5 年税法弥补期，若新增亏损预计超期无法弥补却仍确认递延所得税资产，可能因税会差异引发应税所得计算错误"),
            });
        }
        AppendDrawn(result, {
            QStringLiteral("通过关联交易人为制造可抵扣差异以虚增递延所得税资产，可能被认定为避税，面临特别纳税调整及补税"),
            QStringLiteral("关联交易人为制造可抵扣差异虚增递延所得税资产，可能被认定避税，面临特别纳税调整及补税"),
            QStringLiteral("通过关联交易人为造可抵扣差异虚增递延所得税资产，或被视作避税，遭特别纳税调整及补税"),
            QStringLiteral("关联交易中人为制造可抵扣差异以虚增递延所得税资产，可能被认定避税，面临特别调整及补税"),
            QStringLiteral("借关联交易人为造可抵扣差异虚增递延所得税资产，或被认定避税，需特别纳税调整及补税"),
            QStringLiteral("关联交易人为制造可抵扣差异虚增递延所得税资产，可能被视作避税，面临特别纳税调整及补税"),
        });
    } else if (openingAmount > closingAmount) {
        AppendDrawn(result, {
            QStringLiteral("递延所得税资产减少 ") + decrease + QStringLiteral(" 万，若其转回依据不符合税法规定（如随意调整可抵扣差异），可能被认定为违规调减，进而面临应纳税所得额调整及补税"),
            QStringLiteral("递延所得税资产减 ") + decrease + QStringLiteral(" 万，若转回依据不合税法（如乱调可抵扣差异），可能被认定违规调减，进而调整应纳税所得并补税"),
            QStringLiteral("递延所得税资产少 ") + decrease + QStringLiteral(" 万，若转回不合税法规定（如随意调可抵扣差异），或被视作违规调减，面临应纳税所得调整及补税"),
            QStringLiteral("递延所得税资产减 ") + decrease + QStringLiteral(" 万，转回依据若不合税法（如乱调可抵扣差异），可能被认定违规调减，需调整应纳税所得并补税"),
            QStringLiteral("递延所得税资产少 ") + decrease + QStringLiteral(" 万，若转回不合规（如随意调整可抵扣差异），可能被认定违规调减，进而调整应纳税所得及补税"),
            QStringLiteral("递延所得税资产减 ") + decrease + QStringLiteral(" 万，转回依据若不合税法（如随意调可抵扣差异），或被认定违规调减，面临应纳税所得调整及补税"),
        });
        if (CoinIsOne()) {
            AppendDrawn(result, {
                QStringLiteral("递延所得税资产对应的可抵扣暂时性差异（如坏账准备、存货跌价准备）若不符合税法扣除条件（如未经核定的准备金），其转回时可能无法税前抵扣，导致前期多计的递延所得税收益需追溯调整，引发后续纳税调整风险"),
                QStringLiteral("递延所得税资产对应的可抵扣差异（如坏账、存货跌价准备）若不合税法扣除条件，转回时可能无法抵扣，致前期多计收益需追溯调整，引发后续纳税调整风险"),
                QStringLiteral("可抵扣差异（如坏账准备）若不符合税法扣除条件，其递延所得税资产转回时可能无法税前抵扣，前期多计收益需追溯调整，有后续调整风险"),
                QStringLiteral("不合税法扣除条件的可抵扣差异，其递延所得税资产转回时可能无法抵扣，前期多计收益需追溯调整，引发后续纳税调整风险"),
                QStringLiteral("递延所得税资产对应的可抵扣差异若不合规，转回时可能无法税前抵扣，前期多计收益需追溯调整，有后续纳税调整风险"),
                QStringLiteral("可抵扣差异（如存货跌价准备）若不符合税法扣除条件，递延所得税资产转回时可能无法抵扣，前期多计收益需追溯调整，引发后续调整风险"),
            });
        } else {
            AppendDrawn(result, {
                QStringLiteral("本期冲减 ") + decrease + QStringLiteral(" 万若因前期多确认递延所得税资产造成，若前期确认本身不合规，可能被追溯质疑并要求补征往期税款及滞纳金"),
                QStringLiteral("本期冲减 ") + decrease + QStringLiteral(" 万因前期多确认递延所得税资产，若前期确认不合规，可能被追溯质疑并补征往期税款及滞纳金"),
                QStringLiteral("本期冲减 ") + decrease + QStringLiteral(" 万源于前期多确认递延所得税资产，若前期确认违规，或被追溯质疑并补征往期税款及滞纳金"),
                QStringLiteral("因前期多确认递延所得税资产致本期冲减 ") + decrease + QStringLiteral(" 万，若前期确认不合规，可能遭追溯质疑并补征往期税款及滞纳金"),
                QStringLiteral("本期冲减 ") + decrease + QStringLiteral(" 万系前期多确认递延所得税资产，若前期确认违规，可能被追溯质疑并补征往期税款及滞纳金"),
                QStringLiteral("前期多确认递延所得税资产致本期冲减 ") + decrease + QStringLiteral(" 万，若前期确认不合规，或遭追溯质疑并补征往期税款及滞纳金"),
            });
        }
        QStringList carryForward;
        if (netProfit < 0.0) {
            carryForward = QStringList{
                QStringLiteral("若因亏损弥补到期等冲减递延所得税资产，却未按税法规定准确核算可弥补亏损额，可能被认定为违规调整，面临补税及处罚"),
                QStringLiteral("因亏损弥补到期等冲减递延所得税资产，若未依规核算可弥补亏损额，可能被认定违规调整，面临补税及处罚"),
                QStringLiteral("因亏损弥补到期等冲减递延所得税资产，若可弥补亏损额核算不合规，或被视作违规调整，遭补税及处罚"),
                QStringLiteral("因亏损弥补到期等冲减递延所得税资产，若未按税法算准可弥补亏损额，可能被认定违规调整，面临补税及处罚"),
                QStringLiteral("因亏损弥补到期等冲减递延所得税资产，可弥补亏损额核算若不合规，或被认定违规调整，面临补税及处罚"),
                QStringLiteral("因亏损弥补到期等冲减递延所得税资产，若未依规算准可弥补亏损额，可能被视作违规调整，遭补税及处罚"),
            };
        }
        carryForward += QStringList{
            QStringLiteral("若差异涉及未弥补亏损，需关注 5 年税法弥补期，若超期未弥补却转回递延所得税资产，可能因税会差异导致应税所得计算错误，产生补税风险"),
            QStringLiteral("若差异涉及未弥补亏损，需关注 5 年税法弥补期，超期未弥补却转回递延所得税资产，可能因税会差异致应税所得计算错误，产生补税风险"),
            QStringLiteral("差异若涉及未弥补亏损，要留意 5 年税法弥补期，超期未弥补却转回递延所得税资产，或因税会差异引发应税所得计算错误，有补税风险"),
            QStringLiteral("若未弥补亏损形成差异，需关注 5 年税法弥补期，超期未弥补却转回递延所得税资产，可能因税会差异造成应税所得计算错误，产生补税风险"),
            QStringLiteral("差异涉及未弥补亏损时，需关注 5 年税法弥补期，超期未弥补却转回递延所得税资产，可能因税会差异导致应税所得计算错误，引发补税风险"),
            QStringLiteral("若差异与未弥补亏损相关，要关注 5 年税法弥补期，超期未弥补却转回递延所得税资产，或因税会差异致使应税所得计算错误，产生补税风险"),
        };
        AppendDrawn(result, carryForward);
        AppendDrawn(result, {
            QStringLiteral("通过关联交易人为冲减递延所得税资产以转移利润，可能被认定为不合理商业安排，触发特别纳税调整并追缴税款"),
            QStringLiteral("关联交易人为冲减递延所得税资产转移利润，可能被认定为不合理安排，触发特别纳税调整并追缴税款"),
            QStringLiteral("借关联交易人为冲减递延所得税资产转移利润，或被视作不合理商业安排，遭特别纳税调整及追税"),
            QStringLiteral("关联交易中人为冲减递延所得税资产以转移利润，可能被认定为不合理安排，触发特别调整并追缴税款"),
            QStringLiteral("通过关联交易人为冲减递延所得税资产转移利润，或被认定为不合理商业安排，面临特别纳税调整及追税"),
            QStringLiteral("关联交易人为冲减递延所得税资产转移利润，可能被视作不合理安排，触发特别纳税调整并追缴税款"),
        });
    } else {
        AppendDrawn(result, {
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，可能存在可抵扣暂时性差异已消失但未转回递延所得税资产，虚增资产，影响应纳税所得额核算"),
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，或存在可抵扣暂时性差异已消失却未转回递延所得税资产，虚增资产，对纳税所得额核算产生影响"),
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，可能出现可抵扣暂时性差异已消失但未转回递延所得税资产，虚增资产，干扰应纳税所得额核算"),
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，或许存在可抵扣暂时性差异已消失而未转回递延所得税资产，虚增资产，影响应纳税所得额的核算"),
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，可能存在可抵扣暂时性差异已消失但未转回递延所得税资产，虚增资产，导致应纳税所得额核算受影响"),
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，或出现可抵扣暂时性差异已消失却未转回递延所得税资产，虚增资产，对应纳税所得额核算造成影响"),
        });
        AppendDrawn(result, {
            QStringLiteral("长期余额不变易被质疑暂时性差异真实性，若人为调节以操纵利润，将面临税务核查"),
            QStringLiteral("长期余额不变易引发对暂时性差异真实性的质疑，若人为调节以操纵利润，会面临税务核查"),
            QStringLiteral("长期余额不变很可能被质疑暂时性差异的真实性，若人为调节来操纵利润，将面临税务核查"),
            QStringLiteral("长期余额不变容易招致对暂时性差异真实性的怀疑，若人为调节以操纵利润，会面临税务核查"),
            QStringLiteral("长期余额不变易被怀疑暂时性差异的真实性，若人为调节来操纵利润，将面临税务核查"),
            QStringLiteral("长期余额不变容易引发对暂时性差异真实性的质疑，若人为调节以操纵利润，将面临税务核查"),
        });
        AppendDrawn(result, {
            QStringLiteral("可能隐瞒暂时性差异变动信息，导致递延所得税资产核算不准确，存在税款计算错误风险"),
            QStringLiteral("或许存在隐瞒暂时性差异变动信息的情况，导致递延所得税资产核算不准确，存在税款计算错误的风险"),
            QStringLiteral("可能隐瞒暂时性差异的变动信息，造成递延所得税资产核算不准确，存在税款计算错误风险"),
            QStringLiteral("存在隐瞒暂时性差异变动信息的可能性，致使递延所得税资产核算不准确，存在税款计算错误风险"),
            QStringLiteral("或许隐瞒暂时性差异变动信息，导致递延所得税资产核算不准确，存在税款计算出现错误的风险"),
            QStringLiteral("可能存在隐瞒暂时性差异变动信息的行为，造成递延所得税资产核算不准确，存在税款计算错误的风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("若对应的可抵扣项目不符合税法规定，递延所得税资产税前扣除依据不足，涉嫌违规少缴税款"),
            QStringLiteral("若对应的可抵扣项目不符合税法规定，递延所得税资产税前扣除缺乏依据，涉嫌违规少缴税款"),
            QStringLiteral("若对应的可抵扣项目不符合税法规定，递延所得税资产税前扣除依据不充分，涉嫌违规少缴税款"),
            QStringLiteral("若对应的可抵扣项目不符合税法规定，递延所得税资产税前扣除的依据不足，涉嫌违规少缴税款"),
            QStringLiteral("若对应的可抵扣项目不符合税法规定，递延所得税资产税前扣除缺乏充分依据，涉嫌违规少缴税款"),
            QStringLiteral("若对应的可抵扣项目不符合税法规定，递延所得税资产税前扣除依据不够，涉嫌违规少缴税款"),
        });
    }
    TrimTo(result, 3);
    return result;
}
