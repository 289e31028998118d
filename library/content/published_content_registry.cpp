#include "library/content/published_content_registry.h"

#include "common/sha256_hex.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStringList>

PublishedContentRegistry::PublishedContentRegistry() : asOf(QDate::currentDate())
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

// The file's SHA-256 when it opens and has the given size, else empty.
QString FileDigest(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != size)
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool DateBound(const QJsonObject &entry, const char *key, QDate *date)
{
    const QString text = entry.value(QLatin1String(key)).toString();
    *date = text.isEmpty() ? QDate() : QDate::fromString(text, Qt::ISODate);
    return text.isEmpty() || date->isValid();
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

bool PublishedContentRegistry::IsInEffect(const QJsonObject &entry, const QDate &date)
{
    if (entry.value(QLatin1String("state")).toString() != QLatin1String("published"))
        return false;
    QDate from, to;
    if (!DateBound(entry, "effectiveFrom", &from) || !DateBound(entry, "effectiveTo", &to))
        return false;
    return (!from.isValid() || from <= date) && (!to.isValid() || to >= date);
}

QString PublishedContentRegistry::VerifiedFilePath(const QString &key, const QString &fallbackPath)
{
    return Instance().VerifiedPath(key, fallbackPath);
}

QString PublishedContentRegistry::VerifiedPath(const QString &key, const QString &fallbackPath) const
{
    const auto found = entries.constFind(key);
    if (found == entries.constEnd())
        return allowsBuiltIn ? fallbackPath : QString();
    const QJsonObject &entry = found.value();
    if (!IsInEffect(entry, asOf))
        return QString();
    const QString sha256 = entry.value(QLatin1String("sha256")).toString();
    const qint64 size = entry.value(QLatin1String("bytes")).toVariant().toLongLong();
    const QString path = contentDirectory + QLatin1Char('/') + sha256;
    if (sha256.isEmpty() || FileDigest(path, size) != sha256)
        return QString();
    if (entry.value(QLatin1String("kind")).toString() != QLatin1String("contract"))
        return path;
    // Programs that need the extension get a byte copy beside the item.
    const QString copy = path + QStringLiteral(".docx");
    if (FileDigest(copy, size) == sha256)
        return copy;
    QFile item(path);
    if (!item.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = item.readAll();
    QSaveFile target(copy);
    if (bytes.size() != size || !target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size()
        || !target.commit())
        return QString();
    return copy;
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

QString PublishedContentStamp(const PublishedContentRegistry &content)
{
    if (content.entries.isEmpty())
        return QString();
    QStringList lines {content.asOf.toString(Qt::ISODate)};
    for (auto it = content.entries.constBegin(); it != content.entries.constEnd(); ++it)
        lines << it.key() + QLatin1Char(':')
                     + QString::fromUtf8(QJsonDocument(it.value()).toJson(QJsonDocument::Compact));
    return Sha256Hex(lines.join(QLatin1Char('\n')).toUtf8());
}
