// The batch import script run as the report centre runs it: the embedded
// runtime with -I -B -S, a copy of the script out of the resources, the real
// spreadsheet and PDF workers, fixtures written by make_batch_fixtures.py.
#include "invoices/import/invoice_findings.h"
#include "invoices/import/invoice_header_policy.h"
#include "invoices/import/invoice_import.h"
#include "invoices/import/invoice_large_table_reader.h"
#include "tests/invoices/import/sum_labels.h"
#include "tests/invoices/import/void_marks.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/outside_program.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/statement_fixtures.h"
#include "tests/vavorari/statement_import/heading_forms.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {

// Far below the half gigabyte that a directory of a million entries costs
// once zipfile has built them.
constexpr qint64 kRefusalAddressSpace = 256 * 1024 * 1024;

QString Fresh()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QJsonArray Strings(const QStringList &values)
{
    return QJsonArray::fromStringList(values);
}

QStringList StringList(const QJsonValue &value)
{
    QStringList out;
    for (const QJsonValue &item : value.toArray())
        out << item.toString();
    return out;
}

QList<int> Ints(const QJsonValue &value)
{
    QList<int> out;
    for (const QJsonValue &item : value.toArray())
        out << item.toInt(-1);
    return out;
}

QJsonObject FileWithSource(const QJsonObject &answer, const QString &source)
{
    for (const QJsonValue &file : answer.value(QStringLiteral("files")).toArray())
        if (StringList(file.toObject().value(QStringLiteral("sources"))).contains(source))
            return file.toObject();
    return QJsonObject();
}

QStringList Reasons(const QJsonValue &problems)
{
    QStringList out;
    for (const QJsonValue &problem : problems.toArray())
        out << problem.toObject().value(QStringLiteral("reason")).toString();
    return out;
}

}   // namespace

class BatchScriptTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ImportClassifiesEveryFile();
    void StagingOnlyWithoutRuntime();
    void ReimportReusesAndCarriesChoices();
    void SelectPlansAndCopies();
    void EditedOriginalFailsSelect();
    void ValueCopyKeepsMarkupCharacters();
    void ReducedCopyKeepsChosenSheet_data();
    void ReducedCopyKeepsChosenSheet();
    void SelectionProblems_data();
    void SelectionProblems();
    void OrdinaryStatementsNameOneCompany_data();
    void OrdinaryStatementsNameOneCompany();
    void DecidedTableSettlesSameCompany_data();
    void DecidedTableSettlesSameCompany();
    void DirectionsOverEveryList_data();
    void DirectionsOverEveryList();
    void ListsOfRegionalPlatforms_data();
    void ListsOfRegionalPlatforms();
    void Refusals_data();
    void Refusals();
    void ArchiveShapes_data();
    void ArchiveShapes();
    void MemberNameWithEmptyStepIsStaged();
    void WorkerFailures_data();
    void WorkerFailures();
    void WorkerPastTheLimitARunSets();
    void InvoiceRowsStreams();
    void LargeListReadByStreamingReader();
    void ListsCountedAsTheInvoiceAnalysisCounts_data();
    void ListsCountedAsTheInvoiceAnalysisCounts();
    void OmittedSheetsNoticed_data();
    void OmittedSheetsNoticed();
    void BothListsOfOneWorkbook();
    void ListOfNoKnownSideBesideTheOtherSide();
    void RatesStoredAsNumbers_data();
    void RatesStoredAsNumbers();
    void BooksReadByWhatEachSheetIs_data();
    void BooksReadByWhatEachSheetIs();
    void ListFiguresWhateverTheLayout_data();
    void ListFiguresWhateverTheLayout();
    void GoodsLinesJoinTheirInvoice_data();
    void GoodsLinesJoinTheirInvoice();
    void VoidMarksAsTheImportReadsThem_data();
    void VoidMarksAsTheImportReadsThem();
    void SumLabelsAsTheImportReadsThem_data();
    void SumLabelsAsTheImportReadsThem();
    void NumbersHeldByANumberCell_data();
    void NumbersHeldByANumberCell();
    void TitleLineParties_data();
    void TitleLineParties();
    void NumberCellsStreamedWithEveryDigit_data();
    void NumberCellsStreamedWithEveryDigit();
    void ExportsOfOneListInOtherWritings();
    void CompanyLinesAsTheImportReadsThem_data();
    void CompanyLinesAsTheImportReadsThem();
    void CompanyRowsAsTheImportReadsThem_data();
    void CompanyRowsAsTheImportReadsThem();
    void PeriodTextsListTheirDays_data();
    void PeriodTextsListTheirDays();
    void DateHeadingsListTheStatementsDays_data();
    void DateHeadingsListTheStatementsDays();
    void InterimHeadingsListTheStatementsDays_data();
    void InterimHeadingsListTheStatementsDays();
    void PdfPagesListTheStatementsDays_data();
    void PdfPagesListTheStatementsDays();

private:
    QString Fixture(const QString &name) const { return m_fixtures + QLatin1Char('/') + name; }
    QJsonObject ImportRequest(const QStringList &sources, bool withRuntime = true) const;
    BatchScriptRun Import(const QStringList &sources);
    // An import with the spreadsheet worker replaced by a shell stand-in
    // running the given commands (none: no worker program at all); not
    // finished when the stand-in could not be laid out.
    BatchScriptRun ImportWithSpreadsheetWorker(const QByteArray &worker, const QStringList &sources);
    BatchScriptRun Run(const QJsonObject &request) { return RunBatchScript(m_runtime, m_script, BatchRequestLine(request)); }
    QJsonObject SelectRequest(const QJsonObject &imported, const QJsonObject &choices) const;
    QJsonObject HeadingAnswers();
    // The script's InvoiceTally over the records, read through the runtime:
    // {"rows": identities, "records", "counted"}; empty when it fails.
    QJsonObject Tally(const QJsonArray &records);

    QTemporaryDir m_dir;
    QString m_runtime;
    QString m_fixtures;
    QString m_script;
    QString m_staging;   // this test function's run folder
    QString m_refusals;  // the run folder of the refused requests
    QJsonObject m_headingAnswers;  // HeadingAnswers(), once read
};

void BatchScriptTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString failed = PrepareBatchTestTree(m_dir.path(), true, &m_runtime, &m_fixtures, true);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // The invoice analysis compared below reads through the same worker.
    qputenv("QRX_SHEETLYNX_PATH", (m_runtime + QStringLiteral("/sheetlynx")).toUtf8());
    m_script = ExtractBatchScript(m_dir.path(), QStringLiteral("batch-") + Fresh() + QStringLiteral(".py"));
    QVERIFY(!m_script.isEmpty());
    QProcess shapes;
    shapes.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QRX_SOURCE_ROOT "/tests/support/make_zip_shapes.py"), Fixture("bundle.zip"), m_fixtures});
    QVERIFY(WaitForOutsideProgram(shapes));
    QVERIFY2(shapes.exitCode() == 0, shapes.readAllStandardError().constData());
    const QString made = MakeStatementFixtures(m_fixtures);
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

void BatchScriptTest::init()
{
    m_staging = m_dir.filePath(QStringLiteral("run-") + Fresh());
    QVERIFY(QDir().mkpath(m_staging));
}

QJsonObject BatchScriptTest::ImportRequest(const QStringList &sources, bool withRuntime) const
{
    const QString id = Fresh();
    QJsonObject request{
        {QStringLiteral("sources"), Strings(sources)},
        {QStringLiteral("preserveChoices"), true},
        {QStringLiteral("vavorariRoles"), Strings({"balance", "profit", "purchase", "sales"})},
        {QStringLiteral("requestId"), id},
        {QStringLiteral("stagingParent"), m_staging},
        {QStringLiteral("progressPath"), m_staging + QStringLiteral("/progress-") + id + QStringLiteral(".json")},
    };
    if (withRuntime)
        request.insert(QStringLiteral("runtimeRoot"), m_runtime);
    return request;
}

BatchScriptRun BatchScriptTest::Import(const QStringList &sources)
{
    QStringList paths;
    for (const QString &source : sources)
        paths << (source.startsWith(QLatin1Char('/')) ? source : Fixture(source));
    return Run(ImportRequest(paths));
}

QJsonObject BatchScriptTest::SelectRequest(const QJsonObject &imported, const QJsonObject &choices) const
{
    const QString id = Fresh();
    return QJsonObject{
        {QStringLiteral("action"), QStringLiteral("select")},
        {QStringLiteral("files"), imported.value(QStringLiteral("files"))},
        {QStringLiteral("choices"), choices},
        {QStringLiteral("vavorariRoles"), Strings({"balance", "profit", "purchase", "sales"})},
        {QStringLiteral("sourceFingerprints"), imported.value(QStringLiteral("sourceFingerprints"))},
        {QStringLiteral("requestId"), id},
        {QStringLiteral("stagingParent"), imported.value(QStringLiteral("directory")).toString()},
        {QStringLiteral("runtimeRoot"), m_runtime},
        {QStringLiteral("progressPath"), imported.value(QStringLiteral("directory")).toString()
                                             + QStringLiteral("/progress-") + id + QStringLiteral(".json")},
    };
}

void BatchScriptTest::ImportClassifiesEveryFile()
{
    const QJsonObject request = ImportRequest(
        {Fixture("balance-a.xlsx"), Fixture("profit-a.xls"), Fixture("statement.pdf"), Fixture("scan.pdf"),
         Fixture("purchase-a.xlsx"), Fixture("sales-a.xlsx"), Fixture("formula.xlsx"), Fixture("plain.xlsx"),
         Fixture("two-tables.xlsx"), Fixture("~$lock.xlsx"), Fixture("notes.docx")});
    const BatchScriptRun run = Run(request);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 1);
    const QJsonObject &answer = run.answer;
    QCOMPARE(answer.value(QStringLiteral("status")).toString(), QStringLiteral("ok"));
    QCOMPARE(answer.value(QStringLiteral("requestId")).toString(), request.value(QStringLiteral("requestId")).toString());
    // Raw tax ids never leave the script.
    QVERIFY(!run.out.contains("91110000MA01AAAA1X"));
    QVERIFY(!run.out.contains("91440000MA03CCCC3Z"));

    const QString directory = answer.value(QStringLiteral("directory")).toString();
    QVERIFY(directory.startsWith(m_staging + QStringLiteral("/report-import-")));
    const QJsonArray files = answer.value(QStringLiteral("files")).toArray();
    QCOMPARE(files.size(), 9);
    for (int i = 0; i < files.size(); ++i) {
        const QJsonObject file = files.at(i).toObject();
        const QString extension = file.value(QStringLiteral("extension")).toString();
        QCOMPARE(file.value(QStringLiteral("path")).toString(),
                 directory + QStringLiteral("/%1").arg(i + 1, 4, 10, QLatin1Char('0')) + extension);
        QFile staged(file.value(QStringLiteral("path")).toString());
        QVERIFY(staged.open(QIODevice::ReadOnly));
        const QByteArray bytes = staged.readAll();
        QCOMPARE(file.value(QStringLiteral("bytes")).toInt(), bytes.size());
        QCOMPARE(file.value(QStringLiteral("sha256")).toString().toLatin1(),
                 QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        QCOMPARE(answer.value(QStringLiteral("sourceFingerprints")).toObject()
                     .value(file.value(QStringLiteral("originalPath")).toString()).toString(),
                 file.value(QStringLiteral("sha256")).toString());
        QCOMPARE(file.value(QStringLiteral("inspection")).toObject().value(QStringLiteral("invoicePolicyVersion")).toInt(), 1);
    }

    struct Expected {
        const char *source;
        const char *status;
        QStringList roles;
        QStringList companies;
        const char *period;
    };
    const QList<Expected> expected{
        {"balance-a.xlsx", "recognized", {"balance"}, {"甲乙科技有限公司"}, "2024年12月31日"},
        {"profit-a.xls", "recognized", {"profit"}, {"甲乙科技有限公司"}, "2024年12月31日"},
        {"statement.pdf", "recognized", {"balance"}, {"甲乙科技有限公司"}, "2024年12月31日"},
        {"scan.pdf", "error", {}, {}, nullptr},
        {"purchase-a.xlsx", "recognized", {"invoice"}, {}, "2024-03-01 ~ 2024-03-05"},
        {"sales-a.xlsx", "recognized", {"invoice"}, {}, "2024-06-01 ~ 2024-06-04"},
        {"formula.xlsx", "error", {}, {}, nullptr},
        {"plain.xlsx", "attachment", {}, {}, nullptr},
        {"two-tables.xlsx", "recognized", {"invoice"}, {}, "2024-03-01 ~ 2024-03-03"},
    };
    for (const Expected &item : expected) {
        const QJsonObject file = FileWithSource(answer, QString::fromUtf8(item.source));
        QVERIFY2(!file.isEmpty(), item.source);
        const QJsonObject inspection = file.value(QStringLiteral("inspection")).toObject();
        QCOMPARE(file.value(QStringLiteral("status")).toString(), QString::fromUtf8(item.status));
        QCOMPARE(StringList(inspection.value(QStringLiteral("roles"))), item.roles);
        QCOMPARE(StringList(inspection.value(QStringLiteral("companies"))), item.companies);
        if (item.period)
            QCOMPARE(inspection.value(QStringLiteral("period")).toString(), QString::fromUtf8(item.period));
        else
            QVERIFY2(!inspection.contains(QStringLiteral("period")), item.source);
    }
    QCOMPARE(FileWithSource(answer, QStringLiteral("scan.pdf")).value(QStringLiteral("message")).toString(),
             QStringLiteral("PDF没有可识别的文字，可能是扫描件；请上传原始Excel或可选择文字的PDF。"));
    QCOMPARE(FileWithSource(answer, QStringLiteral("formula.xlsx")).value(QStringLiteral("message")).toString(),
             QStringLiteral("工作表“计算”有公式缺少已保存的计算结果，请在Excel或WPS计算并保存后重新导入。"));

    // Directions: the statements name company A, every purchase row has A as
    // buyer, every sales row A as seller.
    const QJsonObject purchase = FileWithSource(answer, QStringLiteral("purchase-a.xlsx"));
    QCOMPARE(purchase.value(QStringLiteral("direction")).toString(), QStringLiteral("purchase"));
    QCOMPARE(purchase.value(QStringLiteral("needsConfirmation")).toBool(true), false);
    const QJsonObject invoice = purchase.value(QStringLiteral("inspection")).toObject().value(QStringLiteral("invoice")).toObject();
    QCOMPARE(invoice.value(QStringLiteral("rowCount")).toInt(), 5);
    QCOMPARE(StringList(invoice.value(QStringLiteral("buyerNames"))), QStringList{QStringLiteral("甲乙科技有限公司")});
    QCOMPARE(StringList(invoice.value(QStringLiteral("sellerNames"))), QStringList{QStringLiteral("戊己材料有限公司")});
    QCOMPARE(invoice.value(QStringLiteral("score")).toInt(), 11);
    QVERIFY(!invoice.contains(QStringLiteral("rows")));
    QCOMPARE(FileWithSource(answer, QStringLiteral("sales-a.xlsx")).value(QStringLiteral("direction")).toString(),
             QStringLiteral("sales"));
    const QJsonObject mixed = FileWithSource(answer, QStringLiteral("two-tables.xlsx"));
    QCOMPARE(mixed.value(QStringLiteral("direction")).toString(), QStringLiteral("mixed"));
    const QJsonArray tables = mixed.value(QStringLiteral("inspection")).toObject().value(QStringLiteral("invoice"))
                                  .toObject().value(QStringLiteral("tables")).toArray();
    QCOMPARE(tables.size(), 2);
    QCOMPARE(tables.at(0).toObject().value(QStringLiteral("direction")).toString(), QStringLiteral("purchase"));
    QCOMPARE(tables.at(1).toObject().value(QStringLiteral("direction")).toString(), QStringLiteral("sales"));
    // One tax id on both sides of A's tables: one identity group.
    QCOMPARE(tables.at(0).toObject().value(QStringLiteral("buyerIdentityGroup")).toInt(-1),
             tables.at(1).toObject().value(QStringLiteral("sellerIdentityGroup")).toInt(-2));
    QCOMPARE(tables.at(0).toObject().value(QStringLiteral("identityScope")).toString().size(), 32);

    QJsonArray skipped = answer.value(QStringLiteral("skipped")).toArray();
    QCOMPARE(skipped.size(), 2);
    QCOMPARE(skipped.at(0).toObject().value(QStringLiteral("source")).toString(), QStringLiteral("~$lock.xlsx"));
    QCOMPARE(skipped.at(0).toObject().value(QStringLiteral("reason")).toString(), QStringLiteral("Office临时锁文件"));
    QCOMPARE(skipped.at(1).toObject().value(QStringLiteral("reason")).toString(),
             QStringLiteral("仅支持XLS、XLSX和文本PDF资料；包内压缩文件不展开"));

    // Two balance sheets and two unreadable files block readiness.
    const QJsonObject selection = answer.value(QStringLiteral("selection")).toObject();
    QCOMPARE(selection.value(QStringLiteral("ready")).toBool(true), false);
    QVERIFY(Reasons(selection.value(QStringLiteral("problems"))).contains(QStringLiteral("存在多份同类财报，请核对企业、期间并选择采用版本。")));
    QCOMPARE(Ints(selection.value(QStringLiteral("selected")).toObject().value(QStringLiteral("balance"))), QList<int>{});
    QCOMPARE(Ints(selection.value(QStringLiteral("selected")).toObject().value(QStringLiteral("profit"))), QList<int>{1});
    QCOMPARE(Ints(selection.value(QStringLiteral("appendix"))), (QList<int>{0, 1, 2, 4, 5, 7, 8}));
    QCOMPARE(StringList(selection.value(QStringLiteral("sourceCompanies"))), QStringList{QStringLiteral("甲乙科技有限公司")});
    QCOMPARE(selection.value(QStringLiteral("vavorariPaths")).toObject().value(QStringLiteral("financial")).toArray().size(), 0);

    QFile cache(answer.value(QStringLiteral("inspectionCache")).toObject().value(QStringLiteral("path")).toString());
    QCOMPARE(cache.fileName(), directory + QStringLiteral("/inspection-cache.json"));
    QVERIFY(cache.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(cache.readAll(), QCryptographicHash::Sha256).toHex(),
             answer.value(QStringLiteral("inspectionCache")).toObject().value(QStringLiteral("sha256")).toString().toLatin1());
    const QJsonObject metrics = answer.value(QStringLiteral("inspectionMetrics")).toObject();
    QCOMPARE(metrics.value(QStringLiteral("files")).toInt(), 9);
    QCOMPARE(metrics.value(QStringLiteral("reused")).toInt(), 0);

    QFile progress(request.value(QStringLiteral("progressPath")).toString());
    QVERIFY(progress.open(QIODevice::ReadOnly));
    const QJsonObject last = QJsonDocument::fromJson(progress.readAll()).object();
    QCOMPARE(last.value(QStringLiteral("phase")).toString(), QStringLiteral("prepare"));
    QCOMPARE(last.value(QStringLiteral("completed")).toInt(), 9);
    QCOMPARE(last.value(QStringLiteral("total")).toInt(), 9);
}

