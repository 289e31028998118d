#include "tests/support/test_install_tree.h"
#include "tests/support/outside_program.h"
#include "tests/support/scoped_environment.h"
#include "vavorari/import/pdfium_financial_workbook_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <sys/types.h>

namespace {

// A stand-in worker: reads the request, runs `before`, then prints the
// Python expression `answer` (a bytes value) with @ID@ replaced by the
// request's id, and exits with the given code.
QByteArray FakeWorker(const QByteArray &answer, int exitCode = 0, const QByteArray &before = QByteArray())
{
    return "#!/usr/bin/python3\n"
           "import json, sys, os, time, subprocess\n"
           "request = json.loads(sys.stdin.readline())\n"
           + before +
           "answer = " + answer + "\n"
           "sys.stdout.buffer.write(answer.replace(b'@ID@', request['requestId'].encode()))\n"
           "sys.stdout.flush()\n"
           "sys.exit(" + QByteArray::number(exitCode) + ")\n";
}

QByteArray Literal(const QByteArray &json)
{
    return "bytes.fromhex('" + json.toHex() + "')";
}

QByteArray OkPages(const QByteArray &pages)
{
    return Literal("{\"schemaVersion\":1,\"requestId\":\"@ID@\",\"status\":\"ok\",\"document\":{\"pages\":" + pages + "}}\n");
}

QByteArray Segment(const QByteArray &text, int left, int bottom)
{
    return "{\"text\":\"" + text + "\",\"left\":" + QByteArray::number(left) + ",\"right\":"
           + QByteArray::number(left + 40) + ",\"bottom\":" + QByteArray::number(bottom) + ",\"top\":"
           + QByteArray::number(bottom + 10) + "}";
}

QByteArray Page(int number, const QByteArray &segments, const QByteArray &text = "资产负债表")
{
    return "{\"number\":" + QByteArray::number(number) + ",\"width\":595,\"height\":842,\"text\":\"" + text
           + "\",\"segments\":[" + segments + "]}";
}

int RowOfText(const WorkbookSheet &sheet, const QString &text)
{
    for (int r = 0; r < sheet.LastRow(); ++r) {
        if (sheet.CellText(r, 0) == text)
            return r;
    }
    return -1;
}

// No such process, or only its zombie left for a reaper.
bool ProcessGone(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

// A word processor's cell line as wide as its glyphs (9 pt).
QByteArray CellLine(const QByteArray &text, int left, double bottom)
{
    const double right = left + 9.0 * QString::fromUtf8(text).size();
    return "{\"text\":\"" + text + "\",\"left\":" + QByteArray::number(left) + ",\"right\":" + QByteArray::number(right)
        + ",\"bottom\":" + QByteArray::number(bottom) + ",\"top\":" + QByteArray::number(bottom + 8.6) + "}";
}

// An income statement's first page under its title: the heading row and
// three lines of 5,000.00 | 4,000.00.
QByteArray IncomeFirstPage(const QByteArray &title, const QByteArrayList &names)
{
    QByteArray first = CellLine(title, 150, 760) + "," + CellLine("项目", 20, 700) + ","
        + CellLine("本期金额", 150, 700) + "," + CellLine("上期金额", 250, 700);
    double y = 680;
    for (const QByteArray &name : names) {
        first += "," + CellLine(name, 20, y) + "," + CellLine("5,000.00", 150, y) + "," + CellLine("4,000.00", 250, y);
        y -= 25;
    }
    return first;
}

} // namespace

class PdfiumFinancialWorkbookReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ProgramPathOrder();
    void RuntimeFolderIsNotPassedOver();
    void Answers_data();
    void Answers();
    void PagesAndSegments();
    void UnprintedAmountsRefuseAStatement_data();
    void UnprintedAmountsRefuseAStatement();
    void TableContinuedOnTheNextPage();
    void TableGoesOnOverABlankPage_data();
    void TableGoesOnOverABlankPage();
    void RowBrokenOverTwoPages();
    void NamesWrappedOverCellsOfAPageGoingOn();
    void WrappedLinesGoingOnAboveTheNextTitle();
    void ACellsFirstLinesAtopAPageBeginTheirName_data();
    void ACellsFirstLinesAtopAPageBeginTheirName();
    void TitleAtAPagesFootBeginsTheNextPagesTable_data();
    void TitleAtAPagesFootBeginsTheNextPagesTable();
    void ALaterPageEndingInTheNextTitleGoesOn_data();
    void ALaterPageEndingInTheNextTitleGoesOn();
    void UnitStatedAtopTheClaimsPage_data();
    void UnitStatedAtopTheClaimsPage();
    void BilingualHeadingRepeatedOverOneLine();
    void PageSayingItsStatementGoesOn_data();
    void PageSayingItsStatementGoesOn();
    void LoneFiguresGoingOnUnderTheHeadingRowAgain_data();
    void LoneFiguresGoingOnUnderTheHeadingRowAgain();
    void ColumnsPrintedOnTwoPages_data();
    void ColumnsPrintedOnTwoPages();
    void PieceLimit();
    void TimeOutKillsTheWorker_data();
    void TimeOutKillsTheWorker();
    void EnvironmentRunsInTempAndInAJob();
    void RealWorkerReadsAStatementPage();
    void AmountItsClipCutsIsRefused_data();
    void AmountItsClipCutsIsRefused();
    void NilMarksStayOnTheirLines();

private:
    QString Fake(const QByteArray &script);

    TestInstallTree m_tree;
    QString m_pdf;
    int m_fakes = 0;
};

void PdfiumFinancialWorkbookReaderTest::initTestCase()
{
    m_pdf = m_tree.Path(QStringLiteral("statement.pdf"));
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QString::fromUtf8(QRX_SOURCE_ROOT) + QStringLiteral("/tests/platform/pdfium/make_pdf_fixtures.py"),
                  QStringLiteral("statement"), m_pdf});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
}

QString PdfiumFinancialWorkbookReaderTest::Fake(const QByteArray &script)
{
    const QString path = m_tree.AddFile(QStringLiteral("fake%1/pagegleam").arg(++m_fakes), script);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

void PdfiumFinancialWorkbookReaderTest::ProgramPathOrder()
{
    ScopedEnvironment environment;
    environment.Unset("QRX_PAGEGLEAM_PATH");
    QCOMPARE(PdfiumFinancialWorkbookReader(QStringLiteral("/opt/x/pagegleam")).ProgramPath(),
             QStringLiteral("/opt/x/pagegleam"));
    environment.Set("QRX_PAGEGLEAM_PATH", "relative/pagegleam");
    QCOMPARE(PdfiumFinancialWorkbookReader().ProgramPath(), QDir::current().absoluteFilePath("relative/pagegleam"));
    environment.Unset("QRX_PAGEGLEAM_PATH");
    QCOMPARE(PdfiumFinancialWorkbookReader().ProgramPath(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/pagegleam"));

    SpreadsheetWorkbook workbook;
    QString error;
    bool fault = false;
    PdfiumFinancialWorkbookReader missing(m_tree.Path(QStringLiteral("nothing/pagegleam")));
    QVERIFY(!missing.RunTextWorker(m_pdf, &workbook, &error, QProcessEnvironment(), &fault));
    QVERIFY(error.contains(QStringLiteral("PDF 解析组件")));
    QVERIFY(fault);
}

void PdfiumFinancialWorkbookReaderTest::RuntimeFolderIsNotPassedOver()
{
    const QDir application(QCoreApplication::applicationDirPath());
    const QString runtime = application.filePath(QStringLiteral("runtime/native64"));
    if (QFileInfo::exists(runtime))
        QSKIP("a runtime/native64 folder already lies beside the tests");
    ScopedEnvironment environment;
    environment.Unset("QRX_PAGEGLEAM_PATH");
    QVERIFY(application.mkpath(QStringLiteral("runtime/native64")));
    const QString expected = runtime + QStringLiteral("/pagegleam");
    const QString path = PdfiumFinancialWorkbookReader().ProgramPath();
    SpreadsheetWorkbook workbook;
    QString error;
    const bool read = PdfiumFinancialWorkbookReader().ReadWorkbook(m_pdf, &workbook, &error);
    QDir(application.filePath(QStringLiteral("runtime"))).removeRecursively();
    QCOMPARE(path, expected);
    QVERIFY(!read);
    QVERIFY(error.contains(QStringLiteral("不存在")));
}

void PdfiumFinancialWorkbookReaderTest::Answers_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fault");
    QTest::newRow("id in other letter case")
        << FakeWorker("b'{\"schemaVersion\":1,\"requestId\":\"' + request['requestId'].upper().encode() + b'\",\"status\":\"ok\"}'")
        << "PDF 解析响应版本或请求标识不匹配" << true;
    QTest::newRow("schema as text") << FakeWorker(Literal("{\"schemaVersion\":\"1\",\"requestId\":\"@ID@\",\"status\":\"ok\"}"))
                                    << "PDF 解析响应版本或请求标识不匹配" << true;
    QTest::newRow("not JSON") << FakeWorker("b'oops'") << "PDF 解析组件返回了无效响应" << true;
    QTest::newRow("exit 1 after an answer") << FakeWorker(OkPages("[" + Page(1, Segment("货币资金", 10, 10)) + "]"), 1)
                                            << "PDF 解析组件异常退出" << true;
    QTest::newRow("encrypted, empty message")
        << FakeWorker(Literal("{\"schemaVersion\":1,\"requestId\":\"@ID@\",\"status\":\"error\",\"error\":{\"code\":\"ENCRYPTED_PDF\",\"message\":\"\"}}"))
        << "" << false;
    QTest::newRow("other code, empty message")
        << FakeWorker(Literal("{\"schemaVersion\":1,\"requestId\":\"@ID@\",\"status\":\"error\",\"error\":{\"code\":\"INVALID_PDF\"}}"))
        << "PDF 解析失败" << false;
    QTest::newRow("worker message")
        << FakeWorker(Literal("{\"schemaVersion\":1,\"requestId\":\"@ID@\",\"status\":\"error\",\"error\":{\"code\":\"OCR_REQUIRED\",\"message\":\"扫描件\"}}"))
        << "扫描件" << false;
    QTest::newRow("unknown status")
        << FakeWorker(Literal("{\"schemaVersion\":1,\"requestId\":\"@ID@\",\"status\":\"busy\",\"error\":{\"message\":\"忙\"}}"))
        << "忙" << true;
    QTest::newRow("no pages") << FakeWorker(OkPages("[]")) << "PDF 页数为空或超过安全上限" << false;
    QTest::newRow("page 0 and 201 skipped")
        << FakeWorker(OkPages("[" + Page(0, Segment("甲", 1, 1)) + "," + Page(201, Segment("乙", 1, 1)) + "]"))
        << "PDF 未解析出可识别的文本表格" << false;
    QTest::newRow("segment with a text coordinate")
        << FakeWorker(OkPages("[" + Page(1, "{\"text\":\"甲\",\"left\":\"10\",\"right\":20,\"bottom\":1,\"top\":2}") + "]"))
        << "PDF 未解析出可识别的文本表格" << false;
    QTest::newRow("201 pages") << FakeWorker("b'{\"schemaVersion\":1,\"requestId\":\"@ID@\",\"status\":\"ok\",\"document\":{\"pages\":['"
                                             " + b','.join(b'{\"number\":1,\"segments\":[]}' for i in range(201)) + b']}}'")
                               << "PDF 页数为空或超过安全上限" << false;
    QTest::newRow("more than 32 MiB")
        << FakeWorker("b'x' * 33554433 + b'\\n'") << "PDF 解析组件返回结果超过安全上限" << true;
}

void PdfiumFinancialWorkbookReaderTest::Answers()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    QFETCH(bool, fault);
    PdfiumFinancialWorkbookReader reader(Fake(script));
    SpreadsheetWorkbook workbook;
    QString error = QStringLiteral("stale");
    bool workerFault = !fault;
    QVERIFY(!reader.RunTextWorker(m_pdf, &workbook, &error, QProcessEnvironment(), &workerFault));
    QCOMPARE(error, message);
    QCOMPARE(workerFault, fault);
    QVERIFY(!reader.HitResourceLimit());
}

void PdfiumFinancialWorkbookReaderTest::PagesAndSegments()
{
    QByteArray pages = "[";
    for (int i = 1; i <= 200; ++i)
        pages += (i > 1 ? "," : "") + Page(i, i == 7 ? Segment("现金", 10, 10) : QByteArray(), i == 7 ? "利润表" : "");
    pages += "]";
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages(pages))));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 1);  // pages without segments make no sheet
    QCOMPARE(workbook.SheetAt(0)->Name(), QStringLiteral("利润表-PDF-7"));
    QCOMPARE(workbook.SheetAt(0)->CellText(0, 0), QStringLiteral("现金"));

    // A page whose boxes give an empty layout (513 columns) still adds a sheet.
    QByteArray wide;
    for (int i = 0; i < 513; ++i)
        wide += (i ? "," : "") + Segment("字", 50 * i, 10);
    PdfiumFinancialWorkbookReader wideReader(Fake(FakeWorker(OkPages("[" + Page(3, wide, "") + "]"))));
    QVERIFY2(wideReader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 1);
    QCOMPARE(workbook.SheetAt(0)->LastRow(), 0);
}

