#include "vavorari/vavorari_parameter_choices.h"

namespace {

QPair<QString, QString> Choice(const char *id, const char *label)
{
    return {QString::fromUtf8(id), QString::fromUtf8(label)};
}

} // namespace

ChoiceList IndustryChoices()
{
    return {Choice("consumer-retail", "消费品及零售"), Choice("manufacturing", "制造业"),
            Choice("real-estate", "房地产"),          Choice("construction", "建筑工程"),
            Choice("software-internet", "软件与互联网"), Choice("life-services", "生活服务"),
            Choice("modern-services", "现代服务"),    Choice("medical", "医疗"),
            Choice("finance", "金融"),                Choice("other", "其他行业")};
}

ChoiceList TaxpayerTypeChoices()
{
    return {Choice("small-scale", "小规模纳税人"), Choice("general", "一般纳税人")};
}

ChoiceList EnterpriseSizeChoices()
{
    return {Choice("small-micro", "小微企业"), Choice("high-tech", "高新技术企业"),
            Choice("general", "一般企业")};
}

ChoiceList RegionTypeChoices()
{
    return {Choice("urban", "城区"), Choice("town", "乡镇"), Choice("other", "其他地区")};
}

ChoiceList HtmlReportThemeChoices()
{
    return {Choice("lively", "活泼"), Choice("dark", "暗黑"),   Choice("official", "正式"),
            Choice("retro", "复古"),  Choice("simple", "简洁"), Choice("random", "随机")};
}

ChoiceList PptThemeChoices()
{
    return {Choice("commercial", "商业"), Choice("dark", "暗黑"),  Choice("red", "红色"),
            Choice("green", "绿色"),      Choice("white", "白色"),
            Choice("color", "多彩绚丽（五套混排）")};
}

QString ChoiceLabel(const ChoiceList &choices, const QString &id)
{
    for (const auto &choice : choices) {
        if (choice.first == id)
            return choice.second;
    }
    return QString();
}

bool IsKnownChoice(const ChoiceList &choices, const QString &id)
{
    return !id.isEmpty() && !ChoiceLabel(choices, id).isEmpty();
}

bool VavorariParametersEqual(const VavorariParameters &a, const VavorariParameters &b)
{
    return a.industry == b.industry && a.taxpayerType == b.taxpayerType
        && a.enterpriseSize == b.enterpriseSize && a.region == b.region
        && a.financialHtmlTheme == b.financialHtmlTheme && a.taxHtmlTheme == b.taxHtmlTheme
        && a.financialPptTheme == b.financialPptTheme && a.taxPptTheme == b.taxPptTheme
        && a.pptTheme == b.pptTheme;
}

bool VavorariParametersDiffer(const VavorariParameters &a, const VavorariParameters &b)
{
    return !VavorariParametersEqual(a, b);
}

bool VavorariParametersValid(const VavorariParameters &parameters)
{
    return IsKnownChoice(IndustryChoices(), parameters.industry)
        && IsKnownChoice(TaxpayerTypeChoices(), parameters.taxpayerType)
        && IsKnownChoice(EnterpriseSizeChoices(), parameters.enterpriseSize)
        && IsKnownChoice(RegionTypeChoices(), parameters.region);
}

QString VavorariParametersSummary(const VavorariParameters &parameters, const QString &separator)
{
    if (!VavorariParametersValid(parameters))
        return QString();
    return QStringList{ChoiceLabel(IndustryChoices(), parameters.industry),
                       ChoiceLabel(TaxpayerTypeChoices(), parameters.taxpayerType),
                       ChoiceLabel(EnterpriseSizeChoices(), parameters.enterpriseSize),
                       ChoiceLabel(RegionTypeChoices(), parameters.region)}
        .join(separator);
}
