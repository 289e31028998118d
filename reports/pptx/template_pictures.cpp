#include "reports/pptx/pptx_template_package.h"

#include <QImage>
#include <QSet>

namespace {

constexpr int kMaxPictureBytes = 33554432;

bool ValidPicture(const NativePicture &picture)
{
    if (!ValidShapePlace(picture.x, picture.y, picture.cx, picture.cy) || picture.png.size() > kMaxPictureBytes)
        return false;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return picture.png.startsWith(signature) && !QImage::fromData(picture.png, "PNG").isNull();
}

}   // namespace

bool PptxTemplatePackage::InsertPicture(const NativePicture &picture, QString &error)
{
    if (!ValidPicture(picture))
        return FailTemplateEdit(error, QStringLiteral("无效 PNG 图像或位置"));
    QDomDocument slide;
    if (!LoadSlideShapeTree(picture.page, slide, error))
        return false;
    QDomElement tree = SlideShapeTree(slide);

    quint32 shapeId = 0;
    if (!NextShapeId(tree, shapeId, error))
        return false;

    const QString slidePart = slides.at(picture.page);
    const QString relationshipsPart = RelationshipsPartName(slidePart);
    QDomDocument relationships;
    if (parts.contains(relationshipsPart)) {
        if (!ParsePartXml(relationshipsPart, relationships, error))
            return false;
    } else {
        ParseTemplateXml(
            QStringLiteral("<Relationships xmlns=\"%1\"/>").arg(TemplateXml::kPackageRelationshipsNamespace).toUtf8(),
            relationships);
    }
    QSet<QString> usedIds;
    for (const QDomElement &relationship :
         ChildElementsByName(relationships.documentElement(), QStringLiteral("Relationship")))
        usedIds.insert(relationship.attribute(QStringLiteral("Id")));
    int n = 1;
    while (usedIds.contains(QStringLiteral("rId%1").arg(n)))
        ++n;
    const QString relationshipId = QStringLiteral("rId%1").arg(n);
    n = 1;
    while (parts.contains(QStringLiteral("ppt/media/native-report-%1.png").arg(n)))
        ++n;
    const QString mediaName = QStringLiteral("native-report-%1.png").arg(n);

    QDomElement relationship =
        AppendChildElement(relationships, relationships.documentElement(), QStringLiteral("Relationship"));
    relationship.setAttribute(QStringLiteral("Id"), relationshipId);
    relationship.setAttribute(QStringLiteral("Type"),
                              TemplateXml::kDocumentRelationshipsNamespace + QStringLiteral("/image"));
    relationship.setAttribute(QStringLiteral("Target"), QStringLiteral("../media/") + mediaName);
    parts.insert(relationshipsPart, SerializeTemplateXml(relationships));
    parts.insert(QStringLiteral("ppt/media/") + mediaName, picture.png);

    const QString contentTypesPart = QStringLiteral("[Content_Types].xml");
    QDomDocument contentTypes;
    if (!ParsePartXml(contentTypesPart, contentTypes, error))
        return false;
    bool hasPng = false;
    for (const QDomElement &entry : ChildElementsByName(contentTypes.documentElement(), QStringLiteral("Default"))) {
        if (entry.attribute(QStringLiteral("Extension")).toLower() != QLatin1String("png"))
            continue;
        if (entry.attribute(QStringLiteral("ContentType")) != QLatin1String("image/png"))
            return FailTemplateEdit(error, QStringLiteral("PNG 内容类型冲突"));
        hasPng = true;
    }
    if (!hasPng) {
        QDomElement entry = AppendChildElement(contentTypes, contentTypes.documentElement(), QStringLiteral("Default"));
        entry.setAttribute(QStringLiteral("Extension"), QStringLiteral("png"));
        entry.setAttribute(QStringLiteral("ContentType"), QStringLiteral("image/png"));
        parts.insert(contentTypesPart, SerializeTemplateXml(contentTypes));
    }

    QDomElement root = slide.documentElement();
    root.setAttribute(QStringLiteral("xmlns:a"), TemplateXml::kDrawingNamespace);
    root.setAttribute(QStringLiteral("xmlns:p"), TemplateXml::kPresentationNamespace);
    root.setAttribute(QStringLiteral("xmlns:r"), TemplateXml::kDocumentRelationshipsNamespace);
    // Last among the shapes, so drawn on top; the tree's extension list stays its last child.
    QDomElement pic = AddChildElementBefore(slide, tree, QStringLiteral("p:pic"), QStringLiteral("extLst"));
    QDomElement nonVisual = AppendChildElement(slide, pic, QStringLiteral("p:nvPicPr"));
    QDomElement identity = AppendChildElement(slide, nonVisual, QStringLiteral("p:cNvPr"));
    identity.setAttribute(QStringLiteral("id"), QString::number(shapeId));
    identity.setAttribute(QStringLiteral("name"), picture.name);
    QDomElement pictureProperties = AppendChildElement(slide, nonVisual, QStringLiteral("p:cNvPicPr"));
    AppendChildElement(slide, pictureProperties, QStringLiteral("a:picLocks"))
        .setAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    AppendChildElement(slide, nonVisual, QStringLiteral("p:nvPr"));
    QDomElement fill = AppendChildElement(slide, pic, QStringLiteral("p:blipFill"));
    AppendChildElement(slide, fill, QStringLiteral("a:blip")).setAttribute(QStringLiteral("r:embed"), relationshipId);
    AppendChildElement(slide, AppendChildElement(slide, fill, QStringLiteral("a:stretch")),
                       QStringLiteral("a:fillRect"));
    QDomElement shapeProperties = AppendChildElement(slide, pic, QStringLiteral("p:spPr"));
    AppendRectanglePlace(slide, shapeProperties, picture.x, picture.y, picture.cx, picture.cy);
    return true;
}
