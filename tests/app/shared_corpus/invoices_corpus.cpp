// The corpus's invoice lists and invoice PDFs (and its OFD) through every
// path of the invoice pages that takes them, as their user starts it: a list
// chosen on its side (the preview), 生成 (the validation, the rows the
// analysis holds, the report page) and the goods turnover bar; the PDFs added
// to the batch and recognised, the OFD converted by "OFD 格式转 PDF" first.
// Each is held to its truth, or to the refusal its truth names.
#include "invoices/batch/invoice_batch_tasks.h"
#include "invoices/import/invoice_detail_row.h"
#include "invoices/import/invoice_import.h"
#include "invoices/panels/invoice_turnover_panel.h"
#include "tests/app/shared_corpus/shared_corpus.h"
#include "tests/invoices/panels/modal_driver.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/business_vavorari_adapter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

const QString kInvoicesModule = QStringLiteral("purchase-sales-invoices");

QString Sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

QString Cents(double value)
{
    return QString::number(value, 'f', 2);
}

// As the report writes an amount: 1,234,567.89.
QString Grouped(double value)
{
    return QLocale(QLocale::English).toString(value, 'f', 2);
}

// "what read (true truth)" where a figure differs by half a cent or more.
void CompareAmount(QStringList *out, const QString &what, double read, const QJsonValue &truth)
{
    if (std::fabs(read - truth.toDouble()) >= 0.005)
        *out << QStringLiteral("%1 %2 (true %3)").arg(what, Cents(read), Cents(truth.toDouble()));
}

// How one side's rows, as the analysis counts them, differ from the truth.
QStringList StatsDifferences(const InvoiceDirectionStats &stats, const QJsonObject &truth)
{
    QStringList out;
    if (stats.rowCount != truth.value(QStringLiteral("rows")).toInt())
        out << QStringLiteral("rows %1 (true %2)").arg(stats.rowCount).arg(truth.value(QStringLiteral("rows")).toInt());
    if (stats.invoiceCount != truth.value(QStringLiteral("invoices")).toInt())
        out << QStringLiteral("invoices %1 (true %2)")
                   .arg(stats.invoiceCount)
                   .arg(truth.value(QStringLiteral("invoices")).toInt());
    CompareAmount(&out, QStringLiteral("金额"), stats.amountTotal, truth.value(QStringLiteral("amount")));
    CompareAmount(&out, QStringLiteral("税额"), stats.taxTotal, truth.value(QStringLiteral("tax")));
    CompareAmount(&out, QStringLiteral("价税合计"), stats.grossTotal, truth.value(QStringLiteral("gross")));
    // Every counterparty, or the five largest of a busy list.
    const bool all = truth.contains(QStringLiteral("byCounterparty"));
    const QJsonObject parties = truth.value(all ? QStringLiteral("byCounterparty") : QStringLiteral("top5")).toObject();
    for (auto it = parties.begin(); it != parties.end(); ++it)
        CompareAmount(&out, it.key() + QStringLiteral(" 金额"), stats.amountByCounterparty.value(it.key()), it.value());
    for (auto it = stats.amountByCounterparty.cbegin(); all && it != stats.amountByCounterparty.cend(); ++it)
        if (!parties.contains(it.key()))
            out << QStringLiteral("counterparty %1 %2 (none such)").arg(it.key(), Cents(it.value()));
    return out;
}

}   // namespace

class InvoicesCorpusTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { SharedCorpus::EndRow(); }
    void ListsThroughTheInvoicePage_data();
    void ListsThroughTheInvoicePage();
    void ListsThroughTheTurnoverBar_data();
    void ListsThroughTheTurnoverBar();
    void PdfsThroughTheBatch_data();
    void PdfsThroughTheBatch();

private:
    // The records of every PDF of the corpus recognised as one batch, the
    // OFD's converted copy among them; by file name. Made on first use.
    const QMap<QString, QJsonObject> &Recognised();
    // Runs one batch job to its end; false with *failure set otherwise.
    bool RunJob(QJsonObject request, QJsonObject *answer, QString *openPath, QString *failure);
    QJsonArray Inputs(const QStringList &paths) const;
    // The goods rows of the turnover workbook the bar saves, the first 16
    // cells of each joined by "|"; empty with *failure set otherwise.
    QStringList Turnover(const QString &purchase, const QString &sales, QString *failure);

    QTemporaryDir m_root;
    QString m_runtime;
    QString m_lists;
    QString m_pdfs;
    QJsonObject m_listTruth;
    QJsonObject m_pdfTruth;
    TestInstallTree m_tree;
    QMap<QString, QJsonObject> m_records;
    QString m_batchFailure;
};

