// The report centre scripts' cell readers and number formatter over odd
// cells: random ones through fuzz_cell_display.py, and invoice lists of one
// odd cell each (make_odd_cells.py) through the batch script, whose other
// lines read as they are.
#include "invoices/import/invoice_detail_row.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

class CellDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void RandomCellsNeverRaise_data();
    void RandomCellsNeverRaise();
    void StoredNumberShownAsASpreadsheetShowsIt_data();
    void StoredNumberShownAsASpreadsheetShowsIt();
    void TotalOfAListWithoutOne_data();
    void TotalOfAListWithoutOne();
    void OneOddCellLeavesTheListReadable_data();
    void OneOddCellLeavesTheListReadable();
    void OddDateOfAListImports_data();
    void OddDateOfAListImports();

private:
    QTemporaryDir m_dir;
    QString m_runtime;
    QString m_fixtures;
    QString m_batch;
    QString m_appendix;
};

void CellDisplayTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_runtime = m_dir.filePath(QStringLiteral("runtime-root"));
    m_fixtures = m_dir.filePath(QStringLiteral("fixtures"));
    const QString laidOut = LayOutReportRuntime(m_runtime);
    QVERIFY2(laidOut.isEmpty(), qPrintable(laidOut));
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/report-center/make_odd_cells.py"), m_fixtures});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAll().constData());
    // The scripts as they ship.
    m_batch = ExtractBatchScript(m_dir.path(), QStringLiteral("batch.py"));
    QVERIFY(!m_batch.isEmpty());
    m_appendix = m_dir.filePath(QStringLiteral("appendix.py"));
    QVERIFY(QFile::copy(QStringLiteral(":/report-center/appendix.py"), m_appendix));
}

void CellDisplayTest::RandomCellsNeverRaise_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("rounds");
    // Random format codes (sections, scaling commas, exponents, percent
    // runs, brackets and quotes left open) over stored numbers from 5E-324
    // to 1E+1300, NaN and infinities.
    QTest::newRow("formats") << "formats" << 1 << 20000;
    QTest::newRow("formats, another seed") << "formats" << 2 << 20000;
    // The worker's cells and the package's raw texts ("1E+400", "NaN", 400
    // digits) through the appendix's cell value and the batch's cell text.
    QTest::newRow("stored values") << "stored values" << 1 << 20000;
    // Serials at the ends of the dates, half a second either side.
    QTest::newRow("serials") << "serials" << 1 << 20000;
    // Workbooks of random cells and formats, some number texts replaced in
    // the package, read by the streaming reader in each presentation.
    QTest::newRow("workbook cells") << "workbook cells" << 1 << 30;
    // Packages whose cell attributes (style, reference, type), values,
    // format ids and merged ranges are replaced, through the appendix's
    // package reader.
    QTest::newRow("packages") << "packages" << 1 << 100;
}

void CellDisplayTest::RandomCellsNeverRaise()
{
    QFETCH(QString, part);
    QFETCH(int, seed);
    QFETCH(int, rounds);
    QTemporaryDir scratch;
    const QJsonObject request{{"appendix", m_appendix}, {"batch", m_batch}, {"folder", scratch.path()},
                              {"part", part}, {"seed", seed}, {"rounds", rounds}};
    const BatchScriptRun run =
        RunBatchScript(m_runtime, QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/report-center/fuzz_cell_display.py"),
                       QJsonDocument(request).toJson(QJsonDocument::Compact));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.answer.value(QStringLiteral("checked")).toInt() >= rounds);
    const QJsonArray failures = run.answer.value(QStringLiteral("failures")).toArray();
    QVERIFY2(failures.isEmpty(), QJsonDocument(failures).toJson().left(4000).constData());
}

