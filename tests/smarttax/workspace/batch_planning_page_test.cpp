// The batch planning page in the real workspace: its panel and regrouped
// action bar, rows added up to the limit and removed, a calculation through
// the engine written into the result columns and the summary, an edit that
// drops it, the result workbook and the template read back by openpyxl, the
// rows kept across leaving and returning, and a CSV file imported.

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "tests/support/outside_program.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace smarttax;

namespace {

// A full path, so the interpreter does not depend on PATH. initTestCase() checks that it can be
// run, and a failure there stops the other tests.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Searches the whole subtree and gives null when nothing of that type and name is there. The tests
// use the null to show that the panel has gone.
template<typename T> T *Child(QObject &parent, const QString &name)
{
    return parent.findChild<T *>(name);
}

// Searching from the workspace finds a button whichever container holds it at the time, which
// matters for the export button, since the batch page moves it.
QPushButton *Button(QObject &parent, const char *name)
{
    return parent.findChild<QPushButton *>(QLatin1String(name));
}

QTableWidget *Table(QObject &parent)
{
    return parent.findChild<QTableWidget *>(QStringLiteral("smartTaxRecords"));
}

QString Label(QObject &parent, const char *name)
{
    auto label = parent.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// isVisible() is true only inside a shown window, and the layout checks need real widths, so the
// tests call this before they open a scenario.
void ShowWide(QWidget &workspace)
{
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
}

// Types into a cell as the user would: through the item, so cellChanged runs.
void SetCell(QTableWidget *table, int row, int column, const QString &text)
{
    // The cell must already have its item, so rows are added through the page before they are
    // written to.
    table->item(row, column)->setText(text);
}

// Tells whether the workspace came to rest within 20 seconds, not whether the figures are good.
// Input refused before the start also gives true, at once, because nothing is running. Callers
// therefore go on to check LastResult().ok or LastInputError().
bool CalculateBatch(SmartTaxWorkspace &workspace)
{
    Button(workspace, "primaryButton")->click();
    return QTest::qWaitFor([&workspace] { return !workspace.IsCalculating(); }, 20000);
}

// Runs python with openpyxl on a workbook; the script prints what it reads.
QString ReadWorkbook(const QString &path, const QString &script)
{
    QProcess python;
    // With -c, Python puts the path in sys.argv[1]. The script sees the active sheet as ws.
    python.start(kPython,
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl, sys\nws = openpyxl.load_workbook(sys.argv[1]).active\n") + script,
                  path});
    // A failed run returns its error output as the text, so the caller's comparison fails and
    // prints the reason.
    if (!WaitForOutsideProgram(python) || python.exitCode() != 0)
        return QStringLiteral("python failed: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// Answers the next modal message box with the given button.
void AnswerNextQuestion(QMessageBox::StandardButton answer)
{
    // Must be called before the click that opens the box. That click does not return until the box
    // closes, so only a timer already queued can run inside the box's own event loop and press the
    // button.
    QTimer::singleShot(0, qApp, [answer] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                // The answer has to be a button the box really has, since button() gives null for
                // any other.
                box->button(answer)->click();
                return;
            }
        }
        AnswerNextQuestion(answer);   // not shown yet
    });
}

// Picks an entry of the next popup menu as the keyboard would, and notes
// the menu's entries.
void ChooseFromNextMenu(QStringList *entries, int index)
{
    // Queued ahead of the menu for the same reason as AnswerNextQuestion(): the code that opens
    // the popup waits in it. The entries list is written later, from the timer, so it must still
    // exist then.
    QTimer::singleShot(0, qApp, [entries, index] {
        auto menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) {
            ChooseFromNextMenu(entries, index);   // not shown yet
            return;
        }
        // The entries are noted before the key press, because choosing one closes the menu.
        for (QAction *action : menu->actions())
            entries->append(action->text());
        // Return triggers the active action, so the wanted entry is made active first. value()
        // gives null for an index past the end, where at() would assert.
        menu->setActiveAction(menu->actions().value(index));
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

}   // namespace

// Each test builds its own workspace; what they share is the temporary directory and the
// environment set in initTestCase(). The table columns are used by number throughout: 0 is yearly
// income, 1 to 3 are the monthly social insurance, housing fund and special deduction, 4 is the
// name, and 5 to 9 are results, with tax in 7, the rate in 8 and take-home pay in 9.
class BatchPlanningPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void BuildsThePanelAndTheActionBar();
    void AddsAndRemovesRowsWithinTheLimit();
    void CalculatesThroughTheEngine();
    void AnInvalidRowIsSelected();
    void ExportsTheResultWorkbook();
    void SavesTheTemplate();
    void KeepsRowsAndGivesThePageBack();
    void ImportsACsvFile();
    void ResultDuringAnImportLeavesCalculateOff();
    void ChangesDuringACalculationLeaveCalculateOff();
    void ClearsAfterAsking();

private:
    // Holds the configuration folder and the files that the tests write, and is deleted together
    // with the test object. File names differ between tests, so none finds another's output.
    QTemporaryDir m_dir;
};

void BatchPlanningPageTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before any workspace exists, so that settings kept under the XDG configuration folder go
    // to the temporary directory and not to the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    qputenv("QRX_REDUCE_MOTION", "1");
    QVERIFY2(QFileInfo(kPython).isExecutable(), "python3 is installed by the setup script");
}

// Pins the page as it first opens: two rows, no result yet, and so calculate and clear enabled but
// export disabled.
void BatchPlanningPageTest::BuildsThePanelAndTheActionBar()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    auto panel = Child<QWidget>(workspace, QStringLiteral("smartTaxBatchPanel"));
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(Label(*panel, "smartTaxBatchInstruction"),
             QStringLiteral("金额单位：元；全年固定 12 个月，社保、公积金按固定月个人缴纳金额测算。"));
    QCOMPARE(Label(*panel, "smartTaxBatchHint"), QStringLiteral("前 5 列填写 · 后 5 列结果只读"));
    QCOMPARE(Label(*panel, "smartTaxBatchCount"), QStringLiteral("共 2 人 / 最多 200 人"));
    QCOMPARE(Label(*panel, "smartTaxBatchSummary"), QStringLiteral("尚未测算；年收入必填，三项月扣除空值按 0。"));

    const struct {
        const char *name;
        const char *text;
        int width;
    } buttons[] = {{"smartTaxTemplate", "模板下载", 130},
                   {"smartTaxImport", "导入 Excel", 130},
                   {"smartTaxAddRecord", "添加人员", 100},
                   {"smartTaxRemoveRecord", "删除选中行", 110}};
    for (const auto &expected : buttons) {
        QPushButton *button = Button(*panel, expected.name);
        QVERIFY2(button, expected.name);
        QCOMPARE(button->text(), QString::fromUtf8(expected.text));
        QCOMPARE(button->width(), expected.width);
    }
    QCOMPARE(Button(*panel, "smartTaxImport")->toolTip(),
             QStringLiteral("支持 XLS、本页 XLSX 模板及 CSV；仅导入前 5 个输入字段。"));

    QTableWidget *table = Table(workspace);
    QVERIFY(panel->isAncestorOf(table));
    QCOMPARE(table->columnCount(), 10);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
    // Deductions start at 0.00 while income starts empty, because income is the one figure that
    // must be typed.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("0.00"));
    QVERIFY(table->item(0, 0)->text().isEmpty());
    // Columns 4 and 5 are the two sides of the border between what the user fills in and what the
    // calculation writes.
    QVERIFY(table->item(0, 4)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(table->item(0, 5)->flags() & Qt::ItemIsEditable));
    QCOMPARE(table->item(0, 9)->background().color(), QColor(QStringLiteral("#EDF5FE")));

    // The form's rows and the result side give way to the table.
    QVERIFY(!Child<QWidget>(workspace, QStringLiteral("smartTaxField_months"))->isVisible());
    QVERIFY(!Child<QWidget>(workspace, QStringLiteral("smartTaxResult"))->isVisible());
    // Climbs from the panel to the nearest enclosing scroll area. With none the loop ends on null,
    // which the next check catches.
    auto scroll = panel->parentWidget();
    while (scroll && !qobject_cast<QScrollArea *>(scroll))
        scroll = scroll->parentWidget();
    QVERIFY(scroll);
    QCOMPARE(static_cast<QScrollArea *>(scroll)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The action bar: calculate, export, clear, centred at 150 px each.
    QPushButton *calculate = Button(workspace, "primaryButton");
    QPushButton *exportButton = Button(workspace, "smartTaxExport");
    QPushButton *clear = Button(workspace, "smartTaxClearResult");
    QCOMPARE(calculate->text(), QStringLiteral("批量测算"));
    QCOMPARE(calculate->accessibleName(), QStringLiteral("批量测算"));
    QCOMPARE(exportButton->text(), QStringLiteral("导出 Excel"));
    QCOMPARE(clear->text(), QStringLiteral("清空以上内容"));
    // Compared as an exact piece of the style sheet, so even a change of spacing or property order
    // in that rule fails here.
    QVERIFY(clear->styleSheet().contains(
        QStringLiteral("QPushButton#smartTaxClearResult:disabled{background:#E1E5EA;color:#7B8590;"
                       "border:1px solid #D6DCE3;}")));
    // On this page the export button shares calculate's parent, directly before clear. On the
    // bonus page it sits in another container, as KeepsRowsAndGivesThePageBack() checks.
    auto bar = qobject_cast<QHBoxLayout *>(calculate->parentWidget()->layout());
    QVERIFY(bar);
    QCOMPARE(exportButton->parentWidget(), calculate->parentWidget());
    QCOMPARE(bar->indexOf(exportButton) + 1, bar->indexOf(clear));
    QCOMPARE(bar->spacing(), 28);
    QCOMPARE(bar->stretch(0), 1);
    for (QPushButton *button : {calculate, exportButton, clear}) {
        QVERIFY(button->isVisible());
        QCOMPARE(button->width(), 150);
    }
    QVERIFY(calculate->x() < exportButton->x() && exportButton->x() < clear->x());
    // Runs any pending layout so that the positions are current. Three buttons of 150 and two gaps
    // of 28 take 506 pixels: in a bar 1000 wide without margins, left is 247 and right is 248, the
    // extra pixel coming from QRect::right() being x + width - 1. A difference under 60 counts as
    // centred.
    bar->activate();
    const int left = calculate->x();
    const int right = calculate->parentWidget()->width() - clear->geometry().right();
    QVERIFY2(qAbs(left - right) < 60, qPrintable(QStringLiteral("%1 / %2").arg(left).arg(right)));
    QVERIFY(calculate->isEnabled());
    QVERIFY(!exportButton->isEnabled());
    QVERIFY(clear->isEnabled());
}