void PdfiumFinancialWorkbookReaderTest::UnprintedAmountsRefuseAStatement_data()
{
    QTest::addColumn<QByteArray>("pageText");
    QTest::addColumn<QString>("message");  // empty: read
    const QString refused = QStringLiteral("PDF第1页的金额印成了“###”（打印时金额列太窄，数字未全部印出），未导入。请导入原始 "
                                           "Excel 报表或财务软件导出的 PDF（打印的 PDF 可加宽金额列后重新打印）。");
    QTest::newRow("an income statement") << QByteArray("利润表\r\n项目") << refused;
    QTest::newRow("lines of one, no title") << QByteArray("项目 本期金额\r\n营业收入") << refused;
    QTest::newRow("a cash-flow statement") << QByteArray("现金流量表\\r\\n将净利润调节为经营活动现金流量") << QString();
    QTest::newRow("a page of notes") << QByteArray("应收账款明细") << QString();
}

// A statement whose amounts did not print is refused with the reason; pages
// no import reads are read as they are.
void PdfiumFinancialWorkbookReaderTest::UnprintedAmountsRefuseAStatement()
{
    QFETCH(QByteArray, pageText);
    QFETCH(QString, message);
    const QByteArray segments = Segment("项目", 20, 700) + "," + Segment("本期金额", 150, 700) + ","
                                + Segment("上期金额", 250, 700) + "," + Segment("营业收入", 20, 680) + ","
                                + Segment("###", 150, 680) + "," + Segment("900.00", 250, 680);
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages("[" + Page(1, segments, pageText) + "]"))));
    SpreadsheetWorkbook workbook;
    QString error;
    bool workerFault = true;
    QCOMPARE(reader.RunTextWorker(m_pdf, &workbook, &error, QProcessEnvironment(), &workerFault), message.isEmpty());
    QCOMPARE(error, message);
    QVERIFY(!workerFault);
}

// A page without a title or a header of its own continues the statement on
// the page before: its rows join that sheet, and an amount it cannot read
// refuses the statement. A page without text ends the table.
void PdfiumFinancialWorkbookReaderTest::TableContinuedOnTheNextPage()
{
    const QByteArray first = Segment("项目", 20, 700) + "," + Segment("期末余额", 150, 700) + ","
                             + Segment("年初余额", 250, 700) + "," + Segment("货币资金", 20, 680) + ","
                             + Segment("1,000.00", 150, 680) + "," + Segment("800.00", 250, 680);
    const QByteArray next = Segment("短期借款", 20, 780) + "," + Segment("500.00", 150, 780) + ","
                            + Segment("400.00", 250, 780);
    const QByteArray pages = "[" + Page(1, first) + "," + Page(2, next, "") + "," + Page(3, "", "") + ","
                             + Page(4, next, "") + "]";
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages(pages))));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 2);
    const WorkbookSheet &table = *workbook.SheetAt(0);
    QCOMPARE(table.Name(), QStringLiteral("资产负债表-PDF-1"));
    QCOMPARE(table.LastRow(), 3);
    QCOMPARE(table.CellText(1, 0), QStringLiteral("货币资金"));
    QCOMPARE(table.CellText(2, 0), QStringLiteral("短期借款"));
    QCOMPARE(table.CellNumber(2, 1), 500.0);
    QCOMPARE(table.CellNumber(2, 2), 400.0);
    QCOMPARE(workbook.SheetAt(1)->Name(), QStringLiteral("PDF第4页"));

    const QByteArray unprinted = Segment("短期借款", 20, 780) + "," + Segment("###", 150, 780);
    PdfiumFinancialWorkbookReader refusing(
        Fake(FakeWorker(OkPages("[" + Page(1, first) + "," + Page(2, unprinted, "") + "]"))));
    QVERIFY(!refusing.ReadWorkbook(m_pdf, &workbook, &error));
    QCOMPARE(error, QStringLiteral("PDF第2页的金额印成了“###”（打印时金额列太窄，数字未全部印出），未导入。请导入原始 "
                                   "Excel 报表或财务软件导出的 PDF（打印的 PDF 可加宽金额列后重新打印）。"));
}

void PdfiumFinancialWorkbookReaderTest::TableGoesOnOverABlankPage_data()
{
    QTest::addColumn<QByteArray>("name");    // the first line after the blank page
    QTest::addColumn<int>("sheets");
    // An office suite's print leaves a page of no text where a row did not fit.
    QTest::newRow("the form's next line") << QByteArray("应收账款") << 1;
    QTest::newRow("a line the form prints before") << QByteArray("货币资金") << 2;
}

// A page of no text between a table's pages ends it, unless the page after
// goes on with its lines in the form's order.
void PdfiumFinancialWorkbookReaderTest::TableGoesOnOverABlankPage()
{
    QFETCH(QByteArray, name);
    QFETCH(int, sheets);
    const QByteArray first = Segment("项目", 20, 700) + "," + Segment("期末余额", 150, 700) + ","
                             + Segment("年初余额", 250, 700) + "," + Segment("货币资金", 20, 680) + ","
                             + Segment("1,000.00", 150, 680) + "," + Segment("800.00", 250, 680) + ","
                             + Segment("交易性金融资产", 20, 660) + "," + Segment("300.00", 150, 660) + ","
                             + Segment("200.00", 250, 660);
    const QByteArray next = Segment(name, 20, 780) + "," + Segment("500.00", 150, 780) + ","
                            + Segment("400.00", 250, 780);
    const QByteArray pages = "[" + Page(1, first) + "," + Page(2, "", "") + "," + Page(3, next, "") + "]";
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages(pages))));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), sheets);
    const WorkbookSheet &table = *workbook.SheetAt(0);
    QCOMPARE(RowOfText(table, QString::fromUtf8(name)) == 3, sheets == 1);
    if (sheets == 1)
        QCOMPARE(table.CellNumber(3, 1), 500.0);
}

