#include "library/content/published_content_registry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

PublishedContentRegistry::PublishedContentRegistry() : date(QDate::currentDate())
{
}

PublishedContentRegistry &PublishedContentRegistry::Instance()
{
    static PublishedContentRegistry registry;
    return registry;
}

namespace {

std::shared_ptr<const PublishedContentRegistry> &Snapshot()
{
    static std::shared_ptr<const PublishedContentRegistry> snapshot(&PublishedContentRegistry::Instance(),
                                                                    [](const PublishedContentRegistry *) {});
    return snapshot;
}

} // namespace

void PublishedContentRegistry::Publish(const PublishedContentRegistry &state)
{
    std::atomic_store(&Snapshot(), std::shared_ptr<const PublishedContentRegistry>(
                                       std::make_shared<const PublishedContentRegistry>(state)));
}

std::shared_ptr<const PublishedContentRegistry> PublishedContentRegistry::Current()
{
    return std::atomic_load(&Snapshot());
}

QString PublishedContentRegistry::VerifiedFilePath(const QString &key, const QString &fallbackPath)
{
    return Instance().VerifiedPath(key, fallbackPath);
}

QString PublishedContentRegistry::VerifiedPath(const QString &key, const QString &fallbackPath) const
{
    const auto found = entries.constFind(key);
    if (found == entries.constEnd())
        return localFallback ? fallbackPath : QString();
    const PublishedContentItem &item = found.value();
    if ((item.effectiveFrom.isValid() && date < item.effectiveFrom)
        || (item.effectiveUntil.isValid() && date > item.effectiveUntil))
        return QString();
    QFile file(item.localPath);
    if (QFileInfo(item.localPath).size() != item.size || !file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || QString::fromLatin1(hash.result().toHex()) != item.sha256)
        return QString();
    return item.localPath;
}

QJsonObject PublishedContentRegistry::ReadObject(const QString &key)
{
    return Instance().ReadVerifiedObject(key);
}

QJsonObject PublishedContentRegistry::ReadVerifiedObject(const QString &key) const
{
    const QString path = VerifiedPath(key, QString());
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool PublishedContentRegistry::Governs(const QString &key)
{
    return Instance().GovernsKey(key);
}
