/*
 * Checks the payroll workbook and HTML builders through what a reader of their output would see.
 * The tests make employees in cents, build the bytes with or without a withholding result, and
 * write them into one shared temporary directory. Python with openpyxl, or LibreOffice, then opens
 * the file, so the checks rest on readers that share no code with the builder. Cells are compared
 * in yuan, which is the cent amount divided by 100. The HTML test needs no outside program and
 * looks at the returned string directly.
 */
#include "smarttax/payroll/payroll_workbook.h"
#include "tests/support/outside_program.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace smarttax;

namespace {

// Reads a workbook back with zipfile and openpyxl: the entries with their
// compression, and every cell with its value, type and number format.
const char kReadBack[] = R"(
import json, sys, zipfile, openpyxl
path = sys.argv[1]
with zipfile.ZipFile(path) as z:
    entries = [[i.filename, i.compress_type] for i in z.infolist()]
    bad = z.testzip()
wb = openpyxl.load_workbook(path)
ws = wb.active
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            cells[c.coordinate] = [c.value, c.data_type, c.number_format]
print(json.dumps({'entries': entries, 'bad': bad, 'sheets': wb.sheetnames, 'cells': cells}))
)";

// Runs the script above with the path as its first argument and parses the JSON it prints. When
// Python can't start, times out or exits with an error, its error output is logged and an empty
// object comes back, so the caller's checks on expected cells fail rather than this helper.
QJsonObject ReadBack(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kReadBack), path});
    if (!WaitForOutsideProgram(python) || python.exitCode() != 0) {
        qWarning("%s", python.readAllStandardError().constData());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// All amounts are in cents: a cumulative income of 1000000 shows as 10000.00 in the workbook. With
// net set, the salary is the take-home pay, otherwise the pay before tax. A salary of -1 leaves
// both pay cells empty, as InputsWithoutResult checks.
PayrollEmployee Employee(const QString &name, qint64 salary, bool net)
{
    PayrollEmployee e;
    e.name = name;
    e.cumulativeIncome = 1000000;
    e.cumulativeDeduction = 500000;
    e.cumulativeSpecialDeduction = 150000;
    e.cumulativeAdditionalDeduction = 100000;
    e.cumulativeTaxPaid = 7500;
    e.socialInsurance = 100000;
    e.housingFund = 50000;
    e.additionalDeduction = 100000;
    e.salaryAmount = salary;
    e.netIsInput = net;
    return e;
}

// Returns an empty path if the file can't be opened or is written short, which makes the reading
// program fail on it. The local QFile closes on return, so the bytes are flushed before another
// process opens the path.
QString Write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

}   // namespace

class PayrollWorkbookTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this first and skips the other tests if it fails, so they can rely on the
    // directory being there.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void TemplateWorkbook();
    void InputsWithoutResult();
    void ResultWorkbook();
    void RefusesMismatchedResult();
    void OpensInLibreOffice();
    void ResultHtml();

private:
    // Lives as long as the test object and is deleted with it. Each test writes under its own file
    // name, so one test can't read another's output.
    QTemporaryDir m_dir;
};

void PayrollWorkbookTest::TemplateWorkbook()
{
    // The old text proves that a successful build clears the message instead of leaving it alone.
    QString error = QStringLiteral("stale");
    const QByteArray bytes = BuildPayrollWorkbook({}, nullptr, 0, &error);
    QVERIFY(error.isEmpty());
    const QJsonObject book = ReadBack(Write(m_dir, QStringLiteral("template.xlsx"), bytes));
    // Python's testzip gives None, here null, when the checksum of every entry matches. A failed
    // read also stops here, because a key missing from an empty object is undefined, not null.
    QVERIFY(book.value(QStringLiteral("bad")).isNull());
    const QJsonArray entries = book.value(QStringLiteral("entries")).toArray();
    // The names are compared by position, so the order of the entries in the archive is checked
    // too.
    const QStringList names {"[Content_Types].xml", "_rels/.rels",     "xl/_rels/workbook.xml.rels",
                             "xl/styles.xml",       "xl/workbook.xml", "xl/worksheets/sheet1.xml"};
    QCOMPARE(entries.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(entries.at(i).toArray().at(0).toString(), names.at(i));
        QCOMPARE(entries.at(i).toArray().at(1).toInt(), 8);   // deflated
    }
    QCOMPARE(book.value(QStringLiteral("sheets")).toArray(), QJsonArray {QStringLiteral("逐月工资")});
    const QJsonObject cells = book.value(QStringLiteral("cells")).toObject();
    // One note in A1 plus the twelve headings A2 to L2. With no employees there must be no further
    // cell.
    QCOMPARE(cells.size(), 13);
    // The note depends on the third argument of the builder. With 0 the cumulative figures are
    // those of the previous period; InputsWithoutResult passes 1 and expects the wording for the
    // current period.
    QVERIFY(cells.value(QStringLiteral("A1"))
                .toArray()
                .at(0)
                .toString()
                .contains(QStringLiteral("累计为上期数据，本期减除费用增加5000元（全年最多60000元）")));
    QCOMPARE(cells.value(QStringLiteral("A2")).toArray().at(0).toString(), QStringLiteral("姓名"));
    QCOMPARE(cells.value(QStringLiteral("L2")).toArray().at(0).toString(), QStringLiteral("本期应缴税额"));
}

