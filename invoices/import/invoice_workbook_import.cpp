#include "invoices/import/invoice_workbook_import.h"

#include "invoices/import/invoice_header_policy.h"
#include "invoices/import/invoice_heading_company.h"
#include "invoices/import/invoice_large_table_reader.h"
#include "vavorari/import/quillan_process_workbook_reader.h"
#include "vavorari/import/spreadsheet_workbook.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace {

// The reader is the report centre's script on its runtime: the root the
// report centre is given (QRX_REPORT_RUNTIME_ROOT), else the program's folder.
QString ReaderRuntimeRoot()
{
    const QString root = QProcessEnvironment::systemEnvironment().value(QStringLiteral("QRX_REPORT_RUNTIME_ROOT"));
    return root.isEmpty() ? QCoreApplication::applicationDirPath() : root;
}

// Invoice codes and numbers are digits, at times with Latin letters; a 合计
// or a 制表人：… written into such a column names no invoice.
bool NamesAnInvoice(const QString &text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            return false;
        digit = digit || c.isDigit();
    }
    return digit;
}

// A date typed as a date reaches the sheet as its serial number in the 1900
// date system; the lists' own texts read 2025-01-05 or 2025-01-05 09:30:00.
QString IssueDateText(const WorkbookSheet &sheet, int row, const QMap<QString, int> &columns)
{
    const auto it = columns.constFind(QStringLiteral("issueDate"));
    if (it == columns.cend() || sheet.CellType(row, it.value()) != WorkbookCell::Number)
        return SheetColumnText(sheet, row, columns, QStringLiteral("issueDate"));
    const double serial = sheet.CellNumber(row, it.value());
    if (!(serial >= 1 && serial < 2958466))
        return SheetColumnText(sheet, row, columns, QStringLiteral("issueDate"));
    qint64 days = qint64(std::floor(serial));
    int seconds = int(std::lround((serial - double(days)) * 86400));
    if (seconds == 86400) {
        ++days;
        seconds = 0;
    }
    // Serials up to 60 count from 1899-12-31: 60 is the 1900-02-29 that never was.
    const QString date = QDate(1899, 12, days < 61 ? 31 : 30).addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    return seconds == 0 ? date
                        : date + QLatin1Char(' ') + QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
}

bool NamesNoInvoice(const InvoiceDetailRow &row);

// 合计 as lists write their sums' lines: spaced to align (合 计), with a
// colon, or as 小计, 总计, 累计, 本页合计 and the like; in a row that names
// no invoice, also after the period a register sums (1月小计, 一季度合计),
// in a name cell or the date's.
bool IsSumLine(const InvoiceDetailRow &row)
{
    static const QRegularExpression sum(
        QStringLiteral("^(?:本页|本月|本年|本期|本表|总)?(?:合计|小计|总计|累计)[:：]?$"));
    for (const QString *text : {&row.productName, &row.sellerName, &row.buyerName}) {
        if (sum.match(QString(*text).remove(StatementWhiteSpace())).hasMatch())
            return true;
    }
    if (NamesNoInvoice(row)) {
        for (const QString *text : {&row.productName, &row.sellerName, &row.buyerName, &row.issueDate}) {
            if (IsSumLabel(*text))
                return true;
        }
    }
    return IsTotalRow(row);
}

bool NamesNoInvoice(const InvoiceDetailRow &row)
{
    return !NamesAnInvoice(row.digitalNumber) && !NamesAnInvoice(row.invoiceNumber)
           && !NamesAnInvoice(row.invoiceCode);
}

bool HoldsNothing(const InvoiceDetailRow &row)
{
    for (const QString *text :
         {&row.invoiceCode, &row.invoiceNumber, &row.digitalNumber, &row.sellerTaxId, &row.sellerName,
          &row.buyerTaxId, &row.buyerName, &row.issueDate, &row.taxClassCode, &row.businessType, &row.productName,
          &row.specification, &row.unit, &row.quantityText, &row.unitPriceText, &row.taxRateText, &row.source,
          &row.invoiceType, &row.status, &row.positive, &row.riskLevel, &row.issuer, &row.remarks}) {
        if (!text->isEmpty())
            return false;
    }
    return row.amount == 0 && row.taxAmount == 0 && row.totalAmount == 0;
}

bool IsBareGoodsLine(const InvoiceDetailRow &row)
{
    return NamesNoInvoice(row) && row.sellerTaxId.isEmpty() && row.sellerName.isEmpty() && row.buyerTaxId.isEmpty()
           && row.buyerName.isEmpty() && row.issueDate.isEmpty();
}

