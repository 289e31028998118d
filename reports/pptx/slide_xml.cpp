#include "reports/pptx/slide_xml.h"

#include <QStringList>

namespace SlideXml {

const QString kReportFont = QStringLiteral("Microsoft YaHei");
const QString kAccentColour = QStringLiteral("1A73E8");
const QString kRelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kPresentationNamespace = QStringLiteral("http://schemas.openxmlformats.org/presentationml/2006/main");
const QString kDrawingNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kRelationshipsHead =
    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                   "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");

}   // namespace SlideXml

namespace {

QString Emu(int pixels)
{
    return QString::number(static_cast<qint64>(pixels) * SlideXml::kEmuPerPixel);
}

}   // namespace

QString EscapeSlideText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString TransformXml(int x, int y, int width, int height, bool forFrame)
{
    const QString element = forFrame ? QStringLiteral("p:xfrm") : QStringLiteral("a:xfrm");
    return QStringLiteral("<%1><a:off x=\"%2\" y=\"%3\"/><a:ext cx=\"%4\" cy=\"%5\"/></%1>")
        .arg(element, Emu(x), Emu(y), Emu(width), Emu(height));
}

QString ParagraphsXml(const QString &text, int size, const QString &colour, bool bold)
{
    const QString sz = QString::number(size);
    const QString font = SlideXml::kReportFont;
    QString out;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        out += QStringLiteral("<a:p><a:pPr/><a:r><a:rPr lang=\"zh-CN\" sz=\"") + sz + QStringLiteral("\" b=\"")
            + (bold ? QLatin1Char('1') : QLatin1Char('0')) + QStringLiteral("\"><a:solidFill><a:srgbClr val=\"")
            + colour + QStringLiteral("\"/></a:solidFill><a:latin typeface=\"") + font
            + QStringLiteral("\"/><a:ea typeface=\"") + font
            + QStringLiteral("\"/></a:rPr><a:t xml:space=\"preserve\">") + EscapeSlideText(line)
            + QStringLiteral("</a:t></a:r><a:endParaRPr lang=\"zh-CN\" sz=\"") + sz + QStringLiteral("\"/></a:p>");
    }
    return out;
}

QString TextBoxXml(int id, const QString &text, int x, int y, int width, int height, int size, const QString &colour,
                   bool bold, const QString &fill)
{
    const QString idText = QString::number(id);
    const QString fillXml = fill.isEmpty()
        ? QStringLiteral("<a:noFill/>")
        : QStringLiteral("<a:solidFill><a:srgbClr val=\"%1\"/></a:solidFill>").arg(fill);
    return QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"") + idText + QStringLiteral("\" name=\"Text ") + idText
        + QStringLiteral("\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr><p:spPr>")
        + TransformXml(x, y, width, height, false) + QStringLiteral("<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>")
        + fillXml
        + QStringLiteral("<a:ln><a:noFill/></a:ln></p:spPr><p:txBody>"
                         "<a:bodyPr wrap=\"square\" lIns=\"152400\" rIns=\"152400\" tIns=\"76200\" "
                         "bIns=\"76200\"><a:noAutofit/></a:bodyPr><a:lstStyle/>")
        + ParagraphsXml(text, size, colour, bold) + QStringLiteral("</p:txBody></p:sp>");
}

QString RelationshipXml(const QString &id, const QString &type, const QString &target)
{
    return QStringLiteral("<Relationship Id=\"") + id + QStringLiteral("\" Type=\"") + SlideXml::kRelationshipsNamespace
        + QLatin1Char('/') + type + QStringLiteral("\" Target=\"") + EscapeSlideText(target) + QStringLiteral("\"/>");
}

QString ContentTypeOverrideXml(const QString &partName, const QString &typeSuffix)
{
    return QStringLiteral("<Override PartName=\"/") + partName
        + QStringLiteral("\" ContentType=\"application/vnd.openxmlformats-officedocument.") + typeSuffix
        + QStringLiteral("\"/>");
}

QString WrapRelationships(const QString &entries)
{
    return SlideXml::kRelationshipsHead + entries + QStringLiteral("</Relationships>");
}

QString WrapContentTypes(const QString &overrides)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
               "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
               "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
               "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
               "<Default Extension=\"xlsx\" "
               "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet\"/>")
        + overrides + QStringLiteral("</Types>");
}
