/*
 * Turns payroll records into an Excel workbook or an HTML page, both built in memory and returned
 * to the caller. For the workbook, BuildPayrollWorkbook checks that the result fits the employee
 * list, joins the fixed package parts with the sheet from WritePayrollSheetXml and has them
 * zipped. EmployeeTexts lays out each sheet row in PayrollColumn order and WritePayrollCell writes
 * its cells. The fixed parts refer to each other by path, relationship id and style index, so a
 * change to one usually needs a matching change in another.
 */
#include "smarttax/payroll/payroll_workbook.h"

#include "common/zip_package.h"

#include <QMap>
#include <QXmlStreamWriter>

namespace smarttax {

namespace {

// Each part in the package needs a content type. The .rels parts are covered by their extension,
// while the workbook, sheet and styles are named one by one; another part of a special kind needs
// its own Override.
const char kContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "</Types>";

// Readers start from this part to find the workbook, so the target must equal the key under which
// the workbook is stored.
const char kPackageRels[] =
    "<?xml version=\"1.0\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/>"
    "</Relationships>";

// Targets are relative to the xl folder. The id rId1 is the one the sheet element in WorkbookXml
// refers to.
const char kWorkbookRels[] = "<?xml version=\"1.0\"?>\n"
                             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<Relationship Id=\"rId1\" "
                             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                             "Target=\"worksheets/sheet1.xml\"/>"
                             "<Relationship Id=\"rId2\" "
                             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                             "Target=\"styles.xml\"/>"
                             "</Relationships>";

// Cells pick a format by position in cellXfs: 0 is the default and 1 uses built-in number format
// 2, two decimals. WritePayrollCell writes index 1 for amounts, so a new format belongs at the
// end. The count attributes must follow the entries.
const char kStyles[] = "<?xml version=\"1.0\"?>\n"
                       "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                       "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Microsoft YaHei\"/></font></fonts>"
                       "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
                       "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
                       "<borders count=\"1\"><border/></borders>"
                       "<cellStyleXfs count=\"1\"><xf/></cellStyleXfs>"
                       "<cellXfs count=\"2\"><xf/><xf numFmtId=\"2\" applyNumberFormat=\"1\"/></cellXfs>"
                       "</styleSheet>";

const char kSpreadsheetNamespace[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The name is placed in the attribute as it stands, so it must already be valid XML text.
QByteArray WorkbookXml(const QString &sheetName)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                      "<sheets><sheet name=\"")
        + sheetName.toUtf8() + QByteArray("\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
}

// The same deduction figures read differently in the two modes, so the sheet states which one
// applies.
QString TitleText(int deductionMode)
{
    const QString phrase = deductionMode == 0
        ? QStringLiteral("累计为上期数据，本期减除费用增加5000元（全年最多60000元）")
        : QStringLiteral("累计减除费用填本期累计值");
    return QStringLiteral("逐月工资测算；金额单位：元；%1；居民个人、同一单位、同一年度；非申报凭证。").arg(phrase);
}

// Gives one text per column; an empty text means that the cell is left out. With computed null,
// just the entered figures appear.
QStringList EmployeeTexts(const PayrollEmployee &e, const PayrollEmployee *computed)
{
    QStringList texts;
    texts << e.name << FormatCents(e.cumulativeIncome) << FormatCents(e.cumulativeDeduction)
          << FormatCents(e.cumulativeSpecialDeduction) << FormatCents(e.cumulativeAdditionalDeduction)
          << FormatCents(e.cumulativeTaxPaid);
    QString gross;
    QString net;
    // The entered salary goes into the column it was typed for: 500000 cents with netIsInput set
    // gives "5000.00" under net pay and an empty gross. A salary of -1 leaves both empty.
    if (e.salaryAmount >= 0)
        (e.netIsInput ? net : gross) = FormatCents(e.salaryAmount);
    // The empty last text holds the place of the period tax, so that the assignment by index below
    // stays in range.
    texts << gross << net << FormatCents(e.socialInsurance) << FormatCents(e.housingFund)
          << FormatCents(e.additionalDeduction) << QString();
    // Both pay columns are now filled, whichever was entered. The deduction column keeps the
    // entered figure, not appliedDeduction.
    if (computed) {
        texts[PayrollColumn::GrossPay] = FormatCents(computed->grossPay);
        texts[PayrollColumn::NetPay] = FormatCents(computed->netPay);
        texts[PayrollColumn::PeriodTax] = FormatCents(computed->periodTax);
    }
    return texts;
}

}   // namespace

// The column is zero-based and the row one-based: column 11 in row 3 becomes "L3". A single letter
// is computed, so columns must stay within 0 to 25.
void WritePayrollCell(QXmlStreamWriter &writer, int row, int column, const QString &text, bool amount)
{
    writer.writeStartElement(QStringLiteral("c"));
    writer.writeAttribute(QStringLiteral("r"), QChar(QLatin1Char('A').unicode() + column) + QString::number(row));
    if (amount) {
        writer.writeAttribute(QStringLiteral("s"), QStringLiteral("1"));
        writer.writeTextElement(QStringLiteral("v"), text);
    } else {
        // Inline strings need no shared string part in the package, and they keep a name such as
        // "001" as text.
        writer.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        writer.writeStartElement(QStringLiteral("is"));
        writer.writeTextElement(QStringLiteral("t"), text);
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

// Row 1 holds the title, row 2 the headers, and employee i goes to row i + 3. A non-null result
// must have an entry for each employee in the same order, as the two lists are paired by index. An
// empty list yields just the title and headers.
QByteArray WritePayrollSheetXml(const QList<PayrollEmployee> &employees, const MonthlyWithholdingResult *result,
                                int deductionMode)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("worksheet"));
    writer.writeDefaultNamespace(QLatin1String(kSpreadsheetNamespace));
    writer.writeStartElement(QStringLiteral("sheetData"));

    writer.writeStartElement(QStringLiteral("row"));
    writer.writeAttribute(QStringLiteral("r"), QStringLiteral("1"));
    WritePayrollCell(writer, 1, 0, TitleText(deductionMode), false);
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("row"));
    writer.writeAttribute(QStringLiteral("r"), QStringLiteral("2"));
    const QStringList headers = PayrollColumnHeaders();
    for (int column = 0; column < headers.size(); ++column)
        WritePayrollCell(writer, 2, column, headers.at(column), false);
    writer.writeEndElement();

