/*
 * Runs the workbook reader against programs in separate processes: the built sheetlynx for real
 * workbooks written with openpyxl, and generated Python scripts for odd or broken answers.
 * initTestCase writes the two workbooks that later tests share by path, so it has to succeed
 * first. A fake script reads the request from its input, prints a prepared answer carrying the
 * request's id and exits with a chosen code; the tests then compare the reader's return value, its
 * error text and HitResourceLimit. The JsonIntegers pair starts no program and checks
 * ReadJsonIntInRange by itself.
 */
#include "tests/support/test_install_tree.h"
#include "tests/support/outside_program.h"
#include "tests/support/scoped_environment.h"
#include "vavorari/import/quillan_process_workbook_reader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

// The full path is tried first because the result also goes after #! in a fake worker, where the
// kernel searches no PATH; QProcess does search it for a bare name.
QString Python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

// A stand-in worker: reads the request and prints the answer with the
// request's id put in place of @ID@, then exits with the given code.
QByteArray FakeWorker(const QByteArray &answer, int exitCode = 0, const QByteArray &before = QByteArray())
{
    // The answer travels as hex, so quotes, newlines and UTF-8 bytes in it need no escaping inside
    // the Python literal. The id is known only when the script runs, hence the replacement there.
    // The code in before stands after the request is parsed and ahead of the answer: it can use
    // request, print output of its own, sleep or kill the process.
    return "#!" + Python().toUtf8() + "\n"
           "import json, sys, os, time\n"
           "request = json.loads(sys.stdin.read())\n"
           + before +
           "answer = " + QByteArray("bytes.fromhex('") + answer.toHex() + "')\n"
           "sys.stdout.buffer.write(answer.replace(b'@ID@', request['requestId'].encode()))\n"
           "sys.stdout.flush()\n"
           "sys.exit(" + QByteArray::number(exitCode) + ")\n";
}

QByteArray OkAnswer(const QByteArray &sheets)
{
    // sheets is pasted in as raw JSON, its array brackets included, so a test can put any value in
    // the list.
    return "{\"schemaVersion\":1,\"requestId\":\"@ID@\",\"status\":\"ok\",\"workbook\":{\"sheets\":" + sheets + "}}\n";
}

QByteArray OneSheet(const QByteArray &cells, const QByteArray &extent = "\"lastRow\":3,\"lastColumn\":3")
{
    // extent is raw JSON too, which lets a row say 200001 or 2.5. With the default, positions 1 to
    // 3 are inside the sheet and row 4 is the first one outside.
    return OkAnswer("[{\"name\":\"表\"," + extent + ",\"cells\":[" + cells + "]}]");
}

} // namespace

// Readers and workbooks are built inside the tests; the shared state is the file tree, the two
// workbook paths and the counter of fakes. Qt Test calls initTestCase ahead of the other slots and
// a _data slot ahead of its test.
class QuillanProcessWorkbookReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ReadsThroughTheWorker();
    void WorkerErrorsReachTheUser();
    void ProgramMissing();
    void ProgramPathOrder();
    void Answers_data();
    void Answers();
    void AnswerOfExactly64MiB();
    void TimeOutKillsTheJob();
    void TimeLimitARunSets();
    void JsonIntegers_data();
    void JsonIntegers();

private:
    QString FakeProgram(const QByteArray &script);

    // Holds the workbooks, the fake programs and the helper's pid file.
    TestInstallTree m_tree;
    QString m_book;
    QString m_dated;
    // Gives each fake a folder of its own: fake1/sheetlynx, then fake2/sheetlynx.
    int m_fakes = 0;
};

