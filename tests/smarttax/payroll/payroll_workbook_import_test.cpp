/*
 * Checks how payroll tables turn into PayrollEmployee records, from cells built in memory up to
 * real Excel files. ParsePayrollSheet reads one sheet and also tells whether it looks like a
 * payroll table at all, ParsePayrollWorkbook picks the one sheet to import, and
 * ReadPayrollWorkbook starts from a file. Cells hold yuan and the records hold cents. A failed
 * import must leave the caller's list as it was. The tests on real files need the built sheetlynx
 * program, Python with openpyxl and, for xls copies, LibreOffice.
 */
#include "smarttax/payroll/payroll_workbook_import.h"
#include "tests/smarttax/payroll/payroll_fixtures.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/import/spreadsheet_workbook.h"

#include <QProcess>
#include <QtTest>

using namespace smarttax;

namespace {

using Rows = QList<QVariantList>;

// The variant type picks the cell type: strings become text, bools boolean, other valid values
// numbers. Empty strings and invalid variants leave the cell unset, which is how the tests write a
// blank. The sheet is as wide as its longest row, so rows may be given short.
WorkbookSheet Sheet(const Rows &rows, const QString &name = QStringLiteral("Sheet1"))
{
    int columns = 0;
    for (const QVariantList &row : rows)
        columns = qMax(columns, row.size());
    WorkbookSheet sheet(name, rows.size(), columns);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            const QVariant value = rows.at(r).at(c);
            WorkbookCell cell;
            if (value.type() == QVariant::String) {
                if (value.toString().isEmpty())
                    continue;
                cell.type = WorkbookCell::Text;
                cell.text = value.toString();
            } else if (value.type() == QVariant::Bool) {
                cell.type = WorkbookCell::Boolean;
                cell.boolean = value.toBool();
            } else if (value.isValid()) {
                cell.type = WorkbookCell::Number;
                cell.number = value.toDouble();
            } else {
                continue;
            }
            sheet.SetCell(r, c, cell);
        }
    }
    return sheet;
}

// The header comes from the program's own column list, so these sheets follow when a column text
// changes. Person still relies on the order.
QVariantList Header()
{
    QVariantList row;
    for (const QString &text : PayrollColumnHeaders())
        row.append(text);
    return row;
}

// 姓名, five cumulative figures, gross, net, social, fund, additional, tax.
QVariantList Person(const QVariant &name, const QVariant &gross = 10000, const QVariant &net = QString())
{
    // Tests overwrite cells by index: 0 is the name, 1 to 5 the cumulative figures, 6 gross, 7
    // net, 8 to 10 this month's deductions and 11 the tax. Net is blank by default because a row
    // with both salaries filled is refused.
    return {name, 10000, 5000, 1500, 1000, 75, gross, net, 1000, 500, 1000, QString()};
}

// 序号 before the 12 columns.
QVariantList Numbered(const QVariant &number, const QVariantList &row)
{
    // Shifts all indexes by one: the name moves to 1 and gross pay to 7.
    return QVariantList {number} + row;
}

// The space at the end belongs to the message, and the comparison in Sheets is exact.
const QString kNoHeader = QStringLiteral("未找到完整表头：姓名、五项累计数据及社保、公积金、附加扣除。"
                                         "请使用本页12列表头，金额按元；原扣缴端列名不同需先核对。 ");

}   // namespace

class PayrollWorkbookImportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ReadsTemplateRows();
    void TwoRowHeader();
    void ClientHeadersAndMissingSalary();
    void DuplicateHeader();
    void HeaderSearchRange();
    void UnitCheck();
    void UnsupportedColumns_data();
    void UnsupportedColumns();
    void RowErrors_data();
    void RowErrors();
    void EmployeeLimit();
    void TotalAndSignatureRows_data();
    void TotalAndSignatureRows();
    void NumbersAsTheSheetShowsThem();
    void Sheets();
    void Advice_data();
    void Advice();
    void RealWorkbooks();
    void ClientExportThroughWorker();
    void AccountantsWorkbooks_data();
    void AccountantsWorkbooks();

private:
    // Holds the fixture workbooks for the whole run. RealWorkbooks and ClientExportThroughWorker
    // make trees of their own for the files they write.
    TestInstallTree m_tree;
};

