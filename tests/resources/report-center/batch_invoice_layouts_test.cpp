// One company's invoice lists in many layouts, taken into the report centre
// as it takes them: the batch script classifies and copies the sources (the
// embedded runtime of the development install, the real spreadsheet
// worker), the invoice chapter reads the copies and merges several files of
// a side, and a list too large for the worker goes through the streaming
// reader. Each must give the lists' true figures, or refuse for the true
// reason.
#include "invoices/import/invoice_large_table_reader.h"
#include "reportcenter/integrated/invoice_source_merge.h"
#include "reportcenter/integrated/report_request_sources.h"
#include "reportcenter/integrated/source_appendix.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/invoice_layouts.h"
#include "tests/support/test_part.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Takes generated invoice lists through the import script, the invoice chapter, the streaming
// reader and the source appendix, and compares what comes out with the figures in the layout
// manifest. The setup step prepares the runtime, script and fixtures once, and the data functions
// then turn manifest entries into test rows that carry only an index. Most checks gather their
// differences in a list and fail once at the end, so one run shows everything wrong with a layout.
// Each import works in a staging folder with a fresh name, which keeps the rows independent of
// each other.
QString Fresh()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// An amount as the appendix shows it (1,234.50, ¥1,234.50, -¥4,594.56,
// RMB 18,000.00, 人民币-4,594.56); false for an empty cell.
bool ShownAmount(QString text, double *value)
{
    static const QRegularExpression currency(QStringLiteral("RMB|CNY|人民币"));
    // The marks are removed wherever they stand, so a sign before the currency survives:
    // -¥4,594.56 becomes -4594.56. Both the half-width and the full-width yen sign are covered.
    text.remove(QLatin1Char(',')).remove(QChar(0xA5)).remove(QChar(0xFFE5)).remove(currency);
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    // Text that is empty or not a number gives false and leaves 0 in value, so callers must look
    // at the result and not at the amount.
    return ok;
}

}   // namespace

// Qt Test runs initTestCase before any of the _data functions, which is why those can already loop
// over m_manifest. The members are not changed after that; each test builds its own request and
// reads the shared fixtures.
class BatchInvoiceLayoutsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ImportedAsTheListsRead_data();
    void ImportedAsTheListsRead();
    void SameInvoicesTwiceCountOnce_data();
    void SameInvoicesTwiceCountOnce();
    void AppendixShowsEveryLine_data();
    void AppendixShowsEveryLine();
    void FolderSheetsTakeTheirDirections_data();
    void FolderSheetsTakeTheirDirections();

private:
    // Manifest entries name files relative to the fixture folder; this gives the full path the
    // script and the readers need.
    QString Fixture(const QString &name) const { return m_fixtures + QLatin1Char('/') + name; }
    BatchScriptRun Import(const QStringList &files);
    // The copies the selection hands the invoice chapter, read and merged as
    // it reads them; each side's differences from its truth.
    QStringList ChapterDifferences(const BatchScriptRun &run, const QStringList &sides,
                                   const InvoiceLayoutFile *layout = nullptr);

    // Holds the runtime, the fixtures, the script and all staging folders, and removes them when
    // the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_runtime;
    QString m_fixtures;
    QString m_script;
    InvoiceLayoutManifest m_manifest;
};

// A failure here stops the whole run, since Qt Test skips the remaining tests when initTestCase
// fails. The fixtures have to be made before the manifest is read, because the manifest is read
// from their folder.
void BatchInvoiceLayoutsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_runtime = m_dir.filePath(QStringLiteral("runtime-root"));
    m_fixtures = m_dir.filePath(QStringLiteral("layouts"));
    // The helpers return an empty string on success and the reason otherwise, hence the isEmpty
    // checks with the text as the failure message.
    const QString laidOut = LayOutReportRuntime(m_runtime);
    QVERIFY2(laidOut.isEmpty(), qPrintable(laidOut));
    // The chapter's reading goes through the same worker.
    qputenv("QRX_SHEETLYNX_PATH", (m_runtime + QStringLiteral("/sheetlynx")).toUtf8());
    m_script = ExtractBatchScript(m_dir.path(), QStringLiteral("batch-") + Fresh() + QStringLiteral(".py"));
    QVERIFY(!m_script.isEmpty());
    const QString made = MakeInvoiceLayouts(m_fixtures);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QString error;
    QVERIFY2(ReadInvoiceLayoutManifest(m_fixtures, &m_manifest, &error), qPrintable(error));
}