// A Word table breaks its last line's row over two pages: the rest of the
// name, atop the page after, goes on the name of that line.
void PdfiumFinancialWorkbookReaderTest::RowBrokenOverTwoPages()
{
    const QByteArray first = Segment("项目", 20, 700) + "," + Segment("期末余额", 150, 700) + ","
        + Segment("年初余额", 250, 700) + "," + Segment("一年内到期的长期", 20, 680) + ","
        + Segment("1,000.00", 150, 680) + "," + Segment("800.00", 250, 680) + "," + Segment("无形资产及其他资", 20, 660)
        + "," + Segment("2,000.00", 150, 660) + "," + Segment("900.00", 250, 660);
    const QByteArray next = Segment("产合计", 20, 780) + "," + Segment("短期借款", 20, 760) + ","
        + Segment("500.00", 150, 760) + "," + Segment("400.00", 250, 760);
    PdfiumFinancialWorkbookReader reader(
        Fake(FakeWorker(OkPages("[" + Page(1, first) + "," + Page(2, next, "") + "]"))));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 1);
    const WorkbookSheet &table = *workbook.SheetAt(0);
    QCOMPARE(table.LastRow(), 4);
    QCOMPARE(table.CellText(2, 0), QStringLiteral("无形资产及其他资产合计"));
    QCOMPARE(table.CellNumber(2, 1), 2000.0);
    QCOMPARE(table.CellText(3, 0), QStringLiteral("短期借款"));
    QCOMPARE(table.CellNumber(3, 1), 500.0);
}

// A Word table's narrow cells wrap each name of a page going on over
// lines, the amounts beside the last (号填列）): no line of the page names a
// form's line but as its cells' lines read together, and the page goes on
// with the statement.
void PdfiumFinancialWorkbookReaderTest::NamesWrappedOverCellsOfAPageGoingOn()
{
    // A cell's line as wide as its glyphs (9 pt), its lines 14.8 pt apart.
    const QByteArray first = IncomeFirstPage("利润表", {"一、营业收入", "减：营业成本", "管理费用"});
    QByteArray next;
    double bottom = 780;
    for (const QByteArray &name : {QByteArray("信用减值损失"), QByteArray("资产减值损失"), QByteArray("资产处置收益")}) {
        next += (next.isEmpty() ? "" : ",") + CellLine(name, 20, bottom) + ","
            + CellLine("（损失以“－", 20, bottom - 14.8) + "," + CellLine("”号填列）", 20, bottom - 29.6) + ","
            + CellLine("-100.00", 150, bottom - 29.6) + "," + CellLine("-80.00", 250, bottom - 29.6);
        bottom -= 29.6 + 25;
    }
    // The next statement's title and period at the page's foot, its table
    // on the page after.
    next += "," + CellLine("母公司利润表", 120, 150) + "," + CellLine("2023年1—12月", 120, 130);
    QByteArray parent = CellLine("项目", 20, 760) + "," + CellLine("本期金额", 150, 760) + ","
        + CellLine("上期金额", 250, 760) + "," + CellLine("一、营业收入", 20, 740) + ","
        + CellLine("2,000.00", 150, 740) + "," + CellLine("1,800.00", 250, 740);
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages(
        "[" + Page(1, first, "利润表") + "," + Page(2, next, "母公司利润表") + "," + Page(3, parent, "") + "]"))));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 2);
    QCOMPARE(workbook.SheetAt(1)->CellNumber(RowOfText(*workbook.SheetAt(1), QStringLiteral("一、营业收入")), 1), 2000.0);
    const WorkbookSheet &table = *workbook.SheetAt(0);
    QStringList names;
    for (int r = 0; r < table.LastRow(); ++r) {
        if (table.CellNumber(r, 1) == -100.0)
            names << table.CellText(r, 0);
    }
    QCOMPARE(names, (QStringList{QStringLiteral("信用减值损失（损失以“－”号填列）"), QStringLiteral("资产减值损失（损失以“－”号填列）"),
                                 QStringLiteral("资产处置收益（损失以“－”号填列）")}));
}

// A Word table's last rows going on atop a page, their names wrapped in
// narrow cells (none a form's line whole), then the parent's statement
// under its own title: those rows are the group's statement's.
void PdfiumFinancialWorkbookReaderTest::WrappedLinesGoingOnAboveTheNextTitle()
{
    const QByteArray first = IncomeFirstPage("合并利润表", {"一、营业收入", "减：营业成本", "四、净利润"});
    const QByteArray next = CellLine("六、综合收益", 20, 780) + "," + CellLine("1,200.00", 150, 780) + ","
        + CellLine("900.00", 250, 780) + "," + CellLine("总额", 20, 765.2) + "," + CellLine("七、每股收", 20, 740) + ","
        + CellLine("益：", 20, 725.2) + "," + CellLine("（一）基本每", 20, 700) + "," + CellLine("0.42", 150, 700) + ","
        + CellLine("0.32", 250, 700) + "," + CellLine("股收益", 20, 685.2) + ","
        + CellLine("公司负责人：周立新", 20, 660) + "," + CellLine("母公司利润表", 150, 630) + ","
        + CellLine("编制单位：甲乙有限公司", 20, 610) + "," + CellLine("项目", 20, 590) + ","
        + CellLine("本期金额", 150, 590) + "," + CellLine("上期金额", 250, 590) + ","
        + CellLine("一、营业收入", 20, 570) + "," + CellLine("2,000.00", 150, 570) + ","
        + CellLine("1,800.00", 250, 570);
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages(
        "[" + Page(1, first, "合并利润表") + "," + Page(2, next, "六、综合收益\\n母公司利润表") + "]"))));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 2);
    const auto holds = [](const WorkbookSheet &sheet, double amount) {
        for (int r = 0; r < sheet.LastRow(); ++r) {
            if (sheet.CellNumber(r, 1) == amount)
                return true;
        }
        return false;
    };
    QVERIFY(holds(*workbook.SheetAt(0), 1200.0));
    QVERIFY(holds(*workbook.SheetAt(0), 0.42));
    const WorkbookSheet &parent = *workbook.SheetAt(1);
    QVERIFY(!holds(parent, 1200.0));
    QVERIFY(!holds(parent, 0.42));
    QCOMPARE(parent.CellNumber(RowOfText(parent, QStringLiteral("一、营业收入")), 1), 2000.0);
}

void PdfiumFinancialWorkbookReaderTest::ACellsFirstLinesAtopAPageBeginTheirName_data()
{
    QTest::addColumn<QByteArrayList>("lines");  // the cell's lines atop the page, its amounts beside the last
    QTest::newRow("three lines") << QByteArrayList{"投资收益（损", "失以“－”号", "填列）"};
    QTest::newRow("two lines") << QByteArrayList{"投资收益（损", "失以“－”号填列）"};
}

// A Word table's page ends in a line whose name fills its cell; the next
// page begins with a cell whose name's lines stand over its amounts at the
// cell's foot: they are that line's name, none the rest of the name above.
void PdfiumFinancialWorkbookReaderTest::ACellsFirstLinesAtopAPageBeginTheirName()
{
    QFETCH(QByteArrayList, lines);
    const QByteArray first = IncomeFirstPage("利润表", {"一、营业收入", "减：营业成本", "加：其他收益"});
    QByteArray next;
    double bottom = 780;
    for (const QByteArray &text : lines) {
        next += (next.isEmpty() ? "" : ",") + CellLine(text, 20, bottom);
        bottom -= 14.8;
    }
    bottom += 14.8;
    next += "," + CellLine("350.00", 150, bottom) + "," + CellLine("280.00", 250, bottom);
    bottom -= 25;
    next += "," + CellLine("二、营业利润", 20, bottom) + "," + CellLine("900.00", 150, bottom) + ","
        + CellLine("700.00", 250, bottom);
    PdfiumFinancialWorkbookReader reader(
        Fake(FakeWorker(OkPages("[" + Page(1, first, "利润表") + "," + Page(2, next, "二、营业利润") + "]"))));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 1);
    const WorkbookSheet &table = *workbook.SheetAt(0);
    QStringList names;
    for (int r = 0; r < table.LastRow(); ++r) {
        if (!table.CellText(r, 0).isEmpty())
            names << table.CellText(r, 0);
    }
    QVERIFY2(names.contains(QStringLiteral("加：其他收益")), qPrintable(names.join(QLatin1Char('|'))));
    QCOMPARE(table.CellNumber(RowOfText(table, QStringLiteral("加：其他收益")), 1), 5000.0);
}

void PdfiumFinancialWorkbookReaderTest::TitleAtAPagesFootBeginsTheNextPagesTable_data()
{
    QTest::addColumn<QByteArray>("head");     // what the first page's foot holds under the title
    QTest::addColumn<QByteArray>("atop");     // what the second page holds above the table
    QTest::newRow("the title alone") << QByteArray() << QByteArray();
    QTest::newRow("the title and its date") << "," + Segment("2024年1—12月", 100, 100) << QByteArray();
    QTest::newRow("its head, the report's running header atop the next page")
        << "," + Segment("2024年1—12月", 100, 100) + "," + Segment("编制单位：甲公司", 20, 80)
        << Segment("2024年年度报告", 250, 800) + ",";
}