// Qt Test calls this before the other slots and runs none of them if it fails, so missing fixtures
// show up once, here, with the reason.
void PayrollWorkbookImportTest::initTestCase()
{
    QVERIFY(m_tree.IsValid());
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString failure = MakePayrollFixtures(m_tree.Root());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void PayrollWorkbookImportTest::ReadsTemplateRows()
{
    // A title line above the header and a blank row between people must not end or upset the
    // reading. The last person has blanks around the name and neither salary filled in.
    const WorkbookSheet sheet =
        Sheet({{QStringLiteral("逐月工资测算；金额单位：元")},
               Header(),
               Person(QStringLiteral("甲")),
               QVariantList(),
               Person(QStringLiteral("乙"), QString(), QStringLiteral("8425.5")),
               {QStringLiteral(" 丙 "), 1234.5, QStringLiteral("0"), 0, 0, 0, QString(), QString(), 0, 0, 0, 99}});
    QList<PayrollEmployee> employees;
    QString error;
    bool recognised = false;
    QVERIFY2(ParsePayrollSheet(sheet, &employees, &error, &recognised), qPrintable(error));
    QVERIFY(recognised);
    QCOMPARE(employees.size(), 3);
    const PayrollEmployee &a = employees.at(0);
    QCOMPARE(a.name, QStringLiteral("甲"));
    QCOMPARE(a.cumulativeIncome, 1000000);
    QCOMPARE(a.cumulativeDeduction, 500000);
    QCOMPARE(a.cumulativeTaxPaid, 7500);
    QCOMPARE(a.additionalDeduction, 100000);
    QCOMPARE(a.salaryAmount, 1000000);
    QVERIFY(!a.netIsInput);
    // An amount typed as text counts like a number: 8425.5 yuan is 842550 cents. It stands in the
    // net column, which sets netIsInput.
    QCOMPARE(employees.at(1).salaryAmount, 842550);
    QVERIFY(employees.at(1).netIsInput);
    QCOMPARE(employees.at(2).name, QStringLiteral("丙"));
    QCOMPARE(employees.at(2).cumulativeIncome, 123450);
    // -1 means that no salary was given. The import accepts this, and RunMonthlyWithholding
    // refuses the negative amount if nobody fills it in; a 0 would pass for a real salary.
    QCOMPARE(employees.at(2).salaryAmount, -1);
}

void PayrollWorkbookImportTest::TwoRowHeader()
{
    // The group title in the first row spans five columns whose own names stand in the second, so
    // the header is recognised only from both rows together. Blanks and line breaks inside a
    // column name do not count, and people start in the third row.
    const WorkbookSheet sheet =
        Sheet({{QStringLiteral("姓名"), QStringLiteral("累计数据"), QString(), QString(), QString(), QString(),
                QStringLiteral("社会 保险费"), QStringLiteral("住房\n公积金"), QStringLiteral("专项附加扣除合计")},
               {QString(), QStringLiteral("累计收入"), QStringLiteral("累计减除费用"), QStringLiteral("累计专项扣除"),
                QStringLiteral("累计专项附加扣除"), QStringLiteral("累计已预扣预缴税额")},
               {QStringLiteral("甲"), 1, 2, 3, 4, 5, 6, 7, 8}});
    QList<PayrollEmployee> employees;
    QString error;
    bool recognised = false;
    QVERIFY2(ParsePayrollSheet(sheet, &employees, &error, &recognised), qPrintable(error));
    QCOMPARE(employees.size(), 1);
    // The figures 1 to 8 show which column each field was taken from: 5 yuan of tax paid is 500
    // cents, 8 yuan of additional deduction is 800.
    QCOMPARE(employees.at(0).cumulativeTaxPaid, 500);
    QCOMPARE(employees.at(0).additionalDeduction, 800);
}

void PayrollWorkbookImportTest::ClientHeadersAndMissingSalary()
{
    // Nine columns are required, and here they appear under shorter or different names. Gross, net
    // and this month's tax may be missing altogether; the salary is then -1, as for blank cells.
    const WorkbookSheet sheet =
        Sheet({{QStringLiteral("姓名"), QStringLiteral("累计收入"), QStringLiteral("累计减除费用"),
                QStringLiteral("累计专项扣除"), QStringLiteral("累计附加扣除"), QStringLiteral("累计已缴税款"),
                QStringLiteral("社保"), QStringLiteral("公积金"), QStringLiteral("附加扣除")},
               {QStringLiteral("甲"), 0, 0, 0, 0, 0, 0, 0, 0}});
    QList<PayrollEmployee> employees;
    QString error;
    bool recognised = false;
    QVERIFY2(ParsePayrollSheet(sheet, &employees, &error, &recognised), qPrintable(error));
    QCOMPARE(employees.at(0).salaryAmount, -1);
    QVERIFY(!employees.at(0).netIsInput);
}

void PayrollWorkbookImportTest::DuplicateHeader()
{
    // Both texts name the same column, and the message gives its short form. The sheet counts as
    // recognised although most columns are missing, so the duplicate is reported instead of a
    // plain missing header.
    const WorkbookSheet sheet = Sheet({{QStringLiteral("姓名"), QStringLiteral("社保"), QStringLiteral("社会保险费")}});
    QList<PayrollEmployee> employees;
    QString error;
    bool recognised = false;
    QVERIFY(!ParsePayrollSheet(sheet, &employees, &error, &recognised));
    QVERIFY(recognised);
    QCOMPARE(error, QStringLiteral("表头重复：社保。请保留唯一列。"));
}

void PayrollWorkbookImportTest::HeaderSearchRange()
{
    Rows rows;
    // 39 lines of notes put the header in row 40, the last place where it is still found. The line
    // prepended below moves it to row 41.
    for (int i = 0; i < 39; ++i)
        rows.append({QStringLiteral("说明")});
    rows << Header() << Person(QStringLiteral("甲"));
    QList<PayrollEmployee> employees;
    QString error;
    bool recognised = false;
    QVERIFY2(ParsePayrollSheet(Sheet(rows), &employees, &error, &recognised), qPrintable(error));
    rows.prepend({QStringLiteral("说明")});
    QVERIFY(!ParsePayrollSheet(Sheet(rows), &employees, &error, &recognised));
    // The variables are used again after a successful call, so the parser itself must reset the
    // flag. False with an empty error means that this is no payroll table, which is not a fault in
    // the sheet.
    QVERIFY(!recognised);
    QVERIFY(error.isEmpty());
}

void PayrollWorkbookImportTest::UnitCheck()
{
    QList<PayrollEmployee> employees;
    QString error;
    bool recognised = false;
    // A unit of 10,000 yuan declared above the header stops the import. Read as yuan, each amount
    // would be too small by a factor of 10,000.
    QVERIFY(!ParsePayrollSheet(Sheet({{QStringLiteral("金额单位：万元")}, Header(), Person(QStringLiteral("甲"))}),
                               &employees, &error, &recognised));
    QCOMPARE(error, QStringLiteral("本页导入金额单位为元；文件标为万元，请先换算后导入。"));
    // Below the header the same words stand where a person would. The row may be passed over or
    // reported as row 3, but the unit message does not satisfy this check.
    QVERIFY(ParsePayrollSheet(Sheet({Header(), Person(QStringLiteral("甲")), {QStringLiteral("金额单位：万元")}}),
                              &employees, &error, &recognised)
            || error.contains(QStringLiteral("第 3 行")));
}

void PayrollWorkbookImportTest::UnsupportedColumns_data()
{
    // The extra column is one the 12-column table has no field for. Zero or blank changes nothing
    // and is accepted; an amount, or text that cannot be read as zero, would be lost without
    // notice and so stops the import.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("zero") << QVariant(0) << true;
    QTest::newRow("zero text") << QVariant(QStringLiteral("0.00")) << true;
    QTest::newRow("blank") << QVariant(QString()) << true;
    QTest::newRow("12.50") << QVariant(12.5) << false;
    QTest::newRow("text") << QVariant(QStringLiteral("无")) << false;
}

void PayrollWorkbookImportTest::UnsupportedColumns()
{
    QFETCH(QVariant, value);
    QFETCH(bool, ok);
    QVariantList header = Header();
    header.append(QStringLiteral("累计免税收入"));
    QVariantList person = Person(QStringLiteral("甲"));
    person.append(value);
    QList<PayrollEmployee> employees;
    QString error;
    bool recognised = false;
    QCOMPARE(ParsePayrollSheet(Sheet({header, person}), &employees, &error, &recognised), ok);
    if (!ok)
        QCOMPARE(
            error,
            QStringLiteral("第 2 行含非零或无效的“累计免税收入”；12列表不包含该扣除，请先核对口径，不能忽略后计算。"));
}

void PayrollWorkbookImportTest::RowErrors_data()
{
    QTest::addColumn<QVariantList>("person");
    QTest::addColumn<QString>("error");
    const QString amount = QStringLiteral("第 2 行“累计收入”须明确填写非负金额，最多两位小数；无金额填0。");
    // An empty name next to filled amounts is an error, not a blank row: passing over it would
    // drop a person.
    QVariantList p = Person(QString());
    p[1] = 1;
    QTest::newRow("no name") << p << QStringLiteral("第 2 行姓名缺失或过长。");
    QTest::newRow("long name") << Person(QString(101, QLatin1Char('n'))) << QStringLiteral("第 2 行姓名缺失或过长。");
    p = Person(QStringLiteral("甲"));
    // More than two decimals is refused rather than rounded. Floating-point noise is another
    // matter, as the 7845.509999999999 in AccountantsWorkbooks shows.
    p[1] = 1234.567;
    QTest::newRow("three decimals") << p << amount;
    p[1] = QStringLiteral("1,234.00");
    QTest::newRow("grouped text") << p << amount;
    // A blank is not taken as zero here; the sheet has to say 0. The salary columns differ, where
    // blank means not given.
    p[1] = QString();
    QTest::newRow("empty amount") << p << amount;
    p[1] = true;
    QTest::newRow("boolean") << p << amount;
    p[1] = -1;
    QTest::newRow("negative") << p << amount;
    QTest::newRow("both salaries") << Person(QStringLiteral("甲"), 1, 1)
                                   << QStringLiteral(
                                          "第 2 行同时填写发放工资和到手工资；请选择一个输入方向，清空另一列再导入。");
    QTest::newRow("bad salary") << Person(QStringLiteral("甲"), QStringLiteral("一万"))
                                << QStringLiteral("第 2 行工资金额无效。");
    // The row starts afresh because p still holds the -1 from above, which would be reported in
    // place of the deduction. The new value is one cent over the yearly cap of 60,000.
    p = Person(QStringLiteral("甲"));
    p[2] = 60000.01;
    QTest::newRow("deduction cap") << p << QStringLiteral("第 2 行累计减除费用超过60000元，请核对年度。");
}

void PayrollWorkbookImportTest::RowErrors()
{
    QFETCH(QVariantList, person);
    QFETCH(QString, error);
    // The list starts with one entry, so the size check at the end shows that a refused sheet
    // neither clears it nor adds to it.
    QList<PayrollEmployee> employees {PayrollEmployee()};
    QString message;
    bool recognised = false;
    QVERIFY(!ParsePayrollSheet(Sheet({Header(), person}), &employees, &message, &recognised));
    QCOMPARE(message, error);
    QCOMPARE(employees.size(), 1);
}

void PayrollWorkbookImportTest::EmployeeLimit()
{
    Rows rows {Header()};
    // A blank row after each person spreads 200 people over 400 rows: the limit counts people, not
    // rows.
    for (int i = 0; i < 200; ++i)
        rows << Person(QStringLiteral("员工%1").arg(i)) << QVariantList();
    QList<PayrollEmployee> employees;
    QString error;
    bool recognised = false;
    QVERIFY2(ParsePayrollSheet(Sheet(rows), &employees, &error, &recognised), qPrintable(error));
    QCOMPARE(employees.size(), 200);
    rows << Person(QStringLiteral("多"));
    QVERIFY(!ParsePayrollSheet(Sheet(rows), &employees, &error, &recognised));
    QCOMPARE(error, QStringLiteral("一次最多导入200位员工；原数据未改变。"));
    // A header followed by nothing but a blank row is an error as well; otherwise an empty import
    // would look like a success.
    QVERIFY(!ParsePayrollSheet(Sheet({Header(), QVariantList()}), &employees, &error, &recognised));
    QCOMPARE(error, QStringLiteral("表内没有员工记录；原数据未改变。"));
}

// Totals and signature lines are nobody: they are passed over, whatever
// their amounts; a name that only contains such a word is a person.
void PayrollWorkbookImportTest::TotalAndSignatureRows_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("error");

    // Apart from the label these are the sums of the two people below, in valid amounts, so the
    // label alone tells the row from a person.
    const QVariantList sums {QStringLiteral("合计"), 20000, 10000, 3000, 2000, 150, 20000, QString(), 2000, 1000, 2000};
    const Rows people {Header(), Person(QStringLiteral("甲")), Person(QStringLiteral("乙"))};
    const QStringList both {QStringLiteral("甲"), QStringLiteral("乙")};
    QTest::newRow("合计 with the column sums") << (people + Rows {sums}) << both << QString();
    // The label is matched without blanks, including the full-width one (U+3000), and with or
    // without a colon of either width.
    for (const char *label : {"合 计", "合计：", "小计", "总计:", "\u3000总\u3000计 "}) {
        QVariantList row = sums;
        row[0] = QString::fromUtf8(label);
        QTest::newRow(label) << (people + Rows {row}) << both << QString();
    }
    QVariantList net = sums;
    // A person with both salaries filled is refused, so a total has to be recognised before its
    // amounts are checked.
    net[7] = 8000;
    QTest::newRow("合计 of both salary columns") << (people + Rows {net}) << both << QString();
    QVariantList signatures;
    for (int i = 0; i < 12; ++i)
        signatures << QString();
    // The signatures also stand in amount columns, where such text would be an invalid amount if
    // the row were read as a person.
    signatures[0] = QStringLiteral("制表：张三");
    signatures[4] = QStringLiteral("审核：李四");
    signatures[8] = QStringLiteral("复核:王五");
    QTest::newRow("制表 footer") << (people + Rows {QVariantList(), signatures}) << both << QString();
    QTest::newRow("审核人 footer alone")
        << (people + Rows {{QStringLiteral("审核人：李四")}}) << both << QString();
    // With a number column in front, the label may stand outside the name column while the name
    // cell is empty. Such a row must not end in the missing-name error.
    const QVariantList numberedHeader = Numbered(QStringLiteral("序号"), Header());
    QTest::newRow("合计 under 序号, 姓名 empty")
        << Rows {numberedHeader, Numbered(1, Person(QStringLiteral("甲"))), Numbered(2, Person(QStringLiteral("乙"))),
                 Numbered(QStringLiteral("合计"), QVariantList {QString()} + sums.mid(1))}
        << both << QString();
    QTest::newRow("footer from 序号, 审核 under 发放工资")
        << Rows {numberedHeader, Numbered(1, Person(QStringLiteral("甲"))), Numbered(2, Person(QStringLiteral("乙"))),
                 {QStringLiteral("制表人：王芳"), QString(), QString(), QString(), QString(), QString(), QString(),
                  QStringLiteral("审核人：李明")}}
        << both << QString();
    // 部门 before 姓名: a department's 小计 stands in 姓名 after its department.
    const QString finance = QStringLiteral("财务部");
    // Here the first column holds ordinary text, and the label follows in the name column.
    QVariantList subtotal = Numbered(finance, sums);
    subtotal[1] = QStringLiteral("小计");
    QTest::newRow("department 小计 in 姓名")
        << Rows {Numbered(QStringLiteral("部门"), Header()), Numbered(finance, Person(QStringLiteral("甲"))),
                 Numbered(finance, Person(QStringLiteral("乙"))), subtotal}
        << both << QString();
    // Name and first cell are both blank, so the footer can be told only by the text further
    // right, at index 3.
    QVariantList indented = signatures;
    indented[0] = QString();
    indented[3] = QStringLiteral("制表人：王芳");
    QTest::newRow("footer set in from 姓名") << (people + Rows {indented}) << both << QString();
    // Without 本期预扣 the table ends at 附加扣除, where the 复核 line stands.
    QVariantList right;
    // Ten blanks put the text at index 10, the last column once the tax column is cut off. The
    // search for signatures has to reach the edge of the table.
    for (int i = 0; i < 10; ++i)
        right << QString();
    right << QStringLiteral("复核：王五");
    QTest::newRow("复核 alone at the right edge")
        << Rows {Header().mid(0, 11), Person(QStringLiteral("甲")).mid(0, 11), Person(QStringLiteral("乙")).mid(0, 11),
                 right}
        << both << QString();
    // The label must be the whole name: a longer word that begins with it is kept as a person.
    QTest::newRow("a name holding 合计 is a person")
        << (people + Rows {Person(QStringLiteral("合计部"))}) << (both + QStringList {QStringLiteral("合计部")})
        << QString();
    // The bare word is enough for a footer, even with a full set of amounts beside it.
    QTest::newRow("制表 alone is a footer") << (people + Rows {Person(QStringLiteral("制表"))}) << both << QString();
    // Without a colon after it, the word is part of a name; compare the signature lines above,
    // where a colon follows.
    QTest::newRow("a word after 审核 is a name")
        << (people + Rows {Person(QStringLiteral("审核意见"))}) << (both + QStringList {QStringLiteral("审核意见")})
        << QString();
    // A number in front is no label, so the row counts as a person without a name. No names are
    // expected, not even that of the valid row before it.
    QTest::newRow("a numbered row without a name is refused")
        << Rows {numberedHeader, Numbered(1, Person(QStringLiteral("甲"))), Numbered(2, Person(QString()))}
        << QStringList() << QStringLiteral("第 3 行姓名缺失或过长。");
    QTest::newRow("only totals") << Rows {Header(), sums} << QStringList()
                                 << QStringLiteral("表内没有员工记录；原数据未改变。");
}