void BatchPlanningPageTest::AddsAndRemovesRowsWithinTheLimit()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    QTableWidget *table = Table(workspace);
    QPushButton *add = Button(workspace, "smartTaxAddRecord");
    QPushButton *remove = Button(workspace, "smartTaxRemoveRecord");
    // The isEnabled() test ends the loop if the button goes off too early, so a wrong limit shows
    // as a wrong count and not as an endless loop.
    while (table->rowCount() < 200 && add->isEnabled())
        add->click();
    QCOMPARE(table->rowCount(), 200);
    QVERIFY(!add->isEnabled());
    QCOMPARE(Label(workspace, "smartTaxBatchCount"), QStringLiteral("共 200 人 / 最多 200 人"));
    // Called directly, past the disabled button: the limit of 200 has to hold in the method as
    // well.
    workspace.AddRecord();
    QCOMPARE(table->rowCount(), 200);

    SetCell(table, 1, 4, QStringLiteral("李四"));
    QCOMPARE(table->item(1, 4)->toolTip(), QStringLiteral("李四"));
    // Removal acts on the current row. With row 0 gone, the name typed in row 1 must have moved up
    // to row 0 together with its data.
    table->setCurrentCell(0, 0);
    remove->click();
    QCOMPARE(table->rowCount(), 199);
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("李四"));
    QVERIFY(add->isEnabled());
    QCOMPARE(Label(workspace, "smartTaxBatchCount"), QStringLiteral("共 199 人 / 最多 200 人"));

    // The context menu over a row removes that person.
    SetCell(table, 2, 4, QStringLiteral("王五"));
    QStringList entries;
    ChooseFromNextMenu(&entries, 0);
    // visualItemRect() is in viewport coordinates, which is what the signal carries for a scroll
    // area. The point lies in row 1, so the person from row 2 should end up there.
    const QRect cell = table->visualItemRect(table->item(1, 4));
    // The handler opens the menu inside this emit, so the choice has been made and the row removed
    // by the time it returns.
    emit table->customContextMenuRequested(cell.center());
    QCOMPARE(entries, QStringList {QStringLiteral("删除此人")});
    QCOMPARE(table->rowCount(), 198);
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("王五"));

    {
        // Cuts 198 rows to one without 197 clicks. The table's signals are blocked meanwhile, so
        // RefreshRecordPage() is then needed to bring the count and the buttons in line with the
        // rows.
        const QSignalBlocker blocker(table);
        table->setRowCount(1);
    }
    workspace.RefreshRecordPage();
    table->setCurrentCell(0, 0);
    remove->click();
    // An empty table is allowed, but there is nothing to remove or calculate, so both buttons go
    // off and the status says how to get rows.
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(!remove->isEnabled());
    QVERIFY(!Button(workspace, "primaryButton")->isEnabled());
    QCOMPARE(workspace.findChild<QLabel *>(QStringLiteral("smartTaxStatus"))->text(),
             QStringLiteral("请下载模板填写并导入，或添加人员。"));
}

