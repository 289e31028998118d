#include "reports/pptx/pptx_template_package.h"

#include <QDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>

namespace TemplateXml {
const QString kDrawingNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kPresentationNamespace = QStringLiteral("http://schemas.openxmlformats.org/presentationml/2006/main");
const QString kDocumentRelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kPackageRelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
}   // namespace TemplateXml

QString LocalName(const QDomNode &node)
{
    const QString name = node.nodeName();
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QList<QDomElement> ChildElementsByName(const QDomNode &node, const QString &localName)
{
    QList<QDomElement> out;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (LocalName(child) == localName)
            out << child;
    }
    return out;
}

QDomElement FirstChildElement(const QDomNode &node, const QString &localName)
{
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (LocalName(child) == localName)
            return child;
    }
    return QDomElement();
}

void CollectDescendantsByName(const QDomNode &node, const QString &localName, QList<QDomElement> &out)
{
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (LocalName(child) == localName)
            out << child;
        CollectDescendantsByName(child, localName, out);
    }
}

QDomElement AppendChildElement(QDomDocument &document, QDomNode parent, const QString &tagName)
{
    QDomElement element = document.createElement(tagName);
    parent.appendChild(element);
    return element;
}

QDomElement AddChildElementBefore(QDomDocument &document, QDomNode parent, const QString &tagName,
                                  const QString &before)
{
    QDomElement element = document.createElement(tagName);
    const QDomElement next = FirstChildElement(parent, before);
    if (next.isNull())
        parent.appendChild(element);
    else
        parent.insertBefore(element, next);
    return element;
}

void SetElementText(QDomDocument &document, QDomElement element, const QString &text)
{
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    element.appendChild(document.createTextNode(text));
}

QString ResolvePartTarget(const QString &sourcePart, const QString &target)
{
    QString path;
    if (target.startsWith(QLatin1Char('/')))
        path = target.mid(1);
    else
        path = sourcePart.left(sourcePart.lastIndexOf(QLatin1Char('/')) + 1) + target;
    path = QDir::cleanPath(path);
    return path == QLatin1String(".") ? QString() : path;
}

QString RelationshipsPartName(const QString &partName)
{
    const int slash = partName.lastIndexOf(QLatin1Char('/'));
    return partName.left(slash + 1) + QStringLiteral("_rels/") + partName.mid(slash + 1) + QStringLiteral(".rels");
}

bool FailTemplateEdit(QString &error, const QString &detail)
{
    error = QStringLiteral("PPT 模板编辑失败：") + detail;
    return false;
}

bool ParseTemplateXml(const QByteArray &bytes, QDomDocument &document)
{
    document = QDomDocument();
    if (bytes.isEmpty() || bytes.contains("<!DOCTYPE") || bytes.contains("<!ENTITY"))
        return false;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    document.createComment(QString());   // gives the null document its body, so current below is not null
    QDomNode current = document;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentVersion().isEmpty()) {
                // Written back as UTF-8 whatever the template declared.
                QString data = QStringLiteral("version=\"%1\" encoding=\"UTF-8\"").arg(reader.documentVersion());
                if (reader.isStandaloneDocument())
                    data += QStringLiteral(" standalone=\"yes\"");
                document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"), data));
            }
            break;
        case QXmlStreamReader::StartElement: {
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            current.appendChild(element);
            current = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            if (current.isElement()) {
                if (reader.isCDATA())
                    current.appendChild(document.createCDATASection(reader.text().toString()));
                else
                    current.appendChild(document.createTextNode(reader.text().toString()));
            }
            break;
        case QXmlStreamReader::Comment:
            current.appendChild(document.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            current.appendChild(document.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                                     reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return false;
        default:
            break;
        }
    }
    if (reader.hasError() || document.documentElement().isNull()) {
        document = QDomDocument();
        return false;
    }
    return true;
}

namespace {

void AppendEscaped(QString &out, const QString &text, bool attribute)
{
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
            out += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case '\t':
            out += attribute ? QLatin1String("&#9;") : QLatin1String("\t");
            break;
        case '\n':
            out += attribute ? QLatin1String("&#10;") : QLatin1String("\n");
            break;
        case '\r':
            out += QLatin1String("&#13;");
            break;
        default:
            out += c;
        }
    }
}

