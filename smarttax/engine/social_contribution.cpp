#include "smarttax/engine/social_contribution.h"

#include "library/content/published_content_registry.h"
#include "smarttax/engine/published_content_stamp.h"
#include "smarttax/engine/social_region_components.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSettings>
#include <QUrl>

#include <cmath>

namespace smarttax {

namespace {

const char *const kItemKeys[kContributionItemCount] = {
    "pension", "medical", "unemployment", "injury", "maternity", "housing", "supplementary_housing",
};
const char *const kItemNames[kContributionItemCount] = {
    "养老保险", "医疗保险", "失业保险", "工伤保险", "生育保险", "基本住房公积金", "补充住房公积金",
};

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const QString kReviewed = QStringLiteral("已复核");
const QString kPending = QString::fromUtf8("待核实适用期");
const QString kWithdrawn = QString::fromUtf8("已停用");

QString BuiltInPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/social-contribution/regions.json");
}

QString CompactSha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray Compact(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted, so compact output is canonical.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Strictly yyyy-MM-dd: Qt's ISO parsing also takes other separators and a
// time after the date, which the text comparison of the dates would misread.
QDate IsoDate(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

bool IsIsoDateOrEmpty(const QString &text)
{
    return text.isEmpty() || IsoDate(text).isValid();
}

bool IsWholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::isfinite(number) && std::floor(number) == number;
}

bool ReadBaseBounds(const QJsonObject &bases, const char *key, double &minimum, double &maximum)
{
    const QJsonValue entry = bases.value(QLatin1String(key));
    if (!entry.isObject())
        return false;
    const QJsonObject bounds = entry.toObject();
    if (!ReadNumberInRange(bounds.value(QStringLiteral("min")), 1000000, minimum)
        || !ReadNumberInRange(bounds.value(QStringLiteral("max")), 1000000, maximum))
        return false;
    return HasAtMostTwoDecimals(minimum) && HasAtMostTwoDecimals(maximum) && minimum <= maximum;
}

QString DateOrPending(const QString &text)
{
    return text.isEmpty() ? Text("待核实") : text;
}

bool ApplyPolicyReference(const QJsonObject &references, const char *key, const QDate &today,
                          bool &current, QString &description, const char *caption)
{
    if (!references.contains(QLatin1String(key)))
        return true;
    const QJsonValue value = references.value(QLatin1String(key));
    if (!value.isObject())
        return false;
    const QJsonObject entry = value.toObject();
    const QString url = entry.value(QStringLiteral("url")).toString();
    const QDate checkedOn = IsoDate(entry.value(QStringLiteral("checkedOn")).toString());
    const QJsonValue baseYearValue = entry.value(QStringLiteral("baseYear"));
    const QString scope = entry.value(QStringLiteral("scope")).toString();
    if (!IsOfficialPolicyUrl(url) || !checkedOn.isValid() || !IsWholeNumber(baseYearValue)
        || scope.trimmed().isEmpty())
        return false;
    const int baseYear = static_cast<int>(baseYearValue.toDouble());
    if (baseYear != checkedOn.year())
        return false;
    current = today >= checkedOn && today.year() == baseYear;
    description += QStringLiteral("\n%1 · %2年 · %3\n%4")
                       .arg(Text(caption))
                       .arg(baseYear)
                       .arg(scope, url);
    return true;
}

QString FallbackDataPath()
{
    const QByteArray overridePath = qgetenv("QRX_SOCIAL_CONTRIBUTION_DATA");
    return overridePath.isEmpty() ? BuiltInPath() : QString::fromLocal8Bit(overridePath);
}

} // namespace

QString ContributionItemKey(int index)
{
    if (index < 0 || index >= kContributionItemCount)
        return QString();
    return QLatin1String(kItemKeys[index]);
}

QString ContributionItemName(int index)
{
    if (index < 0 || index >= kContributionItemCount)
        return QString();
    return Text(kItemNames[index]);
}

bool HasAtMostTwoDecimals(double value)
{
    const double scaled = value * 100;
    return std::fabs(scaled - std::round(scaled)) <= 1e-6;
}

bool IsValidBaseAmount(double value)
{
    return std::isfinite(value) && value >= 0 && value <= 1000000 && HasAtMostTwoDecimals(value);
}

bool ReadNumberInRange(const QJsonValue &value, double upper, double &number)
{
    if (!value.isDouble())
        return false;
    const double candidate = value.toDouble();
    if (!std::isfinite(candidate) || candidate < 0 || candidate > upper)
        return false;
    number = candidate;
    return true;
}

QString OfficialHostSuffix()
{
    QSettings settings;
    return settings.value(QStringLiteral("smart-tax/officialHostSuffix"), QStringLiteral(".gov.cn"))
        .toString();
}

bool IsOfficialPolicyUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    QString suffix = OfficialHostSuffix().toLower();
    if (suffix.isEmpty() || host.isEmpty())
        return false;
    if (!suffix.startsWith(QLatin1Char('.')))
        suffix.prepend(QLatin1Char('.'));
    return host.endsWith(suffix) || host == suffix.mid(1);
}

