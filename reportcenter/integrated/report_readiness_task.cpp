#include "reportcenter/integrated/report_readiness_task.h"

#include "reportcenter/integrated/invoice_source_merge.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/import/spreadsheet_workbook.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/statement_import.h"
#include "vavorari/vavorari_parameter_choices.h"

#include <QTemporaryDir>

ReportReadinessTask::ReportReadinessTask(QObject *parent) : QThread(parent) {}

void ReportReadinessTask::run()
{
    if (cancelRequested.load())
        return;
    if (reviewStatements && !request.financialFiles.isEmpty()) {
        QTemporaryDir folder;
        LegacyBusinessVavorariAdapter adapter(folder.path());
        const ReviewOutcome review =
            adapter.Review(QStringLiteral("financial-statements"), request.financialFiles, request.parameters);
        const QStringList &notes = review.summary.statementNotes;
        // Which of the file's sets it took (a month's, the group's, the company
        // its 编制单位 names) is said as the analysis says it.
        QStringList readNotes = review.summary.statementReadNotes;
        if (!review.summary.choiceNote.isEmpty())
            readNotes.prepend(review.summary.choiceNote);
        for (int slot : {0, 1}) {
            moduleReady[slot] = review.ok;
            moduleMessages[slot] = !review.ok              ? review.message
                                   : !notes.isEmpty()     ? StatementNotesMessage(notes)
                                   : !readNotes.isEmpty() ? StatementReadNotesMessage(readNotes)
                                                          : QString();
        }
    }
    if (cancelRequested.load())
        return;
    if (!request.financialFiles.isEmpty()) {
        BusinessWorkbookReader reader;
        SpreadsheetWorkbook all;
        QString error;
        bool read = true;
        for (const QString &path : request.financialFiles) {
            if (cancelRequested.load()) {
                read = false;
                break;
            }
            SpreadsheetWorkbook one;
            // A file of a kind never read names its own suffix, as the
            // closure page says it, not the spreadsheet worker's two.
            error = ClosureUnreadFileMessage(path);
            if (!error.isEmpty() || !reader.ReadWorkbook(path, &one, &error)) {
                read = false;
                break;
            }
            for (int s = 0; s < one.SheetCount(); ++s)
                all.AppendSheet(*one.SheetAt(s));
        }
        // Another entity's statements, without the income statement such
        // bodies never make: the analysis's own refusal, not a missing one.
        if (read && !reviewStatements) {
            const QString refusal = OtherEntityStatementsRefusal(all);
            if (!refusal.isEmpty()) {
                for (int slot : {0, 1}) {
                    moduleReady[slot] = false;
                    moduleMessages[slot] = refusal;
                }
            }
        }
        // The input values of a "company-closure" calculation.
        QMap<QString, double> values;
        QStringList notes;
        QStringList readNotes;
        moduleReady[3] = read && ExtractClosureBalances(all, &values, &error, &notes, &readNotes);
        moduleMessages[3] = !moduleReady[3]        ? error
                            : !notes.isEmpty()     ? StatementNotesMessage(notes)
                            : !readNotes.isEmpty() ? StatementReadNotesMessage(readNotes)
                                                   : QString();
    }
    if (cancelRequested.load())
        return;
    if (!request.purchaseFiles.isEmpty() || !request.salesFiles.isEmpty()) {
        InvoiceDataSet invoices;
        QString error;
        InvoiceSideStats purchase;
        InvoiceSideStats sales;
        moduleReady[2] = ImportInvoiceSources(
            request.purchaseFiles, request.salesFiles, VavorariParametersSummary(request.parameters, QStringLiteral("｜")),
            [this] { return !cancelRequested.load(); }, &invoices, &error, &purchase, &sales);
        if (moduleReady[2]) {
            invoiceNote = invoices.duplicateWarning;
            const int merged = purchase.merged + sales.merged;
            moduleMessages[2] = merged > 0 ? QStringLiteral("已合并重复%1行").arg(merged) : QString();
        } else {
            moduleMessages[2] = error;
        }
    }
}