void PayrollWorkbookImportTest::TotalAndSignatureRows()
{
    QFETCH(Rows, rows);
    QFETCH(QStringList, names);
    QFETCH(QString, error);
    QList<PayrollEmployee> employees;
    QString message;
    bool recognised = false;
    QCOMPARE(ParsePayrollSheet(Sheet(rows), &employees, &message, &recognised), error.isEmpty());
    QCOMPARE(message, error);
    QStringList got;
    // The names are compared for refused sheets too, where the list must have stayed empty.
    for (const PayrollEmployee &e : qAsConst(employees))
        got << e.name;
    QCOMPARE(got, names);
}

// A number in a text place reads as the sheet shows it (General format).
void PayrollWorkbookImportTest::NumbersAsTheSheetShowsThem()
{
    // The first two doubles carry noise in their last digits (0.1 + 0.2 is stored as
    // 0.30000000000000004), which the sheet does not show and the text must not either.
    const WorkbookSheet sheet = Sheet({{1234.5600000000001, 0.1 + 0.2, 100, 1e20, QStringLiteral(" 甲 ")}});
    QCOMPARE(ImportCellText(sheet, 0, 0), QStringLiteral("1234.56"));
    QCOMPARE(ImportCellText(sheet, 0, 1), QStringLiteral("0.3"));
    QCOMPARE(ImportCellText(sheet, 0, 2), QStringLiteral("100"));
    QCOMPARE(ImportCellText(sheet, 0, 3), QStringLiteral("1e+20"));
    QCOMPARE(ImportCellText(sheet, 0, 4), QStringLiteral("甲"));
    // Column -1 stands for a column that the sheet lacks and reads as empty text.
    QVERIFY(ImportCellText(sheet, 0, -1).isEmpty());
}

