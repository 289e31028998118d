#include "smarttax/panels/transactions/industry_rates.h"

#include "library/content/published_content_registry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace smarttax {
namespace {

struct BuiltInRate {
    const char *name;
    double value;
};

QList<IndustryRate> ToList(const BuiltInRate *entries, int count)
{
    QList<IndustryRate> rates;
    for (int i = 0; i < count; ++i)
        rates << IndustryRate{QString::fromUtf8(entries[i].name), entries[i].value};
    return rates;
}

// The VAT burden page and the tax cost page spell three names differently.
const BuiltInRate kBurdenVat[] = {
    {"农副产品加工", 3.5},   {"食品饮料", 4.5},     {"纺织品（化纤）", 2.25}, {"纺织服装/皮革羽毛（绒）及制品", 2.91},
    {"造纸及纸制品", 5},     {"建材产品", 4.98},    {"化工产品", 3.35},       {"医药制造业", 8.5},
    {"卷烟加工", 12.5},      {"塑料制品业", 3.5},   {"非金属矿物制品", 5.5},  {"金属制品业", 2.2},
    {"机械交通运输设备", 3.7}, {"电子通信设备", 2.65}, {"工艺品及其他制造业", 3.5}, {"电气机械及器材", 3.7},
    {"电力、热力生产和供应业", 4.95}, {"商业批发", 0.9}, {"商业零售", 2.5},   {"其他", 3.5},
};

const BuiltInRate kCostVat[] = {
    {"农副产品加工", 3.5},   {"食品饮料", 4.5},     {"纺织品(化纤)", 2.25},   {"纺织服装/皮革羽毛(绒)及制品", 2.91},
    {"造纸及纸制品业", 5},   {"建材产品", 4.98},    {"化工产品", 3.35},       {"医药制造业", 8.5},
    {"卷烟加工", 12.5},      {"塑料制品业", 3.5},   {"非金属矿物制品", 5.5},  {"金属制品业", 2.2},
    {"机械交通运输设备", 3.7}, {"电子通信设备", 2.65}, {"工艺品及其他制造业", 3.5}, {"电气机械及器材", 3.7},
    {"电力、热力生产和供应业", 4.95}, {"商业批发", 0.9}, {"商业零售", 2.5},   {"其他", 3.5},
};

const BuiltInRate kCostIncome[] = {
    {"租赁行业", 1.5},   {"设备制造业", 2},   {"技术服务业", 2.5}, {"机械制造业", 2},   {"造纸业", 1},
    {"零售业", 1.5},     {"纺织业", 1},       {"房地产业", 4},     {"建筑安装业", 1.5}, {"家具制造业", 1.5},
    {"金属制造", 2},     {"道路运输业", 2},   {"居民服务业", 1.29}, {"网络服务业", 2},  {"建材制造业", 3},
    {"轴瓦制造", 6},     {"弹簧制造", 3},     {"非金属矿制造业", 1}, {"工业品制造", 1.5}, {"机械器材业", 2},
    {"化工制造", 2},     {"电热供应业", 1.5}, {"珍珠制造业", 1},   {"服装鞋帽业", 1},   {"水泥制造业", 2},
    {"废旧回收", 1.5},   {"木制品加工", 1},   {"饮料制造业", 2},   {"医药制造业", 2.5}, {"畜牧业", 1.2},
    {"塑料制品", 3},     {"普通设备制造", 2}, {"食品制造业", 1},   {"商务服务业", 2.5}, {"管业制造", 3},
    {"批发业", 1},       {"其他采矿业", 1},   {"其他服务业", 4},   {"其他建筑业", 1.5}, {"其他制造业", 1.5},
    {"农副加工", 1},     {"农林牧渔业", 1.1}, {"印刷复制业", 1},   {"毛皮制品业", 1},   {"通讯电子业", 2},
};

template <int N>
QList<IndustryRate> ToList(const BuiltInRate (&entries)[N])
{
    return ToList(entries, N);
}

}   // namespace

QList<IndustryRate> PublishedIndustryRates(const QString &key, const QList<IndustryRate> &builtIn)
{
    if (!PublishedContentRegistry::Governs(key))
        return builtIn;
    QList<IndustryRate> rates;
    const QJsonArray entries = PublishedContentRegistry::ReadObject(key).value(QStringLiteral("entries")).toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        rates << IndustryRate{object.value(QStringLiteral("name")).toString(),
                              object.value(QStringLiteral("value")).toDouble(0)};
    }
    return rates;
}

namespace TaxBurdenUi {
QList<IndustryRate> IndustryBurdenRates()
{
    return PublishedIndustryRates(QStringLiteral("industry-vat"), ToList(kBurdenVat));
}
}   // namespace TaxBurdenUi

namespace TaxCost {
QList<IndustryRate> IndustryRates(bool income)
{
    return income ? PublishedIndustryRates(QStringLiteral("industry-income"), ToList(kCostIncome))
                  : PublishedIndustryRates(QStringLiteral("industry-vat"), ToList(kCostVat));
}
}   // namespace TaxCost

}   // namespace smarttax