void BatchPlanningPageTest::CalculatesThroughTheEngine()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    QTableWidget *table = Table(workspace);
    SetCell(table, 0, 0, QStringLiteral("300000"));
    SetCell(table, 0, 1, QStringLiteral("1000"));
    SetCell(table, 0, 4, QStringLiteral("张三"));
    SetCell(table, 1, 0, QStringLiteral("120000"));
    SetCell(table, 1, 3, QString());   // an empty deduction counts as 0
    QVERIFY(CalculateBatch(workspace));
    const SmartTaxResult &shown = workspace.LastResult();
    QVERIFY2(shown.ok, qPrintable(workspace.LastInputError()));

    // The same two people as a request built by hand and given straight to the engine. Expected
    // figures come from there, so a change of tax rules does not break this test; it checks how
    // cells become a request and how results return to cells. The empty deduction must count as 0
    // and the missing name as an empty string.
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("batch-planning");
    request.values.insert(QStringLiteral("months"), 12);
    request.records = {{{QStringLiteral("gross"), 300000},
                        {QStringLiteral("social"), 1000},
                        {QStringLiteral("fund"), 0},
                        {QStringLiteral("special"), 0}},
                       {{QStringLiteral("gross"), 120000},
                        {QStringLiteral("social"), 0},
                        {QStringLiteral("fund"), 0},
                        {QStringLiteral("special"), 0}}};
    request.recordNames = QStringList {QStringLiteral("张三"), QString()};
    const SmartTaxResult engine = RunScenarioCalculation(request);
    QVERIFY2(engine.ok, qPrintable(engine.message));
    QCOMPARE(engine.planEntries.size(), 2);
    // Makes sure there is a real tax amount to compare, not zero against zero.
    QVERIFY(engine.planEntries.at(0).at(2) > 0);

    // Entry values 0 to 4 go to columns 5 to 9 with two decimals. The rate is already in percent,
    // so 3.5 would show as 3.50%.
    for (int row = 0; row < 2; ++row) {
        const QList<double> &entry = engine.planEntries.at(row);
        QCOMPARE(table->item(row, 5)->text(), QString::number(entry.at(0), 'f', 2));
        QCOMPARE(table->item(row, 6)->text(), QString::number(entry.at(1), 'f', 2));
        QCOMPARE(table->item(row, 7)->text(), QString::number(entry.at(2), 'f', 2));
        QCOMPARE(table->item(row, 8)->text(), QString::number(entry.at(3), 'f', 2) + QLatin1Char('%'));
        QCOMPARE(table->item(row, 9)->text(), QString::number(entry.at(4), 'f', 2));
    }
    // The combined rate is total tax over total income, not the mean of the rows' rates. Income is
    // 300000 + 120000 = 420000, so taxes of 20000 and 1000 would give 21000 / 420000 * 100 =
    // 5.00%.
    const double tax = engine.planEntries.at(0).at(2) + engine.planEntries.at(1).at(2);
    const double net = engine.planEntries.at(0).at(4) + engine.planEntries.at(1).at(4);
    QCOMPARE(Label(workspace, "smartTaxBatchSummary"),
             QStringLiteral("年收入合计：420000.00 元　个税合计：%1 元　税后到手合计：%2 元　综合税率：%3%")
                 .arg(QString::number(tax, 'f', 2), QString::number(net, 'f', 2),
                      QString::number(tax / 420000 * 100, 'f', 2)));
    QCOMPARE(workspace.findChild<QLabel *>(QStringLiteral("smartTaxStatus"))->text(),
             QStringLiteral("共 2 人，测算结果在后 5 列，可导出 Excel。"));
    QVERIFY(Button(workspace, "smartTaxExport")->isEnabled());
    QVERIFY(Button(workspace, "primaryButton")->isEnabled());

    // An edit drops the result from the table and the actions.
    SetCell(table, 1, 0, QStringLiteral("150000"));
    // The edit was in row 1 but row 0 is checked: a change to one person drops the results of the
    // whole batch.
    for (int column = 5; column < 10; ++column)
        QVERIFY(table->item(0, column)->text().isEmpty());
    QCOMPARE(Label(workspace, "smartTaxBatchSummary"), QStringLiteral("数据已变更，请重新测算。"));
    QVERIFY(!Button(workspace, "smartTaxExport")->isEnabled());
    QVERIFY(workspace.ResultHtml().isEmpty());
    QVERIFY(!workspace.LastResult().ok);
}