// Namespace declarations first, then by name: the DOM keeps no attribute
// order, and equal documents must give equal bytes.
bool AttributeBefore(const QString &a, const QString &b)
{
    const bool declarationA = a == QLatin1String("xmlns") || a.startsWith(QLatin1String("xmlns:"));
    const bool declarationB = b == QLatin1String("xmlns") || b.startsWith(QLatin1String("xmlns:"));
    if (declarationA != declarationB)
        return declarationA;
    return a < b;
}

void AppendNode(QString &out, const QDomNode &node)
{
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        out += QLatin1Char('<') + element.tagName();
        const QDomNamedNodeMap attributes = element.attributes();
        QStringList names;
        for (int i = 0; i < attributes.count(); ++i)
            names << attributes.item(i).nodeName();
        std::sort(names.begin(), names.end(), AttributeBefore);
        for (const QString &name : names) {
            out += QLatin1Char(' ') + name + QLatin1String("=\"");
            AppendEscaped(out, element.attribute(name), true);
            out += QLatin1Char('"');
        }
        if (!element.hasChildNodes()) {
            out += QLatin1String("/>");
            return;
        }
        out += QLatin1Char('>');
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
            AppendNode(out, child);
        out += QLatin1String("</") + element.tagName() + QLatin1Char('>');
    } else if (node.isCDATASection()) {
        out += QLatin1String("<![CDATA[") + node.nodeValue() + QLatin1String("]]>");
    } else if (node.isText()) {
        AppendEscaped(out, node.nodeValue(), false);
    } else if (node.isComment()) {
        out += QLatin1String("<!--") + node.nodeValue() + QLatin1String("-->");
    } else if (node.isProcessingInstruction()) {
        out += QLatin1String("<?") + node.nodeName() + QLatin1Char(' ') + node.nodeValue() + QLatin1String("?>");
    }
}

}   // namespace

QByteArray SerializeTemplateXml(const QDomDocument &document)
{
    QString text;
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling())
        AppendNode(text, node);
    return text.toUtf8();
}

quint32 ReadShapeId(const QDomElement &element)
{
    bool ok = false;
    const quint32 id = element.attribute(QStringLiteral("id")).toUInt(&ok, 10);
    return ok ? id : 0;
}

bool NextShapeId(const QDomElement &tree, quint32 &id, QString &error)
{
    QList<QDomElement> properties;
    CollectDescendantsByName(tree, QStringLiteral("cNvPr"), properties);
    quint32 largest = 1;
    for (const QDomElement &element : properties)
        largest = qMax(largest, ReadShapeId(element));
    if (largest == std::numeric_limits<quint32>::max())
        return FailTemplateEdit(error, QStringLiteral("形状编号耗尽"));
    id = largest + 1;
    return true;
}

bool ValidShapePlace(qint64 x, qint64 y, qint64 cx, qint64 cy)
{
    const qint64 max = TemplateXml::kMaxLength;
    return cx >= 1 && cx <= max && cy >= 1 && cy <= max && x >= -max && x <= max && y >= -max && y <= max;
}

void AppendRectanglePlace(QDomDocument &slide, QDomElement shapeProperties, qint64 x, qint64 y, qint64 cx, qint64 cy)
{
    QDomElement transform = AppendChildElement(slide, shapeProperties, QStringLiteral("a:xfrm"));
    QDomElement offset = AppendChildElement(slide, transform, QStringLiteral("a:off"));
    offset.setAttribute(QStringLiteral("x"), QString::number(x));
    offset.setAttribute(QStringLiteral("y"), QString::number(y));
    QDomElement extent = AppendChildElement(slide, transform, QStringLiteral("a:ext"));
    extent.setAttribute(QStringLiteral("cx"), QString::number(cx));
    extent.setAttribute(QStringLiteral("cy"), QString::number(cy));
    QDomElement geometry = AppendChildElement(slide, shapeProperties, QStringLiteral("a:prstGeom"));
    geometry.setAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    AppendChildElement(slide, geometry, QStringLiteral("a:avLst"));
}

QDomElement SlideShapeTree(const QDomDocument &slide)
{
    return FirstChildElement(FirstChildElement(slide.documentElement(), QStringLiteral("cSld")),
                             QStringLiteral("spTree"));
}
