/*
 * Runs the product's own import, check, batch and page code over given files and copies the
 * outcome into plain structs for the dumper to print or compare. A failure comes back as a false
 * flag, a message or an empty value inside the struct, so a caller has to look at those before the
 * figures. The statement and invoice readers call adapters, workers and tasks directly, while the
 * payslip and invoice batch readers first lay out a temporary runtime folder and then turn the
 * event loop until the job ends. The folder reader builds on the others, passing the copies a
 * script chose to the readiness, import and merge readers.
 */
#include "tools/readings_dump/reading_paths.h"

#include "invoices/batch/invoice_batch_tasks.h"
#include "invoices/import/invoice_import.h"
#include "payslips/payslip_panel.h"
#include "reportcenter/batch/report_batch_task.h"
#include "reportcenter/integrated/invoice_source_merge.h"
#include "reportcenter/integrated/report_readiness_task.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_worker.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_import/closure_balance_import_dialog.h"
#include "vavorari/statement_import/statement_import.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString kStatementsModule = QStringLiteral("financial-statements");
const QString kInvoicesModule = QStringLiteral("purchase-sales-invoices");

// Sets ok without looking at the stats, so call it only once the import that filled them has
// succeeded. The struct it returns has an empty error, which is why callers store their error text
// after this call and not before.
InvoiceFigures FiguresOf(const InvoiceDirectionStats &stats)
{
    InvoiceFigures figures;
    figures.ok = true;
    figures.rows = stats.rowCount;
    figures.invoices = stats.invoiceCount;
    figures.amount = stats.amountTotal;
    figures.tax = stats.taxTotal;
    figures.gross = stats.grossTotal;
    figures.byCounterparty = stats.amountByCounterparty;
    return figures;
}

// Events until done says so; the dumper's caller bounds the time.
template <typename Done>
void WaitUntil(Done done)
{
    // The test comes before the first round of events, so a condition that already holds returns
    // at once without running any handler.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

} // namespace

VavorariParameters ReadingParameters()
{
    VavorariParameters parameters;
    parameters.industry = QStringLiteral("manufacturing");
    parameters.taxpayerType = QStringLiteral("general");
    parameters.enterpriseSize = QStringLiteral("small-micro");
    parameters.region = QStringLiteral("urban");
    return parameters;
}

ImportReading ReadImport(const QStringList &files)
{
    ImportReading reading;
    BusinessWorkbookReader reader;
    // The reader is a local the import only borrows for this call. Look at ok before using sets,
    // which hold whatever the import left there.
    reading.ok = ImportFinancialStatements(files, &reading.sets, &reading.error, &reader);
    return reading;
}

CheckReading ReadCheck(const QStringList &files)
{
    CheckReading reading;
    // Declared before the worker, so it is destroyed after it and the report folder is still there
    // while the worker goes away.
    QTemporaryDir reports;
    BusinessVavorariWorker worker(new LegacyBusinessVavorariAdapter(reports.path()));
    // The handlers are connected before the first call because validated is tested straight after
    // Validate, with no event loop turned in between. A signal that does not arrive leaves its
    // flag false.
    QObject::connect(&worker, &BusinessVavorariWorker::ValidationFinished,
                     [&reading](const QString &, qulonglong, bool passed, const QString &message) {
                         reading.validated = passed;
                         reading.validateMessage = message;
                     });
    QObject::connect(&worker, &BusinessVavorariWorker::FinancialPreviewReady,
                     [&reading](const QString &, qulonglong, const FinancialPreviewData &preview) {
                         reading.previewed = true;
                         reading.preview = preview;
                     });
    QObject::connect(&worker, &BusinessVavorariWorker::VavorariReady,
                     [&reading](const QString &, qulonglong, const VavorariSummary &summary) {
                         reading.reviewed = true;
                         reading.summary = summary;
                     });
    // This connection is already live during Validate, so a failure signalled there would be kept
    // here too.
    QObject::connect(&worker, &BusinessVavorariWorker::GenerationFailed,
                     [&reading](const QString &, qulonglong, const QString &message) {
                         reading.reviewMessage = message;
                     });
    worker.Validate(kStatementsModule, 1, files, ReadingParameters());
    // Files that fail the check are not reviewed. A false reviewed with an empty reviewMessage can
    // therefore mean the review was not tried, and validateMessage is then the text to read.
    if (reading.validated)
        worker.Review(kStatementsModule, 2, files, ReadingParameters());
    return reading;
}