void PayrollWorkbookImportTest::Sheets()
{
    const WorkbookSheet good = Sheet({Header(), Person(QStringLiteral("甲"))});
    const WorkbookSheet other = Sheet({{QStringLiteral("说明")}});
    const WorkbookSheet empty = Sheet({Header()});
    QList<PayrollEmployee> employees;
    QString error;
    SpreadsheetWorkbook one;
    // The sheet of notes is not recognised and is passed over, so the order of the sheets does not
    // matter here.
    one.AppendSheet(other);
    one.AppendSheet(good);
    QVERIFY2(ParsePayrollWorkbook(one, &employees, &error), qPrintable(error));
    QCOMPARE(employees.size(), 1);
    SpreadsheetWorkbook two;
    two.AppendSheet(good);
    two.AppendSheet(good);
    // Two sheets that both parse are refused instead of taking the first, since nothing tells
    // which one is meant.
    QVERIFY(!ParsePayrollWorkbook(two, &employees, &error));
    QCOMPARE(error, QStringLiteral("多个工作表均符合表头，无法唯一确定；请只保留一个待导入工作表。"));
    SpreadsheetWorkbook stops;
    stops.AppendSheet(empty);
    stops.AppendSheet(good);
    // The first sheet has the header but no people. That error ends the import although a good
    // sheet follows: a recognised sheet with a fault is not skipped.
    QVERIFY(!ParsePayrollWorkbook(stops, &employees, &error));
    QCOMPARE(error, QStringLiteral("表内没有员工记录；原数据未改变。"));
    SpreadsheetWorkbook none;
    none.AppendSheet(other);
    // The general header message appears when no sheet was recognised.
    QVERIFY(!ParsePayrollWorkbook(none, &employees, &error));
    QCOMPARE(error, kNoHeader);
}

