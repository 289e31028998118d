/*
 * Feeds single lines of a reader's JSON line stream to ParseInvoiceReaderLine, and runs
 * ReadLargeInvoiceTable and ImportInvoiceWorkbook on workbooks written by Python during the test.
 * In a stream a header naming the columns comes first, then arrays of cell texts, then an object
 * whose count has to equal the data lines taken. InvoiceReaderState carries the request id and the
 * progress from one call to the next and points at the caller's rows and error text, so lines go
 * in order through one state. The workbook tests lay out a runtime in a temporary directory first
 * and then compare rows, messages and sums.
 */
#include "invoices/import/invoice_findings.h"
#include "invoices/import/invoice_large_table_reader.h"
#include "invoices/import/invoice_workbook_import.h"

#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/outside_program.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/test_install_tree.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// Qt Test pairs a slot with the one of the same name plus _data: the latter fills a table and the
// former runs once per table row, so renaming one without the other breaks the pair.
class InvoiceLargeTableReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void Lines_data();
    void Lines();
    void BlankAndTotalLinesAreDropped();
    void GoodsLinesAndSummedTotals();
    void MemoryLeftForTheList_data();
    void MemoryLeftForTheList();
    void ColumnText();
    void RealReader();
    void OddAmountsReadAsNone_data();
    void OddAmountsReadAsNone();
    void ReaderMissing();
};

namespace {

// The same id is written out again in kHeader and in Object(); all three have to change together,
// or the lines count as another request's.
const QString kId = QStringLiteral("{6a1f0c3e-0000-4000-8000-000000000001}");
// The order of the columns gives the cells of kRow their meaning: the third cell is the amount,
// the fifth the product.
const QByteArray kHeader = "{\"requestId\":\"{6a1f0c3e-0000-4000-8000-000000000001}\",\"columns\":[\"invoiceNumber\","
                           "\"issueDate\",\"amount\",\"sellerName\",\"productName\"]}\n";
const QByteArray kRow = "[\"00012345\",\"2024-01-05\",\"100.00\",\"甲公司\",\"*货物*钢材\"]\n";

// The body is pasted straight after the id, so it has to be empty or begin with a comma; an empty
// one gives an object with only the request id.
QByteArray Object(const QByteArray &body)
{
    return "{\"requestId\":\"{6a1f0c3e-0000-4000-8000-000000000001}\"" + body + "}\n";
}

}   // namespace

