/*
 * Turns one JSON table block into WordprocessingML and appends it to the context's stream. Limits
 * are checked and column widths, estimated row heights and keep-together ranges are worked out for
 * the whole table first, since the row loop needs them to decide which rows hold on to the next.
 * Rows then go out one at a time, so a stream that has failed stops the work early. The cell
 * counter in the context is shared state that this function raises for each table it accepts.
 */
#include "workers/docweave/table_block_writer.h"

#include "workers/docweave/docx_write_context.h"
#include "workers/docweave/docx_xml.h"
#include "workers/docweave/source_table_layout.h"

#include <QJsonArray>

#include <algorithm>

namespace {

constexpr int kTableWidth = 9638;
constexpr int kColumnLimit = 513;
constexpr int kRowLimit = 200000;
constexpr qint64 kCellLimit = 100000;

QJsonObject CellAt(const QJsonArray &row, int c)
{
    return c < row.size() ? row.at(c).toObject() : QJsonObject();
}

QString CellText(const QJsonObject &cell)
{
    return cell.value(QLatin1String("text")).toString();
}

// Estimates the height in twips from 190 per UTF-16 unit, 240 per line and 80 of padding; the cell
// with the most lines decides. Ten characters in a column of 1000 have 900 of room, need 1900 and
// so take 3 lines: 3 * 240 + 80 = 800. An empty line still counts as one.
int RowHeight(const QJsonArray &row, const QVector<int> &widths)
{
    int lines = 1;
    for (int c = 0; c < row.size() && c < widths.size(); ++c) {
        const QStringList pieces = CellText(row.at(c).toObject()).split(QLatin1Char('\n'));
        const int room = std::max(1, widths[c] - 100);
        int cellLines = 0;
        for (const QString &piece : pieces) {
            const qint64 needed = (static_cast<qint64>(piece.size()) * 190 + room - 1) / room;
            cellLines += static_cast<int>(std::max<qint64>(1, needed));
        }
        lines = std::max(lines, cellLines);
    }
    return lines * 240 + 80;
}

} // namespace

