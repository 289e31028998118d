#include "reports/pptx/native_template_application.h"

#include "reports/pptx/continuation_slides.h"
#include "reports/pptx/pptx_template_package.h"
#include "reports/pptx/stored_zip.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

namespace {

constexpr qint64 kMaxTemplateBytes = 67108864;
constexpr zip_int64_t kMaxEntries = 8192;
constexpr zip_uint64_t kMaxPartBytes = 33554432;
constexpr zip_uint64_t kMaxTotalBytes = 268435456;
const QString kPresentationPart = QStringLiteral("ppt/presentation.xml");

struct ArchiveClose {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct EntryClose {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

bool SafePartName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('/')) && !name.startsWith(QLatin1String("../"))
        && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':')) && QDir::cleanPath(name) == name;
}

// A regular file unless the archive marks it as another kind (Unix mode bits).
bool PlainFileEntry(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) < 0)
        return false;
    if (system != ZIP_OPSYS_UNIX)
        return true;
    const zip_uint32_t type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG;
}

bool LoadParts(const QByteArray &bytes, PptxTemplatePackage &package, QString &error)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &zipError);
    std::unique_ptr<zip_t, ArchiveClose> archive(source ? zip_open_from_source(source, ZIP_RDONLY, &zipError)
                                                        : nullptr);
    if (source && !archive)
        zip_source_free(source);
    zip_error_fini(&zipError);
    const zip_int64_t count = archive ? zip_get_num_entries(archive.get(), 0) : -1;
    if (count < 1 || count > kMaxEntries)
        return FailTemplateEdit(error, QStringLiteral("无法读取模板 ZIP"));

    zip_uint64_t total = 0;
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) < 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_CRC))
            return FailTemplateEdit(error, QStringLiteral("无效或过大的模板部件"));
        const QString name = QString::fromUtf8(stat.name);
        if (name.endsWith(QLatin1Char('/')))
            continue;
        total += stat.size;
        if (!PlainFileEntry(archive.get(), index) || !SafePartName(name) || package.parts.contains(name)
            || stat.size > kMaxPartBytes || total > kMaxTotalBytes)
            return FailTemplateEdit(error, QStringLiteral("无效或过大的模板部件"));

        QByteArray data(int(stat.size), Qt::Uninitialized);
        std::unique_ptr<zip_file_t, EntryClose> entry(zip_fopen_index(archive.get(), index, 0));
        bool ok = bool(entry);
        if (ok && stat.size > 0)
            ok = zip_fread(entry.get(), data.data(), stat.size) == zip_int64_t(stat.size);
        char extra = 0;
        // Data past the declared size counts as a short (or long) read.
        ok = ok && zip_fread(entry.get(), &extra, 1) == 0 && ZipCrc32(data) == stat.crc;
        if (!ok)
            return FailTemplateEdit(error, QStringLiteral("模板部件校验失败：%1").arg(name));
        package.parts.insert(name, data);
    }
    return true;
}

bool CheckRelationships(const PptxTemplatePackage &package, QString &error)
{
    for (auto it = package.parts.constBegin(); it != package.parts.constEnd(); ++it) {
        if (!it.key().endsWith(QLatin1String(".rels")))
            continue;
        QDomDocument relationships;
        if (!package.ParsePartXml(it.key(), relationships, error))
            return false;
        QString source;
        if (it.key() != QLatin1String("_rels/.rels")) {
            source = it.key();
            source.replace(QStringLiteral("/_rels/"), QStringLiteral("/"));
            source.chop(5);
        }
        for (const QDomElement &relationship :
             ChildElementsByName(relationships.documentElement(), QStringLiteral("Relationship"))) {
            if (relationship.attribute(QStringLiteral("TargetMode")) == QLatin1String("External"))
                continue;
            if (!package.parts.contains(ResolvePartTarget(source, relationship.attribute(QStringLiteral("Target")))))
                return FailTemplateEdit(error, QStringLiteral("模板包含缺失的内部关系目标"));
        }
    }
    return true;
}

bool ReadSlideList(PptxTemplatePackage &package, QString &error)
{
    QDomDocument presentation;
    QDomDocument relationships;
    if (!package.ParsePartXml(kPresentationPart, presentation, error)
        || !package.ParsePartXml(RelationshipsPartName(kPresentationPart), relationships, error))
        return false;
    if (LocalName(presentation.documentElement()) != QLatin1String("presentation"))
        return FailTemplateEdit(error, QStringLiteral("不是受支持的 PPTX 模板"));
    const QString slideType = TemplateXml::kDocumentRelationshipsNamespace + QStringLiteral("/slide");
    QHash<QString, QString> slideTargets;
    for (const QDomElement &relationship :
         ChildElementsByName(relationships.documentElement(), QStringLiteral("Relationship"))) {
        if (relationship.attribute(QStringLiteral("Type")) == slideType
            && relationship.attribute(QStringLiteral("TargetMode")) != QLatin1String("External"))
            slideTargets.insert(relationship.attribute(QStringLiteral("Id")),
                                ResolvePartTarget(kPresentationPart, relationship.attribute(QStringLiteral("Target"))));
    }
    const QDomElement idList = FirstChildElement(presentation.documentElement(), QStringLiteral("sldIdLst"));
    for (const QDomElement &slideId : ChildElementsByName(idList, QStringLiteral("sldId"))) {
        const QString part = slideTargets.value(slideId.attribute(QStringLiteral("r:id")));
        if (part.isEmpty() || !package.parts.contains(part) || package.slides.contains(part))
            return FailTemplateEdit(error, QStringLiteral("模板幻灯片关系无效"));
        package.slides << part;
    }
    if (package.slides.isEmpty())
        return FailTemplateEdit(error, QStringLiteral("模板没有幻灯片"));
    return true;
}

