#include "library/catalog/library_catalog.h"

#include "library/content/published_content_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const char kMissingCatalog[] = "未找到资料库。请将交付包的 library 文件夹与程序放在同一目录。";
const char kUnreadableCatalog[] = "资料目录无法读取，请重新复制完整的资料包。";
const char kInvalidEntries[] = "资料目录存在重复或无效条目，请重新复制完整的资料包。";
const QLatin1String kPublishedPrefix("@content/");
const QLatin1String kPublishedSuffix(".docx");
const qint64 kCopyBlock = 65536;

// File names differ by case on this system, so a folder whose name differs
// only in case is another folder, never the library.
const Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;

QString StringField(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

LibraryEntry ReadEntry(const QJsonObject &object)
{
    LibraryEntry entry;
    entry.id = StringField(object, "id");
    entry.title = StringField(object, "title");
    entry.collection = StringField(object, "collection");
    entry.group = StringField(object, "group");
    entry.category = StringField(object, "category");
    entry.path = StringField(object, "path");
    entry.preview = StringField(object, "preview");
    entry.format = StringField(object, "format");
    const QJsonValue status = object.value(QLatin1String("status"));
    entry.status = status.isString() ? status.toString() : QStringLiteral("ready");
    entry.note = StringField(object, "note");
    for (const QJsonValue &scenario : object.value(QLatin1String("scenarios")).toArray())
        entry.scenarios << scenario.toString();
    if (entry.collection == QLatin1String("contracts") && entry.path.startsWith(QLatin1String("templates/"))) {
        entry.group = Text("内置模板");
        entry.category = Text("合同与报表模板");
        entry.note.clear();
        if (entry.format.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
            && entry.title.startsWith(Text("邮件设置")))
            entry.title = Text("邮件设置说明");
    }
    return entry;
}

QString CanonicalRoot(const QString &root)
{
    return QFileInfo(root).canonicalFilePath();
}

bool IsPublishedPath(const QString &path)
{
    return path.startsWith(kPublishedPrefix) && path.endsWith(kPublishedSuffix);
}

QString ResolveEntryPath(const QString &root, const QString &canonicalRoot, const QString &path)
{
    if (IsPublishedPath(path)) {
        const QString key = path.mid(kPublishedPrefix.size(), path.size() - kPublishedPrefix.size() - kPublishedSuffix.size());
        const PublishedContentRegistry &registry = PublishedContentRegistry::Instance();
        const auto item = registry.entries.constFind(key);
        if (item == registry.entries.constEnd() || item.value().value(QLatin1String("kind")).toString() != QLatin1String("contract"))
            return QString();
        return PublishedContentRegistry::VerifiedFilePath(key, QString());
    }
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(path)
        || path.contains(QLatin1Char(':')) || path.contains(QLatin1Char('\\'))
        || path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    if (canonicalRoot.isEmpty())
        return QString();
    const QFileInfo file(root + QLatin1Char('/') + path);
    if (!file.exists() || !file.isFile())
        return QString();
    const QString canonical = file.canonicalFilePath();
    if (!canonical.startsWith(canonicalRoot + QLatin1Char('/'), kPathCase))
        return QString();
    return canonical;
}

bool HasAllowedExtension(const QString &path)
{
    static const QSet<QString> allowed {QStringLiteral("docx"), QStringLiteral("doc"),  QStringLiteral("xlsx"),
                                        QStringLiteral("xls"),  QStringLiteral("pptx"), QStringLiteral("ppt"),
                                        QStringLiteral("wps"),  QStringLiteral("pdf"),  QStringLiteral("zip"),
                                        QStringLiteral("html")};
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && allowed.contains(path.mid(dot + 1).toLower());
}

bool IsOpenableUnder(const QString &root, const QString &canonicalRoot, const LibraryEntry &entry)
{
    return entry.status == QLatin1String("ready") && HasAllowedExtension(entry.path)
        && !ResolveEntryPath(root, canonicalRoot, entry.path).isEmpty();
}

bool Fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

}   // namespace

QString DefaultLibraryRoot()
{
    const QString configured = QString::fromLocal8Bit(qgetenv("QRX_LIBRARY_PATH"));
    const QString root =
        configured.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/library") : configured;
    return QFileInfo(root).absoluteFilePath();
}

LibraryCatalog::LibraryCatalog(const QString &root)
        : m_root(root.isEmpty() ? DefaultLibraryRoot() : QFileInfo(root).absoluteFilePath())
{ }

