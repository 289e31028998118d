#pragma once

// The product's entry points the dumper calls, each behind one small
// function: the dumper is also built in the checkout of an older commit,
// so whatever changes signature later is mended here alone.

#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/vavorari_types.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QMap>
#include <QString>
#include <QStringList>

// The settings every input is analysed with (the readings do not depend
// on them).
VavorariParameters ReadingParameters();

// ImportFinancialStatements over the files with the user's reader.
struct ImportReading {
    bool ok = false;
    QString error;
    QList<FinancialStatementSet> sets;
};
ImportReading ReadImport(const QStringList &files);

// The analysis worker's check and review of the files, as the statement
// analysis page starts them.
struct CheckReading {
    bool validated = false;
    QString validateMessage;
    bool previewed = false;
    FinancialPreviewData preview;
    bool reviewed = false;
    QString reviewMessage;   // the failure when not reviewed
    VavorariSummary summary;
};
CheckReading ReadCheck(const QStringList &files);

// The company-closure page's 导入财报 dialog over one file.
struct ClosureReading {
    bool ok = false;
    QString error;
    QMap<QString, double> values;
    QStringList notes;
    QStringList readNotes;
};
ClosureReading ReadClosure(const QString &file);

// The report centre's readiness of the analysis (slot 0) and of the
// closing balances (slot 3) over the files.
struct ReadinessReading {
    bool analysisReady = false;
    QString analysisMessage;
    bool closureReady = false;
    QString closureMessage;
};
ReadinessReading ReadReadiness(const QStringList &files);




// One side's invoices as an analysis counts them.
struct InvoiceFigures {
    bool ok = false;
    QString error;
    int rows = 0;
    int invoices = 0;
    double amount = 0;
    double tax = 0;
    double gross = 0;
    QMap<QString, double> byCounterparty;
};

// The invoice page's import of one list on its side ("purchase" or
// "sales"): the preview the page shows, the check of 生成, the analysis's
// rows; and the report centre's merge of the list alone on that side.
struct InvoiceListReading {
    bool previewed = false;
    QString previewMessage;
    int previewLines = 0;
    int previewVoided = 0;   // lines marked 作废
    bool validated = false;
    QString validateMessage;
    InvoiceFigures prepared;
    InvoiceFigures merged;
};
InvoiceListReading ReadInvoiceList(const QString &side, const QString &file);

// The report centre's merge of a folder's lists, each side's figures.
QPair<InvoiceFigures, InvoiceFigures> MergeInvoiceLists(const QStringList &purchase, const QStringList &sales);

// The payslip page over one payroll book: its status, whether it asked for
// the name and address columns (answered with the columns it presets, the
// first other column for a box it leaves open), the sheet's columns and each row (its
// cells under those columns, ticked, its address and status), and the
// payslips the page's send request makes (the script's answer).
struct PayrollRow {
    QString name;
    QString address;
    QString status;
    bool ticked = false;
    QStringList cells;
};
struct PayrollReading {
    QString status;
    bool asked = false;
    QStringList headers;
    QList<PayrollRow> rows;
    QJsonObject prepared;
};
PayrollReading ReadPayroll(const QString &file);

// The report centre's 选择文件夹 over a folder: the batch script's import
// run with the runtime below runtimeRoot, its answer as the script gives it,
// and over the copies it chose (checked: it chose statements) the
// readiness and the analysis import of the statements, and the merge of
// each side's lists.
struct FolderReading {
    bool ok = false;
    QString error;
    QJsonObject answer;
    bool checked = false;
    ReadinessReading readiness;
    ImportReading imported;
    QPair<InvoiceFigures, InvoiceFigures> lists;
};
FolderReading ReadReportFolder(const QString &runtimeRoot, const QString &folder);

// The invoice batch (票据处理) over one invoice PDF, or an OFD converted by
// its "OFD 格式转 PDF" first, as the user adds it: the record the
// recognition gives of it, or the job's failure.
struct InvoiceBatchReading {
    bool ok = false;
    QString error;
    QJsonObject record;
};
InvoiceBatchReading ReadInvoiceBatch(const QString &file);