void BatchScriptTest::StagingOnlyWithoutRuntime()
{
    // A folder with a lock file, a ZIP (not opened inside a folder) and two
    // copies of one workbook; the chosen ZIP beside it is opened.
    const QString folder = m_staging + QStringLiteral("/资料夹");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/子目录")));
    QVERIFY(QFile::copy(Fixture("purchase-a.xlsx"), folder + QStringLiteral("/进项.xlsx")));
    QVERIFY(QFile::copy(Fixture("purchase-a.xlsx"), folder + QStringLiteral("/子目录/进项副本.xlsx")));
    QVERIFY(QFile::copy(Fixture("bundle.zip"), folder + QStringLiteral("/inner.zip")));
    QVERIFY(QFile::link(Fixture("plain.xlsx"), folder + QStringLiteral("/link.xlsx")));
    const BatchScriptRun run = Run(ImportRequest({folder, Fixture("bundle.zip")}, false));
    QCOMPARE(run.exitCode, 0);
    const QJsonArray files = run.answer.value(QStringLiteral("files")).toArray();
    QCOMPARE(files.size(), 2);
    const QJsonObject first = files.at(0).toObject();
    QVERIFY(!first.contains(QStringLiteral("inspection")));
    QVERIFY(!first.contains(QStringLiteral("status")));
    QVERIFY(!run.answer.contains(QStringLiteral("selection")));
    QVERIFY(!run.answer.contains(QStringLiteral("inspectionCache")));
    QStringList sources = StringList(first.value(QStringLiteral("sources")));
    sources.sort();
    QCOMPARE(sources, (QStringList{QStringLiteral("bundle.zip/资料/purchase-a.xlsx"), QStringLiteral("资料夹/子目录/进项副本.xlsx"),
                                   QStringLiteral("资料夹/进项.xlsx")}));
    QCOMPARE(first.value(QStringLiteral("originalPaths")).toArray().size(), 3);
    const QJsonObject fingerprints = run.answer.value(QStringLiteral("sourceFingerprints")).toObject();
    QVERIFY(fingerprints.contains(folder + QStringLiteral("/进项.xlsx")));
    QVERIFY(fingerprints.contains(folder + QStringLiteral("/子目录/进项副本.xlsx")));
    QVERIFY(fingerprints.contains(Fixture("bundle.zip")));
    QCOMPARE(fingerprints.size(), 3);
    // Merged duplicates keep their running number: the ZIP's second member is
    // the fourth candidate.
    QVERIFY(files.at(1).toObject().value(QStringLiteral("path")).toString().endsWith(QStringLiteral("/0004.xlsx")));
    QStringList reasons;
    for (const QJsonValue &item : run.answer.value(QStringLiteral("skipped")).toArray())
        reasons << item.toObject().value(QStringLiteral("source")).toString() + QLatin1Char('=')
                       + item.toObject().value(QStringLiteral("reason")).toString();
    QVERIFY2(reasons.contains(QStringLiteral("资料夹/inner.zip=仅支持XLS、XLSX和文本PDF资料；包内压缩文件不展开")), qPrintable(reasons.join('\n')));
    QVERIFY(reasons.contains(QStringLiteral("资料夹/link.xlsx=链接或重解析目录不导入")));
    QVERIFY(reasons.contains(QStringLiteral("bundle.zip/资料/readme.txt=仅支持XLS、XLSX和文本PDF资料；包内压缩文件不展开")));
    QCOMPARE(run.answer.value(QStringLiteral("bytesRead")).toInt(),
             int(QFileInfo(Fixture("purchase-a.xlsx")).size() * 3 + QFileInfo(Fixture("sales-a.xlsx")).size()));
}

void BatchScriptTest::ReimportReusesAndCarriesChoices()
{
    const BatchScriptRun first = Import({"balance-a.xlsx", "statement.pdf", "profit-a.xls", "purchase-a.xlsx"});
    QCOMPARE(first.exitCode, 0);
    QJsonArray hashes;
    for (const QJsonValue &file : first.answer.value(QStringLiteral("files")).toArray())
        hashes.append(file.toObject().value(QStringLiteral("sha256")));
    // The user chose the PDF balance sheet; the profit statement "none".
    const QJsonObject choices{{QStringLiteral("balance"), QJsonArray{1}}, {QStringLiteral("profit"), QJsonArray{}},
                              {QStringLiteral("excluded"), QJsonArray{}}};
    QJsonObject request = ImportRequest({Fixture("statement.pdf"), Fixture("balance-a.xlsx"), Fixture("profit-a.xls"),
                                         Fixture("purchase-a.xlsx")});
    request.insert(QStringLiteral("inspectionCache"), first.answer.value(QStringLiteral("inspectionCache")));
    request.insert(QStringLiteral("previousSelection"),
                   QJsonObject{{QStringLiteral("hashes"), hashes}, {QStringLiteral("choices"), choices},
                               {QStringLiteral("available"), QJsonObject{{QStringLiteral("balance"), true},
                                                                        {QStringLiteral("profit"), true}}}});
    const BatchScriptRun again = Run(request);
    QCOMPARE(again.exitCode, 0);
    const QJsonObject metrics = again.answer.value(QStringLiteral("inspectionMetrics")).toObject();
    QCOMPARE(metrics.value(QStringLiteral("files")).toInt(), 4);
    QCOMPARE(metrics.value(QStringLiteral("reused")).toInt(), 4);
    // The PDF is first now: the choice follows its content, not its position.
    const QJsonObject carried = again.answer.value(QStringLiteral("choices")).toObject();
    QCOMPARE(Ints(carried.value(QStringLiteral("balance"))), QList<int>{0});
    QVERIFY(carried.value(QStringLiteral("profit")).isArray());
    QCOMPARE(carried.value(QStringLiteral("profit")).toArray().size(), 0);
    const QJsonObject selection = again.answer.value(QStringLiteral("selection")).toObject();
    QCOMPARE(Ints(selection.value(QStringLiteral("selected")).toObject().value(QStringLiteral("balance"))), QList<int>{0});
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(), QJsonDocument(selection).toJson().constData());

    // A damaged cache is a miss, never a reason to skip a file.
    QFile cache(again.answer.value(QStringLiteral("inspectionCache")).toObject().value(QStringLiteral("path")).toString());
    QVERIFY(cache.open(QIODevice::Append));
    cache.write(" ");
    cache.close();
    request.insert(QStringLiteral("inspectionCache"), again.answer.value(QStringLiteral("inspectionCache")));
    const BatchScriptRun damaged = Run(request);
    QCOMPARE(damaged.exitCode, 0);
    QCOMPARE(damaged.answer.value(QStringLiteral("inspectionMetrics")).toObject().value(QStringLiteral("reused")).toInt(), 0);
}

void BatchScriptTest::SelectPlansAndCopies()
{
    const BatchScriptRun imported = Import({"balance-a.xlsx", "profit-a.xls", "two-tables.xlsx", "twins.xlsx"});
    QCOMPARE(imported.exitCode, 0);
    QJsonObject selection = imported.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(), QJsonDocument(selection).toJson().constData());
    // Twins: identical records on two sheets, the first one used, no notice.
    QCOMPARE(selection.value(QStringLiteral("invoiceTableNotices")).toArray().size(), 0);
    QCOMPARE(selection.value(QStringLiteral("selectedSheets")).toObject().value(QStringLiteral("purchase")).toObject()
                 .value(QStringLiteral("3")).toInt(-1), 0);

    const QJsonObject choices{{QStringLiteral("balance"), QJsonArray{0}}, {QStringLiteral("excluded"), QJsonArray{3}}};
    const QJsonObject request = SelectRequest(imported.answer, choices);
    const BatchScriptRun run = Run(request);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.answer.value(QStringLiteral("requestId")).toString(), request.value(QStringLiteral("requestId")).toString());
    selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY(selection.value(QStringLiteral("ready")).toBool());
    QCOMPARE(Ints(selection.value(QStringLiteral("excluded"))), QList<int>{3});
    QCOMPARE(Ints(selection.value(QStringLiteral("appendix"))), (QList<int>{0, 1, 2}));
    QCOMPARE(Ints(selection.value(QStringLiteral("financial"))), (QList<int>{0, 1}));
    const QJsonObject paths = selection.value(QStringLiteral("vavorariPaths")).toObject();
    const QJsonArray sources = selection.value(QStringLiteral("vavorariSources")).toArray();
    QCOMPARE(paths.value(QStringLiteral("financial")).toArray().size(), 2);
    QCOMPARE(sources.size(), 4);
    QMap<QString, QJsonObject> byName;
    for (const QJsonValue &source : sources) {
        const QJsonObject item = source.toObject();
        byName.insert(item.value(QStringLiteral("role")).toString() + QLatin1Char('-')
                          + QString::number(item.value(QStringLiteral("file")).toInt()),
                      item);
    }
    // Single-statement files are read as staged; the mixed invoice workbook
    // is reduced to the one sheet of each direction.
    QCOMPARE(byName.value(QStringLiteral("financial-0")).value(QStringLiteral("mode")).toString(), QStringLiteral("original"));
    QCOMPARE(byName.value(QStringLiteral("financial-1")).value(QStringLiteral("mode")).toString(), QStringLiteral("original"));
    const QJsonObject sales = byName.value(QStringLiteral("sales-2"));
    QCOMPARE(sales.value(QStringLiteral("mode")).toString(), QStringLiteral("original-xlsx-parts"));
    QCOMPARE(StringList(sales.value(QStringLiteral("sheetNames"))), QStringList{QStringLiteral("销项")});
    const QString copy = sales.value(QStringLiteral("path")).toString();
    QVERIFY(QFileInfo(copy).fileName() == QStringLiteral("sales-2-1.xlsx"));
    QVERIFY(QFileInfo(copy).absolutePath().startsWith(imported.answer.value(QStringLiteral("directory")).toString()
                                                      + QStringLiteral("/vavorari-")));
    QFile copyFile(copy);
    QVERIFY(copyFile.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(copyFile.readAll(), QCryptographicHash::Sha256).toHex(),
             sales.value(QStringLiteral("sha256")).toString().toLatin1());
    // openpyxl reads the copy: one sheet, the sales list.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl,sys\nb=openpyxl.load_workbook(sys.argv[1])\n"
                                 "print(b.sheetnames, b.active.title, b.active.max_row)"),
                  copy});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("['销项'] 销项 3"));

    // Invalid choices fail the run with their texts.
    const QList<QPair<QJsonObject, QString>> invalid{
        {QJsonObject{{QStringLiteral("excluded"), QJsonArray{9}}}, QStringLiteral("排除资料的选择无效。")},
        {QJsonObject{{QStringLiteral("balance"), QJsonArray{0}}, {QStringLiteral("excluded"), QJsonArray{0}}},
         QStringLiteral("已排除的资料不能同时用于分析。")},
        {QJsonObject{{QStringLiteral("balance"), QJsonArray{1}}}, QStringLiteral("所选资料不符合该类别，请重新核对。")},
        {QJsonObject{{QStringLiteral("sheetRoles"), QJsonObject{{QStringLiteral("1:0"), QStringLiteral("balance")}}}},
         QStringLiteral("只能为未识别的可读工作表指定类型；已识别内容和读取错误不能覆盖。")},
        {QJsonObject{{QStringLiteral("sheetRoles"), QJsonObject{{QStringLiteral("0:7"), QStringLiteral("profit")}}}},
         QStringLiteral("工作表选择已失效，请重新导入。")},
        {QJsonObject{{QStringLiteral("sheets"), QJsonObject{{QStringLiteral("balance"), QJsonObject{{QStringLiteral("0"), 3}}}}}},
         QStringLiteral("所选财报工作表无效，请重新核对。")},
    };
    for (const auto &item : invalid) {
        const BatchScriptRun refused = Run(SelectRequest(imported.answer, item.first));
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.answer.value(QStringLiteral("message")).toString(), item.second);
    }

    // A workbook with one invoice sheet cannot be both purchase and sales.
    const BatchScriptRun single = Import({"purchase-a.xlsx"});
    QCOMPARE(single.exitCode, 0);
    const BatchScriptRun both = Run(SelectRequest(
        single.answer, QJsonObject{{QStringLiteral("purchase"), QJsonArray{0}}, {QStringLiteral("sales"), QJsonArray{0}}}));
    QCOMPARE(both.exitCode, 1);
    QCOMPARE(both.answer.value(QStringLiteral("message")).toString(), QStringLiteral("同一发票工作表不能同时作为进项和销项。"));
}