void PayrollWorkbookImportTest::Advice_data()
{
    // The texts on the left are those the parser gives, so rewording one there can lose its
    // advice. An empty result means that there is no advice for the message; rows with a number
    // keep it in the advice.
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("advice");
    QTest::newRow("salary") << "第 12 行工资金额无效。"
                            << "第 12 行金额格式有误，请填写非负金额，最多保留两位小数。";
    QTest::newRow("both") << "第 3 行同时填写发放工资和到手工资；请选择一个输入方向，清空另一列再导入。"
                          << "第 3 行同时填写了“发放工资”和“到手工资”，请保留其中一项再导入。";
    QTest::newRow("name") << "第 4 行姓名缺失或过长。"
                          << "第 4 行姓名缺失或过长，请核对后重新导入。";
    // The text stops before the end of the parser's message and names another column than
    // UnsupportedColumns: neither the column nor the closing words decide the match.
    QTest::newRow("unsupported") << "第 5 行含非零或无效的“减免税额”；12列表不包含该扣除"
                                 << "第 5 行含当前表格不支持的扣除项，请核对后重新导入。";
    QTest::newRow("deduction") << "第 6 行累计减除费用超过60000元，请核对年度。"
                               << "";
    QTest::newRow("duplicate") << "表头重复：社保。请保留唯一列。"
                               << "";
    QTest::newRow("unit") << "本页导入金额单位为元；文件标为万元，请先换算后导入。"
                          << "表格以万元为单位，请先换算为元再导入。";
    QTest::newRow("sheets") << "多个工作表均符合表头，无法唯一确定；请只保留一个待导入工作表。"
                            << "多个工作表均符合表头，请只保留一个待导入工作表。";
    // The same fault as in the first row, but a row number of eight digits is not matched and
    // gives no advice.
    QTest::newRow("eight digits") << "第 12345678 行工资金额无效。"
                                  << "";
}

