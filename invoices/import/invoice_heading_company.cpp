/*
 * Finds the company named in the lines above an invoice table. The search goes through those rows
 * from the top, left to right, takes the text behind a label that fits the import side, and passes
 * it to NamedCompany, which cuts and cleans it or turns it down. The first value accepted ends the
 * search. AgreedHeadingCompany then reduces the results of several sheets or lists to one name.
 */
#include "invoices/import/invoice_heading_company.h"

#include "invoices/import/invoice_detail_row.h"
#include "vavorari/import/workbook_sheet.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QRegularExpression>

namespace {

// An empty result means that the text names nobody, and the caller goes on to the next label.
QString NamedCompany(QString value)
{
    static const QRegularExpression taxId(QStringLiteral("(?:纳税人识别号|统一社会信用代码|税号)\\s*[:：]"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression han(QStringLiteral("\\p{Han}"), QRegularExpression::UseUnicodePropertiesOption);
    // A period or a number where the name should stand names nobody.
    static const QRegularExpression dateOrNumber(QStringLiteral("^[0-9年月日季第期至一二三四./~—\\-\\s]+$"));
    // The cut comes before the cleaning, so "甲公司 税号：123" is cleaned as "甲公司 " without the number.
    const QRegularExpressionMatch cut = taxId.match(value);
    if (cut.hasMatch())
        value.truncate(cut.capturedStart());
    value = CleanCompanyName(value);
    // A name needs at least one Han character, which "2024年1月" has too, so text made up of date
    // characters alone is turned down separately.
    return value.contains(han) && !dateOrNumber.match(value).hasMatch() ? value : QString();
}

}   // namespace

QString InvoiceHeadingCompany(const WorkbookSheet &sheet, int headerRow, InvoiceListSide side)
{
    // With MultilineOption a label may open any line of a cell, not just the first, and the
    // captured value ends at the line break.
    const auto labelled = [](const char *labels) {
        return QRegularExpression(QStringLiteral("^\\s*(?:%1)\\s*[:：]\\s*(.*)$").arg(QString::fromUtf8(labels)),
                                  QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::MultilineOption);
    };
    static const QRegularExpression any = labelled("编制单位|纳税人名称|企业名称");
    static const QRegularExpression sales = labelled("编制单位|纳税人名称|企业名称|销方名称|销售方名称");
    static const QRegularExpression purchase = labelled("编制单位|纳税人名称|企业名称|购方名称|购买方名称");
    const QRegularExpression &label =
        side == InvoiceListSide::Sales ? sales : side == InvoiceListSide::Purchase ? purchase : any;
    // A headerRow of 0 or less leaves no rows to search and gives an empty result.
    for (int row = 0; row < headerRow && row < sheet.LastRow(); ++row) {
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            const QRegularExpressionMatch match = label.match(sheet.CellText(row, column));
            if (!match.hasMatch())
                continue;
            // Trimming makes a value of blanks count as empty, which sends the search on to the
            // cells at the right.
            QString value = match.captured(1).trimmed();
            // A label in a cell of its own names the company in the next one.
            for (int next = column + 1; value.isEmpty() && next < sheet.LastColumn(); ++next)
                value = sheet.CellText(row, next).trimmed();
            const QString company = NamedCompany(value);
            if (!company.isEmpty())
                return company;
        }
    }
    return QString();
}

QString AgreedHeadingCompany(const QStringList &companies)
{
    QString agreed;
    for (const QString &company : companies) {
        if (company.isEmpty())
            continue;
        // The first name given is returned as it was written; the normalized forms serve the
        // comparison only.
        if (agreed.isEmpty())
            agreed = company;
        else if (NormalizeCompanyText(company) != NormalizeCompanyText(agreed))
            return QString();
    }
    return agreed;
}