void BatchScriptTest::ValueCopyKeepsMarkupCharacters()
{
    // Two invoice sheets of an xls: each direction gets a value-only copy
    // of its sheet, written from the spreadsheet worker's cells.
    const BatchScriptRun run = Import({"balance-a.xlsx", "two-tables.xls"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(), QJsonDocument(selection).toJson().constData());
    QJsonObject purchase;
    for (const QJsonValue &source : selection.value(QStringLiteral("vavorariSources")).toArray())
        if (source.toObject().value(QStringLiteral("role")).toString() == QLatin1String("purchase"))
            purchase = source.toObject();
    QCOMPARE(purchase.value(QStringLiteral("mode")).toString(), QStringLiteral("cached-reader-values"));
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl,sys\nb=openpyxl.load_workbook(sys.argv[1])\n"
                                 "c=b.active\nprint(b.sheetnames, c['E2'].value, c.max_row, "
                                 "c['L2'].value, c['L2'].data_type, c['M2'].value)"),
                  purchase.value(QStringLiteral("path")).toString()});
    QVERIFY(WaitForOutsideProgram(python));
    // An error value keeps its own text, a boolean stays a boolean.
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
             QStringLiteral("['进项'] 戊己&材料<有限>公司 4 #DIV/0! e True"));
}

void BatchScriptTest::EditedOriginalFailsSelect()
{
    const QString original = m_staging + QStringLiteral("/本期利润表.xls");
    QVERIFY(QFile::copy(Fixture("profit-a.xls"), original));
    const BatchScriptRun imported = Import({original, "balance-a.xlsx"});
    QCOMPARE(imported.exitCode, 0);
    QCOMPARE(Run(SelectRequest(imported.answer, QJsonObject())).exitCode, 0);
    QFile file(original);
    QVERIFY(file.open(QIODevice::Append));
    file.write("x");
    file.close();
    const BatchScriptRun run = Run(SelectRequest(imported.answer, QJsonObject()));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.answer.value(QStringLiteral("message")).toString(),
             QStringLiteral("原资料或冻结副本已改变，旧身份核验无效，请重新导入完整资料。"));
    QVERIFY(QFile::remove(original));
    QCOMPARE(Run(SelectRequest(imported.answer, QJsonObject())).answer.value(QStringLiteral("message")).toString(),
             QStringLiteral("原资料或冻结副本不可读取，请重新导入完整资料。"));
}

void BatchScriptTest::ReducedCopyKeepsChosenSheet_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("printArea");
    QTest::newRow("comment in the sheet list") << QStringLiteral("years-comment.xlsx") << QStringLiteral("None");
    QTest::newRow("raw > in a sheet name") << QStringLiteral("years-angle.xlsx") << QStringLiteral("None");
    // The 2023 sheet's print area goes whole, the 2024 one's stays with it.
    QTest::newRow("defined names") << QStringLiteral("years-names.xlsx") << QStringLiteral("['$A$1:$B$9']");
}

void BatchScriptTest::ReducedCopyKeepsChosenSheet()
{
    QFETCH(QString, fixture);
    QFETCH(QString, printArea);
    const BatchScriptRun imported = Import({fixture});
    QCOMPARE(imported.exitCode, 0);
    const QJsonObject choices{{QStringLiteral("balance"), QJsonArray{0}},
                              {QStringLiteral("sheets"), QJsonObject{{QStringLiteral("balance"),
                                                                      QJsonObject{{QStringLiteral("0"), 1}}}}}};
    const BatchScriptRun run = Run(SelectRequest(imported.answer, choices));
    QCOMPARE(run.exitCode, 0);
    const QJsonArray sources = run.answer.value(QStringLiteral("selection")).toObject()
                                   .value(QStringLiteral("vavorariSources")).toArray();
    QCOMPARE(sources.size(), 1);
    const QJsonObject copy = sources.at(0).toObject();
    QCOMPARE(copy.value(QStringLiteral("mode")).toString(), QStringLiteral("original-xlsx-parts"));
    QCOMPARE(StringList(copy.value(QStringLiteral("sheetNames"))), QStringList{QStringLiteral("2024资产负债表")});
    // The copy itself holds the 2024 sheet: its cash is twice 2023's.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl,sys\nb=openpyxl.load_workbook(sys.argv[1])\n"
                                 "print(b.sheetnames, b.active['B4'].value, b.active.print_area)"),
                  copy.value(QStringLiteral("path")).toString()});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
             QStringLiteral("['2024资产负债表'] 250001 ") + printArea);

    // A sheet list that does not name the inspected sheet makes no copy.
    QJsonObject request = SelectRequest(imported.answer, choices);
    QJsonArray files = request.value(QStringLiteral("files")).toArray();
    QJsonObject file = files.at(0).toObject();
    QJsonObject inspection = file.value(QStringLiteral("inspection")).toObject();
    QJsonArray sheets = inspection.value(QStringLiteral("sheets")).toArray();
    QJsonObject sheet = sheets.at(1).toObject();
    sheet.insert(QStringLiteral("name"), QStringLiteral("2025资产负债表"));
    sheets.replace(1, sheet);
    inspection.insert(QStringLiteral("sheets"), sheets);
    file.insert(QStringLiteral("inspection"), inspection);
    files.replace(0, file);
    request.insert(QStringLiteral("files"), files);
    const BatchScriptRun renamed = Run(request);
    QCOMPARE(renamed.exitCode, 1);
    QCOMPARE(renamed.answer.value(QStringLiteral("message")).toString(),
             QStringLiteral("分析副本中的工作表与所选工作表不一致，未生成分析副本。"));
}

void BatchScriptTest::SelectionProblems_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("reason");
    QTest::newRow("second company") << QStringList{"balance-a.xlsx", "balance-b.xlsx"}
                                    << QStringLiteral("保留资料中识别到不同企业名称，请移除或纠正不属于同一企业的资料；取消正文勾选不能跳过此核验。");
    QTest::newRow("unresolved direction") << QStringList{"balance-a.xlsx", "unresolved.xlsx"}
                                          << QStringLiteral("请确认工作表“发票明细”的进项或销项方向。");
    QTest::newRow("combined and separate") << QStringList{"combined.xlsx", "profit-a.xls"}
                                           << QStringLiteral("存在多份同类财报，请核对企业、期间并选择采用版本。");
}

void BatchScriptTest::SelectionProblems()
{
    QFETCH(QStringList, sources);
    QFETCH(QString, reason);
    const BatchScriptRun run = Import(sources);
    QCOMPARE(run.exitCode, 0);
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QCOMPARE(selection.value(QStringLiteral("ready")).toBool(true), false);
    QVERIFY2(Reasons(selection.value(QStringLiteral("problems"))).contains(reason),
             qPrintable(Reasons(selection.value(QStringLiteral("problems"))).join('\n')));
}

void BatchScriptTest::OrdinaryStatementsNameOneCompany_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("periods");   // "" for none
    QTest::addColumn<QString>("company");
    const QStringList yearEnd{"2025年12月31日"};
    const QString qinghe = QStringLiteral("杭州青禾科技有限公司");
    QTest::newRow("ideographic spaces, 2025年度") << QStringList{"qinghe-annual.xlsx"} << yearEnd << qinghe;
    QTest::newRow("LibreOffice xls") << QStringList{"qinghe-annual.xls"} << yearEnd << qinghe;
    // A month range is no date: 2025年1-12月 never reads as "2025年1-12".
    QTest::newRow("two spaces, 2025年1-12月") << QStringList{"qinghe-wanyuan.xlsx"} << yearEnd << qinghe;
    QTest::newRow("one space, 2025年1月-12月") << QStringList{"qinghe-months.xls"} << yearEnd << qinghe;
    QTest::newRow("two files, one space, 2025年1月至12月") << QStringList{"qinghe-balance.xlsx", "qinghe-income.xlsx"}
                                                         << QStringList{"2025年12月31日", ""} << qinghe;
    // The forms the statement import reads from the company's cell and the
    // heading: 截至/截止 a day, full-width digits, dotted days.
    const QString jiayi = QStringLiteral("甲乙科技有限公司");
    const QStringList jiayiYearEnd{"2023年12月31日"};
    QTest::newRow("company 截至2023年12月31日") << QStringList{"company-cutoff.xlsx"} << jiayiYearEnd << jiayi;
    QTest::newRow("company 截止, full-width digits, xls") << QStringList{"company-cutoff.xls"} << jiayiYearEnd << jiayi;
    QTest::newRow("company, full-width date") << QStringList{"company-fullwidth.xlsx"} << jiayiYearEnd << jiayi;
    QTest::newRow("company 2023.12.31") << QStringList{"company-dotted.xlsx"} << QStringList{"2023.12.31"} << jiayi;
    QTest::newRow("full-width dates") << QStringList{"fullwidth-periods.xlsx"} << jiayiYearEnd << jiayi;
    QTest::newRow("截至 a day, xls") << QStringList{"ledger-periods.xls"} << jiayiYearEnd << jiayi;
    // The income statement's days come last and stand for the file.
    QTest::newRow("dotted days") << QStringList{"dotted-periods.xlsx"} << QStringList{"2023.01.01 ~ 2023.12.31"}
                                 << jiayi;
    QTest::newRow("截止日期： and 会计期间： labels") << QStringList{"qinghe-cutoff.xlsx"} << yearEnd << qinghe;
    // Month titles and 截止至 beside headings that date their columns: the
    // opening column's date is no period of the file.
    QTest::newRow("2023年12月, 年初余额(2023年1月1日)") << QStringList{"month-title.xlsx"} << QStringList{""} << jiayi;
    QTest::newRow("期末余额(2023年12月31日), 上年年末余额(2022年12月31日)") << QStringList{"dated-headings.xlsx"}
                                                                         << jiayiYearEnd << jiayi;
    QTest::newRow("截止至2023年12月31日") << QStringList{"cutoff-through.xlsx"} << jiayiYearEnd << jiayi;
    // The company's cell holding its period in brackets or under a label.
    QTest::newRow("company（2023年12月31日）") << QStringList{"company-bracket.xlsx"}
                                              << QStringList{"2023年1月1日 ~ 2023年12月31日"} << jiayi;
    QTest::newRow("company 报告期：, 报表期间：, xls") << QStringList{"company-labels.xls"} << jiayiYearEnd << jiayi;
    QTest::newRow("a month's pack, 所属期：") << QStringList{"month-pack.xlsx"} << QStringList{""} << jiayi;
    QTest::newRow("a month's pack in two files, 税款所属期：")
        << QStringList{"month-pack-balance.xlsx", "month-pack-income.xls"} << QStringList{"", ""} << jiayi;
    // Both statements on one sheet, the income statement's heading row 6
    // rows under its title.
    QTest::newRow("the income statement under the balance sheet") << QStringList{"stacked.xlsx"} << jiayiYearEnd
                                                                 << jiayi;
    QTest::newRow("under the balance sheet, its title spaced") << QStringList{"stacked-spaced.xlsx"} << jiayiYearEnd
                                                               << jiayi;
    // The days of the last dated statement of the sheet are the record's.
    QTest::newRow("a half year's income statement under the year-end balance sheet")
        << QStringList{"stacked-halfyear.xlsx"} << QStringList{"2023年1月1日 ~ 2023年6月30日"} << jiayi;
}

// The company line of an exported statement holds the company, the period
// and the unit: each statement names the company alone.
void BatchScriptTest::OrdinaryStatementsNameOneCompany()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, periods);
    QFETCH(QString, company);
    const BatchScriptRun run = Import(sources);
    QVERIFY2(run.exitCode == 0, run.out.right(2000).constData());
    QStringList roles;
    for (int i = 0; i < sources.size(); ++i) {
        const QJsonObject file = FileWithSource(run.answer, sources.at(i));
        QCOMPARE(file.value(QStringLiteral("status")).toString(), QStringLiteral("recognized"));
        const QJsonObject inspection = file.value(QStringLiteral("inspection")).toObject();
        QCOMPARE(StringList(inspection.value(QStringLiteral("companies"))), QStringList{company});
        QCOMPARE(inspection.value(QStringLiteral("period")).toString(), periods.at(i));
        roles << StringList(inspection.value(QStringLiteral("roles")));
    }
    QVERIFY2(roles.contains(QStringLiteral("balance")) && roles.contains(QStringLiteral("profit")),
             qPrintable(roles.join(QLatin1Char(','))));
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(),
             qPrintable(Reasons(selection.value(QStringLiteral("problems"))).join('\n')));
    QCOMPARE(StringList(selection.value(QStringLiteral("sourceCompanies"))), QStringList{company});
}

void BatchScriptTest::DecidedTableSettlesSameCompany_data()
{
    QTest::addColumn<QString>("decided");
    // Without a statement both lists have two possible subjects (buyer A,
    // seller C) and stay unresolved until the user decides one of them.
    QTest::newRow("readable list") << QStringLiteral("purchase-a-later.xlsx");
    // A formula without a saved result makes the file unusable, but its
    // list was read and the user's decision on it still names A.
    QTest::newRow("list beside an unreadable sheet") << QStringLiteral("purchase-formula.xlsx");
}

void BatchScriptTest::DecidedTableSettlesSameCompany()
{
    QFETCH(QString, decided);
    const BatchScriptRun imported = Import({decided, "purchase-a.xlsx"});
    QCOMPARE(imported.exitCode, 0);
    const QJsonObject undecided = FileWithSource(imported.answer, QStringLiteral("purchase-a.xlsx"));
    QCOMPARE(undecided.value(QStringLiteral("direction")).toString(), QStringLiteral("unresolved"));
    const QString prompt = QStringLiteral("请确认工作表“发票明细”的进项或销项方向。");

    const BatchScriptRun run = Run(SelectRequest(
        imported.answer, QJsonObject{{QStringLiteral("invoiceDirections"),
                                      QJsonObject{{QStringLiteral("0:0"), QStringLiteral("purchase")}}}}));
    QCOMPARE(run.exitCode, 0);
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY2(Ints(selection.value(QStringLiteral("candidates")).toObject().value(QStringLiteral("purchase"))).contains(1),
             QJsonDocument(selection).toJson().constData());
    QVERIFY2(!Reasons(selection.value(QStringLiteral("problems"))).contains(prompt),
             qPrintable(Reasons(selection.value(QStringLiteral("problems"))).join('\n')));
}