void PayrollWorkbookTest::InputsWithoutResult()
{
    // The first name holds characters that XML reserves, so it comes back unchanged only if the
    // builder escapes it. The second employee has no salary.
    const QList<PayrollEmployee> employees {Employee(QStringLiteral("A&B<C>"), 842500, true),
                                            Employee(QStringLiteral("乙"), -1, false)};
    const QByteArray bytes = BuildPayrollWorkbook(employees, nullptr, 1);
    const QJsonObject cells =
        ReadBack(Write(m_dir, QStringLiteral("inputs.xlsx"), bytes)).value(QStringLiteral("cells")).toObject();
    QVERIFY(cells.value(QStringLiteral("A1"))
                .toArray()
                .at(0)
                .toString()
                .contains(QStringLiteral("累计减除费用填本期累计值")));
    QCOMPARE(cells.value(QStringLiteral("A3")).toArray().at(0).toString(), QStringLiteral("A&B<C>"));
    // The salary of this employee is take-home pay, so it belongs in column H, 842500 cents as
    // 8425.0. Column G would need a calculation and stays empty, as does the tax in column L.
    QVERIFY(!cells.contains(QStringLiteral("G3")));
    QCOMPARE(cells.value(QStringLiteral("H3")).toArray().at(0).toDouble(), 8425.0);
    QVERIFY(!cells.contains(QStringLiteral("L3")));
    QVERIFY(!cells.contains(QStringLiteral("G4")) && !cells.contains(QStringLiteral("H4")));
    // ReadBack gives each cell as value, type and number format. The type n shows that the amount
    // is stored as a number and not as text that looks like one.
    const QJsonArray income = cells.value(QStringLiteral("B4")).toArray();
    QCOMPARE(income.at(0).toDouble(), 10000.0);
    QCOMPARE(income.at(1).toString(), QStringLiteral("n"));
    QCOMPARE(income.at(2).toString(), QStringLiteral("0.00"));
}

void PayrollWorkbookTest::ResultWorkbook()
{
    // One employee is given by gross pay and one by net pay, so both directions of the calculation
    // pass through the workbook.
    const QList<PayrollEmployee> inputs {Employee(QStringLiteral("甲"), 1000000, false),
                                         Employee(QStringLiteral("乙"), 842500, true)};
    const MonthlyWithholdingResult result = RunMonthlyWithholding(inputs, 0);
    QVERIFY(result.ok);
    // The employees come from the result and not from the inputs, since the calculated pay and tax
    // are compared with these same records below.
    const QByteArray bytes = BuildPayrollWorkbook(result.employees, &result, 0);
    const QJsonObject cells =
        ReadBack(Write(m_dir, QStringLiteral("result.xlsx"), bytes)).value(QStringLiteral("cells")).toObject();
    // Row 1 is the note and row 2 the headings, so employee 0 is in row 3.
    for (int row = 3; row <= 4; ++row) {
        const PayrollEmployee &e = result.employees.at(row - 3);
        // A missing cell reads as 0.0 here, so it fails the comparison whenever the expected
        // amount isn't zero.
        const auto value = [&](const char *column) {
            return cells.value(QLatin1String(column) + QString::number(row)).toArray().at(0).toDouble();
        };
        QCOMPARE(value("G"), e.grossPay / 100.0);
        QCOMPARE(value("H"), e.netPay / 100.0);
        QCOMPARE(value("L"), e.periodTax / 100.0);
        QCOMPARE(value("K"), 1000.0);
    }
    QCOMPARE(cells.value(QStringLiteral("L3")).toArray().at(2).toString(), QStringLiteral("0.00"));
}