void BatchPlanningPageTest::AnInvalidRowIsSelected()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    QTableWidget *table = Table(workspace);
    SetCell(table, 0, 0, QStringLiteral("300000"));
    SetCell(table, 1, 2, QStringLiteral("abc"));
    SetCell(table, 1, 0, QStringLiteral("100000"));
    // An unreadable amount is refused while the cells are read, so nothing starts and the error is
    // there as soon as the click returns. Messages count rows from 1, so table row 1 is called row
    // 2.
    Button(workspace, "primaryButton")->click();
    QVERIFY(!workspace.IsCalculating());
    QCOMPARE(workspace.LastInputError(), QStringLiteral("第 2 行“每月个人公积金”请填写有效金额。"));
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), 2);

    // The engine's own refusal names the row too.
    SetCell(table, 1, 2, QStringLiteral("0"));
    // These cells are all valid numbers, so they get as far as the engine. It refuses them because
    // 500 a month is 6000 a year, more than the income of 1000.
    SetCell(table, 1, 0, QStringLiteral("1000"));
    SetCell(table, 1, 1, QStringLiteral("500"));
    // Moves the cursor away first, so that finding it at row 1, column 0 afterwards shows that the
    // refusal put it there.
    table->setCurrentCell(0, 3);
    QVERIFY(CalculateBatch(workspace));
    QCOMPARE(workspace.LastInputError(),
             QStringLiteral("第 2 行收入须大于 0、不超过 10 亿元，且足够支付全年个人社保公积金。"));
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), 0);
    // A refusal must leave calculate enabled, so the user can correct the row and try again.
    QVERIFY(Button(workspace, "primaryButton")->isEnabled());
}

void BatchPlanningPageTest::ExportsTheResultWorkbook()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    QTableWidget *table = Table(workspace);
    SetCell(table, 0, 0, QStringLiteral("300000"));
    SetCell(table, 0, 4, QStringLiteral("张三"));
    SetCell(table, 1, 0, QStringLiteral("88000.50"));
    SetCell(table, 1, 2, QStringLiteral("300"));
    QVERIFY(CalculateBatch(workspace));
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));

    const QString path = m_dir.filePath(QStringLiteral("batch-result.xlsx"));
    QString title;
    QString filter;
    // Replaces the file dialog, which would otherwise wait for a user. It also records the caption
    // and filter the page passes.
    workspace.SetSavePathChooser(
        [&](const QString &caption, const QString &, const QString &chosenFilter, const QString &) {
            title = caption;
            filter = chosenFilter;
            return path;
        });
    Button(workspace, "smartTaxExport")->click();
    QCOMPARE(title, QStringLiteral("导出批量工资测算结果"));
    QCOMPARE(filter, QStringLiteral("Excel 工作簿 (*.xlsx)"));
    QVERIFY(QFileInfo::exists(path));

    // People start at sheet row 4. The name comes first in the workbook, although it is the last
    // input column in the table; columns 2, 4, 8 and 10 are income, housing fund, tax and
    // take-home pay.
    const QString read =
        ReadWorkbook(path,
                     QStringLiteral("for r in (4, 5):\n"
                                    "    print('|'.join(str(ws.cell(r, c).value) for c in (1, 2, 4, 8, 10)))\n"));
    const QList<QList<double>> &entries = workspace.LastResult().planEntries;
    const auto number = [](double value) { return QString::number(value, 'f', 2); };
    QStringList lines = read.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    for (QString &line : lines) {
        // openpyxl prints floats its own way; compare them in cents.
        QStringList cells = line.trimmed().split(QLatin1Char('|'));
        // Starts at 1 because cell 0 is the name. 300000 and 300000.0 both become 300000.00.
        for (int i = 1; i < cells.size(); ++i)
            cells[i] = number(cells.at(i).toDouble());
        line = cells.join(QLatin1Char('|'));
    }
    QCOMPARE(lines.at(0),
             QStringLiteral("张三|300000.00|0.00|%1|%2").arg(number(entries.at(0).at(2)), number(entries.at(0).at(4))));
    // The missing name must be stored as empty text: a cell that openpyxl reads as None would
    // print "None" before the first bar.
    QCOMPARE(lines.at(1),
             QStringLiteral("|88000.50|300.00|%1|%2").arg(number(entries.at(1).at(2)), number(entries.at(1).at(4))));
}