// A word processor's print keeps no title with its table: a statement
// ending on a page, the next one's title at its foot and its table on the
// next page. That table is the titled statement's, not the one above's.
void PdfiumFinancialWorkbookReaderTest::TitleAtAPagesFootBeginsTheNextPagesTable()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, atop);
    const auto table = [](int top, const QByteArray &revenue, const QByteArray &profit) {
        return Segment("项目", 20, top) + "," + Segment("本期金额", 150, top) + "," + Segment("上期金额", 250, top)
               + "," + Segment("营业收入", 20, top - 20) + "," + Segment(revenue, 150, top - 20) + ","
               + Segment("800.00", 250, top - 20) + "," + Segment("净利润", 20, top - 40) + ","
               + Segment(profit, 150, top - 40) + "," + Segment("60.00", 250, top - 40);
    };
    const QByteArray first = Segment("合并利润表", 100, 760) + "," + table(730, "1,000.00", "90.00") + ","
                             + Segment("母公司利润表", 100, 120) + head;
    const QByteArray next = atop + table(760, "2,000.00", "180.00");
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages(
        "[" + Page(1, first, "合并利润表\\n营业收入\\n净利润\\n母公司利润表") + "," + Page(2, next, "营业收入\\n净利润")
        + "]"))));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 2);
    const WorkbookSheet &group = *workbook.SheetAt(0);
    const WorkbookSheet &parent = *workbook.SheetAt(1);
    QVERIFY2(group.Name().startsWith(QStringLiteral("利润表-")), qPrintable(group.Name()));
    QVERIFY2(parent.Name().startsWith(QStringLiteral("利润表-")), qPrintable(parent.Name()));
    const auto revenues = [](const WorkbookSheet &sheet) {
        QList<double> out;
        for (int r = 0; r < sheet.LastRow(); ++r) {
            if (sheet.CellText(r, 0) == QStringLiteral("营业收入"))
                out << sheet.CellNumber(r, 1);
        }
        return out;
    };
    QCOMPARE(revenues(group), QList<double>{1000.0});
    QCOMPARE(revenues(parent), QList<double>{2000.0});
}

void PdfiumFinancialWorkbookReaderTest::ALaterPageEndingInTheNextTitleGoesOn_data()
{
    TitleAtAPagesFootBeginsTheNextPagesTable_data();
}

// A statement going on onto a page without its heading row whose foot holds
// the next statement's title (its table on the page after): the page's
// lines are the statement's going on, the title none of theirs.
void PdfiumFinancialWorkbookReaderTest::ALaterPageEndingInTheNextTitleGoesOn()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, atop);
    const QByteArray first = Segment("资产负债表", 100, 760) + "," + Segment("项目", 20, 730) + ","
                             + Segment("期末余额", 150, 730) + "," + Segment("年初余额", 250, 730) + ","
                             + Segment("货币资金", 20, 710) + "," + Segment("1,000.00", 150, 710) + ","
                             + Segment("800.00", 250, 710);
    const QByteArray later = Segment("短期借款", 20, 780) + "," + Segment("500.00", 150, 780) + ","
                             + Segment("400.00", 250, 780) + "," + Segment("资产总计", 20, 760) + ","
                             + Segment("1,500.00", 150, 760) + "," + Segment("1,200.00", 250, 760) + ","
                             + Segment("利润表", 100, 120) + head;
    const QByteArray income = atop + Segment("项目", 20, 760) + "," + Segment("本期金额", 150, 760) + ","
                              + Segment("上期金额", 250, 760) + "," + Segment("营业收入", 20, 740) + ","
                              + Segment("2,000.00", 150, 740) + "," + Segment("800.00", 250, 740) + ","
                              + Segment("净利润", 20, 720) + "," + Segment("180.00", 150, 720) + ","
                              + Segment("60.00", 250, 720);
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages(
        "[" + Page(1, first, "资产负债表\\n货币资金") + "," + Page(2, later, "短期借款\\n资产总计\\n利润表") + ","
        + Page(3, income, "营业收入\\n净利润") + "]"))));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 2);
    const WorkbookSheet &balance = *workbook.SheetAt(0);
    QVERIFY2(balance.Name().startsWith(QStringLiteral("资产负债表-")), qPrintable(balance.Name()));
    QVERIFY2(workbook.SheetAt(1)->Name().startsWith(QStringLiteral("利润表-")), qPrintable(workbook.SheetAt(1)->Name()));
    int total = -1;
    for (int r = 0; r <= balance.LastRow(); ++r) {
        if (balance.CellText(r, 0) == QStringLiteral("资产总计"))
            total = r;
    }
    QVERIFY(total > 0);
    QCOMPARE(balance.CellNumber(total, 1), 1500.0);
    QCOMPARE(balance.CellNumber(total, 2), 1200.0);
}

// A two-sided balance sheet printed wider than its page: the claims' side
// on the next page under the unit the sheet states at its right edge. The
// unit is the table's, kept in its head right above its heading row; a
// company named again is no unit.
void PdfiumFinancialWorkbookReaderTest::UnitStatedAtopTheClaimsPage_data()
{
    QTest::addColumn<QByteArray>("firstHead");
    QTest::addColumn<QByteArray>("nextHead");
    QTest::addColumn<int>("rows");
    QTest::newRow("stated atop the claims alone") << QByteArray() << QByteArray("单位：万元") << 6;
    QTest::newRow("in brackets") << QByteArray() << QByteArray("（人民币千元）") << 6;
    QTest::newRow("stated on both pages") << QByteArray("单位：万元") << QByteArray("单位：万元") << 6;
    QTest::newRow("the company named again") << QByteArray() << QByteArray("编制单位：元丰电子有限公司") << 5;
}

void PdfiumFinancialWorkbookReaderTest::UnitStatedAtopTheClaimsPage()
{
    QFETCH(QByteArray, firstHead);
    QFETCH(QByteArray, nextHead);
    QFETCH(int, rows);
    const auto heading = [](const QByteArray &names, const QByteArray &head) {
        return Segment("资产负债表", 100, 780) + "," + (head.isEmpty() ? QByteArray() : Segment(head, 250, 760) + ",")
               + Segment(names, 20, 740) + "," + Segment("期末余额", 150, 740) + "," + Segment("年初余额", 250, 740);
    };
    const QByteArray first = heading("资产", firstHead) + "," + Segment("货币资金", 20, 720) + ","
                             + Segment("1,000.00", 150, 720) + "," + Segment("800.00", 250, 720) + ","
                             + Segment("资产总计", 20, 700) + "," + Segment("1,000.00", 150, 700) + ","
                             + Segment("800.00", 250, 700);
    const QByteArray next = heading("负债和所有者权益", nextHead) + "," + Segment("短期借款", 20, 720) + ","
                            + Segment("500.00", 150, 720) + "," + Segment("400.00", 250, 720);
    PdfiumFinancialWorkbookReader reader(
        Fake(FakeWorker(OkPages("[" + Page(1, first) + "," + Page(2, next) + "]"))));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 1);
    const WorkbookSheet &table = *workbook.SheetAt(0);
    QCOMPARE(table.LastRow(), rows);
    QStringList texts;
    for (const auto &position : table.CellPositions())
        texts << table.CellText(position.first, position.second);
    QCOMPARE(texts.count(QString::fromUtf8(nextHead)), firstHead.isEmpty() && rows == 5 ? 0 : 1);
    // The unit's row right above the heading row, the lines as they were.
    const int headingRow = rows - 4;
    QCOMPARE(table.CellText(headingRow, 1), QStringLiteral("期末余额"));
    if (rows == 6)
        QCOMPARE(table.CellText(headingRow - 1, table.LastColumn() - 1), QString::fromUtf8(nextHead));
    QCOMPARE(table.CellText(headingRow + 1, 0), QStringLiteral("货币资金"));
    QCOMPARE(table.CellText(headingRow + 3, 0), QStringLiteral("短期借款"));
    QCOMPARE(table.CellNumber(headingRow + 3, 2), 400.0);
}

// A bilingual statement's last page repeats its heading row over its grand
// total alone, a page of no other line of the form: read in its Chinese
// words as the pages before, the heading row found again, the line going on
// with the table.
void PdfiumFinancialWorkbookReaderTest::BilingualHeadingRepeatedOverOneLine()
{
    const auto heading = [](int bottom) {
        return Segment("Items 项目", 20, bottom) + "," + Segment("Closing balance 期末余额", 150, bottom) + ","
               + Segment("Opening balance 年初余额", 250, bottom);
    };
    const QByteArray first = heading(700) + "," + Segment("Cash 货币资金", 20, 680) + "," + Segment("1,000.00", 150, 680)
                             + "," + Segment("800.00", 250, 680) + "," + Segment("Total assets 资产总计", 20, 660) + ","
                             + Segment("1,000.00", 150, 660) + "," + Segment("800.00", 250, 660);
    const QByteArray next = heading(780) + "," + Segment("Total liabilities and equity 负债和所有者权益总计", 20, 760)
                            + "," + Segment("1,000.00", 150, 760) + "," + Segment("800.00", 250, 760);
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages(
        "[" + Page(1, first, "资产负债表\\n资产总计") + "," + Page(2, next, "负债和所有者权益总计") + "]"))));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 1);
    const WorkbookSheet &table = *workbook.SheetAt(0);
    QCOMPARE(table.LastRow(), 4);
    QCOMPARE(table.CellText(0, 0), QStringLiteral("项目"));
    QCOMPARE(table.CellText(2, 0), QStringLiteral("资产总计"));
    QCOMPARE(table.CellText(3, 0), QStringLiteral("负债和所有者权益总计"));
    QCOMPARE(table.CellNumber(3, 1), 1000.0);
    QCOMPARE(table.CellNumber(3, 2), 800.0);
}