void PayrollWorkbookImportTest::Advice()
{
    QFETCH(QString, error);
    QFETCH(QString, advice);
    QCOMPARE(DescribePayrollImportProblem(error), advice);
}

void PayrollWorkbookImportTest::RealWorkbooks()
{
    TestInstallTree tree;
    tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    // The extension is in capitals on purpose: it must be accepted in either case.
    const QString path = tree.Path(QStringLiteral("payroll.XLSX"));
    QProcess python;
    // The script gets the header as a Python list written from PayrollColumnHeaders and the output
    // path as its argument. Gross is None and net a text, so the file has to yield a take-home
    // target of 842500 cents.
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\n"
                        "ws.append(['逐月工资测算'])\nws.append(%1)\n"
                        "ws.append(['甲', 10000, 5000, 1500, 1000, 75, None, '8425.00', 1000, 500, 1000])\n"
                        "wb.save(sys.argv[1])\n")
             .arg(QStringLiteral("['") + PayrollColumnHeaders().join(QStringLiteral("', '")) + QStringLiteral("']")),
         path});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(python.exitCode(), 0);
    QList<PayrollEmployee> employees;
    QString error;
    QVERIFY2(ReadPayrollWorkbook(path, &employees, &error), qPrintable(error));
    QCOMPARE(employees.size(), 1);
    QCOMPARE(employees.at(0).salaryAmount, 842500);
    QVERIFY(employees.at(0).netIsInput);

    // The csv is refused for its extension, with a fixed message.
    QVERIFY(!ReadPayrollWorkbook(tree.AddFile(QStringLiteral("payroll.csv"), "a,b"), &employees, &error));
    QCOMPARE(error, QStringLiteral("请选择 Excel .xls 或 .xlsx 文件。"));
    // The extension is right but the content is no workbook. The wording is left open here; an
    // error must be given and the one employee read before must still be there.
    QVERIFY(!ReadPayrollWorkbook(tree.AddFile(QStringLiteral("broken.xls"), "nope"), &employees, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(employees.size(), 1);
}

// A client export with a header merged over two rows and a column the
// 12-column table cannot carry, read as xlsx and, converted by LibreOffice,
// as xls.
void PayrollWorkbookImportTest::ClientExportThroughWorker()
{
    TestInstallTree tree;
    tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString path = tree.Path(QStringLiteral("client.xlsx"));
    QProcess python;
    // A merged range keeps its text in the top left cell, so the names merged over two rows stand
    // in row 1 and the five cumulative ones in row 2. The 0 in the last column is accepted for the
    // first person; the 12.5 of the second is not.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\nws.title = '申报'\n"
                                 "ws.append(['姓名', '累计数据', None, None, None, None, '社会保险费', '住房公积金', "
                                 "'专项附加扣除合计', '累计免税收入'])\n"
                                 "ws.append([None, '累计收入', '累计减除费用', '累计专项扣除', '累计专项附加扣除', "
                                 "'累计已预扣预缴税额'])\n"
                                 "for col in 'AGHIJ':\n    ws.merge_cells(f'{col}1:{col}2')\n"
                                 "ws.merge_cells('B1:F1')\n"
                                 "ws.append(['甲', 10000, 5000, 1500, 1000, 75, 1000, 500, 1000, 0])\n"
                                 "ws.append(['乙', 20000, 5000, 1500, 1000, 75, 1000, 500, 1000, 12.5])\n"
                                 "wb.save(sys.argv[1])\n"),
                  path});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(python.exitCode(), 0);
    // Row 4 is the row as Excel counts it, with both header rows included, so the user can find it
    // in the file.
    const QString expected =
        QStringLiteral("第 4 行含非零或无效的“累计免税收入”；12列表不包含该扣除，请先核对口径，不能忽略后计算。");
    QList<PayrollEmployee> employees;
    QString error;
    QVERIFY(!ReadPayrollWorkbook(path, &employees, &error));
    QCOMPARE(error, expected);

    // A profile of its own keeps this LibreOffice apart from one that may already be running and
    // from the user's settings.
    QTemporaryDir profile;
    QProcess office;
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                  QStringLiteral("--convert-to"), QStringLiteral("xls"), QStringLiteral("--outdir"), tree.Root(),
                  path});
    QVERIFY(WaitForOutsideProgram(office));
    const QString xls = tree.Path(QStringLiteral("client.xls"));
    // The converted file itself is the proof of success; if it is missing, the program's error
    // output explains the failure.
    QVERIFY2(QFile::exists(xls), office.readAllStandardError().constData());
    QVERIFY(!ReadPayrollWorkbook(xls, &employees, &error));
    QCOMPARE(error, expected);
    // The row number has to survive from the sheet through the parser's message into the advice.
    QCOMPARE(DescribePayrollImportProblem(error),
             QStringLiteral("第 4 行含当前表格不支持的扣除项，请核对后重新导入。"));
}

