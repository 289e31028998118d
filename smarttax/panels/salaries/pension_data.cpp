#include "smarttax/panels/salaries/pension_data.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace smarttax {
namespace {

constexpr int kMaxDocumentBytes = 8 * 1024 * 1024;
constexpr int kMaxEntries = 10000;
constexpr int kMaxTextLength = 240;

struct RegionRow {
    const char *title;
    QList<QPair<const char *, const char *>> regions;   // name, id
};

const QList<RegionRow> &RegionRows()
{
    static const QList<RegionRow> rows = {
        {"华北",
         {{"北京", "beijing"},
          {"天津", "tianjin"},
          {"河北", "hebei"},
          {"山西", "shanxi"},
          {"内蒙古", "inner-mongolia"}}},
        {"东北",
         {{"辽宁-沈阳", "liaoning-shenyang"}, {"辽宁-大连", "liaoning-dalian"}, {"辽宁-其他", "liaoning-other"}}},
        {"", {{"吉林-长春", "jilin-changchun"}, {"吉林(除长春外)", "jilin-other"}, {"黑龙江", "heilongjiang"}}},
        {"华东",
         {{"上海", "shanghai"},
          {"江苏", "jiangsu"},
          {"浙江", "zhejiang"},
          {"安徽", "anhui"},
          {"福建", "fujian"},
          {"江西", "jiangxi"},
          {"山东", "shandong"}}},
        {"华南",
         {{"广东(除深圳外)", "guangdong-other"}, {"深圳", "shenzhen"}, {"广西", "guangxi"}, {"海南", "hainan"}}},
        {"华中", {{"河南", "henan"}, {"湖南", "hunan"}}},
        {"", {{"湖北-武汉和省直", "hubei-wuhan-provincial"}}},
        {"", {{"湖北-黄石、十堰、襄阳、宜昌、荆门、随州、恩施", "hubei-group-two"}}},
        {"", {{"湖北-荆州、鄂州、孝感、黄冈、咸宁、仙桃、天门、潜江、神农架", "hubei-group-three"}}},
        {"西南",
         {{"重庆", "chongqing"}, {"四川", "sichuan"}, {"贵州", "guizhou"}, {"云南", "yunnan"}, {"西藏", "tibet"}}},
        {"西北",
         {{"陕西", "shaanxi"}, {"甘肃", "gansu"}, {"青海", "qinghai"}, {"宁夏", "ningxia"}, {"新疆", "xinjiang"}}},
    };
    return rows;
}

const QHash<QString, QString> &IdByName()
{
    static const QHash<QString, QString> ids = [] {
        QHash<QString, QString> map;
        for (const RegionRow &row : RegionRows()) {
            for (const auto &region : row.regions)
                map.insert(QString::fromUtf8(region.first), QString::fromLatin1(region.second));
        }
        return map;
    }();
    return ids;
}

// A JSON number that is a whole number within [low, high], else -1.
qint64 WholeNumber(const QJsonValue &value, qint64 low, qint64 high)
{
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number || number < low || number > high)
        return -1;
    return static_cast<qint64>(number);
}

bool Fail(QString *message, const char *text)
{
    if (message)
        *message = QString::fromUtf8(text);
    return false;
}

}   // namespace

QString PensionEntryKey(const QString &regionName, int year)
{
    return regionName + QLatin1Char('/') + QString::number(year);
}

const QList<QPair<QString, QStringList>> &RetirementRegionGroups()
{
    static const QList<QPair<QString, QStringList>> groups = [] {
        QList<QPair<QString, QStringList>> list;
        for (const RegionRow &row : RegionRows()) {
            QStringList names;
            for (const auto &region : row.regions)
                names << QString::fromUtf8(region.first);
            list.append({QString::fromUtf8(row.title), names});
        }
        return list;
    }();
    return groups;
}

const QStringList &RetirementRegionIds()
{
    static const QStringList ids = [] {
        QStringList list;
        for (const RegionRow &row : RegionRows()) {
            for (const auto &region : row.regions)
                list << QString::fromLatin1(region.second);
        }
        return list;
    }();
    return ids;
}