// A page titled as its statement going on (资产负债表（续）) after the
// notes ends them and goes on with its statement, another statement
// between; one going on where no page of its statement is in the file is
// refused naming the page.
void PdfiumFinancialWorkbookReaderTest::PageSayingItsStatementGoesOn_data()
{
    // f: the first page, u: the same untitled, n: the notes, i: the income
    // statement, c: a cash-flow statement, g: the page going on, G: an
    // untitled page after it going on with it; h: the page going on titled
    // 资产负债表续, k: 资产负债表 续; T: the page going on with the grand total
    // alone, titled in both languages; j: an untitled income statement, m:
    // the notes' tables of balance sheet items under a heading naming it; e:
    // the first page of its title and heading row alone; F: the first page
    // ending in the grand total's name's first line (负债和所有者权益, no
    // figures) over the page's number at its foot (its sheet's last row left
    // empty), R: the page going on with the rest of that name and its
    // figures, no heading row; b: the page going on with the statement's
    // first lines, no heading row, B: the same, its figures right of the
    // headings' places (a sheet of columns of its own), d: the same under
    // the heading row again; E: the page going on with its equity's total
    // alone, titled and named in both languages
    QTest::addColumn<QByteArray>("order");
    QTest::addColumn<QByteArray>("goingOnLines");   // g's lines: "later" or "earlier" than f's, "bare": later, no heading row
    QTest::addColumn<int>("firstSheet");     // the balance sheet's, -1 for a refusal, -2/-3 read as they stand
    QTest::addColumn<QString>("error");
    QTest::newRow("after the notes") << QByteArray("fng") << QByteArray("later") << 0 << QString();
    QTest::newRow("after the notes and the income statement") << QByteArray("fing") << QByteArray("later") << 0
                                                               << QString();
    QTest::newRow("after the income statement") << QByteArray("fig") << QByteArray("later") << 0 << QString();
    QTest::newRow("after the cash-flow statement") << QByteArray("ficg") << QByteArray("later") << 0 << QString();
    QTest::newRow("first in the file") << QByteArray("gfi") << QByteArray("later") << 0 << QString();
    QTest::newRow("before its first page, after the income statement") << QByteArray("igf") << QByteArray("later") << 0
                                                                        << QString();
    // Its statement found by its lines, whatever its sheet is named.
    QTest::newRow("after the income statement, its first page untitled") << QByteArray("uig") << QByteArray("later")
                                                                          << 0 << QString();
    // No heading row: its lines under the columns of the table it goes on with.
    QTest::newRow("no heading row, after the income statement") << QByteArray("fig") << QByteArray("bare") << 0
                                                                << QString();
    QTest::newRow("no heading row, first in the file") << QByteArray("gfi") << QByteArray("bare") << 0 << QString();
    // Going on over a page of its own, that page untitled.
    QTest::newRow("no heading row, over two pages, first in the file") << QByteArray("gGfi") << QByteArray("bare") << 0
                                                                        << QString();
    QTest::newRow("over two pages, first in the file") << QByteArray("gGfi") << QByteArray("later") << 0 << QString();
    QTest::newRow("no heading row, over two pages, after the income statement")
        << QByteArray("figG") << QByteArray("bare") << 0 << QString();
    // A bare 续 ends a going-on title too.
    QTest::newRow("续 bare, after the income statement") << QByteArray("fih") << QByteArray("later") << 0 << QString();
    QTest::newRow("续 bare, first in the file") << QByteArray("hfi") << QByteArray("later") << 0 << QString();
    QTest::newRow("续 spaced, after the cash-flow statement") << QByteArray("fick") << QByteArray("later") << 0
                                                            << QString();
    const QString nothing = QStringLiteral("PDF第%1页为资产负债表（续），自“%2”起，文件中没有其前页（资产负债表的首页），"
                                           "未导入。请选择包含完整资产负债表的文件（PDF 须含报表的全部页）。");
    QTest::newRow("nothing before it") << QByteArray("ng") << QByteArray("later") << -1
                                       << nothing.arg(2).arg(QStringLiteral("短期借款"));
    QTest::newRow("its lines before where the statement stopped, nothing else")
        << QByteArray("ing") << QByteArray("earlier") << -1 << nothing.arg(3).arg(QStringLiteral("货币资金"));
    QTest::newRow("first in the file, nothing else") << QByteArray("gi") << QByteArray("later") << -1
                                                     << nothing.arg(1).arg(QStringLiteral("短期借款"));
    QTest::newRow("after the income statement, nothing else") << QByteArray("icg") << QByteArray("later") << -1
                                                              << nothing.arg(3).arg(QStringLiteral("短期借款"));
    QTest::newRow("续 bare, first in the file, nothing else") << QByteArray("hi") << QByteArray("later") << -1
                                                             << nothing.arg(1).arg(QStringLiteral("短期借款"));
    // Lines going on in no form order where the statement is in the file: left as they stand.
    QTest::newRow("its lines before where the statement stopped") << QByteArray("fng") << QByteArray("earlier") << -2
                                                                  << QString();
    // Its untitled first page after it, under the same heading row: the
    // first page's lines are those it goes on from, so it begins the table.
    QTest::newRow("first in the file, its first page untitled") << QByteArray("gui") << QByteArray("later") << 0
                                                                << QString();
    QTest::newRow("first in the file, its first page untitled, no heading row")
        << QByteArray("gui") << QByteArray("bare") << 0 << QString();
    // The grand total alone names no other line of the statement.
    QTest::newRow("the grand total alone, after the notes") << QByteArray("fnT") << QByteArray("later") << 0
                                                            << QString();
    // The table before it of another statement's lines, or of the notes'
    // (whatever their heading names): it goes on with its own statement.
    QTest::newRow("no heading row, after an untitled income statement")
        << QByteArray("ujg") << QByteArray("bare") << 0 << QString();
    QTest::newRow("no heading row, after the notes' tables")
        << QByteArray("fmg") << QByteArray("bare") << 0 << QString();
    QTest::newRow("after the notes' tables") << QByteArray("fmg") << QByteArray("later") << 0 << QString();
    QTest::newRow("no heading row, after the income statement and the notes' tables")
        << QByteArray("fimg") << QByteArray("bare") << 0 << QString();
    // Nor is a table of its heading row alone yet another statement's.
    QTest::newRow("no heading row, after a first page of the heading alone")
        << QByteArray("egi") << QByteArray("bare") << 0 << QString();
    QTest::newRow("after a first page of the heading alone")
        << QByteArray("egi") << QByteArray("later") << 0 << QString();
    // The grand total's name wrapped over the pages.
    QTest::newRow("the rest of the grand total's name, after the notes") << QByteArray("FnR") << QByteArray("later")
                                                                         << 0 << QString();
    QTest::newRow("the rest of the grand total's name, after the income statement")
        << QByteArray("FiR") << QByteArray("later") << 0 << QString();
    QTest::newRow("the rest of the grand total's name, first in the file") << QByteArray("RFi") << QByteArray("later")
                                                                           << 0 << QString();
    // A first page ending before the statement's first line is still its
    // statement: a page beginning it goes on under its heading row.
    QTest::newRow("from a first page of the heading alone, after the income statement")
        << QByteArray("eib") << QByteArray("later") << 0 << QString();
    QTest::newRow("from a first page of the heading alone, first in the file")
        << QByteArray("bei") << QByteArray("later") << 0 << QString();
    QTest::newRow("from a first page of the heading alone, under the heading row again")
        << QByteArray("eid") << QByteArray("later") << 0 << QString();
    QTest::newRow("from a first page of the heading alone, its figures off the headings")
        << QByteArray("eiB") << QByteArray("later") << 0 << QString();
    QTest::newRow("from a first page of the heading alone, right after it, its figures off the headings")
        << QByteArray("eBi") << QByteArray("later") << 0 << QString();
    // Read in its Chinese words where its title so read says it goes on.
    QTest::newRow("its equity's total alone in both languages, first in the file")
        << QByteArray("Efi") << QByteArray("later") << 0 << QString();
    // A page beginning past the statement's first lines goes on from none.
    QTest::newRow("its claims after a first page of the heading alone") << QByteArray("eig") << QByteArray("later")
                                                                        << -2 << QString();
}