void BatchPlanningPageTest::SavesTheTemplate()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    // Given without a suffix, so the page has to add .xlsx itself and must not create a file under
    // the bare name.
    const QString bare = m_dir.filePath(QStringLiteral("template"));
    QString proposed;
    workspace.SetSavePathChooser([&](const QString &, const QString &suggested, const QString &, const QString &) {
        proposed = suggested;
        return bare;
    });
    Button(workspace, "smartTaxTemplate")->click();
    QCOMPARE(proposed, QStringLiteral("工资个税批量导入模板_元.xlsx"));
    QVERIFY(!QFileInfo::exists(bare));
    QVERIFY(QFileInfo::exists(bare + QStringLiteral(".xlsx")));
    QCOMPARE(workspace.findChild<QLabel *>(QStringLiteral("smartTaxStatus"))->text(),
             QStringLiteral("请填写前 5 列后导入。"));
    // The column headings stand in row 3 of the sheet, with the name in A and income in B.
    QCOMPARE(ReadWorkbook(bare + QStringLiteral(".xlsx"), QStringLiteral("print(ws['A3'].value, ws['B3'].value)")),
             QStringLiteral("姓名(选填) 税前年总收入(必填)"));

    // A name ending in the suffix in capitals keeps it.
    const QString upper = m_dir.filePath(QStringLiteral("TEMPLATE.XLSX"));
    // The suffix is matched without regard to case, so no second .xlsx is added.
    QVERIFY(workspace.SaveBatchTemplate(upper));
    QVERIFY(QFileInfo::exists(upper));
    QVERIFY(!QFileInfo::exists(upper + QStringLiteral(".xlsx")));

    // A folder that is not there fails with the reason.
    QVERIFY(!workspace.SaveBatchTemplate(m_dir.filePath(QStringLiteral("missing/t.xlsx"))));
    QVERIFY(workspace.LastInputError().startsWith(QStringLiteral("模板保存失败：")));
}

// The batch page borrows widgets from the ordinary form. The test opens another scenario first,
// notes how those widgets look, and compares them again after the batch page has been left.
void BatchPlanningPageTest::KeepsRowsAndGivesThePageBack()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QPushButton *calculate = Button(workspace, "primaryButton");
    QPushButton *exportButton = Button(workspace, "smartTaxExport");
    QPushButton *clear = Button(workspace, "smartTaxClearResult");
    // The export button's container has to be noted now, because the batch page moves the button
    // into the action bar and must put it back.
    QWidget *resultPane = exportButton->parentWidget();
    const QString calculateText = calculate->text();
    const QString exportText = exportButton->text();
    const QString clearSheet = clear->styleSheet();
    const int barSpacing = calculate->parentWidget()->layout()->spacing();
    auto scroll = workspace.findChild<QScrollArea *>(QStringLiteral("smartTaxFormScroll"));
    const Qt::ScrollBarPolicy vertical = scroll ? scroll->verticalScrollBarPolicy() : Qt::ScrollBarAsNeeded;

    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    QTableWidget *table = Table(workspace);
    Button(workspace, "smartTaxAddRecord")->click();
    const QStringList names {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};
    for (int row = 0; row < 3; ++row) {
        SetCell(table, row, 0, QString::number(100000 * (row + 1)));
        // Gives 0.50, 1.50 and 2.50, so a row that came back in the wrong place would be noticed.
        SetCell(table, row, 2, QStringLiteral("%1.50").arg(row));
        SetCell(table, row, 4, names.at(row));
    }
    QVERIFY(CalculateBatch(workspace));
    QVERIFY(workspace.LastResult().ok);

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Polled, because the panel may go only once the event loop has run. The table goes with it,
    // so the old pointer must not be used from here on.
    QTRY_VERIFY(!Child<QWidget>(workspace, QStringLiteral("smartTaxBatchPanel")));
    QCOMPARE(exportButton->parentWidget(), resultPane);
    QVERIFY(exportButton->isVisible());
    QCOMPARE(calculate->text(), calculateText);
    QCOMPARE(exportButton->text(), exportText);
    QCOMPARE(clear->styleSheet(), clearSheet);
    QCOMPARE(calculate->parentWidget()->layout()->spacing(), barSpacing);
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxResult"))->isVisible());
    if (scroll)
        QCOMPARE(scroll->verticalScrollBarPolicy(), vertical);

    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    // Fetched again: returning to the scenario builds a new panel with a new table.
    table = Table(workspace);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        // The text comes back as it was typed, 100000 and not 100000.00. Only an import writes
        // amounts with two decimals.
        QCOMPARE(table->item(row, 0)->text(), QString::number(100000 * (row + 1)));
        QCOMPARE(table->item(row, 2)->text(), QStringLiteral("%1.50").arg(row));
        QCOMPARE(table->item(row, 4)->text(), names.at(row));
        QCOMPARE(table->item(row, 4)->toolTip(), names.at(row));
        QVERIFY(table->item(row, 7)->text().isEmpty());   // results are not kept
    }
    QCOMPARE(Label(workspace, "smartTaxBatchCount"), QStringLiteral("共 3 人 / 最多 200 人"));
    QCOMPARE(Button(workspace, "primaryButton")->text(), QStringLiteral("批量测算"));
    QCOMPARE(Button(workspace, "smartTaxExport")->text(), QStringLiteral("导出 Excel"));
    // Exactly one panel, so nothing is left over from the first visit.
    QCOMPARE(workspace.findChildren<QWidget *>(QStringLiteral("smartTaxBatchPanel")).size(), 1);
}