bool SocialContributionChoice::IsValid() const
{
    if (regionId.isEmpty() || regionName.isEmpty() || version <= 0)
        return false;
    if (socialBaseMin < 0 || socialBaseMin > socialBaseMax || housingBaseMin < 0
        || housingBaseMin > housingBaseMax)
        return false;
    if (reviewStatus != kPending && reviewStatus != kReviewed && reviewStatus != kWithdrawn)
        return false;
    if (!IsValidBaseAmount(socialBaseMin) || !IsValidBaseAmount(socialBaseMax)
        || !IsValidBaseAmount(housingBaseMin) || !IsValidBaseAmount(housingBaseMax))
        return false;
    if (hasActualBases && (!IsValidBaseAmount(actualSocialBase) || !IsValidBaseAmount(actualHousingBase)))
        return false;
    const auto rateOk = [](double rate) {
        return std::isfinite(rate) && rate >= 0 && rate <= 100 && HasAtMostTwoDecimals(rate);
    };
    for (const ContributionItemSetting &item : items) {
        if ((item.employeeApplicable && !rateOk(item.employeeRate))
            || (item.employerApplicable && !rateOk(item.employerRate)))
            return false;
    }
    return true;
}

bool SocialContributionChoice::IsComplete() const
{
    if (!IsValid())
        return false;
    if (!hasActualBases && !(socialReferenceCurrent && housingReferenceCurrent))
        return false;
    for (const ContributionItemSetting &item : items) {
        if (!item.employeeConfirmed || !item.employerConfirmed)
            return false;
    }
    return true;
}

QString SocialContributionDataPath()
{
    return SocialContributionDataPath(*CurrentPublishedContent());
}

QString SocialContributionDataPath(const PublishedContentRegistry &content)
{
    return content.VerifiedPath(QStringLiteral("social-contribution"), FallbackDataPath());
}

bool ParseSocialRegion(const QJsonObject &region, SocialContributionChoice &choice, int schemaVersion)
{
    return ParseSocialRegion(region, choice, schemaVersion, *CurrentPublishedContent());
}