void BatchScriptTest::DirectionsOverEveryList_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("directions");   // each file's, in the files' order
    // 浙江瑞丰新材料股份有限公司's lists, no company name in any heading. A
    // supplier's list (one buyer tax id missing) names its seller alone; the
    // company's register names neither party alone: no tax id settles the
    // company, and each list goes by its sheet's name (进项发票, 销项发票).
    QTest::newRow("a supplier's list beside a register of the other party")
        << QStringList {"exports/supplier_purchase.xlsx", "exports/ruifeng_sales_register.xlsx"}
        << QStringList {"purchase", "sales"};
    // The register on a sheet named Sheet1: the supplier's list, placed by
    // its sheet's name, names the company its buyer; the register names its
    // customers alone, never the company, and is the company's sales.
    QTest::newRow("the register on Sheet1")
        << QStringList {"exports/supplier_purchase.xlsx", "exports/ruifeng_sales_sheet1.xlsx"}
        << QStringList {"purchase", "sales"};
    // Its title line 销方名称：… 纳税人识别号：… names its seller: with the
    // company's purchases (its tax id on every row) the company is settled.
    QTest::newRow("a register whose title names its seller")
        << QStringList {"exports/ruifeng_purchase_sheet1.xlsx", "exports/ruifeng_sales_titled.xlsx"}
        << QStringList {"purchase", "sales"};
    QTest::newRow("the same register without its title")
        << QStringList {"exports/ruifeng_purchase_sheet1.xlsx", "exports/ruifeng_sales_sheet1.xlsx"}
        << QStringList {"unresolved", "unresolved"};
    QTest::newRow("the titled register alone") << QStringList {"exports/ruifeng_sales_titled.xlsx"}
                                               << QStringList {"sales"};
    // Lists on Sheet1 of both parties' columns, beside the supplier's list
    // that names the company its buyer: a list naming the company on one
    // side on every row (by its tax id, else by its name) is of that side;
    // one naming it on some rows only is asked about.
    QTest::newRow("purchases the company bought on every row")
        << QStringList {"exports/supplier_purchase.xlsx", "exports/ruifeng_purchase_named.xlsx"}
        << QStringList {"purchase", "purchase"};
    QTest::newRow("purchases one row of which another company bought")
        << QStringList {"exports/supplier_purchase.xlsx", "exports/ruifeng_purchase_partly.xlsx"}
        << QStringList {"purchase", "unresolved"};
    QTest::newRow("sales the company sold on every row")
        << QStringList {"exports/supplier_purchase.xlsx", "exports/ruifeng_sales_named.xlsx"}
        << QStringList {"purchase", "sales"};
    QTest::newRow("sales one row of which another company sold")
        << QStringList {"exports/supplier_purchase.xlsx", "exports/ruifeng_sales_partly.xlsx"}
        << QStringList {"purchase", "unresolved"};
    // A sales register on Sheet1 naming its seller by name alone: placed
    // once the purchase register's 编制单位 line names the company, asked
    // about where nothing beside it does.
    QTest::newRow("a register naming its seller, the company named beside it")
        << QStringList {"exports/ledger_purchase.xlsx", "exports/ledger_sales_seller_sheet1.xlsx"}
        << QStringList {"purchase", "sales"};
    // A register of the seller's columns alone: its seller the company the
    // supplier's list names, of sales; the company written another way
    // (瑞丰新材料有限公司) may be another company, and the user is asked.
    QTest::newRow("a register of the seller's columns alone")
        << QStringList {"exports/supplier_purchase.xlsx", "exports/ruifeng_sales_seller_only.xlsx"}
        << QStringList {"purchase", "sales"};
    QTest::newRow("a register of the seller's columns alone, the company written another way")
        << QStringList {"exports/supplier_purchase.xlsx", "exports/ruifeng_sales_seller_other_form.xlsx"}
        << QStringList {"purchase", "unresolved"};
    QTest::newRow("a register of the seller's columns alone, the company by a longer name")
        << QStringList {"exports/supplier_purchase.xlsx", "exports/ruifeng_sales_seller_longer_form.xlsx"}
        << QStringList {"purchase", "unresolved"};
    QTest::newRow("a register naming its seller, nothing beside it naming the company")
        << QStringList {"exports/ledger_purchase_unnamed.xlsx", "exports/ledger_sales_seller_sheet1.xlsx"}
        << QStringList {"purchase", "unresolved"};
}

// The company is the one party every invoice list names alone on one side:
// a list that names none settles no direction, and is asked about unless its
// own sheet's name or title line says.
void BatchScriptTest::DirectionsOverEveryList()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, directions);
    const BatchScriptRun run = Import(files);
    QCOMPARE(run.exitCode, 0);
    QStringList read;
    QStringList asked;
    QStringList toAsk;
    for (int i = 0; i < files.size(); ++i) {
        const QJsonObject file = FileWithSource(run.answer, QFileInfo(files.at(i)).fileName());
        read << file.value(QStringLiteral("direction")).toString();
        if (file.value(QStringLiteral("needsConfirmation")).toBool())
            asked << files.at(i);
        if (directions.at(i) == QLatin1String("unresolved"))
            toAsk << files.at(i);
    }
    QCOMPARE(read, directions);
    QCOMPARE(asked, toAsk);
}

void BatchScriptTest::ListsOfRegionalPlatforms_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    // 行类型 发票 over its goods lines 明细: the lines count, as in the import.
    QTest::newRow("invoices' rows and their goods lines") << "exports/kinds_sales.xlsx" << 6;
    QTest::newRow("goods lines without 价税合计") << "exports/kinds_lines_without_gross_sales.xlsx" << 6;
    QTest::newRow("goods lines without sums") << "exports/kinds_lines_without_amounts_sales.xlsx" << 6;
    QTest::newRow("goods lines without 税额") << "exports/kinds_lines_without_tax_sales.xlsx" << 6;
    // 发票汇总 under its lines: the lines before it are its own, those that
    // carry nothing but goods taking its number and parties.
    QTest::newRow("invoices' rows after their lines") << "exports/kinds_invoice_after_lines_sales.xlsx" << 6;
    // Lines that carry their day, not their invoice's number and parties:
    // each takes them from its invoice's row.
    QTest::newRow("dated goods lines") << "exports/kinds_dated_lines_sales.xlsx" << 6;
    // Months stacked in one sheet, each under its heading row, one worded
    // with units and in another order: the headings are no lines.
    QTest::newRow("months stacked in one sheet") << "exports/stacked_sales.xlsx" << 7;
    QTest::newRow("全电发票号码") << "exports/quandian_sales.xlsx" << 3;
    QTest::newRow("发票号码（全电）") << "exports/quandian_bracket_sales.xlsx" << 3;
}

// Lists as regional platforms export them are invoice lists, of the side
// their tax ids give, counted as the invoice import counts them.
void BatchScriptTest::ListsOfRegionalPlatforms()
{
    QFETCH(QString, file);
    QFETCH(int, rows);
    const BatchScriptRun run = Import({file});
    QVERIFY2(run.exitCode == 0, run.out.right(2000).constData());
    const QJsonObject record = FileWithSource(run.answer, QFileInfo(file).fileName());
    QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("recognized"));
    const QJsonObject inspection = record.value(QStringLiteral("inspection")).toObject();
    QCOMPARE(StringList(inspection.value(QStringLiteral("roles"))), QStringList {QStringLiteral("invoice")});
    QCOMPARE(record.value(QStringLiteral("direction")).toString(), QStringLiteral("sales"));
    QCOMPARE(inspection.value(QStringLiteral("invoice")).toObject().value(QStringLiteral("rowCount")).toInt(), rows);
}

void BatchScriptTest::Refusals_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    // Data rows are made before init() gives the run its folder.
    m_staging = m_refusals = m_dir.filePath(QStringLiteral("refusals"));
    QDir().mkpath(m_refusals);
    const auto request = [this](const QStringList &sources) {
        QStringList paths;
        for (const QString &source : sources)
            paths << (source.startsWith(QLatin1Char('/')) ? source : Fixture(source));
        return ImportRequest(paths);
    };
    QTest::newRow("not json") << QByteArray("{nope\n") << QStringLiteral("资料无法完整读取，请检查文件是否可用。");
    QTest::newRow("no sources") << BatchRequestLine(request({})) << QStringLiteral("请先选择文件夹、ZIP或资料文件。");
    QTest::newRow("nothing readable") << BatchRequestLine(request({"notes.docx"}))
                                      << QStringLiteral("未找到可读取的XLS、XLSX或PDF资料。");
    QTest::newRow("zip ..") << BatchRequestLine(request({"dotdot.zip"})) << QStringLiteral("ZIP包含无效路径，请重新打包资料。");
    QTest::newRow("zip . step") << BatchRequestLine(request({"dot-step.zip"})) << QStringLiteral("ZIP包含无效路径，请重新打包资料。");
    QTest::newRow("zip drive") << BatchRequestLine(request({"drive.zip"})) << QStringLiteral("ZIP包含无效路径，请重新打包资料。");
    QTest::newRow("zip \\ ..") << BatchRequestLine(request({"backslash-dotdot.zip"}))
                              << QStringLiteral("ZIP包含无效路径，请重新打包资料。");
    QTest::newRow("zip link") << BatchRequestLine(request({"link.zip"})) << QStringLiteral("ZIP包含链接，请仅打包实际资料文件。");
    QTest::newRow("zip nine levels") << BatchRequestLine(request({"deep.zip"}))
                                     << QStringLiteral("ZIP目录层级超过8层，请简化目录。");
    QTest::newRow("zip password") << BatchRequestLine(request({"secret.zip"})) << QStringLiteral("暂不支持密码ZIP，请解密后导入。");
    QTest::newRow("zip of a million entries") << BatchRequestLine(request({"many-entries.zip"}))
                                              << QStringLiteral("ZIP超过2000个项目，请缩小导入范围。");
    QTest::newRow("zip end record claiming 1 entry") << BatchRequestLine(request({"understated.zip"}))
                                                     << QStringLiteral("ZIP超过2000个项目，请缩小导入范围。");

    QString deep = m_dir.filePath(QStringLiteral("deep"));
    QString eighth;
    for (int level = 1; level <= 9; ++level) {
        deep += QStringLiteral("/l%1").arg(level);
        if (level == 8)
            eighth = deep;
    }
    QDir().mkpath(deep);
    QFile::copy(Fixture("plain.xlsx"), eighth + QStringLiteral("/plain.xlsx"));
    QTest::newRow("folder nine levels") << BatchRequestLine(request({m_dir.filePath(QStringLiteral("deep"))}))
                                        << QStringLiteral("资料目录层级超过8层，请简化目录。");
    const QString many = m_dir.filePath(QStringLiteral("many"));
    QDir().mkpath(many);
    for (int i = 0; i < 201; ++i)
        QFile::copy(Fixture("plain.xlsx"), many + QStringLiteral("/%1.xlsx").arg(i));
    QTest::newRow("201 candidates") << BatchRequestLine(request({many})) << QStringLiteral("一次最多导入200份资料，请分批选择。");

    QJsonObject outside = request({"plain.xlsx"});
    outside.insert(QStringLiteral("progressPath"), m_dir.filePath(QStringLiteral("progress-x.json")));
    QTest::newRow("progress outside") << BatchRequestLine(outside) << QStringLiteral("读取进度位置无效。");

    const QJsonObject policy =
        QJsonDocument::fromJson(BatchRequestLine(QJsonObject())).object().value(QStringLiteral("invoicePolicy")).toObject();
    const auto withPolicy = [&](const QJsonObject &changed) {
        QJsonObject line = request({"plain.xlsx"});
        line.insert(QStringLiteral("invoicePolicy"), changed);
        return BatchRequestLine(line);
    };
    QJsonObject version = policy;
    version.insert(QStringLiteral("version"), 2);
    QTest::newRow("policy version") << withPolicy(version) << QStringLiteral("发票选表规则缺失或版本不匹配，请使用配套完整程序。");
    QJsonObject score = policy;
    score.insert(QStringLiteral("minimumScore"), 8.5);
    QTest::newRow("policy type") << withPolicy(score) << QStringLiteral("发票选表规则缺失或版本不匹配，请使用配套完整程序。");
    QJsonObject aliases = policy.value(QStringLiteral("aliases")).toObject();
    QJsonObject missing = policy;
    QJsonObject withoutAmount = aliases;
    withoutAmount.remove(QStringLiteral("amount"));
    missing.insert(QStringLiteral("aliases"), withoutAmount);
    QTest::newRow("policy incomplete") << withPolicy(missing) << QStringLiteral("发票字段规则不完整，未采用本次资料。");
    QJsonObject empty = policy;
    QJsonObject emptyList = aliases;
    emptyList.insert(QStringLiteral("remarks"), QJsonArray());
    empty.insert(QStringLiteral("aliases"), emptyList);
    QTest::newRow("policy empty list") << withPolicy(empty) << QStringLiteral("发票字段规则无效，未采用本次资料。");
    QJsonObject blank = policy;
    QJsonObject blankAlias = aliases;
    blankAlias.insert(QStringLiteral("remarks"), QJsonArray{QStringLiteral(" ")});
    blank.insert(QStringLiteral("aliases"), blankAlias);
    QTest::newRow("policy blank alias") << withPolicy(blank) << QStringLiteral("发票字段别名无效，未采用本次资料。");
    QJsonObject conflict = policy;
    QJsonObject shared = aliases;
    shared.insert(QStringLiteral("remarks"), QJsonArray{QStringLiteral("（金额）")});
    conflict.insert(QStringLiteral("aliases"), shared);
    QTest::newRow("policy conflict") << withPolicy(conflict) << QStringLiteral("发票字段规则冲突，未采用本次资料。");
}

void BatchScriptTest::Refusals()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    // A refusal never needs much memory, whatever the archive declares.
    const BatchScriptRun run = RunBatchScript(m_runtime, m_script, line, kRefusalAddressSpace);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.lines.size(), 1);
    QCOMPARE(run.answer.value(QStringLiteral("status")).toString(), QStringLiteral("error"));
    QCOMPARE(run.answer.value(QStringLiteral("message")).toString(), message);
    const QJsonObject request = QJsonDocument::fromJson(line).object();
    QCOMPARE(run.answer.value(QStringLiteral("requestId")).toString(), request.value(QStringLiteral("requestId")).toString());
    // Nothing of the failed run is left behind.
    QCOMPARE(QDir(m_refusals).entryList(QStringList{QStringLiteral("report-import-*")}, QDir::Dirs).size(), 0);
}

void BatchScriptTest::ArchiveShapes_data()
{
    QTest::addColumn<QString>("archive");
    // Each is read by zipfile as the archive it was written from.
    for (const char *shape : {"member-comments", "archive-comment", "zip64", "claims-65535", "claims-2e63",
                              "trailing-65536"})
        QTest::newRow(shape) << QStringLiteral("bundle-%1.zip").arg(QLatin1String(shape));
}

