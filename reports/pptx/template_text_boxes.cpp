#include "reports/pptx/pptx_template_package.h"

#include <QRegularExpression>

namespace {

constexpr int kMaxTextLength = 10000;

bool ValidColour(const QString &colour)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    return hex.match(colour).hasMatch();
}

bool ValidTextBox(const NativeTextBox &box)
{
    return ValidShapePlace(box.x, box.y, box.cx, box.cy) && box.fontSize >= 100 && box.fontSize <= TemplateXml::kMaxFontSize
        && !box.text.isEmpty() && box.text.size() <= kMaxTextLength && ValidColour(box.colour) && ValidColour(box.fill);
}

void AppendSolidFill(QDomDocument &slide, QDomElement parent, const QString &colour)
{
    AppendChildElement(slide, AppendChildElement(slide, parent, QStringLiteral("a:solidFill")),
                       QStringLiteral("a:srgbClr"))
        .setAttribute(QStringLiteral("val"), colour.toUpper());
}

}   // namespace

bool PptxTemplatePackage::InsertTextBox(const NativeTextBox &box, QString &error)
{
    if (!ValidTextBox(box))
        return FailTemplateEdit(error, QStringLiteral("无效文本框"));
    QDomDocument slide;
    if (!LoadSlideShapeTree(box.page, slide, error))
        return false;
    QDomElement tree = SlideShapeTree(slide);
    quint32 shapeId = 0;
    if (!NextShapeId(tree, shapeId, error))
        return false;

    // Last among the shapes, so drawn on top; the tree's extension list stays its last child.
    QDomElement shape = AddChildElementBefore(slide, tree, QStringLiteral("p:sp"), QStringLiteral("extLst"));
    QDomElement nonVisual = AppendChildElement(slide, shape, QStringLiteral("p:nvSpPr"));
    QDomElement identity = AppendChildElement(slide, nonVisual, QStringLiteral("p:cNvPr"));
    identity.setAttribute(QStringLiteral("id"), QString::number(shapeId));
    identity.setAttribute(QStringLiteral("name"), QStringLiteral("Text %1").arg(shapeId));
    AppendChildElement(slide, nonVisual, QStringLiteral("p:cNvSpPr"))
        .setAttribute(QStringLiteral("txBox"), QStringLiteral("1"));
    AppendChildElement(slide, nonVisual, QStringLiteral("p:nvPr"));
    QDomElement shapeProperties = AppendChildElement(slide, shape, QStringLiteral("p:spPr"));
    AppendRectanglePlace(slide, shapeProperties, box.x, box.y, box.cx, box.cy);
    AppendSolidFill(slide, shapeProperties, box.fill);

    QDomElement body = AppendChildElement(slide, shape, QStringLiteral("p:txBody"));
    QDomElement bodyProperties = AppendChildElement(slide, body, QStringLiteral("a:bodyPr"));
    bodyProperties.setAttribute(QStringLiteral("wrap"), QStringLiteral("square"));
    AppendChildElement(slide, bodyProperties, QStringLiteral("a:normAutofit"));
    AppendChildElement(slide, body, QStringLiteral("a:lstStyle"));
    const QStringList paragraphs = box.text.split(QLatin1Char('\n'));
    for (int i = 0; i < paragraphs.size(); ++i) {
        QDomElement paragraph = AppendChildElement(slide, body, QStringLiteral("a:p"));
        QDomElement run = AppendChildElement(slide, paragraph, QStringLiteral("a:r"));
        QDomElement runProperties = AppendChildElement(slide, run, QStringLiteral("a:rPr"));
        runProperties.setAttribute(QStringLiteral("lang"), QStringLiteral("zh-CN"));
        runProperties.setAttribute(QStringLiteral("sz"), QString::number(box.fontSize));
        if (i == 0)
            runProperties.setAttribute(QStringLiteral("b"), QStringLiteral("1"));
        AppendSolidFill(slide, runProperties, box.colour);
        SetElementText(slide, AppendChildElement(slide, run, QStringLiteral("a:t")), paragraphs.at(i));
    }
    return true;
}