void InvoicesCorpusTest::initTestCase()
{
    QRX_CORPUS_HERE();
    QVERIFY(m_root.isValid() && m_tree.IsValid());
    for (const char *folder : {"invoice_lists", "invoice_pdfs"}) {
        const QString made = SharedCorpus::Make(QLatin1String(folder), m_root.path());
        QVERIFY2(made.isEmpty(), qPrintable(made));
    }
    m_lists = m_root.filePath(QStringLiteral("invoice_lists"));
    m_pdfs = m_root.filePath(QStringLiteral("invoice_pdfs"));
    QString error;
    m_listTruth = SharedCorpus::Truth(m_lists, &error);
    QVERIFY2(!m_listTruth.isEmpty(), qPrintable(error));
    m_pdfTruth = SharedCorpus::Truth(m_pdfs, &error);
    QVERIFY2(!m_pdfTruth.isEmpty(), qPrintable(error));
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    // The runtime root of the development install: a list past the
    // spreadsheet worker's limits is streamed by the report centre's reader
    // on it, and the turnover bar's worker runs there.
    m_runtime = m_root.filePath(QStringLiteral("runtime-root"));
    const QString laid = LayOutReportRuntime(m_runtime);
    QVERIFY2(laid.isEmpty(), qPrintable(laid));
    m_tree.Environment().Set("QRX_REPORT_RUNTIME_ROOT", m_runtime.toUtf8());
    for (const char *name :
         {"invoice-turnover-worker.py", "invoice-turnover-template.xlsx", "report-center-batch.py"}) {
        const QString target = QDir(m_runtime).filePath(QLatin1String(name));
        QFile::remove(target);
        QVERIFY2(QFile::copy(QStringLiteral(QRX_BIN_DIR "/") + QLatin1String(name), target), name);
    }
    if (!QFileInfo::exists(QDir(m_runtime).filePath(QStringLiteral("sheetlynx"))))
        QVERIFY(QFile::link(BuiltProgramPath(QStringLiteral("sheetlynx")), QDir(m_runtime).filePath("sheetlynx")));
    // The batch's runtime as the install lays it out.
    m_tree.AddLink(QStringLiteral("runtime/python/python"), QStringLiteral("/usr/bin/python3"));
    m_tree.AddLink(QStringLiteral("runtime/native64/pagegleam"), BuiltProgramPath(QStringLiteral("pagegleam")));
    m_tree.AddLink(QStringLiteral("invoicebatch-ofd"), QStringLiteral(QRX_BIN_DIR "/invoicebatch-ofd"));
}

