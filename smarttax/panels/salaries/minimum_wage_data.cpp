#include "smarttax/panels/salaries/minimum_wage_data.h"

#include "library/content/published_content_registry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace smarttax {
namespace {

constexpr double kLargestTier = 1000000.0;

bool Fail(QString *message, const char *text)
{
    if (message)
        *message = QString::fromUtf8(text);
    return false;
}

// Four-digit year, two-digit month and day: Qt's "yyyy" also reads a signed
// or shorter year.
bool IsIsoDate(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    return shape.match(text).hasMatch() && QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

bool ExactToCent(double value)
{
    const double scaled = value * 100.0;
    const double rounded = scaled < 0 ? -std::floor(-scaled + 0.5) : std::floor(scaled + 0.5);
    return std::fabs(scaled - rounded) <= 0.000001;
}

// Tier 1 a number; once one is null every later one is null too.
bool ReadTiers(const QJsonArray &array, QList<double> &tiers)
{
    bool sawNull = false;
    for (int i = 0; i < array.size(); ++i) {
        const QJsonValue value = array.at(i);
        if (value.isNull() && i > 0) {
            sawNull = true;
            tiers << 0.0;
            continue;
        }
        if (sawNull || !value.isDouble())
            return false;
        const double number = value.toDouble();
        if (!std::isfinite(number) || number <= 0 || number > kLargestTier || !ExactToCent(number))
            return false;
        tiers << number;
    }
    return true;
}

}   // namespace

QString MinimumWageDataPath()
{
    const QByteArray overridePath = qgetenv("QRX_MINIMUM_WAGE_DATA");
    const QString fallback = overridePath.isEmpty()
        ? QCoreApplication::applicationDirPath() + QStringLiteral("/minimum-wage/regions.json")
        : QString::fromLocal8Bit(overridePath);
    return PublishedContentRegistry::VerifiedFilePath(QStringLiteral("minimum-wage"), fallback);
}

bool LoadMinimumWageData(MinimumWageData &data, QString *message)
{
    data = MinimumWageData();
    const QString path = MinimumWageDataPath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return Fail(message, "最低工资资料无法读取，请检查参数文件。");
    const QByteArray bytes = file.readAll();
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    const QJsonObject source = root.value(QStringLiteral("source")).toObject();
    const QString recordedOn = source.value(QStringLiteral("recorded_on")).toString();
    const QString title = source.value(QStringLiteral("title")).toString();
    const QJsonValue version = root.value(QStringLiteral("version"));
    const QJsonValue regionsValue = root.value(QStringLiteral("regions"));
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || root.value(QStringLiteral("schema_version")).toInt(0) != 1
        || !root.value(QStringLiteral("schema_version")).isDouble() || !version.isDouble()
        || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1
        || version.toDouble() > 2147483647.0 || !IsIsoDate(recordedOn)
        || title.isEmpty() || !regionsValue.isArray())
        return Fail(message, "最低工资资料格式、版本或日期无效。");

    QList<MinimumWageRegion> regions;
    QSet<QString> seen;
    for (const QJsonValue &value : regionsValue.toArray()) {
        const QJsonObject object = value.toObject();
        MinimumWageRegion region;
        region.id = object.value(QStringLiteral("id")).toString();
        region.name = object.value(QStringLiteral("name")).toString();
        const QJsonArray tiers = object.value(QStringLiteral("tiers")).toArray();
        if (region.id.isEmpty() || region.name.isEmpty() || seen.contains(region.id) || tiers.size() != 4)
            return Fail(message, "最低工资地区或档次无效。");
        if (!ReadTiers(tiers, region.tiers))
            return Fail(message, "最低工资金额无效。");
        seen.insert(region.id);
        regions << region;
    }
    if (regions.isEmpty())
        return Fail(message, "没有可选择的最低工资地区。");

    data.regions = regions;
    data.version = static_cast<int>(version.toDouble());
    data.recordedOn = recordedOn;
    data.title = title;
    data.sha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    return true;
}

bool ValidateMinimumWageChoice(const MinimumWageChoice &choice, QString *message)
{
    MinimumWageData data;
    if (!LoadMinimumWageData(data, message))
        return false;
    for (const MinimumWageRegion &region : data.regions) {
        if (region.id != choice.regionId)
            continue;
        if (choice.version != data.version || choice.dataSha256 != data.sha256
            || choice.amount != region.tiers.value(0))
            return Fail(message, "最低工资资料已更新，请重新选择地区并确认。");
        return true;
    }
    return Fail(message, "请选择最低工资地区，并在弹窗中确认。");
}

const QList<MinimumWageReferenceRow> &MinimumWageReferenceTable()
{
    static const QList<MinimumWageReferenceRow> table = [] {
        const struct {
            const char *name;
            std::array<int, 4> tiers;
        } rows[] = {
            {"北京", {2540, 0, 0, 0}},          {"天津", {2510, 0, 0, 0}},          {"河北", {2200, 2000, 1800, 0}},
            {"山西", {2150, 2050, 1950, 0}},    {"内蒙古", {2270, 2200, 2140, 0}},  {"辽宁", {2100, 1900, 1700, 0}},
            {"吉林", {2120, 1920, 1780, 0}},    {"黑龙江", {2080, 1850, 1750, 0}},  {"上海", {2740, 0, 0, 0}},
            {"江苏", {2490, 2260, 2010, 0}},    {"浙江", {2490, 2260, 2010, 0}},    {"安徽", {2320, 2170, 2100, 2000}},
            {"福建", {2265, 2195, 2045, 1895}}, {"江西", {2000, 1870, 1740, 0}},    {"山东", {2400, 2210, 2020, 0}},
            {"河南", {2100, 2000, 1800, 0}},    {"湖北", {2210, 1950, 1800, 0}},    {"湖南", {2200, 2000, 1800, 0}},
            {"广东", {2500, 2080, 1850, 1750}}, {"深圳", {2520, 0, 0, 0}},          {"广西", {2200, 2040, 1870, 0}},
            {"海南", {2010, 1850, 0, 0}},       {"重庆", {2330, 2200, 0, 0}},       {"四川", {2330, 2200, 0, 0}},
            {"贵州", {2130, 1980, 1890, 0}},    {"云南", {2170, 2020, 1870, 0}},    {"西藏", {2100, 0, 0, 0}},
            {"陕西", {2160, 2050, 1950, 0}},    {"甘肃", {2020, 1960, 1910, 1850}}, {"青海", {2080, 0, 0, 0}},
            {"宁夏", {2335, 2080, 0, 0}},       {"新疆", {2070, 1890, 1750, 0}},
        };
        QList<MinimumWageReferenceRow> list;
        for (const auto &row : rows)
            list.append({QString::fromUtf8(row.name), row.tiers});
        return list;
    }();
    return table;
}

}   // namespace smarttax