void JoinInvoice(InvoiceDetailRow &line, const InvoiceDetailRow &invoice)
{
    line.invoiceCode = invoice.invoiceCode;
    line.invoiceNumber = invoice.invoiceNumber;
    line.digitalNumber = invoice.digitalNumber;
    line.sellerTaxId = invoice.sellerTaxId;
    line.sellerName = invoice.sellerName;
    line.buyerTaxId = invoice.buyerTaxId;
    line.buyerName = invoice.buyerName;
    line.issueDate = invoice.issueDate;
    // The invoice's marks, where the goods line leaves them out: a voided or
    // red-letter invoice's goods lines are voided or red-letter too.
    for (auto field : {&InvoiceDetailRow::businessType, &InvoiceDetailRow::source, &InvoiceDetailRow::invoiceType,
                       &InvoiceDetailRow::status, &InvoiceDetailRow::positive, &InvoiceDetailRow::riskLevel,
                       &InvoiceDetailRow::issuer, &InvoiceDetailRow::remarks}) {
        if ((line.*field).isEmpty())
            line.*field = invoice.*field;
    }
}

}   // namespace

QString SheetColumnText(const WorkbookSheet &sheet, int row, const QMap<QString, int> &columns, const QString &key)
{
    const auto it = columns.constFind(key);
    return it == columns.cend() ? QString() : sheet.CellText(row, it.value()).trimmed();
}

void TakeDigitalNumber(InvoiceDetailRow *row)
{
    static const QRegularExpression digital(QStringLiteral("^\\d{20}$"));
    const QString number = row->invoiceNumber.trimmed();
    if (!row->digitalNumber.trimmed().isEmpty() || !row->invoiceCode.trimmed().isEmpty()
        || !digital.match(number).hasMatch())
        return;
    row->digitalNumber = number;
    row->invoiceNumber.clear();
}

bool MarksVoided(const QString &voidFlag)
{
    static const QStringList marks {QStringLiteral("是"), QStringLiteral("Y"), QStringLiteral("1"),
                                    QStringLiteral("作废"), QStringLiteral("已作废")};
    return marks.contains(voidFlag.trimmed(), Qt::CaseInsensitive);
}

bool IsSumLabel(const QString &text)
{
    // A period before the word: a year (2023年, 2023年度), a month (1月,
    // 一月份, 2023年1月, 2023-01), a quarter (一季度, 第一季度, Q1) or a half.
    static const QRegularExpression label(QStringLiteral(
        "^(?:本页|本月|本年|本期|本表|本季度?|全年|年度|总"
        "|(?:(?:19|20)\\d{2}(?:年度?|[-/.])?)?"
        "(?:第?[1-4一二三四]季度?|[Qq][1-4]|[上下]半年|(?:0?[1-9]|1[0-2]|十[一二]?|[一二三四五六七八九])月份?"
        "|(?<=[-/.])(?:0?[1-9]|1[0-2]))?)"
        "(?:合计|小计|总计|累计)[:：]?$"));
    return label.match(text.normalized(QString::NormalizationForm_KC).remove(StatementWhiteSpace())).hasMatch();
}

QString HeldInvoiceNumber(const QString &text, bool *unheld)
{
    // A number of 16 or more digits shows with an exponent of 15 or more.
    static const QRegularExpression exponent(QStringLiteral("^([0-9])(?:\\.([0-9]+))?[eE]\\+?([0-9]{2,3})$"));
    *unheld = false;
    const QRegularExpressionMatch match = exponent.match(text.trimmed());
    if (!match.hasMatch())
        return text;
    const int power = match.captured(3).toInt();
    const QString digits = match.captured(1) + match.captured(2);
    if (power < 15 || digits.size() > power + 1)
        return text;
    *unheld = true;
    return digits + QString(power + 1 - digits.size(), QLatin1Char('0'));
}

double ReadRowAmount(const QString &text, const char *label, bool tax, InvoiceRowFaults *faults)
{
    double amount = 0;
    if (ReadInvoiceAmount(text, &amount))
        return amount;
    const QString word = text.trimmed();
    if (tax && (word == QStringLiteral("免税") || word == QStringLiteral("不征税")))
        return 0;
    if (faults)
        faults->unreadAmounts << QString::fromUtf8(label) + QStringLiteral("“") + word + QStringLiteral("”");
    return 0;
}

void NoteRowFaults(const InvoiceRowFaults &faults, const QString &place, bool appended, QVector<InvoiceDetailRow> *rows,
                   InvoiceListNotes *notes)
{
    if (!appended)
        return;
    for (const QString &amount : faults.unreadAmounts)
        notes->unreadAmounts << place + amount;
    if (faults.unheldNumbers.isEmpty())
        return;
    notes->unheldRows << place;
    InvoiceDetailRow &row = rows->last();
    for (QString *number : {&row.invoiceCode, &row.invoiceNumber, &row.digitalNumber})
        if (faults.unheldNumbers.contains(*number))
            *number += QStringLiteral("（") + place + QStringLiteral("）");
}