// Runs the script once over all the given files, so several names mean one request with several
// sources and not several imports. The answer is returned unchecked: a refused list is an expected
// outcome for some callers, so each of them judges the exit code itself.
BatchScriptRun BatchInvoiceLayoutsTest::Import(const QStringList &files)
{
    const QString staging = m_dir.filePath(QStringLiteral("run-") + Fresh());
    // The progress file is placed in this folder, so the folder is made before the script runs.
    QDir().mkpath(staging);
    QJsonArray sources;
    for (const QString &file : files)
        sources << Fixture(file);
    const QString id = Fresh();
    const QJsonObject request {
        {QStringLiteral("sources"), sources},
        {QStringLiteral("preserveChoices"), true},
        {QStringLiteral("vavorariRoles"), QJsonArray {"balance", "profit", "purchase", "sales"}},
        {QStringLiteral("requestId"), id},
        {QStringLiteral("stagingParent"), staging},
        {QStringLiteral("progressPath"), staging + QStringLiteral("/progress-") + id + QStringLiteral(".json")},
        {QStringLiteral("runtimeRoot"), m_runtime},
    };
    return RunBatchScript(m_runtime, m_script, BatchRequestLine(request));
}

// An empty list means the chapter agrees with the manifest. With a layout, the figures are held
// against that one file; without one, against the whole side, which is what a merge of several
// files must add up to.
QStringList BatchInvoiceLayoutsTest::ChapterDifferences(const BatchScriptRun &run, const QStringList &sides,
                                                        const InvoiceLayoutFile *layout)
{
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    // Without a ready selection there are no copies to read, so this is the only difference
    // reported, with the selection itself as the explanation.
    if (!selection.value(QStringLiteral("ready")).toBool())
        return {QStringLiteral("selection not ready: ") + QString::fromUtf8(QJsonDocument(selection).toJson())};
    // A side that was not asked for is passed as an empty list, so the chapter gets files only for
    // the sides under test.
    const QStringList purchase = sides.contains(QStringLiteral("purchase"))
                                     ? SelectedSourcePaths(run.answer, selection, QStringLiteral("purchase"))
                                     : QStringList();
    const QStringList sales = sides.contains(QStringLiteral("sales"))
                                  ? SelectedSourcePaths(run.answer, selection, QStringLiteral("sales"))
                                  : QStringList();
    InvoiceDataSet data;
    QString error;
    if (!ImportInvoiceSources(purchase, sales, QString(), [] { return true; }, &data, &error))
        return {QStringLiteral("the invoice chapter refused: ") + error};
    QStringList out;
    // The company's name is read from the lists themselves, so a wrong one shows that a heading or
    // a party column was misread even where the sums agree.
    if (data.companyName != m_manifest.company)
        out << QStringLiteral("company %1").arg(data.companyName);
    for (const QString &side : sides) {
        const bool purchaseSide = side == QLatin1String("purchase");
        // The side decides both which rows are compared and which truth they are compared with; a
        // list of both sides passes here twice.
        const QString found = InvoiceFigureDifferences(purchaseSide ? data.purchaseRows : data.salesRows,
                                                       layout ? m_manifest.Truth(*layout, purchaseSide)
                                                              : m_manifest.Side(purchaseSide),
                                                       purchaseSide);
        if (!found.isEmpty())
            out << side + QStringLiteral(" chapter: ") + found;
    }
    return out;
}

// The row carries the index into the manifest, not the entry, and the index stays the manifest's
// own when InTestPart leaves rows out.
void BatchInvoiceLayoutsTest::ImportedAsTheListsRead_data()
{
    QTest::addColumn<int>("entry");
    for (int i = 0; i < m_manifest.files.size(); ++i)
        if (InTestPart(i))
            QTest::newRow(qPrintable(m_manifest.files.at(i).file + QStringLiteral(": ") + m_manifest.files.at(i).shows))
                << i;
}