bool LibraryCatalog::Load(QString *error)
{
    m_entries.clear();
    m_relatedCategories = QJsonObject();
    QFile file(m_root + QStringLiteral("/index.json"));
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, Text(kMissingCatalog));
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    const QJsonObject index = document.object();
    const QJsonArray entries = index.value(QLatin1String("entries")).toArray();
    if (parse.error != QJsonParseError::NoError || index.value(QLatin1String("schemaVersion")).toInt() != 1
        || entries.isEmpty())
        return Fail(error, Text(kUnreadableCatalog));
    QSet<QString> seen;
    for (const QJsonValue &element : entries) {
        const LibraryEntry entry = ReadEntry(element.toObject());
        if (entry.id.isEmpty() || entry.title.isEmpty() || seen.contains(entry.id)
            || (entry.collection != QLatin1String("articles") && entry.collection != QLatin1String("contracts"))) {
            m_entries.clear();
            return Fail(error, Text(kInvalidEntries));
        }
        seen.insert(entry.id);
        m_entries.append(entry);
    }
    m_relatedCategories = index.value(QLatin1String("relatedCategories")).toObject();

    // The contract templates the server published, after the index.
    const PublishedContentRegistry &registry = PublishedContentRegistry::Instance();
    for (auto it = registry.entries.constBegin(); it != registry.entries.constEnd(); ++it) {
        const QJsonObject &item = it.value();
        if (item.value(QLatin1String("kind")).toString() != QLatin1String("contract"))
            continue;
        const QJsonObject catalog = item.value(QLatin1String("catalog")).toObject();
        const QString replaces = catalog.value(QLatin1String("replacesId")).toString();
        if (!replaces.isEmpty()) {
            for (int i = m_entries.size() - 1; i >= 0; --i)
                if (m_entries.at(i).id == replaces)
                    m_entries.removeAt(i);
        }
        LibraryEntry entry;
        entry.id = QStringLiteral("published-") + it.key();
        entry.title = item.value(QLatin1String("title")).toString();
        entry.collection = QStringLiteral("contracts");
        const QJsonValue group = catalog.value(QLatin1String("group"));
        const QJsonValue category = catalog.value(QLatin1String("category"));
        entry.group = group.isString() ? group.toString() : Text("后台发布模板");
        entry.category = category.isString() ? category.toString() : Text("合同与收据");
        entry.path = kPublishedPrefix + it.key() + kPublishedSuffix;
        entry.format = QStringLiteral("docx");
        entry.status = PublishedContentRegistry::IsInEffect(item, registry.asOf) ? QStringLiteral("ready")
                                                                                 : QStringLiteral("withdrawn");
        entry.note = item.value(QLatin1String("source")).toString();
        for (const QJsonValue &scenario : catalog.value(QLatin1String("scenarios")).toArray())
            entry.scenarios << scenario.toString();
        m_entries.append(entry);
    }
    return true;
}

const LibraryEntry *LibraryCatalog::FindEntry(const QString &id) const
{
    for (const LibraryEntry &entry : m_entries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

QStringList LibraryCatalog::RelatedCategories(const QString &scenarioId) const
{
    QStringList categories;
    for (const QJsonValue &category : m_relatedCategories.value(scenarioId).toArray())
        categories << category.toString();
    return categories;
}

QList<LibraryEntry> LibraryCatalog::EntriesForScenario(const QString &scenarioId) const
{
    QList<LibraryEntry> found;
    for (const LibraryEntry &entry : m_entries) {
        if (entry.scenarios.contains(scenarioId))
            found.append(entry);
    }
    return found;
}

QString LibraryCatalog::EntryFilePath(const QString &root, const QString &entryPath)
{
    return ResolveEntryPath(root, CanonicalRoot(root), entryPath);
}

bool LibraryCatalog::IsOpenableFile(const QString &root, const LibraryEntry &entry)
{
    return IsOpenableUnder(root, CanonicalRoot(root), entry);
}

QSet<QString> LibraryCatalog::OpenableEntryIds(const QString &root, const QList<LibraryEntry> &entries)
{
    const QString canonicalRoot = CanonicalRoot(root);
    QSet<QString> ids;
    for (const LibraryEntry &entry : entries) {
        if (IsOpenableUnder(root, canonicalRoot, entry))
            ids.insert(entry.id);
    }
    return ids;
}

bool SaveLibraryCopy(const QString &sourcePath, const QString &destinationPath, QString *error)
{
    const QFileInfo source(sourcePath);
    const QFileInfo destination(destinationPath);
    // A link or another spelling of the source's own path is its own place too.
    const QString canonicalSource = source.canonicalFilePath();
    if (destination.absoluteFilePath().compare(source.absoluteFilePath(), kPathCase) == 0
        || (!canonicalSource.isEmpty() && destination.canonicalFilePath() == canonicalSource))
        return Fail(error, Text("请为副本选择另一个位置。"));
    QFile input(sourcePath);
    QSaveFile output(destinationPath);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        return Fail(error, Text("无法保存副本，请检查目标文件夹是否可写。"));
    QByteArray block(int(kCopyBlock), Qt::Uninitialized);
    while (!input.atEnd()) {
        const qint64 read = input.read(block.data(), kCopyBlock);
        if (read <= 0 || output.write(block.constData(), read) < read) {
            output.cancelWriting();
            return Fail(error, Text("文件复制未完成，请重试。"));
        }
    }
    if (!output.commit())
        return Fail(error, output.errorString());
    return true;
}