void QuillanProcessWorkbookReaderTest::initTestCase()
{
    m_book = m_tree.Path(QStringLiteral("book.xlsx"));
    m_dated = m_tree.Path(QStringLiteral("dated.xlsx"));
    QProcess python;
    // With -c, sys.argv[0] is "-c", so the two paths arrive as argv[1] and argv[2]. openpyxl
    // stores the string #N/A as an error cell and gives a date cell a date format; later tests
    // rest on both.
    python.start(Python(), {QStringLiteral("-c"), QStringLiteral(
        "import openpyxl, sys, datetime\n"
        "wb = openpyxl.Workbook()\n"
        "ws = wb.active\n"
        "ws.title = '资产负债表'\n"
        "ws['A1'] = '货币资金'\n"
        "ws['B1'] = 1234.5\n"
        "ws['C2'] = True\n"
        "ws['D3'] = '#N/A'\n"
        "wb.create_sheet('利润表')['B2'] = 100\n"
        "wb.save(sys.argv[1])\n"
        "wb = openpyxl.Workbook()\n"
        "wb.active['A1'] = datetime.date(2023, 3, 15)\n"
        "wb.save(sys.argv[2])\n"), m_book, m_dated});
    QVERIFY(WaitForOutsideProgram(python));
    // Finishing is not enough: without openpyxl Python ends too, with code 1 and no workbooks
    // written.
    QCOMPARE(python.exitCode(), 0);
}