bool ParseSocialRegion(const QJsonObject &region, SocialContributionChoice &choice, int schemaVersion,
                       const PublishedContentRegistry &content)
{
    choice.regionId = region.value(QStringLiteral("id")).toString();
    choice.regionName = region.value(QStringLiteral("name")).toString();
    choice.reviewStatus = region.value(QStringLiteral("review_status")).toString();
    choice.effectiveFrom = region.value(QStringLiteral("effective_from")).toString();
    choice.effectiveTo = region.value(QStringLiteral("effective_to")).toString();
    if (!IsIsoDateOrEmpty(choice.effectiveFrom) || !IsIsoDateOrEmpty(choice.effectiveTo))
        return false;
    if (!choice.effectiveFrom.isEmpty() && !choice.effectiveTo.isEmpty()
        && choice.effectiveTo < choice.effectiveFrom)
        return false;

    const QJsonValue versionValue = region.value(QStringLiteral("version"));
    choice.version = IsWholeNumber(versionValue) && std::fabs(versionValue.toDouble()) < 2e9
                         ? static_cast<int>(versionValue.toDouble())
                         : 1;

    if (schemaVersion == 2) {
        if (!IsWholeNumber(versionValue) || std::fabs(versionValue.toDouble()) >= 2e9)
            return false;
        if (region.value(QStringLiteral("scope")).toString().trimmed().isEmpty())
            return false;
        if (!ParseSocialRegionComponents(region, choice, content.asOf))
            return false;
        choice.fingerprint = CompactSha256(Compact(region));
        return true;
    }

    const QJsonValue basesValue = region.value(QStringLiteral("bases"));
    if (!basesValue.isObject())
        return false;
    const QJsonObject bases = basesValue.toObject();
    if (!ReadBaseBounds(bases, "social", choice.socialBaseMin, choice.socialBaseMax)
        || !ReadBaseBounds(bases, "housing", choice.housingBaseMin, choice.housingBaseMax))
        return false;

    const QJsonValue ratesValue = region.value(QStringLiteral("rates_percent"));
    if (!ratesValue.isObject())
        return false;
    const QJsonObject rates = ratesValue.toObject();
    for (int i = 0; i < kContributionItemCount; ++i) {
        const QJsonValue itemValue = rates.value(ContributionItemKey(i));
        if (!itemValue.isObject())
            return false;
        const QJsonObject item = itemValue.toObject();
        if (!item.contains(QStringLiteral("employee")) || !item.contains(QStringLiteral("employer")))
            return false;
        ContributionItemSetting &setting = choice.items[static_cast<size_t>(i)];
        const QJsonValue employee = item.value(QStringLiteral("employee"));
        const QJsonValue employer = item.value(QStringLiteral("employer"));
        setting.employeeApplicable = !employee.isNull();
        setting.employerApplicable = !employer.isNull();
        if (setting.employeeApplicable && !ReadNumberInRange(employee, 100, setting.employeeRate))
            return false;
        if (setting.employerApplicable && !ReadNumberInRange(employer, 100, setting.employerRate))
            return false;
    }

    if (choice.reviewStatus != kReviewed) {
        choice.socialReferenceCurrent = false;
        choice.housingReferenceCurrent = false;
        for (ContributionItemSetting &setting : choice.items) {
            setting.employeeConfirmed = false;
            setting.employerConfirmed = false;
        }
    }

    const QString scope = region.contains(QStringLiteral("scope"))
                              ? region.value(QStringLiteral("scope")).toString()
                              : Text("待核实，不能推定全省统一");
    const QString sourceTitle = region.contains(QStringLiteral("source_title"))
                                    ? region.value(QStringLiteral("source_title")).toString()
                                    : Text("录屏转录，非已核验官方政策");
    choice.description =
        Text("地区：%1\n复核状态：%2\n适用范围：%3\n来源：%4\n生效：%5 至 %6\n历史或跨适用期测算须另行核对；未提供全年分段计算。")
            .arg(choice.regionName, choice.reviewStatus, scope, sourceTitle,
                 DateOrPending(choice.effectiveFrom), DateOrPending(choice.effectiveTo));

    if (region.contains(QStringLiteral("policy_reference"))) {
        const QJsonValue referencesValue = region.value(QStringLiteral("policy_reference"));
        if (!referencesValue.isObject())
            return false;
        const QJsonObject references = referencesValue.toObject();
        if (!ApplyPolicyReference(references, "social", content.asOf, choice.socialReferenceCurrent,
                                  choice.description, "社保参考上下限")
            || !ApplyPolicyReference(references, "housing", content.asOf, choice.housingReferenceCurrent,
                                     choice.description, "公积金参考上下限"))
            return false;
    }

    choice.fingerprint = CompactSha256(Compact(region));
    return choice.IsValid();
}

