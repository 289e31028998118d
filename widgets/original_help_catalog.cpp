/*
 * Loads the help catalogue and turns its entries into file paths. An id leads to an entry, the
 * entry to a logical name, and that name to a path under the program's assets folder, which
 * PublishedContentRegistry receives together with a key. Failures along the way appear as empty
 * maps or empty strings, not as errors.
 */
#include "widgets/original_help_catalog.h"

#include "library/content/published_content_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {

const QSet<QString> &ExcludedIds()
{
    static const QSet<QString> ids = {
        QStringLiteral("cwtj"),      QStringLiteral("lrje"),   QStringLiteral("bfbgreen"),
        QStringLiteral("bfbyellow"), QStringLiteral("bfbblue"), QStringLiteral("report"),
        QStringLiteral("dccwtj"),    QStringLiteral("dcswtj"), QStringLiteral("return")};
    return ids;
}

} // namespace

QString HelpAssetPath(const QString &logicalName)
{
    if (!logicalName.startsWith(QLatin1String(":/")) || logicalName.contains(QLatin1String(".."))
        || logicalName.contains(QLatin1Char('\\')))
        return QString();
    // ":/original-help/a.gif" becomes "assets/original-help/a.gif" under the program's folder.
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("assets/") + logicalName.mid(2));
}

QMap<QString, QJsonObject> ReadOriginalHelpCatalog(const QString &catalogPath)
{
    QMap<QString, QJsonObject> catalog;
    QFile file(catalogPath);
    if (!file.open(QIODevice::ReadOnly))
        return catalog;
    // Unparsable content or a top level that is not an array yields no entries.
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QString id = entry.value(QLatin1String("id")).toString();
        if (ExcludedIds().contains(id))
            continue;
        // When an id occurs twice, the later entry replaces the earlier one.
        catalog.insert(id, entry);
    }
    return catalog;
}

const QMap<QString, QJsonObject> &OriginalHelpCatalog()
{
    // The application object must exist before the first call, because the path depends on its
    // folder.
    static const QMap<QString, QJsonObject> catalog =
        ReadOriginalHelpCatalog(HelpAssetPath(QStringLiteral(":/original-help/catalog.json")));
    return catalog;
}

QString OriginalHelpResource(const QJsonObject &entry)
{
    const QString id = entry.value(QLatin1String("id")).toString();
    if (id.isEmpty() || entry.value(QLatin1String("omitted")).toBool())
        return QString();
    QString resource = entry.value(QLatin1String("resource")).toString();
    // Tests the type, so the default name applies when the field is absent or not a string, but
    // not when it is an empty string.
    if (!entry.value(QLatin1String("resource")).isString())
        resource = QStringLiteral(":/original-help/") + id + QStringLiteral(".gif");
    QString key = QStringLiteral("animation-source-") + id;
    // Only the key swaps underscores: id "a_b" gives "animation-source-a-b", while the default
    // file remains "a_b.gif".
    key.replace(QLatin1Char('_'), QLatin1Char('-'));
    return PublishedContentRegistry::VerifiedFilePath(key, HelpAssetPath(resource));
}

bool HasOriginalHelp(const QString &id)
{
    // An unknown id yields an empty object, hence an empty path and false.
    const QString path = OriginalHelpResource(OriginalHelpCatalog().value(id));
    return !path.isEmpty() && QFileInfo::exists(path);
}