QString QuillanProcessWorkbookReaderTest::FakeProgram(const QByteArray &script)
{
    // The owner's execute bit is added to the permissions the file already has; without it the
    // system would not start the script.
    const QString path = m_tree.AddFile(QStringLiteral("fake%1/sheetlynx").arg(++m_fakes), script);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

void QuillanProcessWorkbookReaderTest::ReadsThroughTheWorker()
{
    QuillanProcessWorkbookReader reader(BuiltProgramPath(QStringLiteral("sheetlynx")));
    SpreadsheetWorkbook workbook;
    // Filled beforehand, so the empty string expected below shows that a good read clears an old
    // message.
    QString error = QStringLiteral("stale");
    QVERIFY(reader.ReadWorkbook(m_book, &workbook, &error));
    QCOMPARE(error, QString());
    QVERIFY(!reader.HitResourceLimit());
    QCOMPARE(workbook.SheetCount(), 2);
    const WorkbookSheet *sheet = workbook.SheetAt(0);
    QCOMPARE(sheet->Name(), QStringLiteral("资产负债表"));
    // The extent counts from 1 while cell calls count from 0: D3, the furthest cell, makes 3 rows
    // and 4 columns and is read as (2, 3).
    QCOMPARE(sheet->LastRow(), 3);
    QCOMPARE(sheet->LastColumn(), 4);
    QCOMPARE(sheet->CellText(0, 0), QStringLiteral("货币资金"));
    QCOMPARE(sheet->CellNumber(0, 1), 1234.5);
    QCOMPARE(sheet->CellText(1, 2), QStringLiteral("TRUE"));
    QCOMPARE(sheet->CellType(2, 3), 4);
    QCOMPARE(sheet->CellText(2, 3), QStringLiteral("#N/A"));
    QCOMPARE(workbook.SheetAt(1)->CellNumber(1, 1), 100.0);
}

void QuillanProcessWorkbookReaderTest::WorkerErrorsReachTheUser()
{
    QuillanProcessWorkbookReader reader(BuiltProgramPath(QStringLiteral("sheetlynx")));
    SpreadsheetWorkbook workbook;
    QString error;
    // The client asks for presentation, so a date cell arrives as its serial day.
    QVERIFY2(reader.ReadWorkbook(m_dated, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.SheetAt(0)->CellType(0, 0), 2);
    // Day 45000 of the 1900 date system is 15 March 2023, the date initTestCase wrote.
    QCOMPARE(workbook.SheetAt(0)->CellNumber(0, 0), 45000.0);
    // Known as a date by its format, the day it shows with it; a number
    // without one is none.
    QVERIFY(workbook.SheetAt(0)->FindCell(0, 0)->date);
    QCOMPARE(workbook.SheetAt(0)->FindCell(0, 0)->text, QStringLiteral("2023-03-15"));
    SpreadsheetWorkbook plain;
    QVERIFY2(reader.ReadWorkbook(m_book, &plain, &error), qPrintable(error));
    QVERIFY(!plain.SheetAt(0)->FindCell(0, 1)->date);
    const QString missing = m_tree.Path(QStringLiteral("missing.xlsx"));
    QVERIFY(!reader.ReadWorkbook(missing, &workbook, &error));
    QCOMPARE(error, QStringLiteral("找不到待解析的文件"));
}

void QuillanProcessWorkbookReaderTest::ProgramMissing()
{
    ScopedEnvironment environment;
    // A reader built without a path takes its program from this variable, as ProgramPathOrder
    // shows; cleared, a value from the surrounding run cannot supply one.
    environment.Unset("QRX_SHEETLYNX_PATH");
    // A path where nothing exists, no path, and a folder, which exists but cannot be run.
    for (const QString &configured : {m_tree.Path(QStringLiteral("nothing/sheetlynx")), QString(),
                                      m_tree.AddFolder(QStringLiteral("a-folder"))}) {
        QuillanProcessWorkbookReader reader(configured);
        SpreadsheetWorkbook workbook;
        QString error;
        QVERIFY(!reader.ReadWorkbook(m_book, &workbook, &error));
        QVERIFY2(error.contains(QStringLiteral("sheetlynx")) && error.contains(QStringLiteral("重新安装")),
                 qPrintable(error));
        // The message names the program but must not show the user the path that was tried.
        QVERIFY(!error.contains(m_tree.Root()));
    }
}

void QuillanProcessWorkbookReaderTest::ProgramPathOrder()
{
    ScopedEnvironment environment;
    environment.Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toLocal8Bit());
    QCOMPARE(QuillanProcessWorkbookReader().ProgramPath(), BuiltProgramPath(QStringLiteral("sheetlynx")));
    // The constructor's path wins although the variable is still set. ProgramPath only reports the
    // choice; nothing is started here.
    QCOMPARE(QuillanProcessWorkbookReader(QStringLiteral("/opt/x/sheetlynx")).ProgramPath(),
             QStringLiteral("/opt/x/sheetlynx"));
    SpreadsheetWorkbook workbook;
    QString error;
    // Stands before the Unset because this reader is given no path either and should find the
    // built program through the variable.
    QVERIFY(MakeDefaultSpreadsheetReader()->ReadWorkbook(m_book, &workbook, &error));
    environment.Unset("QRX_SHEETLYNX_PATH");
    // With neither a path nor the variable, the program is expected beside the running executable.
    QCOMPARE(QuillanProcessWorkbookReader().ProgramPath(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/sheetlynx"));
}

void QuillanProcessWorkbookReaderTest::Answers_data()
{
    // An empty message means the read must succeed; limit is what HitResourceLimit must say
    // afterwards.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("limit");

    const QByteArray cell = "{\"row\":1,\"column\":1,\"type\":\"text\",\"text\":\"x\"}";
    QTest::newRow("valid") << FakeWorker(OneSheet(cell)) << QString() << false;
    // The answer is complete and valid, yet an exit code other than 0 discards it.
    QTest::newRow("exit code 3") << FakeWorker(OneSheet(cell), 3) << "Excel 解析组件异常退出，未使用该文件的部分结果" << false;
    // The script kills itself before it reaches the line that prints the answer.
    QTest::newRow("crash") << FakeWorker(QByteArray(), 0, "os.kill(os.getpid(), 9)\n") << "Excel 解析组件异常退出，未使用该文件的部分结果" << false;
    QTest::newRow("no output") << FakeWorker(QByteArray()) << "Excel 解析组件返回了空结果或超限结果" << false;
    QTest::newRow("not json") << FakeWorker("{oops") << "Excel 解析组件返回了无效响应" << false;
    QTest::newRow("not an object") << FakeWorker("[1]") << "Excel 解析组件返回了无效响应" << false;
    QTest::newRow("version as text") << FakeWorker(QByteArray(OneSheet(cell)).replace("\"schemaVersion\":1", "\"schemaVersion\":\"1\""))
                                     << "Excel 解析响应版本或请求标识不匹配" << false;
    // With @ID@ already gone, the script's own replacement finds nothing and the wrong id goes
    // out.
    QTest::newRow("other request id") << FakeWorker(QByteArray(OneSheet(cell)).replace("@ID@", "other"))
                                      << "Excel 解析响应版本或请求标识不匹配" << false;
    // The code alone sets the limit flag; an empty message falls back to a general text. The next
    // row has another code, and its message is passed on as it is.
    QTest::newRow("limit error without message")
        << FakeWorker("{\"schemaVersion\":1,\"requestId\":\"@ID@\",\"status\":\"error\",\"error\":{\"code\":\"RESOURCE_LIMIT\",\"message\":\"\"}}")
        << "Excel 工作簿解析失败" << true;
    QTest::newRow("worker message")
        << FakeWorker("{\"schemaVersion\":1,\"requestId\":\"@ID@\",\"status\":\"error\",\"error\":{\"code\":\"INVALID_WORKBOOK\",\"message\":\"工作表内容无法读取\"}}")
        << "工作表内容无法读取" << false;
    QTest::newRow("no sheets") << FakeWorker(OkAnswer("[]")) << "Excel 工作簿数量为空或超过上限" << false;
    QByteArray many = "[";
    for (int i = 0; i < 65; ++i)
        many += QByteArray(i ? "," : "") + "{\"name\":\"s\",\"lastRow\":0,\"lastColumn\":0,\"cells\":[]}";
    QTest::newRow("65 sheets") << FakeWorker(OkAnswer(many + "]")) << "Excel 工作簿数量为空或超过上限" << false;
    QTest::newRow("sheet not an object") << FakeWorker(OkAnswer("[1]")) << "Excel 工作表结构无效" << false;
    QTest::newRow("sheet without name") << FakeWorker(OkAnswer("[{\"lastRow\":1,\"lastColumn\":1}]")) << "Excel 工作表名称或行列范围无效" << false;
    // The largest extent accepted: one row more (200001) or one column more (513) is refused
    // below.
    QTest::newRow("lastRow 200000") << FakeWorker(OneSheet(cell, "\"lastRow\":200000,\"lastColumn\":512")) << QString() << false;
    QTest::newRow("lastRow 200001") << FakeWorker(OneSheet(cell, "\"lastRow\":200001,\"lastColumn\":1")) << "Excel 工作表名称或行列范围无效" << false;
    QTest::newRow("lastRow 2.5") << FakeWorker(OneSheet(cell, "\"lastRow\":2.5,\"lastColumn\":1")) << "Excel 工作表名称或行列范围无效" << false;
    QTest::newRow("lastColumn 513") << FakeWorker(OneSheet(cell, "\"lastRow\":1,\"lastColumn\":513")) << "Excel 工作表名称或行列范围无效" << false;
    // Positions in an answer count from 1 and are held against the sheet's own extent, here 3 by
    // 3.
    QTest::newRow("row 0") << FakeWorker(OneSheet("{\"row\":0,\"column\":1,\"type\":\"text\"}")) << "Excel 单元格坐标无效" << false;
    QTest::newRow("row past lastRow") << FakeWorker(OneSheet("{\"row\":4,\"column\":1,\"type\":\"text\"}")) << "Excel 单元格坐标无效" << false;
    QTest::newRow("empty cell object") << FakeWorker(OneSheet("{}")) << "Excel 单元格坐标无效" << false;
    QTest::newRow("cell not an object") << FakeWorker(OneSheet("7")) << "Excel 单元格坐标无效" << false;
    QTest::newRow("null number") << FakeWorker(OneSheet("{\"row\":1,\"column\":1,\"type\":\"number\",\"number\":null}")) << "Excel 单元格数值无效" << false;
    QTest::newRow("text boolean") << FakeWorker(OneSheet("{\"row\":1,\"column\":1,\"type\":\"boolean\",\"boolean\":\"true\"}")) << "Excel 单元格布尔值无效" << false;
    QTest::newRow("unknown type") << FakeWorker(OneSheet("{\"row\":1,\"column\":1,\"type\":\"date\"}")) << "Excel 单元格类型无效" << false;
    // The list is built inside the worker to keep the script small. All 500001 entries name one
    // position, so entries are counted and not distinct cells. At about 35 bytes each they make
    // some 17.5 MB, well under 64 MiB, so the size limit does not answer first.
    QTest::newRow("too many cells") << FakeWorker(QByteArray(), 0,
        "cells = ','.join(['{\"row\":1,\"column\":1,\"type\":\"text\"}'] * 500001)\n"
        "sys.stdout.write('{\"schemaVersion\":1,\"requestId\":\"%s\",\"status\":\"ok\",\"workbook\":{\"sheets\":[{\"name\":\"a\",\"lastRow\":1,\"lastColumn\":1,\"cells\":[%s]}]}}' % (request['requestId'], cells))\n")
        << "Excel 工作簿非空单元格超过上限" << false;
    // The output is flushed and the worker sleeps on, so the excess has to be noticed while it
    // still runs.
    QTest::newRow("answer over 64 MiB") << FakeWorker(QByteArray(), 0,
        "sys.stdout.write(' ' * (64 * 1024 * 1024 + 1))\nsys.stdout.flush()\ntime.sleep(20)\n")
        << "Excel 解析组件返回结果超过安全上限" << true;
    // Here the worker ends right after writing. The empty message is not compared: Answers picks
    // this row out by its name, so the two strings must stay the same.
    QTest::newRow("answer over 64 MiB at the end") << FakeWorker(QByteArray(), 0,
        "sys.stdout.write(' ' * (64 * 1024 * 1024 + 1))\n")
        << "" << true;
}

void QuillanProcessWorkbookReaderTest::Answers()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    QFETCH(bool, limit);
    QuillanProcessWorkbookReader reader(FakeProgram(script));
    SpreadsheetWorkbook workbook;
    QString error;
    const bool ok = reader.ReadWorkbook(m_book, &workbook, &error);
    if (QByteArray(QTest::currentDataTag()) == "answer over 64 MiB at the end") {
        // Whether the last poll or the end sees the excess depends on timing.
        QVERIFY(!ok);
        QVERIFY(error == QStringLiteral("Excel 解析组件返回结果超过安全上限")
                || error == QStringLiteral("Excel 解析组件返回了空结果或超限结果"));
        QVERIFY(reader.HitResourceLimit());
        return;
    }
    QCOMPARE(error, message);
    QCOMPARE(ok, message.isEmpty());
    QCOMPARE(reader.HitResourceLimit(), limit);
}

void QuillanProcessWorkbookReaderTest::AnswerOfExactly64MiB()
{
    const QByteArray answer = OneSheet("{\"row\":1,\"column\":1,\"type\":\"text\"},"
                                       "{\"row\":1,\"column\":1,\"type\":\"error\",\"text\":\"#N/A\"}");
    // The padding is measured after the id is put in, as that changes the length. Spaces after a
    // JSON document are allowed, so the answer stays valid at 67108864 bytes.
    const QByteArray script = FakeWorker(QByteArray(), 0,
        "body = bytes.fromhex('" + answer.toHex() + "').replace(b'@ID@', request['requestId'].encode())\n"
        "sys.stdout.buffer.write(body + b' ' * (64 * 1024 * 1024 - len(body)))\n");
    QuillanProcessWorkbookReader reader(FakeProgram(script));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(m_book, &workbook, &error), qPrintable(error));
    // The later entry for one position replaces the earlier one.
    QCOMPARE(workbook.SheetAt(0)->CellType(0, 0), 4);
    QCOMPARE(workbook.SheetAt(0)->CellText(0, 0), QStringLiteral("#N/A"));
}

void QuillanProcessWorkbookReaderTest::TimeOutKillsTheJob()
{
    // The program's own limit, whatever the run around the test sets.
    ScopedEnvironment environment;
    environment.Unset("QRX_WORKER_TIME_LIMIT_MS");
    const QString pidFile = m_tree.Path(QStringLiteral("helper.pid"));
    // The helper would sleep far beyond the limit, so it disappears in time only if it is killed
    // along with the worker. Its pid is written before the worker sleeps.
    const QByteArray script = FakeWorker(QByteArray(), 0,
        "import subprocess\n"
        "helper = subprocess.Popen(['sleep', '300'])\n"
        "open('" + pidFile.toUtf8() + "', 'w').write(str(helper.pid))\n"
        "time.sleep(300)\n");
    QuillanProcessWorkbookReader reader(FakeProgram(script));
    SpreadsheetWorkbook workbook;
    QString error;
    // The worker would sleep 300 s: only the time-out gives this error.
    QVERIFY(!reader.ReadWorkbook(m_book, &workbook, &error));
    QCOMPARE(error, QStringLiteral("Excel 解析超过 30 秒已终止，请检查文件是否损坏或过大"));
    QVERIFY(!reader.HitResourceLimit());
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const pid_t helper = pid_t(pid.readAll().toInt());
    // toInt gives 0 for an empty or unreadable number, and kill with pid 0 addresses the test's
    // own process group, which exists.
    QVERIFY(helper > 0);
    // The helper was in the worker's process group and went with it.
    QTRY_VERIFY(::kill(helper, 0) != 0);
}

void QuillanProcessWorkbookReaderTest::TimeLimitARunSets()
{
    // A run that must not be cut by a busy machine sets its own limit; the
    // message names it.
    ScopedEnvironment environment;
    environment.Set("QRX_WORKER_TIME_LIMIT_MS", "1500");
    // The sleep comes before a valid answer, so only the limit can make this read fail; 1500 ms
    // shows as 1.5 seconds.
    QuillanProcessWorkbookReader reader(FakeProgram(FakeWorker(OneSheet(QByteArray()), 0, "time.sleep(300)\n")));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY(!reader.ReadWorkbook(m_book, &workbook, &error));
    QCOMPARE(error, QStringLiteral("Excel 解析超过 1.5 秒已终止，请检查文件是否损坏或过大"));
}

void QuillanProcessWorkbookReaderTest::JsonIntegers_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("whole") << QByteArray("7") << true;
    QTest::newRow("whole as float") << QByteArray("7.0") << true;
    QTest::newRow("fraction") << QByteArray("7.5") << false;
    QTest::newRow("below") << QByteArray("-1") << false;
    QTest::newRow("above") << QByteArray("11") << false;
    QTest::newRow("text") << QByteArray("\"7\"") << false;
    // Far outside qint32: converting such a double is undefined in C++, so the range has to be
    // checked before the conversion.
    QTest::newRow("huge") << QByteArray("1e300") << false;
}

void QuillanProcessWorkbookReaderTest::JsonIntegers()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, ok);
    const QJsonObject object = QJsonDocument::fromJson("{\"k\":" + value + "}").object();
    // Outside the range 0 to 10, so a refused value that still wrote to out would show.
    qint32 out = 42;
    QCOMPARE(ReadJsonIntInRange(object, QStringLiteral("k"), 0, 10, &out), ok);
    QCOMPARE(out, ok ? 7 : 42);
    QVERIFY(!ReadJsonIntInRange(object, QStringLiteral("missing"), 0, 10, &out));
}

// Creates a QCoreApplication without a GUI, which applicationDirPath in ProgramPathOrder needs.
QTEST_GUILESS_MAIN(QuillanProcessWorkbookReaderTest)
#include "quillan_process_workbook_reader_test.moc"