void BatchScriptTest::ArchiveShapes()
{
    // Staged only: every shape gives the members of the original.
    QFETCH(QString, archive);
    const auto members = [this](const QString &name) {
        const BatchScriptRun run = Run(ImportRequest({Fixture(name)}, false));
        QStringList out{run.answer.value(QStringLiteral("status")).toString(),
                        run.answer.value(QStringLiteral("message")).toString()};
        for (const QJsonValue &file : run.answer.value(QStringLiteral("files")).toArray())
            for (const QString &source : StringList(file.toObject().value(QStringLiteral("sources"))))
                out << source.section(QLatin1Char('/'), 1);
        return out;
    };
    const QStringList expected = members(QStringLiteral("bundle.zip"));
    QCOMPARE(expected.size(), 4);
    QCOMPARE(members(archive), expected);
}

void BatchScriptTest::MemberNameWithEmptyStepIsStaged()
{
    // "资料//plain.xlsx": the doubled separator is an empty step, not a
    // path that leaves the archive.
    const BatchScriptRun run = Run(ImportRequest({Fixture("doubled-slash.zip")}, false));
    QCOMPARE(run.answer.value(QStringLiteral("message")).toString(), QString());
    QCOMPARE(run.exitCode, 0);
    const QJsonArray files = run.answer.value(QStringLiteral("files")).toArray();
    QCOMPARE(files.size(), 1);
    QCOMPARE(StringList(files.at(0).toObject().value(QStringLiteral("sources"))),
             QStringList{QStringLiteral("doubled-slash.zip/资料//plain.xlsx")});
}

void BatchScriptTest::WorkerFailures_data()
{
    QTest::addColumn<QByteArray>("worker");
    QTest::addColumn<QString>("message");
    const QString unreadable =
        QStringLiteral("文件无法读取，请检查格式或文件是否损坏，并用Excel/WPS或PDF软件另存后重新上传。");
    const QString encrypted = QStringLiteral("文件已加密或需要密码，请解密并另存后重新上传。");
    QTest::newRow("ended in failure, nothing written") << QByteArray("exit 3") << unreadable;
    QTest::newRow("ended in failure mid-answer")
        << QByteArray("printf '{\"requestId\":\"batch-inspect\",\"sta'; exit 134") << unreadable;
    QTest::newRow("ended in failure naming a password")
        << QByteArray("printf '{\"requestId\":\"batch-inspect\",\"status\":\"error\","
                      "\"error\":{\"code\":\"INVALID_WORKBOOK\",\"message\":\"Password required\"}}'; exit 2")
        << encrypted;
    QTest::newRow("error answer naming encryption")
        << QByteArray("printf '{\"requestId\":\"batch-inspect\",\"status\":\"error\","
                      "\"error\":{\"code\":\"ENCRYPTED_WORKBOOK\",\"message\":\"工作簿已加密\"}}'")
        << encrypted;
    QTest::newRow("answer of another request")
        << QByteArray("printf '{\"requestId\":\"other\",\"status\":\"ok\",\"workbook\":{\"sheets\":[]}}'")
        << unreadable;
    QTest::newRow("answer that is not JSON") << QByteArray("printf 'garbage'")
                                             << QStringLiteral("无法完整识别，请更换资料或检查配套读取组件。");
    QTest::newRow("no worker program") << QByteArray()
                                       << QStringLiteral("资料或配套读取组件缺失，请重新选择资料或使用完整程序。");
}

