#include "vavorari/statement_import/statement_company_columns.h"

#include "vavorari/import/statement_company_heading.h"
#include "vavorari/statement_import/statement_extents.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_issuer.h"
#include "vavorari/statement_import/statement_sheet_parts.h"

#include <QMap>

#include <algorithm>
#include <limits>

namespace {

// A company's name alone heading its columns.
bool IsCompanyHeading(const QString &words)
{
    QString rest;
    return !ReadCompanyHeading(words, &rest).isEmpty() && rest.isEmpty();
}

// The amount heading a company's name is joined to (甲有限公司期末余额 gives
// 期末余额); empty for any other words.
QString AfterTheCompany(const QString &words)
{
    QString rest;
    ReadCompanyHeading(words, &rest);
    return rest;
}

// A company's columns: on each side of a two-sided sheet those its name
// heads, up to the next company's name or label column.
struct CompanyColumns
{
    QString company;
    QList<QPair<int, int>> spans;  // [first, end)

    bool Holds(int column) const
    {
        return std::any_of(spans.begin(), spans.end(),
                           [column](const QPair<int, int> &span) { return column >= span.first && column < span.second; });
    }
};

// Whether a row holds no words the statement reads outside its label
// columns: a blank row, or the label column's heading on a line of its own
// (Items between the companies and 项目 in a bilingual print).
bool NoWordsBesideLabels(const WorkbookSheet &sheet, int row, const StatementHeadingRows &heading)
{
    for (int column = 0; column < sheet.LastColumn(); ++column) {
        if (!heading.labelColumns.contains(column) && !StatementScanText(sheet, row, column).isEmpty())
            return false;
    }
    return true;
}

// The companies heading the statement's amount columns, left to right by
// their first column; a company whose name heads no amount heading of its
// own left out.
// The companies' names may stand on a row of their own right above the
// heading rows (or over such a row), each merged over its columns: a row of
// names alone.
int CompaniesRow(const WorkbookSheet &sheet, const StatementHeadingRows &heading)
{
    int above = heading.first - 1;
    while (heading.Found() && above >= 0 && NoWordsBesideLabels(sheet, above, heading))
        --above;
    if (!heading.Found() || above < 0)
        return heading.first;
    int names = 0;
    for (int column = 0; column < sheet.LastColumn(); ++column) {
        const QString words = StatementScanText(sheet, above, column);
        if (words.isEmpty())
            continue;
        if (!IsCompanyHeading(words))
            return heading.first;
        ++names;
    }
    return names >= 2 ? above : heading.first;
}

// The company's name alone over its columns, or joined to each amount
// heading of its own.
QList<CompanyColumns> CompanyHeadings(const WorkbookSheet &sheet, const StatementHeadingRows &heading, int from)
{
    QMap<int, QString> named;  // column -> company
    for (int row = from; heading.Found() && row < heading.end; ++row) {
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            const QString words = StatementScanText(sheet, row, column);
            const QString company = ReadCompanyHeading(words);
            if (!heading.labelColumns.contains(column) && !company.isEmpty())
                named.insert(column, company);
        }
    }
    const auto headsAmounts = [&](int first, int end) {
        for (int row = heading.first; row < heading.end; ++row) {
            for (int c = first; c < end; ++c) {
                if (IsAmountHeading(StatementScanText(sheet, row, c)))
                    return true;
            }
        }
        return false;
    };
    QList<CompanyColumns> out;
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        int end = std::next(it) != named.cend() ? std::next(it).key() : int(sheet.LastColumn());
        for (const int label : heading.labelColumns) {
            if (label > it.key() && label < end)
                end = label;
        }
        if (!headsAmounts(it.key(), end))
            continue;
        auto company = std::find_if(out.begin(), out.end(),
                                    [&it](const CompanyColumns &known) { return known.company == it.value(); });
        if (company == out.end()) {
            out.append({it.value(), {}});
            company = out.end() - 1;
        }
        company->spans.append({it.key(), end});
    }
    return out;
}

struct IssuerCell
{
    QString name;
    int row = -1;
    int column = -1;
};

// The issuer the rows above the headings name (the title, 编制单位), and its
// cell; the last naming cell, as the extractions read it.
IssuerCell IssuerAbove(const WorkbookSheet &sheet, int headingRow)
{
    StatementIssuer issuer;
    IssuerCell out;
    for (const auto &position : sheet.CellPositions()) {
        if (position.first >= headingRow)
            break;
        if (issuer.Add(position.first, sheet.CellText(position.first, position.second))) {
            out.row = position.first;
            out.column = position.second;
        }
    }
    out.name = issuer.Found() ? issuer.Name() : QString();
    return out;
}

} // namespace

QList<CompanyStatement> SplitCompanyColumns(const WorkbookSheet &sheet)
{
    const StatementSheetKind kind = ClassifyStatementSheet(sheet);
    const StatementHeadingRows heading = ReadStatementHeadingRows(sheet, kind);
    const int from = CompaniesRow(sheet, heading);
    const QList<CompanyColumns> companies = CompanyHeadings(sheet, heading, from);
    // One company's name joined to its own headings names the sheet's
    // company; its headings are read without it.
    const bool joined = companies.size() == 1 && std::any_of(companies.first().spans.begin(), companies.first().spans.end(), [&](const QPair<int, int> &span) {
        for (int row = from; row < heading.end; ++row) {
            for (int column = span.first; column < span.second; ++column) {
                if (!AfterTheCompany(StatementScanText(sheet, row, column)).isEmpty())
                    return true;
            }
        }
        return false;
    });
    if (companies.size() < 2 && !joined)
        return {};
    const IssuerCell issuer = IssuerAbove(sheet, from);
    QList<CompanyStatement> out;
    for (const CompanyColumns &company : companies) {
        CompanyStatement statement;
        statement.company = company.company;
        statement.issuer = !issuer.name.isEmpty() && issuer.name == company.company;
        WorkbookSheet view(sheet.Name(), sheet.LastRow(), sheet.LastColumn());
        for (const auto &position : sheet.CellPositions()) {
            const int row = position.first;
            const int column = position.second;
            const bool others = std::any_of(companies.begin(), companies.end(), [&](const CompanyColumns &other) {
                return &other != &company && other.Holds(column);
            });
            if (others && row >= from)
                continue;
            WorkbookCell cell = *sheet.FindCell(row, column);
            // Its own headings without its name, as a statement of one heads them.
            const QString own = row >= from ? AfterTheCompany(StatementScanText(sheet, row, column)) : QString();
            if (!own.isEmpty()) {
                cell.type = WorkbookCell::Text;
                cell.text = own;
            }
            // The other company's view names it where the file names its issuer.
            if (row == issuer.row && column == issuer.column && !statement.issuer) {
                cell.type = WorkbookCell::Text;
                cell.text = cell.text.contains(issuer.name) ? QString(cell.text).replace(issuer.name, company.company)
                                                            : QStringLiteral("编制单位：") + company.company;
            }
            view.SetCell(row, column, cell);
        }
        statement.sheet = view;
        out.append(statement);
    }
    return out;
}

QString CompaniesText(const QStringList &companies)
{
    QStringList quoted;
    for (const QString &company : companies)
        quoted << QStringLiteral("“%1”").arg(company);
    return quoted.join(QStringLiteral("、"));
}
