/*
 * Starts the payslip workbook script in child Python processes and compares its JSON answers, or
 * what its functions return, with expected values. initTestCase must run first: it fills m_files
 * with the workbooks and links the spreadsheet worker into m_runtime. Cases on the whole script go
 * mostly through Run, which adds the runtime folder and reads one line back; Loaded and
 * PrepareRequest build on it. Cases on a single rule put a short Python body behind AsModule's
 * preamble and call the function directly. Cases about the worker's absence or failure pass a
 * runtime folder of their own.
 */
#include "common/total_row_label.h"
#include "payslips/payroll_sheet.h"
#include "tests/support/limited_process.h"
#include "tests/support/outside_program.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The payslip workbook script run as the panel runs it (the interpreter,
// -B, one request on standard input) against workbooks made by openpyxl
// and LibreOffice, with the spreadsheet worker of this build.

namespace {

// The script as the panel lays it out: beside the row labels' table it reads.
QString LaidOutWorker()
{
    // Static, because QTemporaryDir deletes its folder when it is destroyed: a plain local would
    // take the script away before the returned path was used. The folder now lasts until the
    // program ends.
    static QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("payslip_worker.py"));
    // QRX_SOURCE_ROOT has to expand to a string literal, because it is joined to the rest of the
    // path at compile time.
    QFile::copy(QStringLiteral(QRX_SOURCE_ROOT "/payslips/payslip_worker.py"), script);
    QFile::copy(QStringLiteral(QRX_SOURCE_ROOT "/common/total_row_labels.json"),
                folder.filePath(QStringLiteral("total_row_labels.json")));
    return script;
}

// Set once during static initialisation, before main and so before the first case. The cases that
// start the script share this one copy, so a case must not change the files beside it.
const QString kScript = LaidOutWorker();
const QString kPython = QStringLiteral("/usr/bin/python3");

// Python that loads the script as the module `worker`, then runs the body.
QString AsModule(const char *body)
{
    // With -c, Python puts "-c" in sys.argv[0], so callers pass kScript first, as argv[1], and the
    // body's own arguments begin at argv[2]. The module is executed under the name payslip_worker
    // and not __main__, so code guarded by a __main__ check does not run and the body can call
    // functions one at a time. The body may use json and sys without importing them. It is taken
    // as UTF-8 because some bodies hold Chinese text.
    return QStringLiteral("import importlib.util, json, sys\n"
                          "spec = importlib.util.spec_from_file_location('payslip_worker', sys.argv[1])\n"
                          "worker = importlib.util.module_from_spec(spec)\n"
                          "spec.loader.exec_module(worker)\n")
        + QString::fromUtf8(body);
}

// A stand-in for the spreadsheet worker in folder, running the shell body.
bool WriteWorker(const QString &folder, const char *body)
{
    // The same file name as the link that initTestCase makes, so a folder written here can be
    // given to the script as its runtime in place of m_runtime.
    QFile script(folder + QStringLiteral("/sheetlynx"));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    // The first operand is a QByteArray so that + joins texts; two plain C strings could not be
    // added. The closing newline ends the last shell command.
    script.write(QByteArray("#!/bin/sh\n") + body + '\n');
    // Closing writes out the buffered text and gives up the write handle. Linux refuses to execute
    // a file that is still open for writing, so this has to come before the script is run.
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// Qt Test finds the private slots by name. A slot X with a partner X_data is run once for each row
// that X_data adds, and QFETCH inside X reads that row's columns by name and type. Renaming one of
// a pair, or a column in just one of them, therefore breaks the link at run time and not at
// compile time.
class PayslipWorkerTest : public QObject
{
    Q_OBJECT
private slots:
    // The name is special to Qt Test: this slot runs once before the other cases, and if it fails
    // the others are not run.
    void initTestCase();
    void Load_data();
    void Load();
    void NumbersThatLostDigits_data();
    void NumbersThatLostDigits();
    void FastPathAndItsFallback();
    void SavedFormulaResults_data();
    void SavedFormulaResults();
    void HiddenColumns_data();
    void HiddenColumns();
    void FastPathWorkerRunsWhileThePackageIsInspected_data();
    void FastPathWorkerRunsWhileThePackageIsInspected();
    void WorkerThatEndsBeforeReading();
    void XlsWorkerFailures_data();
    void XlsWorkerFailures();
    void AccountantsSheets_data();
    void AccountantsSheets();
    void SheetWithoutIndexColumn_data();
    void SheetWithoutIndexColumn();
    void RowLabelsAsTheDesktopReadsThem();
    void NameColumnAsThePageTakesIt_data();
    void NameColumnAsThePageTakesIt();
    void HeaderRow_data();
    void HeaderRow();
    void TableOf_data();
    void TableOf();
    void RowsOfWordsAreNobody_data();
    void RowsOfWordsAreNobody();
    void NumberFormats_data();
    void NumberFormats();
    void DateFormats_data();
    void DateFormats();
    void DateHeadings_data();
    void DateHeadings();
    void Refusals_data();
    void Refusals();
    void ArchiveShapes_data();
    void ArchiveShapes();
    void WorkbookReadWithoutNumpy_data();
    void WorkbookReadWithoutNumpy();
    void PrepareBuildsPayslips();
    void AddressesWrittenWithTheirName_data();
    void AddressesWrittenWithTheirName();
    void WithoutACompany();
    void PrepareChecks_data();
    void PrepareChecks();
    void MailProblems();
    void UnparsableRequestHasNoAnswer();
    void SheetsAndTablesThatAreNoPay_data();
    void SheetsAndTablesThatAreNoPay();

private:
    // A positive addressSpaceLimit caps the worker's address space (bytes).
    QJsonObject Run(const QJsonObject &request, int *exitCode = nullptr, const QString &runtime = QString(),
                    qint64 addressSpaceLimit = 0);
    // The result part of a load's answer. It does not check "ok": a refused load gives an empty
    // object, so a case that needs to know the reason calls Run itself.
    QJsonObject Loaded(const QString &file);
    // Builds a complete prepare request. It loads the file first to get the digest that a prepare
    // request carries, so a case using it runs the script twice.
    QJsonObject PrepareRequest(const QString &file, const QJsonObject &changes = QJsonObject());
    QString File(const QString &name) const { return m_files.filePath(name); }

    // Holds the generated workbooks and also the payslips that two cases write out to read back.
    // It belongs to the test object, so the files are shared by the cases; a case that changed a
    // workbook would change what later cases read.
    QTemporaryDir m_files;
    // The runtime folder with the link to this build's spreadsheet worker. Run uses it whenever a
    // caller names no runtime.
    QTemporaryDir m_runtime;
};

// Makes the test data in a fixed order: the workbooks first, then the link, then the archive
// variants. The last step is given payroll.xlsx from the first, so the two generator runs cannot
// be swapped.
void PayslipWorkerTest::initTestCase()
{
    QProcess maker;
    maker.start(kPython, {QStringLiteral(QRX_TEST_SOURCE_DIR "/make_payslip_workbooks.py"), m_files.path()});
    // Waiting and checking the exit code are separate steps: a generator that ran to its end may
    // still have failed, and the cases would then fail on absent files far from the cause.
    QVERIFY(WaitForOutsideProgram(maker));
    QCOMPARE(maker.exitCode(), 0);
    // A symbolic link, so the cases run the binary in the build folder and not a copy of it.
    // QFile::link returns false where the name already exists, which a fresh temporary folder
    // rules out.
    QVERIFY(QFile::link(QStringLiteral(QRX_BIN_DIR "/sheetlynx"), m_runtime.filePath("sheetlynx")));
    QProcess shapes;
    // Takes the workbook to start from and the folder to write to. Its results are the
    // payroll-*.xlsx files that ArchiveShapes loads.
    shapes.start(kPython, {QStringLiteral(QRX_SOURCE_ROOT "/tests/support/make_zip_shapes.py"), File("payroll.xlsx"),
                           m_files.path()});
    QVERIFY(WaitForOutsideProgram(shapes));
    // The generator's standard error becomes the failure text, so a Python traceback shows up in
    // the test log.
    QVERIFY2(shapes.exitCode() == 0, shapes.readAllStandardError().constData());
}

// Runs the script once for one request and returns its answer. An empty object stands for no valid
// answer: it reads as "ok" false with an empty "error", so a case expecting success fails on "ok",
// and one expecting a refusal fails on the text.
QJsonObject PayslipWorkerTest::Run(const QJsonObject &request, int *exitCode, const QString &runtime,
                                   qint64 addressSpaceLimit)
{
    QJsonObject full = request;
    // Inserted last, so it replaces a "runtime" the request may already hold. An empty string
    // means the normal folder; a case that wants no worker must pass the path of an empty folder,
    // not an empty string.
    full.insert(QStringLiteral("runtime"), runtime.isEmpty() ? m_runtime.path() : runtime);
    LimitedProcess worker(addressSpaceLimit);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables change where Python looks for its modules. Removing them keeps the
    // developer's shell settings from deciding which openpyxl, for example, the script imports.
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    // The -B below covers just this interpreter. The variable is inherited, so it also reaches a
    // Python process the script might start, and no bytecode is written there either.
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    worker.setProcessEnvironment(environment);
    worker.start(kPython, {QStringLiteral("-B"), kScript});
    worker.write(QJsonDocument(full).toJson(QJsonDocument::Compact));
    // Closing standard input is what marks the end of the request. Without it a reader that reads
    // to the end of input would wait for more, and the run would last until the timeout.
    worker.closeWriteChannel();
    WaitForOutsideProgram(worker);
    if (exitCode)
        *exitCode = worker.exitCode();
    const QByteArray output = worker.readAllStandardOutput();
    // The answer must be exactly one line: one newline, at the very end. A stray print or a
    // warning on standard output adds a second newline, and the whole output is then rejected
    // instead of being parsed in part.
    if (!output.endsWith('\n') || output.count('\n') != 1)
        return QJsonObject();
    return QJsonDocument::fromJson(output).object();
}

// Takes a name within m_files, not a path, as do the other helpers that go through File.
QJsonObject PayslipWorkerTest::Loaded(const QString &file)
{
    return Run(QJsonObject{{"operation", "load"}, {"path", File(file)}}).value("result").toObject();
}

QJsonObject PayslipWorkerTest::PrepareRequest(const QString &file, const QJsonObject &changes)
{
    // The defaults fit payroll.xlsx: column 0 is 姓名, 1 is 邮箱, and the payslip columns 0, 2 and 3
    // are 姓名, 工号 and 实发. "selected" holds worksheet row numbers, not indexes; row 3 is hidden
    // there, hence 2 and 4. The subject marks its variables with full-width parentheses and the
    // body with braces, so one request covers both forms. The spaces around the display name are
    // there to be trimmed, which PrepareBuildsPayslips checks.
    QJsonObject request{{"operation", "prepare"},
                        {"path", File(file)},
                        {"sha256", Loaded(file).value("sha256")},
                        {"sheet", 0},
                        {"nameColumn", 0},
                        {"emailColumn", 1},
                        {"columns", QJsonArray{0, 2, 3}},
                        {"selected", QJsonArray{2, 4}},
                        {"company", "甲公司"},
                        {"month", "2026年11月"},
                        {"subject", "（公司名称）（工资所属月份）工资条 — （姓名）"},
                        {"body", "尊敬的{姓名}：\n    您好！"},
                        {"displayName", " 人力资源部 "},
                        {"sender", "ignored@example.com"}};
    // A change replaces the whole value under its key or adds a new key. Nested values are not
    // merged: passing "columns" or "edits" gives the complete list or object to be sent.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        request.insert(it.key(), it.value());
    return request;
}

// Each row is one workbook with what the load answer must hold: the headings, the worksheet row
// numbers of the listed people, and the first person's texts and error. Several rows share one
// expectation on purpose, so that different routes to the same content, such as xlsx and xls, are
// held to the same result.
void PayslipWorkerTest::Load_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<QString>("firstError");

    // Six columns that between them hold plain text, an identifier with leading zeros, an amount,
    // a percentage and a date. The rows below vary mostly the fourth, 实发.
    const QStringList headers{"姓名", "邮箱", "工号", "实发", "比例", "发薪日"};
    // Row 3 is hidden: skipped, and row 4 keeps its number.
    QTest::newRow("formats") << "payroll.xlsx" << headers << QList<int>{2, 4}
                             << QStringList{"张三", "zhang@example.com", "007", "1,234.50", "25.6%", "2026-11-30"}
                             << QString();
    QTest::newRow("xls through Calc") << "payroll.xls" << headers << QList<int>{2, 4}
                                      << QStringList{"张三", "zhang@example.com", "007", "1,234.50", "25.6%",
                                                     "2026-11-30"}
                                      << QString();
    QTest::newRow("two sections") << "sections.xlsx" << headers << QList<int>{2, 4}
                                  << QStringList{"张三", "zhang@example.com", "007", "1234.50", "25.6%", "2026-11-30"}
                                  << QString();
    // A fault in one cell does not refuse the book. The load succeeds, the row stays listed with
    // the number written plainly as 1234.5, and the reason goes into that row's error.
    // PrepareChecks uses the same file to show that such a row cannot become a payslip.
    QTest::newRow("section by a condition") << "condition.xlsx" << headers << QList<int>{2, 4}
                                            << QStringList{"张三", "zhang@example.com", "007", "1234.5", "25.6%",
                                                           "2026-11-30"}
                                            << "存在分段数字格式，请先转为普通数字格式或文本后导入。";
    // The amount stays empty. A formula without a stored result has no figure to show, and the
    // row's error says why, so that an empty cell is not mistaken for no pay.
    QTest::newRow("formula without cache") << "uncached.xlsx" << headers << QList<int>{2, 4}
                                           << QStringList{"张三", "zhang@example.com", "007", "", "25.6%",
                                                          "2026-11-30"}
                                           << "单元格错误或公式缺少缓存，请重新计算后保存";
    // xlwt writes BIFF as older programs do, a formula without its result.
    QTest::newRow("xls formula without a saved result")
        << "xlwt_uncached.xls" << headers << QList<int>{2, 4}
        << QStringList{"张三", "zhang@example.com", "007", "", "25.6%", "2026-11-30"} << "单元格错误、外链或公式缺少缓存";
    // The hidden sheet shows through the sheet count: Load expects exactly one sheet, so listing
    // the hidden one as well would fail there.
    QTest::newRow("hidden sheet skipped") << "hidden_sheet.xlsx" << headers << QList<int>{2, 4}
                                          << QStringList{"张三", "zhang@example.com", "007", "1,234.50", "25.6%",
                                                         "2026-11-30"}
                                          << QString();
    // No row is hidden in this file, so the people are in rows 2 and 3. The amount comes without
    // grouping or padding, 7321.5, as the General format shows it.
    QTest::newRow("plain package") << "plain.xlsx" << QStringList{"姓名", "邮箱", "实发"} << QList<int>{2, 3}
                                   << QStringList{"张三", "zhang@example.com", "7321.5"} << QString();
    // Python itself writes one ten-millionth as 1e-07. The expected text has every decimal place,
    // so a number passed through with str() would fail here. The plain package below asks the same
    // for 0.000015, which Python writes as 1.5e-05.
    QTest::newRow("tiny number written out") << "tiny.xlsx" << headers << QList<int>{2, 4}
                                             << QStringList{"张三", "zhang@example.com", "007", "0.0000001", "25.6%",
                                                            "2026-11-30"}
                                             << QString();
    QTest::newRow("plain package, tiny number") << "plain_tiny.xlsx" << QStringList{"姓名", "邮箱", "实发"}
                                                << QList<int>{2, 3}
                                                << QStringList{"张三", "zhang@example.com", "0.000015"} << QString();
    // Cells without a style of their own take the default style's 0.00:
    // the fast path, which shows numbers as General, must leave the file.
    QTest::newRow("plain package, default style 0.00") << "plain_default_format.xlsx"
                                                       << QStringList{"姓名", "邮箱", "实发"} << QList<int>{2, 3}
                                                       << QStringList{"张三", "zhang@example.com", "1234.50"}
                                                       << QString();
    // A hidden row: the full path skips it.
    QTest::newRow("plain package, a hidden row") << "plain_hidden.xlsx" << QStringList{"姓名", "邮箱", "实发"}
                                                 << QList<int>{3} << QStringList{"李四", "li@example.com", "100"}
                                                 << QString();
    // As the sheet shows them: 15 significant digits, half a cent up, a
    // padded format's room left out.
    QTest::newRow("float noise") << "noise.xlsx" << headers << QList<int>{2, 4}
                                 << QStringList{"张三", "zhang@example.com", "007", "7845.51", "25.6%", "2026-11-30"}
                                 << QString();
    QTest::newRow("half up") << "half_up.xlsx" << headers << QList<int>{2, 4}
                             << QStringList{"张三", "zhang@example.com", "007", "1.01", "25.6%", "2026-11-30"}
                             << QString();
    QTest::newRow("padded format") << "padded.xlsx" << headers << QList<int>{2, 4}
                                   << QStringList{"张三", "zhang@example.com", "007", "1,234.50", "25.6%",
                                                  "2026-11-30"}
                                   << QString();
    // A Chinese-language Excel names its date formats by id (31 入职日期, 57
    // 工资月份, 14 发薪日, 32 打卡, 58 转正) and heads months typed as dates
    // under m"月个税": dates, not serial numbers; the headings as the sheet
    // shows them.
    const QStringList dated{"姓名", "邮箱", "入职日期", "工资月份", "发薪日", "打卡", "转正", "1月个税", "2月个税",
                            "2024年3月"};
    // The texts line up with the headings above. Under a heading, a date is written in full
    // whatever its format shows: the cell under 工资月份 gives 2024-12-01 and not a month alone. A
    // cell holding just a time gives 09:00:00. The last three values are amounts, because their
    // columns' headings, not their cells, are the dates.
    const QStringList wang{"王强", "wang@example.com", "2016-03-14", "2024-12-01", "2024-12-31", "09:00:00",
                           "2016-06-14", "350", "420", "100"};
    // Three files hold this table, with the formats given by id, given as codes, and carried
    // through an xls. They must read alike, so a change to how one route finds date formats shows
    // up against the other two.
    QTest::newRow("Chinese Excel's date formats by id") << "chinese_excel_dates.xlsx" << dated << QList<int>{2, 3}
                                                        << wang << QString();
    QTest::newRow("the same as codes of the workbook's own") << "chinese_excel_codes.xlsx" << dated
                                                             << QList<int>{2, 3} << wang << QString();
    QTest::newRow("the same, xls through Calc") << "chinese_excel_codes.xls" << dated << QList<int>{2, 3} << wang
                                                << QString();
    // Headings three rows deep are named by their paths, the single titles
    // merged down over the three rows or written in the top row alone; the
    // third heading row is nobody's row.
    const QStringList paths{"序号", "姓名", "应发工资-固定工资-基本工资", "应发工资-固定工资-岗位工资", "应发工资-绩效工资",
                            "应发工资-应发合计", "邮箱"};
    const QStringList zhang{"1", "张三", "5000", "800", "1200", "7000", "zhang@example.com"};
    QTest::newRow("three heading rows") << "three_headings.xlsx" << paths << QList<int>{4, 5} << zhang << QString();
    QTest::newRow("three heading rows, single titles on top")
        << "three_headings_open.xlsx" << paths << QList<int>{4, 5} << zhang << QString();
    QTest::newRow("three heading rows, xls through Calc")
        << "three_headings.xls" << paths << QList<int>{4, 5} << zhang << QString();
    // Date headings of an xls under the built-in formats 14-22 as a
    // Chinese-language Excel shows them (14 is yyyy/m/d, not m/d/yy); the
    // dates under them as dates are written.
    const QString moment = QStringLiteral("2024-01-05 14:30:00");
    // Nine date headings follow 姓名 and 邮箱, one for each of the ids 14 to 22. The first is 2024/1/5
    // and the last 2024/1/5 14:30. The formats 15 to 17 spell the month as a name, which this
    // reader does not show, so those three headings are the full date text. Under the headings the
    // same moment is written in full in all nine columns.
    QTest::newRow("xls date headings of the built-in formats")
        << "xls_builtin_dates.xls"
        << QStringList{"姓名",       "邮箱",       "2024/1/5", moment,  moment, moment, "2:30 PM",
                       "2:30:00 PM", "14:30", "14:30:00", "2024/1/5 14:30"}
        << QList<int>{2}
        << QStringList{"张三", "zhang@example.com", moment, moment, moment, moment, moment, moment, moment, moment,
                       moment}
        << QString();
    // date1904 is an xsd:boolean: white space around it is none of it.
    const QStringList datedHeaders{"姓名", "邮箱", "入职日期"};
    // Both spellings mean false, so the serial numbers count from the 1900 date system and the
    // stored day reads as 2023-03-15.
    for (const char *stem : {"spaced_false", "zero"})
        QTest::newRow(qPrintable(QStringLiteral("date1904 ") + stem))
            << QStringLiteral("date1904_%1.xlsx").arg(QLatin1String(stem)) << datedHeaders << QList<int>{2, 3}
            << QStringList{"王强", "wang@example.com", "2023-03-15"} << QString();
    // With the 1904 date system on, the same serial number means a day 1462 days later. From
    // 2023-03-15, four years with one leap day make 1461 days and lead to 2027-03-15; one day more
    // gives 2027-03-16. A flag misread because of the spaces around it would show the earlier
    // date.
    for (const char *stem : {"spaced_true", "one"})
        QTest::newRow(qPrintable(QStringLiteral("date1904 ") + stem))
            << QStringLiteral("date1904_%1.xlsx").arg(QLatin1String(stem)) << datedHeaders << QList<int>{2, 3}
            << QStringList{"王强", "wang@example.com", "2027-03-16"} << QString();
}