    for (int i = 0; i < employees.size(); ++i) {
        const int row = i + 3;
        const PayrollEmployee *computed = result ? &result->employees.at(i) : nullptr;
        const QStringList texts = EmployeeTexts(employees.at(i), computed);
        writer.writeStartElement(QStringLiteral("row"));
        writer.writeAttribute(QStringLiteral("r"), QString::number(row));
        for (int column = 0; column < texts.size(); ++column) {
            // An empty text is no valid number for an amount cell. Leaving the cell out shifts
            // nothing, because each cell carries its own reference.
            if (!texts.at(column).isEmpty())
                WritePayrollCell(writer, row, column, texts.at(column), column != PayrollColumn::Name);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

// An empty array means failure, with the reason in error unless that is null. An empty employee
// list is accepted and gives a workbook without data rows.
QByteArray BuildPayrollWorkbook(const QList<PayrollEmployee> &employees, const MonthlyWithholdingResult *result,
                                int deductionMode, QString *error)
{
    if (error)
        error->clear();
    // The size comparison also protects the lookup by index in WritePayrollSheetXml.
    if (employees.size() > kPayrollMaxEmployees
        || (result && (!result->ok || result->employees.size() != employees.size()))) {
        if (error)
            *error = QStringLiteral("当前数据没有完整有效结果，请重新测算。");
        return QByteArray();
    }
    // The keys are paths inside the package and must agree with the part names and targets in the
    // constants above.
    QMap<QString, QByteArray> parts;
    parts.insert(QStringLiteral("[Content_Types].xml"), QByteArray(kContentTypes));
    parts.insert(QStringLiteral("_rels/.rels"), QByteArray(kPackageRels));
    parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"), QByteArray(kWorkbookRels));
    parts.insert(QStringLiteral("xl/styles.xml"), QByteArray(kStyles));
    parts.insert(QStringLiteral("xl/workbook.xml"), WorkbookXml(QStringLiteral("逐月工资")));
    parts.insert(QStringLiteral("xl/worksheets/sheet1.xml"), WritePayrollSheetXml(employees, result, deductionMode));
    QByteArray package;
    if (!BuildZipPackage(parts, &package)) {
        if (error)
            *error = QStringLiteral("无法生成Excel工作簿。");
        return QByteArray();
    }
    return package;
}

// Works from the result alone, since its records carry the inputs along with the computed figures.
// A failed result gives an empty string.
QString BuildPayrollResultHtml(const MonthlyWithholdingResult &result, int deductionMode)
{
    if (!result.ok)
        return QString();
    const QString phrase = deductionMode == 0
        ? QStringLiteral("上期累计；本期减除费用增加5000元，全年累计最多60000元。")
        : QStringLiteral("累计减除费用直接按本期累计填写。");
    QString html = QStringLiteral("<!doctype html><html><head><meta charset='utf-8'><title>逐月工资测算</title></head>"
                                  "<body><h2>逐月工资测算（元）</h2><p>%1</p><table border='1'><tr>")
                       .arg(phrase);
    for (const QString &header : PayrollColumnHeaders())
        html += QStringLiteral("<th>") + header + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (const PayrollEmployee &e : result.employees) {
        // The name is free text and is escaped, so "A<B" shows as typed instead of opening a tag.
        html += QStringLiteral("<tr><td>") + e.name.toHtmlEscaped() + QStringLiteral("</td>");
        // Must follow the header order after the name, as the cells are matched to their headings
        // by position alone.
        const qint64 amounts[] = {e.cumulativeIncome,
                                  e.cumulativeDeduction,
                                  e.cumulativeSpecialDeduction,
                                  e.cumulativeAdditionalDeduction,
                                  e.cumulativeTaxPaid,
                                  e.grossPay,
                                  e.netPay,
                                  e.socialInsurance,
                                  e.housingFund,
                                  e.additionalDeduction,
                                  e.periodTax};
        for (qint64 amount : amounts)
            html += QStringLiteral("<td>") + FormatCents(amount) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    // The arg call applies to this literal, not to the html gathered so far, so a "%1" inside an
    // employee name is left alone.
    html += QStringLiteral(
                "</table><p>发放合计 %1；到手合计 %2；本期预扣合计 %3。</p>"
                "<p>居民个人、同一单位、同一年度；累计余额为负不在本期退税。此测算单不是申报凭证。</p></body></html>")
                .arg(FormatCents(result.grossTotal), FormatCents(result.netTotal), FormatCents(result.taxTotal));
    return html;
}

}   // namespace smarttax