ClosureReading ReadClosure(const QString &file)
{
    ClosureReading reading;
    ClosureBalanceImportDialog dialog;
    // A refused start returns here, with a text in brackets to tell it from the dialog's own
    // errors. Going on would read the result of a dialog that did nothing.
    if (!dialog.StartRead(file)) {
        reading.error = QStringLiteral("(the dialog started no read)");
        return reading;
    }
    while (dialog.IsReading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Nobody presses a button here: a QDialog's result starts as Rejected, so ok is true only if
    // the dialog accepted itself by the time it stopped reading. The error and the notes are
    // copied in both cases.
    reading.ok = dialog.result() == QDialog::Accepted;
    reading.error = dialog.ErrorText();
    reading.values = dialog.Values();
    reading.notes = dialog.Notes();
    reading.readNotes = dialog.ReadNotes();
    return reading;
}

ReadinessReading ReadReadiness(const QStringList &files)
{
    ReportReadinessTask task;
    task.request.financialFiles = files;
    task.request.parameters = ReadingParameters();
    task.reviewStatements = true;
    task.start();
    // Blocks until the task has ended, so the fields below are read after its last write and need
    // no lock.
    task.wait();
    ReadinessReading reading;
    // value() gives false or an empty text for a slot the task did not fill, so a missing slot
    // reads as not ready.
    reading.analysisReady = task.moduleReady.value(0);
    reading.analysisMessage = task.moduleMessages.value(0);
    reading.closureReady = task.moduleReady.value(3);
    reading.closureMessage = task.moduleMessages.value(3);
    return reading;
}

FolderReading ReadReportFolder(const QString &runtimeRoot, const QString &folder)
{
    FolderReading reading;
    // Shared, since the script run is handed the same folder. This function's hold ends on return,
    // so paths in reading.answer may by then name deleted copies; work on the files has to be done
    // in here.
    const auto staging = std::make_shared<QTemporaryDir>();
    const QJsonObject request {{QStringLiteral("sources"), QJsonArray {folder}},
                               {QStringLiteral("preserveChoices"), false}};
    reading.ok = RunReportBatchScript(request, runtimeRoot, staging, [] { return true; }, &reading.answer,
                                      &reading.error, [](const QJsonObject &) {});
    // The copies it chose lie in the staging folder: read while it stays.
    const QJsonObject paths = reading.answer.value(QStringLiteral("selection")).toObject()
                                  .value(QStringLiteral("vavorariPaths")).toObject();
    // A role the answer lacks, or a failed run's empty answer, gives an empty list.
    const auto chosen = [&paths](const char *role) {
        QStringList files;
        for (const QJsonValue &path : paths.value(QLatin1String(role)).toArray())
            files << path.toString();
        return files;
    };
    const QStringList financial = chosen("financial");
    // checked stays false both when the script failed and when it chose no statements; ok tells
    // the two apart.
    if (reading.ok && !financial.isEmpty()) {
        reading.checked = true;
        reading.readiness = ReadReadiness(financial);
        reading.imported = ReadImport(financial);
    }
    // Runs even when both lists are empty, so what a folder without invoices gives is up to the
    // merge.
    if (reading.ok)
        reading.lists = MergeInvoiceLists(chosen("purchase"), chosen("sales"));
    return reading;
}

InvoiceListReading ReadInvoiceList(const QString &side, const QString &file)
{
    // A side other than "purchase" is taken as sales, with no error for a misspelt one.
    const bool purchase = side == QLatin1String("purchase");
    // The position carries the side: purchase first, sales second, the unused one empty. For
    // "sales" and a.xlsx this is {"", "a.xlsx"}. The steps below run whether or not an earlier one
    // passed, so their results can be compared.
    const QStringList paths {purchase ? file : QString(), purchase ? QString() : file};
    InvoiceListReading reading;
    QTemporaryDir reports;
    LegacyBusinessVavorariAdapter adapter(reports.path());
    const InvoicePreviewOutcome preview = adapter.PreviewInvoices(paths);
    reading.previewed = preview.passed;
    reading.previewMessage = preview.message;
    reading.previewLines = purchase ? preview.preview.purchaseCount : preview.preview.salesCount;
    // Adds 1 for a row whose cell 10 holds the mark and 0 otherwise; a row too short to have that
    // cell counts as 0. Three rows with two marked give 2.
    for (const QStringList &row : purchase ? preview.preview.purchaseRows : preview.preview.salesRows)
        reading.previewVoided += row.value(10).contains(QStringLiteral("作废"));
    VavorariParameters parameters = ReadingParameters();
    const ValidationOutcome validation = adapter.Validate(kInvoicesModule, paths, parameters);
    reading.validated = validation.passed;
    reading.validateMessage = validation.message;
    InvoiceDataSet data;
    QString error;
    if (PrepareInvoiceVavorari(paths.at(0), paths.at(1), QString(), data, error))
        reading.prepared = FiguresOf(purchase ? data.purchaseStats : data.salesStats);
    // Has to follow FiguresOf, whose result replaces the whole struct and would wipe the error.
    reading.prepared.error = error;
    // Here the unused side is an empty list, not a list holding an empty path as above.
    const QPair<InvoiceFigures, InvoiceFigures> merged =
        MergeInvoiceLists(purchase ? QStringList {file} : QStringList(), purchase ? QStringList() : QStringList {file});
    reading.merged = purchase ? merged.first : merged.second;
    return reading;
}

// Both sides are imported in one call and share its fate: if it fails, neither side has figures
// and both carry the same error. If it succeeds, both are ok, even a side that was given no files.
QPair<InvoiceFigures, InvoiceFigures> MergeInvoiceLists(const QStringList &purchase, const QStringList &sales)
{
    InvoiceDataSet data;
    QString error;
    QPair<InvoiceFigures, InvoiceFigures> figures;
    if (ImportInvoiceSources(purchase, sales, QString(), [] { return true; }, &data, &error)) {
        figures.first = FiguresOf(data.purchaseStats);
        figures.second = FiguresOf(data.salesStats);
    }
    figures.first.error = figures.second.error = error;
    return figures;
}

namespace {

// The payslip page's runtime: the system's Python, this build's spreadsheet
// worker and the table of rows that list nothing; false where a piece is
// not there.
bool LayOutPayslipRuntime(const QTemporaryDir &runtime)
{
    // The one optional piece: without it in the source tree the layout still succeeds, but a copy
    // that fails fails the whole layout.
    const QString labels = QStringLiteral(QRX_READINGS_SOURCE_ROOT "/common/total_row_labels.json");
    // The chain stops at the first failure. The folder has to come first, since the interpreter's
    // link is made inside it.
    return QDir().mkpath(runtime.filePath(QStringLiteral("runtime/python")))
        && QFile::link(QStringLiteral("/usr/bin/python3"), runtime.filePath(QStringLiteral("runtime/python/python")))
        && QFile::link(qEnvironmentVariable("QRX_SHEETLYNX_PATH"), runtime.filePath(QStringLiteral("sheetlynx")))
        && QFile::copy(QStringLiteral(":/payslip/payslip_worker.py"), runtime.filePath(QStringLiteral("payslip_worker.py")))
        && (!QFile::exists(labels) || QFile::copy(labels, runtime.filePath(QStringLiteral("total_row_labels.json"))));
}

// The script's answer to the page's prepare request, as the page's send runs it.
QJsonObject Prepare(const QTemporaryDir &runtime, QJsonObject request)
{
    // The request came by value, so the caller's object does not get this key.
    request.insert(QStringLiteral("runtime"), runtime.path());
    QProcess worker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Either variable could point the interpreter at another set of modules, and the answer would
    // then depend on the shell that started the dumper.
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    worker.setProcessEnvironment(environment);
    worker.start(runtime.filePath(QStringLiteral("runtime/python/python")),
                 {QStringLiteral("-B"), runtime.filePath(QStringLiteral("payslip_worker.py"))});
    worker.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
    // Ends the script's input. A script that reads to the end would otherwise wait for more, and
    // the wait below has no limit.
    worker.closeWriteChannel();
    if (!worker.waitForFinished(-1))
        return QJsonObject();
    // Output that is not a JSON object gives an empty object, the same as a process that did not
    // start. The exit code is not looked at.
    return QJsonDocument::fromJson(worker.readAllStandardOutput()).object();
}

// Reaches boxes at any depth below the panel, but not one created without a parent in it.
void CloseMessageBoxes(QWidget *panel)
{
    for (QMessageBox *box : panel->findChildren<QMessageBox *>())
        box->close();
}

} // namespace

PayrollReading ReadPayroll(const QString &file)
{
    PayrollReading reading;
    // Outlives the panel, which is declared later and so destroyed first; the folder is removed
    // only after that.
    QTemporaryDir runtime;
    if (!LayOutPayslipRuntime(runtime)) {
        reading.status = QStringLiteral("(no payslip runtime)");
        return reading;
    }
    // Set before the panel exists, so code in it that reads the variable, even in its constructor,
    // finds this run's folder.
    qputenv("QRX_PAYSLIP_RUNTIME", QFile::encodeName(runtime.path()));
    PayslipPanel panel;
    panel.resize(1000, 800);
    panel.show();
    // A sheet that heads its name and address columns plainly is not asked
    // about. Asked, the dialog is answered as a user answers it who has no
    // other columns to give: the columns it presets, a box it leaves open the
    // first column the other box does not hold (a book without an address
    // column gives the page some column, whose rows it then flags).
    QTimer watch;
    // A timer, started before Load, because a modal dialog runs its own event loop: code placed
    // after Load might not be reached until the dialog closes, while a timer still fires inside
    // it.
    QObject::connect(&watch, &QTimer::timeout, [&reading] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->objectName() == QLatin1String("payslipRecipientColumnsDialog")) {
                reading.asked = true;
                auto *name = widget->findChild<QComboBox *>(QStringLiteral("payslipNameColumn"));
                auto *email = widget->findChild<QComboBox *>(QStringLiteral("payslipEmailColumn"));
                auto *buttons = widget->findChild<QDialogButtonBox *>();
                // Two different columns cannot be picked from fewer than two entries, so the
                // dialog is turned down instead of being left open.
                if (!name || !email || !buttons || name->count() < 2) {
                    QMetaObject::invokeMethod(widget, "reject", Qt::QueuedConnection);
                    continue;
                }
                // An index of -1 is a box left open. With the address box on 0 the name takes 1;
                // with it on 2, or open as well, the name takes 0.
                if (name->currentIndex() < 0)
                    name->setCurrentIndex(email->currentIndex() == 0 ? 1 : 0);
                // Also moves an address box that was preset to the name's own column. Name 0 gives
                // address 1; name 3 with address 3 gives address 0.
                if (email->currentIndex() < 0 || email->currentIndex() == name->currentIndex())
                    email->setCurrentIndex(name->currentIndex() == 0 ? 1 : 0);
                // Queued, so the click runs after this handler has returned and the dialog does
                // not close while the widgets are still being walked.
                QMetaObject::invokeMethod(buttons->button(QDialogButtonBox::Ok), "click", Qt::QueuedConnection);
            }
    });
    watch.start(50);
    panel.Load(file);
    WaitUntil([&panel] { return !panel.WorkerRunning(); });
    // The dialog's answer lands on the next turns of the loop.
    QElapsedTimer settle;
    settle.start();
    WaitUntil([&settle] { return settle.elapsed() > 200; });
    watch.stop();
    constexpr int kFixedColumns = 6;   // 选择, 来源行, 姓名, 邮箱, 校验状态, 发送状态
    auto *table = panel.findChild<QTableWidget *>(QStringLiteral("payslipTable"));
    // Read before the message boxes are closed, so closing them cannot alter the status reported.
    reading.status = panel.findChild<QLabel *>(QStringLiteral("payslipStatus"))->text();
    CloseMessageBoxes(&panel);
    // A cell without an item reads as an empty text, so rows keep their full number of cells.
    const auto text = [table](int row, int column) {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    };
    // Line breaks and runs of spaces in a heading become single spaces. Heading k belongs to table
    // column k + 6, and the cells of a row below follow the same order.
    for (int column = kFixedColumns; column < table->columnCount(); ++column)
        reading.headers << table->horizontalHeaderItem(column)->text().simplified();
    for (int row = 0; row < table->rowCount(); ++row) {
        PayrollRow one;
        one.name = text(row, 2);
        one.address = text(row, 3);
        one.status = text(row, 4);
        // A row without an item in the tick column counts as not ticked.
        one.ticked = table->item(row, 0) && table->item(row, 0)->checkState() == Qt::Checked;
        for (int column = kFixedColumns; column < table->columnCount(); ++column)
            one.cells << text(row, column);
        reading.rows << one;
    }
    // With no rows no request is built and prepared stays an empty object. The boxes are closed
    // again afterwards, as building the request may raise new ones.
    if (!reading.rows.isEmpty()) {
        reading.prepared = Prepare(runtime, panel.BuildPrepareRequest(QStringLiteral("send"), false));
        CloseMessageBoxes(&panel);
    }
    return reading;
}