void PayslipWorkerTest::Load()
{
    QFETCH(QString, file);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, firstRow);
    QFETCH(QString, firstError);
    // Starts at a value a normal exit does not give, so the comparison with 0 rests on what Run
    // stored.
    int exitCode = -1;
    const QJsonObject answer = Run(QJsonObject{{"operation", "load"}, {"path", File(file)}}, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    const QJsonObject book = answer.value("result").toObject();
    QFile bytes(File(file));
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    // The digest is over the file's raw bytes, in lower-case hex, and is worked out here
    // independently of the script. A prepare request sends it back, so the script can tell whether
    // the workbook is still the one the user saw.
    QCOMPARE(book.value("sha256").toString(),
             QString::fromLatin1(QCryptographicHash::hash(bytes.readAll(), QCryptographicHash::Sha256).toHex()));
    const QJsonArray sheets = book.value("sheets").toArray();
    QCOMPARE(sheets.size(), 1);
    const QJsonObject sheet = sheets.at(0).toObject();
    QCOMPARE(sheet.value("name").toString(), QStringLiteral("工资"));
    QCOMPARE(sheet.value("headers").toVariant().toStringList(), headers);
    // sourceRow is the row's number in the worksheet, counted from 1 with the heading row
    // included. It is no index into the list: skipped rows leave gaps, as in 2, 4.
    QList<int> found;
    for (const QJsonValue &row : sheet.value("rows").toArray())
        found.append(row.toObject().value("sourceRow").toInt());
    // Compared before the first row is taken below, so a list that came back empty fails here with
    // the row numbers in the message.
    QCOMPARE(found, rows);
    const QJsonObject first = sheet.value("rows").toArray().at(0).toObject();
    QCOMPARE(first.value("values").toVariant().toStringList(), firstRow);
    QCOMPARE(first.value("error").toString(), firstError);
    // Covers payroll.xlsx and payroll.xls. The last row holds two values that are easy to spoil:
    // "-007" has to stay text, not turn into -7, and a date with a time of day keeps the time,
    // while the first row's date shows no time at all.
    if (file.startsWith(QLatin1String("payroll"))) {
        const QJsonObject last = sheet.value("rows").toArray().last().toObject();
        QCOMPARE(last.value("values").toArray().at(2).toString(), QStringLiteral("-007"));
        QCOMPARE(last.value("values").toArray().at(5).toString(), QStringLiteral("2026-11-30 08:30:00"));
    }
}

void PayslipWorkerTest::NumbersThatLostDigits_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("columns");   // the number columns
    QTest::addColumn<QJsonArray>("marked");    // per row, its columns that lost digits
    QTest::addColumn<QJsonArray>("numbers");   // per row, the texts of the number columns
    // Three rows, one entry each. In the first, both columns are numbers that are too long; in the
    // second just the card number; in the third neither. The entries are column indexes, as in the
    // answer's longNumbers.
    const QJsonArray marked{QJsonArray{3, 4}, QJsonArray{4}, QJsonArray()};
    // A spreadsheet keeps 15 significant digits of a number. An 18-digit ID typed as a number
    // therefore ends in three zeros, 330402198803150 and 000, and a 19-digit card number in four.
    // The second row's ID ends in 035 and the third row's card number in 001: those are whole
    // because they are text. The 15-digit ID in the third row is left unmarked.
    const QJsonArray numbers{QJsonArray{"330402198803150000", "6222021204001230000"},
                             QJsonArray{"330402198803150035", "6222021204001230"},
                             QJsonArray{"330402880315002", "6222021204001230001"}};
    QTest::newRow("xlsx") << "long_numbers.xlsx" << QList<int>{3, 4} << marked << numbers;
    QTest::newRow("xls, every number a double") << "long_numbers.xls" << QList<int>{3, 4} << marked << numbers;
    // Hiding a column does not take away the mark, since the user can still add a hidden column to
    // the payslip.
    QTest::newRow("xlsx, the columns hidden") << "long_numbers_hidden.xlsx" << QList<int>{3, 4} << marked << numbers;
    // The fast path's shape: 16 digits leave it for the full path, which
    // marks them.
    QTest::newRow("plain package, 16 digits") << "long_numbers_plain.xlsx" << QList<int>{2}
                                              << QJsonArray{QJsonArray{2}, QJsonArray(), QJsonArray()}
                                              << QJsonArray{QJsonArray{"6222021204001230"},
                                                            QJsonArray{"6222021204001235"},
                                                            QJsonArray{"622202120400123"}};
}

// A number cell of 16 or more digits (an ID or a card number typed as a
// number) is shown as the sheet shows it and marked, so that the page can
// hold it back; 15 digits and text are whole.
void PayslipWorkerTest::NumbersThatLostDigits()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, columns);
    QFETCH(QJsonArray, marked);
    QFETCH(QJsonArray, numbers);
    const QJsonObject answer = Run(QJsonObject{{"operation", "load"}, {"path", File(file)}});
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    const QJsonArray rows = answer.value("result").toObject().value("sheets").toArray().at(0).toObject().value("rows").toArray();
    // Checked before the loop, which takes the expected entries by the same index.
    QCOMPARE(rows.size(), marked.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        QCOMPARE(row.value("longNumbers").toArray(), marked.at(i).toArray());
        // A number that lost digits is a mark and not an error: the row stays usable as long as
        // the column is left off the payslip. PrepareChecks has the cases with and without the
        // column.
        QCOMPARE(row.value("error").toString(), QString());
        QJsonArray texts;
        for (const int column : columns)
            texts.append(row.value("values").toArray().at(column));
        QCOMPARE(texts, numbers.at(i).toArray());
    }
}

// Three runtimes in turn: one whose worker leaves a note of being called, one whose worker answers
// nonsense, and one with no worker at all.
void PayslipWorkerTest::FastPathAndItsFallback()
{
    // A worker that notes each call and then runs the real one: the plain
    // package goes through it. For a package written by openpyxl it is
    // started too and killed, maybe before it notes anything (see the test
    // below); that package takes the full path.
    QTemporaryDir noted;
    // The log stands in the same temporary folder as the wrapper, so nothing from an earlier run
    // can be found in it.
    const QString log = noted.filePath("calls.log");
    QFile wrapper(noted.filePath("sheetlynx"));
    QVERIFY(wrapper.open(QIODevice::WriteOnly));
    // exec replaces the shell with the real worker in the same process. The request on standard
    // input goes straight to it, its exit code is its own, and a kill sent to the process hits the
    // worker, not a shell in front of it.
    wrapper.write(QStringLiteral("#!/bin/sh\necho call >> '%1'\nexec '%2'\n").arg(log, QRX_BIN_DIR "/sheetlynx").toUtf8());
    wrapper.close();
    wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(Run(QJsonObject{{"operation", "load"}, {"path", File("payroll.xlsx")}}, nullptr, noted.path())
                .value("ok").toBool());
    // The first load may or may not have left a note. Removing it means that a log found after the
    // next load was written by that load. The result of the removal is not checked, because there
    // may be no file to remove.
    QFile::remove(log);
    const QJsonObject fast = Run(QJsonObject{{"operation", "load"}, {"path", File("plain.xlsx")}}, nullptr, noted.path());
    QVERIFY(QFile::exists(log));

    // A worker that writes garbage: the fast path is abandoned, the full
    // path gives the same book.
    QTemporaryDir broken;
    QFile garbage(broken.filePath("sheetlynx"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("#!/bin/sh\ncat > /dev/null\necho 'not json'\n");
    garbage.close();
    garbage.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QJsonObject slow = Run(QJsonObject{{"operation", "load"}, {"path", File("plain.xlsx")}}, nullptr, broken.path());
    QVERIFY(slow.value("ok").toBool());
    // Compares the two answers whole: digest, headings, rows and marks. A field that one path
    // fills and the other leaves out fails here too, so a new field in the answer has to be given
    // by both paths.
    QCOMPARE(slow, fast);

    // The xls path needs the worker.
    QTemporaryDir empty;
    // A plain xlsx can do without the worker, an xls cannot: its formulas are checked by it. The
    // load is refused by a message of its own and not passed on to another path.
    QCOMPARE(Run(QJsonObject{{"operation", "load"}, {"path", File("payroll.xls")}}, nullptr, empty.path())
                 .value("error").toString(),
             QStringLiteral("XLS公式检查组件缺失，请使用完整运行包。"));
}

// Two workbooks, each read with and without the spreadsheet worker. The pay texts are those of
// both people; the error is that of the first.
void PayslipWorkerTest::SavedFormulaResults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("worker");
    QTest::addColumn<QStringList>("pay");  // 张三's and 李四's 实发
    QTest::addColumn<QString>("error");    // of 张三's row
    const QString uncached = QStringLiteral("单元格错误或公式缺少缓存，请重新计算后保存");
    QTest::newRow("0 saved for every formula") << "xlsxwriter_uncached.xlsx" << true << QStringList{"", ""}
                                               << uncached;
    QTest::newRow("true results, one of them 0") << "xlsxwriter_results.xlsx" << true << QStringList{"0.00", "7.00"}
                                                 << QString();
    // Without the spreadsheet worker a saved 0 of such a workbook is none.
    QTest::newRow("0 saved for every formula, no worker") << "xlsxwriter_uncached.xlsx" << false
                                                          << QStringList{"", ""} << uncached;
    // The same workbook as two rows above, yet the true 0 is now refused: without the worker it
    // cannot be told from a 0 that was saved in place of a result. The 7.00 is kept either way.
    // The doubt goes against the cell, so that nobody is sent a payslip of 0 by mistake.
    QTest::newRow("true results, no worker") << "xlsxwriter_results.xlsx" << false << QStringList{"", "7.00"}
                                             << uncached;
}

// XlsxWriter marks every workbook to be calculated on open and saves 0 for
// a formula it is given no result for: such a 0 is no pay, and the row says
// so, while a true result of 0 reads as the sheet shows it.
void PayslipWorkerTest::SavedFormulaResults()
{
    QFETCH(QString, file);
    QFETCH(bool, worker);
    QFETCH(QStringList, pay);
    QFETCH(QString, error);
    QTemporaryDir empty;
    // An empty string makes Run take the normal runtime. The empty folder is a real path without a
    // worker in it.
    const QJsonObject answer = Run(QJsonObject{{"operation", "load"}, {"path", File(file)}}, nullptr,
                                   worker ? QString() : empty.path());
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    const QJsonArray rows =
        answer.value("result").toObject().value("sheets").toArray().at(0).toObject().value("rows").toArray();
    QCOMPARE(rows.size(), 2);
    QStringList read;
    // Index 3 is the 实发 column in the headings these workbooks share with payroll.xlsx.
    for (const QJsonValue &row : rows)
        read << row.toObject().value("values").toArray().at(3).toString();
    QCOMPARE(read, pay);
    QCOMPARE(rows.at(0).toObject().value("error").toString(), error);
}

void PayslipWorkerTest::HiddenColumns_data()
{
    QTest::addColumn<QString>("file");
    // Titles and not indexes, because the files differ in their columns. The order counts: the
    // list is compared with the answer's hiddenColumns as they come.
    QTest::addColumn<QStringList>("hidden");   // the titles of the columns the workbook hides
    QTest::addColumn<QString>("identity");      // 张三's 身份证号, still read
    const QString id = QStringLiteral("110101199001011234");
    QTest::newRow("marked, no width, an outline group over two columns")
        << "hidden_columns.xlsx" << QStringList{"身份证号", "银行账号", "社保基数", "公积金基数"} << id;
    // Calc gives the no-width column its width back when it saves.
    QTest::newRow("xls through Calc") << "hidden_columns.xls" << QStringList{"身份证号", "社保基数", "公积金基数"} << id;
    // Here the no-width column is still hidden, unlike in the row above: xlwt writes the width as
    // it is told, while Calc changes it on saving.
    QTest::newRow("xls by xlwt, no width and marked") << "hidden_columns_xlwt.xls" << QStringList{"身份证号", "银行账号"}
                                                      << id;
    // The fast path's shape but for a column of no width: the full path.
    QTest::newRow("plain package, a column of no width") << "plain_zero_width.xlsx" << QStringList{"身份证号"} << id;
    // The width read as an XML parser reads it, and a width under a pixel
    // hides as no width does, on every path.
    QTest::newRow("plain package, no width in single quotes") << "plain_quoted_zero_width.xlsx"
                                                               << QStringList{"身份证号"} << id;
    QTest::newRow("plain package, a width of 0.001") << "plain_tiny_width.xlsx" << QStringList{"身份证号"} << id;
    QTest::newRow("styled, a width of 0.001") << "tiny_width.xlsx" << QStringList{"身份证号"} << id;
    QTest::newRow("xls by xlwt, a width of 5/256") << "tiny_width.xls" << QStringList{"身份证号"} << id;
    // Half a digit is drawn: the column shows (the sheet has no 工号).
    QTest::newRow("plain package, a narrow column") << "plain_narrow_width.xlsx" << QStringList() << QString();
    // With nothing hidden the case reads 工号 instead, and "007" shows that the ordinary columns are
    // in place.
    QTest::newRow("nothing hidden") << "payroll.xlsx" << QStringList() << QStringLiteral("007");
}

// The load answer names the columns the workbook hides; they are read like
// any other, so that the panel can leave them out and the user add them.
void PayslipWorkerTest::HiddenColumns()
{
    QFETCH(QString, file);
    QFETCH(QStringList, hidden);
    QFETCH(QString, identity);
    const QJsonObject answer = Run(QJsonObject{{"operation", "load"}, {"path", File(file)}});
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    const QJsonObject sheet = answer.value("result").toObject().value("sheets").toArray().at(0).toObject();
    const QStringList headers = sheet.value("headers").toVariant().toStringList();
    QStringList found;
    for (const QJsonValue &index : sheet.value("hiddenColumns").toArray())
        found << headers.value(index.toInt(-1), QStringLiteral("(none)"));
    QCOMPARE(found, hidden);
    const QJsonArray first = sheet.value("rows").toArray().at(0).toObject().value("values").toArray();
    // Looks up the first hidden title, or 工号 where nothing is hidden. For the narrow column the
    // sheet has no 工号 either: indexOf gives -1, the array gives an undefined value for it, and the
    // text is empty, as that row expects.
    QCOMPARE(first.at(headers.indexOf(hidden.value(0, QStringLiteral("工号")))).toString(), identity);
}

// The steps list the order in which the script calls its worker functions. In each row the worker
// is started before the package is inspected; what differs is whether it is then finished or
// killed.
void PayslipWorkerTest::FastPathWorkerRunsWhileThePackageIsInspected_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("blockingWorker");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("readable");
    // A worker that never answers: only a kill ends it.
    QTest::newRow("package ruled out, worker killed") << "payroll.xlsx" << true
                                                       << QStringList{"start", "inspect", "kill"} << true;
    // The real worker is used here, as its answer is needed: the last step is finish and no kill
    // follows.
    QTest::newRow("plain package, worker answers") << "accounting_plain.xlsx" << false
                                                   << QStringList{"start", "inspect", "finish"} << true;
    // The inspection fails on the damaged sheet: the worker goes with it.
    QTest::newRow("damaged package, worker killed") << "plain_damaged.xlsx" << true
                                                    << QStringList{"start", "inspect", "kill"} << false;
}