// A layout takes one of two ways. One that must be refused is checked for its reason and ends
// there; any other is checked in the import's record, in the chapter's reading and in the
// streaming reader.
void BatchInvoiceLayoutsTest::ImportedAsTheListsRead()
{
    QFETCH(int, entry);
    const InvoiceLayoutFile &layout = m_manifest.files.at(entry);
    const BatchScriptRun run = Import({layout.file});
    QVERIFY(run.finished);
    if (!layout.refusal.isEmpty()) {
        // Refused as a whole request, or the file skipped or failed within one.
        const QJsonArray skipped = run.answer.value(QStringLiteral("skipped")).toArray();
        const QJsonArray files = run.answer.value(QStringLiteral("files")).toArray();
        // The message of the whole request is the fallback. The reason given for a skipped file
        // comes before it, and the message of a file record is used when nothing was skipped. One
        // file was sent, so the first entry is the one meant.
        QString reason = run.answer.value(QStringLiteral("message")).toString();
        if (!skipped.isEmpty())
            reason = skipped.at(0).toObject().value(QStringLiteral("reason")).toString();
        else if (!files.isEmpty())
            reason = files.at(0).toObject().value(QStringLiteral("message")).toString();
        // An empty files array counts as refused; a record is acceptable as long as its status is
        // not "recognized".
        QVERIFY2(files.isEmpty() || files.at(0).toObject().value(QStringLiteral("status")) != QStringLiteral("recognized"),
                 "a list to refuse was taken");
        // Every expected word has to appear in the reason, so a refusal for some other cause fails
        // the test. The script's whole output is shown then.
        for (const QString &word : layout.refusal)
            QVERIFY2(reason.contains(word), qPrintable(QString::fromUtf8(run.out)));
        return;
    }
    QCOMPARE(run.exitCode, 0);
    // A list marked "both" is checked once for each side; any other has the one side it names.
    const QStringList sides = layout.side == QLatin1String("both")
                                  ? QStringList {QStringLiteral("purchase"), QStringLiteral("sales")}
                                  : QStringList {layout.side};
    QStringList differences;
    // What the import shows of the file.
    const QJsonObject record = run.answer.value(QStringLiteral("files")).toArray().at(0).toObject();
    // A list without the company's tax id on either side is the user's to
    // place: the report centre asks before it takes it.
    const bool asks = !layout.named || layout.confirm;
    // Asking comes first: a list without the company's tax id is expected as "unresolved" even if
    // it holds both sides. Otherwise two sides give "mixed", and a single side gives its own name,
    // such as "sales".
    const QString direction = asks ? QStringLiteral("unresolved") : sides.size() == 2 ? QStringLiteral("mixed") : layout.side;
    if (asks && !record.value(QStringLiteral("needsConfirmation")).toBool())
        differences << QStringLiteral("placed without asking");
    if (record.value(QStringLiteral("status")).toString() != QLatin1String("recognized"))
        differences << QStringLiteral("status %1: %2").arg(record.value(QStringLiteral("status")).toString(),
                                                          record.value(QStringLiteral("message")).toString());
    if (record.value(QStringLiteral("direction")).toString() != direction)
        differences << QStringLiteral("direction %1").arg(record.value(QStringLiteral("direction")).toString());
    const QJsonObject inspection = record.value(QStringLiteral("inspection")).toObject();
    const QJsonObject invoice = inspection.value(QStringLiteral("invoice")).toObject();
    // The manifest keeps a truth for each side, while the inspection gives one row count and one
    // period for the file, so these can be compared only when the list has a single side.
    if (sides.size() == 1) {
        const QJsonObject truth = m_manifest.Truth(layout, layout.side == QLatin1String("purchase"));
        const int lines = invoice.value(QStringLiteral("rowCount")).toInt();
        if (lines != truth.value(QStringLiteral("lines")).toInt())
            differences << QStringLiteral("inspected lines %1 (true %2)")
                               .arg(lines)
                               .arg(truth.value(QStringLiteral("lines")).toInt());
        // 2023/03/30 is the same day written otherwise; the period shows it so.
        const QString period = inspection.value(QStringLiteral("period")).toString().replace(QLatin1Char('/'), QLatin1Char('-'));
        // The period is compared as text, so the slashes must be replaced first: 2023/03/30 would
        // otherwise differ from 2023-03-30.
        if (period != truth.value(QStringLiteral("period")).toString())
            differences << QStringLiteral("period \"%1\" (true %2)").arg(period, truth.value(QStringLiteral("period")).toString());
    }
    // A list that waits for the user to place it is not expected to be ready, so the chapter is
    // left out for it. The streaming reader below is told the side and is checked all the same.
    if (!asks)
        differences << ChapterDifferences(run, sides, &layout);
    // The streaming reader the analysis falls back to for a large list.
    for (const QString &side : sides) {
        const bool purchaseSide = side == QLatin1String("purchase");
        QVector<InvoiceDetailRow> rows;
        QString error;
        // Reads the fixture itself, not the copy the import prepared, so this check does not
        // depend on how the import went. The side is passed in because a list of both sides is
        // read once for each.
        if (!ReadLargeInvoiceTable(Fixture(layout.file), m_runtime, &rows, &error,
                                   purchaseSide ? InvoiceListSide::Purchase : InvoiceListSide::Sales)) {
            differences << side + QStringLiteral(" streamed: refused: ") + error;
            // Goes on to the next side, so a refusal on one does not hide the result of the other.
            continue;
        }
        const QString found = InvoiceFigureDifferences(rows, m_manifest.Truth(layout, purchaseSide), purchaseSide);
        if (!found.isEmpty())
            differences << side + QStringLiteral(" streamed: ") + found;
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("\n"))));
}

