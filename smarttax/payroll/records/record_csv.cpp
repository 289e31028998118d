/*
 * Converts between tables and CSV text. Both writers, the input template and the export of HTML
 * tables, build their lines with CsvLine, which escapes each cell, and put the byte order mark
 * before the UTF-8 bytes. ParseCsvText goes the other way in one pass over the characters and
 * returns cells as they stand, without trimming and without taking off an apostrophe that
 * EscapeCsvCell added. NormalizeHeaderText gives the form in which header texts are compared.
 */
#include "smarttax/payroll/records/record_csv.h"

#include "smarttax/engine/scenario_records.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace smarttax {

namespace {

// Lets spreadsheet programs recognise the file as UTF-8; without it Chinese text may be decoded in
// the local code page.
const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QString kLineEnd = QStringLiteral("\r\n");

bool StartsLikeFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    // The full-width equals sign and the tab are taken as formula starts by
    // some spreadsheet programs too.
    if (first == QLatin1Char('\t') || first == QChar(0xFF1D))
        return true;
    if (!QStringLiteral("=+@-").contains(first))
        return false;
    // Keeps negative numbers usable as numbers: "-12.50" and "-5%" stay as they are, while "-1+2"
    // and also "+5" count as formulas.
    static const QRegularExpression plainNumber(QStringLiteral("^-?[0-9]+(?:\\.[0-9]+)?%?$"));
    return !plainNumber.match(text).hasMatch();
}

QString CsvLine(const QStringList &cells)
{
    QStringList escaped;
    escaped.reserve(cells.size());
    for (const QString &cell : cells)
        escaped.append(EscapeCsvCell(cell));
    return escaped.join(QLatin1Char(',')) + kLineEnd;
}

QString TableCellText(const QTextTableCell &cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    // Qt separates paragraphs in a selection with U+2029. As a line feed inside the quoted cell
    // the break stays within the CSV cell.
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return text;
}

void AppendTable(QTextTable *table, QString *out)
{
    for (int row = 0; row < table->rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            // cellAt returns the same merged cell for every position it covers. Its text is
            // written only at the top left one and the others stay empty, so a title over three
            // columns gives one text and two empty cells and later columns keep their place.
            const bool starts = cell.isValid() && cell.row() == row && cell.column() == column;
            cells.append(starts ? TableCellText(cell) : QString());
        }
        out->append(CsvLine(cells));
    }
    out->append(kLineEnd);
}

// Tables are frames too and may sit inside plain frames, so the search descends through those in
// document order and stops at each table.
void AppendFrameTables(QTextFrame *frame, QString *out)
{
    const QList<QTextFrame *> children = frame->childFrames();
    for (QTextFrame *child : children) {
        if (auto table = qobject_cast<QTextTable *>(child))
            AppendTable(table, out);
        else
            AppendFrameTables(child, out);
    }
}

}   // namespace

QString EscapeCsvCell(const QString &text)
{
    QString cell = text;
    // Tested on the raw text, before quotes are added. The text =A"1 is written as "'=A""1".
    if (StartsLikeFormula(cell))
        cell.prepend(QLatin1Char('\''));
    cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

QString NormalizeHeaderText(const QString &text)
{
    // Every white space, also the ideographic and the no-break space.
    static const QRegularExpression noise(QStringLiteral("[\\s（）()]|必填|选填|元"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    // The noise goes wherever it stands, not just at the ends. "万元" shrinks to "万", so a check of
    // the money unit has to use the raw text.
    QString normalized = text;
    normalized.remove(noise);
    return normalized;
}

bool ParseCsvText(const QString &text, TextTable *table, QString *message)
{
    const QString badFormat = QStringLiteral("CSV 引号或分隔格式无效。");
    TextTable rows;
    QStringList row;
    QString cell;
    bool inQuotes = false;
    // Set between a closing quote and the next separator. It is needed besides the cell text
    // because a quoted cell may be empty, and even then nothing may follow its closing quote.
    bool closedQuote = false;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one quote character, so "a""b" reads as
                // a"b. The second one is skipped so that it does not close the cell.
                if (i + 1 < length && text.at(i + 1) == QLatin1Char('"')) {
                    cell.append(c);
                    ++i;
                } else {
                    inQuotes = false;
                    closedQuote = true;
                }
            } else {
                cell.append(c);
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            row.append(cell);
            cell.clear();
            closedQuote = false;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // An empty line becomes a row with one empty cell, so it still counts in the row
            // numbers of later messages.
            row.append(cell);
            rows.append(row);
            row.clear();
            cell.clear();
            closedQuote = false;
            if (c == QLatin1Char('\r') && i + 1 < length && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('"')) {
            // A quote may open a cell only as its first character; ab"c is refused.
            if (!cell.isEmpty() || closedQuote) {
                *message = badFormat;
                return false;
            }
            inQuotes = true;
        } else {
            if (closedQuote) {
                *message = badFormat;
                return false;
            }
            cell.append(c);
        }
    }
    if (inQuotes) {
        *message = QStringLiteral("CSV 引号未闭合。");
        return false;
    }
    // Takes in a last line without a line end. After a final line end both are empty and no extra
    // row appears.
    if (!cell.isEmpty() || !row.isEmpty()) {
        row.append(cell);
        rows.append(row);
    }
    *table = rows;
    return true;
}

QByteArray BuildRecordTemplateCsv(const SmartTaxScenario &scenario)
{
    QStringList header {QStringLiteral("姓名")};
    QStringList example {QString()};
    for (const ScenarioField &field : scenario.extraFields) {
        header.append(field.label);
        if (field.kind == FieldKind::Choice) {
            QString option;
            // The example shows the option's text, not its number; the import looks up the same
            // text in options. Without a match for the default the cell stays empty.
            for (int i = 0; i < field.optionValues.size() && i < field.options.size(); ++i) {
                if (field.optionValues.at(i) == field.defaultValue) {
                    option = field.options.at(i);
                    break;
                }
            }
            example.append(option);
        } else {
            // Always a decimal point and no group separators, whatever the system locale, which is
            // the notation ReadPlainNumber accepts.
            example.append(QString::number(field.defaultValue, 'f', 2));
        }
    }
    return kByteOrderMark + (CsvLine(header) + CsvLine(example)).toUtf8();
}

QByteArray HtmlTablesToCsv(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QString out;
    AppendFrameTables(document.rootFrame(), &out);
    return kByteOrderMark + out.toUtf8();
}

}   // namespace smarttax