void PdfiumFinancialWorkbookReaderTest::PageSayingItsStatementGoesOn()
{
    QFETCH(QByteArray, order);
    QFETCH(QByteArray, goingOnLines);
    QFETCH(int, firstSheet);
    QFETCH(QString, error);
    const auto line = [](const QByteArray &name, const QByteArray &closing, const QByteArray &opening, int bottom) {
        return "," + Segment(name, 20, bottom) + "," + Segment(closing, 150, bottom) + "," + Segment(opening, 250, bottom);
    };
    const QByteArray heading = line("项目", "期末余额", "年初余额", 720);
    const QByteArray later = line("短期借款", "500.00", "400.00", 700) + line("应付账款", "300.00", "200.00", 680);
    const QByteArray first = heading + "," + Segment("流动资产：", 20, 700) + line("货币资金", "1,000.00", "800.00", 680)
                             + line("应收账款", "600.00", "500.00", 660);
    // The statement's first lines, their figures at closing and opening.
    const auto firstLines = [](int closing, int opening) {
        QByteArray lines = "," + Segment("流动资产：", 20, 700);
        const QList<QList<QByteArray>> rows{{"货币资金", "1,000.00", "800.00"},
                                             {"应收账款", "600.00", "500.00"},
                                             {"流动资产合计", "1,600.00", "1,300.00"}};
        for (int r = 0; r < rows.size(); ++r)
            lines += "," + Segment(rows.at(r).at(0), 20, 680 - 20 * r) + "," + Segment(rows.at(r).at(1), closing, 680 - 20 * r)
                     + "," + Segment(rows.at(r).at(2), opening, 680 - 20 * r);
        return lines;
    };
    const QByteArray pages[] = {
        Segment("资产负债表", 100, 740) + first,
        first.mid(1),
        Segment("财务报表附注", 100, 740) + "," + Segment("一、公司基本情况", 20, 700),
        Segment("利润表", 100, 740) + line("项目", "本期金额", "上期金额", 720)
            + line("营业收入", "9,000.00", "8,000.00", 700) + line("营业成本", "7,000.00", "6,000.00", 680),
        Segment("现金流量表", 100, 740) + line("项目", "本期金额", "上期金额", 720)
            + line("销售商品、提供劳务收到的现金", "9,500.00", "8,100.00", 700)
            + line("经营活动现金流入小计", "9,500.00", "8,100.00", 680),
        Segment("资产负债表（续）", 100, 740) + (goingOnLines == "bare" ? "" : heading)
            + (goingOnLines == "earlier" ? line("货币资金", "1,000.00", "800.00", 700) : later),
        line("应交税费", "100.00", "90.00", 700).mid(1),
        Segment("资产负债表续", 100, 740) + heading + later,
        Segment("资产负债表 续", 100, 740) + heading + later,
        Segment("资产负债表Balance Sheet（续）", 100, 740) + heading
            + line("负债和所有者权益（或股东权益）总计", "1,600.00", "1,300.00", 700),
        line("项目", "本期金额", "上期金额", 720).mid(1) + line("营业收入", "9,000.00", "8,000.00", 700)
            + line("营业成本", "7,000.00", "6,000.00", 680),
        Segment("一、资产负债表项目注释", 100, 760) + "," + Segment("1", 20, 740) + "," + Segment("、", 61, 740) + ","
            + Segment("货币资金", 102, 740) + heading + line("库存现金", "200.00", "100.00", 700)
            + line("银行存款", "800.00", "700.00", 680) + line("合计", "1,000.00", "800.00", 660) + ","
            + Segment("2、应付职工薪酬", 20, 640) + line("项目", "期末余额", "年初余额", 620)
            + line("短期薪酬", "90.00", "80.00", 600) + line("合计", "90.00", "80.00", 580),
        Segment("资产负债表", 100, 740) + heading,
        Segment("资产负债表", 100, 740) + first + "," + Segment("负债和所有者权益", 20, 640) + "," + Segment("- 1 -", 280, 40),
        Segment("资产负债表（续）", 100, 740) + line("（或股东权益）总计", "1,600.00", "1,300.00", 700),
        Segment("资产负债表（续）", 100, 740) + firstLines(150, 250),
        Segment("资产负债表（续）", 100, 740) + firstLines(240, 340),
        Segment("资产负债表（续）", 100, 740) + heading + firstLines(150, 250),
        Segment("资产负债表Balance Sheet（续）", 100, 740) + heading
            + line("Total equity 所有者权益（或股东权益）合计", "1,600.00", "1,300.00", 700),
    };
    const QByteArray texts[] = {"资产负债表\\n流动资产\\n货币资金",
                                "流动资产\\n货币资金",
                                "财务报表附注",
                                "利润表\\n营业收入",
                                "现金流量表\\n销售商品、提供劳务收到的现金",
                                "资产负债表（续）\\n短期借款",
                                "应交税费",
                                "资产负债表续\\n短期借款",
                                "资产负债表 续\\n短期借款",
                                "资产负债表Balance Sheet（续）\\n负债和所有者权益（或股东权益）总计",
                                "营业收入",
                                "一、资产负债表项目注释\\n库存现金",
                                "资产负债表",
                                "资产负债表\\n流动资产\\n货币资金", "资产负债表（续）\\n（或股东权益）总计",
                                "资产负债表（续）\\n货币资金", "资产负债表（续）\\n货币资金",
                                "资产负债表（续）\\n货币资金",
                                "资产负债表Balance Sheet（续）\\nTotal equity 所有者权益（或股东权益）合计"};
    QByteArray list;
    for (int i = 0; i < order.size(); ++i) {
        const int kind = QByteArray("funicgGhkTjmeFRbBdE").indexOf(order.at(i));
        list += (i ? "," : "") + Page(i + 1, pages[kind], texts[kind]);
    }
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages("[" + list + "]"))));
    SpreadsheetWorkbook workbook;
    QString read;
    const bool readWhole = reader.ReadWorkbook(m_pdf, &workbook, &read);
    if (firstSheet == -1) {
        QVERIFY(!readWhole);
        QCOMPARE(read, error);
        return;
    }
    QVERIFY2(readWhole, qPrintable(read));
    if (firstSheet == -3)
        return;
    if (firstSheet == -2) {
        QCOMPARE(workbook.SheetCount(), order.size());
        return;
    }
    // Every page but those going on is a sheet of its own.
    const bool twoPages = order.contains('G');
    // (The notes' tables a sheet each, or one.)
    if (!order.contains('m'))
        QCOMPARE(workbook.SheetCount(), order.size() - (twoPages ? 2 : 1));
    // The first page's sheet, titled or not, the pages going on joined to it.
    const int at = std::max({order.indexOf('f'), order.indexOf('u'), order.indexOf('e'), order.indexOf('F')});
    const int goingOn = std::max({order.indexOf('g'), order.indexOf('h'), order.indexOf('k'), order.indexOf('T'),
                                  order.indexOf('R'), order.indexOf('b'), order.indexOf('B'), order.indexOf('d'),
                                  order.indexOf('E')});
    const WorkbookSheet *balance = workbook.SheetAt(at - (goingOn < at ? (twoPages ? 2 : 1) : 0));
    if (order.contains('f') || order.contains('F'))
        QCOMPARE(balance->Name(), QStringLiteral("资产负债表-PDF-%1").arg(at + 1));
    QStringList lines;
    for (int r = 0; r < balance->LastRow(); ++r) {
        if (balance->FindCell(r, 1) && balance->FindCell(r, 1)->type == WorkbookCell::Number)
            lines << balance->CellText(r, 0) + QLatin1Char('=') + QString::number(balance->CellNumber(r, 1));
    }
    QStringList all{QStringLiteral("货币资金=1000"), QStringLiteral("应收账款=600"), QStringLiteral("短期借款=500"),
                    QStringLiteral("应付账款=300")};
    if (twoPages)
        all << QStringLiteral("应交税费=100");
    if (order.contains('e'))
        all = QStringList {all.at(2), all.at(3)};
    if (order.contains('T'))
        all = QStringList{all.at(0), all.at(1), QStringLiteral("负债和所有者权益（或股东权益）总计=1600")};
    if (order.contains('R'))
        all = QStringList{all.at(0), all.at(1), QStringLiteral("（或股东权益）总计=1600")};
    if (order.contains('E'))
        all = QStringList{all.at(0), all.at(1), QStringLiteral("所有者权益（或股东权益）合计=1600")};
    if (order.contains('b') || order.contains('B') || order.contains('d'))
        all = QStringList{QStringLiteral("货币资金=1000"), QStringLiteral("应收账款=600"), QStringLiteral("流动资产合计=1600")};
    QCOMPARE(lines, all);
}

// A first year's income statement (行次, 本期金额, its 上期金额 blank) going
// on over a page titled so, under its heading row again, with one line: its
// line number and its amount stand where the first page set its column's,
// or at widths of that sheet's own, nearer no heading than the other's.
void PdfiumFinancialWorkbookReaderTest::LoneFiguresGoingOnUnderTheHeadingRowAgain_data()
{
    // f: the first page, n: the notes, g: the page going on
    QTest::addColumn<QByteArray>("order");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<int>("amountRight");  // the going-on line's amount's right edge
    QTest::addColumn<QString>("headings");  // the going-on page's amount headings
    QTest::addColumn<QString>("error");
    const QString own = QStringLiteral("本期金额|上期金额");
    QTest::newRow("after the notes") << QByteArray("fng") << QByteArray("利润表（续）") << 340 << own << QString();
    QTest::newRow("after the notes, bare 续") << QByteArray("fng") << QByteArray("利润表续") << 340 << own << QString();
    QTest::newRow("right after it") << QByteArray("fg") << QByteArray("利润表（续）") << 340 << own << QString();
    QTest::newRow("first in the file") << QByteArray("gf") << QByteArray("利润表续") << 340 << own << QString();
    QTest::newRow("after the notes, a narrower column") << QByteArray("fng") << QByteArray("利润表续") << 328 << own
                                                        << QString();
    QTest::newRow("first in the file, a narrower column") << QByteArray("gf") << QByteArray("利润表（续）") << 328 << own
                                                          << QString();
    // Under headings of its own its columns are its own: refused as read alone.
    const QString refused = QStringLiteral("PDF第%1页“（二）稀释每股收益（元/股）”一行的金额 0.27 无法确定属于“本年金额”列还是"
                                           "“上年金额”列，未导入。请导入原始 Excel 报表或财务软件导出的 PDF（打印的 PDF "
                                           "可加宽金额列后重新打印）。");
    QTest::newRow("first in the file, headed otherwise") << QByteArray("gf") << QByteArray("利润表续") << 340
                                                         << QStringLiteral("本年金额|上年金额") << refused.arg(1);
    QTest::newRow("after the notes, headed otherwise") << QByteArray("fng") << QByteArray("利润表（续）") << 340
                                                       << QStringLiteral("本年金额|上年金额") << refused.arg(3);
}

