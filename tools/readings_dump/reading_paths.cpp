#include "tools/readings_dump/reading_paths.h"

#include "reportcenter/batch/report_batch_task.h"
#include "reportcenter/integrated/report_readiness_task.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_worker.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_import/closure_balance_import_dialog.h"
#include "vavorari/statement_import/statement_import.h"

#include <QCoreApplication>
#include <QDialog>
#include <QJsonArray>
#include <QTemporaryDir>

namespace {

const QString kStatementsModule = QStringLiteral("financial-statements");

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
    reading.ok = ImportFinancialStatements(files, &reading.sets, &reading.error, &reader);
    return reading;
}

CheckReading ReadCheck(const QStringList &files)
{
    CheckReading reading;
    QTemporaryDir reports;
    BusinessVavorariWorker worker(new LegacyBusinessVavorariAdapter(reports.path()));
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
    QObject::connect(&worker, &BusinessVavorariWorker::GenerationFailed,
                     [&reading](const QString &, qulonglong, const QString &message) {
                         reading.reviewMessage = message;
                     });
    worker.Validate(kStatementsModule, 1, files, ReadingParameters());
    if (reading.validated)
        worker.Review(kStatementsModule, 2, files, ReadingParameters());
    return reading;
}

ClosureReading ReadClosure(const QString &file)
{
    ClosureReading reading;
    ClosureBalanceImportDialog dialog;
    if (!dialog.StartRead(file)) {
        reading.error = QStringLiteral("(the dialog started no read)");
        return reading;
    }
    while (dialog.IsReading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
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
    task.wait();
    ReadinessReading reading;
    reading.analysisReady = task.moduleReady.value(0);
    reading.analysisMessage = task.moduleMessages.value(0);
    reading.closureReady = task.moduleReady.value(3);
    reading.closureMessage = task.moduleMessages.value(3);
    return reading;
}

FolderReading ReadReportFolder(const QString &runtimeRoot, const QString &folder)
{
    FolderReading reading;
    const auto staging = std::make_shared<QTemporaryDir>();
    const QJsonObject request {{QStringLiteral("sources"), QJsonArray {folder}},
                               {QStringLiteral("preserveChoices"), false}};
    reading.ok = RunReportBatchScript(request, runtimeRoot, staging, [] { return true; }, &reading.answer,
                                      &reading.error, [](const QJsonObject &) {});
    // The copies it chose lie in the staging folder: read while it stays.
    QStringList financial;
    const QJsonObject paths = reading.answer.value(QStringLiteral("selection")).toObject()
                                  .value(QStringLiteral("vavorariPaths")).toObject();
    for (const QJsonValue &path : paths.value(QStringLiteral("financial")).toArray())
        financial << path.toString();
    if (reading.ok && !financial.isEmpty()) {
        reading.checked = true;
        reading.readiness = ReadReadiness(financial);
    }
    return reading;
}