// Only the last line of each list is under test; those before it must be accepted. The complete
// column is the state's flag after that last line, not the result of the call.
void InvoiceLargeTableReaderTest::Lines_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<bool>("lastAccepted");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("error");
    // Equal to what Lines() puts in the error text beforehand, so a refusal expected to give no
    // message is seen to leave the text alone.
    const QString untouched = QStringLiteral("before");
    QTest::newRow("complete") << QList<QByteArray> {kHeader, kRow, kRow, Object(",\"complete\":2")} << true << true
                              << untouched;
    QTest::newRow("count one lower") << QList<QByteArray> {kHeader, kRow, kRow, Object(",\"complete\":1")} << false
                                     << false << untouched;
    QTest::newRow("count missing") << QList<QByteArray> {kHeader, Object("")} << false << false << untouched;
    QTest::newRow("count as text") << QList<QByteArray> {kHeader, kRow, Object(",\"complete\":\"1\"")} << false
                                   << false << untouched;
    // One data line was sent, so a count rounded or cut to a whole number would be 1 and match;
    // the fraction itself has to be refused.
    QTest::newRow("count with a fraction") << QList<QByteArray> {kHeader, kRow, Object(",\"complete\":1.4")}
                                           << false << false << untouched;
    // A late line is refused but does not take the completion back, so the flag stays true while
    // the call returns false.
    QTest::newRow("after the completion") << QList<QByteArray> {kHeader, Object(",\"complete\":0"), kRow} << false
                                          << true << untouched;
    QTest::newRow("unknown column") << QList<QByteArray> {Object(",\"columns\":[\"invoiceNumber\",\"issueDate\","
                                                                 "\"amount\",\"colour\"]")}
                                    << false << false << untouched;
    QTest::newRow("repeated column") << QList<QByteArray> {Object(",\"columns\":[\"invoiceNumber\",\"issueDate\","
                                                                  "\"amount\",\"amount\"]")}
                                     << false << false << untouched;
    QTest::newRow("no amount column") << QList<QByteArray> {Object(",\"columns\":[\"invoiceNumber\",\"issueDate\"]")}
                                      << false << false << untouched;
    // Accepted without an invoiceNumber column, as digitalNumber can name the invoice instead. It
    // is a header alone, hence not complete.
    QTest::newRow("digital number suffices") << QList<QByteArray> {Object(",\"columns\":[\"digitalNumber\",\"issueDate\","
                                                                          "\"amount\"]")}
                                             << true << false << untouched;
    // The closing brace in the pattern ties the replacement to the end of the id, so the header
    // differs in nothing else.
    QTest::newRow("another request") << QList<QByteArray> {QByteArray(kHeader).replace("0001}", "0002}")} << false
                                     << false << untouched;
    QTest::newRow("data before the header") << QList<QByteArray> {kRow} << false << false << untouched;
    QTest::newRow("short data line") << QList<QByteArray> {kHeader, "[\"1\",\"2\"]\n"} << false << false << untouched;
    // The third cell is a bare 100 rather than "100"; cells have to be JSON strings even where
    // they hold amounts.
    QTest::newRow("a number in a data line")
        << QList<QByteArray> {kHeader, "[\"1\",\"2024-01-05\",100,\"a\",\"b\"]\n"} << false << false << untouched;
    // The JSON is whole and only the line end is gone, so a line that may have been cut short is
    // not taken.
    QTest::newRow("no line feed") << QList<QByteArray> {kHeader.chopped(1)} << false << false << untouched;
    QTest::newRow("not JSON") << QList<QByteArray> {"{\"requestId\":\n"} << false << false << untouched;
    QTest::newRow("a number") << QList<QByteArray> {"5\n"} << false << false << untouched;
    // A well-formed error object still makes the call return false; its message replaces the text,
    // and no header is needed before it.
    QTest::newRow("error with a message") << QList<QByteArray> {Object(",\"status\":\"error\",\"message\":\"发票只支持 XLS/XLSX。\"")}
                                          << false << false << QStringLiteral("发票只支持 XLS/XLSX。");
    QTest::newRow("error without a message") << QList<QByteArray> {kHeader, Object(",\"status\":\"error\",\"message\":\"\"")}
                                             << false << false << untouched;
}

void InvoiceLargeTableReaderTest::Lines()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(bool, lastAccepted);
    QFETCH(bool, complete);
    QFETCH(QString, error);
    QString text = QStringLiteral("before");
    QVector<InvoiceDetailRow> rows;
    InvoiceReaderState state;
    state.requestId = kId;
    state.error = &text;
    state.rows = &rows;
    // Stops one short of the end, so a list with a single line skips the loop. The list must not
    // be empty, as last() is called on it.
    for (int i = 0; i + 1 < lines.size(); ++i)
        QVERIFY2(ParseInvoiceReaderLine(state, lines.at(i)), lines.at(i).constData());
    QCOMPARE(ParseInvoiceReaderLine(state, lines.last()), lastAccepted);
    QCOMPARE(state.complete, complete);
    QCOMPARE(text, error);
}