void PdfiumFinancialWorkbookReaderTest::LoneFiguresGoingOnUnderTheHeadingRowAgain()
{
    QFETCH(QByteArray, order);
    QFETCH(QByteArray, title);
    QFETCH(int, amountRight);
    QFETCH(QString, headings);
    QFETCH(QString, error);
    const auto box = [](const QByteArray &text, int left, int right, int bottom) {
        return "{\"text\":\"" + text + "\",\"left\":" + QByteArray::number(left) + ",\"right\":"
               + QByteArray::number(right) + ",\"bottom\":" + QByteArray::number(bottom) + ",\"top\":"
               + QByteArray::number(bottom + 10) + "}";
    };
    // Amounts right-aligned in their column, its heading at the cell's left.
    const auto line = [&box](const QByteArray &name, int number, const QByteArray &amount, int right, int bottom) {
        const QByteArray no = QByteArray::number(number);
        return "," + box(name, 20, 20 + 10 * name.size() / 3, bottom) + "," + box(no, 215 - 5 * no.size(), 215, bottom)
               + "," + box(amount, right - 4 * amount.size(), right, bottom);
    };
    const auto headingRow = [&box](const QString &amounts) {
        return "," + box("项目", 20, 40, 720) + "," + box("行次", 200, 220, 720) + ","
               + box(amounts.section(QLatin1Char('|'), 0, 0).toUtf8(), 260, 300, 720) + ","
               + box(amounts.section(QLatin1Char('|'), 1, 1).toUtf8(), 400, 440, 720);
    };
    const QByteArray heading = headingRow(QStringLiteral("本期金额|上期金额"));
    const QByteArray first = box("利润表", 100, 130, 740) + heading + line("一、营业收入", 1, "9,000.00", 340, 700)
                             + line("减：营业成本", 2, "7,000.00", 340, 680) + line("税金及附加", 3, "100.00", 340, 660)
                             + line("二、营业利润", 4, "1,900.00", 340, 640)
                             + line("（一）基本每股收益（元/股）", 30, "0.27", 340, 620);
    const QByteArray notes = box("财务报表附注", 100, 160, 740) + "," + box("一、公司基本情况", 20, 100, 700);
    const QByteArray goingOn = box(title, 20, 20 + 10 * title.size() / 3, 740) + headingRow(headings)
                               + line("（二）稀释每股收益（元/股）", 31, "0.27", amountRight, 700);
    QByteArray list;
    for (int i = 0; i < order.size(); ++i) {
        const char kind = order.at(i);
        list += (i ? "," : "")
                + Page(i + 1, kind == 'f' ? first : kind == 'n' ? notes : goingOn,
                       kind == 'f' ? "利润表\\n营业收入" : kind == 'n' ? "财务报表附注" : title + "\\n稀释每股收益");
    }
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages("[" + list + "]"))));
    SpreadsheetWorkbook workbook;
    QString read;
    const bool readWhole = reader.ReadWorkbook(m_pdf, &workbook, &read);
    if (!error.isEmpty()) {
        QVERIFY(!readWhole);
        QCOMPARE(read, error);
        return;
    }
    QVERIFY2(readWhole, qPrintable(read));
    const WorkbookSheet *income = nullptr;
    for (int i = 0; i < workbook.SheetCount(); ++i) {
        if (workbook.SheetAt(i)->Name().startsWith(QStringLiteral("利润表-")))
            income = workbook.SheetAt(i);
    }
    QVERIFY(income);
    QStringList lines;
    for (int r = 0; r <= income->LastRow(); ++r) {
        if (!income->CellText(r, 0).contains(QStringLiteral("每股收益")))
            continue;
        QStringList cells;
        for (int c = 1; c <= 3; ++c)
            cells << income->CellText(r, c);
        lines << income->CellText(r, 0) + QLatin1Char('=') + cells.join(QLatin1Char('|'));
    }
    QCOMPARE(lines, QStringList({QStringLiteral("（一）基本每股收益（元/股）=30|0.27|"),
                                 QStringLiteral("（二）稀释每股收益（元/股）=31|0.27|")}));
}

// A workbook printed at its own width: the amount columns, the last of
// them, or the claims' side on a page of their own, under their headings
// alone; its rows printed down the pages first. Refused naming both pages
// and the columns each holds.
void PdfiumFinancialWorkbookReaderTest::ColumnsPrintedOnTwoPages_data()
{
    // Each page's columns: n names, l 行次, c 期末余额, o 年初余额, m the claims'
    // names; in capitals, rows going on under no heading; i: the income statement.
    QTest::addColumn<QByteArrayList>("pages");
    QTest::addColumn<QString>("error");
    const QString split = QStringLiteral("PDF第%1页只印有报表的%2列，%3列印在第%4页上：报表的各列在打印时被分到了不同页上，"
                                         "未导入。请导入原始 Excel 报表，或打印时将报表缩放为一页宽后重新打印为 PDF。");
    QTest::newRow("the amounts on the next page")
        << QByteArrayList{"nl", "co"}
        << split.arg(1).arg(QStringLiteral("“资产”“行次”"), QStringLiteral("“期末余额”“年初余额”")).arg(2);
    QTest::newRow("the opening amounts on the next page")
        << QByteArrayList{"nlc", "o"}
        << split.arg(1).arg(QStringLiteral("“资产”“行次”“期末余额”"), QStringLiteral("“年初余额”")).arg(2);
    QTest::newRow("no amounts, the income statement next")
        << QByteArrayList{"nl", "i"}
        << QStringLiteral("PDF第1页是报表，但未识别到它的表头行（项目或资产，以及期末余额、本期金额等金额列名所在的一行），"
                          "未导入。请导入原始 Excel 报表或财务软件导出的 PDF。");
    QTest::newRow("the opening amounts and the claims' side next")
        << QByteArrayList{"nlc", "om"}
        << split.arg(1)
               .arg(QStringLiteral("“资产”“行次”“期末余额”"), QStringLiteral("“年初余额”“负债和所有者权益”"))
               .arg(2);
    QTest::newRow("the claims' amounts on a page of their own")
        << QByteArrayList{"ncom", "co"}
        << split.arg(1)
               .arg(QStringLiteral("“资产”“期末余额”“年初余额”“负债和所有者权益”"), QStringLiteral("“期末余额”“年初余额”"))
               .arg(2);
    QTest::newRow("the claims' amounts after the assets' rows going on")
        << QByteArrayList{"ncom", "NCOM", "co", "CO"}
        << split.arg(1)
               .arg(QStringLiteral("“资产”“期末余额”“年初余额”“负债和所有者权益”"), QStringLiteral("“期末余额”“年初余额”"))
               .arg(3);
    QTest::newRow("the amounts after the names going on")
        << QByteArrayList{"nl", "NL", "co", "CO"}
        << split.arg(1).arg(QStringLiteral("“资产”“行次”"), QStringLiteral("“期末余额”“年初余额”")).arg(3);
    QTest::newRow("the amounts by their 行次 again")
        << QByteArrayList{"nl", "lco"}
        << split.arg(1).arg(QStringLiteral("“资产”“行次”"), QStringLiteral("“行次”“期末余额”“年初余额”")).arg(2);
    QTest::newRow("the names going on, the income statement next")
        << QByteArrayList{"nl", "NL", "i"}
        << QStringLiteral("PDF第1页是报表，但未识别到它的表头行（项目或资产，以及期末余额、本期金额等金额列名所在的一行），"
                          "未导入。请导入原始 Excel 报表或财务软件导出的 PDF。");
}

void PdfiumFinancialWorkbookReaderTest::ColumnsPrintedOnTwoPages()
{
    QFETCH(QByteArrayList, pages);
    QFETCH(QString, error);
    const QList<QByteArray> names{"货币资金", "应收账款", "流动资产合计"}, more{"固定资产", "无形资产", "资产总计"};
    const QList<QByteArray> claims{"短期借款", "应付账款", "流动负债合计"}, moreClaims{"长期借款", "负债合计", "实收资本"};
    const QList<QByteArray> closing{"1,000.00", "600.00", "400.00"}, opening{"800.00", "500.00", "300.00"};
    // Each column at its place on its page, its heading atop, a row a line.
    const auto columns = [&](const QByteArray &which) {
        QByteArray page = Segment("资产负债表", 200, 760);
        int left = 20;
        for (const char code : which) {
            const char column = QChar::fromLatin1(code).toLower().toLatin1();
            const bool goingOn = column != code;
            const QByteArray heading = column == 'n'   ? "资产"
                                       : column == 'l' ? "行次"
                                       : column == 'c' ? "期末余额"
                                       : column == 'o' ? "年初余额"
                                                       : "负债和所有者权益";
            if (!goingOn)
                page += "," + Segment(heading, left, 720);
            for (int r = 0; r < names.size(); ++r) {
                const QByteArray cell = column == 'n'   ? (goingOn ? more : names).at(r)
                                        : column == 'l' ? QByteArray::number(r + (goingOn ? 4 : 1))
                                        : column == 'c' ? closing.at(r)
                                        : column == 'o' ? opening.at(r)
                                                        : (goingOn ? moreClaims : claims).at(r);
                page += "," + Segment(cell, left, 700 - 20 * r);
            }
            left += column == 'n' || column == 'm' ? 120 : 60;
        }
        return page;
    };
    // Its period line under its title, the names at the left.
    const QByteArray income = Segment("利润表", 200, 760) + "," + Segment("2023年度", 200, 740) + ","
                              + Segment("项目", 20, 720) + ","
                              + Segment("本期金额", 150, 720) + "," + Segment("上期金额", 250, 720) + ","
                              + Segment("营业收入", 20, 700) + "," + Segment("9,000.00", 150, 700) + ","
                              + Segment("8,000.00", 250, 700);
    QByteArrayList printed;
    for (int p = 0; p < pages.size(); ++p) {
        const bool incomePage = pages.at(p) == "i";
        printed << Page(p + 1, incomePage ? income : columns(pages.at(p)),
                        incomePage ? "利润表\\n营业收入" : p == 0 ? "资产负债表\\n流动资产合计" : "资产负债表");
    }
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker(OkPages("[" + printed.join(",") + "]"))));
    SpreadsheetWorkbook workbook;
    QString read;
    QVERIFY(!reader.ReadWorkbook(m_pdf, &workbook, &read));
    QCOMPARE(read, error);
}

void PdfiumFinancialWorkbookReaderTest::PieceLimit()
{
    // 199,999 empty segments and one segment of one run: 200,000 pieces pass.
    const QByteArray script = FakeWorker(
        "b'{\"schemaVersion\":1,\"requestId\":\"@ID@\",\"status\":\"ok\",\"document\":{\"pages\":[{\"number\":1,\"segments\":['"
        " + b','.join([b'{\"text\":\"\"}'] * int(os.environ['EMPTY']) + [b'{\"text\":\"12\",\"left\":1,\"right\":9,\"bottom\":1,"
        "\"top\":9,\"parts\":[{\"text\":\"12\",\"left\":1,\"right\":9,\"bottom\":1,\"top\":9}]}']) + b']}]}}'");
    const QString program = Fake(script);
    ScopedEnvironment environment;
    SpreadsheetWorkbook workbook;
    QString error;
    environment.Set("EMPTY", "199998");
    QVERIFY2(PdfiumFinancialWorkbookReader(program).ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetAt(0)->CellNumber(0, 0), 12.0);
    environment.Set("EMPTY", "199999");
    QVERIFY(!PdfiumFinancialWorkbookReader(program).ReadWorkbook(m_pdf, &workbook, &error));
    QCOMPARE(error, QStringLiteral("PDF 文本片段超过安全上限"));
}

