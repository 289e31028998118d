/*
 * Drives the monthly payroll panel as a user would: rows are added, typed into or imported, then
 * calculated, and the tests read the result from the table cells, status label, Rows() and
 * Result(). Any later edit makes a result invalid until Calculate runs again. Imports run in the
 * background: StartImport needs an active page and returns at once, and the tests run the event
 * loop until IsImporting() turns false. The install tree in m_tree is shared by the tests and
 * holds the workbooks they import and export.
 */
#include "smarttax/payroll/monthly_payroll_panel.h"
#include "smarttax/payroll/payroll_workbook.h"
#include "tests/smarttax/payroll/payroll_fixtures.h"
#include "tests/support/test_install_tree.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QtTest>

using namespace smarttax;

namespace {

QString StatusText(const MonthlyPayrollPanel &panel)
{
    return panel.findChild<QLabel *>(QStringLiteral("monthlyStatus"))->text();
}

QTableWidget *Table(const MonthlyPayrollPanel &panel)
{
    return panel.findChild<QTableWidget *>(QStringLiteral("monthlyEmployeeTable"));
}

QPushButton *Button(const MonthlyPayrollPanel &panel, const char *name)
{
    return panel.findChild<QPushButton *>(QLatin1String(name));
}

// Setting the item's text raises the table's change signal, so the panel handles it like a typed
// edit. The row counts from the top of the page shown, not from the start of Rows(), and the cell
// must already exist.
void Type(QTableWidget *table, int row, int column, const QString &text)
{
    table->item(row, column)->setText(text);
}

// The text of the feedback prompt on the panel's window, empty when none shows.
QString PromptText(const QWidget &panel)
{
    // The prompt belongs to the window, not to the panel, so the search starts there. Hidden
    // prompts are passed over because an earlier one may still exist.
    for (QDialog *prompt : panel.window()->findChildren<QDialog *>(QStringLiteral("inputFeedback"))) {
        if (prompt->isVisible())
            return prompt->findChild<QLabel *>(QStringLiteral("inputFeedbackText"))->text();
    }
    return QString();
}

}   // namespace

class MonthlyPayrollPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void StartsEmpty();
    void CalculatesTypedRows();
    void TakeHomeInput();
    void ClearColumnInvalidates();
    void Paging();
    void ControlInsert();
    void Exports();
    void Imports();
    void StaleImportDropped();
    void CalculateButtonPrompts_data();
    void CalculateButtonPrompts();
    void ImportFailurePrompts_data();
    void ImportFailurePrompts();
    void ImportsAccountantsWorkbooks_data();
    void ImportsAccountantsWorkbooks();

private:
    TestInstallTree m_tree;
};