BatchScriptRun BatchScriptTest::ImportWithSpreadsheetWorker(const QByteArray &worker, const QStringList &sources)
{
    const QString program = m_runtime + QStringLiteral("/sheetlynx");
    const QString kept = m_dir.filePath(QStringLiteral("sheetlynx.kept"));
    if (!QFile::rename(program, kept))
        return BatchScriptRun();
    const auto restore = qScopeGuard([&] {
        QFile::remove(program);
        QFile::rename(kept, program);
    });
    if (!worker.isEmpty()) {
        QFile standIn(program);
        if (!standIn.open(QIODevice::WriteOnly))
            return BatchScriptRun();
        standIn.write("#!/bin/sh\ncat >/dev/null\n" + worker + "\n");
        standIn.close();
        if (!standIn.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return BatchScriptRun();
    }
    return Import(sources);
}

void BatchScriptTest::WorkerFailures()
{
    // The spreadsheet worker replaced for one import; the file fails with
    // the text its answer calls for and the run goes on.
    QFETCH(QByteArray, worker);
    QFETCH(QString, message);
    const BatchScriptRun run = ImportWithSpreadsheetWorker(worker, {"plain.xlsx", "statement.pdf"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const QJsonObject plain = FileWithSource(run.answer, QStringLiteral("plain.xlsx"));
    QCOMPARE(plain.value(QStringLiteral("status")).toString(), QStringLiteral("error"));
    QCOMPARE(plain.value(QStringLiteral("message")).toString(), message);
    QCOMPARE(FileWithSource(run.answer, QStringLiteral("statement.pdf")).value(QStringLiteral("status")).toString(),
             QStringLiteral("recognized"));
}

void BatchScriptTest::WorkerPastTheLimitARunSets()
{
    // A run that must not be cut by a busy machine sets its own limit: an
    // answer that comes after it (and before the program's own 45 s) is not
    // waited for.
    ScopedEnvironment environment;
    environment.Set("QRX_WORKER_TIME_LIMIT_MS", "1500");
    const BatchScriptRun run = ImportWithSpreadsheetWorker("sleep 8; printf 'garbage'", {"plain.xlsx"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const QJsonObject plain = FileWithSource(run.answer, QStringLiteral("plain.xlsx"));
    QCOMPARE(plain.value(QStringLiteral("status")).toString(), QStringLiteral("error"));
    QCOMPARE(plain.value(QStringLiteral("message")).toString(),
             QStringLiteral("此文件读取超时，请缩小文件或另存后重新上传。"));
}

void BatchScriptTest::InvoiceRowsStreams()
{
    const auto stream = [this](const QString &path) {
        return Run(QJsonObject{{QStringLiteral("action"), QStringLiteral("invoiceRows")},
                               {QStringLiteral("path"), path},
                               {QStringLiteral("requestId"), QStringLiteral("rows-1")}});
    };
    const BatchScriptRun run = stream(Fixture("purchase-a.xlsx"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 7);
    QCOMPARE(run.lines.first(),
             QByteArray(R"({"requestId":"rows-1","columns":["invoiceCode","invoiceNumber","digitalNumber",)"
                        R"("sellerTaxId","sellerName","buyerTaxId","buyerName","issueDate","amount","taxAmount","totalAmount"]})"));
    QCOMPARE(QString::fromUtf8(run.lines.at(1)),
             QStringLiteral(R"(["","00000001","24120000000000000001","91440000MA03CCCC3Z","戊己材料有限公司",)"
                            R"("91110000MA01AAAA1X","甲乙科技有限公司","2024-03-01","1010","131.3","1141.3"])"));
    QCOMPARE(run.lines.last(), QByteArray(R"({"requestId":"rows-1","complete":5})"));

    // Issue dates with a time of day, as serial numbers and typed as
    // date-times: to the second as the invoice import reads them, half a
    // second before midnight the next day.
    for (const char *file : {"register-times.xlsx", "register-typed.xlsx", "register-typed.xls"}) {
        const BatchScriptRun timed = stream(Fixture(file));
        QCOMPARE(timed.exitCode, 0);
        QVERIFY(timed.lines.size() > 5);
        const QJsonArray columns =
            QJsonDocument::fromJson(timed.lines.first()).object().value(QStringLiteral("columns")).toArray();
        const int dateColumn = columns.toVariantList().indexOf(QStringLiteral("issueDate"));
        QVERIFY(dateColumn >= 0);
        QStringList issued;
        for (int line = 1; line <= 4; ++line)
            issued << QJsonDocument::fromJson(timed.lines.at(line)).array().at(dateColumn).toString();
        QCOMPARE(issued, (QStringList{"2024-01-02", "2024-01-06 08:00:00", "2024-01-10", "2024-01-14 10:00:00"}));
    }

    const BatchScriptRun none = stream(Fixture("plain.xlsx"));
    QCOMPARE(none.exitCode, 1);
    QCOMPARE(none.lines.size(), 1);
    QCOMPARE(none.answer.value(QStringLiteral("message")).toString(),
             QStringLiteral("大表中未找到发票明细，请检查表头或拆分后再导入。"));
    QCOMPARE(stream(Fixture("few-fields.xlsx")).answer.value(QStringLiteral("message")).toString(),
             QStringLiteral("发票字段不足，请导入标准发票明细。"));
    QCOMPARE(stream(Fixture("formula.xlsx")).answer.value(QStringLiteral("message")).toString(),
             QStringLiteral("大表中有公式或错误值，请先在 Excel/WPS 核对并另存为数值后导入。"));
    QCOMPARE(stream(Fixture("statement.pdf")).answer.value(QStringLiteral("message")).toString(),
             QStringLiteral("发票只支持 XLS/XLSX。"));
    const BatchScriptRun parts = RunBatchScript(
        m_runtime, m_script,
        BatchRequestLine(QJsonObject{{QStringLiteral("action"), QStringLiteral("invoiceRows")},
                                     {QStringLiteral("path"), Fixture("many-parts.xlsx")},
                                     {QStringLiteral("requestId"), QStringLiteral("rows-1")}}),
        kRefusalAddressSpace);
    QCOMPARE(parts.answer.value(QStringLiteral("message")).toString(),
             QStringLiteral("工作簿结构异常或展开后超过安全容量，请拆分后导入。"));

    const BatchScriptRun large = stream(Fixture("large.xlsx"));
    QCOMPARE(large.exitCode, 0);
    QCOMPARE(large.lines.size(), 60002);
    QCOMPARE(large.lines.last(), QByteArray(R"({"requestId":"rows-1","complete":60000})"));
}

void BatchScriptTest::LargeListReadByStreamingReader()
{
    // The list passes the spreadsheet worker's cell limit; the statement
    // names company A, which settles the list's direction.
    const BatchScriptRun run = Import({"balance-a.xlsx", "large.xlsx"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject large = FileWithSource(run.answer, QStringLiteral("large.xlsx"));
    const QJsonObject inspection = large.value(QStringLiteral("inspection")).toObject();
    QVERIFY(inspection.value(QStringLiteral("largeInvoice")).toBool());
    QCOMPARE(large.value(QStringLiteral("status")).toString(), QStringLiteral("recognized"));
    QCOMPARE(large.value(QStringLiteral("direction")).toString(), QStringLiteral("purchase"));
    QCOMPARE(inspection.value(QStringLiteral("period")).toString(), QStringLiteral("2024-03-01 ~ 2024-03-28"));
    const QJsonObject invoice = inspection.value(QStringLiteral("invoice")).toObject();
    QCOMPARE(invoice.value(QStringLiteral("rowCount")).toInt(), 60000);
    QCOMPARE(inspection.value(QStringLiteral("sheets")).toArray().at(0).toObject().value(QStringLiteral("rows")).toInt(), 60001);
    QVERIFY(!run.out.contains("91110000MA01AAAA1X"));
    // A streamed inspection is never cached: a re-import reads it again.
    QJsonObject request = ImportRequest({Fixture("balance-a.xlsx"), Fixture("large.xlsx")});
    request.insert(QStringLiteral("inspectionCache"), run.answer.value(QStringLiteral("inspectionCache")));
    const BatchScriptRun again = Run(request);
    QCOMPARE(again.answer.value(QStringLiteral("inspectionMetrics")).toObject().value(QStringLiteral("reused")).toInt(), 1);
    QCOMPARE(FileWithSource(again.answer, QStringLiteral("large.xlsx")).value(QStringLiteral("inspection")).toObject()
                 .value(QStringLiteral("invoice")).toObject().value(QStringLiteral("fingerprint")),
             invoice.value(QStringLiteral("fingerprint")));
}

void BatchScriptTest::ListsCountedAsTheInvoiceAnalysisCounts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("purchases");
    QTest::addColumn<int>("counted");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("company");
    QTest::addColumn<bool>("streamed");
    // The lists as the tax platform and accountants' software export them:
    // voided invoices among the lines, two-row headers with a party block,
    // 合计 and 制表人 lines, dates typed as dates.
    QTest::newRow("platform sales, xlsx")
        << "exports/platform_sales.xlsx" << false << 38 << "2025-01-03 ~ 2025-03-25" << "" << false;
    QTest::newRow("platform purchases, xls")
        << "exports/platform_purchase.xls" << true << 19 << "2025-01-02 ~ 2025-03-17" << "" << false;
    QTest::newRow("purchase register, 销售方 block")
        << "exports/ledger_purchase.xlsx" << true << 11 << "2025-01-05 ~ 2025-03-16" << "杭州青禾科技有限公司" << false;
    // Its last invoice is voided on 2025-03-31.
    QTest::newRow("sales register, 购买方 block")
        << "exports/ledger_sales.xls" << false << 9 << "2025-01-08 ~ 2025-03-17" << "杭州青禾科技有限公司" << false;
    // Issue dates as serial numbers, a 合计 and a dated 制表人 line in the
    // number column, the last invoice voided on 2024-03-31.
    QTest::newRow("register with serial dates")
        << "register-a.xlsx" << false << 18 << "2024-01-02 ~ 2024-03-14" << "甲乙科技有限公司" << false;
    // The same with times of day in the serials; the first invoice's, half
    // a second before midnight, rounds to the day the period starts with.
    QTest::newRow("register with serial date-times")
        << "register-times.xlsx" << false << 18 << "2024-01-02 ~ 2024-03-14" << "甲乙科技有限公司" << false;
    // The platform's 全量发票查询 export: 数电票号码 with empty 发票代码 and
    // 发票号码, rates as text, one voided invoice.
    QTest::newRow("full export, purchases, xlsx")
        << "exports/full_purchase.xlsx" << true << 24 << "2025-01-02 ~ 2025-03-17" << "" << false;
    QTest::newRow("full export, purchases, xls")
        << "exports/full_purchase.xls" << true << 24 << "2025-01-02 ~ 2025-03-17" << "" << false;
    QTest::newRow("full export, sales, xls")
        << "exports/full_sales.xls" << false << 19 << "2025-01-03 ~ 2025-03-23" << "" << false;
    QTest::newRow("full export, sales, streamed")
        << "exports/full_sales.xlsx" << false << 19 << "2025-01-03 ~ 2025-03-23" << "" << true;
    // The same list's later export, its dates in every form a list writes.
    QTest::newRow("dates in other forms")
        << "exports/dated_sales_late.xlsx" << false << 9 << "2025-02-12 ~ 2025-04-21" << "" << false;
    // The date-times past the worker's cell limit, its 合计 in the goods
    // column.
    QTest::newRow("register past the worker's limit")
        << "large-register.xlsx" << false << 51947 << "2024-01-02 ~ 2024-03-26" << "甲乙科技有限公司" << true;
}

// The batch import reads an invoice list as the invoice analysis (进销项分析)
// reads it: the same lines count, the same days make the period, and the
// counterparties of a two-row header are named.
void BatchScriptTest::ListsCountedAsTheInvoiceAnalysisCounts()
{
    QFETCH(QString, file);
    QFETCH(bool, purchases);
    QFETCH(int, counted);
    QFETCH(QString, period);
    QFETCH(QString, company);
    QFETCH(bool, streamed);
    const BatchScriptRun run = Import({file});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject record = run.answer.value(QStringLiteral("files")).toArray().at(0).toObject();
    QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("recognized"));
    const QJsonObject inspection = record.value(QStringLiteral("inspection")).toObject();
    QCOMPARE(inspection.value(QStringLiteral("largeInvoice")).toBool(), streamed && !file.startsWith("exports/"));
    const QJsonObject invoice = inspection.value(QStringLiteral("invoice")).toObject();

    QVector<InvoiceDetailRow> rows;
    QString error;
    const bool read = streamed ? ReadLargeInvoiceTable(Fixture(file), m_runtime, &rows, &error)
                               : ReadInvoiceWorkbookInto(Fixture(file), rows, error);
    QVERIFY2(read, qPrintable(error));
    const QVector<InvoiceDetailRow> countedRows = CountedInvoiceRows(rows);
    const InvoiceDirectionStats stats = ComputeInvoiceDirectionStats(rows, purchases);
    QCOMPARE(stats.rowCount, counted);
    if (file.startsWith(QLatin1String("exports/full_")))
        QCOMPARE(stats.invoiceCount, purchases ? 21 : 17);   // not one a line
    QCOMPARE(invoice.value(QStringLiteral("rowCount")).toInt(), counted);

    QStringList days;
    for (const InvoiceDetailRow &row : countedRows)
        days << row.issueDate.left(10);
    std::sort(days.begin(), days.end());
    QCOMPARE(days.first() + QStringLiteral(" ~ ") + days.last(), period);
    QCOMPARE(inspection.value(QStringLiteral("period")).toString(), period);

    // The first two counterparties, in the list's order.
    QStringList counterparties;
    for (const InvoiceDetailRow &row : rows) {
        const QString &name = purchases ? row.sellerName : row.buyerName;
        if (!name.isEmpty() && !counterparties.contains(name) && counterparties.size() < 2)
            counterparties << name;
    }
    QCOMPARE(counterparties.size(), 2);
    QCOMPARE(StringList(invoice.value(purchases ? QStringLiteral("sellerNames") : QStringLiteral("buyerNames"))),
             counterparties);
    if (!company.isEmpty())
        QCOMPARE(StringList(inspection.value(QStringLiteral("companies"))), QStringList{company});
}

void BatchScriptTest::OmittedSheetsNoticed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QList<int>>("omitted");
    QTest::addColumn<QList<int>>("alike");   // the sheets read with the chosen one
    // The platform's export lists its invoices once a row (发票基础信息) and
    // once a goods line (信息汇总表): the same invoices, nothing to merge.
    QTest::newRow("platform export, sales") << "exports/platform_sales.xlsx" << "sales" << QList<int>{} << QList<int>{};
    QTest::newRow("platform export, purchases")
        << "exports/platform_purchase.xls" << "purchase" << QList<int>{} << QList<int>{};
    // Two months on two sheets of the same headings: one list, read together.
    QTest::newRow("a month a sheet") << "two-months.xlsx" << "purchase" << QList<int>{} << QList<int>{1};
    QTest::newRow("three months a sheet each")
        << "exports/monthly_sales.xlsx" << "sales" << QList<int>{} << QList<int>{1, 2};
    // A copy of a sheet adds nothing.
    QTest::newRow("a sheet and its copy") << "exports/monthly_sales_copy.xlsx" << "sales" << QList<int>{} << QList<int>{};
}

void BatchScriptTest::OmittedSheetsNoticed()
{
    QFETCH(QString, file);
    QFETCH(QString, direction);
    QFETCH(QList<int>, omitted);
    QFETCH(QList<int>, alike);
    // One own-side tax id on every row settles each list's direction.
    const BatchScriptRun run = Import({file});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(), QJsonDocument(selection).toJson().constData());
    QCOMPARE(Ints(selection.value(QStringLiteral("selected")).toObject().value(direction)), QList<int>{0});
    const QJsonArray notices = selection.value(QStringLiteral("invoiceTableNotices")).toArray();
    QCOMPARE(notices.size(), omitted.isEmpty() ? 0 : 1);
    if (!omitted.isEmpty())
        QCOMPARE(Ints(notices.at(0).toObject().value(QStringLiteral("omittedSheets"))), omitted);
    QCOMPARE(Ints(selection.value(QStringLiteral("alikeSheets")).toObject().value(direction).toObject().value("0")),
             alike);
    // The analysis copy of the list holds every sheet read.
    const QJsonArray sources = selection.value(QStringLiteral("vavorariSources")).toArray();
    QList<int> copied;
    for (const QJsonValue &source : sources)
        if (source.toObject().value(QStringLiteral("role")).toString() == direction)
            copied << Ints(source.toObject().value(QStringLiteral("sheets")));
    if (!copied.isEmpty())
        QCOMPARE(copied.mid(1), alike);
}

// One workbook of both lists, the sales list its first sheet: each
// direction takes its own sheet, in the copies the report centre reads and
// through the streaming reader.
void BatchScriptTest::BothListsOfOneWorkbook()
{
    const BatchScriptRun run = Import({"exports/both_lists.xlsx"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(), QJsonDocument(selection).toJson().constData());
    const QJsonObject sheets = selection.value(QStringLiteral("selectedSheets")).toObject();
    QCOMPARE(sheets.value(QStringLiteral("purchase")).toObject().value(QStringLiteral("0")).toInt(-1), 1);
    QCOMPARE(sheets.value(QStringLiteral("sales")).toObject().value(QStringLiteral("0")).toInt(-1), 0);
    const QJsonObject paths = selection.value(QStringLiteral("vavorariPaths")).toObject();
    const struct {
        const char *direction;
        InvoiceListSide side;
        int lines;
        int invoices;
    } sides[] = {{"purchase", InvoiceListSide::Purchase, 25, 21}, {"sales", InvoiceListSide::Sales, 20, 17}};
    for (const auto &side : sides) {
        const QJsonArray copies = paths.value(QLatin1String(side.direction)).toArray();
        QCOMPARE(copies.size(), 1);
        QVector<InvoiceDetailRow> rows;
        QString error;
        QVERIFY2(ReadInvoiceWorkbookInto(copies.at(0).toString(), rows, error, nullptr, side.side), qPrintable(error));
        QCOMPARE(rows.size(), side.lines);
        QCOMPARE(ComputeInvoiceDirectionStats(rows, side.side == InvoiceListSide::Purchase).invoiceCount,
                 side.invoices);
        QVERIFY2(ReadLargeInvoiceTable(Fixture("exports/both_lists.xlsx"), m_runtime, &rows, &error, side.side),
                 qPrintable(error));
        QCOMPARE(rows.size(), side.lines * 2);   // appended to the rows read before
        const InvoiceDetailRow &streamed = rows.at(side.lines);
        QCOMPARE(side.side == InvoiceListSide::Purchase ? streamed.buyerName : streamed.sellerName,
                 QStringLiteral("杭州青禾科技有限公司"));
    }
}

// A sales list beside a list that names no side (its buyer's tax ids left
// out): imported as the purchases, the workbook gives the latter, through
// the sheet reader and through the streaming reader alike.
void BatchScriptTest::ListOfNoKnownSideBesideTheOtherSide()
{
    const QString path = Fixture("exports/sales_and_unnamed.xlsx");
    QVector<InvoiceDetailRow> rows;
    QString error;
    QVERIFY2(ReadInvoiceWorkbookInto(path, rows, error, nullptr, InvoiceListSide::Purchase), qPrintable(error));
    QCOMPARE(rows.size(), 25);
    QVERIFY2(ReadLargeInvoiceTable(path, m_runtime, &rows, &error, InvoiceListSide::Purchase), qPrintable(error));
    QCOMPARE(rows.size(), 50);   // appended to the rows read before
    for (const InvoiceDetailRow &row : {rows.first(), rows.at(25)}) {
        QCOMPARE(row.buyerName, QStringLiteral("杭州青禾科技有限公司"));
        QCOMPARE(row.buyerTaxId, QString());
    }
}

void BatchScriptTest::RatesStoredAsNumbers_data()
{
    QTest::addColumn<QString>("file");
    // 0.13 ... 0.01 under 0%, 0.015 under 0.0%, 0 for 免税.
    QTest::newRow("fractions under a percent format") << "exports/rate_sales.xlsx";
    // 13, 9, 6 and 0 in General format.
    QTest::newRow("plain numbers, xls") << "exports/plain_rate_sales.xls";
}

// A sales list whose rates are numbers, read as the report centre reads it:
// the copy the selection gives the analysis and the streaming reader both
// give the percentages the rules look for.
void BatchScriptTest::RatesStoredAsNumbers()
{
    QFETCH(QString, file);
    QFile record(Fixture(QStringLiteral("exports/exports.json")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QStringList rates = StringList(QJsonDocument::fromJson(record.readAll())
                                             .object()
                                             .value(QFileInfo(file).fileName())
                                             .toObject()
                                             .value(QStringLiteral("rates")));
    QVERIFY(rates.contains(QStringLiteral("13%")));
    const auto readRates = [](const QVector<InvoiceDetailRow> &rows) {
        QStringList read;
        for (const InvoiceDetailRow &row : rows)
            if (!read.contains(row.taxRateText))
                read << row.taxRateText;
        return read;
    };

    const BatchScriptRun run = Import({file});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(), QJsonDocument(selection).toJson().constData());
    const QJsonArray copies =
        selection.value(QStringLiteral("vavorariPaths")).toObject().value(QStringLiteral("sales")).toArray();
    QCOMPARE(copies.size(), 1);
    QVector<InvoiceDetailRow> rows;
    QString error;
    QVERIFY2(ReadInvoiceWorkbookInto(copies.at(0).toString(), rows, error, nullptr, InvoiceListSide::Sales),
             qPrintable(error));
    QCOMPARE(readRates(rows), rates);

    rows.clear();
    QVERIFY2(ReadLargeInvoiceTable(Fixture(file), m_runtime, &rows, &error, InvoiceListSide::Sales), qPrintable(error));
    QCOMPARE(readRates(rows), rates);
    QCOMPARE(rows.first().taxRate, 13.0);
}

void BatchScriptTest::BooksReadByWhatEachSheetIs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QJsonObject>("truth");
    QFile json(Fixture("exports/book_sheets.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonObject truths = QJsonDocument::fromJson(json.readAll()).object();
    for (auto it = truths.begin(); it != truths.end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key().section(QLatin1Char('|'), 0, 0) << it.value().toObject();
}

// A book beside the company's statements, as the report centre reads it:
// each list placed by the company its columns name, the sheets read those
// of the side's lists of the company (another company's sheet and a hidden
// one left out, named), and the copy the selection gives the analysis read
// to the figures the invoice page reads (book_sheets.json).
void BatchScriptTest::BooksReadByWhatEachSheetIs()
{
    QFETCH(QString, file);
    QFETCH(QJsonObject, truth);
    const QString side = truth.value(QStringLiteral("side")).toString();
    const BatchScriptRun run = Import({QStringLiteral("qinghe-annual.xlsx"), QStringLiteral("exports/") + file});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(), QJsonDocument(selection).toJson().constData());
    QStringList copies;
    for (const QJsonValue &copy : selection.value(QStringLiteral("vavorariPaths")).toObject().value(side).toArray())
        copies << copy.toString();
    QCOMPARE(copies.size(), 1);
    InvoiceDataSet data;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(side == QLatin1String("purchase") ? copies.first() : QString(),
                                    side == QLatin1String("sales") ? copies.first() : QString(), QString(), data,
                                    error),
             qPrintable(error));
    const InvoiceDirectionStats &stats = side == QLatin1String("purchase") ? data.purchaseStats : data.salesStats;
    QCOMPARE(stats.rowCount, truth.value(QStringLiteral("rows")).toInt());
    QCOMPARE(stats.invoiceCount, truth.value(QStringLiteral("invoices")).toInt());
    QCOMPARE(qRound64(stats.amountTotal * 100), qRound64(truth.value(QStringLiteral("amount")).toDouble() * 100));
    QCOMPARE(qRound64(stats.grossTotal * 100), qRound64(truth.value(QStringLiteral("gross")).toDouble() * 100));
    // Every sheet left out is named: a hidden one and another company's on
    // the selection's notices, a sheet's invoices read already and a summary
    // by the copy's reading. (The other side's list is read on its side.)
    QStringList notices;
    for (const QJsonValue &notice : selection.value(QStringLiteral("invoiceTableNotices")).toArray())
        notices << notice.toObject().value(QStringLiteral("reason")).toString();
    for (const QJsonValue &value : truth.value(QStringLiteral("notes")).toArray()) {
        const QString note = value.toString();
        if (note.contains(QStringLiteral("隐藏")) || note.contains(QStringLiteral("其他企业")))
            QVERIFY2(notices.join(QString()).contains(note.section(QStringLiteral("”"), 0, 0) + QStringLiteral("”")),
                     qPrintable(notices.join(QLatin1Char('\n'))));
        else if (!note.contains(QStringLiteral("发票清单")))
            QVERIFY2(data.readNotes.join(QString()).contains(note), qPrintable(data.readNotes.join(QLatin1Char('\n'))));
    }
}

void BatchScriptTest::ListFiguresWhateverTheLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("purchases");
    // The full export without its 价税合计 column.
    QTest::newRow("no 价税合计, purchases, xlsx") << "exports/no_total_purchase.xlsx" << true;
    QTest::newRow("no 价税合计, sales, xls") << "exports/no_total_sales.xls" << false;
    // An invoice's number, parties and date on its first goods line only.
    QTest::newRow("goods lines, codes and numbers, xls") << "exports/goods_purchase.xls" << true;
    QTest::newRow("goods lines, digital numbers, xlsx") << "exports/goods_sales.xlsx" << false;
    QTest::newRow("goods lines, numbers alone") << "exports/goods_numbered_sales.xlsx" << false;
    // Amounts as ¥ texts, 0.13 for the rate and a 合 计 line at the bottom.
    QTest::newRow("amounts as ¥ texts, xls") << "exports/text_amount_sales.xls" << false;
    QTest::newRow("amounts as ¥ texts, no 价税合计") << "exports/text_amount_no_total_sales.xlsx" << false;
    QTest::newRow("amounts headed 金额（元）") << "exports/unit_headed_purchase.xlsx" << true;
}

// A list laid out as other programs lay it out, read as the report centre
// reads it: its side is told without asking, and the copy the selection
// gives the analysis and the streaming reader both give the list's counts,
// sums and each counterparty's amount.
void BatchScriptTest::ListFiguresWhateverTheLayout()
{
    QFETCH(QString, file);
    QFETCH(bool, purchases);
    QFile record(Fixture(QStringLiteral("exports/exports.json")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QJsonObject expected =
        QJsonDocument::fromJson(record.readAll()).object().value(QFileInfo(file).fileName()).toObject();
    QVERIFY(!expected.isEmpty());
    const QString side = purchases ? QStringLiteral("purchase") : QStringLiteral("sales");

    const BatchScriptRun run = Import({file});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject imported = run.answer.value(QStringLiteral("files")).toArray().at(0).toObject();
    QCOMPARE(imported.value(QStringLiteral("direction")).toString(), side);
    QCOMPARE(imported.value(QStringLiteral("needsConfirmation")).toBool(), false);
    const QJsonObject invoice = imported.value(QStringLiteral("inspection")).toObject().value(QStringLiteral("invoice")).toObject();
    QCOMPARE(invoice.value(QStringLiteral("rowCount")).toInt(), expected.value(QStringLiteral("countedLines")).toInt());
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(), QJsonDocument(selection).toJson().constData());
    const QJsonArray copies = selection.value(QStringLiteral("vavorariPaths")).toObject().value(side).toArray();
    QCOMPARE(copies.size(), 1);

    const InvoiceListSide listSide = purchases ? InvoiceListSide::Purchase : InvoiceListSide::Sales;
    for (const bool streamed : {false, true}) {
        QVector<InvoiceDetailRow> rows;
        QString error;
        QVERIFY2(streamed ? ReadLargeInvoiceTable(Fixture(file), m_runtime, &rows, &error, listSide)
                          : ReadInvoiceWorkbookInto(copies.at(0).toString(), rows, error, nullptr, listSide),
                 qPrintable(error));
        const InvoiceDirectionStats stats = ComputeInvoiceDirectionStats(rows, purchases);
        QCOMPARE(stats.rowCount, expected.value(QStringLiteral("countedLines")).toInt());
        QCOMPARE(stats.invoiceCount, expected.value(QStringLiteral("countedInvoices")).toInt());
        QCOMPARE(QString::number(stats.amountTotal, 'f', 2), expected.value(QStringLiteral("amount")).toString());
        QCOMPARE(QString::number(stats.taxTotal, 'f', 2), expected.value(QStringLiteral("tax")).toString());
        QCOMPARE(QString::number(stats.grossTotal, 'f', 2), expected.value(QStringLiteral("total")).toString());
        const QJsonObject amounts = expected.value(QStringLiteral("amounts")).toObject();
        QCOMPARE(stats.amountByCounterparty.size(), amounts.size());
        for (auto it = amounts.begin(); it != amounts.end(); ++it)
            QCOMPARE(QString::number(stats.amountByCounterparty.value(it.key()), 'f', 2), it.value().toString());
    }
}

// Two exports of one sales list, the later with the company's tax id and
// the customers' names full-width or spaced and its dates in other forms:
// one company's sales, told without asking, and ready for the analysis.
void BatchScriptTest::ExportsOfOneListInOtherWritings()
{
    const BatchScriptRun run = Import({"exports/dated_sales_early.xlsx", "exports/dated_sales_late.xlsx"});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray files = run.answer.value(QStringLiteral("files")).toArray();
    QCOMPARE(files.size(), 2);
    for (const QJsonValue &file : files) {
        QCOMPARE(file.toObject().value(QStringLiteral("direction")).toString(), QStringLiteral("sales"));
        QCOMPARE(file.toObject().value(QStringLiteral("needsConfirmation")).toBool(), false);
    }
    QCOMPARE(files.at(1).toObject().value(QStringLiteral("inspection")).toObject().value(QStringLiteral("period")).toString(),
             QStringLiteral("2025-02-12 ~ 2025-04-21"));
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(), QJsonDocument(selection).toJson().constData());
    QCOMPARE(selection.value(QStringLiteral("vavorariPaths")).toObject().value(QStringLiteral("sales")).toArray().size(), 2);
}

QJsonObject BatchScriptTest::Tally(const QJsonArray &records)
{
    QProcess python;
    python.start(m_runtime + QStringLiteral("/runtime/python/python"),
                 {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-S"), QStringLiteral("-c"),
                  QStringLiteral(R"(
import importlib.util, json, sys
spec = importlib.util.spec_from_file_location("batch", sys.argv[1])
batch = importlib.util.module_from_spec(spec)
spec.loader.exec_module(batch)
tally = batch.InvoiceTally()
for record in json.loads(sys.argv[2]):
    tally.add(record)
print(json.dumps({"rows": tally.identities, "records": tally.records, "counted": tally.counted,
                  "invoices": sorted(tally.invoice_keys())}, ensure_ascii=False))
)"),
                  m_script, QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Compact))});
    if (!WaitForOutsideProgram(python) || python.exitCode() != 0) {
        qWarning("%s", python.readAllStandardError().constData());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

void BatchScriptTest::GoodsLinesJoinTheirInvoice_data()
{
    QTest::addColumn<QString>("above");     // numbered, parties, none
    QTest::addColumn<QString>("between");   // blank, 合计
    QTest::addColumn<QString>("own");       // the field the goods line names itself
    QTest::addColumn<bool>("joined");
    QTest::newRow("under an invoice's line") << "numbered" << "" << "" << true;
    QTest::newRow("a blank line between") << "numbered" << "blank" << "" << true;
    QTest::newRow("a 合计 line between") << "numbered" << "合计" << "" << false;
    QTest::newRow("first line of the table") << "none" << "" << "" << false;
    QTest::newRow("under a line with parties, no number") << "parties" << "" << "" << false;
    QTest::newRow("its own buyer") << "numbered" << "" << "buyerName" << false;
    QTest::newRow("its own buyer's tax id") << "numbered" << "" << "buyerTaxId" << false;
    QTest::newRow("its own date") << "numbered" << "" << "issueDate" << false;
    QTest::newRow("its own number") << "numbered" << "" << "invoiceNumber" << false;
}

// The batch script's tally of a table, as the invoice import reads the same
// lines: a goods line under its invoice's line names the invoice's parties
// and date, and a voided invoice's goods line is voided with it.
void BatchScriptTest::GoodsLinesJoinTheirInvoice()
{
    QFETCH(QString, above);
    QFETCH(QString, between);
    QFETCH(QString, own);
    QFETCH(bool, joined);
    const QJsonObject invoice {{"invoiceNumber", "00031500"},  {"sellerTaxId", "91330108MA2B1K7X1F"},
                               {"sellerName", "浙江华通电子有限公司"}, {"buyerTaxId", "91330106MA2H8QX01K"},
                               {"buyerName", "杭州青禾科技有限公司"}, {"issueDate", "2025/1/4"},
                               {"productName", "*钢材*冷轧钢板"},     {"amount", "12750"},
                               {"status", "作废"}};
    QJsonArray records;
    if (above == QLatin1String("numbered"))
        records << invoice;
    if (above == QLatin1String("parties")) {
        QJsonObject parties = invoice;
        parties.insert("invoiceNumber", "");
        records << parties;
    }
    if (between == QLatin1String("blank"))
        records << QJsonObject {{"invoiceNumber", ""}, {"productName", ""}, {"amount", ""}};
    if (between == QStringLiteral("合计"))
        records << QJsonObject {{"invoiceNumber", ""}, {"productName", "合计"}, {"amount", "12750"}};
    QJsonObject goods {{"invoiceNumber", ""}, {"productName", "*钢材*镀锌卷板"}, {"amount", "15140"}};
    if (!own.isEmpty())
        goods.insert(own, own == QLatin1String("issueDate") ? "2025-01-05"
                          : own == QLatin1String("buyerName") ? "江苏苏南运输有限公司"
                                                              : "00031599");
    records << goods;
    const QJsonObject tally = Tally(records);
    const QJsonArray rows = tally.value(QStringLiteral("rows")).toArray();
    QVERIFY(!rows.isEmpty());
    const QJsonObject last = rows.last().toObject();
    if (joined) {
        // One identity: the goods line names the invoice's parties; voided,
        // it counts in no row and no period.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(last.value(QStringLiteral("buyerId")).toString(), QStringLiteral("91330106MA2H8QX01K"));
        QCOMPARE(last.value(QStringLiteral("sellerName")).toString(), QStringLiteral("浙江华通电子有限公司"));
        QCOMPARE(last.value(QStringLiteral("date")).toString(), QString());
        QCOMPARE(tally.value(QStringLiteral("counted")).toInt(), 0);
    } else {
        QCOMPARE(last.value(QStringLiteral("sellerName")).toString(), QString());
        QCOMPARE(last.value(QStringLiteral("buyerId")).toString(),
                 own == QLatin1String("buyerTaxId") ? QStringLiteral("00031599") : QString());
        QCOMPARE(last.value(QStringLiteral("date")).toString(),
                 own == QLatin1String("issueDate") ? QStringLiteral("2025-01-05") : QString());
        QCOMPARE(tally.value(QStringLiteral("counted")).toInt(), 1);   // the lines above are voided
    }
}

void BatchScriptTest::VoidMarksAsTheImportReadsThem_data()
{
    VoidMarkRows();
}

// The script's tally of an invoice of two goods lines whose first line
// alone carries its 作废标志: the mark voids both lines where the import's
// table says it voids the invoice, and neither elsewhere.
void BatchScriptTest::VoidMarksAsTheImportReadsThem()
{
    QFETCH(QString, text);
    QFETCH(bool, voided);
    const QJsonArray records {
        QJsonObject {{"invoiceCode", "3200241130"}, {"invoiceNumber", "00031500"}, {"buyerName", "杭州青禾科技有限公司"},
                     {"issueDate", "20250104"}, {"productName", "*钢材*冷轧钢板"}, {"amount", "12750"},
                     {"voidFlag", text}},
        QJsonObject {{"invoiceCode", ""}, {"invoiceNumber", ""}, {"buyerName", ""}, {"issueDate", ""},
                     {"productName", "*钢材*镀锌卷板"}, {"amount", "15140"}, {"voidFlag", ""}}};
    const QJsonObject tally = Tally(records);
    QCOMPARE(tally.value(QStringLiteral("records")).toInt(), 2);
    QCOMPARE(tally.value(QStringLiteral("counted")).toInt(), voided ? 0 : 2);
}

void BatchScriptTest::SumLabelsAsTheImportReadsThem_data()
{
    SumLabelRows();
}

// The script's tally drops the lines of sums the invoice import drops (the
// import's table), a register's 1月小计 and 一季度合计 among them.
void BatchScriptTest::SumLabelsAsTheImportReadsThem()
{
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(bool, numbered);
    QFETCH(bool, sum);
    QJsonObject record {{"invoiceNumber", numbered ? "00031500" : ""}, {"buyerName", "共3张"},
                        {"productName", "*运输服务*运费"}, {"issueDate", ""}, {"sellerName", ""}, {"amount", "100"}};
    record.insert(column, text);
    const QJsonObject tally = Tally({record});
    QCOMPARE(tally.value(QStringLiteral("records")).toInt(), sum ? 0 : 1);
}

void BatchScriptTest::NumbersHeldByANumberCell_data()
{
    QTest::addColumn<QJsonArray>("records");
    QTest::addColumn<QStringList>("invoices");
    const auto line = [](const QString &number, const QString &day, const QString &buyer, const QString &product,
                         const QString &amount) {
        return QJsonObject {{"digitalNumber", number}, {"buyerName", buyer}, {"issueDate", day},
                            {"productName", product}, {"amount", amount}};
    };
    const QString held = QStringLiteral("2.4312e+19");
    const QString digits = QStringLiteral("24312000000000000000");
    // A number cell of 16 or more digits as the sheet holds it (every digit
    // of the double): lines of the same digits, day and parties are one
    // invoice, the goods line below them with it, as text numbers are.
    QTest::newRow("goods lines of one invoice")
        << QJsonArray {line(held, "2024-01-20", "广州客户有限公司", "软件开发服务", "3000"),
                       line(held, "2024-01-20", "广州客户有限公司", "技术咨询", "1000"),
                       QJsonObject {{"digitalNumber", ""}, {"buyerName", ""}, {"issueDate", ""},
                                    {"productName", "培训服务"}, {"amount", "500"}},
                       line("24312000000000000009", "2024-01-20", "广州客户有限公司", "运维服务", "800")}
        << QStringList {digits, "24312000000000000009"};
    // Digits the 16th of which tells two invoices apart.
    QTest::newRow("sixteen digits kept")
        << QJsonArray {line("2.433200000018001e+19", "2024-10-09", "宁波海天塑化原料有限公司", "原料", "100"),
                       line("2.433200000018002e+19", "2024-10-18", "宁波海天塑化原料有限公司", "原料", "200")}
        << QStringList {"24332000000180010000", "24332000000180020000"};
    // The same digits on other days and for other buyers are other invoices.
    QTest::newRow("other invoices under the same digits")
        << QJsonArray {line(held, "2024-01-20", "广州客户有限公司", "软件开发服务", "3000"),
                       line(held, "2024-02-25", "深圳客户有限公司", "技术咨询", "1000")}
        << QStringList {digits + "（2024-01-20，广州客户有限公司）", digits + "（2024-02-25，深圳客户有限公司）"};
    // A list of goods lines tells no invoice by its lines' amounts.
    QTest::newRow("goods lines of other amounts")
        << QJsonArray {line(held, "2024-01-20", "广州客户有限公司", "软件开发服务", "3000"),
                       line(held, "2024-01-20", "广州客户有限公司", "技术咨询", "1000")}
        << QStringList {digits};
    QTest::newRow("a number of 16 digits") << QJsonArray {line("1.23456789012346e+15", "2024-01-20", "广州客户有限公司", "A", "1")}
                                    << QStringList {"1234567890123460"};
    // Fifteen digits or fewer, and texts of digits, stand as they are.
    QTest::newRow("fifteen digits") << QJsonArray {line("1.23456789012345e+14", "2024-01-20", "广州客户有限公司", "A", "1")}
                                    << QStringList {"1.23456789012345e+14"};
    // The day of an issue date is the invoice's, whatever time the list
    // writes beside it.
    QTest::newRow("a day with its time and without")
        << QJsonArray {line(held, "2025-03-04 10:22:31", "广州客户有限公司", "软件开发服务", "3000"),
                       line(held, "2025-03-04", "广州客户有限公司", "技术咨询", "1000")}
        << QStringList {digits};
}

// The report centre's tally names the invoices the invoice import names
// (the import's SeparateHeldInvoices), so that a list's sheets of one
// export are told as siblings by the same invoices.
void BatchScriptTest::NumbersHeldByANumberCell()
{
    QFETCH(QJsonArray, records);
    QFETCH(QStringList, invoices);
    const QJsonObject tally = Tally(records);
    QCOMPARE(StringList(tally.value(QStringLiteral("invoices"))), invoices);
}

void BatchScriptTest::TitleLineParties_data()
{
    QTest::addColumn<QStringList>("cells");   // the title line's
    QTest::addColumn<QJsonObject>("parties");
    const QString seller = QStringLiteral("浙江瑞丰新材料股份有限公司");
    const QString buyer = QStringLiteral("宁波港油品供应有限公司");
    const QString id = QStringLiteral("91330481MA2B7QXH5C");
    QTest::newRow("the seller and its id")
        << QStringList {"销方名称：" + seller + "    纳税人识别号：" + id}
        << QJsonObject {{"sellerName", seller}, {"sellerTaxId", id}};
    QTest::newRow("the seller and its id, each in a cell") << QStringList {"销方名称：" + seller, "纳税人识别号：" + id}
                                                           << QJsonObject {{"sellerName", seller}, {"sellerTaxId", id}};
    QTest::newRow("the buyer and its id") << QStringList {"购方名称：" + buyer + "  纳税人识别号：" + id}
                                          << QJsonObject {{"buyerName", buyer}, {"buyerTaxId", id}};
    QTest::newRow("an id labelled with its side")
        << QStringList {"销方名称：" + seller + "  购方名称：" + buyer + "  销方识别号：" + id}
        << QJsonObject {{"sellerName", seller}, {"buyerName", buyer}, {"sellerTaxId", id}};
    // Beside both parties a bare 纳税人识别号 says not whose it is.
    QTest::newRow("both parties and a bare id")
        << QStringList {"销方名称：" + seller + "  购方名称：" + buyer + "  纳税人识别号：" + id}
        << QJsonObject {{"sellerName", seller}, {"buyerName", buyer}};
}

// A list of one party's invoices names that party on a title line above its
// header: the report centre takes its name and tax id as the rows' own.
void BatchScriptTest::TitleLineParties()
{
    QFETCH(QStringList, cells);
    QFETCH(QJsonObject, parties);
    QJsonArray row;
    for (int column = 0; column < cells.size(); ++column)
        row.append(QJsonArray {column, cells.at(column)});
    QProcess python;
    python.start(m_runtime + QStringLiteral("/runtime/python/python"),
                 {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-S"), QStringLiteral("-c"),
                  QStringLiteral(R"(
import importlib.util, json, sys
spec = importlib.util.spec_from_file_location("batch", sys.argv[1])
batch = importlib.util.module_from_spec(spec)
spec.loader.exec_module(batch)
print(json.dumps(batch.title_parties({0: [tuple(cell) for cell in json.loads(sys.argv[2])]}, [0]), ensure_ascii=False))
)"),
                  m_script, QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact))});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    QCOMPARE(QJsonDocument::fromJson(python.readAllStandardOutput()).object(), parties);
}

void BatchScriptTest::NumberCellsStreamedWithEveryDigit_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("invoices");
    // 15 digits kept of 20 typed; two of the invoices of other days and
    // suppliers under the same digits.
    QTest::newRow("numbers typed into number cells") << "exports/numbers_purchase.xlsx" << 6;
    // Two invoices of one day and buyer whose cells differ in the 16th digit.
    QTest::newRow("sixteen digits") << "exports/numbers_sixteen_digits.xlsx" << 2;
}

// The large-table route streams a number cell under an invoice number with
// every digit it holds: the invoices read are those the spreadsheet worker's
// route reads.
void BatchScriptTest::NumberCellsStreamedWithEveryDigit()
{
    QFETCH(QString, file);
    QFETCH(int, invoices);
    const auto keys = [](const QVector<InvoiceDetailRow> &rows) {
        QStringList found;
        for (const InvoiceDetailRow &row : rows)
            found << InvoiceIdentityKey(row);
        return found;
    };
    QVector<InvoiceDetailRow> sheetRows;
    QVector<InvoiceDetailRow> streamed;
    QString error;
    QVERIFY2(ReadInvoiceWorkbookInto(Fixture(file), sheetRows, error), qPrintable(error));
    QVERIFY2(ReadLargeInvoiceTable(Fixture(file), m_runtime, &streamed, &error), qPrintable(error));
    const QStringList read = keys(streamed);
    QCOMPARE(read, keys(sheetRows));
    QCOMPARE(QSet<QString>(read.cbegin(), read.cend()).size(), invoices);
}

// What the script's heading readers make of every row of the table of forms
// the statement import is tested on, each line in a statement's heading,
// read once through the runtime:
// {"companies": [[names] per line], "companyCells": [[names] per row], "periods": [period text per text],
//  "dateHeadings" and "periodHeadings": [period text per row]}.
QJsonObject BatchScriptTest::HeadingAnswers()
{
    if (!m_headingAnswers.isEmpty())
        return m_headingAnswers;
    const char *program =
        "with open(sys.argv[2], encoding='utf-8') as table:\n"
        "    forms = json.load(table)\n"
        "companies = [batch.heading_companies({0: [(0, line)]}, [0], True) for line, _ in forms['companies']]\n"
        "company_rows = [batch.heading_companies({0: list(enumerate(cells))}, [0], True)\n"
        "                for cells, _ in forms['companyCells']]\n"
        "periods = [' ~ '.join(batch.heading_periods(row['text'])) for row in forms['periods']]\n"
        "dated = [' ~ '.join(batch.heading_periods(batch.dated_heading(\n"
        "    {0: [(0, '编制单位：甲乙有限公司'), (2, row['title'])], 1: [(0, '资产'), (1, '附注')]\n"
        "     + [(2 + i, text) for i, text in enumerate(row['headings'])]}, [0, 1])))\n"
        "    for row in forms['dateHeadings']]\n"
        "spans = [' ~ '.join(batch.heading_periods(batch.dated_heading(\n"
        "    {0: [(0, '编制单位：甲乙有限公司'), (1, row['title'])], 1: [(0, '项目'), (1, '行次')]\n"
        "     + [(2 + i, text) for i, text in enumerate(row['headings'])]}, [0, 1])))\n"
        "    for row in forms['periodHeadings']]\n"
        "print(json.dumps({'companies': companies, 'companyCells': company_rows, 'periods': periods,\n"
        "                  'dateHeadings': dated, 'periodHeadings': spans},\n"
        "                 ensure_ascii=False))\n";
    QString error;
    const QByteArray out = RunInRuntime(m_runtime, QString::fromUtf8(kLoadBatchScript) + QString::fromUtf8(program),
                                        {m_script, HeadingFormsPath()}, &error);
    if (!out.isEmpty())
        m_headingAnswers = QJsonDocument::fromJson(out).object();
    else
        qWarning("%s", qPrintable(error));
    return m_headingAnswers;
}

void BatchScriptTest::CompanyLinesAsTheImportReadsThem_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("company");
    const QList<CompanyLineForm> forms = CompanyLineForms();
    QVERIFY(!forms.isEmpty());
    for (int row = 0; row < forms.size(); ++row)
        QTest::newRow(qPrintable(forms.at(row).line)) << row << forms.at(row).company;
}

// A statement's company line names the company alone, as the import reads it.
void BatchScriptTest::CompanyLinesAsTheImportReadsThem()
{
    QFETCH(int, row);
    QFETCH(QString, company);
    const QJsonArray answers = HeadingAnswers().value(QStringLiteral("companies")).toArray();
    QCOMPARE(answers.size(), CompanyLineForms().size());
    QCOMPARE(StringList(answers.at(row)), QStringList{company});
}

void BatchScriptTest::CompanyRowsAsTheImportReadsThem_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("company");
    const QList<CompanyCellsForm> forms = CompanyCellsForms();
    QVERIFY(!forms.isEmpty());
    for (int row = 0; row < forms.size(); ++row)
        QTest::newRow(qPrintable(forms.at(row).cells.join(QLatin1Char('|')))) << row << forms.at(row).company;
}