void PayslipWorkerTest::FastPathWorkerRunsWhileThePackageIsInspected()
{
    // The script as a module, its worker steps noted as they run; the book
    // is the one the full path reads (a runtime without the worker).
    QFETCH(QString, file);
    QFETCH(bool, blockingWorker);
    QFETCH(QStringList, steps);
    QFETCH(bool, readable);
    QTemporaryDir blocking;
    // exec makes the sleeping program take the shell's place, so the kill ends the sleep itself.
    // Without exec the shell would die and the sleep would go on for its ten minutes.
    if (blockingWorker)
        QVERIFY(WriteWorker(blocking.path(), "exec sleep 600"));
    QProcess python;
    // The body replaces four functions of the module by wrappers that note their step and then
    // call the real one. This works because Python looks up a module's functions by name at each
    // call, so read_book finds the wrappers. A step is noted before its function runs, so one that
    // raises is still listed. The process that start returns is kept for the check on whether it
    // still runs. An exception in read_book becomes a null book, so the steps and the process can
    // be reported for the damaged file too.
    python.start(kPython, {QStringLiteral("-B"), QStringLiteral("-c"),
                           AsModule("steps, started = [], []\n"
                                    "def noted(step, function):\n"
                                    "    def call(*arguments):\n"
                                    "        steps.append(step)\n"
                                    "        result = function(*arguments)\n"
                                    "        if step == 'start':\n"
                                    "            started.append(result)\n"
                                    "        return result\n"
                                    "    return call\n"
                                    "for step, name in (('start', 'start_worker'), ('inspect', 'fast_path_extent'),\n"
                                    "                   ('finish', 'finish_worker'), ('kill', 'kill_worker')):\n"
                                    "    setattr(worker, name, noted(step, getattr(worker, name)))\n"
                                    "try:\n"
                                    "    sheets = worker.read_book(sys.argv[2], sys.argv[3])['sheets']\n"
                                    "except Exception:\n"
                                    "    sheets = None\n"
                                    "def alive(pid):\n"
                                    "    try:\n"
                                    "        with open('/proc/%d/stat' % pid) as stat:\n"
                                    "            return stat.read().rsplit(')', 1)[1].split()[0] != 'Z'\n"
                                    "    except OSError:\n"
                                    "        return False\n"
                                    "left = [alive(process.pid) for process in started]\n"
                                    "for process in started:\n"
                                    "    process.kill()\n"
                                    "print(json.dumps({'steps': steps, 'alive': left, 'sheets': sheets}))\n"),
                           kScript, File(file), blockingWorker ? blocking.path() : m_runtime.path()});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject seen = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QCOMPARE(seen.value("steps").toVariant().toStringList(), steps);
    // One entry means that exactly one worker was started, and false that it had ended by the time
    // read_book returned. The body reads the state letter from /proc, taking what follows the last
    // closing parenthesis because the program name before it may itself hold parentheses. A
    // zombie, state Z, counts as ended, as does a process whose entry is gone. A worker left over
    // is killed after the check, so a failing run leaves none behind.
    QCOMPARE(seen.value("alive").toArray(), QJsonArray{false});
    QTemporaryDir withoutWorker;
    // The reference is read by the script in the normal way but without a worker, so that the fast
    // path cannot have had a part in it.
    const QJsonObject full = Run(QJsonObject{{"operation", "load"}, {"path", File(file)}}, nullptr, withoutWorker.path());
    QCOMPARE(full.value("ok").toBool(), readable);
    if (readable)
        QCOMPARE(seen.value("sheets"), full.value("result").toObject().value("sheets"));
    else
        QVERIFY(seen.value("sheets").isNull());
}

void PayslipWorkerTest::WorkerThatEndsBeforeReading()
{
    // A request larger than the pipe holds, to a worker that ends without
    // reading it: the worker's end shows in its exit code, not as a failure
    // of the script.
    QTemporaryDir quitting;
    QVERIFY(WriteWorker(quitting.path(), "exit 3"));
    QProcess python;
    // The request is a million characters, while a Linux pipe holds 65,536 bytes by default. The
    // write can therefore not be taken up by the pipe alone and runs into the closed reading end.
    // The first item of what finish_worker returns is the exit code.
    python.start(kPython, {QStringLiteral("-B"), QStringLiteral("-c"),
                           AsModule("process = worker.start_worker(sys.argv[2], {'path': 'x' * 1000000})\n"
                                    "print(worker.finish_worker(process)[0])\n"),
                           kScript, quitting.filePath("sheetlynx")});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("3"));
}

void PayslipWorkerTest::XlsWorkerFailures_data()
{
    QTest::addColumn<QByteArray>("worker");   // the stand-in's shell body
    QTest::addColumn<QString>("error");
    const QString check = QStringLiteral("XLS公式检查失败，请重新保存工资表后导入。");
    const auto answering = [](const char *code) {
        return QByteArray("cat > /dev/null\necho '{\"schemaVersion\":1,\"requestId\":\"payslip\",\"status\":\"error\","
                          "\"error\":{\"code\":\"") + code + "\",\"message\":\"x\"}}'";
    };
    // Only a file the worker cannot open as a workbook is called damaged;
    // the worker's other failures stay a failed check.
    QTest::newRow("not a workbook it can open") << answering("INVALID_WORKBOOK")
                                                << QStringLiteral("该 .xls 文件已损坏、不完整或设有打开密码，无法作为 "
                                                                  "Excel 工作簿读取：请用 Excel 或 WPS 打开核对（取消打开"
                                                                  "密码）后另存，或重新导出工资表后导入。");
    QTest::newRow("over a limit") << answering("RESOURCE_LIMIT") << check;
    // Status "error" without an error object: the script must not stumble over the absent code,
    // and must give the general message.
    QTest::newRow("an answer without its reason")
        << QByteArray("cat > /dev/null\necho '{\"schemaVersion\":1,\"status\":\"error\"}'") << check;
    // The answer says "ok" but the exit code is 2. The check still counts as failed, so a good
    // status does not outweigh a failed run.
    QTest::newRow("a failed run") << QByteArray("cat > /dev/null\necho '{\"status\":\"ok\"}'\nexit 2") << check;
}

// The xls path's refusals by what the spreadsheet worker answers for a
// sound payroll.xls.
void PayslipWorkerTest::XlsWorkerFailures()
{
    QFETCH(QByteArray, worker);
    QFETCH(QString, error);
    QTemporaryDir standIn;
    QVERIFY(WriteWorker(standIn.path(), worker.constData()));
    const QJsonObject answer = Run(QJsonObject{{"operation", "load"}, {"path", File("payroll.xls")}}, nullptr,
                                   standIn.path());
    // The default of true makes an answer without "ok", such as the empty object from Run, fail
    // here and not pass as a refusal.
    QCOMPARE(answer.value("ok").toBool(true), false);
    QCOMPARE(answer.value("error").toString(), error);
}

// One payroll of eight people in several layouts. The grouped layouts have the title, the unit
// line and two heading rows above, so the people start in row 5; the flat ones have one heading
// row and start in row 2.
void PayslipWorkerTest::AccountantsSheets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("footer");   // 制表人：王芳 … 审核人：李明, words alone
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("total");
    QTest::addColumn<QString>("bonus");   // 赵六's 绩效奖金, 0.1 + 0.2

    // The title, the unit line and the two header rows above; the blank
    // row before 合计 and the one before the footer skipped; the bordered
    // empty columns past 备注 are no columns.
    const QStringList grouped{"序号", "姓名", "邮箱", "部门", "应发工资-基本工资", "应发工资-岗位津贴",
                              "应发工资-绩效奖金", "应发工资-应发合计", "扣款-养老保险", "扣款-医疗保险",
                              "扣款-失业保险", "扣款-住房公积金", "扣款-个人所得税", "扣款-扣款合计", "实发工资",
                              "备注"};
    const QStringList flat{"序号", "姓名", "邮箱", "部门", "基本工资", "岗位津贴", "绩效奖金", "应发合计",
                           "养老保险", "医疗保险", "失业保险", "住房公积金", "个人所得税", "扣款合计", "实发工资",
                           "备注"};
    // The figures agree with each other: 5,000.00 + 800.40 + 2045.11 = 7845.51, less the
    // deductions of 1250.58, gives 6,594.93. Some amounts have a thousands separator and others
    // have none, as each cell's own format shows them; a single format laid over the row would
    // fail here.
    const QStringList formatted{"1", "张三", "zhangsan@example.com", "财务部", "5,000.00", "800.40", "2045.11",
                                "7845.51", "400.00", "100.00", "25.00", "600.00", "125.58", "1250.58", "6,594.93",
                                ""};
    // The sheet's total row as shown. It adds up in the same way: 66532.66 less 12408.96 is
    // 54,123.70. Its label stands in the first cell, and the cells up to 部门 are empty.
    const QStringList groupedTotal{"合计", "", "", "", "47,800.00", "5,300.40", "13432.26", "66532.66", "3,824.00",
                                   "956.00", "239.00", "5,736.00", "1653.96", "12408.96", "54,123.70", ""};
    // The same sums in General format, without grouping and without trailing zeros: 54,123.70
    // becomes 54123.7.
    const QStringList plainTotal{"合计", "", "", "", "47800", "5300.4", "13432.26", "66532.66", "3824", "956",
                                 "239", "5736", "1653.96", "12408.96", "54123.7", ""};
    QTest::newRow("xlsx, title and two-row header") << "accounting.xlsx" << grouped
                                                    << QList<int>{5, 6, 7, 8, 9, 10, 11, 12} << 16 << formatted
                                                    << groupedTotal << "0.3";
    QTest::newRow("group titles merged, the others not")
        << "accounting_groups.xlsx" << grouped << QList<int>{5, 6, 7, 8, 9, 10, 11, 12} << 16 << formatted
        << groupedTotal << "0.3";
    QTest::newRow("xls through Calc") << "accounting.xls" << grouped << QList<int>{5, 6, 7, 8, 9, 10, 11, 12} << 16
                                      << formatted << groupedTotal << "0.3";
    QTest::newRow("one header row") << "accounting_flat.xlsx" << flat << QList<int>{2, 3, 4, 5, 6, 7, 8, 9} << 12
                                    << formatted << plainTotal << "0.3";
    // A copy of the grouped headings with another name title. The total's label is merged across
    // the name column here, which is allowed only because that column is recognised under this
    // title.
    QStringList renyuan = grouped;
    renyuan[1] = QStringLiteral("人员姓名");
    QTest::newRow("人员姓名, 合计 merged over 序号 to 部门")
        << "accounting_renyuan.xlsx" << renyuan << QList<int>{5, 6, 7, 8, 9, 10, 11, 12} << 16 << formatted
        << groupedTotal << "0.3";
    // The group titles in a row of their own over every other title, both
    // groups ending in 合计; the amounts written as text.
    const QStringList texts{"1", "张三", "zhangsan@example.com", "财务部", "5,000.00", "800.40", "2,045.11", "7,845.51",
                            "400.00", "100.00", "25.00", "600.00", "125.58", "1,250.58", "6,594.93", ""};
    const QStringList textTotal{"合计", "", "", "", "47,800.00", "5,300.40", "13,432.26", "66,532.66", "3,824.00",
                                "956.00", "239.00", "5,736.00", "1,653.96", "12,408.96", "54,123.70", ""};
    // Both groups end in a column titled 合计. The group's name in front keeps the two apart,
    // 应发工资-合计 and 扣款-合计; without it the table would have two columns of the same title.
    QStringList lowerTitles = grouped;
    lowerTitles[7] = QStringLiteral("应发工资-合计");
    lowerTitles[13] = QStringLiteral("扣款-合计");
    QTest::newRow("group titles above all others, amounts as text")
        << "accounting_lower_titles.xlsx" << lowerTitles << QList<int>{5, 6, 7, 8, 9, 10, 11, 12} << 16 << texts
        << textTotal << "0.30";
    QTest::newRow("the same, xls through Calc")
        << "accounting_lower_titles.xls" << lowerTitles << QList<int>{5, 6, 7, 8, 9, 10, 11, 12} << 16 << texts
        << textTotal << "0.30";
    QTest::newRow("plain package") << "accounting_plain.xlsx" << flat << QList<int>{2, 3, 4, 5, 6, 7, 8, 9} << 12
                                   << QStringList{"1", "张三", "zhangsan@example.com", "财务部", "5000", "800.4",
                                                  "2045.11", "7845.51", "400", "100", "25", "600", "125.58",
                                                  "1250.58", "6594.93", ""}
                                   << plainTotal << "0.3";
}

