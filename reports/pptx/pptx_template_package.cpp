#include "reports/pptx/pptx_template_package.h"

#include <QSet>

namespace {

void DeclareSlideNamespaces(QDomElement root)
{
    root.setAttribute(QStringLiteral("xmlns:a"), TemplateXml::kDrawingNamespace);
    root.setAttribute(QStringLiteral("xmlns:p"), TemplateXml::kPresentationNamespace);
    root.setAttribute(QStringLiteral("xmlns:r"), TemplateXml::kDocumentRelationshipsNamespace);
}

// The transform of a top-level shape: its own xfrm (graphic frames, groups)
// or the one in its shape properties.
QDomElement ShapeTransform(const QDomElement &shape)
{
    const QDomElement own = FirstChildElement(shape, QStringLiteral("xfrm"));
    if (!own.isNull())
        return own;
    return FirstChildElement(FirstChildElement(shape, QStringLiteral("spPr")), QStringLiteral("xfrm"));
}

}   // namespace

bool PptxTemplatePackage::ParsePartXml(const QString &partName, QDomDocument &document, QString &error) const
{
    if (!ParseTemplateXml(parts.value(partName), document))
        return FailTemplateEdit(error, QStringLiteral("无效 XML 部件：%1").arg(partName));
    return true;
}

bool PptxTemplatePackage::LoadSlideShapeTree(int page, QDomDocument &document, QString &error)
{
    if (page < 0 || page >= slides.size())
        return FailTemplateEdit(error, QStringLiteral("原模板页码越界"));
    const QString part = slides.at(page);
    const auto cached = parsedSlides.constFind(part);
    if (cached != parsedSlides.constEnd()) {
        document = cached.value();
        return true;
    }
    QDomDocument parsed;
    if (!ParsePartXml(part, parsed, error))
        return false;
    if (SlideShapeTree(parsed).isNull())
        return FailTemplateEdit(error, QStringLiteral("幻灯片缺少形状树"));
    DeclareSlideNamespaces(parsed.documentElement());
    parsedSlides.insert(part, parsed);
    document = parsed;
    return true;
}

bool PptxTemplatePackage::ReplaceSlideTexts(const NativeTextReplacement &edit, QString &error)
{
    QDomDocument slide;
    if (!LoadSlideShapeTree(edit.page, slide, error))
        return false;
    QSet<QString> matched;
    for (QDomElement shape : ChildElementsByName(SlideShapeTree(slide), QStringLiteral("sp"))) {
        QDomElement body = FirstChildElement(shape, QStringLiteral("txBody"));
        if (body.isNull()) {
            body = slide.createElement(QStringLiteral("p:txBody"));
            body.appendChild(slide.createElement(QStringLiteral("a:bodyPr")));
            body.appendChild(slide.createElement(QStringLiteral("a:p")));
            const QDomElement extensions = FirstChildElement(shape, QStringLiteral("extLst"));
            if (extensions.isNull())
                shape.appendChild(body);
            else
                shape.insertBefore(body, extensions);
        }
        for (const QDomElement &paragraph : ChildElementsByName(body, QStringLiteral("p"))) {
            for (QDomElement run : ChildElementsByName(paragraph, QStringLiteral("r"))) {
                const QDomElement text = FirstChildElement(run, QStringLiteral("t"));
                if (text.isNull())
                    continue;
                const QString key = text.text().trimmed();
                const auto found = edit.replacements.constFind(key);
                if (found == edit.replacements.constEnd())
                    continue;
                const int size = found.value().fontSize;
                if (size > TemplateXml::kMaxFontSize || size < 0)
                    return FailTemplateEdit(error, QStringLiteral("无效文字字号"));
                SetElementText(slide, text, found.value().text);
                if (size != 0) {
                    QDomElement properties = FirstChildElement(run, QStringLiteral("rPr"));
                    if (properties.isNull()) {
                        properties = slide.createElement(QStringLiteral("a:rPr"));
                        run.insertBefore(properties, run.firstChild());
                    }
                    properties.setAttribute(QStringLiteral("sz"), QString::number(size));
                }
                matched.insert(key);
            }
        }
    }
    if (edit.strict && matched.size() != edit.replacements.size())
        return FailTemplateEdit(error, QStringLiteral("第 %1 页缺少文字替换目标").arg(edit.page + 1));
    return true;
}