void PdfiumFinancialWorkbookReaderTest::TimeOutKillsTheWorker_data()
{
    // Empty: the program's own 15 s, whatever the run around the test sets;
    // else the limit a run that must not be cut by a busy machine sets.
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QByteArray>("seconds");   // before the worker would answer
    QTest::newRow("the program's own limit") << QByteArray() << QByteArray("120");
    QTest::newRow("the limit a run sets") << QByteArray("1500") << QByteArray("6");
}

void PdfiumFinancialWorkbookReaderTest::TimeOutKillsTheWorker()
{
    QFETCH(QByteArray, setting);
    QFETCH(QByteArray, seconds);
    ScopedEnvironment environment;
    if (setting.isEmpty())
        environment.Unset("QRX_WORKER_TIME_LIMIT_MS");
    else
        environment.Set("QRX_WORKER_TIME_LIMIT_MS", setting);
    PdfiumFinancialWorkbookReader reader(Fake(FakeWorker("b''", 0, "time.sleep(" + seconds + ")\n")));
    SpreadsheetWorkbook workbook;
    QString error;
    bool fault = false;
    // The worker answers only past the limit: only the time-out gives this error.
    QVERIFY(!reader.RunTextWorker(m_pdf, &workbook, &error, QProcessEnvironment(), &fault));
    QCOMPARE(error, QStringLiteral("PDF 解析超时，已终止本次请求"));
    QVERIFY(fault);
}

void PdfiumFinancialWorkbookReaderTest::EnvironmentRunsInTempAndInAJob()
{
    const QString temp = m_tree.AddFolder(QStringLiteral("private-temp"));
    const QString pidFile = m_tree.Path(QStringLiteral("helper.pid"));
    // The worker records its folder and leaves a helper process running.
    const QByteArray before =
        "open(os.environ['MARK'], 'w').write(os.getcwd())\n"
        "helper = subprocess.Popen(['sleep', '60'])\n"
        "open(os.environ['PIDFILE'], 'w').write(str(helper.pid))\n";
    PdfiumFinancialWorkbookReader reader(
        Fake(FakeWorker(OkPages("[" + Page(1, Segment("货币资金", 10, 10)) + "]"), 0, before)));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TEMP"), temp);
    environment.insert(QStringLiteral("TMP"), temp);
    environment.insert(QStringLiteral("MARK"), m_tree.Path(QStringLiteral("cwd.txt")));
    environment.insert(QStringLiteral("PIDFILE"), pidFile);
    SpreadsheetWorkbook workbook;
    QString error;
    bool fault = true;
    QVERIFY2(reader.RunTextWorker(m_pdf, &workbook, &error, environment, &fault), qPrintable(error));
    QVERIFY(!fault);
    QFile cwd(m_tree.Path(QStringLiteral("cwd.txt")));
    QVERIFY(cwd.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(cwd.readAll()), temp);
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const pid_t helper = pid.readAll().toInt();
    QVERIFY(helper > 0);
    QTRY_VERIFY(ProcessGone(helper));  // the job ended the helper with the worker
}

void PdfiumFinancialWorkbookReaderTest::RealWorkerReadsAStatementPage()
{
    PdfiumFinancialWorkbookReader reader(BuiltProgramPath(QStringLiteral("pagegleam")));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_pdf, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetCount(), 1);
    const WorkbookSheet &sheet = *workbook.SheetAt(0);
    QCOMPARE(sheet.Name(), QStringLiteral("资产负债表-PDF-1"));
    int row = -1;
    for (int r = 0; r < sheet.LastRow(); ++r) {
        if (sheet.CellText(r, 0) == QStringLiteral("货币资金"))
            row = r;
    }
    QVERIFY(row >= 0);
    QCOMPARE(sheet.CellNumber(row, 1), 1234.56);
    QCOMPARE(sheet.CellNumber(row, 2), 2000.0);
    QCOMPARE(sheet.CellNumber(row + 1, 2), -12.5);
}

void PdfiumFinancialWorkbookReaderTest::AmountItsClipCutsIsRefused_data()
{
    // The worker's answer (empty: the real worker reading the fixture of
    // make_pdf_fixtures.py), the fixture, and the amount printed (empty:
    // read, 货币资金 21,234,567.89).
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QString>("printed");
    const QByteArray rows = Segment("项目", 20, 700) + "," + Segment("期末余额", 150, 700) + ","
                            + Segment("上期金额", 250, 700) + "," + Segment("货币资金", 20, 680) + ",";
    const QByteArray whole = Segment("2,000.00", 250, 680);
    QTest::newRow("a piece the worker marks cut")
        << OkPages("[" + Page(1, rows + Segment("1,234,567.89", 150, 680).replace("{", "{\"cut\":true,") + "," + whole)
                   + "]")
        << QStringList() << QStringLiteral("1,234,567.89");
    QTest::newRow("one of its groups marked cut")
        << OkPages("[" + Page(1, rows + "{\"cut\":true,\"text\":\"1\",\"left\":150,\"right\":154,\"bottom\":680,\"top\":690},"
                                     + "{\"text\":\",234,567.89\",\"left\":154.5,\"right\":190,\"bottom\":680,\"top\":690},"
                                     + whole)
                   + "]")
        << QStringList() << QStringLiteral("1,234,567.89");
    QTest::newRow("drawn in a clip that cuts its 2")
        << QByteArray() << QStringList{"clipped-statement", "305"} << QStringLiteral("21,234,567.89");
    QTest::newRow("drawn in a clip that holds it whole")
        << QByteArray() << QStringList{"clipped-statement", "290"} << QString();
    QTest::newRow("LibreOffice's print of a cell too narrow")
        << QByteArray() << QStringList{"calc-clipped-statement"} << QStringLiteral("234,567.89");
}

// An amount a glyph of which the print's clip cuts is refused by its line,
// whatever its figures look like (234,567.89 of 21,234,567.89).
void PdfiumFinancialWorkbookReaderTest::AmountItsClipCutsIsRefused()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, fixture);
    QFETCH(QString, printed);
    QString path = m_pdf;
    if (!fixture.isEmpty()) {
        path = m_tree.Path(fixture.join(QLatin1Char('-')) + QStringLiteral(".pdf"));
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     QStringList{QString::fromUtf8(QRX_SOURCE_ROOT) + QStringLiteral("/tests/platform/pdfium/make_pdf_fixtures.py"),
                                 fixture.at(0), path}
                         + fixture.mid(1));
        QVERIFY(WaitForOutsideProgram(python));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    }
    PdfiumFinancialWorkbookReader reader(answer.isEmpty() ? BuiltProgramPath(QStringLiteral("pagegleam"))
                                                          : Fake(FakeWorker(answer)));
    SpreadsheetWorkbook workbook;
    QString error;
    const bool read = reader.ReadWorkbook(path, &workbook, &error);
    if (printed.isEmpty()) {
        QVERIFY2(read, qPrintable(error));
        const WorkbookSheet &sheet = *workbook.SheetAt(0);
        int row = -1;
        for (int r = 0; r < sheet.LastRow(); ++r) {
            if (sheet.CellText(r, 0) == QStringLiteral("货币资金"))
                row = r;
        }
        QVERIFY(row >= 0);
        QCOMPARE(sheet.CellNumber(row, 1), 21234567.89);
        return;
    }
    QVERIFY(!read);
    QVERIFY2(error.startsWith(QStringLiteral("PDF第1页“货币资金”一行的金额印成了“%1”，是该列的金额在单元格边上被截断").arg(printed)),
             qPrintable(error));
}

// A dormant company's print of the 2019 form, a dash for none on every
// line: the worker gives a hyphen's box only as high as its stroke, and
// each dash is its line's, no row of dashes of its own.
void PdfiumFinancialWorkbookReaderTest::NilMarksStayOnTheirLines()
{
    const QString path = m_tree.Path(QStringLiteral("dormant-forms.pdf"));
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QString::fromUtf8(QRX_SOURCE_ROOT) + QStringLiteral("/tests/platform/pdfium/make_pdf_fixtures.py"),
                  QStringLiteral("dormant-forms"), path});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    PdfiumFinancialWorkbookReader reader(BuiltProgramPath(QStringLiteral("pagegleam")));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(path, &workbook, &error), qPrintable(error));
    const WorkbookSheet &sheet = *workbook.SheetAt(0);
    for (const QString &name : {QStringLiteral("货币资金"), QStringLiteral("短期借款"), QStringLiteral("存货"),
                                QStringLiteral("资产总计"), QStringLiteral("负债和所有者权益（或股东权益）总计")}) {
        int row = -1;
        int column = -1;
        for (int r = 0; r < sheet.LastRow() && row < 0; ++r) {
            for (int c = 0; c < sheet.LastColumn() && row < 0; ++c) {
                if (sheet.CellText(r, c) == name) {
                    row = r;
                    column = c;
                }
            }
        }
        QVERIFY2(row >= 0, qPrintable(name));
        QCOMPARE(sheet.CellText(row, column + 1), QStringLiteral("-"));
        QCOMPARE(sheet.CellText(row, column + 2), QStringLiteral("-"));
    }
}

QTEST_GUILESS_MAIN(PdfiumFinancialWorkbookReaderTest)
#include "pdfium_financial_workbook_reader_test.moc"