void PayslipWorkerTest::AccountantsSheets()
{
    QFETCH(QString, file);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, rows);
    QFETCH(int, footer);
    QFETCH(QStringList, first);
    QFETCH(QStringList, total);
    QFETCH(QString, bonus);
    const QJsonObject answer = Run(QJsonObject{{"operation", "load"}, {"path", File(file)}});
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    const QJsonArray sheets = answer.value("result").toObject().value("sheets").toArray();
    QCOMPARE(sheets.size(), 1);
    const QJsonObject sheet = sheets.at(0).toObject();
    QCOMPARE(sheet.value("headers").toVariant().toStringList(), headers);
    const QJsonArray entries = sheet.value("rows").toArray();
    QList<int> found;
    for (const QJsonValue &row : entries) {
        found.append(row.toObject().value("sourceRow").toInt());
        // The row holds text, empty cells and amounts in different formats, and none of these may
        // leave an error on it.
        QCOMPARE(row.toObject().value("error").toString(), QString());
    }
    QCOMPARE(found, rows);
    QCOMPARE(entries.at(0).toObject().value("values").toVariant().toStringList(), first);
    // Entry 3 is the fourth person and column 6 the bonus. In floating point 0.1 + 0.2 is
    // 0.30000000000000004, so the expected 0.3 shows that the noise was cut off.
    QCOMPARE(entries.at(3).toObject().value("values").toArray().at(6).toString(), bonus);
    // The 合计 row sums the people: left out of the rows, read as it shows.
    const QJsonArray sums = sheet.value("sumRows").toArray();
    // Exactly one total row, kept apart from the people. If it were listed among them it would
    // count as a ninth employee.
    QCOMPARE(sums.size(), 1);
    QCOMPARE(sums.at(0).toObject().value("values").toVariant().toStringList(), total);
    // The footer names nobody and holds no figure: left out, said by its row.
    QCOMPARE(sheet.value("wordRows").toArray(), QJsonArray{footer});
}

// Here the name column comes first, with no 序号 before it, so the labels of the total and of the
// signatures stand in the very column that names the people. The files differ in that column's
// title and in whether the labels are merged.
void PayslipWorkerTest::SheetWithoutIndexColumn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("differences");   // 上月差额 of 张三, 李四 and 合计
    QTest::addColumn<QString>("nameTitle");
    // Brackets mark a negative amount, so the values are -35.50, 0.00 and -23.50. The two below
    // them are the same amounts without that format.
    const QStringList shown{"(35.50)", "0.00", "(23.50)"};
    // Calc saves the bracketed format with [红色] as General.
    const QStringList calc{"-35.5", "0", "-23.5"};
    QTest::newRow("xlsx, 合计 merged in the 姓名 column") << "accounting_formats.xlsx" << shown << "姓  名";
    QTest::newRow("xls through Calc") << "accounting_formats.xls" << calc << "姓  名";
    QTest::newRow("合计 alone in the 姓名 column") << "accounting_formats_unmerged.xlsx" << shown << "姓  名";
    // The name column under the other titles payroll programs give it,
    // 合计 and 制表人 merged in it as under 姓名.
    QTest::newRow("员工姓名") << "accounting_formats_yuangong.xlsx" << shown << "员工姓名";
    QTest::newRow("员工姓名, xls through Calc") << "accounting_formats_yuangong.xls" << calc << "员工姓名";
    QTest::newRow("职工姓名") << "accounting_formats_zhigong.xlsx" << shown << "职工姓名";
    QTest::newRow("人员姓名") << "accounting_formats_renyuan.xlsx" << shown << "人员姓名";
    QTest::newRow("员 工 姓 名 spaced out") << "accounting_formats_spaced.xlsx" << shown << "员 工 姓 名";
}

// Titles spaced out, amounts in Chinese Excel's 会计专用 and 数值 formats,
// and the 合计 and 制表人 labels in the 姓名 column: read as the sheet shows
// them, the merged 合计 label included.
void PayslipWorkerTest::SheetWithoutIndexColumn()
{
    QFETCH(QString, file);
    QFETCH(QStringList, differences);
    QFETCH(QString, nameTitle);
    const QJsonObject answer = Run(QJsonObject{{"operation", "load"}, {"path", File(file)}});
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    const QJsonObject sheet = answer.value("result").toObject().value("sheets").toArray().at(0).toObject();
    QCOMPARE(sheet.value("headers").toVariant().toStringList(),
             QStringList({nameTitle, "邮　箱", "部  门", "基本工资", "岗位津贴", "绩效奖金", "应发合计", "养老保险",
                          "医疗保险", "失业保险", "住房公积金", "个人所得税", "扣款合计", "其他补扣", "上月差额",
                          "实发工资", "备  注"}));
    const QJsonArray entries = sheet.value("rows").toArray();
    QList<int> found;
    for (const QJsonValue &row : entries) {
        found.append(row.toObject().value("sourceRow").toInt());
        QCOMPARE(row.toObject().value("error").toString(), QString());
    }
    // Eight people from row 4 on. The total and the signatures further down are not among them,
    // although their labels stand in the name column.
    QCOMPARE(found, QList<int>({4, 5, 6, 7, 8, 9, 10, 11}));
    // Gives one row's texts by its place in the list, not by its worksheet row: values(0) is
    // worksheet row 4.
    const auto values = [&entries](int index) {
        return entries.at(index).toObject().value("values").toVariant().toStringList();
    };
    // 会计专用 shows zero as "-"; the tax's empty zero section shows nothing.
    QCOMPARE(values(0), QStringList({"张三", "zhangsan@example.com", "财务部", "5,000.00", "800.40", "2,045.11",
                                     "7,845.51", "400.00", "100.00", "25.00", "600.00", "125.58", "1,250.58", "-",
                                     differences.at(0), "6,559.43", ""}));
    // Columns 13 to 15: an ordinary negative amount with a minus, the difference under its
    // bracketed format, and the net pay.
    QCOMPARE(values(1).mid(13, 3), QStringList({"-200.00", differences.at(1), "6,519.21"}));
    QCOMPARE(values(2).at(16), QStringLiteral("含补发"));
    // Column 11 is the income tax. A zero is empty here because the format says so, and this is no
    // error: the loop above has found the row without one.
    QCOMPARE(values(3).mid(11, 1), QStringList({""}));
    QCOMPARE(values(6).mid(5, 1), QStringList({"-"}));
    const QJsonArray sums = sheet.value("sumRows").toArray();
    QCOMPARE(sums.size(), 1);
    // The label keeps its inner spaces and is read in spite of the merge. The sums again agree:
    // 65,732.66 - 12,408.96 - 288.80 - 23.50 = 53,011.40.
    QCOMPARE(sums.at(0).toObject().value("values").toVariant().toStringList(), QStringList({"合  计", "", "", "47,800.00", "5,300.40", "12,632.26", "65,732.66",
                                     "3,824.00", "956.00", "239.00", "5,736.00", "1653.96", "12,408.96", "-288.80",
                                     differences.at(2), "53,011.40", ""}));
    // 制表人： in the 姓名 column and 王芳 beside it: words alone, nobody.
    QCOMPARE(sheet.value("wordRows").toArray(), QJsonArray{14});
}

// The sheet's merge rule and the desktop's count of people read one rule
// for the cells that name nobody.
void PayslipWorkerTest::RowLabelsAsTheDesktopReadsThem()
{
    // Labels and near misses side by side: 合计 with spaces or a colon, signature labels with a name
    // after them, and words that merely begin with or contain a label, such as 合计部 or 待审核：. The
    // last ones put months before the total, among them one in full-width digits, and the same
    // months without a total.
    const QStringList texts{"合计", "合  计", "合计：", "总　计:", "小计", "制表人：", "制表", "审核人：李明", "复核:王五",
                            "合计部", "审核意见", "制表人王芳", "张复核", "待审核：", "王五", "合计合计", "累计",
                            "一季度合计", "1-3月合计", "2024年1-3月合计", "财务负责人：王强", "１３月合计", "1-3月"};
    // The expected values come from the desktop's own function and are not written down here. The
    // case holds the two rules together, so a change to one side has to be made on the other as
    // well.
    QJsonArray expected;
    for (const QString &text : texts)
        expected.append(IsTotalOrSignatureLabel(text));
    QProcess python;
    // The list goes over as one JSON argument and comes back as a list of true and false in the
    // same order, so one interpreter start covers it.
    python.start(kPython, {QStringLiteral("-B"), QStringLiteral("-c"),
                           AsModule("print(json.dumps([worker.is_row_label(t) for t in json.loads(sys.argv[2])]))\n"),
                           kScript, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson())});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    QCOMPARE(QJsonDocument::fromJson(python.readAllStandardOutput()).array(), expected);
}

// The rows fix the order of preference: a column titled just 姓名, then the first of the other name
// titles. A title that occurs twice at the deciding step leaves the choice open.
void PayslipWorkerTest::NameColumnAsThePageTakesIt_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("column");   // -1: the page asks
    QTest::newRow("姓名") << QStringList{"序号", "姓名", "邮箱"} << 1;
    QTest::newRow("姓名 and its English") << QStringList{"姓名", "姓名 Name", "邮箱"} << 0;
    QTest::newRow("姓名 after its English") << QStringList{"姓名 Name", "邮箱", "姓名"} << 2;
    // Spaces are not counted: 姓  名 is taken as 姓名 and so wins over 员工姓名, though that stands first.
    QTest::newRow("姓  名 spaced, and 员工姓名") << QStringList{"员工姓名", "姓  名", "邮箱"} << 1;
    QTest::newRow("no 姓名: the first name title") << QStringList{"姓名 Name", "邮箱", "员工姓名"} << 0;
    QTest::newRow("员工姓名 alone") << QStringList{"工号", "员工姓名", "邮箱"} << 1;
    QTest::newRow("two 姓名") << QStringList{"姓名", "邮箱", "姓名"} << -1;
    QTest::newRow("two 员工姓名") << QStringList{"员工姓名", "邮箱", "员工姓名"} << -1;
    QTest::newRow("no name title") << QStringList{"名字", "邮箱"} << -1;
}

// The script's name column is the page's: one rule in both.
void PayslipWorkerTest::NameColumnAsThePageTakesIt()
{
    QFETCH(QStringList, titles);
    QFETCH(int, column);
    // The desktop's rule is checked against the table first and the script's after it, so a
    // failure tells which of the two has moved.
    QCOMPARE(payroll::NameColumn(titles), column);
    QProcess python;
    // The script returns None where the choice is open. The body turns this into -1, the desktop's
    // value for the same thing; 0 would not do, since it is a valid column.
    python.start(kPython, {QStringLiteral("-B"), QStringLiteral("-c"),
                           AsModule("found = worker.name_column_of(json.loads(sys.argv[2]))\n"
                                    "print(-1 if found is None else found)\n"),
                           kScript, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(titles)).toJson())});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    QCOMPARE(python.readAllStandardOutput().trimmed().toInt(), column);
}

// The expected value is the header's index counted from 0, which here equals the number of rows
// above it.
void PayslipWorkerTest::HeaderRow_data()
{
    QTest::addColumn<QJsonArray>("rows");
    QTest::addColumn<int>("header");
    const QJsonArray titles{"序号", "姓名", "邮箱", "实发工资"};
    const QJsonArray person{"1", "张三", "zhang@example.com", "6594.93"};
    // Puts the given rows above one fixed header and one person. The parameter is copied first, so
    // lists used for several rows are not changed.
    const auto above = [&](const QJsonArray &preamble) {
        QJsonArray rows = preamble;
        rows.append(titles);
        rows.append(person);
        return rows;
    };
    QJsonArray lines;
    for (int i = 0; i < 9; ++i)
        lines.append(QJsonArray{QStringLiteral("说明%1").arg(i)});
    QTest::newRow("title and unit line") << above({QJsonArray{"工资表"}, QJsonArray{"编制单位：甲公司", "", "单位：元"}}) << 2;
    // Nine rows above put the header at index 9, the tenth row. It is still found there.
    QTest::newRow("nine lines above") << above(lines) << 9;
    // A tenth line moves the header to index 10, past the rows that are searched. The answer is
    // then 0, the first row, and not a sign that nothing was found.
    lines.append(QJsonArray{"说明9"});
    QTest::newRow("ten lines above: the first row") << above(lines) << 0;
    // A note that names the column is no header; a title holding 姓名 is.
    // (A lone row in bare braces would be taken for the preamble itself.)
    QTest::newRow("a note on names") << above(QJsonArray{QJsonArray{"注：姓名须与身份证一致"}}) << 1;
    // The header needs no further known titles: 员工姓名 and 邮箱 in a row are enough, under a title row
    // of a single cell.
    QTest::newRow("员工姓名") << QJsonArray{QJsonArray{"工资表"}, QJsonArray{"员工姓名", "邮箱"}, person} << 1;
    QTest::newRow("blank rows above") << above({QJsonArray{"", ""}, QJsonArray{"", ""}}) << 2;
}