bool ApplyEdits(PptxTemplatePackage &package, const NativeTemplateEdits &edits, QString &error)
{
    for (const NativeTextReplacement &edit : edits.texts) {
        if (!package.ReplaceSlideTexts(edit, error))
            return false;
    }
    for (const NativeTableFill &edit : edits.tableFills) {
        if (!package.FillTable(edit, error))
            return false;
    }
    for (const NativeCellEdit &edit : edits.cellEdits) {
        if (!package.SetTableCell(edit, error))
            return false;
    }
    for (const NativeRowHeight &edit : edits.rowHeights) {
        if (!package.SetTableRowHeights(edit, error))
            return false;
    }
    for (const NativeShapeWidth &edit : edits.shapeWidths) {
        if (!package.SetShapeWidth(edit, error))
            return false;
    }
    for (const NativeShapeEdit &edit : edits.shapeEdits) {
        if (!package.SetShapeGeometry(edit, error))
            return false;
    }
    for (const NativePicture &edit : edits.pictures) {
        if (!package.InsertPicture(edit, error))
            return false;
    }
    for (const NativeTextBox &edit : edits.textBoxes) {
        if (!package.InsertTextBox(edit, error))
            return false;
    }
    return true;
}

// Drops the slide ids only: the parts stay, so a continuation can still copy them.
bool DeleteSlides(PptxTemplatePackage &package, const QVector<int> &pages, QString &error)
{
    if (pages.isEmpty())
        return true;
    QSet<int> distinct;
    for (const int page : pages) {
        if (page < 0 || page >= package.slides.size())
            return FailTemplateEdit(error, QStringLiteral("删除页码越界"));
        distinct.insert(page);
    }
    if (distinct.size() >= package.slides.size())
        return FailTemplateEdit(error, QStringLiteral("不能删除全部幻灯片"));
    QDomDocument presentation;
    if (!package.ParsePartXml(kPresentationPart, presentation, error))
        return false;
    QDomElement idList = FirstChildElement(presentation.documentElement(), QStringLiteral("sldIdLst"));
    const QList<QDomElement> ids = ChildElementsByName(idList, QStringLiteral("sldId"));
    for (const int page : distinct) {
        if (page < ids.size())
            idList.removeChild(ids.at(page));
    }
    package.parts.insert(kPresentationPart, SerializeTemplateXml(presentation));
    return true;
}

bool WritePackage(const PptxTemplatePackage &package, const QString &outputPath, QString &error)
{
    QByteArray archive;
    QBuffer buffer(&archive);
    if (!buffer.open(QIODevice::WriteOnly))
        return FailTemplateEdit(error, QStringLiteral("无法创建输出缓冲区"));
    qint64 total = 0;
    for (const QByteArray &data : package.parts)
        total += data.size();
    // The stored writer's offsets and counts are 32- and 16-bit.
    if (package.parts.size() >= 65535 || total >= (qint64(1) << 32) - (qint64(1) << 28))
        return FailTemplateEdit(error, QStringLiteral("无法写入 PPTX 包"));
    const QByteArray zip = BuildStoredZip(package.parts);
    if (buffer.write(zip) != zip.size())
        return FailTemplateEdit(error, QStringLiteral("无法写入 PPTX 包"));
    buffer.close();

    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size() || !file.commit())
        return FailTemplateEdit(error, QStringLiteral("无法保存 PPTX 文件"));
    return true;
}

}   // namespace

bool ApplyNativeTemplate(const QString &templatePath, const QString &outputPath, const NativeTemplateEdits &edits,
                         QString &error)
{
    error.clear();
    const QFileInfo templateInfo(templatePath);
    const QFileInfo outputInfo(outputPath);
    const QString templateCanonical = templateInfo.canonicalFilePath();
    if (QDir::cleanPath(outputInfo.absoluteFilePath()) == QDir::cleanPath(templateInfo.absoluteFilePath())
        || (!templateCanonical.isEmpty() && outputInfo.canonicalFilePath() == templateCanonical))
        return FailTemplateEdit(error, QStringLiteral("输出不能覆盖原模板"));

    if (!templateInfo.isFile() || templateInfo.size() > kMaxTemplateBytes)
        return FailTemplateEdit(error, QStringLiteral("模板不存在或超过大小限制"));
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly))
        return FailTemplateEdit(error, QStringLiteral("模板不存在或超过大小限制"));
    const QByteArray bytes = file.read(kMaxTemplateBytes + 1);
    if (bytes.size() > kMaxTemplateBytes)
        return FailTemplateEdit(error, QStringLiteral("模板不存在或超过大小限制"));
    file.close();

    PptxTemplatePackage package;
    if (!LoadParts(bytes, package, error) || !CheckRelationships(package, error) || !ReadSlideList(package, error))
        return false;
    package.originalParts = package.parts;
    if (!ApplyEdits(package, edits, error) || !DeleteSlides(package, edits.deletedPages, error)
        || !ApplyContinuationSlides(package, edits.continuations, error))
        return false;
    for (auto it = package.parsedSlides.constBegin(); it != package.parsedSlides.constEnd(); ++it)
        package.parts.insert(it.key(), SerializeTemplateXml(it.value()));
    return WritePackage(package, outputPath, error);
}