bool WriteTableBlock(DocxWriteContext *context, const QJsonObject &block, bool nextIsClosing)
{
    const QJsonValue rowsValue = block.value(QLatin1String("rows"));
    const QJsonArray rows = rowsValue.isArray() ? rowsValue.toArray() : QJsonArray();
    int m = 0;
    for (const QJsonValue &row : rows) {
        if (!row.isArray())
            return context->Fail(QStringLiteral("Word表格结构无效。"));
        m = std::max(m, static_cast<int>(row.toArray().size()));
    }
    // A block without rows or cells succeeds and writes nothing, not even the spacer.
    if (m == 0)
        return true;
    const int n = rows.size();
    if (m > kColumnLimit || n > kRowLimit || static_cast<qint64>(n) * m + context->cellCounter > kCellLimit)
        return context->Fail(
            QStringLiteral("Word表格超过10万格支持范围；未截断数据，请使用HTML查看完整资料。"));
    // Short rows are padded to m cells below, so they are charged at full width; the count carries
    // over to later tables of the same context.
    context->cellCounter += static_cast<qint64>(n) * m;

    const bool source = context->appendix || block.value(QLatin1String("sourceAppendix")).toBool(false);
    const bool writingArea = block.value(QLatin1String("writingArea")).toBool(false);
    int repeatRows = 1;
    if (writingArea)
        repeatRows = 0;
    else if (source)
        repeatRows = std::max(1, std::min({block.value(QLatin1String("repeatHeaderRows")).toInt(1), n, 13}));

    QVector<int> widths;
    if (source)
        widths = SourceTableColumnWidths(rows, m, kTableWidth);
    else
        widths = QVector<int>(m, kTableWidth / m);

    QVector<int> heights(n);
    qint64 heightSum = 0;
    for (int r = 0; r < n; ++r) {
        heights[r] = RowHeight(rows.at(r).toArray(), widths);
        heightSum += heights[r];
    }
    const bool smallTable = heightSum < 9000;

    int band = repeatRows;
    int tailStart = -1;
    bool keepTail = false;
    if (source) {
        // The header band can be deeper than the repeated rows; it only decides which rows are
        // kept with the next one.
        band = std::max(repeatRows, DetectHeaderRowCount(rows));
        // Looks upward for the last row with text beyond its first column. Rows below it hold at
        // most a first cell, and without the keep rule they could end up alone on a page.
        for (int r = n - 1; r >= band && tailStart < 0; --r) {
            const QJsonArray row = rows.at(r).toArray();
            for (int c = 1; c < row.size(); ++c) {
                if (!CellText(row.at(c).toObject()).trimmed().isEmpty()) {
                    tailStart = r;
                    break;
                }
            }
        }
        // The tail stays together only while it is short, under ten rows and at most 2500 twips; a
        // longer one may break across pages.
        if (tailStart >= 0 && n - tailStart < 10) {
            qint64 tail = 0;
            for (int r = tailStart; r < n; ++r)
                tail += heights[r];
            keepTail = tail < 2501;
        }
    }

    QString xml = QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"9638\" w:type=\"dxa\"/><w:tblBorders>");
    for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        xml += QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"4\" w:color=\"C7D9EE\"/>").arg(QLatin1String(side));
    const int vertical = source ? 40 : 70;
    const int horizontal = source ? 24 : 75;
    xml += QStringLiteral("</w:tblBorders><w:tblLayout w:type=\"fixed\"/><w:tblCellMar>"
                          "<w:top w:w=\"%1\" w:type=\"dxa\"/><w:left w:w=\"%2\" w:type=\"dxa\"/>"
                          "<w:bottom w:w=\"%1\" w:type=\"dxa\"/><w:right w:w=\"%2\" w:type=\"dxa\"/>"
                          "</w:tblCellMar></w:tblPr><w:tblGrid>")
               .arg(vertical)
               .arg(horizontal);
    for (const int width : qAsConst(widths))
        xml += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(width);
    xml += QLatin1String("</w:tblGrid>");
    context->Append(xml);

    for (int r = 0; r < n; ++r) {
        const QJsonArray row = rows.at(r).toArray();
        QString properties;
        if (writingArea)
            properties += QLatin1String("<w:trHeight w:val=\"2000\" w:hRule=\"atLeast\"/>");
        // A row with a cell of 400 or more units may split across pages, as may a writing area;
        // other rows are kept whole.
        bool longCell = false;
        for (const QJsonValue &cell : row) {
            if (CellText(cell.toObject()).size() >= 400)
                longCell = true;
        }
        if (!writingArea && !longCell)
            properties += QLatin1String("<w:cantSplit/>");
        if (r < repeatRows)
            properties += QLatin1String("<w:tblHeader/>");
        QString rowXml = QLatin1String("<w:tr><w:trPr>") + properties + QLatin1String("</w:trPr>");

        const bool merged = source && IsMergedTitleRow(rows, r, repeatRows);
        bool keepNext;
        // Every band row holds on to its successor, so the header is not parted from the first
        // body row. The last row follows nextIsClosing instead, because its successor is the
        // spacer.
        if (r < n - 1)
            keepNext = (source && (r < band || smallTable)) || (keepTail && r >= tailStart);
        else
            keepNext = nextIsClosing;

        for (int c = 0; c < m; ++c) {
            if (merged && c >= 2)
                break;
            int span = 1;
            int width = widths[c];
            // The second cell spans the remaining columns and takes their summed width; the loop
            // then ends at column 2, so the grid still adds up to m columns.
            if (merged && c == 1) {
                span = m - 1;
                width = 0;
                for (int k = 1; k < m; ++k)
                    width += widths[k];
            }
            const QJsonObject cell = CellAt(row, c);
            rowXml += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(width);
            // The schema fixes the order of the cell properties: width, span, shading, then
            // vertical alignment.
            if (span > 1)
                rowXml += QStringLiteral("<w:gridSpan w:val=\"%1\"/>").arg(span);
            const bool header = r == 0 || cell.value(QLatin1String("header")).toBool(false);
            if (header && !writingArea)
                rowXml += QLatin1String("<w:shd w:val=\"clear\" w:fill=\"EDF4FB\"/>");
            rowXml += QLatin1String("<w:vAlign w:val=\"top\"/></w:tcPr>");
            QString paragraph;
            if (keepNext)
                paragraph += QLatin1String("<w:keepNext/>");
            if (source)
                paragraph += QLatin1String("<w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>");
            rowXml += DocxXml::Paragraph(QStringLiteral("TableText"), paragraph, DocxXml::ParagraphRuns(cell));
            rowXml += QLatin1String("</w:tc>");
        }
        rowXml += QLatin1String("</w:tr>");
        context->Append(rowXml);
        // Checked after each row, so an exceeded size limit or a short write ends the table with
        // an error instead of going through the remaining rows.
        if (!context->stream->IsOk())
            return context->Fail(QStringLiteral("Word表格正文超过支持范围，未截断输出。"));
    }
    context->Append(QLatin1String("</w:tbl>"));

    // The spacer passes the keep rule on: last row, spacer and following block form one chain,
    // which would break here without it.
    QString spacer;
    if (nextIsClosing)
        spacer += QLatin1String("<w:keepNext/>");
    spacer += QLatin1String("<w:spacing w:after=\"0\" w:line=\"20\" w:lineRule=\"exact\"/>");
    context->Append(DocxXml::Paragraph(QStringLiteral("Normal"), spacer,
                                       QStringLiteral("<w:r><w:rPr><w:sz w:val=\"2\"/></w:rPr><w:t></w:t></w:r>")));
    return true;
}