// The row is named by its files joined with " + ", so a failure shows which exports were combined.
void BatchInvoiceLayoutsTest::SameInvoicesTwiceCountOnce_data()
{
    QTest::addColumn<int>("entry");
    for (int i = 0; i < m_manifest.merges.size(); ++i)
        if (InTestPart(i))
            QTest::newRow(qPrintable(m_manifest.merges.at(i).files.join(QStringLiteral(" + ")))) << i;
}

// Two exports of one side's invoices, written differently, chosen together:
// each invoice counts once.
void BatchInvoiceLayoutsTest::SameInvoicesTwiceCountOnce()
{
    QFETCH(int, entry);
    const InvoiceLayoutMerge &merge = m_manifest.merges.at(entry);
    // The files go in as one request, because the merging under test happens between sources
    // chosen together.
    const BatchScriptRun run = Import(merge.files);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // No layout is passed, so the merged rows are held against the side's full truth. An invoice
    // counted from both exports would raise the sums, and one dropped from both would lower them.
    const QStringList differences = ChapterDifferences(run, {merge.side});
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("\n"))));
}

// Layouts that must be refused get no row, since there is no table to expect from them. The others
// keep their manifest index.
void BatchInvoiceLayoutsTest::AppendixShowsEveryLine_data()
{
    QTest::addColumn<int>("entry");
    for (int i = 0; i < m_manifest.files.size(); ++i)
        if (InTestPart(i) && m_manifest.files.at(i).refusal.isEmpty())
            QTest::newRow(qPrintable(m_manifest.files.at(i).file + QStringLiteral(": ") + m_manifest.files.at(i).shows))
                << i;
}