namespace {

// The batch's application folder as the install lays it out: the system's
// Python, this build's page reader and OFD runtime beside it.
bool LayOutInvoiceBatch(const QTemporaryDir &application)
{
    const QString reader = qEnvironmentVariable("QRX_PAGEGLEAM_PATH");
    // Looked for beside the page reader: a reader at /b/pagegleam gives /b/invoicebatch-ofd.
    const QString ofd = QFileInfo(reader).dir().filePath(QStringLiteral("invoicebatch-ofd"));
    return QDir().mkpath(application.filePath(QStringLiteral("runtime/python")))
        && QDir().mkpath(application.filePath(QStringLiteral("runtime/native64")))
        && QFile::link(QStringLiteral("/usr/bin/python3"), application.filePath(QStringLiteral("runtime/python/python")))
        && QFile::link(reader, application.filePath(QStringLiteral("runtime/native64/pagegleam")))
        && QFile::link(ofd, application.filePath(QStringLiteral("invoicebatch-ofd")));
}

// One job of the batch to its end: its answer and the folder it published.
bool RunBatchJob(const QString &application, const QString &operation, const QString &file,
                 const QString &destination, QJsonObject *answer, QString *error)
{
    QFile source(file);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A file that cannot be opened is not refused here: the digest is then that of no bytes, and
    // the job is started all the same.
    if (source.open(QIODevice::ReadOnly))
        hash.addData(&source);
    const QJsonObject input {{QStringLiteral("path"), file},
                             {QStringLiteral("sha256"), QString::fromLatin1(hash.result().toHex())},
                             {QStringLiteral("sourceIndex"), 0}};
    InvoiceBatchTasks tasks;
    tasks.SetApplicationDirectory(application);
    // The callbacks hold these locals by reference, so the function must not return before one of
    // them has set done. If Start reports at once, the wait below ends without turning the loop.
    bool done = false;
    bool ok = false;
    tasks.Start(QJsonObject {{QStringLiteral("operation"), operation}, {QStringLiteral("inputs"), QJsonArray {input}},
                             {QStringLiteral("destinationDirectory"), destination}},
                [] { return true; },
                [&](const QJsonObject &got, const QString &) {
                    *answer = got;
                    ok = done = true;
                },
                [&](const QString &message) {
                    *error = message;
                    done = true;
                });
    WaitUntil([&done] { return done; });
    return ok;
}

} // namespace

