#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

QStringList TaxRiskTexts::AssetItemTaxRiskDerivatives(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                IndustryIndex, int, int)
{
    const bool yuan = IsYuan(statements.unit);
    const QString openingShown = WanText(yuan, openingAmount);
    const QString closingShown = WanText(yuan, closingAmount);
    const QString decrease = WanText(yuan, openingAmount - closingAmount);
    const QString balance = WanText(yuan, openingAmount);

    QStringList result;
    if (closingAmount > openingAmount) {
        AppendDrawn(result, {
            QStringLiteral("从 ") + openingShown + QStringLiteral(" 万增长到 ") + closingShown + QStringLiteral(" 万，需警惕利用衍生金融工具不当避税风险"),
            QStringLiteral("从 ") + openingShown + QStringLiteral(" 万增至 ") + closingShown + QStringLiteral(" 万，应关注借助衍生金融工具进行不合规避税的潜在风险"),
            QStringLiteral("由 ") + openingShown + QStringLiteral(" 万增长至 ") + closingShown + QStringLiteral(" 万，需提防利用衍生金融工具实施不当避税的可能性"),
            QStringLiteral("从 ") + openingShown + QStringLiteral(" 万升至 ") + closingShown + QStringLiteral(" 万，要警惕通过衍生金融工具进行违规避税的风险"),
            QStringLiteral("自 ") + openingShown + QStringLiteral(" 万增长到 ") + closingShown + QStringLiteral(" 万，应留意利用衍生金融工具开展不合规避税的风险"),
            QStringLiteral("从 ") + openingShown + QStringLiteral(" 万增至 ") + closingShown + QStringLiteral(" 万，需警惕借助衍生金融工具进行不正当避税的潜在问题"),
        });
        AppendDrawn(result, {
            QStringLiteral("对衍生金融资产交易目的界定不清，可能导致区别课税错误风险"),
            QStringLiteral("对衍生金融资产交易目的划分模糊，可能引发区别课税适用错误的风险"),
            QStringLiteral("若衍生金融资产交易目的界定不明，易产生区别课税判定失误的风险"),
            QStringLiteral("衍生金融资产交易目的界定不清，可能导致区别课税执行偏差的风险"),
            QStringLiteral("对衍生金融资产交易目的区分模糊，或引发区别课税适用不当的风险"),
            QStringLiteral("衍生金融资产交易目的界定不清晰，可能造成区别课税认定错误的风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("若涉及跨境交易，存在所得定性、来源认定及税收管辖权分配的税务风险"),
            QStringLiteral("若涉及跨境交易，可能面临所得性质界定、来源判定及税收管辖权划分的税务风险"),
            QStringLiteral("若存在跨境交易，需关注所得定性、来源认定及税收管辖权分配方面的税务风险"),
            QStringLiteral("若涉及跨境交易，存在所得属性判定、来源确认及税收管辖权划分的税务风险"),
            QStringLiteral("若包含跨境交易，可能存在所得定性、来源认定及税收管辖权分配的税务风险"),
            QStringLiteral("若涉及跨境交易，易产生所得性质界定、来源判定及税收管辖权分配的税务风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("确定衍生金融资产收益性质存在争议，易引发所得税申报错误风险"),
            QStringLiteral("衍生金融资产收益性质的确定存在争议，可能导致所得税申报出现错误的风险"),
            QStringLiteral("对衍生金融资产收益性质的界定存在分歧，易引发所得税申报失误的风险"),
            QStringLiteral("衍生金融资产收益性质的认定存在争议，可能造成所得税申报错误的风险"),
            QStringLiteral("确定衍生金融资产收益属性存在争议，易导致所得税申报出现偏差的风险"),
            QStringLiteral("衍生金融资产收益性质的判定存在争议，可能引发所得税申报错误的风险"),
        });
    } else if (openingAmount > closingAmount) {
        AppendDrawn(result, {
            QStringLiteral("衍生金融资产公允价值减少 ") + decrease + QStringLiteral(" 万，企业所得税汇算清缴时，存在未正确调增应纳税所得额风险"),
            QStringLiteral("衍生金融资产公允价值减少 ") + decrease + QStringLiteral(" 万，在企业所得税汇算清缴中，可能存在应纳税所得额未正确调增的风险"),
            QStringLiteral("衍生金融资产公允价值减少 ") + decrease + QStringLiteral(" 万，企业所得税汇算清缴时，存在未对调增应纳税所得额作出正确处理的风险"),
            QStringLiteral("衍生金融资产公允价值减少 ") + decrease + QStringLiteral(" 万，进行企业所得税汇算清缴时，可能出现应纳税所得额未被正确调增的风险"),
            QStringLiteral("衍生金融资产公允价值减少 ") + decrease + QStringLiteral(" 万，在企业所得税汇算清缴环节，存在未正确调增应纳税所得额的潜在风险"),
            QStringLiteral("衍生金融资产公允价值减少 ") + decrease + QStringLiteral(" 万，企业所得税汇算清缴时，易产生应纳税所得额未得到正确调增的风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("需留意是否有提前终止交易而未准确确认应税收益风险"),
            QStringLiteral("需关注是否存在提前终止交易却未准确确认应税收益的风险"),
            QStringLiteral("应留意是否有提前终止交易且未精准确认应税收益的情况及风险"),
            QStringLiteral("要警惕提前终止交易时未准确确认应税收益的潜在风险"),
            QStringLiteral("需留意是否存在提前终止交易而应税收益确认不准确的风险"),
            QStringLiteral("应关注提前终止交易后未准确确认应税收益可能带来的风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("对衍生金融资产从持有至减少全过程，其收益性质划分不当，易造成所得税申报错误风险"),
            QStringLiteral("衍生金融资产从持有到减少的整个过程中，若收益性质划分不当，易引发所得税申报错误的风险"),
            QStringLiteral("对衍生金融资产从持有至减少的全程，其收益性质划分失当，可能造成所得税申报错误的风险"),
            QStringLiteral("衍生金融资产自持有到减少的全过程，若收益性质划分不恰当，易导致所得税申报错误的风险"),
            QStringLiteral("就衍生金融资产从持有至减少的整个过程而言，收益性质划分不当，可能引发所得税申报错误的风险"),
            QStringLiteral("对衍生金融资产从持有到减少的全程，其收益性质划分不合适，易造成所得税申报错误的风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("衍生金融资产处置时，若涉及跨境交易，易引发税收管辖权判定不清的风险"),
            QStringLiteral("处置衍生金融资产时，若涉及跨境交易，易产生税收管辖权判定模糊的风险"),
            QStringLiteral("衍生金融资产处置环节，若存在跨境交易，可能引发税收管辖权界定不清的风险"),
            QStringLiteral("处置衍生金融资产时，若涉及跨境交易，易出现税收管辖权判定不明的风险"),
            QStringLiteral("衍生金融资产处置时，若包含跨境交易，可能导致税收管辖权判定不清的风险"),
            QStringLiteral("处置衍生金融资产环节，若涉及跨境交易，易引发税收管辖权划分模糊的风险"),
        });
    } else {
        AppendDrawn(result, {
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在衍生工具交易的公允价值变动收益未如实反映，虽资产负债表余额不变，但期间增值部分未计入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在衍生工具交易的公允价值变动收益未如实体现，虽资产负债表余额不变，但期间增值部分未计入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许存在衍生工具交易的公允价值变动收益未如实反映，虽资产负债表余额不变，但期间增值部分未纳入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在衍生工具交易的公允价值变动收益未如实反映的情况，虽资产负债表余额不变，但期间增值部分未计入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在衍生工具交易的公允价值变动收益未如实反映，虽资产负债表余额不变，但期间增值部分未计入应纳税所得额，存在少缴企业所得税嫌疑"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许存在衍生工具交易的公允价值变动收益未如实反映，虽资产负债表余额不变，但期间增值部分未计入应纳税所得额，涉嫌少缴企业所得税"),
        });
        AppendDrawn(result, {
            QStringLiteral("若发生衍生金融资产的终止确认（如平仓）却未更新资产负债表记录，通过隐藏交易利得维持余额，会少缴增值税及企业所得税"),
            QStringLiteral("若发生衍生金融资产的终止确认（如平仓）却未更新资产负债表记录，通过隐藏交易利得维持余额，将少缴增值税及企业所得税"),
            QStringLiteral("若发生衍生金融资产的终止确认（如平仓）但未更新资产负债表记录，通过隐藏交易利得维持余额，会少缴增值税及企业所得税"),
            QStringLiteral("若衍生金融资产已终止确认（如平仓）却未更新资产负债表记录，通过隐藏交易利得维持余额，会少缴增值税及企业所得税"),
            QStringLiteral("若发生衍生金融资产的终止确认（如平仓）却未更新资产负债表记录，借助隐藏交易利得维持余额，将少缴增值税及企业所得税"),
            QStringLiteral("若衍生金融资产已终止确认（如平仓）但未更新资产负债表记录，通过隐藏交易利得维持余额，会导致少缴增值税及企业所得税"),
        });
        AppendDrawn(result, {
            QStringLiteral("易因复杂嵌套结构掩盖收益转移，如将衍生工具收益通过关联交易转移至低税率主体，规避纳税义务，面临税务稽查"),
            QStringLiteral("易因复杂嵌套结构掩盖收益转移，如将衍生工具收益通过关联交易转移至低税率主体，规避纳税义务，面临税务检查"),
            QStringLiteral("容易因复杂嵌套结构掩盖收益转移，例如将衍生工具收益通过关联交易转移至低税率主体，规避纳税义务，面临税务稽查"),
            QStringLiteral("易因复杂嵌套结构掩盖收益转移，如借助关联交易将衍生工具收益转移至低税率主体，规避纳税义务，面临税务稽查"),
            QStringLiteral("容易因复杂嵌套结构掩盖收益转移，如将衍生工具收益通过关联交易转移至低税率主体，逃避纳税义务，面临税务稽查"),
            QStringLiteral("易因复杂嵌套结构掩盖收益转移，如将衍生工具收益通过关联交易转移至低税率主体，规避纳税义务，存在被税务稽查的可能"),
        });
        AppendDrawn(result, {
            QStringLiteral("长期余额恒定可能隐藏跨年度交易的收益调节，将当期应确认的衍生工具收益延迟至后期，人为操控纳税时间，存在合规风险"),
            QStringLiteral("长期余额恒定可能隐藏跨年度交易的收益调节，将当期应确认的衍生工具收益延迟至后期，人为操控纳税时间，存在合规方面的风险"),
            QStringLiteral("长期余额恒定或许隐藏跨年度交易的收益调节，把当期应确认的衍生工具收益延迟至后期，人为操控纳税时间，存在合规风险"),
            QStringLiteral("长期余额恒定可能隐藏跨年度交易的收益调节，将当期应确认的衍生工具收益延迟至后期，人为操控纳税时点，存在合规风险"),
            QStringLiteral("长期余额恒定可能隐藏跨年度交易的收益调节，将当期应确认的衍生工具收益延迟到后期，人为操控纳税时间，存在合规风险"),
            QStringLiteral("长期余额恒定或许存在隐藏跨年度交易收益调节的情况，将当期应确认的衍生工具收益延迟至后期，人为操控纳税时间，存在合规风险"),
        });
    }
    TrimTo(result, 3);
    return result;
}
