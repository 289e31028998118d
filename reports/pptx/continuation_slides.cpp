#include "reports/pptx/continuation_slides.h"

#include <QHash>
#include <QSet>

namespace {

constexpr int kMaxContinuations = 1000;
constexpr quint32 kMaxSlideId = 2147483647;
const QString kPresentationPart = QStringLiteral("ppt/presentation.xml");
const QString kContentTypesPart = QStringLiteral("[Content_Types].xml");

bool CopyableRelationships(const QByteArray &bytes, QString &error)
{
    QDomDocument relationships;
    if (!ParseTemplateXml(bytes, relationships))
        return FailTemplateEdit(error, QStringLiteral("续页关系无效"));
    static const QStringList allowed {
        TemplateXml::kDocumentRelationshipsNamespace + QStringLiteral("/slideLayout"),
        TemplateXml::kDocumentRelationshipsNamespace + QStringLiteral("/image"),
        TemplateXml::kDocumentRelationshipsNamespace + QStringLiteral("/tags"),
        TemplateXml::kDocumentRelationshipsNamespace + QStringLiteral("/hyperlink"),
    };
    for (const QDomElement &relationship :
         ChildElementsByName(relationships.documentElement(), QStringLiteral("Relationship"))) {
        const QString type = relationship.attribute(QStringLiteral("Type"));
        if (!allowed.contains(type))
            return FailTemplateEdit(error, QStringLiteral("续页含尚不支持复制的关系：%1").arg(type));
    }
    return true;
}

}   // namespace