void PayrollWorkbookTest::RefusesMismatchedResult()
{
    const QList<PayrollEmployee> four {Employee("a", 1, false), Employee("b", 1, false), Employee("c", 1, false),
                                       Employee("d", 1, false)};
    // The result covers three employees but the workbook is asked for four. Writing it would leave
    // the last one without figures, so the builder must return no bytes and set the message.
    MonthlyWithholdingResult three = RunMonthlyWithholding(four.mid(0, 3), 0);
    QString error;
    QVERIFY(BuildPayrollWorkbook(four, &three, 0, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("当前数据没有完整有效结果，请重新测算。"));
    // No run has filled this result. It is refused even with an empty employee list, while a null
    // result with the same list gives the template.
    MonthlyWithholdingResult failed;
    QVERIFY(BuildPayrollWorkbook({}, &failed, 0, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("当前数据没有完整有效结果，请重新测算。"));
    QList<PayrollEmployee> many;
    // The limit on employees holds without a result too: 201 are too many.
    for (int i = 0; i < 201; ++i)
        many.append(Employee("x", 1, false));
    QVERIFY(BuildPayrollWorkbook(many, nullptr, 0, &error).isEmpty());
}

void PayrollWorkbookTest::OpensInLibreOffice()
{
    const MonthlyWithholdingResult result = RunMonthlyWithholding({Employee(QStringLiteral("甲"), 1000000, false)}, 0);
    const QString path =
        Write(m_dir, QStringLiteral("office.xlsx"), BuildPayrollWorkbook(result.employees, &result, 0));
    // A fresh profile keeps the conversion apart from the user's settings and from an office
    // instance that is already running.
    QTemporaryDir profile;
    QProcess office;
    // The converted file takes the base name of the input, hence office.csv below. The filter
    // options must keep matching the comma and UTF-8 reading further down.
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                  QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                  QStringLiteral("--outdir"), m_dir.path(), path});
    QVERIFY(WaitForOutsideProgram(office));
    QFile csv(m_dir.filePath(QStringLiteral("office.csv")));
    // If the conversion wrote nothing, the file can't be opened and the program's own error output
    // becomes the failure text.
    QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(office.readAllStandardError()));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'));
    // The note, the headings and one employee make three lines.
    QVERIFY(lines.size() >= 3);
    QVERIFY(lines.at(1).startsWith(QStringLiteral("姓名,累计收入")));
    QVERIFY2(lines.at(2).startsWith(QStringLiteral("甲,10000.00,500000"))
                 || lines.at(2).startsWith(QStringLiteral("甲,10000.00,5000.00")),
             qPrintable(lines.at(2)));
}

void PayrollWorkbookTest::ResultHtml()
{
    const MonthlyWithholdingResult result = RunMonthlyWithholding(
        {Employee(QStringLiteral("A&<"), 1000000, false), Employee(QStringLiteral("乙"), 1, false)}, 0);
    const QString html = BuildPayrollResultHtml(result, 0);
    QVERIFY(html.startsWith(
        QStringLiteral("<!doctype html><html><head><meta charset='utf-8'><title>逐月工资测算</title>")));
    QVERIFY(html.contains(QStringLiteral("<p>上期累计；本期减除费用增加5000元，全年累计最多60000元。</p>")));
    // One heading row and two employees. The twelve headings match the twelve columns of the
    // workbook.
    QCOMPARE(html.count(QStringLiteral("<tr>")), 3);
    QCOMPARE(html.count(QStringLiteral("<th>")), 12);
    QVERIFY(html.contains(QStringLiteral("<tr><td>A&amp;&lt;</td><td>10000.00</td>")));
    // The totals line must show the sums held in the result, formatted by the same function the
    // test calls.
    QVERIFY(html.contains(
        QStringLiteral("<p>发放合计 %1；到手合计 %2；本期预扣合计 %3。</p>")
            .arg(FormatCents(result.grossTotal), FormatCents(result.netTotal), FormatCents(result.taxTotal))));
    // Without a valid result there is no page at all, not a page with an empty table.
    QVERIFY(BuildPayrollResultHtml(MonthlyWithholdingResult(), 0).isEmpty());
    QVERIFY(BuildPayrollResultHtml(result, 1).contains(QStringLiteral("累计减除费用直接按本期累计填写。")));
}

// The tests run without an application object. The moc file is included because the Q_OBJECT class
// is defined in this source file.
QTEST_APPLESS_MAIN(PayrollWorkbookTest)
#include "payroll_workbook_test.moc"
