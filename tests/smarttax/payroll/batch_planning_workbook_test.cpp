/*
 * Builds planning workbooks in memory and checks them from the outside. A test passes the built
 * bytes to Write, which stores them in the shared temporary directory, and ReadBack runs a Python
 * script with openpyxl on that path and returns what it saw as one JSON object. The refusal tests
 * need no reader: a refused build gives empty bytes and an error text. The last test has
 * LibreOffice convert a result to CSV, so a second spreadsheet reader also has to accept the
 * format.
 */
#include "smarttax/engine/scenario_records.h"
#include "smarttax/payroll/batch_planning_workbook.h"
#include "tests/support/outside_program.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace smarttax;

namespace {

// Prints one JSON object for the workbook named in argv[1]. The archive is also read directly,
// because openpyxl hides the entry order, the compression method and the exact digits of a stored
// number. rawRate is cut out of the sheet XML after the literal text r="I4" s="4"><v>, so it comes
// back empty if cell I4 gets another style index or attribute order.
const char kReadBack[] = R"(
import json, sys, zipfile, openpyxl
path = sys.argv[1]
with zipfile.ZipFile(path) as z:
    entries = [[i.filename, i.compress_type] for i in z.infolist()]
    sheet = z.read('xl/worksheets/sheet1.xml').decode('utf-8')
wb = openpyxl.load_workbook(path)
ws = wb.active
cells = {}
for row in ws.iter_rows():
    for c in row:
        cells[c.coordinate] = [c.value, c.number_format, c.style_id if hasattr(c, 'style_id') else 0]
print(json.dumps({'entries': entries, 'sheets': wb.sheetnames, 'freeze': ws.freeze_panes,
                  'filter': ws.auto_filter.ref, 'merged': sorted(str(r) for r in ws.merged_cells.ranges),
                  'dimension': ws.calculate_dimension(), 'maxRow': ws.max_row, 'cells': cells,
                  'rawRate': sheet.split('r="I4" s="4"><v>')[1].split('<')[0] if 'r="I4" s="4"><v>' in sheet else '',
                  'height': ws.row_dimensions[3].height, 'widthA': ws.column_dimensions['A'].width,
                  'widthJ': ws.column_dimensions['J'].width}))
)";

// Returns an empty object when Python fails, after logging its error stream. The callers do not
// test for that: their lookups then give 0 or empty text, and the first comparison with a real
// value fails.
QJsonObject ReadBack(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kReadBack), path});
    if (!WaitForOutsideProgram(python) || python.exitCode() != 0) {
        qWarning("%s", python.readAllStandardError().constData());
        return QJsonObject();
    }
    // json.dumps escapes non-ASCII characters by default, so the Chinese texts arrive intact
    // whatever encoding Python uses for its output.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Makes a valid result in which each person has the same numbers. The figures fill columns B, C
// and E, and the five plan entries fill F to J. The "fund" figure of column D is left out, so the
// writer has to supply 0 for it. The fourth plan entry is a percentage: 3.5 is stored in the sheet
// as 0.035. Without names, recordNames stays empty.
SmartTaxResult BatchResult(int persons, bool names)
{
    SmartTaxResult result;
    result.ok = true;
    for (int i = 0; i < persons; ++i) {
        result.recordFigures.append({{"gross", 300000}, {"social", 1000}, {"special", 2000}});
        result.planEntries.append({20000, 60000, 12345.67, 3.5, 250000});
        if (names)
            result.recordNames.append(QStringLiteral("员工%1").arg(i + 1));
    }
    return result;
}

}   // namespace

class BatchPlanningWorkbookTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void Template();
    void OnePerson();
    void Limits();
    void RefusesIncomplete_data();
    void RefusesIncomplete();
    void RefusesInvalidNumbers();
    void OpensInLibreOffice();

private:
    QString Write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

// Returns an empty string when the file cannot be opened or fully written. The QFile closes on
// return, which flushes the bytes before another program opens the path.
QString BatchPlanningWorkbookTest::Write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