void InvoiceLargeTableReaderTest::BlankAndTotalLinesAreDropped()
{
    QString text;
    QVector<InvoiceDetailRow> rows;
    InvoiceReaderState state;
    state.requestId = kId;
    state.error = &text;
    state.rows = &rows;
    QVERIFY(ParseInvoiceReaderLine(state, kHeader));
    for (int i = 0; i < 500; ++i) {
        QByteArray line = kRow;
        // True for 7, 57 and so on to 457, ten lines in all. They carry a date and an amount but
        // no number, seller or product.
        if (i % 50 == 7)
            line = "[\"\",\"2024-01-05\",\"100.00\",\"\",\"\"]\n";   // nothing that names an invoice
        else if (i == 499)
            line = "[\"\",\"\",\"6000.00\",\"\",\"合计\"]\n";
        QVERIFY(ParseInvoiceReaderLine(state, line));
    }
    // The count covers every data line sent, including those that gave no row; 489 would not match
    // here.
    QVERIFY(ParseInvoiceReaderLine(state, Object(",\"complete\":500")));
    // 500 lines less 10 blank ones and 1 total line.
    QCOMPARE(rows.size(), 489);
    QCOMPARE(rows.first().amount, 100.0);
    QCOMPARE(rows.first().productName, QStringLiteral("*货物*钢材"));
    QCOMPARE(rows.first().invoiceNumber, QStringLiteral("00012345"));
}

// A streamed list without 价税合计, an invoice over two goods lines with
// its number and seller on the first only: the goods line is the invoice's,
// each total 金额 + 税额; past a 合计 line a bare line is no invoice's.
void InvoiceLargeTableReaderTest::GoodsLinesAndSummedTotals()
{
    QString text;
    QVector<InvoiceDetailRow> rows;
    InvoiceReaderState state;
    state.requestId = kId;
    state.error = &text;
    state.rows = &rows;
    QVERIFY(ParseInvoiceReaderLine(state, Object(",\"columns\":[\"invoiceNumber\",\"issueDate\",\"sellerName\","
                                                 "\"productName\",\"amount\",\"taxAmount\"]")));
    for (const QByteArray &line : {QByteArray("[\"00012345\",\"2024/1/5\",\"甲公司\",\"*钢材*板\",\"100.00\",\"13.00\"]\n"),
                                   QByteArray("[\"\",\"\",\"\",\"*钢材*卷\",\"200.00\",\"26.00\"]\n"),
                                   QByteArray("[\"\",\"\",\"\",\"合计\",\"300.00\",\"39.00\"]\n"),
                                   QByteArray("[\"\",\"\",\"\",\"*钢材*管\",\"50.00\",\"6.50\"]\n")})
        QVERIFY(ParseInvoiceReaderLine(state, line));
    // Four data lines, the 合计 line counted, although only three rows come out.
    QVERIFY(ParseInvoiceReaderLine(state, Object(",\"complete\":4")));
    QCOMPARE(rows.size(), 3);
    // 2024/1/5 comes out with dashes and two-digit month and day, and the second row takes over
    // that form.
    QCOMPARE(rows.at(0).issueDate, QStringLiteral("2024-01-05"));
    QCOMPARE(rows.at(0).totalAmount, 113.0);
    QCOMPARE(rows.at(1).invoiceNumber, QStringLiteral("00012345"));
    QCOMPARE(rows.at(1).sellerName, QStringLiteral("甲公司"));
    QCOMPARE(rows.at(1).issueDate, QStringLiteral("2024-01-05"));
    QCOMPARE(rows.at(1).totalAmount, 226.0);
    // The row is kept, since it has a product, but takes nothing over from the invoice above the
    // 合计 line. Its total is still summed: 50.00 + 6.50 = 56.50.
    QVERIFY(rows.at(2).invoiceNumber.isEmpty());
    QVERIFY(rows.at(2).sellerName.isEmpty());
    QCOMPARE(rows.at(2).totalAmount, 56.5);
}

