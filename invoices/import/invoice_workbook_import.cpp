#include "invoices/import/invoice_workbook_import.h"

#include "invoices/import/invoice_header_policy.h"
#include "invoices/import/invoice_large_table_reader.h"
#include "vavorari/import/quillan_process_workbook_reader.h"
#include "vavorari/import/spreadsheet_workbook.h"

#include <QCoreApplication>
#include <QFileInfo>

QString SheetColumnText(const WorkbookSheet &sheet, int row, const QMap<QString, int> &columns, const QString &key)
{
    const auto it = columns.constFind(key);
    return it == columns.cend() ? QString() : sheet.CellText(row, it.value()).trimmed();
}

bool KeepInvoiceRow(const InvoiceDetailRow &row)
{
    if (InvoiceIdentityKey(row).isEmpty() && row.sellerName.isEmpty() && row.buyerName.isEmpty()
        && row.productName.isEmpty())
        return false;
    return !IsTotalRow(row);
}

bool ImportInvoiceWorkbook(const QString &path, QVector<InvoiceDetailRow> *rows, QString *error)
{
    const QString fileName = QFileInfo(path).fileName();
    SpreadsheetWorkbook workbook;
    {
        const std::unique_ptr<FinancialWorkbookReader> reader = MakeDefaultSpreadsheetReader();
        if (!reader->ReadWorkbook(path, &workbook, error)) {
            const QString suffix = QFileInfo(path).suffix().toLower();
            // Too large for the worker's answer: the report centre's reader
            // streams the table instead.
            if (reader->HitResourceLimit() && (suffix == QLatin1String("xlsx") || suffix == QLatin1String("xls")))
                return ReadLargeInvoiceTable(path, QCoreApplication::applicationDirPath(), rows, error);
            return false;
        }
    }
    InvoiceHeaderMatch match;
    if (!RecognizeInvoiceHeader(workbook, &match)) {
        *error = QStringLiteral("%1 未找到包含发票号码、开票日期和金额的明细表").arg(fileName);
        return false;
    }
    const WorkbookSheet &sheet = *workbook.SheetAt(match.sheetIndex);
    const int before = rows->size();
    for (int r = match.headerRow + 1; r < sheet.LastRow(); ++r) {
        InvoiceDetailRow row =
            BuildInvoiceRow([&](const QString &key) { return SheetColumnText(sheet, r, match.columns, key); });
        if (KeepInvoiceRow(row))
            rows->append(std::move(row));
    }
    if (rows->size() == before) {
        *error = QStringLiteral("%1 未读取到有效发票明细").arg(fileName);
        return false;
    }
    return true;
}