void BatchPlanningPageTest::ImportsACsvFile()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    const QString path = m_dir.filePath(QStringLiteral("people.csv"));
    {
        // The inner scope closes the file, which writes its buffer out, before the import opens
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Covers a quoted name with a comma in it, empty deductions and an amount with one
        // decimal. The name is the first column in the file but goes to table column 4.
        file.write(QStringLiteral("姓名,个人年收入,每月个人社保,每月个人公积金,每月专项附加扣除\r\n"
                                  "\"张,三\",300000,1000,500,2000\r\n李四,120000.5,,,\r\n王五,90000,0,0,1000\r\n")
                       .toUtf8());
    }
    QString caption;
    workspace.SetOpenPathChooser([&](const QString &title, const QString &) {
        caption = title;
        return path;
    });
    Button(workspace, "smartTaxImport")->click();
    QCOMPARE(caption, QStringLiteral("导入批量工资输入表（元）"));
    // The import goes on after the click has returned, so its running state can be seen here.
    // Import and calculate both stay off until it ends.
    QVERIFY(workspace.IsImporting());
    QVERIFY(!Button(workspace, "smartTaxImport")->isEnabled());
    QVERIFY(!Button(workspace, "primaryButton")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsImporting(), 20000);

    QTableWidget *table = Table(workspace);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("300000.00"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("2000.00"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("张,三"));
    QCOMPARE(table->item(0, 4)->toolTip(), QStringLiteral("张,三"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("120000.50"));
    // An empty deduction in the file arrives as 0.00, and 120000.5 as 120000.50.
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("0.00"));
    QCOMPARE(table->item(2, 4)->text(), QStringLiteral("王五"));
    QCOMPARE(workspace.findChild<QLabel *>(QStringLiteral("smartTaxStatus"))->text(),
             QStringLiteral("共 3 人，请核对前 5 列后点击“批量测算”。"));
    QVERIFY(Button(workspace, "smartTaxImport")->isEnabled());
    QVERIFY(Button(workspace, "primaryButton")->isEnabled());
    QCOMPARE(Label(workspace, "smartTaxBatchCount"), QStringLiteral("共 3 人 / 最多 200 人"));

    // The most rows a file may bring fill the table and stop the add button.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray body = QStringLiteral("姓名,个人年收入,每月个人社保,每月个人公积金,每月专项附加扣除\r\n").toUtf8();
        // Each name is the person's number and each income is 50000 plus it, so the last row,
        // index 199, holds person 200 with 50200.00. The chooser still returns the same path, so
        // rewriting the file is enough.
        for (int n = 1; n <= 200; ++n)
            body += QByteArray::number(n) + "," + QByteArray::number(50000 + n) + ",0,0,0\r\n";
        file.write(body);
    }
    Button(workspace, "smartTaxImport")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsImporting(), 20000);
    QCOMPARE(table->rowCount(), 200);
    QCOMPARE(table->item(199, 0)->text(), QStringLiteral("50200.00"));
    QVERIFY(!Button(workspace, "smartTaxAddRecord")->isEnabled());
    QCOMPARE(workspace.findChild<QLabel *>(QStringLiteral("smartTaxStatus"))->text(),
             QStringLiteral("共 200 人，请核对前 5 列后点击“批量测算”。"));

    // A file the import refuses leaves the rows as they were.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a,b\r\n1,2\r\n");
    }
    Button(workspace, "smartTaxImport")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsImporting(), 20000);
    QVERIFY(!workspace.LastInputError().isEmpty());
    QCOMPARE(table->rowCount(), 200);
    // Person 3 from the file before is still in the third row, so the refused file changed
    // nothing.
    QCOMPARE(table->item(2, 4)->text(), QStringLiteral("3"));
}