// Where the table's header starts, the script as a module.
void PayslipWorkerTest::HeaderRow()
{
    QFETCH(QJsonArray, rows);
    QFETCH(int, header);
    QProcess python;
    // The script's cells are pairs of a text and an error. The body adds an empty error to each
    // text, so the rows here can be written as plain texts.
    python.start(kPython, {QStringLiteral("-B"), QStringLiteral("-c"),
                           AsModule("rows = [[(text, '') for text in row] for row in json.loads(sys.argv[2])]\n"
                                    "print(worker.header_row(rows))\n"),
                           kScript, QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    QCOMPARE(python.readAllStandardOutput().trimmed().toInt(), header);
}

// Small tables given as cells and merged ranges, without a workbook around them. The worksheet row
// number is the list index plus one, so a merge of [3, 0, 3, 1] covers the first two cells of
// worksheet row 4. The refused tables put the refusal text in the place of the headings and list
// no rows.
void PayslipWorkerTest::TableOf_data()
{
    QTest::addColumn<QJsonArray>("rows");   // cells: a text, or [text, error]
    QTest::addColumn<QJsonArray>("merges");   // [top, left, bottom, right], 0-based, inclusive
    QTest::addColumn<QStringList>("headers");   // or the refusal
    QTest::addColumn<QList<int>>("sourceRows");   // a sum row left out negated
    const QString merged = QStringLiteral("工资表含合并单元格，请整理为首行标题、一行一人后导入。");
    // The fifth column is empty throughout and is expected to be dropped. It is there so that a
    // merge over columns 3 and 4 has a second cell to cover.
    const QJsonArray header{"序号", "姓名", "邮箱", "备注", ""};
    const QJsonArray zhang{"1", "张三", "zhang@example.com", "含补发", ""};
    const QJsonArray li{"2", "李四", "li@example.com", "", ""};
    // The total row that many of the merge rows use as their fourth row, index 3.
    const QJsonArray total{"合计", "", "", "", ""};
    const QStringList three{"序号", "姓名", "邮箱", "备注"};
    // 备注 merged over two columns in a one-row header: the row below is
    // an employee's, not the titles of a group.
    QTest::newRow("备注 merged wide") << QJsonArray{header, zhang, li} << QJsonArray{QJsonArray{0, 3, 0, 4}} << three
                                    << QList<int>{2, 3};
    QJsonArray grouped{"序号", "姓名", "邮箱", "扣款", ""};
    // The title 扣款 covers columns 3 and 4, and the row below holds titles for both and nothing
    // elsewhere. That makes it a second heading row, so the first person is in row 3. In the row
    // before, the same merge stood over a person's row and made no group.
    QTest::newRow("group over its items")
        << QJsonArray{grouped, QJsonArray{"", "", "", "社保", "个税"}, QJsonArray{"1", "张三", "z@example.com", "1", "2"}}
        << QJsonArray{QJsonArray{0, 3, 0, 4}} << QStringList{"序号", "姓名", "邮箱", "扣款-社保", "扣款-个税"}
        << QList<int>{3};
    // Some exports name the groups in a row of their own above every title.
    const QJsonArray items{"序号", "姓名", "邮箱", "社保", "合计"};
    const QJsonArray withheld{"1", "张三", "z@example.com", "1", "2"};
    // The group row comes first and the name title stands in the second row. The group still has
    // to be found above the header, and 合计 becomes 扣款-合计 and is not left as a bare total.
    QTest::newRow("group above the titles")
        << QJsonArray{QJsonArray{"", "", "", "扣款", ""}, items, withheld} << QJsonArray{QJsonArray{0, 3, 0, 4}}
        << QStringList{"序号", "姓名", "邮箱", "扣款-社保", "扣款-合计"} << QList<int>{3};
    // The unit beside the group is no group title: 实发 keeps its plain name although 单位：元 stands
    // right above it.
    QTest::newRow("group above the titles, a unit beside it")
        << QJsonArray{QJsonArray{"", "", "", "扣款", "", "单位：元"}, QJsonArray{"序号", "姓名", "邮箱", "社保", "合计", "实发"},
                      QJsonArray{"1", "张三", "z@example.com", "1", "2", "3"}}
        << QJsonArray{QJsonArray{0, 3, 0, 4}} << QStringList{"序号", "姓名", "邮箱", "扣款-社保", "扣款-合计", "实发"}
        << QList<int>{3};
    const QStringList plainItems{"序号", "姓名", "邮箱", "社保", "合计"};
    // A merge over the full width is the sheet's title and names no group. Otherwise each heading
    // would begin with 工资表.
    QTest::newRow("title merged over the whole table")
        << QJsonArray{QJsonArray{"工资表", "", "", "", ""}, items, withheld} << QJsonArray{QJsonArray{0, 0, 0, 4}}
        << plainItems << QList<int>{3};
    // Merged over the same two columns as 扣款 above, and still no group, because what it holds is a
    // statement of the unit. The text decides here, not the shape of the merge.
    QTest::newRow("unit merged over the amounts")
        << QJsonArray{QJsonArray{"工资表", "", "", "单位：元", ""}, items, withheld} << QJsonArray{QJsonArray{0, 3, 0, 4}}
        << plainItems << QList<int>{3};
    // An error is content: its column stays, and wants a title.
    // The refusal names the title missing, or the header cell and its fault.
    const QString badHeader = QStringLiteral("首行含空标题或错误，请先补齐标题。");
    QTest::newRow("an error under no title")
        << QJsonArray{QJsonArray{"姓名", "邮箱", ""},
                      QJsonArray{"张三", "z@example.com", QJsonArray{"", "单元格错误或公式缺少缓存，请重新计算后保存"}}}
        << QJsonArray() << QStringList{badHeader + QStringLiteral("工作表“工资”的C列没有标题。")} << QList<int>();
    // E2 is the fifth column of the second worksheet row, index 1. The place has to be given in
    // the lower heading row, where the fault is, and not in the group's row above it.
    QTest::newRow("an error in the group's items")
        << QJsonArray{grouped, QJsonArray{"", "", "", "社保", QJsonArray{"#REF!", "单元格错误或公式缺少缓存，请重新计算后保存"}},
                      QJsonArray{"1", "张三", "z@example.com", "1", "2"}}
        << QJsonArray{QJsonArray{0, 3, 0, 4}}
        << QStringList{badHeader + QStringLiteral("工作表“工资”的标题单元格E2：单元格错误或公式缺少缓存，请重新计算后保存。")}
        << QList<int>();
    // The title row above the header does not move the column letter: the third cell of the header
    // is still C.
    QTest::newRow("a title missing past a title row")
        << QJsonArray{QJsonArray{"工资表", "", "", ""}, QJsonArray{"序号", "姓名", "", "邮箱"},
                      QJsonArray{"1", "张三", "8000", "z@example.com"}}
        << QJsonArray() << QStringList{badHeader + QStringLiteral("工作表“工资”的C列没有标题。")} << QList<int>();
    // A subtotal's label in 部门, 姓名 empty, is no person even without sums
    // (its 序号 the group's number).
    QTest::newRow("小计 in 部门")
        << QJsonArray{QJsonArray{"序号", "部门", "姓名", "邮箱"}, QJsonArray{"1", "财务部", "张三", "z@example.com"},
                      QJsonArray{"(一)", "财务部小计", "", ""}}
        << QJsonArray() << QStringList{"序号", "部门", "姓名", "邮箱"} << QList<int>{2, -3};
    // A subtotal's label in whatever cell, 姓名 empty, is no person.
    QTest::newRow("小计 in 备注")
        << QJsonArray{QJsonArray{"序号", "姓名", "邮箱", "备注"}, QJsonArray{"1", "张三", "z@example.com", ""},
                      QJsonArray{"(一)", "", "", "财务部小计"}}
        << QJsonArray() << QStringList{"序号", "姓名", "邮箱", "备注"} << QList<int>{2, -3};
    // The second workshop's heading worded otherwise almost throughout, its
    // names' column headed again over the pay: the same table going on.
    QTest::newRow("a heading again, worded otherwise")
        << QJsonArray{QJsonArray{"序号", "姓名", "部门", "实发工资", "邮箱"},
                      QJsonArray{"1", "张三", "一车间", "5000", "z@example.com"},
                      QJsonArray{"编号", "员工姓名", "所属部门", "实发工资（元）", "电子邮箱"},
                      QJsonArray{"2", "李四", "二车间", "4000", "l@example.com"}}
        << QJsonArray() << QStringList{"序号", "姓名", "部门", "实发工资", "邮箱"} << QList<int>{2, 4};
    // Bilingual titles: 姓名 Name is the name column, so a merged 合计 below
    // is a label's.
    QTest::newRow("姓名 Name and a merged 合计")
        << QJsonArray{QJsonArray{"序号 No.", "姓名 Name", "邮箱 Email", "备注", ""}, zhang, li, total}
        << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{"序号 No.", "姓名 Name", "邮箱 Email", "备注"}
        << QList<int>{2, 3, -4};
    QTest::newRow("Name/姓名 and a merged 合计")
        << QJsonArray{QJsonArray{"序号", "Name/姓名", "邮箱", "备注", ""}, zhang, li, total}
        << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{"序号", "Name/姓名", "邮箱", "备注"}
        << QList<int>{2, 3, -4};
    // An English name in full-width parentheses is accepted as well, just as the spaced and the
    // slashed forms above.
    QTest::newRow("员工姓名（Employee Name） and a merged 合计")
        << QJsonArray{QJsonArray{"序号", "员工姓名（Employee Name）", "邮箱", "备注", ""}, zhang, li, total}
        << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{"序号", "员工姓名（Employee Name）", "邮箱", "备注"}
        << QList<int>{2, 3, -4};
    // English that is no name leaves the column unknown: the merge refused.
    QTest::newRow("姓名 ID and a merged 合计")
        << QJsonArray{QJsonArray{"序号", "姓名 ID", "邮箱", "备注", ""}, zhang, li, total}
        << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{merged} << QList<int>();
    QTest::newRow("titles with spaces around them")
        << QJsonArray{QJsonArray{"序号", " 姓名", "邮箱　", "备注", ""}, zhang} << QJsonArray() << three << QList<int>{2};
    QTest::newRow("a blank row before the header")
        << QJsonArray{QJsonArray{"", "", "", "", ""}, header, zhang} << QJsonArray() << three << QList<int>{3};
    // A unit written past the table's columns belongs to the title.
    QTest::newRow("unit past the table")
        << QJsonArray{QJsonArray{"工资表", "", "", "", "单位：元"}, header, zhang} << QJsonArray() << three << QList<int>{3};
    // Merges in employees' rows stand for one cell each: refused.
    QTest::newRow("备注 merged wide in the first employee's row")
        << QJsonArray{header, zhang, li} << QJsonArray{QJsonArray{1, 3, 1, 4}} << QStringList{merged} << QList<int>();
    // The range starts in a person's row, index 2, and ends in the total's. Touching one person's
    // row is enough for the refusal, even though the other half lies in a label's row.
    QTest::newRow("备注 merged over the last employee and 合计")
        << QJsonArray{header, zhang, li, total} << QJsonArray{QJsonArray{2, 3, 3, 3}} << QStringList{merged}
        << QList<int>();
    // The base case of the allowed merge, with the plain title 姓名. The rows with other name titles
    // are to behave like this one.
    QTest::newRow("合计 merged over 序号 and 姓名")
        << QJsonArray{header, zhang, li, total} << QJsonArray{QJsonArray{3, 0, 3, 1}} << three << QList<int>{2, 3, -4};
    // Without one 姓名 column no merge below the header can be told a
    // label's.
    QJsonArray twoNames{"序号", "姓名", "邮箱", "姓名", ""};
    QTest::newRow("two 姓名 columns and a merged 合计")
        << QJsonArray{twoNames, zhang, li, total} << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{merged}
        << QList<int>();
    QTest::newRow("员工姓名 and a merged 合计")
        << QJsonArray{QJsonArray{"序号", "员工姓名", "邮箱", "备注", ""}, zhang, li, total}
        << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{"序号", "员工姓名", "邮箱", "备注"} << QList<int>{2, 3, -4};
    QTest::newRow("职 工 姓 名 and a merged 合计")
        << QJsonArray{QJsonArray{"序号", "职 工 姓 名", "邮箱", "备注", ""}, zhang, li, total}
        << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{"序号", "职 工 姓 名", "邮箱", "备注"} << QList<int>{2, 3, -4};
    // Two name columns: the one titled 姓名, else the first; two of one
    // title leave it open.
    QTest::newRow("姓名 and 员工姓名 and a merged 合计")
        << QJsonArray{QJsonArray{"序号", "姓名", "邮箱", "员工姓名", ""}, zhang, li, total}
        << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{"序号", "姓名", "邮箱", "员工姓名"} << QList<int>{2, 3, -4};
    QTest::newRow("姓名 Name and 姓名 and a merged 合计")
        << QJsonArray{QJsonArray{"序号", "姓名 Name", "邮箱", "姓名", ""}, zhang, li, total}
        << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{"序号", "姓名 Name", "邮箱", "姓名"} << QList<int>{2, 3, -4};
    QTest::newRow("姓名 Name and 员工姓名 and a merged 合计")
        << QJsonArray{QJsonArray{"序号", "姓名 Name", "邮箱", "员工姓名", ""}, zhang, li, total}
        << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{"序号", "姓名 Name", "邮箱", "员工姓名"}
        << QList<int>{2, 3, -4};
    QTest::newRow("two 员工姓名 and a merged 合计")
        << QJsonArray{QJsonArray{"序号", "员工姓名", "邮箱", "员工姓名", ""}, zhang, li, total}
        << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{merged} << QList<int>();
    // Headings of any depth are named by their path.
    const QJsonArray top{"序号", "姓名", "应发工资", "", "", "", "邮箱"};
    const QJsonArray middle{"", "", "固定工资", "", "绩效工资", "应发合计", ""};
    const QJsonArray bottom{"", "", "基本工资", "岗位工资", "", "", ""};
    const QJsonArray paid{"1", "张三", "5000", "800", "1200", "7000", "z@example.com"};
    const QStringList paths{"序号", "姓名", "应发工资-固定工资-基本工资", "应发工资-固定工资-岗位工资", "应发工资-绩效工资",
                            "应发工资-应发合计", "邮箱"};
    // Just the two group ranges. The next variable starts from a copy of these and adds the single
    // titles that are merged downwards.
    const QJsonArray groups{QJsonArray{0, 2, 0, 5}, QJsonArray{1, 2, 1, 3}};
    QJsonArray mergedDown = groups;
    // The remaining titles, each one column wide and reaching down to row 2. append adds each
    // range as one element, so mergedDown stays a list of ranges.
    for (const QJsonArray &single : {QJsonArray{0, 0, 2, 0}, QJsonArray{0, 1, 2, 1}, QJsonArray{1, 4, 2, 4},
                                     QJsonArray{1, 5, 2, 5}, QJsonArray{0, 6, 2, 6}})
        mergedDown.append(single);
    QTest::newRow("three heading rows, singles merged down")
        << QJsonArray{top, middle, bottom, paid} << mergedDown << paths << QList<int>{4};
    // The same headings without the downward merges: the empty cells under 序号 or 邮箱 must not be
    // taken for titles that are absent, and the third heading row must not be taken for a person.
    QTest::newRow("three heading rows, singles on top") << QJsonArray{top, middle, bottom, paid} << groups << paths
                                                        << QList<int>{4};
    // The groups in rows of their own above the titles, 姓名 among these.
    QTest::newRow("two group rows above the titles")
        << QJsonArray{QJsonArray{"", "", "应发工资", "", "", ""}, QJsonArray{"", "", "固定工资", "", "绩效工资", ""},
                      QJsonArray{"序号", "姓名", "基本工资", "岗位工资", "", "邮箱"},
                      QJsonArray{"1", "张三", "5000", "800", "1200", "z@example.com"}}
        << QJsonArray{QJsonArray{0, 2, 0, 4}, QJsonArray{1, 2, 1, 3}, QJsonArray{1, 4, 2, 4}}
        << QStringList{"序号", "姓名", "应发工资-固定工资-基本工资", "应发工资-固定工资-岗位工资", "应发工资-绩效工资", "邮箱"}
        << QList<int>{4};
    // 名字 is not among the recognised name titles. The table would load without a merge, but with
    // one below the header there is no telling whose row it is in, so it is refused.
    QTest::newRow("no 姓名 column and a merged 合计")
        << QJsonArray{QJsonArray{"序号", "名字", "邮箱", "备注", ""}, zhang, li, total}
        << QJsonArray{QJsonArray{3, 0, 3, 1}} << QStringList{merged} << QList<int>();
}

// One sheet's header and rows from its cells and merged ranges, the script
// as a module.
void PayslipWorkerTest::TableOf()
{
    QFETCH(QJsonArray, rows);
    QFETCH(QJsonArray, merges);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, sourceRows);
    QProcess python;
    // A cell given as a plain text gets an empty error, one given as a pair is used as it is. The
    // merge message is passed in by the caller, here the one for xlsx. Total rows are appended
    // with their numbers negated, so they come after the people wherever they stand in the sheet,
    // and one list of integers shows both. A refusal is returned in place of the headings, and the
    // answer is written as bytes of plain ASCII JSON, free of the terminal's encoding.
    python.start(kPython, {QStringLiteral("-B"), QStringLiteral("-c"),
                           AsModule("rows = [[(c, '') if isinstance(c, str) else tuple(c) for c in row]\n"
                                    "        for row in json.loads(sys.argv[2])]\n"
                                    "merges = [tuple(m) for m in json.loads(sys.argv[3])]\n"
                                    "try:\n"
                                    "    table = worker.table_of('工资', rows, merges, worker.XLSX_MERGED)\n"
                                    "    answer = {'headers': table['headers'],\n"
                                    "              'rows': [row['sourceRow'] for row in table['rows']]\n"
                                    "                      + [-row['sourceRow'] for row in table['sumRows']]}\n"
                                    "except worker.Refusal as refusal:\n"
                                    "    answer = {'headers': [str(refusal)], 'rows': []}\n"
                                    "sys.stdout.buffer.write(json.dumps(answer).encode())\n"),
                           kScript, QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)),
                           QString::fromUtf8(QJsonDocument(merges).toJson(QJsonDocument::Compact))});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject answer = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QCOMPARE(answer.value("headers").toVariant().toStringList(), headers);
    QList<int> found;
    for (const QJsonValue &row : answer.value("rows").toArray())
        found.append(row.toInt());
    QCOMPARE(found, sourceRows);
}

// Each row says which worksheet rows are people and which are words alone. A row may be in neither
// list.
void PayslipWorkerTest::RowsOfWordsAreNobody_data()
{
    QTest::addColumn<QJsonArray>("rows");   // under the header 序号 | 姓名 | 部门 | 实发工资 | 邮箱
    QTest::addColumn<QList<int>>("people");   // source rows listed
    QTest::addColumn<QList<int>>("words");   // source rows left out as words alone
    const QJsonArray header{"序号", "姓名", "部门", "实发工资", "邮箱"};
    const QJsonArray zhang{"1", "张三", "一车间", "5,000.00", "z@example.com"};
    const QJsonArray li{"2", "李四", "二车间", "4,000.00", "l@example.com"};
    // Row 3 is the second workshop's title and row 4 its repeated heading. The title is reported
    // among the words and the heading is not reported at all, so the people are in rows 2 and 5.
    QTest::newRow("the next workshop's title over its heading")
        << QJsonArray{header, zhang, QJsonArray{"某公司2025年1月工资表（二车间）", "", "", "", ""}, header, li}
        << QList<int>{2, 5} << QList<int>{3};
    QTest::newRow("a remark and the signatures under the table")
        << QJsonArray{header, zhang, li, QJsonArray{"备注：本月社保按2024年度基数扣缴。", "", "", "", ""},
                      QJsonArray{"制表：杜娟", "", "审核：郑凯", "", "批准：陶明"}}
        << QList<int>{2, 3} << QList<int>{4, 5};
    // The date stands in the pay column, yet it is words and no figure. If its digits counted as
    // an amount, the row would be listed as a person without a name.
    QTest::newRow("the signing date alone")
        << QJsonArray{header, zhang, QJsonArray{"", "", "", "2025年1月31日", ""}} << QList<int>{2} << QList<int>{3};
    QTest::newRow("制表人： in the 姓名 column, who beside it")
        << QJsonArray{header, zhang, QJsonArray{"", "制表人：", "王芳", "", ""}} << QList<int>{2} << QList<int>{3};
    // A row with a figure or an address is somebody's, its name missing.
    QTest::newRow("no name, a figure") << QJsonArray{header, zhang, QJsonArray{"2", "", "二车间", "", ""}}
                                       << QList<int>{2, 3} << QList<int>();
    QTest::newRow("no name, an address") << QJsonArray{header, zhang, QJsonArray{"", "", "", "", "l@example.com"}}
                                         << QList<int>{2, 3} << QList<int>();
    // The name column alone is filled with something that is no label, so it is a person without
    // further data.
    QTest::newRow("a name alone") << QJsonArray{header, zhang, QJsonArray{"", "王五", "", "", ""}} << QList<int>{2, 3}
                                  << QList<int>();
}

