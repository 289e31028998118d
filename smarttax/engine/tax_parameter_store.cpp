/*
 * Loads a JSON catalogue of dated parameter values and answers lookups by id, region and day.
 * Loading is all or nothing: one invalid or overlapping version refuses the catalogue and leaves
 * the store empty with an error text. Because overlaps are refused at load time, a lookup can stop
 * at its first match. Both loading and lookup work with the span from effectiveFrom to
 * coveredThrough, not with the legal end date.
 */
#include "smarttax/engine/tax_parameter_store.h"

#include "library/content/published_content_registry.h"
#include "smarttax/engine/published_content_stamp.h"
#include "smarttax/engine/social_contribution.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace smarttax {

namespace {

const char kEmbeddedPath[] = ":/smart-tax/parameters.json";

// Missing, non-string and empty values all fail and leave text untouched.
bool ReadText(const QJsonObject &object, const char *key, QString &text)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString() || value.toString().isEmpty())
        return false;
    text = value.toString();
    return true;
}

// Strictly yyyy-MM-dd: Qt's ISO parsing also takes other separators.
QDate IsoDate(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

bool ReadDate(const QJsonObject &object, const char *key, QDate &date)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return false;
    date = IsoDate(value.toString());
    return date.isValid();
}

// Fills record field by field, so after false it may be half written; the caller hands in a fresh
// one and drops it on failure.
bool ReadVersion(const QJsonObject &version, const QJsonObject &sources, TaxParameterRecord &record)
{
    QString sourceKey;
    if (!ReadText(version, "id", record.id) || !ReadText(version, "label", record.label)
        || !ReadText(version, "unit", record.unit) || !ReadText(version, "conditions", record.conditions)
        || !ReadText(version, "region", record.region) || !ReadText(version, "source", sourceKey))
        return false;
    const QJsonValue value = version.value(QLatin1String("value"));
    // Zero is a legitimate value; negative numbers are not.
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < 0)
        return false;
    record.value = value.toDouble();

    // A version names its source by key, so several versions can share one entry in sources.
    const QJsonValue source = sources.value(sourceKey);
    if (!source.isObject() || !ReadText(source.toObject(), "title", record.sourceTitle)
        || !ReadText(source.toObject(), "url", record.sourceUrl) || !IsOfficialPolicyUrl(record.sourceUrl))
        return false;

    if (!ReadDate(version, "effectiveFrom", record.effectiveFrom)
        || !ReadDate(version, "coveredThrough", record.coveredThrough)
        || !ReadDate(version, "checkedOn", record.checkedOn))
        return false;
    // Coverage cannot reach past the day it was checked. From 2025-01-01, covered through
    // 2025-12-31 and checked on 2026-01-10 passes; checked on 2025-12-01 fails.
    if (record.effectiveFrom > record.coveredThrough || record.coveredThrough > record.checkedOn)
        return false;
    // The key must be present even for an open-ended version, which uses an empty string and keeps
    // a null date.
    const QJsonValue to = version.value(QLatin1String("effectiveTo"));
    if (!to.isString())
        return false;
    record.effectiveTo = QDate();
    if (!to.toString().isEmpty()) {
        record.effectiveTo = IsoDate(to.toString());
        if (!record.effectiveTo.isValid() || record.effectiveTo < record.effectiveFrom
            || record.effectiveTo < record.coveredThrough)
            return false;
    }
    return true;
}

// Both ends are inclusive, so sharing a single day is an overlap: a version covered through 06-30
// collides with one starting 06-30 but not with one starting 07-01.
bool Overlaps(const TaxParameterRecord &a, const TaxParameterRecord &b)
{
    return a.id == b.id && a.region == b.region && a.coveredThrough >= b.effectiveFrom
        && b.coveredThrough >= a.effectiveFrom;
}

// Appends to records, which must be empty on entry. After false it may hold the versions accepted
// before the failing one.
bool ReadCatalogue(const QString &path, QVector<TaxParameterRecord> &records)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();
    const QJsonValue schema = root.value(QLatin1String("schemaVersion"));
    // Compared as a double so that 1.5 is not truncated to 1 and accepted.
    if (!schema.isDouble() || schema.toDouble() != 1)
        return false;
    const QJsonObject sources = root.value(QLatin1String("sources")).toObject();
    const QJsonValue versions = root.value(QLatin1String("versions"));
    if (!versions.isArray())
        return false;
    for (const QJsonValue &entry : versions.toArray()) {
        TaxParameterRecord record;
        if (!entry.isObject() || !ReadVersion(entry.toObject(), sources, record))
            return false;
        for (const TaxParameterRecord &accepted : records) {
            if (Overlaps(record, accepted))
                return false;
        }
        records.append(record);
    }
    // A well-formed catalogue without versions counts as a failure.
    return !records.isEmpty();
}

} // namespace

QString TaxParameterStore::EmbeddedPath()
{
    return QString::fromLatin1(kEmbeddedPath);
}

bool TaxParameterStore::LoadTaxParameters(const QString &path)
{
    return LoadTaxParameters(path, *CurrentPublishedContent());
}

bool TaxParameterStore::LoadTaxParameters(const QString &path, const PublishedContentRegistry &content)
{
    // Cleared before anything is read, so a failed reload never leaves the previous catalogue
    // answering lookups.
    m_records.clear();
    m_errorText.clear();
    QString resolved = path;
    // Only the embedded path is resolved through the registry; any other path is opened as given.
    // An empty result is treated as a failed load.
    if (path == EmbeddedPath())
        resolved = content.VerifiedPath(QStringLiteral("tax-parameters"), path);
    if (!resolved.isEmpty() && ReadCatalogue(resolved, m_records))
        return true;
    // Drops versions accepted before the one that failed.
    m_records.clear();
    m_errorText = QStringLiteral("参数目录无效，不能提供查询值；请核查官方文件并手工填写。");
    return false;
}

// out is reset first, so a miss leaves a default record and not an earlier result.
bool TaxParameterStore::FindTaxParameter(const QString &id, const QString &region, const QDate &date,
    TaxParameterRecord &out) const
{
    out = TaxParameterRecord();
    if (!date.isValid())
        return false;
    for (const TaxParameterRecord &record : m_records) {
        // The search ends at coveredThrough even when the version is open-ended: covered through
        // 2025-12-31, a query for 2026-01-01 finds nothing.
        if (record.id == id && record.region == region && record.effectiveFrom <= date
            && date <= record.coveredThrough) {
            out = record;
            return true;
        }
    }
    return false;
}

} // namespace smarttax