// The source appendix of the integrated report, for a Word report: each list
// shown as its lines in the invoice columns, every line once, its amounts
// as the sheet holds them.
void BatchInvoiceLayoutsTest::AppendixShowsEveryLine()
{
    // Calls the appendix directly with the fixture, without the batch script, so a failure here
    // lies in the appendix or its reading and not in the import.
    QFETCH(int, entry);
    const InvoiceLayoutFile &layout = m_manifest.files.at(entry);
    const QString path = Fixture(layout.file);
    IntegratedReportRequest request;
    request.runtime = m_runtime;
    request.format = QStringLiteral("docx");
    request.hideCompany = false;
    QStringList sides;   // of the tables, in sheet order
    // Written as "not purchase" so that a list of both sides enters both branches. It then gives
    // the sides sales, purchase, in that order, and the same path stands in both file lists. The
    // order matters because tables are matched to sides by position below.
    if (layout.side != QLatin1String("purchase")) {
        request.salesFiles << path;
        sides << QStringLiteral("sales");
    }
    if (layout.side != QLatin1String("sales")) {
        request.purchaseFiles << path;
        sides << QStringLiteral("purchase");
    }
    // Always two entries, purchase first. value(0) gives an empty string for a side without a
    // file, so the sales file keeps the second place.
    request.invoiceFiles = QStringList {request.purchaseFiles.value(0), request.salesFiles.value(0)};
    QTemporaryDir job;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends the temporary files of the child process to a folder of this test, which is removed
    // when the test ends.
    environment.insert(QStringLiteral("TEMP"), job.path());
    environment.insert(QStringLiteral("TMP"), job.path());
    std::atomic_bool cancel {false};
    QString html;
    QJsonArray blocks;
    QString error;
    bool blocking = false;
    QVERIFY2(RunSourceAppendix(request, cancel, path, QString(), environment, &html, &blocks, &error, &blocking,
                               nullptr, 10),
             qPrintable(error));
    QList<QJsonArray> tables;
    // Blocks of other kinds, such as text between the tables, are passed over; only the tables
    // carry lines to count.
    for (const QJsonValue &block : blocks)
        if (block.toObject().value(QStringLiteral("kind")) == QStringLiteral("table"))
            tables << block.toObject().value(QStringLiteral("rows")).toArray();
    // Stops here on a mismatch, because sides.at(t) below relies on one side for each table.
    QCOMPARE(tables.size(), sides.size());
    QStringList differences;
    for (int t = 0; t < tables.size(); ++t) {
        // Uses the sheet's truth and not the one the import test uses, since the appendix shows
        // what the sheet holds and not what the chapter counts.
        const QJsonObject truth = m_manifest.SheetTruth(layout, sides.at(t) == QLatin1String("purchase"));
        const QJsonArray rows = tables.at(t);
        // The first row of a table is its heading. Its texts are used to find the amount columns
        // by name, so their position may differ.
        QStringList head;
        for (const QJsonValue &cell : rows.at(0).toArray())
            head << cell.toObject().value(QStringLiteral("text")).toString();
        int lines = 0;
        QMap<QString, double> sums;
        // Counts the cells that held an amount, which tells an empty column from one whose amounts
        // add up to zero.
        QMap<QString, int> filled;
        for (int r = 1; r < rows.size(); ++r) {
            QStringList cells;
            for (const QJsonValue &cell : rows.at(r).toArray())
                cells << cell.toObject().value(QStringLiteral("text")).toString();
            // The list's own sums (合计, a register's 1月小计 or 一季度合计),
            // shown as they stand.
            static const QRegularExpression sumLabel(QStringLiteral("(?:合计|小计|总计)[:：]?$"));
            // A row with a sum label in any cell is neither counted nor added, otherwise its
            // amount would double the lines above it. The label must end the cell: 1月小计 and 合计：
            // match, 合计金额 does not. The heading 价税合计 would match too, but the loop starts after
            // the heading row.
            if (std::any_of(cells.cbegin(), cells.cend(),
                            [](const QString &cell) { return sumLabel.match(cell.trimmed()).hasMatch(); }))
                continue;
            ++lines;
            for (const char *name : {"金额", "税额", "价税合计"}) {
                double value = 0;
                // A column the table lacks has index -1, for which value() gives an empty string;
                // ShownAmount then returns false and nothing is added.
                if (ShownAmount(cells.value(head.indexOf(QString::fromUtf8(name))), &value)) {
                    sums[QString::fromUtf8(name)] += value;
                    ++filled[QString::fromUtf8(name)];
                }
            }
        }
        if (lines != truth.value(QStringLiteral("lines")).toInt())
            differences << QStringLiteral("%1 table: %2 lines (true %3)")
                               .arg(sides.at(t))
                               .arg(lines)
                               .arg(truth.value(QStringLiteral("lines")).toInt());
        // Pairs each column heading with the key of its sum in the manifest.
        const struct {
            const char *name;
            const char *key;
        } amounts[] = {{"金额", "amount"}, {"税额", "tax"}, {"价税合计", "total"}};
        for (const auto &amount : amounts) {
            const QString name = QString::fromUtf8(amount.name);
            // The manifest holds amounts as text, so they are converted here. Sums of doubles
            // carry tiny remainders, so only a gap of 0.005 or more counts: 1234.5000001 against
            // 1234.50 passes, 1234.51 does not.
            const double expected = truth.value(QLatin1String(amount.key)).toString().toDouble();
            // A list without 价税合计 shows that column empty, as it is.
            if ((filled.value(name) > 0 || name != QStringLiteral("价税合计")) && std::fabs(sums.value(name) - expected) >= 0.005)
                differences << QStringLiteral("%1 table: %2 %3 (true %4)")
                                   .arg(sides.at(t), name, QString::number(sums.value(name), 'f', 2),
                                        QString::number(expected, 'f', 2));
        }
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("\n"))));
}