void InvoicesCorpusTest::ListsThroughTheInvoicePage_data()
{
    QTest::addColumn<QString>("file");
    for (auto it = m_listTruth.begin(); it != m_listTruth.end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void InvoicesCorpusTest::ListsThroughTheInvoicePage()
{
    QFETCH(QString, file);
    const QJsonObject truth = m_listTruth.value(file).toObject();
    const bool purchase = truth.value(QStringLiteral("side")).toString() == QLatin1String("purchase");
    const QString path = QDir(m_lists).filePath(file);
    const QStringList paths {purchase ? path : QString(), purchase ? QString() : path};
    const QStringList refusal = truth.value(QStringLiteral("refusalWords")).toVariant().toStringList();

    QTemporaryDir reports;
    LegacyBusinessVavorariAdapter adapter(reports.path());
    // The file chosen on its side: the preview fills that side's table.
    const InvoicePreviewOutcome preview = adapter.PreviewInvoices(paths);
    VavorariParameters parameters;
    parameters.industry = QStringLiteral("manufacturing");
    const ValidationOutcome validation = adapter.Validate(kInvoicesModule, paths, parameters);
    if (!preview.passed && !refusal.isEmpty()) {
        // A refusal names what it could not read, on every path alike.
        for (const QString &word : refusal) {
            QRX_CORPUS_VERIFY2(preview.message.contains(word), qPrintable(preview.message));
            QRX_CORPUS_VERIFY2(validation.message.contains(word), qPrintable(validation.message));
        }
        QRX_CORPUS_VERIFY(!validation.passed);
        return;
    }
    QRX_CORPUS_VERIFY2(preview.passed, qPrintable(preview.message));
    // The preview lists every line read, a voided invoice's marked 作废 (it
    // counts in no figure below).
    const int voided = truth.value(QStringLiteral("voidedLines")).toInt();
    QRX_CORPUS_COMPARE(purchase ? preview.preview.purchaseCount : preview.preview.salesCount,
             truth.value(QStringLiteral("rows")).toInt() + voided);
    QRX_CORPUS_COMPARE(purchase ? preview.preview.salesCount : preview.preview.purchaseCount, 0);
    int markedVoided = 0;
    for (const QStringList &row : purchase ? preview.preview.purchaseRows : preview.preview.salesRows)
        markedVoided += row.value(10).contains(QStringLiteral("作废"));
    QRX_CORPUS_COMPARE(markedVoided, voided);
    QRX_CORPUS_VERIFY2(validation.passed, qPrintable(validation.message));

    // The rows the analysis holds, as it counts them.
    InvoiceDataSet data;
    QString error;
    QRX_CORPUS_VERIFY2(PrepareInvoiceVavorari(paths.at(0), paths.at(1), QString(), data, error), qPrintable(error));
    QStringList differences = StatsDifferences(purchase ? data.purchaseStats : data.salesStats, truth);

    // The report its user opens.
    const ReportOutcome report = adapter.Generate(kInvoicesModule, paths, parameters);
    QRX_CORPUS_VERIFY2(report.ok, qPrintable(report.message));
    QFile page(QDir(report.path).filePath(QStringLiteral("发票分析报告.html")));
    QRX_CORPUS_VERIFY(page.open(QIODevice::ReadOnly));
    const QString html =
        QString::fromUtf8(page.readAll()).replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    const QString label = purchase ? QStringLiteral("进项") : QStringLiteral("销项");
    const int invoices = truth.value(QStringLiteral("invoices")).toInt();
    const int rows = truth.value(QStringLiteral("rows")).toInt();
    const double amount = truth.value(QStringLiteral("amount")).toDouble();
    const double tax = truth.value(QStringLiteral("tax")).toDouble();
    const double gross = truth.value(QStringLiteral("gross")).toDouble();
    for (const QString &shown :
         {QStringLiteral(">%1 张</p>").arg(invoices), QStringLiteral("其中包含 %1 条明细").arg(rows),
          QStringLiteral("不含税金额：￥%1元").arg(Grouped(amount)),
          QStringLiteral("<td>%1发票</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td>")
              .arg(label)
              .arg(invoices)
              .arg(rows)
              .arg(Grouped(amount), Grouped(tax), Grouped(gross))}) {
        if (!html.contains(shown))
            differences << QStringLiteral("the report lacks ") + shown;
    }
    QRX_CORPUS_VERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
}

void InvoicesCorpusTest::ListsThroughTheTurnoverBar_data()
{
    ListsThroughTheInvoicePage_data();
}

// The bar turns over the lines the invoice import counts: its goods rows sum
// to the list's 金额 and 价税合计 on the list's side.
void InvoicesCorpusTest::ListsThroughTheTurnoverBar()
{
    QFETCH(QString, file);
    const QJsonObject truth = m_listTruth.value(file).toObject();
    const bool purchase = truth.value(QStringLiteral("side")).toString() == QLatin1String("purchase");
    const QString path = QDir(m_lists).filePath(file);
    QString failure;
    const QStringList rows = Turnover(purchase ? path : QString(), purchase ? QString() : path, &failure);
    const QStringList refusal = truth.value(QStringLiteral("refusalWords")).toVariant().toStringList();
    if (rows.isEmpty() && !refusal.isEmpty()) {
        for (const QString &word : refusal)
            QRX_CORPUS_VERIFY2(failure.contains(word), qPrintable(failure));
        return;
    }
    QRX_CORPUS_VERIFY2(failure.isEmpty(), qPrintable(failure));
    double amount = 0;
    double gross = 0;
    for (const QString &row : rows) {
        const QStringList cells = row.split(QLatin1Char('|'));
        amount += cells.value(purchase ? 8 : 11).toDouble();
        gross += cells.value(purchase ? 9 : 12).toDouble();
    }
    QStringList differences;
    CompareAmount(&differences, QStringLiteral("金额"), amount, truth.value(QStringLiteral("amount")));
    CompareAmount(&differences, QStringLiteral("价税合计"), gross, truth.value(QStringLiteral("gross")));
    QRX_CORPUS_VERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
}

QStringList InvoicesCorpusTest::Turnover(const QString &purchase, const QString &sales, QString *failure)
{
    failure->clear();
    QWidget window;
    auto *panel = new InvoiceTurnoverPanel(&window);
    panel->SetApplicationDirectory(m_runtime);
    window.show();
    panel->sourceFiles = QStringList {purchase, sales};
    panel->ResetFiles(QString());
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("周转"));
    QString notice;
    WhenModalShown(
        [&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files) {
                dialog->reject();   // the failure's notice
                return;
            }
            files->selectFile(target);
            static_cast<QDialog *>(files)->accept();
            WhenModalShown([](QDialog *done) { done->accept(); }, panel);
        },
        panel);
    panel->Generate();
    if (!QTest::qWaitFor([panel] { return !panel->IsRunning(); }, 600000)) {
        *failure = QStringLiteral("the worker still runs");
        return {};
    }
    if (!QFileInfo::exists(target + ".xlsx")) {
        *failure = panel->StatusText();
        return {};
    }
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, openpyxl\n"
                                 "for row in openpyxl.load_workbook(sys.argv[1], read_only=True).active"
                                 ".iter_rows(min_row=3, values_only=True):\n"
                                 "    print('|'.join(str(v) for v in row[:16]))"),
                  target + ".xlsx"});
    if (!WaitForOutsideProgram(python) || python.exitCode() != 0) {
        *failure = QString::fromUtf8(python.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QJsonArray InvoicesCorpusTest::Inputs(const QStringList &paths) const
{
    QJsonArray inputs;
    for (int i = 0; i < paths.size(); ++i)
        inputs.append(QJsonObject {{"path", paths.at(i)}, {"sha256", Sha256Of(paths.at(i))}, {"sourceIndex", i}});
    return inputs;
}

bool InvoicesCorpusTest::RunJob(QJsonObject request, QJsonObject *answer, QString *openPath, QString *failure)
{
    InvoiceBatchTasks tasks;
    tasks.SetApplicationDirectory(m_tree.Root());
    bool done = false;
    failure->clear();
    tasks.Start(
        std::move(request), [] { return true; },
        [&](const QJsonObject &got, const QString &open) {
            *answer = got;
            *openPath = open;
            done = true;
        },
        [&](const QString &message) {
            *failure = message;
            done = true;
        });
    if (!done && !QTest::qWaitFor([&done] { return done; }, 300000))
        *failure = QStringLiteral("the batch job did not end");
    return failure->isEmpty();
}

const QMap<QString, QJsonObject> &InvoicesCorpusTest::Recognised()
{
    if (!m_records.isEmpty() || !m_batchFailure.isEmpty())
        return m_records;
    QTemporaryDir destination;
    QJsonObject answer;
    QString open;
    // An OFD goes through "OFD 格式转 PDF"; its copy is added to the batch.
    QStringList ofds;
    QStringList pdfs;
    for (auto it = m_pdfTruth.begin(); it != m_pdfTruth.end(); ++it) {
        const QString path = QDir(m_pdfs).filePath(it.key());
        if (!QFileInfo::exists(path))
            continue;   // a file another program makes of one here
        (it.key().endsWith(QLatin1String(".ofd")) ? ofds : pdfs) << path;
    }
    QMap<QString, QString> fileOf;   // path recognised → file of the truth
    for (const QString &pdf : qAsConst(pdfs))
        fileOf.insert(pdf, QFileInfo(pdf).fileName());
    if (!ofds.isEmpty()) {
        if (!RunJob(QJsonObject {{"operation", "ofd"},
                                 {"inputs", Inputs(ofds)},
                                 {"destinationDirectory", destination.path()}},
                    &answer, &open, &m_batchFailure))
            return m_records;
        const QStringList published = QDir(destination.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        const QStringList outputs = answer.value(QStringLiteral("outputs")).toVariant().toStringList();
        for (int i = 0; i < ofds.size(); ++i) {
            const QString copy = published.isEmpty()
                ? QString()
                : QDir(QDir(destination.path()).filePath(published.first())).filePath(outputs.value(i));
            if (!copy.endsWith(QLatin1String(".pdf")) || !QFileInfo::exists(copy)) {
                m_batchFailure = QStringLiteral("no PDF copy of ") + ofds.at(i);
                return m_records;
            }
            pdfs << copy;
            fileOf.insert(copy, QFileInfo(ofds.at(i)).fileName());
        }
    }
    QTemporaryDir recognised;
    if (!RunJob(QJsonObject {{"operation", "recognize"},
                             {"inputs", Inputs(pdfs)},
                             {"destinationDirectory", recognised.path()}},
                &answer, &open, &m_batchFailure))
        return m_records;
    for (const QJsonValue &value : answer.value(QStringLiteral("records")).toArray()) {
        const QJsonObject record = value.toObject();
        m_records.insert(fileOf.value(pdfs.value(record.value(QStringLiteral("sourceIndex")).toInt(-1))), record);
    }
    if (m_records.size() != pdfs.size())
        m_batchFailure = QStringLiteral("%1 records for %2 files").arg(m_records.size()).arg(pdfs.size());
    return m_records;
}

void InvoicesCorpusTest::PdfsThroughTheBatch_data()
{
    QTest::addColumn<QString>("file");
    for (auto it = m_pdfTruth.begin(); it != m_pdfTruth.end(); ++it)
        if (QFileInfo::exists(QDir(m_pdfs).filePath(it.key())))
            QTest::newRow(qPrintable(it.key())) << it.key();
}

void InvoicesCorpusTest::PdfsThroughTheBatch()
{
    QFETCH(QString, file);
    const QMap<QString, QJsonObject> &records = Recognised();
    QRX_CORPUS_VERIFY2(m_batchFailure.isEmpty(), qPrintable(m_batchFailure));
    const QJsonObject truth = m_pdfTruth.value(file).toObject();
    const QJsonObject record = records.value(file);
    QRX_CORPUS_VERIFY2(!record.isEmpty(), qPrintable(file));
    const QJsonObject fields = record.value(QStringLiteral("fields")).toObject();
    const QString warnings =
        record.value(QStringLiteral("warnings")).toVariant().toStringList().join(QStringLiteral("；"));
    // One file of one invoice, however often it is printed in it.
    QSet<QString> numbers;
    for (const QJsonValue &value : truth.value(QStringLiteral("invoices")).toArray())
        numbers.insert(value.toObject().value(QStringLiteral("number")).toString());
    QRX_CORPUS_COMPARE(numbers.size(), 1);
    QRX_CORPUS_COMPARE(record.value(QStringLiteral("requiresSplit")), QJsonValue(false));
    const QJsonObject invoice = truth.value(QStringLiteral("invoices")).toArray().first().toObject();
    QStringList differences;
    for (const char *key : {"number", "date", "seller", "amount", "tax", "total"}) {
        const QString name = QLatin1String(key);
        QString expected = invoice.value(name).toString();
        const QString read = fields.value(name).toString();
        // A tax the ticket does not print may be left for the holder.
        if (name == QLatin1String("tax") && !invoice.contains(name) && read.isEmpty())
            continue;
        if (name == QLatin1String("tax") && !invoice.contains(name))
            expected = invoice.value(QStringLiteral("deductibleTax")).toString();
        else if (!invoice.contains(name))
            continue;
        if (read != expected)
            differences << QStringLiteral("%1 \"%2\" (true \"%3\")").arg(name, read, expected);
    }
    if (invoice.contains(QStringLiteral("items"))) {
        const int items = record.value(QStringLiteral("items")).toArray().size();
        if (items != invoice.value(QStringLiteral("items")).toInt())
            differences
                << QStringLiteral("items %1 (true %2)").arg(items).arg(invoice.value(QStringLiteral("items")).toInt());
    }
    // What is read right is not put in doubt (金额加税额不等于价税合计,
    // 商品金额合计与票头金额不一致, 格式异常, 格式不明确, 购方信息不一致).
    static const QRegularExpression doubt(QStringLiteral("不等于|不一致|格式异常|格式不明确"));
    if (doubt.match(warnings).hasMatch())
        differences << QStringLiteral("put in doubt");
    QRX_CORPUS_VERIFY2(differences.isEmpty(),
             qPrintable(file + QStringLiteral(": ") + differences.join(QStringLiteral("; ")) + QStringLiteral(" — ")
                        + warnings));
}

QRX_CORPUS_TEST(InvoicesCorpusTest, 3)
#include "invoices_corpus.moc"