void BatchPlanningPageTest::ResultDuringAnImportLeavesCalculateOff()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    QTableWidget *table = Table(workspace);
    SetCell(table, 0, 0, QStringLiteral("300000"));
    SetCell(table, 1, 0, QStringLiteral("120000"));
    // The import reads a pipe that gets its table only when the test writes
    // it: the import is still running when the calculation's result comes.
    const QString pipe = m_dir.filePath(QStringLiteral("slow.csv"));
    // Opening a named pipe for reading waits until someone opens it for writing, which keeps the
    // import running for as long as the test wants.
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    // Opening the writing end lets the import go on, and closing it when the writer goes out of
    // scope marks the end of the data.
    const auto feed = [&pipe] {
        QFile writer(pipe);
        if (writer.open(QIODevice::WriteOnly))
            writer.write(QStringLiteral("姓名,个人年收入,每月个人社保,每月个人公积金,每月专项附加扣除\r\n张三,90000,0,0,0\r\n")
                             .toUtf8());
    };
    // The calculation starts first and the import second, so that both are running when the result
    // arrives.
    Button(workspace, "primaryButton")->click();
    QVERIFY(workspace.IsCalculating());
    QVERIFY(workspace.StartRecordImport(pipe));
    const bool finished = QTest::qWaitFor([&workspace] { return !workspace.IsCalculating(); }, 20000);
    // The states are only noted here and checked after feed(). A failing check returns from the
    // test at once, which would leave the import waiting on the pipe.
    const bool importing = workspace.IsImporting();
    const bool calculateOn = Button(workspace, "primaryButton")->isEnabled();
    feed();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsImporting(), 20000);
    QFile::remove(pipe);
    QVERIFY(finished);
    QVERIFY(importing);
    // The end of the calculation must not enable the button while the import is still about to
    // replace the rows.
    QVERIFY(!calculateOn);
    // The two typed rows have been replaced by the single person from the pipe.
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(Button(workspace, "primaryButton")->isEnabled());
}

void BatchPlanningPageTest::ChangesDuringACalculationLeaveCalculateOff()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    QTableWidget *table = Table(workspace);
    QPushButton *calculate = Button(workspace, "primaryButton");
    SetCell(table, 0, 0, QStringLiteral("300000"));
    SetCell(table, 1, 0, QStringLiteral("120000"));
    // The edit and the rows' removal come before the event loop runs again:
    // the calculation is still running, and its end comes to an empty table.
    calculate->click();
    QVERIFY(workspace.IsCalculating());
    // The running calculation cannot be used after this edit, so calculate goes off and the status
    // says that the old result will be ignored.
    SetCell(table, 1, 0, QStringLiteral("150000"));
    QVERIFY(!calculate->isEnabled());
    QCOMPARE(workspace.findChild<QLabel *>(QStringLiteral("smartTaxStatus"))->text(),
             QStringLiteral("数据已变更，正在完成的旧计算将被忽略。"));
    QPushButton *remove = Button(workspace, "smartTaxRemoveRecord");
    // Removes both rows. The isEnabled() test keeps the loop from running forever if the button
    // goes off early.
    while (table->rowCount() > 0 && remove->isEnabled()) {
        table->setCurrentCell(0, 0);
        remove->click();
    }
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(workspace.IsCalculating());
    QVERIFY(QTest::qWaitFor([&workspace] { return !workspace.IsCalculating(); }, 20000));
    // With no rows left, the end of the calculation must not turn the button on again, and the
    // late result must not be stored or offered for export.
    QVERIFY(!calculate->isEnabled());
    QVERIFY(workspace.LastResult().planEntries.isEmpty());
    QVERIFY(!Button(workspace, "smartTaxExport")->isEnabled());
}

void BatchPlanningPageTest::ClearsAfterAsking()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    QTableWidget *table = Table(workspace);
    QPushButton *clear = Button(workspace, "smartTaxClearResult");
    // Queued before the click, because clear does not return until its question is answered.
    // Cancel must leave both rows.
    AnswerNextQuestion(QMessageBox::Cancel);
    clear->click();
    QCOMPARE(table->rowCount(), 2);

    // One call answers one box, so the second question needs its own.
    AnswerNextQuestion(QMessageBox::Yes);
    clear->click();
    QCOMPARE(table->rowCount(), 0);
    // With no rows there is nothing left to clear or calculate, so both buttons are off.
    QVERIFY(!clear->isEnabled());
    QVERIFY(!Button(workspace, "primaryButton")->isEnabled());
    QCOMPARE(Label(workspace, "smartTaxBatchCount"), QStringLiteral("共 0 人 / 最多 200 人"));
}

// Supplies main() with a QApplication. The .moc include below is needed because the Q_OBJECT class
// is declared in a .cpp file, not in a header.
QTEST_MAIN(BatchPlanningPageTest)
#include "batch_planning_page_test.moc"