// The 12-column template filled as accountants fill it (make_payroll_workbooks.py):
// the totals, subtotals and footers are nobody, the figures are those typed.
void PayrollWorkbookImportTest::AccountantsWorkbooks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("byTakeHome");
    QTest::addColumn<qint64>("salaries");
    QTest::addColumn<qint64>("wangWu");   // 王五's salary amount
    // The xls copy must give the same people and cents as the xlsx, so both share one set of
    // expected values.
    for (const char *file : {"payroll_filled.xlsx", "payroll_filled.xls"})
        QTest::newRow(file) << file << 3 << qint64(8859576) << qint64(580000);
    for (const char *file : {"payroll_departments.xlsx", "payroll_departments.xls"})
        QTest::newRow(file) << file << 0 << qint64(9004551) << qint64(640000);
}

void PayrollWorkbookImportTest::AccountantsWorkbooks()
{
    QFETCH(QString, file);
    QFETCH(int, byTakeHome);
    QFETCH(qint64, salaries);
    QFETCH(qint64, wangWu);
    QList<PayrollEmployee> employees;
    QString error;
    QVERIFY2(ReadPayrollWorkbook(m_tree.Path(file), &employees, &error), qPrintable(error));
    QStringList names;
    qint64 income = 0;
    qint64 salary = 0;
    int net = 0;
    for (const PayrollEmployee &e : qAsConst(employees)) {
        names << e.name;
        income += e.cumulativeIncome;
        // Gross salaries and take-home targets are added together: the sum only checks that each
        // typed figure arrived, and it is not a payroll total.
        salary += e.salaryAmount;
        net += e.netIsInput ? 1 : 0;
    }
    // The exact list in sheet order shows that no total, subtotal or footer came through as a
    // person.
    QCOMPARE(names, QStringList({"张三", "李四", "王五", "赵六", "钱七", "孙八", "周九", "吴十"}));
    QCOMPARE(income, qint64(98390000));   // the 合计 row's 983,900.00, once
    QCOMPARE(salary, salaries);
    QCOMPARE(net, byTakeHome);
    const PayrollEmployee &zhang = employees.at(0);
    // The stored doubles are slightly off the typed amounts. They are read as the sheet shows
    // them, 7845.51 and 0.3, so they neither lose a cent nor fail for having too many decimals.
    QCOMPARE(zhang.salaryAmount, qint64(784551));   // 7845.509999999999
    QCOMPARE(zhang.cumulativeTaxPaid, qint64(30));   // 0.1 + 0.2
    QCOMPARE(zhang.cumulativeAdditionalDeduction, qint64(2200000));
    QCOMPARE(employees.at(2).salaryAmount, wangWu);
    QCOMPARE(employees.at(5).cumulativeSpecialDeduction, qint64(1008333));
    QCOMPARE(employees.at(5).socialInsurance, qint64(91667));
}

// Runs without a QCoreApplication, so no event loop serves the QProcess objects and the tests must
// wait for each program explicitly.
QTEST_APPLESS_MAIN(PayrollWorkbookImportTest)
#include "payroll_workbook_import_test.moc"