// Rows of words alone between and under the people (a title, a remark,
// the signatures) name nobody: left out of the rows, named by their rows.
void PayslipWorkerTest::RowsOfWordsAreNobody()
{
    QFETCH(QJsonArray, rows);
    QFETCH(QList<int>, people);
    QFETCH(QList<int>, words);
    QProcess python;
    // No merged ranges are passed, so whatever is left out here is left out by the content of the
    // cells.
    python.start(kPython, {QStringLiteral("-B"), QStringLiteral("-c"),
                           AsModule("rows = [[(c, '') for c in row] for row in json.loads(sys.argv[2])]\n"
                                    "table = worker.table_of('工资', rows, [], worker.XLSX_MERGED)\n"
                                    "answer = {'rows': [row['sourceRow'] for row in table['rows']],\n"
                                    "          'words': table['wordRows']}\n"
                                    "sys.stdout.buffer.write(json.dumps(answer).encode())\n"),
                           kScript, QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject answer = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // Turns a JSON list into integers so that both lists can be compared in the form the data rows
    // use.
    const auto numbers = [](const QJsonValue &list) {
        QList<int> out;
        for (const QJsonValue &value : list.toArray())
            out << value.toInt();
        return out;
    };
    QCOMPARE(numbers(answer.value("rows")), people);
    QCOMPARE(numbers(answer.value("words")), words);
}

// Each row is a value, a format code and the text to be shown, or the refusal's text in its place.
// The two refusals are kept apart: one for sections that cannot be chosen by the sign alone, one
// for symbols that are not shown.
void PayslipWorkerTest::NumberFormats_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");   // or the refusal
    // Four sections, split by semicolons: positive, negative, zero and text. An underscore leaves
    // room as wide as the next character, and an asterisk fills the cell with it; neither belongs
    // in the text. So 1234.5 gives 1,234.50 without spaces, and a zero gives the quoted dash.
    const QString accounting = QStringLiteral("_ * #,##0.00_ ;_ * -#,##0.00_ ;_ * \"-\"??_ ;_ @_ ");
    const QString sections = QStringLiteral("存在分段数字格式，请先转为普通数字格式或文本后导入。");
    const QString unsupported = QStringLiteral("存在不支持的数字显示格式，请将该列转换为文本或普通数字格式后重试。");
    QTest::newRow("会计专用, positive") << QJsonValue(1234.5) << accounting << "1,234.50";
    QTest::newRow("会计专用, negative") << QJsonValue(-1234.5) << accounting << "-1,234.50";
    QTest::newRow("会计专用, zero") << QJsonValue(0) << accounting << "-";
    QTest::newRow("会计专用, text") << QJsonValue("含补发") << accounting << "含补发";
    QTest::newRow("会计专用 with ¥") << QJsonValue(1234.5)
                                     << QStringLiteral("_ ¥* #,##0.00_ ;_ ¥* -#,##0.00_ ;_ ¥* \"-\"??_ ;_ @_ ")
                                     << "¥1,234.50";
    // The tag in brackets holds the currency sign and a locale; just the sign is shown. A colour
    // in brackets, as in the second section, is left out entirely.
    QTest::newRow("currency tag") << QJsonValue(1234.5) << "[$¥-804]#,##0.00;[Red][$¥-804]-#,##0.00" << "¥1,234.50";
    QTest::newRow("会计专用 as Calc saves it, zero") << QJsonValue(0)
                                                     << QStringLiteral("_ * #,##0.00_ ;_ * \\-#,##0.00_ ;_ * \\-??_ ;_ @_ ")
                                                     << "-";
    QTest::newRow("red negative") << QJsonValue(-1234.5) << "#,##0.00;[Red]-#,##0.00" << "-1,234.50";
    QTest::newRow("red negative as Calc saves it") << QJsonValue(-1234.5) << "#,##0.00;[RED]\\-#,##0.00"
                                                   << "-1,234.50";
    QTest::newRow("bracketed negative") << QJsonValue(-1234.5) << "#,##0.00_);[红色]\\(#,##0.00\\)" << "(1,234.50)";
    QTest::newRow("bracketed, positive") << QJsonValue(1234.5) << "#,##0.00_);[红色]\\(#,##0.00\\)" << "1,234.50";
    QTest::newRow("two sections, zero takes the first") << QJsonValue(0) << "0.00_);[Color 10]\\(0.00\\)" << "0.00";
    // The negative section decides about the sign itself. As it writes none here, -5 shows as
    // 5.00, and adding a minus would differ from the sheet. With a single section, as in the next
    // row, the minus is put in front of everything, the currency sign included.
    QTest::newRow("negative section adds no minus") << QJsonValue(-5) << "0.00;0.00" << "5.00";
    QTest::newRow("one section, minus in front") << QJsonValue(-5) << "\"¥\"#,##0.00" << "-¥5.00";
    // The third section is present but empty, so a zero shows nothing. This differs from a code
    // with just two sections, where a zero takes the first.
    QTest::newRow("empty zero section") << QJsonValue(0) << "0.00;-0.00;;@" << "";
    QTest::newRow("empty zero section, negative") << QJsonValue(-3) << "0.00;-0.00;;@" << "-3.00";
    QTest::newRow("zero section's text") << QJsonValue(0) << "#,##0.00;-#,##0.00;\"零\"" << "零";
    QTest::newRow("text section") << QJsonValue("王五") << "0;-0;0;\"备注：\"@" << "备注：王五";
    QTest::newRow("General in sections") << QJsonValue(-2.5) << "G/通用格式;[红色]-G/通用格式" << "-2.5";
    QTest::newRow("zeros only, a fraction") << QJsonValue(7.5) << "000" << "7.5";
    QTest::newRow("optional decimals") << QJsonValue(1.5) << "0.0#" << "1.5";
    // The comma after the last digit divides by a thousand: 1234567 becomes 1234.567, which rounds
    // to 1,235 before the unit is added. The comma inside the digits is the usual grouping.
    QTest::newRow("thousands") << QJsonValue(1234567) << "#,##0,\"千\"" << "1,235千";
    // The exclamation mark escapes the point, so it is a character placed among the digits and no
    // decimal point. The number is not divided: 12345678 has its last four digits set behind the
    // point, 1234.5678.
    QTest::newRow("万 by an escaped point") << QJsonValue(12345678) << "0!.0000\"万\"" << "1234.5678万";
    QTest::newRow("colour by number, as Excel writes it") << QJsonValue(-5) << "0.00;[Color10]-0.00" << "-5.00";
    QTest::newRow("General in lower case") << QJsonValue(2.5) << "general" << "2.5";
    QTest::newRow("General and a unit") << QJsonValue(2.5) << "G/通用格式\"元\"" << "2.5元";
    QTest::newRow("a space before the unit") << QJsonValue(1234.5) << "#,##0.00 \"元\"" << "1,234.50 元";
    // Rounded half up from the 15 digits the sheet holds (10.004999999999999).
    QTest::newRow("half up from 15 digits") << QJsonValue(10.135 - 0.13) << "0.00" << "10.01";
    QTest::newRow("number in a text cell") << QJsonValue(1234.5) << "@" << "1234.5";
    QTest::newRow("text, three sections") << QJsonValue("含补发") << "#,##0.00;-#,##0.00;\"零\"" << "含补发";
    QTest::newRow("text with a caption") << QJsonValue("王五") << "\"姓名：\"@" << "姓名：王五";
    // The fourth section has no place for the text. The text is shown all the same, and the
    // section's digit is not.
    QTest::newRow("text, fourth section of digits") << QJsonValue("王五") << "0;-0;0;0" << "王五";
    QTest::newRow("text under a date format") << QJsonValue("待定") << "yyyy-mm-dd" << "待定";
    QTest::newRow("section by a condition") << QJsonValue(5) << "[>=1000]#,##0.00;0.00" << sections;
    // There are two sections and the second is for text, so it cannot serve as the negative one.
    // The value is refused instead of being shown by a section that was not meant for it.
    QTest::newRow("negative number in a text section") << QJsonValue(-5) << "0.00;@" << sections;
    QTest::newRow("date in a section") << QJsonValue(46000) << "yyyy-mm-dd;@" << sections;
    QTest::newRow("five sections") << QJsonValue(5) << "0;0;0;@;0" << sections;
    QTest::newRow("exponent") << QJsonValue(5) << "0.00E+00" << unsupported;
    QTest::newRow("fraction") << QJsonValue(1.5) << "# ?/?" << unsupported;
    // Formats a spreadsheet would show otherwise than a guess: refused.
    QTest::newRow("General among digits") << QJsonValue(5) << "0G/通用格式" << unsupported;
    QTest::newRow("a comma without digits") << QJsonValue(5) << "\"共\"," << unsupported;
    QTest::newRow("a comma before the digits") << QJsonValue(5) << ",0" << unsupported;
    QTest::newRow("percent among digits") << QJsonValue(0.05) << "0%0" << unsupported;
    QTest::newRow("grouping and a literal among digits") << QJsonValue(12345) << "#,##0\"-\"00" << unsupported;
}

// The display rule itself, the script as a module: each section of a
// format as a spreadsheet program shows it.
void PayslipWorkerTest::NumberFormats()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QProcess python;
    // QJsonDocument writes arrays and objects but no bare value. The value is therefore wrapped in
    // an array and the brackets are cut off again: [1234.5] becomes 1234.5. A text keeps its
    // quotes this way, so the script receives a string and not a number. Format and refusal travel
    // as plain arguments and text.
    python.start(kPython, {QStringLiteral("-B"), QStringLiteral("-c"),
                           AsModule("try:\n"
                                    "    text = worker.display_text(json.loads(sys.argv[2]), sys.argv[3])\n"
                                    "except worker.Refusal as refusal:\n"
                                    "    text = str(refusal)\n"
                                    "sys.stdout.buffer.write(json.dumps(text).encode())\n"),
                           kScript, QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)
                                                          .mid(1).chopped(1)),
                           format});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    // The same step in reverse: the answer is a bare JSON string, and the brackets around it make
    // it an array that the parser accepts.
    QCOMPARE(QJsonDocument::fromJson("[" + python.readAllStandardOutput() + "]").array().at(0).toString(), text);
}

// Which formats show a date: built-in ones by id, any other by the letters
// of its code outside quoted words, escapes and brackets.
void PayslipWorkerTest::DateFormats_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("date");
    // The code is General in these rows, so a true answer can come from the id alone. Many of the
    // ids are the edges of the date ranges; the next loop has their neighbours, such as 13 beside
    // 14, 23 beside 22 and 59 beside 58.
    for (int id : {14, 22, 27, 31, 36, 45, 46, 47, 50, 57, 58})
        QTest::newRow(qPrintable(QStringLiteral("built-in %1").arg(id))) << id << QStringLiteral("General") << true;
    for (int id : {0, 2, 4, 10, 13, 23, 26, 37, 44, 48, 49, 59})
        QTest::newRow(qPrintable(QStringLiteral("built-in %1").arg(id))) << id << QStringLiteral("General") << false;
    // The id 164 is none of the built-in ones above, so here the code alone has to decide. Letters
    // count as date fields just outside quotes, escapes and brackets: the m in m"月个税" does, the
    // one in 0\m\d does not.
    const auto code = [](const char *name, const char *text, bool date) {
        QTest::newRow(name) << 164 << QString::fromUtf8(text) << date;
    };
    code("month before quoted words", "m\"月个税\"", true);
    code("year and month in quotes", "yyyy\"年\"m\"月\"", true);
    code("locale tag", "[$-804]yyyy\"年\"m\"月\"d\"日\"", true);
    code("upper case", "YYYY-MM-DD", true);
    code("elapsed hours", "[h]:mm", true);
    code("seconds alone", "ss", true);
    code("month only in quotes", "0\"月\"", false);
    code("English words in quotes", "0\" days\"", false);
    code("escaped letters", "0\\m\\d", false);
    code("padding of an m", "0_m", false);
    code("colour", "[Red]0.00", false);
    code("General", "General", false);
    code("Chinese General", "G/通用格式", false);
    code("yuan", "#,##0.00\"元\"", false);
    code("text", "@", false);
}

void PayslipWorkerTest::DateFormats()
{
    QFETCH(int, id);
    QFETCH(QString, code);
    QFETCH(bool, date);
    QProcess python;
    python.start(kPython, {QStringLiteral("-B"), QStringLiteral("-c"),
                           AsModule("print(worker.is_date_format(int(sys.argv[2]), sys.argv[3]))\n"), kScript,
                           QString::number(id), code});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    // Compares the printed form of a Python bool, so a function that returned None or a match
    // object instead would fail as well.
    QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray(date ? "True" : "False"));
}

// A date heading as the sheet shows it under its format; a code this
// reader does not show gives none (the heading is then the date's text).
void PayslipWorkerTest::DateHeadings_data()
{
    QTest::addColumn<QString>("value");   // ISO date, time or date and time
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");   // "-" for none
    const auto row = [](const char *name, const char *value, const char *code, const char *shown) {
        QTest::newRow(name) << QString::fromUtf8(value) << QString::fromUtf8(code) << QString::fromUtf8(shown);
    };
    row("month and quoted words", "2024-01-01", "m\"月个税\"", "1月个税");
    row("two-digit month", "2024-02-01", "mm\"月\"", "02月");
    row("year and month (57)", "2024-12-01", "yyyy\"年\"m\"月\"", "2024年12月");
    row("day (31)", "2016-03-14", "yyyy\"年\"m\"月\"d\"日\"", "2016年3月14日");
    row("slashes (14)", "2024-01-05", "yyyy/m/d", "2024/1/5");
    row("two-digit year", "2024-01-05", "yy-mm-dd", "24-01-05");
    row("locale tag", "2024-01-05", "[$-804]yyyy\"年\"m\"月\"", "2024年1月");
    row("escaped words", "2024-01-05", "m\\月d\\日", "1月5日");
    // The Chinese weekday in full. 5 January 2024 was a Friday.
    row("weekday", "2024-01-05", "aaaa", "星期五");
    // mm is minutes when it follows an hour field, so 09:05 gives 05 here. In the next row it is
    // the seconds after it that make it minutes. Anywhere else it is the month, as in the second
    // row.
    row("minutes after hours (32)", "09:05:00", "h\"时\"mm\"分\"", "9时05分");
    row("minutes before seconds", "09:05:07", "mm:ss", "05:07");
    // With a marker for morning and afternoon the hour is counted to twelve: 14:30 shows as 2.
    // Half past midnight in the next row becomes 12:30 AM, not 0:30.
    row("afternoon (34)", "14:30:00", "上午/下午h\"时\"mm\"分\"", "下午2时30分");
    row("PM", "2024-01-05T00:30:00", "h:mm AM/PM", "12:30 AM");
    row("date and time", "2024-01-05T14:30:00", "yyyy-mm-dd hh:mm:ss", "2024-01-05 14:30:00");
    // From here on the codes give none: names of months, numerals in Chinese characters, elapsed
    // hours, and a date asked of a value that is just a time. No guess is made for them, and the
    // caller falls back to the date's full text.
    row("month name", "2024-01-05", "mmmm", "-");
    row("Chinese numerals", "2024-01-05", "[DBNum1]m\"月\"", "-");
    row("elapsed time", "09:05:00", "[h]:mm", "-");
    row("a date field of a time", "09:05:00", "yyyy-mm-dd", "-");
}