void MonthlyPayrollPanelTest::initTestCase()
{
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    // Returns a description of what went wrong, or an empty string on success.
    // ImportsAccountantsWorkbooks opens the files made here.
    const QString failure = MakePayrollFixtures(m_tree.Root());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void MonthlyPayrollPanelTest::StartsEmpty()
{
    MonthlyPayrollPanel panel(0);
    QCOMPARE(StatusText(panel), QStringLiteral("请导入前期申报数据；也可右键表格添加员工，填写本期工资后测算。"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("monthlySummary"))->text(),
             QStringLiteral("共 0 位员工　金额单位：元"));
    QVERIFY(!Button(panel, "monthlyExport")->isEnabled());
    QCOMPARE(Table(panel)->horizontalHeaderItem(2)->text(), QStringLiteral("累计减除\n费用"));
    QCOMPARE(Table(panel)->horizontalHeaderItem(1)->text(), QStringLiteral("累计收入"));
    // Without rows, calculating fails with a message that gives the accepted range of 1 to 200
    // employees, and there is no result table to show.
    QVERIFY(!panel.Calculate());
    QCOMPARE(StatusText(panel), QStringLiteral("请导入或填写 1—200 位员工的数据。"));
    QVERIFY(panel.ResultTableHtml().isEmpty());
}

// The amounts can be followed by hand. Pay of 10000 less 1000, 500 and 1000 from columns 8 to 10
// and the monthly 5000 leaves 2500, and 3% of that is 75.00 in tax. Take-home pay is 10000 - 1000
// - 500 - 75 = 8425.00: column 10 lowers the tax but is not taken out of the pay.
void MonthlyPayrollPanelTest::CalculatesTypedRows()
{
    MonthlyPayrollPanel panel(0);
    panel.resize(1000, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy changed(&panel, &MonthlyPayrollPanel::ResultChanged);
    panel.AddEmployee();
    // A new row starts with zero in the cumulative income, but its pay is left empty, so
    // calculating it is refused until pay is typed.
    QCOMPARE(panel.Rows().at(0).at(1), QStringLiteral("0.00"));
    QVERIFY(!panel.Calculate());
    QCOMPARE(StatusText(panel), QStringLiteral("第 1 行请填写发放工资或到手工资，金额须非负且最多两位小数。"));
    QTableWidget *table = Table(panel);
    Type(table, 0, 0, QStringLiteral("张三"));
    Type(table, 0, 6, QStringLiteral("10000"));
    Type(table, 0, 8, QStringLiteral("1000"));
    Type(table, 0, 9, QStringLiteral("500"));
    Type(table, 0, 10, QStringLiteral("1000"));
    // A thousands separator makes an amount invalid; it is not stripped.
    Type(table, 0, 3, QStringLiteral("1,000"));
    QVERIFY(!panel.Calculate());
    QCOMPARE(StatusText(panel), QStringLiteral("第 1 行“累计专项扣除”须填写非负金额，最多两位小数；无金额填0。"));
    Type(table, 0, 3, QStringLiteral("0"));
    // Adding the row and typing may already have raised the signal, so the count is reset to cover
    // only the calculation.
    changed.clear();
    QVERIFY(panel.Calculate());
    QVERIFY(changed.count() >= 1);
    QCOMPARE(table->item(0, 7)->text(), QStringLiteral("8425.00"));
    QCOMPARE(table->item(0, 11)->text(), QStringLiteral("75.00"));
    // The tax is a result, so its cell must not be editable.
    QVERIFY(!(table->item(0, 11)->flags() & Qt::ItemIsEditable));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("monthlySummary"))->text(),
             QStringLiteral("共 1 人　发放合计 10000.00 元　到手合计 8425.00 元　本期预扣合计 75.00 元"));
    QVERIFY(StatusText(panel).startsWith(QStringLiteral("工资与预扣税额按分计算。")));
    QVERIFY(Button(panel, "monthlyExport")->isEnabled());
    QVERIFY(panel.ResultTableHtml().contains(QStringLiteral("<td>张三</td>")));
}

void MonthlyPayrollPanelTest::TakeHomeInput()
{
    MonthlyPayrollPanel panel(0);
    panel.resize(1000, 600);
    panel.show();
    panel.AddEmployee();
    QTableWidget *table = Table(panel);
    Type(table, 0, 0, QStringLiteral("李四"));
    Type(table, 0, 6, QStringLiteral("9000"));
    Type(table, 0, 8, QStringLiteral("1000"));
    Type(table, 0, 9, QStringLiteral("500"));
    Type(table, 0, 10, QStringLiteral("1000"));
    // Gross and take-home pay are alternative inputs and the one typed last counts. Typing
    // take-home pay therefore empties the 9000 entered as gross, and the emptied cell is marked
    // with a background colour.
    Type(table, 0, 7, QStringLiteral("8425.00"));
    QVERIFY(table->item(0, 6)->text().isEmpty());
    QCOMPARE(table->item(0, 6)->background().color(), QColor(0xE8, 0xF1, 0xFF));
    QVERIFY(panel.Calculate());
    // Gross pay is worked back from take-home pay: 8425 + 1000 + 500 + 75 tax = 10000, the reverse
    // of CalculatesTypedRows.
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("10000.00"));
    QCOMPARE(table->item(0, 7)->text(), QStringLiteral("8425.00"));
}