InvoiceBatchReading ReadInvoiceBatch(const QString &file)
{
    InvoiceBatchReading reading;
    QTemporaryDir application;
    // Conversion and recognition publish into separate folders, so the listing below finds only
    // what the conversion made.
    QTemporaryDir converted;
    QTemporaryDir recognised;
    if (!LayOutInvoiceBatch(application)) {
        reading.error = QStringLiteral("(no invoice batch runtime)");
        return reading;
    }
    QString pdf = file;
    QJsonObject answer;
    if (file.endsWith(QLatin1String(".ofd"), Qt::CaseInsensitive)) {
        if (!RunBatchJob(application.path(), QStringLiteral("ofd"), file, converted.path(), &answer, &reading.error))
            return reading;
        const QStringList published = QDir(converted.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        const QString output = answer.value(QStringLiteral("outputs")).toArray().at(0).toString();
        // The answer gives a file name and the listing gives the folder it lies in: folder "one"
        // and output "a.pdf" make one/a.pdf below converted. If either is missing the path is
        // empty, which the existence test below turns into an error.
        pdf = published.isEmpty() || output.isEmpty() ? QString()
                                                      : QDir(converted.filePath(published.first())).filePath(output);
        if (!QFileInfo::exists(pdf)) {
            reading.error = QStringLiteral("(no PDF copy of the OFD)");
            return reading;
        }
    }
    // A PDF comes here directly, an OFD as its converted copy. On success the recognition's answer
    // replaces the conversion's in the same object.
    if (!RunBatchJob(application.path(), QStringLiteral("recognize"), pdf, recognised.path(), &answer, &reading.error))
        return reading;
    // An answer without records gives an empty object here, since at(0) of an empty JSON array is
    // undefined, and so ends as "(no record)".
    reading.record = answer.value(QStringLiteral("records")).toArray().at(0).toObject();
    reading.ok = !reading.record.isEmpty();
    if (!reading.ok)
        reading.error = QStringLiteral("(no record)");
    return reading;
}