void PayslipWorkerTest::DateHeadings()
{
    QFETCH(QString, value);
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QProcess python;
    // The length tells the kinds of value apart: a time such as 09:05:00 has eight characters, a
    // date ten, a date with a time more. A date alone is read as midnight of that day. None is
    // printed as a dash, which none of the shown texts consists of.
    python.start(kPython, {QStringLiteral("-B"), QStringLiteral("-c"),
                           AsModule("import datetime\n"
                                    "text = sys.argv[2]\n"
                                    "value = datetime.time.fromisoformat(text) if len(text) == 8 else "
                                    "datetime.datetime.fromisoformat(text)\n"
                                    "shown = worker.date_shown(value, sys.argv[3])\n"
                                    "sys.stdout.buffer.write(('-' if shown is None else shown).encode())\n"),
                           kScript, value, code});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()), shown);
}

// The path in a request is just the file's name; the case completes it with the folder. The
// expected texts are compared in full, so they also fix which of several possible reasons is told
// first.
void PayslipWorkerTest::Refusals_data()
{
    QTest::addColumn<QJsonObject>("request");
    QTest::addColumn<QString>("error");
    QTest::newRow("merged") << QJsonObject{{"operation", "load"}, {"path", "merged.xlsx"}}
                            << "工资表含合并单元格，请整理为首行标题、一行一人后导入。";
    QTest::newRow("merged, plain package") << QJsonObject{{"operation", "load"}, {"path", "plain_merged.xlsx"}}
                                           << "工资表含合并单元格，请整理为首行标题、一行一人后导入。";
    // One 部门 cell over two employees would stand for the first only.
    QTest::newRow("department merged over employees")
        << QJsonObject{{"operation", "load"}, {"path", "accounting_departments.xlsx"}}
        << "工资表含合并单元格，请整理为首行标题、一行一人后导入。";
    // The same table as an xls is refused by another text, which names the merge together with the
    // other limits of the format.
    QTest::newRow("department merged over employees, xls")
        << QJsonObject{{"operation", "load"}, {"path", "accounting_departments.xls"}}
        << "工资表须首行标题、一行一人，最多1000人、200列，不含合并单元格。";
    QTest::newRow("empty header") << QJsonObject{{"operation", "load"}, {"path", "empty_header.xlsx"}}
                                  << "首行含空标题或错误，请先补齐标题。工作表“工资”的B列没有标题。";
    // The message has three parts: the general one, the place, here cell F1, and the fault of the
    // number format. It joins a refusal known from NumberFormats to the heading it was met in.
    QTest::newRow("heading under a format not shown")
        << QJsonObject{{"operation", "load"}, {"path", "heading_format.xlsx"}}
        << "首行含空标题或错误，请先补齐标题。工作表“工资”的标题单元格F1：存在不支持的数字显示格式，"
           "请将该列转换为文本或普通数字格式后重试。";
    QTest::newRow("not a workbook") << QJsonObject{{"operation", "load"}, {"path", "notes.txt"}}
                                    << "请选择20MB以内的 .xls 或 .xlsx 工资表。";
    // Tables that programs save under .xls, and workbooks under the other
    // extension: told as what they are, not as a failed formula check.
    const QString notXls = QStringLiteral(
        "该 .xls 文件不是 Excel 工作簿，而是网页或文本表格（软件导出常见），请用 Excel 或 WPS 打开后另存为 .xlsx 再导入。");
    QTest::newRow("HTML table as .xls") << QJsonObject{{"operation", "load"}, {"path", "html_export.xls"}} << notXls;
    QTest::newRow("GBK text as .xls") << QJsonObject{{"operation", "load"}, {"path", "text_export.xls"}} << notXls;
    QTest::newRow("UTF-16 text as .xls") << QJsonObject{{"operation", "load"}, {"path", "unicode_text.xls"}} << notXls;
    const QString notXlsx = QStringLiteral(
        "该 .xlsx 文件不是 Excel 工作簿，而是网页或文本表格（软件导出常见），请用 Excel 或 WPS 打开后另存为 .xlsx 再导入。");
    QTest::newRow("HTML table as .xlsx") << QJsonObject{{"operation", "load"}, {"path", "html_export.xlsx"}} << notXlsx;
    QTest::newRow("GBK text as .xlsx") << QJsonObject{{"operation", "load"}, {"path", "text_export.xlsx"}} << notXlsx;
    // The content decides what the file is, the name just what is said about it. Here renaming is
    // enough, so the message asks for that and not for saving again.
    QTest::newRow("xlsx named .xls") << QJsonObject{{"operation", "load"}, {"path", "xlsx_named.xls"}}
                                     << "该文件实为 .xlsx 工作簿，请将扩展名改为 .xlsx 后导入。";
    QTest::newRow("xls named .xlsx") << QJsonObject{{"operation", "load"}, {"path", "xls_named.xlsx"}}
                                     << "该 .xlsx 文件已加密或实为 .xls 工作簿：请先取消打开密码，或将扩展名改为 .xls 后导入。";
    const QString ods = QStringLiteral(
        "该文件是 OpenDocument 表格（.ods），不是 Excel 工作簿：请用 WPS、LibreOffice 或 Excel 打开后另存为 .xlsx 再导入。");
    QTest::newRow("ods named .xls") << QJsonObject{{"operation", "load"}, {"path", "ods_named.xls"}} << ods;
    QTest::newRow("ods named .xlsx") << QJsonObject{{"operation", "load"}, {"path", "ods_named.xlsx"}} << ods;
    QTest::newRow("archive named .xlsx") << QJsonObject{{"operation", "load"}, {"path", "zip_named.xlsx"}}
                                         << "该文件是压缩包或其他文档，不是 Excel 工作簿：请选择工资表本身，或用 Excel 或 WPS "
                                            "打开后另存为 .xlsx 再导入。";
    // Broken copies are told as broken, not as a failed formula check.
    const QString damaged = QStringLiteral("该 .xls 文件已损坏、不完整或设有打开密码，无法作为 Excel 工作簿读取：请用 "
                                           "Excel 或 WPS 打开核对（取消打开密码）后另存，或重新导出工资表后导入。");
    const QString empty = QStringLiteral("该工资表文件为空（0 字节），请重新保存或导出工资表后导入。");
    QTest::newRow("xls cut in half") << QJsonObject{{"operation", "load"}, {"path", "xls_truncated.xls"}} << damaged;
    QTest::newRow("xls header sector only") << QJsonObject{{"operation", "load"}, {"path", "xls_header_only.xls"}}
                                            << damaged;
    const QString damagedXlsx = QStringLiteral("该 .xlsx 文件已损坏或不完整（常见于下载或复制中断），无法作为 Excel 工作簿读取："
                                               "请用 Excel 或 WPS 打开核对后另存，或重新导出工资表后导入。");
    QTest::newRow("xlsx cut in half") << QJsonObject{{"operation", "load"}, {"path", "xlsx_truncated.xlsx"}}
                                      << damagedXlsx;
    QTest::newRow("xlsx cut in half, named .xls")
        << QJsonObject{{"operation", "load"}, {"path", "xlsx_truncated.xls"}}
        << "该 .xls 文件实为 .xlsx 工作簿，但已损坏或不完整（常见于下载或复制中断），无法读取：请重新导出工资表，或用 Excel 或 "
           "WPS 打开核对后另存为 .xlsx 再导入。";
    QTest::newRow("xlsx with a damaged sheet") << QJsonObject{{"operation", "load"}, {"path", "plain_damaged.xlsx"}}
                                               << damagedXlsx;
    QTest::newRow("xlsx, a sheet's checksum wrong") << QJsonObject{{"operation", "load"}, {"path", "wrong_checksum.xlsx"}}
                                                    << damagedXlsx;
    QTest::newRow("zero-byte xls") << QJsonObject{{"operation", "load"}, {"path", "empty.xls"}} << empty;
    QTest::newRow("zero-byte xlsx") << QJsonObject{{"operation", "load"}, {"path", "empty.xlsx"}} << empty;
    QTest::newRow("missing file") << QJsonObject{{"operation", "load"}, {"path", "gone.xlsx"}}
                                  << "请选择20MB以内的 .xls 或 .xlsx 工资表。";
    // Refused by the size rule, as one whose unpacked content is too large. The case runs with
    // little memory, so the refusal has to come before the list of entries is built in full.
    QTest::newRow("400,000 entries") << QJsonObject{{"operation", "load"}, {"path", "entries.xlsx"}}
                                     << "工作簿解压尺寸超过上限。";
    // The file is a good one, so the operation's name is the sole reason left for the refusal.
    QTest::newRow("unknown operation") << QJsonObject{{"operation", "delete"}, {"path", "payroll.xlsx"}}
                                       << "不支持的工资条操作。";
}

void PayslipWorkerTest::Refusals()
{
    QFETCH(QJsonObject, request);
    QFETCH(QString, error);
    // Makes the full path from the name. For the absent file this gives a path in the existing
    // folder, so the file is absent and not the folder.
    request.insert("path", File(request.value("path").toString()));
    int exitCode = -1;
    // Far below the 200 MB that 400,000 directory entries cost once built.
    const QJsonObject answer = Run(request, &exitCode, QString(), 128 * 1024 * 1024);
    // A refusal is a regular answer with exit code 0. A crash, for example for want of memory,
    // would show as another code and an answer without text.
    QCOMPARE(exitCode, 0);
    QCOMPARE(answer.value("ok").toBool(), false);
    QCOMPARE(answer.value("error").toString(), error);
}

void PayslipWorkerTest::ArchiveShapes_data()
{
    QTest::addColumn<QString>("file");
    // Each is read by zipfile as the workbook it was written from.
    for (const char *shape : {"member-comments", "archive-comment", "zip64", "claims-65535", "claims-2e63",
                              "trailing-65536"})
        QTest::newRow(shape) << QStringLiteral("payroll-%1.xlsx").arg(QLatin1String(shape));
}

// The variants differ in the archive around the content, not in the content. Just the sheets are
// compared: the digest is taken over the file's bytes, and these are not the same.
void PayslipWorkerTest::ArchiveShapes()
{
    QFETCH(QString, file);
    const QJsonObject answer = Run(QJsonObject{{"operation", "load"}, {"path", File(file)}});
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    QCOMPARE(answer.value("result").toObject().value("sheets"), Loaded("payroll.xlsx").value("sheets"));
}

// One workbook that is read and one that is refused, so the check covers both ways out of
// read_book.
void PayslipWorkerTest::WorkbookReadWithoutNumpy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    QTest::newRow("read") << "payroll.xlsx" << QString();
    QTest::newRow("refused") << "merged.xlsx" << "工资表含合并单元格，请整理为首行标题、一行一人后导入。";
}

void PayslipWorkerTest::WorkbookReadWithoutNumpy()
{
    // The script as a module in an interpreter that has numpy: reading
    // through openpyxl leaves numpy unloaded.
    QFETCH(QString, file);
    QFETCH(QString, error);
    QProcess python;
    // The body reports what is loaded once read_book is done. An entry of None in sys.modules,
    // which makes Python refuse an import, counts as not loaded. The error text is sent along, to
    // show that the workbook got the result expected for it.
    python.start(kPython, {QStringLiteral("-B"), QStringLiteral("-c"),
                           AsModule("try:\n"
                                    "    worker.read_book(sys.argv[2], sys.argv[3]); error = ''\n"
                                    "except worker.Refusal as refusal:\n"
                                    "    error = str(refusal)\n"
                                    "print(json.dumps({'error': error, 'openpyxl': 'openpyxl' in sys.modules,\n"
                                    "                  'numpy': sys.modules.get('numpy') is not None}))\n"),
                           kScript, File(file), m_runtime.path()});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject seen = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QCOMPARE(seen.value("error").toString(), error);
    // Without this the next check would prove little: if the fast path had read the file, openpyxl
    // would not have been imported and numpy would be absent for that reason.
    QVERIFY(seen.value("openpyxl").toBool());
    QVERIFY(!seen.value("numpy").toBool());
}

void PayslipWorkerTest::AddressesWrittenWithTheirName_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("edit");        // the page's address of the row; empty: none sent
    QTest::addColumn<QString>("recipient");   // or the refusal
    // The number goes into the message by arg, so each refusal names the worksheet row it is
    // about.
    const QString invalid = QStringLiteral("第%1行的姓名或邮箱无效。");
    QTest::newRow("王强 <addr>") << 2 << QString() << "wang@example.com";
    QTest::newRow("a plain address") << 3 << QString() << "li@example.com";
    QTest::newRow("\"赵 磊\" <addr>, quoted and spaced") << 5 << QString() << "zhao@example.com";
    // The name beside the address is another employee's: not sent.
    QTest::newRow("李娜 <addr> in 陈静's row") << 4 << QString() << invalid.arg(4);
    // The page sends the cell's text back unchanged. It must lead to the same address as the cell
    // itself does in the first row, so an edit goes through the same rule.
    QTest::newRow("王强 <addr> sent by the page as it is") << 2 << "王强 <wang@example.com>" << "wang@example.com";
    QTest::newRow("another name sent by the page") << 2 << "李娜 <wang@example.com>" << invalid.arg(2);
}

// An address written as a mail program writes a recipient is that address
// where the name beside it is the row's, in the payslip too.
void PayslipWorkerTest::AddressesWrittenWithTheirName()
{
    QFETCH(int, row);
    QFETCH(QString, edit);
    QFETCH(QString, recipient);
    // In this workbook the name is in column 1 and the address in column 2, unlike the defaults.
    // The address column is among the payslip's columns so that its text there can be checked too.
    QJsonObject changes{{"nameColumn", 1}, {"emailColumn", 2}, {"columns", QJsonArray{1, 2, 4}},
                        {"selected", QJsonArray{row}}};
    // Edits are kept under the worksheet row's number written as a string, since JSON keys are
    // strings. An empty column in the data means that no edit is sent, which is not the same as
    // sending an empty address.
    if (!edit.isEmpty())
        changes.insert("edits", QJsonObject{{QString::number(row), QJsonObject{{"email", edit}}}});
    const QJsonObject answer = Run(PrepareRequest("bilingual.xlsx", changes));
    // An address holds an @ and the refusals here do not, so one data column can serve for both
    // outcomes.
    if (!recipient.contains(QLatin1Char('@'))) {
        QCOMPARE(answer.value("error").toString(), recipient);
        return;
    }
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    const QJsonObject message = answer.value("result").toObject().value("messages").toArray().at(0).toObject();
    QCOMPARE(message.value("recipient").toString(), recipient);
    const QJsonArray fields =
        answer.value("result").toObject().value("previews").toArray().at(0).toObject().value("fields").toArray();
    // Field 1 is the second chosen column. The payslip shows the bare address too, not the cell's
    // text with the name beside it.
    QCOMPARE(fields.at(1).toArray(), (QJsonArray{"邮箱 Email", recipient}));
}