void MonthlyPayrollPanelTest::ClearColumnInvalidates()
{
    MonthlyPayrollPanel panel(0);
    panel.AddEmployee();
    QTableWidget *table = Table(panel);
    Type(table, 0, 0, QStringLiteral("甲"));
    Type(table, 0, 6, QStringLiteral("10000"));
    QVERIFY(panel.Calculate());
    // Clearing the gross column is an input change like any other: the tax worked out from it
    // disappears too, the result is no longer valid and export is disabled, so old figures cannot
    // be exported with new input. The row itself stays, unlike with the clear-all button below.
    Button(panel, "monthlyClearGross")->click();
    QVERIFY(panel.Rows().at(0).at(6).isEmpty());
    QVERIFY(panel.Rows().at(0).at(11).isEmpty());
    QVERIFY(!panel.Result().ok);
    QVERIFY(!Button(panel, "monthlyExport")->isEnabled());
    QCOMPARE(StatusText(panel),
             QStringLiteral("输入已更新，请重新测算。累计为上期，本期增加5000元减除费用，全年最多60000元。"));
    Button(panel, "monthlyClearAll")->click();
    QVERIFY(panel.Rows().isEmpty());
    QCOMPARE(StatusText(panel), QStringLiteral("已清空以上内容。"));
}

void MonthlyPayrollPanelTest::Paging()
{
    MonthlyPayrollPanel panel(0);
    panel.resize(1000, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTableWidget *table = Table(panel);
    // A viewport of 300 pixels holds ten 30-pixel rows.
    table->setFixedHeight(300 + (table->height() - table->viewport()->height()));
    // Lets the new height take effect before the rows are added, since the page size depends on
    // it: 25 employees at ten per page make three pages, the last with five.
    QApplication::processEvents();
    for (int i = 0; i < 25; ++i)
        panel.AddEmployee();
    panel.RefreshTable();
    auto label = panel.findChild<QLabel *>(QStringLiteral("monthlyPageLabel"));
    // AddEmployee moved to the last page.
    QCOMPARE(label->text(), QStringLiteral("3 / 3 页"));
    // Ends because the button is disabled on the first page.
    while (Button(panel, "monthlyPrevious")->isEnabled())
        Button(panel, "monthlyPrevious")->click();
    QCOMPARE(label->text(), QStringLiteral("1 / 3 页"));
    QVERIFY(label->isVisible());
    QCOMPARE(table->rowCount(), 10);

    // Long names wrap in the narrow name column and make rows taller.
    MonthlyPayrollPanel narrow(0);
    narrow.resize(400, 600);
    narrow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&narrow));
    narrow.AddEmployee();
    Type(Table(narrow), 0, 0, QStringLiteral("很长很长很长的员工姓名"));
    QVERIFY(Table(narrow)->verticalHeader()->defaultSectionSize() > 30);
}