// The list is refused, nothing kept, once the memory left is less than twice
// a reserve of 128 MiB and what the list holds; the figure the machine reports
// is stood in for, so the rows do not depend on what else runs.
void InvoiceLargeTableReaderTest::MemoryLeftForTheList_data()
{
    QTest::addColumn<QByteArray>("available");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("lastAccepted");
    const QByteArray reserveTwice = QByteArray::number(2ull * 128 * 1024 * 1024);
    QTest::newRow("twice the reserve, the first line") << reserveTwice << 1 << true;
    QTest::newRow("a byte short of it") << QByteArray::number(2ull * 128 * 1024 * 1024 - 1) << 1 << false;
    QTest::newRow("nothing left") << QByteArray("0") << 1 << false;
    // Looked at again before line 257, when the list holds 256 rows (and
    // whenever it grows, holding fewer).
    const quint64 room = 2ull * (128 * 1024 * 1024 + 256 * sizeof(InvoiceDetailRow));
    QTest::newRow("room for 256 rows, line 257") << QByteArray::number(room) << 257 << true;
    QTest::newRow("a byte short of it, line 257") << QByteArray::number(room - 1) << 257 << false;
    // The figure is 2 to the power 33, whose low 32 bits are all zero, so it would become 0 if cut
    // to 32 bits.
    QTest::newRow("plenty, line 600") << QByteArray("8589934592") << 600 << true;
}

void InvoiceLargeTableReaderTest::MemoryLeftForTheList()
{
    QFETCH(QByteArray, available);
    QFETCH(int, lines);
    QFETCH(bool, lastAccepted);
    ScopedEnvironment environment;
    // Set before any parsing, since the very first data line is already measured against it.
    environment.Set("QRX_AVAILABLE_MEMORY_BYTES", available);
    QString text;
    QVector<InvoiceDetailRow> rows;
    InvoiceReaderState state;
    state.requestId = kId;
    state.error = &text;
    state.rows = &rows;
    // Accepted even in the case with nothing left: the header adds no row, and the refusal is
    // expected at a data line.
    QVERIFY(ParseInvoiceReaderLine(state, kHeader));
    for (int i = 1; i < lines; ++i)
        QVERIFY2(ParseInvoiceReaderLine(state, kRow), qPrintable(QString::number(i)));
    QCOMPARE(ParseInvoiceReaderLine(state, kRow), lastAccepted);
    QCOMPARE(text, lastAccepted ? QString() : QStringLiteral("可用内存不足，未采用部分数据，请关闭其他程序或分批导入。"));
    QCOMPARE(state.lines, lastAccepted ? lines : lines - 1);
}

// The map gives each column's position in the array, here the reverse of the map's own order. The
// text comes back as it stands, thousands comma included, and a column that is not in the map
// gives an empty string.
void InvoiceLargeTableReaderTest::ColumnText()
{
    const QMap<QString, int> columns {{"amount", 1}, {"issueDate", 0}};
    const QJsonArray values {"2024-01-05", "1,000.50"};
    QCOMPARE(ReaderColumnText(columns, values, "amount"), QStringLiteral("1,000.50"));
    QCOMPARE(ReaderColumnText(columns, values, "issueDate"), QStringLiteral("2024-01-05"));
    QCOMPARE(ReaderColumnText(columns, values, "buyerName"), QString());
}