void BatchPlanningWorkbookTest::Template()
{
    // Starts with text in it, so the check below proves that a successful build clears the error.
    QString error = QStringLiteral("stale");
    const QByteArray bytes = BuildBatchPlanningTemplateXlsx(&error);
    QVERIFY(error.isEmpty());
    const QJsonObject book = ReadBack(Write(QStringLiteral("template.xlsx"), bytes));
    const QJsonArray entries = book.value(QStringLiteral("entries")).toArray();
    QCOMPARE(entries.size(), 6);
    QCOMPARE(entries.at(0).toArray().at(0).toString(), QStringLiteral("[Content_Types].xml"));
    QCOMPARE(entries.at(5).toArray().at(0).toString(), QStringLiteral("xl/worksheets/sheet1.xml"));
    // Method 8 is deflate in the ZIP format, so an entry that is merely stored fails here.
    for (const QJsonValue &entry : entries)
        QCOMPARE(entry.toArray().at(1).toInt(), 8);
    QCOMPARE(book.value(QStringLiteral("sheets")).toArray(), QJsonArray {QStringLiteral("批量工资个税规划")});
    QCOMPARE(book.value(QStringLiteral("freeze")).toString(), QStringLiteral("A4"));
    // Row 3 holds the headings and rows 4 to 203 are the 200 rows for persons. The filter range
    // therefore starts at the headings, and the frozen pane starts at row 4.
    QCOMPARE(book.value(QStringLiteral("filter")).toString(), QStringLiteral("A3:J203"));
    QCOMPARE(book.value(QStringLiteral("merged")).toArray(),
             (QJsonArray {QStringLiteral("A1:J1"), QStringLiteral("A2:E2"), QStringLiteral("F2:J2")}));
    QCOMPARE(book.value(QStringLiteral("maxRow")).toInt(), 203);
    QCOMPARE(book.value(QStringLiteral("height")).toDouble(), 42.0);
    QCOMPARE(book.value(QStringLiteral("widthA")).toDouble(), 16.0);
    QCOMPARE(book.value(QStringLiteral("widthJ")).toDouble(), 23.0);
    const QJsonObject cells = book.value(QStringLiteral("cells")).toObject();
    QCOMPARE(cells.value(QStringLiteral("B3")).toArray().at(0).toString(), QStringLiteral("税前年总收入(必填)"));
    QCOMPARE(cells.value(QStringLiteral("F2")).toArray().at(0).toString(),
             QStringLiteral("输出部分（无需填写，由程序测算）"));
    // The last row has no value yet but already carries the number formats, so amounts typed there
    // show two decimals and rates show as percentages.
    QVERIFY(cells.value(QStringLiteral("B203")).toArray().at(0).isNull());
    QCOMPARE(cells.value(QStringLiteral("B203")).toArray().at(1).toString(), QStringLiteral("0.00"));
    QCOMPARE(cells.value(QStringLiteral("I203")).toArray().at(1).toString(), QStringLiteral("0.00%"));
}

void BatchPlanningWorkbookTest::OnePerson()
{
    SmartTaxResult result = BatchResult(1, true);
    // U+0001 is not allowed in XML 1.0, so it has to be dropped from the name for the sheet to be
    // readable. The tab is allowed and stays.
    result.recordNames[0] = QStringLiteral("张\x01三\t甲");
    const QJsonObject book = ReadBack(Write(QStringLiteral("one.xlsx"), BuildBatchPlanningResultXlsx(result)));
    QCOMPARE(book.value(QStringLiteral("maxRow")).toInt(), 4);
    QCOMPARE(book.value(QStringLiteral("filter")).toString(), QStringLiteral("A3:J4"));
    // The rate is written with 17 significant digits, enough to restore any double exactly. 3.5 /
    // 100 therefore appears as 0.035000000000000003 in the XML, and reads back as 0.035 below.
    QCOMPARE(book.value(QStringLiteral("rawRate")).toString(), QStringLiteral("0.035000000000000003"));
    const QJsonObject cells = book.value(QStringLiteral("cells")).toObject();
    QCOMPARE(cells.value(QStringLiteral("A4")).toArray().at(0).toString(), QStringLiteral("张三\t甲"));
    QCOMPARE(cells.value(QStringLiteral("B4")).toArray().at(0).toDouble(), 300000.0);
    QCOMPARE(cells.value(QStringLiteral("D4")).toArray().at(0).toDouble(), 0.0);   // missing key
    QCOMPARE(cells.value(QStringLiteral("H4")).toArray().at(0).toDouble(), 12345.67);
    QCOMPARE(cells.value(QStringLiteral("I4")).toArray().at(0).toDouble(), 0.035);
    QCOMPARE(cells.value(QStringLiteral("I4")).toArray().at(1).toString(), QStringLiteral("0.00%"));
    QCOMPARE(cells.value(QStringLiteral("J4")).toArray().at(0).toDouble(), 250000.0);

    const QJsonObject unnamed =
        ReadBack(Write(QStringLiteral("unnamed.xlsx"), BuildBatchPlanningResultXlsx(BatchResult(2, false))))
            .value(QStringLiteral("cells"))
            .toObject();
    // openpyxl reads an empty inline string as no value.
    QVERIFY(unnamed.value(QStringLiteral("A5")).toArray().at(0).toString().isEmpty());
    // Shows that the row really was read, since an empty read-back would also give an empty name
    // in A5.
    QCOMPARE(unnamed.value(QStringLiteral("B5")).toArray().at(0).toDouble(), 300000.0);
}