bool ParsePensionDataset(const QByteArray &document, PensionDataset &dataset, QString *message)
{
    if (document.isEmpty() || document.size() > kMaxDocumentBytes)
        return Fail(message, "地区数据文件大小无效。");
    QJsonParseError error {};
    const QJsonDocument envelopeDocument = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError || !envelopeDocument.isObject())
        return Fail(message, "地区数据不是有效JSON。");
    const QJsonObject envelope = envelopeDocument.object();
    const QString payloadText = envelope.value(QStringLiteral("payload")).toString();
    const QString sha256 = envelope.value(QStringLiteral("sha256")).toString();
    const QByteArray payloadBytes = payloadText.toUtf8();
    const QString actual =
        QString::fromLatin1(QCryptographicHash::hash(payloadBytes, QCryptographicHash::Sha256).toHex());
    if (sha256.size() != 64 || sha256 != actual)
        return Fail(message, "地区数据内容指纹不匹配。");
    const QJsonDocument payloadDocument = QJsonDocument::fromJson(payloadBytes, &error);
    if (error.error != QJsonParseError::NoError || !payloadDocument.isObject())
        return Fail(message, "地区数据快照格式无效。");
    const QJsonObject payload = payloadDocument.object();
    const qint64 version = WholeNumber(payload.value(QStringLiteral("version")), 0, 2147483647);
    if (WholeNumber(payload.value(QStringLiteral("schemaVersion")), 1, 1) != 1
        || payload.value(QStringLiteral("dataset")).toString() != QLatin1String("pension-calculation-base")
        || payload.value(QStringLiteral("unit")).toString() != QLatin1String("CNY/month") || version < 0)
        return Fail(message, "地区数据版本或金额单位不支持。");
    const QString publishedAt = payload.value(QStringLiteral("publishedAt")).toString();
    if (!QDateTime::fromString(publishedAt, Qt::ISODate).isValid())
        return Fail(message, "地区数据发布时间无效。");
    const QJsonValue entriesValue = payload.value(QStringLiteral("entries"));
    const QJsonArray entries = entriesValue.toArray();
    if (!entriesValue.isArray() || entries.isEmpty() || entries.size() > kMaxEntries)
        return Fail(message, "地区数据条数无效。");

    static const QRegularExpression idPattern(QStringLiteral("^[a-z][a-z0-9-]{0,47}$"));
    static const QRegularExpression amountPattern(QStringLiteral("^(0|[1-9][0-9]{0,9})\\.[0-9]{2}$"));
    static const QRegularExpression digestPattern(QStringLiteral("^[0-9a-f]{64}$"));

    QMap<QString, PensionBaseEntry> parsed;
    QHash<QString, QString> nameById;
    QHash<QString, QString> idByName;
    for (const QJsonValue &value : entries) {
        if (!value.isObject())
            return Fail(message, "地区数据记录格式无效。");
        const QJsonObject object = value.toObject();
        PensionBaseEntry entry;
        const bool hasCoverage = object.contains(QStringLiteral("coverage"));
        const bool hasConfirm = object.contains(QStringLiteral("confirmCoverage"));
        if (hasCoverage || hasConfirm) {
            const QJsonValue coverage = object.value(QStringLiteral("coverage"));
            const QJsonValue confirm = object.value(QStringLiteral("confirmCoverage"));
            entry.coverage = coverage.toString().trimmed();
            if (!coverage.isString() || entry.coverage.isEmpty() || entry.coverage.size() > kMaxTextLength
                || !confirm.isBool())
                return Fail(message, "养老金参保范围数据无效。");
            entry.confirmCoverage = confirm.toBool();
        }
        entry.regionId = object.value(QStringLiteral("regionId")).toString();
        entry.regionName = object.value(QStringLiteral("regionName")).toString();
        entry.source = object.value(QStringLiteral("source")).toString();
        entry.sourceUrl = object.value(QStringLiteral("sourceUrl")).toString();
        entry.sourceSha256 = object.value(QStringLiteral("sourceSha256")).toString();
        const qint64 year = WholeNumber(object.value(QStringLiteral("baseYear")), 1900, 2200);
        const QJsonValue amountValue = object.value(QStringLiteral("amount"));
        const QString amount = amountValue.toString();
        const auto tableId = IdByName().constFind(entry.regionName);
        if (!idPattern.match(entry.regionId).hasMatch() || tableId == IdByName().constEnd()
            || *tableId != entry.regionId || year < 0 || !amountValue.isString()
            || !amountPattern.match(amount).hasMatch() || entry.source.trimmed().isEmpty()
            || entry.source.size() > kMaxTextLength
            || (!entry.sourceSha256.isEmpty() && !digestPattern.match(entry.sourceSha256).hasMatch()))
            return Fail(message, "地区、年度、金额或来源字段无效。");
        entry.baseYear = static_cast<int>(year);
        const int point = amount.indexOf(QLatin1Char('.'));
        entry.amountCents = amount.left(point).toLongLong() * 100 + amount.mid(point + 1).toLongLong();
        if (entry.amountCents <= 0)
            return Fail(message, "养老金计发基数必须大于零。");
        const QString key = PensionEntryKey(entry.regionName, entry.baseYear);
        const auto knownName = nameById.constFind(entry.regionId);
        const auto knownId = idByName.constFind(entry.regionName);
        if (parsed.contains(key) || (knownName != nameById.constEnd() && *knownName != entry.regionName)
            || (knownId != idByName.constEnd() && *knownId != entry.regionId))
            return Fail(message, "地区年度重复或地区标识不一致。");
        nameById.insert(entry.regionId, entry.regionName);
        idByName.insert(entry.regionName, entry.regionId);
        parsed.insert(key, entry);
    }

    PensionDataset result;
    result.version = static_cast<int>(version);
    result.publishedAt = publishedAt;
    result.payloadSha256 = sha256;
    result.entries = parsed;
    result.raw = document;
    dataset = result;
    return true;
}

}   // namespace smarttax