// One row for each folder, named by what the folder shows, since its files alone would not say
// which case it covers.
void BatchInvoiceLayoutsTest::FolderSheetsTakeTheirDirections_data()
{
    QTest::addColumn<int>("entry");
    for (int i = 0; i < m_manifest.folders.size(); ++i)
        if (InTestPart(i))
            QTest::newRow(qPrintable(m_manifest.folders.at(i).shows)) << i;
}

// Lists chosen together: each sheet placed by its own tax ids, its export's
// other sheet or its name; only a sheet none of them places is asked about.
void BatchInvoiceLayoutsTest::FolderSheetsTakeTheirDirections()
{
    // All files of the folder go in together, because a sheet's direction may depend on another
    // sheet of the same selection.
    QFETCH(int, entry);
    const InvoiceLayoutFolder &folder = m_manifest.folders.at(entry);
    const BatchScriptRun run = Import(folder.files);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const QJsonArray files = run.answer.value(QStringLiteral("files")).toArray();
    QStringList differences;
    // Only the sheets listed in the folder's directions are checked; others in the answer are not
    // looked at.
    for (const InvoiceLayoutDirection &expected : folder.directions) {
        // Stays empty if no record lists the file among its sources. The lookups below then give
        // an empty table list, and the difference reads "no such table".
        QJsonObject record;
        for (const QJsonValue &value : files)
            for (const QJsonValue &source : value.toObject().value(QStringLiteral("sources")).toArray())
                if (source.toString() == expected.file)   // a chosen file is shown by its name
                    record = value.toObject();
        const QJsonArray tables = record.value(QStringLiteral("inspection"))
                                      .toObject()
                                      .value(QStringLiteral("invoice"))
                                      .toObject()
                                      .value(QStringLiteral("tables"))
                                      .toArray();
        QString found = QStringLiteral("no such table");
        bool asked = false;
        // There is no break, so if two tables carry the same sheet name the last one decides.
        for (const QJsonValue &value : tables) {
            const QJsonObject table = value.toObject();
            if (table.value(QStringLiteral("sheet")).toString() != expected.sheet)
                continue;
            found = table.value(QStringLiteral("direction")).toString();
            asked = table.value(QStringLiteral("needsConfirmation")).toBool();
        }
        // The question has to go with "unresolved" and with nothing else. A sheet correctly found
        // as sales but still asked about is reported as "sales, asked (true sales)", and an
        // unresolved one that was not asked about is a difference as well.
        if (found != expected.direction || asked != (expected.direction == QLatin1String("unresolved")))
            differences << QStringLiteral("%1 / %2: %3%4 (true %5)")
                               .arg(expected.file, expected.sheet, found,
                                    asked ? QStringLiteral(", asked") : QString(), expected.direction);
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("\n"))));
}

// The guiless main creates a QCoreApplication, which the processes and the event loop need, so the
// test runs without a display.
QTEST_GUILESS_MAIN(BatchInvoiceLayoutsTest)
#include "batch_invoice_layouts_test.moc"
