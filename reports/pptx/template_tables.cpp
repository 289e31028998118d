#include "reports/pptx/pptx_template_package.h"

#include <QRegularExpression>

namespace {

struct TemplateTable {
    QDomElement frame;
    QDomElement table;
};

// The graphic frames of the shape tree that hold a table, in document order.
QList<TemplateTable> SlideTables(const QDomDocument &slide)
{
    QList<TemplateTable> out;
    for (const QDomElement &frame : ChildElementsByName(SlideShapeTree(slide), QStringLiteral("graphicFrame"))) {
        const QDomElement table = FirstChildElement(
            FirstChildElement(FirstChildElement(frame, QStringLiteral("graphic")), QStringLiteral("graphicData")),
            QStringLiteral("tbl"));
        if (!table.isNull())
            out.append({frame, table});
    }
    return out;
}

QDomElement FrameExtent(const QDomElement &frame)
{
    return FirstChildElement(FirstChildElement(frame, QStringLiteral("xfrm")), QStringLiteral("ext"));
}

QList<QDomElement> GridColumns(const QDomElement &table)
{
    return ChildElementsByName(FirstChildElement(table, QStringLiteral("tblGrid")), QStringLiteral("gridCol"));
}

bool FindTable(PptxTemplatePackage &package, int page, int index, QDomDocument &slide, TemplateTable &out,
               QString &error)
{
    if (!package.LoadSlideShapeTree(page, slide, error))
        return false;
    const QList<TemplateTable> tables = SlideTables(slide);
    if (index < 0 || index >= tables.size())
        return FailTemplateEdit(error, QStringLiteral("找不到指定表格"));
    out = tables.at(index);
    return true;
}

// A new run of a paragraph; it stands before the paragraph's end properties.
QDomElement AddRun(QDomDocument &slide, QDomElement paragraph)
{
    return AddChildElementBefore(slide, paragraph, QStringLiteral("a:r"), QStringLiteral("endParaRPr"));
}

// Puts text into the first run of the cell's first paragraph and drops every
// other text element of the cell, so the run's formatting is kept.
bool FillCell(QDomDocument &slide, const QDomElement &cell, const QString &text, bool noHangingPunctuation,
              QString &error)
{
    const QDomElement body = FirstChildElement(cell, QStringLiteral("txBody"));
    QDomElement paragraph = FirstChildElement(body, QStringLiteral("p"));
    if (body.isNull() || paragraph.isNull())
        return FailTemplateEdit(error, QStringLiteral("表格缺少文字框"));
    QDomElement run = FirstChildElement(paragraph, QStringLiteral("r"));
    if (run.isNull())
        run = AddRun(slide, paragraph);
    QDomElement kept = FirstChildElement(run, QStringLiteral("t"));
    if (kept.isNull())
        kept = AppendChildElement(slide, run, QStringLiteral("a:t"));
    QList<QDomElement> texts;
    CollectDescendantsByName(body, QStringLiteral("t"), texts);
    for (QDomElement other : texts) {
        if (other == kept)
            continue;
        // A run cannot stand without its text; a field's text is optional.
        QDomNode owner = other.parentNode();
        if (LocalName(owner) == QLatin1String("r"))
            owner.parentNode().removeChild(owner);
        else
            owner.removeChild(other);
    }
    SetElementText(slide, kept, text);
    if (noHangingPunctuation) {
        for (QDomElement each : ChildElementsByName(body, QStringLiteral("p"))) {
            QDomElement properties = FirstChildElement(each, QStringLiteral("pPr"));
            if (properties.isNull()) {
                properties = slide.createElement(QStringLiteral("a:pPr"));
                each.insertBefore(properties, each.firstChild());
            }
            properties.setAttribute(QStringLiteral("hangingPunct"), QStringLiteral("0"));
        }
    }
    return true;
}

}   // namespace

bool PptxTemplatePackage::FillTable(const NativeTableFill &fill, QString &error)
{
    QDomDocument slide;
    TemplateTable target;
    if (!FindTable(*this, fill.page, fill.table, slide, target, error))
        return false;
    QList<QDomElement> rows = ChildElementsByName(target.table, QStringLiteral("tr"));
    const QList<QDomElement> columns = GridColumns(target.table);
    const int columnCount = columns.size();
    if (fill.templateRow < 0 || fill.templateRow >= rows.size() || fill.rows.size() > 10000)
        return FailTemplateEdit(error, QStringLiteral("表格模板行无效"));

    if (!fill.columnWidths.isEmpty()) {
        if (fill.columnWidths.size() != columnCount)
            return FailTemplateEdit(error, QStringLiteral("表格列宽数量不符"));
        qint64 sum = 0;
        for (const qint64 width : fill.columnWidths) {
            if (width < 1 || width > TemplateXml::kMaxLength)
                return FailTemplateEdit(error, QStringLiteral("无效表格列宽"));
            sum += width;
        }
        QDomElement extent = FrameExtent(target.frame);
        if (sum > TemplateXml::kMaxLength || extent.isNull())
            return FailTemplateEdit(error, QStringLiteral("表格宽度无效"));
        for (int i = 0; i < columnCount; ++i)
            QDomElement(columns.at(i)).setAttribute(QStringLiteral("w"), QString::number(fill.columnWidths.at(i)));
        extent.setAttribute(QStringLiteral("cx"), QString::number(sum));
    }

    for (const QStringList &row : fill.rows) {
        if (row.size() != columnCount)
            return FailTemplateEdit(error, QStringLiteral("表格数据列数与模板不符"));
    }
    const QDomNode prototype = rows.at(fill.templateRow).cloneNode(true);
    for (int i = 0; i < fill.rows.size(); ++i) {
        const int index = fill.templateRow + i;
        if (index >= rows.size())
            rows << target.table.appendChild(prototype.cloneNode(true)).toElement();
        const QList<QDomElement> cells = ChildElementsByName(rows.at(index), QStringLiteral("tc"));
        if (cells.size() != columnCount)
            return FailTemplateEdit(error, QStringLiteral("模板表格单元格结构异常"));
        for (int j = 0; j < columnCount; ++j) {
            if (!FillCell(slide, cells.at(j), fill.rows.at(i).at(j), fill.noHangingPunctuation, error))
                return false;
        }
    }

    if (fill.trimRows) {
        while (rows.size() > fill.templateRow + fill.rows.size())
            target.table.removeChild(rows.takeLast());
        qint64 sum = 0;
        for (const QDomElement &row : rows) {
            bool ok = false;
            const qint64 height = row.attribute(QStringLiteral("h")).toLongLong(&ok);
            sum += ok ? height : 0;
        }
        QDomElement extent = FrameExtent(target.frame);
        if (extent.isNull() || sum < 1 || sum > TemplateXml::kMaxLength)
            return FailTemplateEdit(error, QStringLiteral("表格尺寸无效或过大"));
        extent.setAttribute(QStringLiteral("cy"), QString::number(sum));
    }
    return true;
}