QStringList InvoiceListNoteMessages(const InvoiceListNotes &notes, const QString &list)
{
    // The first places are named; a list of thousands says how many more.
    constexpr int kNamed = 10;
    const auto named = [](const QStringList &places, const QString &separator) {
        return places.mid(0, kNamed).join(separator)
               + (places.size() > kNamed ? QStringLiteral("等 %1 处").arg(places.size()) : QString());
    };
    QStringList messages;
    if (!notes.unreadAmounts.isEmpty())
        messages << QStringLiteral("%1有 %2 处金额无法识别，已按 0 计入，请核对：%3。")
                        .arg(list)
                        .arg(notes.unreadAmounts.size())
                        .arg(named(notes.unreadAmounts, QStringLiteral("；")));
    if (!notes.unheldRows.isEmpty())
        messages << QStringLiteral("%1的发票号码存为数值，超过 15 位的号码已被表格软件截断，无法分辨是哪张发票（%2）；"
                                   "这些行各按一张发票计，请将号码列设为文本后重新导出。")
                        .arg(list, named(notes.unheldRows, QStringLiteral("、")));
    return messages;
}

bool KeepInvoiceRow(const InvoiceDetailRow &row)
{
    if (NamesNoInvoice(row) && row.sellerName.isEmpty() && row.buyerName.isEmpty() && row.productName.isEmpty())
        return false;
    return !IsSumLine(row);
}

void AppendInvoiceLine(QVector<InvoiceDetailRow> *rows, InvoiceDetailRow row, bool *invoiceAbove)
{
    if (!KeepInvoiceRow(row)) {
        if (!HoldsNothing(row))
            *invoiceAbove = false;
        return;
    }
    if (*invoiceAbove && IsBareGoodsLine(row))
        JoinInvoice(row, rows->last());
    *invoiceAbove = !NamesNoInvoice(row);
    rows->append(std::move(row));
}

bool ImportInvoiceWorkbook(const QString &path, QVector<InvoiceDetailRow> *rows, QString *error,
                           QString *headingCompany, InvoiceListSide side, QStringList *notes)
{
    if (notes)
        notes->clear();
    if (headingCompany)
        headingCompany->clear();
    const QString fileName = QFileInfo(path).fileName();
    SpreadsheetWorkbook workbook;
    {
        const std::unique_ptr<FinancialWorkbookReader> reader = MakeDefaultSpreadsheetReader();
        if (!reader->ReadWorkbook(path, &workbook, error)) {
            const QString suffix = QFileInfo(path).suffix().toLower();
            // Too large for the worker's answer: the report centre's reader
            // streams the table instead.
            if (reader->HitResourceLimit() && (suffix == QLatin1String("xlsx") || suffix == QLatin1String("xls")))
                return ReadLargeInvoiceTable(path, ReaderRuntimeRoot(), rows, error, side, notes);
            return false;
        }
    }
    InvoiceHeaderMatch match;
    QString shortfall;
    if (!RecognizeInvoiceHeader(workbook, &match, &shortfall, side)) {
        *error = shortfall.isEmpty() ? QStringLiteral("%1 未找到包含发票号码、开票日期和金额的明细表").arg(fileName)
                                     : fileName + QLatin1Char(' ') + shortfall;
        return false;
    }
    const WorkbookSheet &sheet = *workbook.SheetAt(match.sheetIndex);
    const int before = rows->size();
    bool invoiceAbove = false;
    InvoiceListNotes found;
    for (int r = match.lastHeaderRow + 1; r < sheet.LastRow(); ++r) {
        InvoiceRowFaults faults;
        InvoiceDetailRow row = BuildInvoiceRow(
            match.columns,
            [&](const QString &key) {
                return key == QLatin1String("issueDate") ? IssueDateText(sheet, r, match.columns)
                                                         : SheetColumnText(sheet, r, match.columns, key);
            },
            &faults);
        const int count = rows->size();
        AppendInvoiceLine(rows, std::move(row), &invoiceAbove);
        NoteRowFaults(faults, QStringLiteral("第%1行").arg(r + 1), rows->size() > count, rows, &found);
    }
    if (rows->size() == before) {
        *error = QStringLiteral("%1 未读取到有效发票明细").arg(fileName);
        return false;
    }
    if (headingCompany)
        *headingCompany = InvoiceHeadingCompany(sheet, match.headerRow, side);
    if (notes)
        *notes = InvoiceListNoteMessages(found, QStringLiteral("%1 工作表“%2”").arg(fileName, sheet.Name()));
    return true;
}