// 200 persons fill rows 4 to 203, the same last row as in the template. One person more is refused
// as a whole, with the error for incomplete results, and is not cut down to 200.
void BatchPlanningWorkbookTest::Limits()
{
    QString error;
    const QJsonObject book =
        ReadBack(Write(QStringLiteral("full.xlsx"), BuildBatchPlanningResultXlsx(BatchResult(200, true), &error)));
    QVERIFY(error.isEmpty());
    QCOMPARE(book.value(QStringLiteral("maxRow")).toInt(), 203);
    QVERIFY(BuildBatchPlanningResultXlsx(BatchResult(201, true), &error).isEmpty());
    QCOMPARE(error, QStringLiteral("当前批量结果不完整，请重新测算后导出。"));
}

void BatchPlanningWorkbookTest::RefusesIncomplete_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("not ok") << 0;
    QTest::newRow("no persons") << 1;
    QTest::newRow("fewer inputs") << 2;
    QTest::newRow("fewer names") << 3;
}

// Each case spoils one thing in a valid result for three persons. Case 1 keeps ok set but has no
// persons. Case 3 leaves two names for three persons, which is refused, although a result with no
// names at all is accepted, as OnePerson shows.
void BatchPlanningWorkbookTest::RefusesIncomplete()
{
    QFETCH(int, damage);
    SmartTaxResult result = BatchResult(3, true);
    if (damage == 0)
        result.ok = false;
    else if (damage == 1)
        result = BatchResult(0, false);
    else if (damage == 2)
        result.recordFigures.removeLast();
    else
        result.recordNames.removeLast();
    QString error;
    QVERIFY(BuildBatchPlanningResultXlsx(result, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("当前批量结果不完整，请重新测算后导出。"));
}

// The NaN sits in the second person's plan entries and the infinity in an input figure, so the
// check has to cover later rows and both lists.
void BatchPlanningWorkbookTest::RefusesInvalidNumbers()
{
    SmartTaxResult result = BatchResult(2, true);
    result.planEntries[1][2] = std::numeric_limits<double>::quiet_NaN();
    QString error;
    QVERIFY(BuildBatchPlanningResultXlsx(result, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("批量结果包含无效金额，请重新测算。"));
    result = BatchResult(1, true);
    result.recordFigures[0][QStringLiteral("fund")] = std::numeric_limits<double>::infinity();
    QVERIFY(BuildBatchPlanningResultXlsx(result, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("批量结果包含无效金额，请重新测算。"));
}

void BatchPlanningWorkbookTest::OpensInLibreOffice()
{
    const QString path = Write(QStringLiteral("office.xlsx"), BuildBatchPlanningResultXlsx(BatchResult(1, true)));
    // A profile directory of its own keeps the conversion apart from the user's settings and from
    // a LibreOffice that is already running.
    QTemporaryDir profile;
    QProcess office;
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                  QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                  QStringLiteral("--outdir"), m_dir.path(), path});
    QVERIFY(WaitForOutsideProgram(office));
    // The converter names its output after the source file, so office.xlsx becomes office.csv in
    // the output directory.
    QFile csv(m_dir.filePath(QStringLiteral("office.csv")));
    QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(office.readAllStandardError()));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 4);
    // Index 3 is sheet row 4, the first person. The CSV holds the values as displayed, so 0.035
    // has to appear as 3.50% and the missing figure as 0.00.
    QVERIFY2(
        lines.at(3).startsWith(QStringLiteral("员工1,300000.00,1000.00,0.00,2000.00,20000.00,60000.00,12345.67,3.50%")),
        qPrintable(lines.at(3)));
}

QTEST_APPLESS_MAIN(BatchPlanningWorkbookTest)
#include "batch_planning_workbook_test.moc"