bool PptxTemplatePackage::SetTableCell(const NativeCellEdit &edit, QString &error)
{
    QDomDocument slide;
    TemplateTable target;
    if (!FindTable(*this, edit.page, edit.table, slide, target, error))
        return false;
    const QList<QDomElement> rows = ChildElementsByName(target.table, QStringLiteral("tr"));
    if (edit.row < 0 || edit.row >= rows.size())
        return FailTemplateEdit(error, QStringLiteral("表格单元格行号越界"));
    const QList<QDomElement> cells = ChildElementsByName(rows.at(edit.row), QStringLiteral("tc"));
    if (edit.column < 0 || edit.column >= cells.size())
        return FailTemplateEdit(error, QStringLiteral("表格单元格列号越界"));
    // Anchored on the whole text: "$" alone would let a trailing line feed through.
    static const QRegularExpression colour(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{6}")));
    if (!colour.match(edit.fallbackColour).hasMatch())
        return FailTemplateEdit(error, QStringLiteral("无效单元格备用颜色"));
    const QDomElement body = FirstChildElement(cells.at(edit.column), QStringLiteral("txBody"));
    if (body.isNull())
        return FailTemplateEdit(error, QStringLiteral("表格缺少文字框"));
    QDomElement paragraph = FirstChildElement(body, QStringLiteral("p"));
    if (paragraph.isNull())
        paragraph = AppendChildElement(slide, body, QStringLiteral("a:p"));
    QDomElement run = FirstChildElement(paragraph, QStringLiteral("r"));
    const bool runExisted = !run.isNull();
    if (!runExisted)
        run = AddRun(slide, paragraph);
    QDomElement text = FirstChildElement(run, QStringLiteral("t"));
    if (text.isNull())
        text = AppendChildElement(slide, run, QStringLiteral("a:t"));
    SetElementText(slide, text, edit.text);
    if (!runExisted)
        return true;

    QDomElement properties = FirstChildElement(run, QStringLiteral("rPr"));
    if (properties.isNull()) {
        properties = slide.createElement(QStringLiteral("a:rPr"));
        run.insertBefore(properties, run.firstChild());
    }
    for (const QDomElement &solid : ChildElementsByName(properties, QStringLiteral("solidFill"))) {
        if (!FirstChildElement(solid, QStringLiteral("srgbClr")).isNull())
            return true;   // the template's own colour wins
    }
    static const QStringList fills {QStringLiteral("solidFill"), QStringLiteral("noFill"),   QStringLiteral("gradFill"),
                                    QStringLiteral("pattFill"),  QStringLiteral("blipFill"), QStringLiteral("grpFill")};
    for (QDomElement child = properties.firstChildElement(); !child.isNull();) {
        const QDomElement next = child.nextSiblingElement();
        if (fills.contains(LocalName(child)))
            properties.removeChild(child);
        child = next;
    }
    QDomElement solid = slide.createElement(QStringLiteral("a:solidFill"));
    AppendChildElement(slide, solid, QStringLiteral("a:srgbClr"))
        .setAttribute(QStringLiteral("val"), edit.fallbackColour.toUpper());
    // First, but after an outline: the schema puts a:ln before the fill.
    const QDomElement outline = FirstChildElement(properties, QStringLiteral("ln"));
    if (outline.isNull())
        properties.insertBefore(solid, properties.firstChild());
    else
        properties.insertAfter(solid, outline);
    return true;
}

bool PptxTemplatePackage::SetTableRowHeights(const NativeRowHeight &edit, QString &error)
{
    if (edit.rowHeight < 1 || edit.rowHeight > TemplateXml::kMaxLength)
        return FailTemplateEdit(error, QStringLiteral("无效表格行高"));
    QDomDocument slide;
    TemplateTable target;
    if (!FindTable(*this, edit.page, edit.table, slide, target, error))
        return false;
    const QList<QDomElement> rows = ChildElementsByName(target.table, QStringLiteral("tr"));
    QDomElement extent = FrameExtent(target.frame);
    const qint64 height = edit.rowHeight * rows.size();
    if (rows.isEmpty() || extent.isNull() || height > TemplateXml::kMaxLength)
        return FailTemplateEdit(error, QStringLiteral("表格尺寸无效或过大"));
    for (QDomElement row : rows)
        row.setAttribute(QStringLiteral("h"), QString::number(edit.rowHeight));
    extent.setAttribute(QStringLiteral("cy"), QString::number(height));
    return true;
}