// A label alone in its cell names the company of the next, and no date or
// period there, as the import reads the row.
void BatchScriptTest::CompanyRowsAsTheImportReadsThem()
{
    QFETCH(int, row);
    QFETCH(QString, company);
    const QJsonArray answers = HeadingAnswers().value(QStringLiteral("companyCells")).toArray();
    QCOMPARE(answers.size(), CompanyCellsForms().size());
    QCOMPARE(StringList(answers.at(row)), company.isEmpty() ? QStringList() : QStringList{company});
}

void BatchScriptTest::PeriodTextsListTheirDays_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("days");
    const QList<PeriodTextForm> forms = PeriodTextForms();
    QVERIFY(!forms.isEmpty());
    for (int row = 0; row < forms.size(); ++row)
        QTest::newRow(qPrintable(forms.at(row).text)) << row << forms.at(row).days;
}

// The file's period in the review lists the days its heading names.
void BatchScriptTest::PeriodTextsListTheirDays()
{
    QFETCH(int, row);
    QFETCH(QString, days);
    const QJsonArray answers = HeadingAnswers().value(QStringLiteral("periods")).toArray();
    QCOMPARE(answers.size(), PeriodTextForms().size());
    QCOMPARE(answers.at(row).toString(), days);
}

void BatchScriptTest::DateHeadingsListTheStatementsDays_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("days");
    const QList<DateHeadingForm> forms = DateHeadingForms();
    QVERIFY(!forms.isEmpty());
    for (int row = 0; row < forms.size(); ++row) {
        const DateHeadingForm &form = forms.at(row);
        QTest::newRow(qPrintable(form.title + QLatin1Char(' ') + form.headings.join(QLatin1Char('|'))))
            << row << form.days;
    }
}

