#include "textengine/phrases/financial_texts.h"

#include "textengine/phrases/phrase_pool.h"

QString FinancialTexts::ImprovementDirectionPhrase(const FinancialStatementSet &, CharacteristicTagId tag,
                                                   IndustryIndex) const
{
    switch (tag) {
    case 4:
        return PickPhrasing<FinancialTexts>(
            PhrasePool({"资产运营效率", "资产使用效率", "资产运营效能", "资产周转效率", "资产运营的有效性"}));
    case 5:
        return PickPhrasing<FinancialTexts>(PhrasePool({"资产配置优化", "资产布局优化"}));
    case 7:
        return PickPhrasing<FinancialTexts>(
            PhrasePool({"优化资产规模与结构", "资产规模与结构优化", "资产配置优化", "资产布局优化"}));
    case 19:
        return PickPhrasing<FinancialTexts>(PhrasePool({"优化负债结构增强偿债能力", "优化负债结构提升偿债力",
                                                        "改善债务构成增强偿债能力", "调整负债结构提升偿付力",
                                                        "优化债务结构增强偿还力", "调整债务构成提升偿债能力"}));
    case 27:
        return PickPhrasing<FinancialTexts>(PhrasePool({"成本合理性", "成本的合理性", "成本合理程度", "成本合理性状况"}));
    case 28:
        return PickPhrasing<FinancialTexts>(PhrasePool({"费用合理性", "费用的合理性", "费用合理程度", "费用合理性状况"}));
    case 30:
        return PickPhrasing<FinancialTexts>(PhrasePool({"提价降本增毛利", "提价控本升毛利", "提价降费升毛利", "加价控费提毛利"}));
    case 58:
        return PickPhrasing<FinancialTexts>(PhrasePool({"存货周转效率", "存货利用效率", "库存周转能力", "存货变现速度"}));
    case 59:
        return PickPhrasing<FinancialTexts>(PhrasePool(
            {"应收账款周转效率", "应收账款周转速度", "应收款变现能力", "应收账款回收效率", "赊销款周转水平"}));
    default:
        return QString();  // a tag without a direction
    }
}