bool ParsePlanningDefaults(const QJsonObject &region, SocialContributionChoice &choice)
{
    if (!region.contains(QStringLiteral("planning_defaults")))
        return true;
    const QJsonValue value = region.value(QStringLiteral("planning_defaults"));
    if (!value.isObject())
        return false;
    const QJsonObject defaults = value.toObject();
    if (defaults.value(QStringLiteral("kind")).toString() != QLatin1String("user_confirmed_reference_20261117")
        || defaults.value(QStringLiteral("rates_basis")).toString() != QLatin1String("restore_0.4.8.1112"))
        return false;
    double socialBase = 0;
    double housingBase = 0;
    if (!ReadNumberInRange(defaults.value(QStringLiteral("social_base")), 1000000, socialBase)
        || !ReadNumberInRange(defaults.value(QStringLiteral("housing_base")), 1000000, housingBase)
        || !HasAtMostTwoDecimals(socialBase) || !HasAtMostTwoDecimals(housingBase))
        return false;
    choice.hasActualBases = true;
    choice.isPlanningDefault = true;
    choice.actualSocialBase = socialBase;
    choice.actualHousingBase = housingBase;
    for (ContributionItemSetting &setting : choice.items) {
        setting.employeeConfirmed = true;
        setting.employerConfirmed = true;
    }
    choice.description += Text("\n\n测算参考值（非全险种法定标准）：社保 %1、公积金 %2 元/月。\n缴费比例可手动调整。\n%3\n%4")
                              .arg(QString::asprintf("%g", socialBase), QString::asprintf("%g", housingBase),
                                   defaults.value(QStringLiteral("origin")).toString(),
                                   defaults.value(QStringLiteral("details")).toString());
    choice.fingerprint = CompactSha256(choice.fingerprint.toUtf8() + Compact(defaults));
    return choice.IsValid();
}

bool LoadSocialRegions(QList<SocialContributionChoice> &regions, QString *message)
{
    return LoadSocialRegions(regions, *CurrentPublishedContent(), message);
}

bool LoadSocialRegions(QList<SocialContributionChoice> &regions, const PublishedContentRegistry &content,
                       QString *message)
{
    const auto fail = [message](const QString &text) {
        if (message)
            *message = text;
        return false;
    };
    regions.clear();
    const QString path = SocialContributionDataPath(content);
    QFile file(path);
    // Refused by the published content, the file is still named: the one asked for.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        const QString named = path.isEmpty() ? FallbackDataPath() : path;
        return fail(Text("地区参数文件无法读取：%1").arg(QFileInfo(named).fileName()));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    const QJsonObject root = document.object();
    const QJsonValue schemaValue = root.value(QStringLiteral("schema_version"));
    const int schema = IsWholeNumber(schemaValue) ? static_cast<int>(schemaValue.toDouble()) : 0;
    if (parseError.error != QJsonParseError::NoError || !document.isObject()
        || !IsWholeNumber(schemaValue) || (schema != 1 && schema != 2)
        || !root.value(QStringLiteral("regions")).isArray())
        return fail(Text("地区参数文件格式或版本无效。"));

    // A replaced file may lack the local planning defaults; they come from the
    // shipped file by region id, unless the user pointed us at a file himself.
    QHash<QString, QJsonObject> builtIn;
    if (qgetenv("QRX_SOCIAL_CONTRIBUTION_DATA").isEmpty()
        && QFileInfo(path).absoluteFilePath() != QFileInfo(BuiltInPath()).absoluteFilePath()) {
        QFile builtInFile(BuiltInPath());
        if (builtInFile.open(QIODevice::ReadOnly)) {
            const QJsonArray list = QJsonDocument::fromJson(builtInFile.readAll())
                                        .object()
                                        .value(QStringLiteral("regions"))
                                        .toArray();
            for (const QJsonValue &entry : list) {
                const QJsonObject object = entry.toObject();
                if (object.contains(QStringLiteral("planning_defaults")))
                    builtIn.insert(object.value(QStringLiteral("id")).toString(), object);
            }
        }
    }

    QSet<QString> seenIds;
    QSet<QString> seenNames;
    const QJsonArray list = root.value(QStringLiteral("regions")).toArray();
    for (const QJsonValue &entry : list) {
        SocialContributionChoice choice;
        if (!entry.isObject() || !ParseSocialRegion(entry.toObject(), choice, schema, content)
            || !ParsePlanningDefaults(entry.toObject(), choice))
            return fail(Text("地区参数包含无效基数、比例、来源或版本；固定附加、合并征收及非分位四舍五入模型须先升级引擎。"));
        if (seenIds.contains(choice.regionId) || seenNames.contains(choice.regionName))
            return fail(Text("地区标识或名称重复。"));
        if (builtIn.contains(choice.regionId) && choice.reviewStatus != kWithdrawn) {
            const QJsonObject local = builtIn.value(choice.regionId);
            SocialContributionChoice scratch;
            if (!ParseSocialRegion(local, scratch, 1, content) || !ParsePlanningDefaults(local, scratch))
                return fail(Text("本地测算默认值无效。"));
            choice.items = scratch.items;
            choice.fingerprint += scratch.fingerprint;
            if (!ParsePlanningDefaults(local, choice))
                return fail(Text("本地测算默认值无效。"));
        }
        seenIds.insert(choice.regionId);
        seenNames.insert(choice.regionName);
        if (choice.reviewStatus != kWithdrawn)
            regions.append(choice);
    }
    if (regions.isEmpty())
        return fail(Text("没有可用的地区参数。"));
    return true;
}