void MonthlyPayrollPanelTest::ControlInsert()
{
    MonthlyPayrollPanel panel(0);
    panel.show();
    QTableWidget *table = Table(panel);
    QTest::keyClick(table, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(panel.Rows().size(), 1);
    // Only Ctrl+Insert adds a row. With Shift held as well, the count has to stay at 1.
    QTest::keyClick(table, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(panel.Rows().size(), 1);
}

void MonthlyPayrollPanelTest::Exports()
{
    MonthlyPayrollPanel panel(0);
    QString error;
    QVERIFY(!panel.ExportResult(m_tree.Path(QStringLiteral("none.xlsx")), &error));
    QCOMPARE(error, QStringLiteral("当前没有可导出的有效结果，请重新测算。"));
    panel.AddEmployee();
    Type(Table(panel), 0, 0, QStringLiteral("甲"));
    Type(Table(panel), 0, 6, QStringLiteral("10000"));
    QVERIFY(panel.Calculate());
    // The upper-case extension checks that the format is chosen without regard to case. An .xlsx
    // file is a ZIP archive, which starts with "PK".
    const QString book = m_tree.Path(QStringLiteral("result.XLSX"));
    QVERIFY2(panel.ExportResult(book, &error), qPrintable(error));
    QFile bookFile(book);
    QVERIFY(bookFile.open(QIODevice::ReadOnly));
    QVERIFY(bookFile.read(2) == "PK");
    const QString html = m_tree.Path(QStringLiteral("result.html"));
    QVERIFY(panel.ExportResult(html, &error));
    QFile htmlFile(html);
    QVERIFY(htmlFile.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(htmlFile.readAll()), panel.ResultTableHtml());
    // The parent directory does not exist, so the file cannot be created, and the export has to
    // report that through the error text.
    QVERIFY(!panel.ExportResult(m_tree.Path(QStringLiteral("missing/dir/x.html")), &error));
    QVERIFY(!error.isEmpty());
}

// Amounts in PayrollEmployee are in cents, so 842500 shows as 8425.00. netIsInput puts it in the
// take-home column 7 instead of the gross column 6, and a salary of -1 leaves the cell empty.
void MonthlyPayrollPanelTest::Imports()
{
    QList<PayrollEmployee> employees;
    PayrollEmployee e;
    e.name = QStringLiteral("导入甲");
    e.cumulativeIncome = 1000000;
    e.salaryAmount = 842500;
    e.netIsInput = true;
    employees << e;
    e.name = QStringLiteral("导入乙");
    e.salaryAmount = -1;
    e.netIsInput = false;
    employees << e;
    const QString path = m_tree.AddFile(QStringLiteral("import.xlsx"), BuildPayrollWorkbook(employees, nullptr, 0));

    MonthlyPayrollPanel panel(0);
    QVERIFY(!panel.StartImport(path));   // not active
    panel.SetPageActive(true);
    // This blank row is there to be replaced: after the import there are two rows, not three.
    panel.AddEmployee();
    QVERIFY(panel.StartImport(path));
    // These checks come before the event loop runs again, while the import is still under way.
    // Until it ends, neither a second import nor a calculation may start.
    QVERIFY(!Button(panel, "monthlyCalculate")->isEnabled());
    QVERIFY(!panel.StartImport(path));
    QVERIFY(!panel.Calculate());
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsImporting(), 60000);
    QCOMPARE(panel.Rows().size(), 2);
    QCOMPARE(panel.Rows().at(0).at(0), QStringLiteral("导入甲"));
    QCOMPARE(panel.Rows().at(0).at(7), QStringLiteral("8425.00"));
    QVERIFY(panel.Rows().at(1).at(6).isEmpty());
    QCOMPARE(StatusText(panel), QStringLiteral("共 2 位员工，请核对前期累计与本期扣除后测算。"));
    QVERIFY(Button(panel, "monthlyCalculate")->isEnabled());

    // A failed import must leave the two rows imported before untouched.
    const QString bad = m_tree.AddFile(QStringLiteral("bad.xlsx"), "not a workbook");
    QVERIFY(panel.StartImport(bad));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsImporting(), 60000);
    QVERIFY(StatusText(panel).startsWith(QStringLiteral("导入失败，原数据保留：")));
    QCOMPARE(panel.Rows().size(), 2);
}

void MonthlyPayrollPanelTest::StaleImportDropped()
{
    PayrollEmployee e;
    e.name = QStringLiteral("过期");
    const QString path = m_tree.AddFile(QStringLiteral("stale.xlsx"), BuildPayrollWorkbook({e}, nullptr, 0));
    MonthlyPayrollPanel panel(0);
    panel.SetPageActive(true);
    panel.AddEmployee();
    QVERIFY(panel.StartImport(path));
    // Invalidating the results during an import makes that import stale. When it ends, its rows
    // are dropped: the blank row and the status text set here both stay, and the import button is
    // enabled again.
    panel.InvalidateResults(QStringLiteral("编辑中"));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsImporting(), 60000);
    QCOMPARE(panel.Rows().size(), 1);
    QVERIFY(panel.Rows().at(0).at(0).isEmpty());
    QCOMPARE(StatusText(panel), QStringLiteral("编辑中"));
    QVERIFY(Button(panel, "monthlyImport")->isEnabled());
}

// For an empty table the prompt has its own wording, different from the status text checked in
// StartsEmpty. For a row without pay, both use the same sentence.
void MonthlyPayrollPanelTest::CalculateButtonPrompts_data()
{
    QTest::addColumn<bool>("addRow");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("empty table") << false << "请先导入综合所得申报数据，或在表格中右键添加员工并填写工资。";
    QTest::newRow("row without pay") << true << "第 1 行请填写发放工资或到手工资，金额须非负且最多两位小数。";
}