void PayslipWorkerTest::PrepareBuildsPayslips()
{
    // The edit has a space on both sides of the name. The checks below expect it without them
    // wherever the name is used: in the subject, the body, the file name and the preview.
    const QJsonObject answer = Run(PrepareRequest("payroll.xlsx", {{"edits", QJsonObject{{"4", QJsonObject{{"name", " 李四改 "}}}}}}));
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    const QJsonObject result = answer.value("result").toObject();
    QCOMPARE(result.value("displayName").toString(), QStringLiteral("人力资源部"));
    const QJsonArray messages = result.value("messages").toArray();
    QCOMPARE(messages.size(), 2);
    const QJsonObject second = messages.at(1).toObject();
    // The messages follow the selected rows 2 and 4, so the second message belongs to worksheet
    // row 4.
    QCOMPARE(second.value("sourceRow").toInt(), 4);
    QCOMPARE(second.value("name").toString(), QStringLiteral("李四改"));
    QCOMPARE(second.value("subject").toString(), QStringLiteral("甲公司2026年11月工资条 — 李四改"));
    QCOMPARE(second.value("body").toString(), QStringLiteral("尊敬的李四改：\n    您好！"));
    // Company, month, the fixed word, name and worksheet row, joined by underscores. The row
    // number keeps the files of two people of the same name apart.
    QCOMPARE(second.value("filename").toString(), QStringLiteral("甲公司_2026年11月_工资条_李四改_4.xlsx"));
    const QByteArray attachment = QByteArray::fromBase64(second.value("attachment").toString().toLatin1());
    // The digest is that of the decoded attachment, not of its base64 text.
    QCOMPARE(second.value("sha256").toString(),
             QString::fromLatin1(QCryptographicHash::hash(attachment, QCryptographicHash::Sha256).toHex()));
    // A field is a pair of heading and text. This is the second person's first field, and it shows
    // that the preview uses the edited name and not the one in the workbook.
    QCOMPARE(result.value("previews").toArray().at(1).toObject().value("fields").toArray().at(0).toArray().at(1)
                 .toString(),
             QStringLiteral("李四改"));

    // The payslip read back by openpyxl.
    QFile slip(m_files.filePath("slip.xlsx"));
    QVERIFY(slip.open(QIODevice::WriteOnly));
    slip.write(attachment);
    slip.close();
    QProcess reader;
    // Opening the file with openpyxl shows that it is a readable workbook and lets the layout be
    // checked cell by cell. The answer is printed as JSON, with the merged ranges and the date
    // turned into text.
    reader.start(kPython, {QStringLiteral("-c"),
                           QStringLiteral("import openpyxl, sys, json\n"
                                          "b = openpyxl.load_workbook(sys.argv[1]); s = b.active\n"
                                          "print(json.dumps({'title': s.title, 'merged': [str(r) for r in s.merged_cells.ranges],"
                                          " 'cells': [[c.value for c in r] for r in s.iter_rows()],"
                                          " 'created': str(b.properties.created), 'paper': s.page_setup.paperSize,"
                                          " 'b4': s['B4'].data_type}, ensure_ascii=False))"),
                           slip.fileName()});
    QVERIFY(WaitForOutsideProgram(reader));
    const QJsonObject book = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    QCOMPARE(book.value("title").toString(), QStringLiteral("工资条"));
    QCOMPARE(book.value("merged").toArray(), QJsonArray{"A1:B1"});
    // A fixed date and not the time of the run. With the real time in the file its bytes would
    // differ from run to run, and the comparison at the end of this case could not hold.
    QCOMPARE(book.value("created").toString(), QStringLiteral("2000-01-01 00:00:00"));
    QCOMPARE(book.value("paper").toVariant().toInt(), 9);
    QCOMPARE(book.value("b4").toString(), QStringLiteral("s"));   // "-007" stays text
    // The rows from top to bottom: the merged title, the month, then one row for each chosen
    // column in the order 0, 2, 3. The heading is on the left and the text on the right.
    const QJsonArray cells = book.value("cells").toArray();
    QCOMPARE(cells.at(0).toArray().at(0).toString(), QStringLiteral("甲公司 工资条"));
    QCOMPARE(cells.at(1).toArray(), QJsonArray({"工资所属月份", "2026年11月"}));
    QCOMPARE(cells.at(2).toArray(), QJsonArray({"姓名", "李四改"}));
    QCOMPARE(cells.at(3).toArray(), QJsonArray({"工号", "-007"}));
    QCOMPARE(cells.at(4).toArray(), QJsonArray({"实发", "7.00"}));

    // The same request gives the same bytes (the batch key depends on them).
    const QJsonObject again = Run(PrepareRequest("payroll.xlsx", {{"edits", QJsonObject{{"4", QJsonObject{{"name", " 李四改 "}}}}}}));
    QCOMPARE(again.value("result").toObject().value("messages").toArray().at(1).toObject().value("sha256"),
             second.value("sha256"));
}

// The company is optional: names and titles then start with what is there.
void PayslipWorkerTest::WithoutACompany()
{
    const QJsonObject answer = Run(PrepareRequest("payroll.xlsx", {{"company", ""}}));
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    const QJsonObject second = answer.value("result").toObject().value("messages").toArray().at(1).toObject();
    // Compared with the name built with a company, the first part is gone together with its
    // underscore, and the name does not begin with a separator.
    QCOMPARE(second.value("filename").toString(), QStringLiteral("2026年11月_工资条_李四_4.xlsx"));
    QFile slip(m_files.filePath("slip-without-company.xlsx"));
    QVERIFY(slip.open(QIODevice::WriteOnly));
    slip.write(QByteArray::fromBase64(second.value("attachment").toString().toLatin1()));
    slip.close();
    QProcess reader;
    reader.start(kPython, {QStringLiteral("-c"),
                           QStringLiteral("import openpyxl, sys\n"
                                          "print(openpyxl.load_workbook(sys.argv[1]).active['A1'].value)"),
                           slip.fileName()});
    QVERIFY(WaitForOutsideProgram(reader));
    // The title is the fixed word alone. The output is trimmed because of print's newline, so this
    // checks the words, not the spaces around them.
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), QStringLiteral("工资条"));
}

// Each row changes one or more fields of a request that is otherwise accepted, and an empty error
// stands for acceptance. Where a row sets several fields, they are needed together to reach the
// one rule it is about.
void PayslipWorkerTest::PrepareChecks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<QString>("error");
    QTest::newRow("workbook changed") << "payroll.xlsx" << QJsonObject{{"sha256", QString(64, '0')}}
                                      << "来源工资表已变化，请重新导入。";
    // The workbook has one visible sheet, so 0 is the sole index that fits.
    QTest::newRow("sheet") << "payroll.xlsx" << QJsonObject{{"sheet", 1}} << "工作表选择已失效。";
    QTest::newRow("same name and email column") << "payroll.xlsx" << QJsonObject{{"emailColumn", 0}}
                                                << "姓名、邮箱或附件列设置无效。";
    // Six columns have the indexes 0 to 5, so 6 is the first one past the end.
    QTest::newRow("column out of range") << "payroll.xlsx" << QJsonObject{{"columns", QJsonArray{0, 6}}}
                                         << "姓名、邮箱或附件列设置无效。";
    QTest::newRow("repeated column") << "payroll.xlsx" << QJsonObject{{"columns", QJsonArray{2, 2}}}
                                     << "请至少选择一个附件列，且列不能重复。";
    QTest::newRow("month") << "payroll.xlsx" << QJsonObject{{"month", "2026年13月"}}
                           << "公司名称过长或工资所属月份无效。";
    QTest::newRow("nobody") << "payroll.xlsx" << QJsonObject{{"selected", QJsonArray()}} << "请选择不重复的员工记录。";
    QTest::newRow("purpose") << "payroll.xlsx" << QJsonObject{{"purpose", "print"}} << "不支持的工资条用途。";
    // Load reads this file without refusing it; the faulty row is stopped here, when a payslip is
    // to be made of it.
    QTest::newRow("row with an error") << "condition.xlsx" << QJsonObject()
                                       << "第2行含错误或无缓存公式，请重新计算保存后导入。";
    QTest::newRow("bad address") << "payroll.xlsx"
                                 << QJsonObject{{"edits", QJsonObject{{"2", QJsonObject{{"email", "zhang@"}}}}}}
                                 << "第2行的姓名或邮箱无效。";
    // The two addresses differ in their capitals alone and are counted as one recipient, so that
    // nobody gets another person's payslip along with their own.
    QTest::newRow("same recipient")
        << "payroll.xlsx" << QJsonObject{{"edits", QJsonObject{{"4", QJsonObject{{"email", "ZHANG@example.com"}}}}}}
        << "所选员工存在相同收件邮箱，请核对后分开处理。";
    QTest::newRow("hidden row is no employee") << "payroll.xlsx" << QJsonObject{{"selected", QJsonArray{2, 3}}}
                                               << "选择的员工记录已失效，请重新导入。";
    // Here the variable stands in ordinary parentheses, and it is recognised as in the full-width
    // form. The text is filled in for each person, so the same mistake is reported once for each
    // selected row.
    QTest::newRow("unknown variable") << "payroll.xlsx" << QJsonObject{{"subject", "工资条(备注)"}}
                                      << "第2行：未知变量：备注。\n第4行：未知变量：备注。";
    // A number that lost digits goes on no payslip, exported or sent; a
    // payslip without its column is made.
    const QString lost = QStringLiteral("第%1行的“%2”以数字保存，超过15位的号码已丢失末尾数字，请在原表将该列设为文本格式、"
                                        "重新录入后导入。");
    // The default columns include 3, the ID, and the default rows include 2, where the ID is
    // marked. Row 4 is whole and is not mentioned.
    QTest::newRow("an ID that lost digits") << "long_numbers.xlsx" << QJsonObject() << lost.arg(2).arg("身份证号");
    // The titles come in the order in which the columns were chosen, 4 before 3, and not in the
    // order of the sheet.
    QTest::newRow("two such columns")
        << "long_numbers.xlsx" << QJsonObject{{"columns", QJsonArray{0, 4, 3}}} << lost.arg(2).arg("银行卡号”“身份证号");
    // Row 3 has a whole ID and a marked card number, so one title is named. Choosing the row with
    // both columns shows that the check is made cell by cell.
    QTest::newRow("a 16-digit card")
        << "long_numbers.xls" << QJsonObject{{"columns", QJsonArray{0, 3, 4}}, {"selected", QJsonArray{3, 4}}}
        << lost.arg(3).arg("银行卡号");
    QTest::newRow("exported too") << "long_numbers.xlsx"
                                  << QJsonObject{{"purpose", "export"}, {"selected", QJsonArray{3}},
                                                 {"columns", QJsonArray{0, 4}}}
                                  << lost.arg(3).arg("银行卡号");
    // The columns are the ones refused above; in row 4 both are whole. So the values decide, not
    // the columns.
    QTest::newRow("whole numbers only") << "long_numbers.xlsx"
                                        << QJsonObject{{"columns", QJsonArray{0, 3, 4}}, {"selected", QJsonArray{4}}}
                                        << "";
    QTest::newRow("without the columns") << "long_numbers.xlsx"
                                         << QJsonObject{{"columns", QJsonArray{0, 2, 5}}, {"selected", QJsonArray{2, 3, 4}}}
                                         << "";
    // Accepted: a 40-character company fills the subject to 50 and the body to 500.
    QTest::newRow("subject and body expand to their limits")
        << "payroll.xlsx"
        << QJsonObject{{"company", QString(40, QChar(0x516c))},
                       {"subject", "{公司名称}" + QString(10, QChar(0x5de5))},
                       {"body", "{公司名称}" + QString(460, QChar(0x5de5))}}
        << "";
}

void PayslipWorkerTest::PrepareChecks()
{
    QFETCH(QString, file);
    QFETCH(QJsonObject, changes);
    QFETCH(QString, error);
    // PrepareRequest first loads the file for its digest, so the workbook has to be readable;
    // files that are refused on loading belong to Refusals.
    const QJsonObject answer = Run(PrepareRequest(file, changes));
    QCOMPARE(answer.value("ok").toBool(), error.isEmpty());
    QCOMPARE(answer.value("error").toString(), error);
}

void PayslipWorkerTest::MailProblems()
{
    QJsonArray nine;
    // The rows 5 to 13, nine people. That is one more than the number of problems listed one by
    // one.
    for (int row = 5; row < 14; ++row)
        nine.append(row);
    // The variable in the body is unknown, so each of the nine people has exactly one problem.
    const QJsonObject changes{{"selected", nine}, {"body", "（部门）"}};
    const QJsonObject refused = Run(PrepareRequest("nine.xlsx", changes));
    const QStringList lines = refused.value("error").toString().split('\n');
    // Eight problems in full and a ninth line that counts the rest, here one. With nine lines in
    // either way of listing, the last line has to be compared as well to tell them apart.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.first(), QStringLiteral("第5行：未知变量：部门。"));
    QCOMPARE(lines.last(), QStringLiteral("另有1项问题。"));

    QJsonObject preview = changes;
    // For a preview the same problems do not refuse the request: the messages are made and the
    // problems are given beside them, all nine without shortening.
    preview.insert("purpose", "preview");
    const QJsonObject shown = Run(PrepareRequest("nine.xlsx", preview));
    QVERIFY(shown.value("ok").toBool());
    QCOMPARE(shown.value("result").toObject().value("mailErrors").toArray().size(), 9);
    QCOMPARE(shown.value("result").toObject().value("messages").toArray().size(), 9);

    // Export needs no mail texts and no distinct addresses.
    QJsonObject exported{{"purpose", "export"},
                         {"edits", QJsonObject{{"4", QJsonObject{{"email", "ZHANG@example.com"}}}}}};
    const QJsonObject files = Run(PrepareRequest("payroll.xlsx", exported));
    QVERIFY2(files.value("ok").toBool(), qPrintable(files.value("error").toString()));
    QCOMPARE(files.value("result").toObject().value("messages").toArray().at(0).toObject().value("subject").toString(),
             QString());
}

void PayslipWorkerTest::UnparsableRequestHasNoAnswer()
{
    // Started by hand, because Run can send nothing but valid JSON.
    QProcess worker;
    worker.start(kPython, {QStringLiteral("-B"), kScript});
    worker.write("{not json");
    worker.closeWriteChannel();
    QVERIFY(WaitForOutsideProgram(worker));
    // A request that cannot be read is a failure of the caller and not a refusal: the exit code is
    // not 0 and nothing is printed, while a refusal exits with 0 and one line of JSON.
    QVERIFY(worker.exitCode() != 0);
    QVERIFY(worker.readAllStandardOutput().isEmpty());
}

void PayslipWorkerTest::SheetsAndTablesThatAreNoPay_data()
{
    QTest::addColumn<QString>("file");
    // The sheets are expected in the order of the workbook, the passed-over ones included. They
    // stay in the answer, marked as no pay sheet.
    QTest::addColumn<QStringList>("sheets");   // each name, with * where it is no pay sheet
    QTest::addColumn<QList<int>>("rows");      // the pay sheet's rows listed
    QTest::addColumn<QString>("otherTables");  // first-last (title) of each
    // The bank's transfer list, a column untitled: no pay sheet, passed over
    // (not the book's refusal), wherever it stands.
    QTest::newRow("the bank's transfer list first")
        << "bank_transfer_first.xlsx" << QStringList {"银行代发*", "3月工资"} << QList<int> {2, 3, 4} << QString();
    QTest::newRow("the bank's transfer list second")
        << "bank_transfer_second.xlsx" << QStringList {"3月工资", "银行代发*"} << QList<int> {2, 3, 4} << QString();
    QTest::newRow("the bank's transfer list titled")
        << "bank_transfer_titled.xlsx" << QStringList {"银行代发*", "3月工资"} << QList<int> {2, 3, 4} << QString();
    // A sheet of sums (部门 | 人数 | 实发工资) names nobody.
    QTest::newRow("a sheet of sums") << "departments.xlsx" << QStringList {"财务部", "生产部", "销售部", "汇总*"}
                                     << QList<int> {2, 3} << QString();
    // The company's share under the pay table: its heading, its title above
    // it and its rows are no rows of the pay table.
    QTest::newRow("a table under the pay table")
        << "company_part_below.xlsx" << QStringList {"工资表"} << QList<int> {2, 3, 4} << "6-10 (单位缴纳部分)";
    QTest::newRow("a table under the pay table, titles shared") << "company_part_below_shared_titles.xlsx"
                                                               << QStringList {"工资表"} << QList<int> {2, 3, 4}
                                                               << "6-10 (单位缴纳部分)";
}

void PayslipWorkerTest::SheetsAndTablesThatAreNoPay()
{
    QFETCH(QString, file);
    QFETCH(QStringList, sheets);
    QFETCH(QList<int>, rows);
    QFETCH(QString, otherTables);
    const QJsonObject answer = Run(QJsonObject{{"operation", "load"}, {"path", File(file)}});
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    QStringList named;
    QJsonObject pay;
    for (const QJsonValue &value : answer.value("result").toObject().value("sheets").toArray()) {
        const QJsonObject sheet = value.toObject();
        const bool paySheet = sheet.value("paySheet").toBool();
        named << sheet.value("name").toString() + (paySheet ? QString() : QStringLiteral("*"));
        // Keeps the first pay sheet and leaves later ones alone. If there were none, pay would
        // stay empty and the comparison of the rows below would fail.
        if (paySheet && pay.isEmpty())
            pay = sheet;
    }
    QCOMPARE(named, sheets);
    QList<int> listed;
    for (const QJsonValue &row : pay.value("rows").toArray())
        listed << row.toObject().value("sourceRow").toInt();
    QCOMPARE(listed, rows);
    QStringList tables;
    for (const QJsonValue &value : pay.value("otherTables").toArray()) {
        const QJsonObject table = value.toObject();
        // One text for each table, so that its range and title are compared together. Without
        // further tables the joined text is empty, as the other rows expect.
        tables << QStringLiteral("%1-%2 (%3)")
                      .arg(table.value("firstRow").toInt())
                      .arg(table.value("lastRow").toInt())
                      .arg(table.value("title").toString());
    }
    QCOMPARE(tables.join(QStringLiteral(", ")), otherTables);
}

// Makes a main function with a QCoreApplication and no GUI, so the test needs no display. The
// class is declared in this source file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(PayslipWorkerTest)
#include "payslip_worker_test.moc"