bool PptxTemplatePackage::SetShapeGeometry(const NativeShapeEdit &edit, QString &error)
{
    if (edit.shapeId == 0 || edit.x < -1 || edit.x > TemplateXml::kMaxLength || edit.cx < -1
        || edit.cx > TemplateXml::kMaxLength || edit.cx == 0)
        return FailTemplateEdit(error, QStringLiteral("无效形状编辑参数"));
    QDomDocument slide;
    if (!LoadSlideShapeTree(edit.page, slide, error))
        return false;
    QDomElement tree = SlideShapeTree(slide);
    QDomElement target;
    for (QDomElement child = tree.firstChildElement(); !child.isNull() && target.isNull();
         child = child.nextSiblingElement()) {
        QList<QDomElement> properties;
        CollectDescendantsByName(child, QStringLiteral("cNvPr"), properties);
        if (properties.size() == 1 && ReadShapeId(properties.first()) == edit.shapeId)
            target = child;
    }
    if (target.isNull()) {
        if (edit.required)
            return FailTemplateEdit(error, QStringLiteral("找不到指定形状"));
        return true;
    }
    if (edit.remove) {
        tree.removeChild(target);
        return true;
    }
    const QDomElement transform = ShapeTransform(target);
    QDomElement offset = FirstChildElement(transform, QStringLiteral("off"));
    QDomElement extent = FirstChildElement(transform, QStringLiteral("ext"));
    if (transform.isNull() || offset.isNull() || extent.isNull())
        return FailTemplateEdit(error, QStringLiteral("形状缺少位置或尺寸"));
    if (edit.x >= 0)
        offset.setAttribute(QStringLiteral("x"), QString::number(edit.x));
    if (edit.cx >= 0)
        extent.setAttribute(QStringLiteral("cx"), QString::number(edit.cx));
    return true;
}

bool PptxTemplatePackage::SetShapeWidth(const NativeShapeWidth &edit, QString &error)
{
    if (edit.shapeId == 0 || edit.width < 0 || edit.width > TemplateXml::kMaxLength)
        return FailTemplateEdit(error, QStringLiteral("无效形状宽度或编号"));
    QDomDocument slide;
    if (!LoadSlideShapeTree(edit.page, slide, error))
        return false;
    QDomElement target;
    for (const QDomElement &shape : ChildElementsByName(SlideShapeTree(slide), QStringLiteral("sp"))) {
        const QDomElement properties =
            FirstChildElement(FirstChildElement(shape, QStringLiteral("nvSpPr")), QStringLiteral("cNvPr"));
        if (properties.isNull() || ReadShapeId(properties) != edit.shapeId)
            continue;
        if (!target.isNull())
            return FailTemplateEdit(error, QStringLiteral("目标形状编号重复"));
        target = shape;
    }
    if (target.isNull())
        return FailTemplateEdit(error, QStringLiteral("找不到指定形状"));
    const QDomElement shapeProperties = FirstChildElement(target, QStringLiteral("spPr"));
    if (!edit.presetGeometry.isEmpty()
        && FirstChildElement(shapeProperties, QStringLiteral("prstGeom")).attribute(QStringLiteral("prst"))
            != edit.presetGeometry)
        return FailTemplateEdit(error, QStringLiteral("目标形状类型与原模板不符"));
    QDomElement extent =
        FirstChildElement(FirstChildElement(shapeProperties, QStringLiteral("xfrm")), QStringLiteral("ext"));
    if (extent.isNull())
        return FailTemplateEdit(error, QStringLiteral("目标形状没有尺寸"));
    extent.setAttribute(QStringLiteral("cx"), QString::number(edit.width));
    return true;
}