void CellDisplayTest::StoredNumberShownAsASpreadsheetShowsIt_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    // No double holds these: the cell shows the package's own text.
    QTest::newRow("1E+400") << "1E+400" << "0" << "1E+400";
    QTest::newRow("1E+1300 under decimals") << "1E+1300" << "#,##0.00" << "1E+1300";
    QTest::newRow("a negative past a double") << "-2E+308" << "General" << "-2E+308";
    // A double holds it as zero.
    QTest::newRow("1E-400 under decimals") << "1E-400" << "0.00" << "0.00";
    QTest::newRow("1E-400 in General") << "1E-400" << "General" << "0";
    // The largest double in full digits, as its format writes it.
    QTest::newRow("the largest double under 0") << "1.7976931348623157E+308" << "0"
                                                 << QStringLiteral("179769313486232") + QString(294, QLatin1Char('0'));
    // Every digit a format asks for, past the 1200 a double written out takes.
    QTest::newRow("1E+300 under a thousand decimals")
        << "1E+300" << QStringLiteral("0.") + QString(1000, QLatin1Char('0'))
        << QStringLiteral("1") + QString(300, QLatin1Char('0')) + QStringLiteral(".") + QString(1000, QLatin1Char('0'));
    // A format past any number's digits: as General.
    QTest::newRow("six hundred thousand percent signs") << "5" << QStringLiteral("0") + QString(600000, QLatin1Char('%'))
                                                        << "5";
}

// A stored number as the appendix shows it, whatever its digits.
void CellDisplayTest::StoredNumberShownAsASpreadsheetShowsIt()
{
    QFETCH(QString, raw);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    const QJsonObject request{{"appendix", m_appendix}, {"part", "cell"}, {"raw", raw}, {"format", format}};
    const BatchScriptRun run =
        RunBatchScript(m_runtime, QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/report-center/fuzz_cell_display.py"),
                       QJsonDocument(request).toJson(QJsonDocument::Compact));
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.out.constData());
    QCOMPARE(run.answer.value(QStringLiteral("text")).toString(), shown);
}

void CellDisplayTest::TotalOfAListWithoutOne_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("shown");
    // Written as the 金额 is written, its places not counting a 元.
    QTest::newRow("plain") << "6420.15" << "834.62" << "7254.77";
    QTest::newRow("separators") << "1,836.70" << "238.77" << "2,075.47";
    QTest::newRow("元 after the amounts") << "1,010.00元" << "130.00元" << "1,140.00";
    QTest::newRow("-¥ texts") << "-¥38,051.75" << "-¥4,946.73" << "-42,998.48";
    QTest::newRow("bracketed") << "(26.00)" << "(3.38)" << "-29.38";
    QTest::newRow("bracketed and signed") << "(-5.00)" << "-0.65" << "-5.65";
    QTest::newRow("bracketed, no places") << "(5)" << "" << "-5";
    QTest::newRow("bracketed, no places, with a tax") << "(5)" << "(0.65)" << "-5.65";
    QTest::newRow("full-width brackets, no places") << "（12）" << "" << "-12";
    QTest::newRow("no tax") << "100.00" << "" << "100.00";
    QTest::newRow("no amount") << "—" << "13.00" << "";
}

// The 价税合计 the appendix shows for a list without one: 金额 + 税额 as the
// invoice import reads them.
void CellDisplayTest::TotalOfAListWithoutOne()
{
    QFETCH(QString, amount);
    QFETCH(QString, tax);
    QFETCH(QString, shown);
    const QJsonObject request{{"appendix", m_appendix}, {"part", "summed"}, {"amount", amount}, {"tax", tax}};
    const BatchScriptRun run =
        RunBatchScript(m_runtime, QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/report-center/fuzz_cell_display.py"),
                       QJsonDocument(request).toJson(QJsonDocument::Compact));
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.out.constData());
    QCOMPARE(run.answer.value(QStringLiteral("text")).toString(), shown);
    // The sum the invoice import counts for the line.
    if (!shown.isEmpty())
        QCOMPARE(QString(shown).remove(QLatin1Char(',')).toDouble(),
                 std::round((ParseInvoiceAmount(amount) + ParseInvoiceAmount(tax)) * 100) / 100);
}

