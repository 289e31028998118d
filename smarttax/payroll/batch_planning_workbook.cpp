/*
 * Builds a one-sheet Excel workbook in memory, either as an empty input template or filled with
 * the results of a batch run. WriteBatchPlanningXlsx checks the result, has WriteSheet produce the
 * sheet XML, adds the fixed parts held in string constants and packs them with BuildZipPackage.
 * The fixed parts refer to each other by part name, relationship id and style index, so a change
 * in one may need a matching change in another. A null record pointer selects the template.
 * Failure gives an empty byte array and a message.
 */
#include "smarttax/payroll/batch_planning_workbook.h"

#include "smarttax/engine/scenario_catalogue.h"
#include "smarttax/engine/scenario_records.h"
#include "common/zip_package.h"

#include <QMap>
#include <QXmlStreamWriter>

#include <cmath>

namespace smarttax {

namespace {

// Tells readers the content type of the parts. Names ending in .rels are covered by the extension
// default, while workbook, styles and sheet have their own entries; a new kind of part in
// WriteBatchPlanningXlsx needs an entry here too, or it counts as plain XML.
const char kContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "</Types>";

// The entry point of the package: a reader follows this relationship to find the workbook part.
// Its target is relative to the package root.
const char kPackageRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/>"
    "</Relationships>";

// Targets here are relative to the xl folder, so worksheets/sheet1.xml means
// xl/worksheets/sheet1.xml, the name used in the parts map. The sheet element in kWorkbook refers
// to rId1.
const char kWorkbookRels[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<Relationship Id=\"rId1\" "
                             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                             "Target=\"worksheets/sheet1.xml\"/>"
                             "<Relationship Id=\"rId2\" "
                             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                             "Target=\"styles.xml\"/>"
                             "</Relationships>";

// The sheet name passes from this literal into the part byte for byte under a UTF-8 declaration,
// so the compiler must produce UTF-8 string literals.
const char kWorkbook[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                         "<bookViews><workbookView/></bookViews>"
                         "<sheets><sheet name=\"批量工资个税规划\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
                         "</workbook>";

// The cellXfs entries are addressed by position, and Style below lists their indexes. Each entry
// in turn picks font, fill and border by position: entry 1 uses font 1, bold white, on fill 2,
// solid blue. Excel reserves the first two fills, so own fills start at 2, and custom number
// format ids start at 164. The count attributes must follow when an entry is added.
const char kStyles[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"0.00\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"0.00%\"/></numFmts>"
    "<fonts count=\"3\">"
    "<font><sz val=\"11\"/><color rgb=\"FF164B82\"/><name val=\"Microsoft YaHei\"/></font>"
    "<font><b/><sz val=\"11\"/><color rgb=\"FFFFFFFF\"/><name val=\"Microsoft YaHei\"/></font>"
    "<font><b/><sz val=\"11\"/><color rgb=\"FF164B82\"/><name val=\"Microsoft YaHei\"/></font>"
    "</fonts>"
    "<fills count=\"4\">"
    "<fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill>"
    "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FF1768B3\"/><bgColor indexed=\"64\"/></patternFill></fill>"
    "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFEDF5FE\"/><bgColor indexed=\"64\"/></patternFill></fill>"
    "</fills>"
    "<borders count=\"2\">"
    "<border><left/><right/><top/><bottom/><diagonal/></border>"
    "<border><left style=\"thin\"><color rgb=\"FFC7D9EE\"/></left><right style=\"thin\"><color rgb=\"FFC7D9EE\"/></right>"
    "<top style=\"thin\"><color rgb=\"FFC7D9EE\"/></top><bottom style=\"thin\"><color rgb=\"FFC7D9EE\"/></bottom>"
    "<diagonal/></border>"
    "</borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"7\">"
    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyFill=\"1\" "
    "applyBorder=\"1\" applyAlignment=\"1\"><alignment horizontal=\"center\" vertical=\"center\" wrapText=\"1\"/></xf>"
    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"3\" borderId=\"1\" xfId=\"0\" applyFill=\"1\" applyBorder=\"1\" "
    "applyAlignment=\"1\"><alignment horizontal=\"left\" vertical=\"center\"/></xf>"
    "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"3\" borderId=\"1\" xfId=\"0\" applyNumberFormat=\"1\" applyFill=\"1\" "
    "applyBorder=\"1\" applyAlignment=\"1\"><alignment horizontal=\"right\" vertical=\"center\"/></xf>"
    "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"3\" borderId=\"1\" xfId=\"0\" applyNumberFormat=\"1\" applyFill=\"1\" "
    "applyBorder=\"1\" applyAlignment=\"1\"><alignment horizontal=\"right\" vertical=\"center\"/></xf>"
    "<xf numFmtId=\"0\" fontId=\"2\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "<xf numFmtId=\"0\" fontId=\"2\" fillId=\"3\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyFill=\"1\" "
    "applyBorder=\"1\" applyAlignment=\"1\"><alignment horizontal=\"center\" vertical=\"center\"/></xf>"
    "</cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

const char kSpreadsheetNamespace[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr int kColumns = 10;
// Widths in character units, in sheet order from A to J, with the name first.
const int kWidths[kColumns] = {16, 21, 22, 23, 27, 21, 21, 21, 17, 23};

// Indexes into cellXfs of kStyles, where 0 is the unstyled default. Inserting a format before the
// end would shift the later numbers.
enum Style : int { kHeader = 1, kName = 2, kAmount = 3, kRate = 4, kNote = 5, kSection = 6 };

// XML 1.0 forbids control characters below U+0020 other than tab, line feed and carriage return,
// and one of them in a person's name would make the sheet unreadable. They are dropped without a
// substitute, so A, U+0001, B becomes AB.
QString WithoutControls(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            clean.append(c);
    }
    return clean;
}

void WriteIntAttribute(QXmlStreamWriter &writer, const QString &name, int value)
{
    writer.writeAttribute(name, QString::number(value));
}

// Turns a zero-based column and a one-based row into a reference: column 9, row 3 gives J3. It
// produces a single letter, so the column must be below 26.
QString CellRef(int column, int row)
{
    return QChar(QLatin1Char('A').unicode() + column) + QString::number(row);
}

// kind: 0 no value, 1 text, 2 number.
void WriteBatchCell(QXmlStreamWriter &writer, int row, int column, int style, int kind, const QString &text = QString(),
                    double number = 0)
{
    writer.writeStartElement(QStringLiteral("c"));
    writer.writeAttribute(QStringLiteral("r"), CellRef(column, row));
    WriteIntAttribute(writer, QStringLiteral("s"), style);
    // Text sits in the cell itself as an inline string, so the package needs no shared string
    // part. Kind 0 skips both branches and leaves a cell with a style but no value.
    if (kind == 1) {
        writer.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        writer.writeStartElement(QStringLiteral("is"));
        writer.writeTextElement(QStringLiteral("t"), WithoutControls(text));
        writer.writeEndElement();
    } else if (kind == 2) {
        // Seventeen significant digits are enough to read back the same double; the cell's format
        // decides how many decimals are seen.
        writer.writeTextElement(QStringLiteral("v"), QString::number(number, 'g', 17));
    }
    writer.writeEndElement();
}

// Leaves the row element open: the caller may add attributes before the first cell and must close
// the element itself.
void StartRow(QXmlStreamWriter &writer, int row)
{
    writer.writeStartElement(QStringLiteral("row"));
    WriteIntAttribute(writer, QStringLiteral("r"), row);
}

// Streams the sheet XML into bytes: three fixed rows, then one row per person from row 4. The
// elements follow the order the spreadsheet schema demands, with view and columns before sheetData
// and filter and merged ranges after it, so the blocks cannot be swapped. planEntries and
// recordFigures must have equal length, because both are read with at(), and error must not be
// null. On false, bytes holds a broken-off document.
bool WriteSheet(const SmartTaxResult *records, QByteArray *bytes, QString *error)
{
    const int n = records ? records->planEntries.size() : RecordRowLimit(QStringLiteral("batch-planning"));
    // Three rows come before the people, so 12 people end at row 15 and the range reads A1:J15.
    const QString last = QString::number(n + 3);
    QXmlStreamWriter writer(bytes);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("worksheet"));
    writer.writeDefaultNamespace(QLatin1String(kSpreadsheetNamespace));

    // Attributes written after writeEmptyElement belong to that element, which needs no
    // writeEndElement.
    writer.writeEmptyElement(QStringLiteral("dimension"));
    writer.writeAttribute(QStringLiteral("ref"), QStringLiteral("A1:J") + last);

    writer.writeStartElement(QStringLiteral("sheetViews"));
    writer.writeStartElement(QStringLiteral("sheetView"));
    writer.writeAttribute(QStringLiteral("workbookViewId"), QStringLiteral("0"));
    writer.writeEmptyElement(QStringLiteral("pane"));
    // Freezes the note, title and header rows; row 4 is the first that scrolls.
    writer.writeAttribute(QStringLiteral("ySplit"), QStringLiteral("3"));
    writer.writeAttribute(QStringLiteral("topLeftCell"), QStringLiteral("A4"));
    writer.writeAttribute(QStringLiteral("activePane"), QStringLiteral("bottomLeft"));
    writer.writeAttribute(QStringLiteral("state"), QStringLiteral("frozen"));
    writer.writeEmptyElement(QStringLiteral("selection"));
    writer.writeAttribute(QStringLiteral("pane"), QStringLiteral("bottomLeft"));
    writer.writeAttribute(QStringLiteral("activeCell"), QStringLiteral("A4"));
    writer.writeAttribute(QStringLiteral("sqref"), QStringLiteral("A4"));
    writer.writeEndElement();
    writer.writeEndElement();

    writer.writeEmptyElement(QStringLiteral("sheetFormatPr"));
    writer.writeAttribute(QStringLiteral("defaultRowHeight"), QStringLiteral("22"));

    writer.writeStartElement(QStringLiteral("cols"));
    for (int column = 0; column < kColumns; ++column) {
        writer.writeEmptyElement(QStringLiteral("col"));
        WriteIntAttribute(writer, QStringLiteral("min"), column + 1);
        WriteIntAttribute(writer, QStringLiteral("max"), column + 1);
        WriteIntAttribute(writer, QStringLiteral("width"), kWidths[column]);
        writer.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
    }
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("sheetData"));
    StartRow(writer, 1);
    WriteBatchCell(writer, 1, 0, kNote, 1,
                   QStringLiteral("金额单位：元；全年固定 12 个月；社保、公积金按固定月个人缴纳金额测算。"));
    writer.writeEndElement();
    StartRow(writer, 2);
    // The two titles sit in the first cells of the merged ranges A2:E2 and F2:J2 declared at the
    // end.
    WriteBatchCell(writer, 2, 0, kSection, 1, QStringLiteral("输入部分（姓名选填、年收入必填、月扣除空值按 0）"));
    WriteBatchCell(writer, 2, 5, kSection, 1, QStringLiteral("输出部分（无需填写，由程序测算）"));
    writer.writeEndElement();
    StartRow(writer, 3);
    // Row attributes have to come before the first cell, since the writer closes the start tag
    // once a child element begins.
    writer.writeAttribute(QStringLiteral("ht"), QStringLiteral("42"));
    writer.writeAttribute(QStringLiteral("customHeight"), QStringLiteral("1"));
    const QStringList headers {QStringLiteral("姓名(选填)"),
                               QStringLiteral("税前年总收入(必填)"),
                               QStringLiteral("每月社保个人承担金额(选填)"),
                               QStringLiteral("每月公积金个人承担金额(选填)"),
                               QStringLiteral("每月专项附加扣除总额(选填)"),
                               QStringLiteral("最优月工资"),
                               QStringLiteral("最优年终奖"),
                               QStringLiteral("最低个税"),
                               QStringLiteral("综合税率"),
                               QStringLiteral("税后到手收入")};
    for (int column = 0; column < kColumns; ++column)
        WriteBatchCell(writer, 3, column, kHeader, 1, headers.at(column));
    writer.writeEndElement();

    // These keys must stay in the order of header columns B to E, because numbers is written by
    // position.
    const QStringList inputKeys {QStringLiteral("gross"), QStringLiteral("social"), QStringLiteral("fund"),
                                 QStringLiteral("special")};
    for (int i = 0; i < n; ++i) {
        const int row = i + 4;
        StartRow(writer, row);
        if (!records) {
            for (int column = 0; column < kColumns; ++column) {
                // Empty cells still carry their format, so a figure typed into the template shows
                // two decimals or, in column I, a percentage.
                const int style = column == 0 ? kName : column == 8 ? kRate : kAmount;
                WriteBatchCell(writer, row, column, style, 0);
            }
        } else {
            const QMap<QString, double> &inputs = records->recordFigures.at(i);
            const QList<double> &entry = records->planEntries.at(i);
            QList<double> numbers;
            // numbers ends up with nine values: 0 to 3 are the inputs, 4 to 8 the plan. A missing
            // key or a short entry counts as 0.
            for (const QString &key : inputKeys)
                numbers.append(inputs.value(key, 0));
            for (int k = 0; k < 5; ++k)
                numbers.append(entry.value(k, 0));
            // Index 7 is plan figure 3, which arrives in percent, while the 0.00% format
            // multiplies by 100 for display. A rate of 3.5 is stored as 0.035 and shown as 3.50%.
            numbers[7] /= 100;   // the rate is written as a fraction
            // Infinity and NaN have no valid form in a numeric cell, so one such figure stops the
            // whole export.
            for (double number : qAsConst(numbers)) {
                if (!std::isfinite(number)) {
                    *error = QStringLiteral("批量结果包含无效金额，请重新测算。");
                    return false;
                }
            }
            WriteBatchCell(writer, row, 0, kName, 1, records->recordNames.value(i));
            // numbers does not contain the name, so a column takes the index one below it: column
            // 8, the rate, takes index 7.
            for (int column = 1; column < kColumns; ++column)
                WriteBatchCell(writer, row, column, column == 8 ? kRate : kAmount, 2, QString(),
                               numbers.at(column - 1));
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();

    writer.writeEmptyElement(QStringLiteral("autoFilter"));
    writer.writeAttribute(QStringLiteral("ref"), QStringLiteral("A3:J") + last);
    writer.writeStartElement(QStringLiteral("mergeCells"));
    writer.writeAttribute(QStringLiteral("count"), QStringLiteral("3"));
    for (const char *range : {"A1:J1", "A2:E2", "F2:J2"}) {
        writer.writeEmptyElement(QStringLiteral("mergeCell"));
        writer.writeAttribute(QStringLiteral("ref"), QLatin1String(range));
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return true;
}

}   // namespace

QByteArray WriteBatchPlanningXlsx(const SmartTaxResult *records, QString *error)
{
    // WriteSheet writes through its error pointer unchecked, so a local string serves when the
    // caller passes none. Clearing the message first keeps an old one from surviving a successful
    // call.
    QString ignored;
    QString &message = error ? *error : ignored;
    message.clear();
    if (records) {
        const int persons = records->planEntries.size();
        // WriteSheet reads the lists in parallel, so their lengths must agree here. Names may be
        // absent altogether, but a partly filled list is refused because it could not be matched
        // to the people.
        const bool complete = records->ok && persons >= 1 && persons <= RecordRowLimit(QStringLiteral("batch-planning"))
            && records->recordFigures.size() == persons
            && (records->recordNames.isEmpty() || records->recordNames.size() == persons);
        if (!complete) {
            message = QStringLiteral("当前批量结果不完整，请重新测算后导出。");
            return QByteArray();
        }
    }
    QByteArray sheet;
    if (!WriteSheet(records, &sheet, &message))
        return QByteArray();
    // The keys are the paths inside the zip and must match the names in kContentTypes and the
    // relationship constants.
    QMap<QString, QByteArray> parts;
    parts.insert(QStringLiteral("[Content_Types].xml"), QByteArray(kContentTypes));
    parts.insert(QStringLiteral("_rels/.rels"), QByteArray(kPackageRels));
    parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"), QByteArray(kWorkbookRels));
    parts.insert(QStringLiteral("xl/styles.xml"), QByteArray(kStyles));
    parts.insert(QStringLiteral("xl/workbook.xml"), QByteArray(kWorkbook));
    parts.insert(QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
    QByteArray package;
    if (!BuildZipPackage(parts, &package)) {
        message = QStringLiteral("无法生成 Excel 工作簿。");
        return QByteArray();
    }
    return package;
}

QByteArray BuildBatchPlanningTemplateXlsx(QString *error)
{
    return WriteBatchPlanningXlsx(nullptr, error);
}

QByteArray BuildBatchPlanningResultXlsx(const SmartTaxResult &result, QString *error)
{
    return WriteBatchPlanningXlsx(&result, error);
}

}   // namespace smarttax