void InvoiceLargeTableReaderTest::RealReader()
{
    // The report centre's script under the development install's runtime.
    QTemporaryDir root;
    // An empty string means the layout succeeded; otherwise it holds the reason, which becomes the
    // failure text.
    QString why = LayOutReportRuntime(root.path());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QTemporaryDir data;
    QProcess python;
    // With -c the first argument after the script is sys.argv[1], here the data directory. The
    // script starts at the left margin because Python would reject indented top-level lines.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import sys, openpyxl
def book(path, rows):
    wb = openpyxl.Workbook()
    sheet = wb.active
    sheet.title = "发票明细"
    sheet.append(["发票代码", "发票号码", "数电发票号码", "销方识别号", "销方名称", "购方识别号", "购方名称",
                  "开票日期", "货物或应税劳务名称", "规格型号", "单位", "数量", "单价", "金额", "税率", "税额", "价税合计"])
    for row in rows:
        sheet.append(row)
    wb.save(path)
rows = []
for i in range(300):
    rows.append(["", "", "2432%016d" % i, "91310000MA1K00001X", "甲公司", "91440100MA3C00003Z", "乙公司",
                 "2024-01-%02d" % (i % 28 + 1), "*计算机配套产品*键盘", "K-100", "个", "2", "50", "100.00", "13%",
                 "13.00", "113.00"])
rows.append(["", "", "", "", "", "", "", "", "合计", "", "", "", "", "30000.00", "", "3900.00", "33900.00"])
book(sys.argv[1] + "/rows.xlsx", rows)
book(sys.argv[1] + "/total.xlsx", rows[-1:])
)"), data.path()});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(python.exitCode(), 0);

    QVector<InvoiceDetailRow> rows;
    QString error;
    QVERIFY2(ReadLargeInvoiceTable(data.filePath("rows.xlsx"), root.path(), &rows, &error), qPrintable(error));
    // The sheet has 301 lines under its heading; the 合计 line at the end gives no row.
    QCOMPARE(rows.size(), 300);
    // 2432 followed by 7 padded to 16 digits makes 20 digits, more than a double can hold exactly,
    // so this holds only if the number stays text throughout.
    QCOMPARE(rows.at(7).digitalNumber, QStringLiteral("24320000000000000007"));
    QCOMPARE(rows.at(7).specification, QStringLiteral("K-100"));
    QCOMPARE(rows.at(7).totalAmount, 113.0);
    QCOMPARE(rows.at(7).taxRateText, QStringLiteral("13%"));
    QCOMPARE(error, QString());

    // Emptied so that the last check shows what the two failing reads leave behind, not the 300
    // rows from above.
    rows.clear();
    // This workbook has the heading and the 合计 line only. Reading it to the end without finding a
    // row is a failure with its own message, not an empty success.
    QVERIFY(!ReadLargeInvoiceTable(data.filePath("total.xlsx"), root.path(), &rows, &error));
    QCOMPARE(error, QStringLiteral("工作表中未读取到有效发票明细。"));
    // The reader's own refusal comes through; nothing is kept.
    QFile::copy(data.filePath("rows.xlsx"), data.filePath("rows.csv"));
    // The bytes are those of the workbook read successfully above, so the refusal rests on the
    // file name's ending.
    QVERIFY(!ReadLargeInvoiceTable(data.filePath("rows.csv"), root.path(), &rows, &error));
    QCOMPARE(error, QStringLiteral("发票只支持 XLS/XLSX。"));
    QVERIFY(rows.isEmpty());
}

void InvoiceLargeTableReaderTest::OddAmountsReadAsNone_data()
{
    QTest::addColumn<bool>("streamed");
    QTest::addColumn<QString>("file");
    QTest::newRow("as texts, through the spreadsheet worker") << false << "texts.xlsx";
    QTest::newRow("as texts, streamed by the report centre's script") << true << "texts.xlsx";
    QTest::newRow("stored as numbers, streamed") << true << "stored.xlsx";
}