// Amounts headed by their dates alone: the year before's end dates its own
// column, not the statement, as the import reads it.
void BatchScriptTest::DateHeadingsListTheStatementsDays()
{
    QFETCH(int, row);
    QFETCH(QString, days);
    const QJsonArray answers = HeadingAnswers().value(QStringLiteral("dateHeadings")).toArray();
    QCOMPARE(answers.size(), DateHeadingForms().size());
    QCOMPARE(answers.at(row).toString(), days);
}

void BatchScriptTest::InterimHeadingsListTheStatementsDays_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("days");
    const QList<PeriodHeadingForm> forms = PeriodHeadingForms();
    QVERIFY(!forms.isEmpty());
    for (int row = 0; row < forms.size(); ++row) {
        const PeriodHeadingForm &form = forms.at(row);
        QTest::newRow(qPrintable(form.title + QLatin1Char(' ') + form.headings.join(QLatin1Char('|'))))
            << row << form.days;
    }
}

// The amount headings of interim and quarterly statements (本报告期 |
// 上年同期 | 年初至报告期末 | 上年年初至报告期末, 2024年1-6月 | 2023年1-6月):
// the file's period lists the days the statement's title names, as the
// import reads them.
void BatchScriptTest::InterimHeadingsListTheStatementsDays()
{
    QFETCH(int, row);
    QFETCH(QString, days);
    const QJsonArray answers = HeadingAnswers().value(QStringLiteral("periodHeadings")).toArray();
    QCOMPARE(answers.size(), PeriodHeadingForms().size());
    QCOMPARE(answers.at(row).toString(), days);
}

void BatchScriptTest::PdfPagesListTheStatementsDays_data()
{
    // A page's text segments, one row of them per line: each segment "text@left-right".
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("days");
    const QString title = QStringLiteral("资产负债表@380-420");
    const QString company = QStringLiteral("编制单位：江苏恒远精密制造有限公司@50-180|单位：元@660-690");
    QTest::newRow("the year before's end in its column's heading")
        << QStringList{title, company + QStringLiteral("|2023年12月31日@320-360"),
                       QStringLiteral("资产@120-140|期末余额@260-290|上年年末余额(2022年12月31日)@300-400"),
                       QStringLiteral("流动资产：@50-90")}
        << "2023年12月31日";
    QTest::newRow("the opening day in its column's heading")
        << QStringList{title, company + QStringLiteral("|2023年12月@320-360"),
                       QStringLiteral("资产@120-140|期末余额@260-290|年初余额(2023年1月1日)@300-400"),
                       QStringLiteral("流动资产：@50-90")}
        << "";
    QTest::newRow("the heading's date printed under it")
        << QStringList{title, company + QStringLiteral("|2023年12月31日@320-360"),
                       QStringLiteral("资产@120-140|期末余额@260-290|上年年末余额@300-360"),
                       QStringLiteral("(2022年12月31日)@300-362"), QStringLiteral("流动资产：@50-90")}
        << "2023年12月31日";
    QTest::newRow("amounts headed by their dates")
        << QStringList{title, company + QStringLiteral("|2023年12月31日@320-360"),
                       QStringLiteral("资产@120-140|附注@200-220|2023年12月31日@260-300|2022年12月31日@320-360"),
                       QStringLiteral("流动资产：@50-90")}
        << "2023年12月31日";
    // An audited report of three years, oldest first: the latest is the statement's.
    QTest::newRow("three years headed by their dates")
        << QStringList{title, company,
                       QStringLiteral("资产@120-140|2021年12月31日@240-290|2022年12月31日@320-370|2023年12月31日@400-450"),
                       QStringLiteral("流动资产：@50-90")}
        << "2023年12月31日";
    // A scan's text layer: each run of digits and each ideograph a word of its own.
    QTest::newRow("a scan's date, word by word")
        << QStringList{title, company + QStringLiteral("|2023@320-334|年@336-342|12@344-352|月@354-360|31@362-370|日@372-378"),
                       QStringLiteral("资产@120-140|期末余额@260-290|上年年末余额@300-360"),
                       QStringLiteral("流动资产：@50-90")}
        << "2023年12月31日";
    QTest::newRow("printed: the date under its column's heading") << QStringList() << "2024年12月31日";
    QTest::newRow("the statement's own range")
        << QStringList{QStringLiteral("利润表@380-410"), company + QStringLiteral("|2023年1月1日至2023年12月31日@300-420"),
                       QStringLiteral("项目@120-140|本期金额@260-290|上期金额@330-360"),
                       QStringLiteral("一、营业收入@50-100")}
        << "2023年1月1日 ~ 2023年12月31日";
}

// A statement PDF's period in the review: the statement's days, not every
// date the page prints.
void BatchScriptTest::PdfPagesListTheStatementsDays()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, days);
    if (lines.isEmpty()) {
        // A ReportLab print through the PDF worker.
        const BatchScriptRun run = Import({QStringLiteral("statement-dated.pdf")});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject file = FileWithSource(run.answer, QStringLiteral("statement-dated.pdf"));
        QCOMPARE(file.value(QStringLiteral("inspection")).toObject().value(QStringLiteral("period")).toString(), days);
        return;
    }
    QJsonArray segments;
    double top = 520;
    for (const QString &line : lines) {
        for (const QString &piece : line.split(QLatin1Char('|'))) {
            const QStringList parts = piece.split(QLatin1Char('@'));
            const QStringList span = parts.at(1).split(QLatin1Char('-'));
            segments.append(QJsonObject{{QStringLiteral("text"), parts.at(0)},
                                        {QStringLiteral("left"), span.at(0).toDouble()},
                                        {QStringLiteral("right"), span.at(1).toDouble()},
                                        {QStringLiteral("top"), top},
                                        {QStringLiteral("bottom"), top - 6.5}});
        }
        top -= 9.8;
    }
    const char *program =
        "batch.configure_policy(json.loads(sys.argv[3]))\n"
        "page = {'number': 1, 'text': '', 'segments': json.loads(sys.argv[2])}\n"
        "print(batch.describe_workbook(batch.pdf_workbook({'pages': [page]})).get('period', ''))\n";
    QString error;
    const QByteArray out = RunInRuntime(
        m_runtime, QString::fromUtf8(kLoadBatchScript) + QString::fromUtf8(program),
        {m_script, QString::fromUtf8(QJsonDocument(segments).toJson(QJsonDocument::Compact)),
         QString::fromUtf8(QJsonDocument(BuildInvoiceHeaderPolicy()).toJson(QJsonDocument::Compact))},
        &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(QString::fromUtf8(out).trimmed(), days);
}

QTEST_GUILESS_MAIN(BatchScriptTest)
#include "batch_script_test.moc"