void MonthlyPayrollPanelTest::CalculateButtonPrompts()
{
    QFETCH(bool, addRow);
    QFETCH(QString, prompt);
    MonthlyPayrollPanel panel(0);
    panel.resize(1000, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    if (addRow)
        panel.AddEmployee();
    // Goes through the button, as a user does, instead of calling Calculate() directly. The prompt
    // may appear a little later, hence the retrying comparison.
    Button(panel, "monthlyCalculate")->click();
    QTRY_COMPARE(PromptText(panel), prompt);
}

void MonthlyPayrollPanelTest::ImportFailurePrompts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("prompt");   // empty: only the closing words are fixed

    PayrollEmployee nameless;
    nameless.cumulativeIncome = 100000;
    // The only employee in this workbook is reported as row 3, because the message counts sheet
    // rows and two rows come before the data.
    QTest::newRow("row problem described") << "nameless.xlsx" << BuildPayrollWorkbook({nameless}, nullptr, 0)
                                           << "第 3 行姓名缺失或过长，请核对后重新导入。原数据已保留。";
    // The bytes need the explicit QByteArray: a plain literal would be stored as a QString and
    // would not match the column type.
    QTest::newRow("reader problem classified") << "unreadable.xlsx" << QByteArray("not a workbook") << "";
}

void MonthlyPayrollPanelTest::ImportFailurePrompts()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, prompt);
    const QString path = m_tree.AddFile(file, bytes);
    MonthlyPayrollPanel panel(0);
    panel.resize(1000, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.SetPageActive(true);
    QVERIFY(panel.StartImport(path));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsImporting(), 60000);
    QVERIFY(StatusText(panel).startsWith(QStringLiteral("导入失败，原数据保留：")));
    QTRY_VERIFY(!PromptText(panel).isEmpty());
    if (prompt.isEmpty()) {
        QVERIFY(PromptText(panel).endsWith(QStringLiteral("原数据已保留。")));
        // There has to be an explanation in front of the closing words, whatever its wording.
        QVERIFY(PromptText(panel).size() > QStringLiteral("原数据已保留。").size());
    } else {
        QCOMPARE(PromptText(panel), prompt);
    }
}

// The 12-column template as accountants fill it: its 合计, 小计 and signature
// rows are not employees, and the eight employees calculate.
void MonthlyPayrollPanelTest::ImportsAccountantsWorkbooks_data()
{
    QTest::addColumn<QString>("file");
    // Both layouts come as .xlsx and as .xls, and all four files have to give the same rows, so
    // the old and the new format are held to the same result.
    for (const char *file :
         {"payroll_filled.xlsx", "payroll_filled.xls", "payroll_departments.xlsx", "payroll_departments.xls"})
        QTest::newRow(file) << file;
}

void MonthlyPayrollPanelTest::ImportsAccountantsWorkbooks()
{
    QFETCH(QString, file);
    MonthlyPayrollPanel panel(0);
    panel.SetPageActive(true);
    QVERIFY(panel.StartImport(m_tree.Path(file)));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsImporting(), 60000);
    QCOMPARE(StatusText(panel), QStringLiteral("共 8 位员工，请核对前期累计与本期扣除后测算。"));
    QCOMPARE(panel.Rows().size(), 8);
    QCOMPARE(panel.Rows().at(0).at(0), QStringLiteral("张三"));
    QCOMPARE(panel.Rows().at(0).at(6), QStringLiteral("7845.51"));
    QCOMPARE(panel.Rows().at(0).at(5), QStringLiteral("0.30"));
    // The eighth row being the last employee shows that the sheet's order is kept and that no
    // total or signature row has slipped in between.
    QCOMPARE(panel.Rows().at(7).at(0), QStringLiteral("吴十"));
    QVERIFY2(panel.Calculate(), qPrintable(StatusText(panel)));
    QCOMPARE(panel.Result().employees.size(), 8);
}

// Widgets need a QApplication, which this macro creates; the retrying checks also rely on its
// event loop.
QTEST_MAIN(MonthlyPayrollPanelTest)
#include "monthly_payroll_panel_test.moc"
