#include "library/sync/content_snapshot.h"

#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"
#include "smarttax/engine/tax_parameter_store.h"
#include "smarttax/panels/salaries/minimum_wage_data.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>

namespace {

const int kImageSide = 8192;
const qint64 kImageArea = 24000000;
const qint64 kItemLimit = 16777216;

bool CheckKind(const QJsonObject &entry, const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QString kind = entry.value(QLatin1String("kind")).toString();
    if (kind == QLatin1String("media"))
        return IsAcceptableContentImage(path);
    if (kind == QLatin1String("contract"))
        return true;
    return IsJsonObjectFile(path);
}

bool CheckDataset(const QString &key, const PublishedContentRegistry &installed)
{
    if (key == QLatin1String("minimum-wage")) {
        smarttax::MinimumWageData data;
        return smarttax::LoadMinimumWageData(data);
    }
    if (key == QLatin1String("social-contribution")) {
        QList<smarttax::SocialContributionChoice> regions;
        return smarttax::LoadSocialRegions(regions, installed);
    }
    if (key == QLatin1String("deduction-items"))
        return smarttax::LoadDeductionRules(installed).IsUsable(installed);
    if (key == QLatin1String("tax-parameters")) {
        smarttax::TaxParameterStore store;
        return store.LoadTaxParameters(smarttax::TaxParameterStore::EmbeddedPath(), installed);
    }
    return true;
}

}   // namespace

bool IsAcceptableContentImage(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    if (size.width() < 1 || size.height() < 1 || size.width() > kImageSide || size.height() > kImageSide
        || qint64(size.width()) * size.height() > kImageArea)
        return false;
    const QImage image = reader.read();
    return !image.isNull() && image.width() >= 1 && image.height() >= 1;
}

bool IsJsonObjectFile(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kItemLimit)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    return error.error == QJsonParseError::NoError && document.isObject();
}

bool ValidateContentSnapshot(const PublishedContentRegistry &candidate)
{
    PublishedContentRegistry &instance = PublishedContentRegistry::Instance();
    const PublishedContentRegistry kept = instance;
    instance = candidate;
    bool valid = true;
    for (auto it = instance.entries.constBegin(); it != instance.entries.constEnd(); ++it) {
        if (!PublishedContentRegistry::IsInEffect(it.value(), instance.asOf))
            continue;
        const QString path = PublishedContentRegistry::VerifiedFilePath(it.key(), QString());
        if (!CheckKind(it.value(), path) || !CheckDataset(it.key(), instance))
            valid = false;
    }
    instance = kept;
    return valid;
}

void InstallPublishedContent(const PublishedContentRegistry &snapshot)
{
    PublishedContentRegistry::Instance() = snapshot;
    PublishedContentRegistry::Publish(PublishedContentRegistry::Instance());
}