bool ApplyContinuationSlides(PptxTemplatePackage &package, const QVector<NativeContinuationPage> &continuations,
                             QString &error)
{
    if (continuations.isEmpty())
        return true;
    if (continuations.size() > kMaxContinuations)
        return FailTemplateEdit(error, QStringLiteral("续页数量超过限制"));
    const int templateSlides = package.slides.size();
    const QString presentationRelsPart = RelationshipsPartName(kPresentationPart);
    QDomDocument presentation;
    QDomDocument presentationRels;
    QDomDocument contentTypes;
    if (!package.ParsePartXml(kPresentationPart, presentation, error)
        || !package.ParsePartXml(presentationRelsPart, presentationRels, error)
        || !package.ParsePartXml(kContentTypesPart, contentTypes, error))
        return false;

    QSet<QString> relationshipIds;
    QHash<QString, QString> targets;
    for (const QDomElement &relationship :
         ChildElementsByName(presentationRels.documentElement(), QStringLiteral("Relationship"))) {
        const QString id = relationship.attribute(QStringLiteral("Id"));
        relationshipIds.insert(id);
        targets.insert(id, ResolvePartTarget(kPresentationPart, relationship.attribute(QStringLiteral("Target"))));
    }
    QDomElement idList = FirstChildElement(presentation.documentElement(), QStringLiteral("sldIdLst"));
    QHash<QString, QDomElement> anchors;
    quint32 idCounter = 255;
    for (const QDomElement &slideId : ChildElementsByName(idList, QStringLiteral("sldId"))) {
        const auto target = targets.constFind(slideId.attribute(QStringLiteral("r:id")));
        if (target != targets.constEnd())
            anchors.insert(target.value(), slideId);
        idCounter = qMax(idCounter, ReadShapeId(slideId));
    }

    QVector<NativePicture> deferred;
    for (const NativeContinuationPage &page : continuations) {
        if (page.sourcePage < 0 || page.sourcePage >= templateSlides || page.anchorPage < 0
            || page.anchorPage >= templateSlides)
            return FailTemplateEdit(error, QStringLiteral("续页原模板页码越界"));
        const QString source = package.slides.at(page.sourcePage);
        const QString anchor = package.slides.at(page.anchorPage);
        if (source.left(source.lastIndexOf(QLatin1Char('/'))) != QLatin1String("ppt/slides"))
            return FailTemplateEdit(error, QStringLiteral("续页仅支持标准幻灯片部件目录"));
        if (!anchors.contains(anchor))
            return FailTemplateEdit(error, QStringLiteral("续页锚点已删除"));
        const QString sourceRels = RelationshipsPartName(source);
        const QByteArray relationshipBytes =
            page.copyEditedSource ? package.parts.value(sourceRels) : package.originalParts.value(sourceRels);
        if (!relationshipBytes.isEmpty() && !CopyableRelationships(relationshipBytes, error))
            return false;

        int n = 1;
        while (package.parts.contains(QStringLiteral("ppt/slides/native-continuation-%1.xml").arg(n)))
            ++n;
        const QString copy = QStringLiteral("ppt/slides/native-continuation-%1.xml").arg(n);
        QByteArray content;
        if (!page.copyEditedSource)
            content = package.originalParts.value(source);
        else if (package.parsedSlides.contains(source))
            content = SerializeTemplateXml(package.parsedSlides.value(source));
        else
            content = package.parts.value(source);
        package.parts.insert(copy, content);
        if (!relationshipBytes.isEmpty())
            package.parts.insert(RelationshipsPartName(copy), relationshipBytes);
        package.slides << copy;
        const int copyPage = package.slides.size() - 1;

        if (!page.replacements.isEmpty()) {
            NativeTextReplacement texts;
            texts.page = copyPage;
            texts.replacements = page.replacements;
            texts.strict = true;
            if (!package.ReplaceSlideTexts(texts, error))
                return false;
        }
        for (NativeTableFill fill : page.tableFills) {
            fill.page = copyPage;
            if (!package.FillTable(fill, error))
                return false;
        }
        for (NativeCellEdit cell : page.cellEdits) {
            cell.page = copyPage;
            if (!package.SetTableCell(cell, error))
                return false;
        }
        for (NativeShapeEdit shape : page.shapeEdits) {
            shape.page = copyPage;
            if (!package.SetShapeGeometry(shape, error))
                return false;
        }
        if (page.removePictures) {
            QDomDocument slide;
            if (!package.LoadSlideShapeTree(copyPage, slide, error))
                return false;
            QDomElement tree = SlideShapeTree(slide);
            for (const QDomElement &picture : ChildElementsByName(tree, QStringLiteral("pic")))
                tree.removeChild(picture);
        }
        for (NativePicture picture : page.pictures) {
            picture.page = copyPage;
            deferred << picture;
        }

        n = 1;
        while (relationshipIds.contains(QStringLiteral("rId%1").arg(n)))
            ++n;
        const QString relationshipId = QStringLiteral("rId%1").arg(n);
        relationshipIds.insert(relationshipId);
        QDomElement relationship =
            AppendChildElement(presentationRels, presentationRels.documentElement(), QStringLiteral("Relationship"));
        relationship.setAttribute(QStringLiteral("Id"), relationshipId);
        relationship.setAttribute(QStringLiteral("Type"),
                                  TemplateXml::kDocumentRelationshipsNamespace + QStringLiteral("/slide"));
        relationship.setAttribute(QStringLiteral("Target"), copy.mid(4));

        if (idCounter >= kMaxSlideId)
            return FailTemplateEdit(error, QStringLiteral("续页编号耗尽"));
        ++idCounter;
        QDomElement slideId = presentation.createElement(QStringLiteral("p:sldId"));
        slideId.setAttribute(QStringLiteral("id"), QString::number(idCounter));
        slideId.setAttribute(QStringLiteral("r:id"), relationshipId);
        QDomElement after = anchors.value(anchor);
        after.parentNode().insertAfter(slideId, after);
        anchors.insert(anchor, slideId);

        QDomElement contentType =
            AppendChildElement(contentTypes, contentTypes.documentElement(), QStringLiteral("Override"));
        contentType.setAttribute(QStringLiteral("PartName"), QLatin1Char('/') + copy);
        contentType.setAttribute(
            QStringLiteral("ContentType"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.slide+xml"));
    }

    QDomElement root = presentation.documentElement();
    root.setAttribute(QStringLiteral("xmlns:p"), TemplateXml::kPresentationNamespace);
    root.setAttribute(QStringLiteral("xmlns:r"), TemplateXml::kDocumentRelationshipsNamespace);
    package.parts.insert(kPresentationPart, SerializeTemplateXml(presentation));
    package.parts.insert(presentationRelsPart, SerializeTemplateXml(presentationRels));
    package.parts.insert(kContentTypesPart, SerializeTemplateXml(contentTypes));

    for (const NativePicture &picture : deferred) {
        if (!package.InsertPicture(picture, error))
            return false;
    }
    return true;
}