// Amounts no spreadsheet program writes: NaN and INF as texts, and stored
// as numbers. Each reads as an amount that cannot be read ("abc"): none,
// whichever way the list is read, so no total becomes NaN or infinite.
void InvoiceLargeTableReaderTest::OddAmountsReadAsNone()
{
    QFETCH(bool, streamed);
    QFETCH(QString, file);
    QTemporaryDir root;
    const QString why = LayOutReportRuntime(root.path());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QTemporaryDir data;
    QProcess python;
    // The script contains "(NaN)", whose bracket and quote would end a plain raw string, hence the
    // py delimiter. Row one is readable and the last holds abc; 1E+400 is beyond a double's range.
    // For stored.xlsx, marker numbers are saved first and then swapped for NaN, INF and -INF
    // inside the sheet's XML, which makes them number cells rather than texts.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"py(
import sys, zipfile, openpyxl
def book(name, odd):
    wb = openpyxl.Workbook()
    sheet = wb.active
    sheet.title = "发票明细"
    sheet.append(["发票号码", "开票日期", "销方名称", "购方名称", "货物或应税劳务名称", "税率", "金额", "税额", "价税合计"])
    sheet.append(["00000001", "2024-01-02", "甲公司", "乙公司", "键盘", "13%", 100, 13, 113])
    for number, amounts in enumerate(odd, 2):
        sheet.append(["%08d" % number, "2024-01-03", "甲公司", "乙公司", "键盘", "13%"] + amounts)
    sheet.append(["00000009", "2024-01-05", "甲公司", "乙公司", "键盘", "13%", "abc", "abc", "abc"])
    wb.save(sys.argv[1] + "/" + name)
book("texts.xlsx", [["NaN", "INF", "-INF"], ["nan", "inf", "+inf"], ["(NaN)", "¥INF", "1E+400"]])
book("numbers.xlsx", [[9000001, 9000002, 9000003]])
source = zipfile.ZipFile(sys.argv[1] + "/numbers.xlsx")
with zipfile.ZipFile(sys.argv[1] + "/stored.xlsx", "w") as target:
    for item in source.infolist():
        part = source.read(item.filename)
        if item.filename == "xl/worksheets/sheet1.xml":
            part = part.replace(b"<v>9000001</v>", b"<v>NaN</v>").replace(b"<v>9000002</v>", b"<v>INF</v>") \
                       .replace(b"<v>9000003</v>", b"<v>-INF</v>")
        target.writestr(item, part)
)py"), data.path()});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(python.exitCode(), 0);
    const QString path = data.filePath(file);
    QVector<InvoiceDetailRow> rows;
    QString error;
    if (streamed) {
        QVERIFY2(ReadLargeInvoiceTable(path, root.path(), &rows, &error), qPrintable(error));
    } else {
        ScopedEnvironment environment;
        // Only this branch needs the separate worker program, so its path is set here and not for
        // the streamed read.
        environment.Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
        QVERIFY2(ImportInvoiceWorkbook(path, &rows, &error), qPrintable(error));
    }
    // stored.xlsx gives three rows, the readable one, the odd one and the abc one; texts.xlsx has
    // three odd ones and gives five.
    QVERIFY(rows.size() >= 3);
    const InvoiceDetailRow &unreadable = rows.last();
    QCOMPARE(unreadable.invoiceNumber, QStringLiteral("00000009"));
    // Starts at 1 to pass over the one readable row. This shows only that odd amounts read the
    // same as abc; that they add nothing is shown by the sums below.
    for (int i = 1; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).amount, unreadable.amount);
        QCOMPARE(rows.at(i).taxAmount, unreadable.taxAmount);
        QCOMPARE(rows.at(i).totalAmount, unreadable.totalAmount);
    }
    InvoiceDataSet invoices;
    QVERIFY2(BuildInvoiceFindings({}, rows, QString(), invoices, error), qPrintable(error));
    // Just the first row's 100, 13 and 113. A single NaN or infinity among the rows would carry
    // through the addition and spoil the sum.
    QCOMPARE(invoices.salesStats.amountTotal, 100.0);
    QCOMPARE(invoices.salesStats.taxTotal, 13.0);
    QCOMPARE(invoices.salesStats.grossTotal, 113.0);
}

// The root is an empty directory, so there is no reader to run. The message speaks of the
// component and not of the workbook, which this test does not create either.
void InvoiceLargeTableReaderTest::ReaderMissing()
{
    QTemporaryDir empty;
    QVector<InvoiceDetailRow> rows;
    QString error;
    QVERIFY(!ReadLargeInvoiceTable(QStringLiteral("/tmp/x.xlsx"), empty.path(), &rows, &error));
    QCOMPARE(error, QStringLiteral("无法准备大表读取组件，请检查安装是否完整、临时目录是否可用。"));
}

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include after it is
// required because a Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(InvoiceLargeTableReaderTest)
#include "invoice_large_table_reader_test.moc"