SocialContributionAmounts ComputeSocialContribution(const SocialContributionChoice &choice,
                                                    double declaredBase)
{
    SocialContributionAmounts amounts;
    if (!choice.IsComplete())
        return amounts;
    double socialBase = 0;
    double housingBase = 0;
    if (choice.hasActualBases) {
        socialBase = choice.actualSocialBase;
        housingBase = choice.actualHousingBase;
    } else {
        if (!std::isfinite(declaredBase))
            return amounts;
        socialBase = std::max(choice.socialBaseMin, std::min(declaredBase, choice.socialBaseMax));
        housingBase = std::max(choice.housingBaseMin, std::min(declaredBase, choice.housingBaseMax));
    }
    amounts.socialBaseCents = static_cast<qint64>(std::floor(socialBase * 100 + 0.5));
    amounts.housingBaseCents = static_cast<qint64>(std::floor(housingBase * 100 + 0.5));
    amounts.valid = true;
    for (int i = 0; i < kContributionItemCount; ++i) {
        const ContributionItemSetting &item = choice.items[static_cast<size_t>(i)];
        const qint64 base = i < 5 ? amounts.socialBaseCents : amounts.housingBaseCents;
        if (item.employeeApplicable) {
            const qint64 r = static_cast<qint64>(std::floor(item.employeeRate * 100 + 0.5));
            const qint64 cents = (base * r + 5000) / 10000;
            amounts.employeeCents[static_cast<size_t>(i)] = cents;
            if (i < 5)
                amounts.employeeSocialCents += cents;
            else
                amounts.employeeHousingCents += cents;
        }
        if (item.employerApplicable) {
            const qint64 r = static_cast<qint64>(std::floor(item.employerRate * 100 + 0.5));
            const qint64 cents = (base * r + 5000) / 10000;
            amounts.employerCents[static_cast<size_t>(i)] = cents;
            amounts.employerTotalCents += cents;
        }
    }
    return amounts;
}

bool VerifySocialRegionCurrent(const SocialContributionChoice &choice, QString *message)
{
    return VerifySocialRegionCurrent(choice, *CurrentPublishedContent(), message);
}

bool VerifySocialRegionCurrent(const SocialContributionChoice &choice,
                               const PublishedContentRegistry &content, QString *message)
{
    const auto fail = [message](const QString &text) {
        if (message)
            *message = text;
        return false;
    };
    QList<SocialContributionChoice> regions;
    QString loadMessage;
    if (!LoadSocialRegions(regions, content, &loadMessage))
        return fail(loadMessage);
    const SocialContributionChoice *listed = nullptr;
    for (const SocialContributionChoice &region : regions) {
        if (region.regionId == choice.regionId) {
            listed = &region;
            break;
        }
    }
    if (!listed)
        return fail(Text("所选地区已停用或移除，请重新选择。"));
    if (listed->version != choice.version || listed->fingerprint != choice.fingerprint)
        return fail(Text("地区参数已更新，请重新打开社保配置窗口并确认。"));
    const QDate today = content.asOf;
    const QDate from = IsoDate(listed->effectiveFrom);
    const QDate to = IsoDate(listed->effectiveTo);
    if ((!listed->effectiveFrom.isEmpty() && from > today)
        || (!listed->effectiveTo.isEmpty() && to < today))
        return fail(Text("当前地区参数不在适用期内。"));
    if (!choice.IsComplete())
        return fail(Text("请补齐实际基数及每项缴纳比例，或明确选择不适用。"));
    return true;
}

} // namespace smarttax