void CellDisplayTest::OneOddCellLeavesTheListReadable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    // 9999-12-31 23:59:59.6 rounds to no later second than the last of the
    // dates.
    QTest::newRow("the last second of the dates, xlsx")
        << "odd-date.xlsx" << 2 << "issueDate" << "9999-12-31 23:59:59";
    QTest::newRow("the last second of the dates, xls") << "odd-date.xls" << 2 << "issueDate" << "9999-12-31 23:59:59";
    // Number texts no spreadsheet program writes show as spreadsheets show them.
    QTest::newRow("a serial past the dates") << "odd-numbers.xlsx" << 1 << "issueDate" << "2958466";
    QTest::newRow("an amount NaN") << "odd-numbers.xlsx" << 2 << "amount" << "NaN";
    QTest::newRow("400 digits") << "odd-numbers.xlsx" << 3 << "totalAmount" << "INF";
    QTest::newRow("1E+400") << "odd-numbers.xlsx" << 4 << "amount" << "INF";
}

// The streaming reader gives every line of the list, the odd cell's as its
// text and the others' as they are.
void CellDisplayTest::OneOddCellLeavesTheListReadable()
{
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    const QJsonObject request{{"action", "invoiceRows"}, {"path", QDir(m_fixtures).filePath(file)}, {"requestId", "odd"}};
    const BatchScriptRun run = RunBatchScript(m_runtime, m_batch, BatchRequestLine(request));
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.out.constData());
    QCOMPARE(run.lines.size(), 6);   // the columns, four lines, the count
    QCOMPARE(run.answer, (QJsonObject{{"requestId", "odd"}, {"complete", 4}}));
    const QJsonArray columns =
        QJsonDocument::fromJson(run.lines.first()).object().value(QStringLiteral("columns")).toArray();
    const int column = columns.toVariantList().indexOf(field);
    const int number = columns.toVariantList().indexOf(QStringLiteral("invoiceNumber"));
    QVERIFY(column >= 0 && number >= 0);
    for (int at = 1; at <= 4; ++at) {
        const QJsonArray values = QJsonDocument::fromJson(run.lines.at(at)).array();
        QCOMPARE(values.at(number).toString(), QStringLiteral("%1").arg(8799 + at, 8, 10, QLatin1Char('0')));
        if (at == line)
            QCOMPARE(values.at(column).toString(), shown);
        else if (field == QLatin1String("issueDate"))
            QCOMPARE(values.at(column).toString(), QStringLiteral("2024-03-0%1 09:30:00").arg(at));
    }
}

void CellDisplayTest::OddDateOfAListImports_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx") << "odd-date.xlsx";
    QTest::newRow("xls") << "odd-date.xls";
}

// The import reads the list through the spreadsheet worker: the odd date
// is one of its four invoices, not a fault of the whole file.
void CellDisplayTest::OddDateOfAListImports()
{
    QFETCH(QString, file);
    QTemporaryDir staging;
    const QJsonObject request{
        {"sources", QJsonArray{QDir(m_fixtures).filePath(file)}},
        {"preserveChoices", true},
        {"vavorariRoles", QJsonArray{"balance", "profit", "purchase", "sales"}},
        {"requestId", "odd-import"},
        {"stagingParent", staging.path()},
        {"progressPath", staging.filePath(QStringLiteral("progress.json"))},
        {"runtimeRoot", m_runtime},
    };
    const BatchScriptRun run = RunBatchScript(m_runtime, m_batch, BatchRequestLine(request));
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.out.constData());
    const QJsonObject record = run.answer.value(QStringLiteral("files")).toArray().at(0).toObject();
    QVERIFY2(record.value(QStringLiteral("status")).toString() == QLatin1String("recognized"),
             QJsonDocument(record).toJson().constData());
    const QJsonObject inspection = record.value(QStringLiteral("inspection")).toObject();
    QCOMPARE(inspection.value(QStringLiteral("invoice")).toObject().value(QStringLiteral("rowCount")).toInt(), 4);
    QCOMPARE(inspection.value(QStringLiteral("period")).toString(), QStringLiteral("2024-03-01 ~ 9999-12-31"));
}

QTEST_GUILESS_MAIN(CellDisplayTest)
#include "cell_display_test.moc"
