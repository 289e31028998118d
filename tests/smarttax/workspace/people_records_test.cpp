// The people table of the people-planning page in the real workspace: the
// first person kept in step with the single-person inputs, the sync toggle
// and its five-person limit, clearing, the context menu, paging and the
// count, the painted phantom and summary rows, a calculation through the
// engine filling the result columns, the unit switch and the saved state.

#include "library/content/published_content_registry.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/workspace/people_record_table.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "tests/support/dated_data.h"
#include "tests/support/scoped_environment.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace smarttax;
using smarttax::DeductionItemsDialog;

namespace {

const QString kPeople = QStringLiteral("people-planning");

template<typename T> T *Child(QObject &parent, const QString &name)
{
    return parent.findChild<T *>(name);
}

QLineEdit *Input(QObject &parent, const char *key)
{
    return parent.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + QLatin1String(key));
}

QString Cell(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

void SetCell(QTableWidget *table, int row, int column, const QString &text)
{
    table->item(row, column)->setText(text);
}

bool Editable(QTableWidget *table, int row, int column)
{
    return table->item(row, column)->flags().testFlag(Qt::ItemIsEditable);
}

struct Page {
    SmartTaxWorkspace workspace;
    PeopleRecordTable *table = nullptr;
    QCheckBox *sync = nullptr;

    bool Open()
    {
        workspace.resize(1400, 1000);
        workspace.show();
        if (!QTest::qWaitForWindowExposed(&workspace) || !workspace.OpenScenario(kPeople))
            return false;
        Find();
        // Widgets added to a shown page appear on the next turn of the loop.
        return table && sync && QTest::qWaitFor([this] { return table->isVisible(); });
    }
    void Find()
    {
        table = qobject_cast<PeopleRecordTable *>(Child<QTableWidget>(workspace, QStringLiteral("smartTaxRecords")));
        sync = Child<QCheckBox>(workspace, QStringLiteral("smartTaxPeopleSync"));
    }
    QString Status() { return Child<QLabel>(workspace, QStringLiteral("smartTaxStatus"))->text(); }
    QString Count() { return Child<QLabel>(workspace, QStringLiteral("smartTaxPeopleCount"))->text(); }
    void Clear() { Child<QPushButton>(workspace, QStringLiteral("smartTaxRemoveRecord"))->click(); }
};

// Opens the table's context menu over a viewport position; `act` sees the
// menu while it is open and may pick an entry, else it is closed.
void WithMenu(PeopleRecordTable *table, const QPoint &position, const std::function<void(QMenu *)> &act)
{
    bool seen = false;
    QTimer::singleShot(0, table, [&] {
        auto menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = true;
        act(menu);
        if (menu->isVisible())
            menu->close();
    });
    emit table->customContextMenuRequested(position);
    QVERIFY(seen);
}

QAction *Entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void Pick(QMenu *menu, const QString &text)
{
    QAction *action = Entry(menu, text);
    QVERIFY(action);
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
}

QPoint RowPoint(PeopleRecordTable *table, int row)
{
    const int x = table->columnViewportPosition(0) + table->columnWidth(0) / 2;
    return QPoint(x, table->rowViewportPosition(row) + 10);
}

QColor PixelAt(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

}   // namespace

class PeopleRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void FreshPageShowsTheSyncedPerson();
    void FirstPersonMirrorsTheForm_data();
    void FirstPersonMirrorsTheForm();
    void ClearingKeepsTheSyncedRow();
    void ContextMenuSparesTheSyncedRow();
    void TogglingTheSyncShiftsTheRows();
    void FivePeopleRefuseTheSync();
    void SummedTexts_data();
    void SummedTexts();
    void PaintsPhantomRowsAndTheSummary();
    void DoubleClickBelowTheRowsAddsAPerson();
    void CalculationFillsTheResultColumns();
    void ResultsArriveOneByOneWithMotion();
    void UnitSwitchKeepsTheSyncedRow();
    void StateComesBackWithThePage();
    void TemplateAndImportThroughTheMenu();
    void ResultSitsInTheFormAndGoesBack();
    void EvidenceLinkEndsTheActionRow();
    void DialogWriteBacksReachTheFirstPerson();

private:
    QTemporaryDir m_dir;
};

void PeopleRecordsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
}

void PeopleRecordsTest::init()
{
    qputenv("QRX_REDUCE_MOTION", "1");
}

void PeopleRecordsTest::FreshPageShowsTheSyncedPerson()
{
    Page page;
    QVERIFY(page.Open());
    QCOMPARE(page.table->columnCount(), 11);
    QCOMPARE(page.table->rowCount(), 1);
    QVERIFY(page.sync->isChecked());
    QCOMPARE(page.sync->text(), QStringLiteral("将这1个人的信息，自动同步到下方多人处，并显示在第1行"));
    QVERIFY(page.table->isColumnHidden(PeopleRecordTable::kNameColumn));
    QCOMPARE(page.table->horizontalHeader()->visualIndex(PeopleRecordTable::kNumberColumn), 0);
    QCOMPARE(page.table->horizontalHeaderItem(10)->text(), QStringLiteral("序号"));
    QCOMPARE(page.Count(), QStringLiteral("当前人数：1 人"));
    // Template and import are reached through the menu only.
    QVERIFY(!Child<QPushButton>(page.workspace, QStringLiteral("smartTaxTemplate"))->isVisible());
    QVERIFY(!Child<QPushButton>(page.workspace, QStringLiteral("smartTaxImport"))->isVisible());
    QVERIFY(!Child<QLabel>(page.workspace, QStringLiteral("smartTaxRecordPage"))->isVisible());
    QCOMPARE(Cell(page.table, 0, 0), Input(page.workspace, "social")->text().trimmed());
    QCOMPARE(Cell(page.table, 0, 10), QStringLiteral("1"));
}

void PeopleRecordsTest::FirstPersonMirrorsTheForm_data()
{
    QTest::addColumn<QString>("social");
    QTest::addColumn<QString>("fund");
    QTest::addColumn<QString>("special");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("amounts") << "800"
                             << "300.5"
                             << "1500" << QStringList {"800", "300.5", "1500"};
    QTest::newRow("empty shows 0") << ""
                                   << ""
                                   << "" << QStringList {"0", "0", "0"};
    QTest::newRow("trimmed") << " 12 "
                             << "  "
                             << "7" << QStringList {"12", "0", "7"};
}

void PeopleRecordsTest::FirstPersonMirrorsTheForm()
{
    QFETCH(QString, social);
    QFETCH(QString, fund);
    QFETCH(QString, special);
    QFETCH(QStringList, cells);
    Page page;
    QVERIFY(page.Open());
    page.workspace.AddRecord();
    Input(page.workspace, "social")->setText(social);
    Input(page.workspace, "fund")->setText(fund);
    Input(page.workspace, "special")->setText(special);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(Cell(page.table, 0, c), cells.at(c));
        QVERIFY(!Editable(page.table, 0, c));
        QVERIFY(Editable(page.table, 1, c));
    }
    QCOMPARE(Cell(page.table, 1, 0), QStringLiteral("1000.00"));   // a new person starts from the defaults
}

void PeopleRecordsTest::ClearingKeepsTheSyncedRow()
{
    Page page;
    QVERIFY(page.Open());
    page.workspace.AddRecord();
    page.workspace.AddRecord();
    QCOMPARE(page.table->rowCount(), 3);
    QCOMPARE(page.Count(), QStringLiteral("当前人数：3 人"));
    page.Clear();
    QCOMPARE(page.table->rowCount(), 1);
    QCOMPARE(Cell(page.table, 0, 1), Input(page.workspace, "fund")->text().trimmed());
    QVERIFY(!Editable(page.table, 0, 1));
    QCOMPARE(page.Count(), QStringLiteral("当前人数：1 人"));

    page.sync->setChecked(false);
    page.workspace.AddRecord();
    page.workspace.AddRecord();
    page.Clear();
    QCOMPARE(page.table->rowCount(), 0);
    QCOMPARE(page.Count(), QStringLiteral("当前人数：0 人"));
}

void PeopleRecordsTest::ContextMenuSparesTheSyncedRow()
{
    Page page;
    QVERIFY(page.Open());
    page.workspace.AddRecord();
    page.workspace.AddRecord();
    WithMenu(page.table, RowPoint(page.table, 0), [](QMenu *menu) {
        QCOMPARE(menu->actions().size(), 5);
        QVERIFY(menu->actions().at(2)->isSeparator());
        QVERIFY(Entry(menu, QStringLiteral("编辑人员名称"))->isEnabled());
        QVERIFY(!Entry(menu, QStringLiteral("删除此人"))->isEnabled());
        QVERIFY(Entry(menu, QStringLiteral("下载表格模板"))->isEnabled());
        QVERIFY(Entry(menu, QStringLiteral("导入 Excel / CSV"))->isEnabled());
    });
    // Under the rows there is nobody to edit or delete.
    WithMenu(page.table, QPoint(20, 35 * 4 + 5), [](QMenu *menu) {
        QVERIFY(!Entry(menu, QStringLiteral("编辑人员名称"))->isEnabled());
        QVERIFY(!Entry(menu, QStringLiteral("删除此人"))->isEnabled());
    });

    // A name through the dialog, then a person deleted: the rest renumbered.
    SetCell(page.table, 2, 0, QStringLiteral("777"));
    QTimer::singleShot(50, page.table, [] {
        auto dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("人员名称"));
        QCOMPARE(dialog->labelText(), QStringLiteral("名称（选填）"));
        dialog->setTextValue(QStringLiteral("张三"));
        dialog->accept();
    });
    WithMenu(page.table, RowPoint(page.table, 1), [](QMenu *menu) {
        QVERIFY(Entry(menu, QStringLiteral("删除此人"))->isEnabled());
        Pick(menu, QStringLiteral("编辑人员名称"));
    });
    QCOMPARE(Cell(page.table, 1, PeopleRecordTable::kNameColumn), QStringLiteral("张三"));
    WithMenu(page.table, RowPoint(page.table, 1), [](QMenu *menu) { Pick(menu, QStringLiteral("删除此人")); });
    QCOMPARE(page.table->rowCount(), 2);
    QCOMPARE(Cell(page.table, 1, 0), QStringLiteral("777"));
    QCOMPARE(Cell(page.table, 1, 10), QStringLiteral("2"));
    QCOMPARE(page.Count(), QStringLiteral("当前人数：2 人"));

    // With the synchronisation off the first row can go too.
    page.sync->setChecked(false);
    WithMenu(page.table, RowPoint(page.table, 0),
             [](QMenu *menu) { QVERIFY(Entry(menu, QStringLiteral("删除此人"))->isEnabled()); });
}

void PeopleRecordsTest::TogglingTheSyncShiftsTheRows()
{
    Page page;
    QVERIFY(page.Open());
    page.sync->setChecked(false);
    QCOMPARE(page.table->rowCount(), 0);
    page.workspace.AddRecord();
    page.workspace.AddRecord();
    const QStringList a {"100", "200", "300", "A"};
    const QStringList b {"400", "500", "600", "B"};
    for (int c = 0; c < 4; ++c) {
        SetCell(page.table, 0, c, a.at(c));
        SetCell(page.table, 1, c, b.at(c));
    }
    Input(page.workspace, "social")->setText(QStringLiteral("900"));   // not mirrored while off
    QCOMPARE(Cell(page.table, 0, 0), QStringLiteral("100"));

    page.sync->setChecked(true);
    QCOMPARE(page.table->rowCount(), 3);
    QCOMPARE(Cell(page.table, 0, 0), QStringLiteral("900"));
    QCOMPARE(Cell(page.table, 0, 3), QString());
    QVERIFY(!Editable(page.table, 0, 0));
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(Cell(page.table, 1, c), a.at(c));
        QCOMPARE(Cell(page.table, 2, c), b.at(c));
    }
    QVERIFY(Editable(page.table, 1, 0));
    QCOMPARE(Cell(page.table, 2, 10), QStringLiteral("3"));

    page.sync->setChecked(false);
    QCOMPARE(page.table->rowCount(), 2);
    QCOMPARE(Cell(page.table, 0, 3), QStringLiteral("A"));
    QCOMPARE(Cell(page.table, 1, 3), QStringLiteral("B"));
}

void PeopleRecordsTest::FivePeopleRefuseTheSync()
{
    Page page;
    QVERIFY(page.Open());
    for (int i = 0; i < 6; ++i)
        page.workspace.AddRecord();
    QCOMPARE(page.table->rowCount(), 5);   // never six
    page.sync->setChecked(false);
    for (int i = 0; i < 2; ++i)
        page.workspace.AddRecord();
    QCOMPARE(page.table->rowCount(), 5);
    QCOMPARE(page.Count(), QStringLiteral("当前人数：5 人"));
    // Five rows fit one page: no pager.
    QVERIFY(!Child<QLabel>(page.workspace, QStringLiteral("smartTaxRecordPage"))->isVisible());
    QVERIFY(!Child<QPushButton>(page.workspace, QStringLiteral("smartTaxRecordNext"))->isVisible());
    for (int row = 0; row < 5; ++row)
        QVERIFY(!page.table->isRowHidden(row));

    page.sync->setChecked(true);
    QVERIFY(!page.sync->isChecked());
    QCOMPARE(page.table->rowCount(), 5);
    QCOMPARE(page.Status(), QStringLiteral("最多 5 人；请先删除一人再启用同步。"));
}

void PeopleRecordsTest::SummedTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("sum");
    QTest::newRow("two rows") << QStringList {"1000.00", "250.5"} << 2 << "1250.50";
    QTest::newRow("none") << QStringList {} << 2 << "0.00";
    QTest::newRow("words count 0") << QStringList {"abc", "", "3"} << 2 << "3.00";
    QTest::newRow("ten-thousand yuan") << QStringList {"0.100000", "0.050001"} << 6 << "0.150001";
}

void PeopleRecordsTest::SummedTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(int, decimals);
    QFETCH(QString, sum);
    QCOMPARE(SumPeopleAmounts(texts, decimals), sum);
}

void PeopleRecordsTest::PaintsPhantomRowsAndTheSummary()
{
    Page page;
    QVERIFY(page.Open());
    page.sync->setChecked(false);
    page.workspace.AddRecord();
    page.workspace.AddRecord();
    SetCell(page.table, 0, 0, QStringLiteral("1000"));
    SetCell(page.table, 1, 0, QStringLiteral("234.5"));
    SetCell(page.table, 0, 2, QStringLiteral("1"));
    SetCell(page.table, 1, 2, QStringLiteral("2"));
    QCOMPARE(page.table->PhantomText(2, 10), QStringLiteral("3"));
    QCOMPARE(page.table->PhantomText(4, 10), QStringLiteral("5"));
    QCOMPARE(page.table->PhantomText(4, 0), QString());
    QCOMPARE(page.table->PhantomText(5, 10), QStringLiteral("汇总"));
    QCOMPARE(page.table->PhantomText(5, 0), QStringLiteral("1234.50"));
    QCOMPARE(page.table->PhantomText(5, 2), QStringLiteral("3.00"));
    QCOMPARE(page.table->PhantomText(5, 4), QString());   // no result yet

    const int height = 35;
    QCOMPARE(page.table->verticalHeader()->defaultSectionSize(), height);
    const QImage image = page.table->viewport()->grab().toImage();
    const int dpr = int(image.devicePixelRatio());
    const auto pixel = [&](int x, int y) { return PixelAt(image, x * dpr, y * dpr); };
    const int input = page.table->columnViewportPosition(0) + 2;
    const int result = page.table->columnViewportPosition(5) + 2;
    const int number = page.table->columnViewportPosition(10);
    const int summaryTop = 5 * height;
    QVERIFY(summaryTop + 4 < page.table->viewport()->height());
    QCOMPARE(pixel(input, 2 * height + 3), QColor(QStringLiteral("#FFFFFF")));
    QCOMPARE(pixel(result, 3 * height + 3), QColor(QStringLiteral("#EDF5FE")));
    QCOMPARE(pixel(input, summaryTop + 3), QColor(QStringLiteral("#DDEBFA")));
    QCOMPARE(pixel(result, summaryTop + 3), QColor(QStringLiteral("#DDEBFA")));
    QCOMPARE(pixel(number, 4 * height), QColor(QStringLiteral("#C8DCF2")));   // the cell's grid line
    // Text is drawn in the number cell of the summary row and on the sum.
    const auto inked = [&](int left, int width) {
        int count = 0;
        for (int y = summaryTop + 4; y < summaryTop + height - 4; ++y) {
            for (int x = left + 4; x < left + width - 4; ++x) {
                const QColor c = pixel(x, y);
                if (c.red() < 150 && c.blue() > c.red())
                    ++count;
            }
        }
        return count;
    };
    QVERIFY(inked(number, page.table->columnWidth(10)) > 10);
    QVERIFY(inked(page.table->columnViewportPosition(0), page.table->columnWidth(0)) > 10);
    QCOMPARE(inked(result, page.table->columnWidth(5) - 2), 0);   // no totals without a result

    // With five people only the summary row is added.
    for (int i = 0; i < 3; ++i)
        page.workspace.AddRecord();
    QCOMPARE(page.table->rowCount(), 5);
    const QImage full = page.table->viewport()->grab().toImage();
    QCOMPARE(PixelAt(full, input * dpr, (summaryTop + 3) * dpr), QColor(QStringLiteral("#DDEBFA")));
    QCOMPARE(PixelAt(full, input * dpr, (summaryTop - 10) * dpr).name(), page.table->palette().base().color().name());
}

void PeopleRecordsTest::DoubleClickBelowTheRowsAddsAPerson()
{
    Page page;
    QVERIFY(page.Open());
    QCOMPARE(page.table->rowCount(), 1);
    QTest::mouseDClick(page.table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 35 * 2 + 10));
    QCOMPARE(page.table->rowCount(), 2);
    QCOMPARE(page.table->currentRow(), 1);
    QCOMPARE(page.table->currentColumn(), 0);
    auto editor = page.table->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor && editor->isVisible());   // the new person's first cell is being edited
    // Below five row heights nothing is added.
    QTest::mouseClick(page.table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 35 * 5 + 10));
    QTest::mouseDClick(page.table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 35 * 5 + 10));
    QCOMPARE(page.table->rowCount(), 2);
}

void PeopleRecordsTest::CalculationFillsTheResultColumns()
{
    Page page;
    QVERIFY(page.Open());
    Input(page.workspace, "gross")->setText(QStringLiteral("400000"));
    Input(page.workspace, "social")->setText(QStringLiteral("800"));
    Input(page.workspace, "fund")->setText(QStringLiteral("400"));
    Input(page.workspace, "special")->setText(QStringLiteral("1000"));
    page.workspace.AddRecord();
    SetCell(page.table, 1, 0, QStringLiteral("500"));
    SetCell(page.table, 1, 1, QStringLiteral("0"));
    SetCell(page.table, 1, 2, QStringLiteral("2000"));
    page.workspace.Calculate();
    QVERIFY(QTest::qWaitFor([&page] { return !page.workspace.IsCalculating(); }, 20000));
    QVERIFY2(page.workspace.LastResult().ok, qPrintable(page.workspace.LastInputError()));

    // The engine on the same inputs gives the figures the table shows.
    SmartTaxRequest request;
    request.scenarioId = kPeople;
    request.values = {{QStringLiteral("gross"), 400000},
                      {QStringLiteral("social"), 800},
                      {QStringLiteral("fund"), 400},
                      {QStringLiteral("special"), 1000},
                      {QStringLiteral("months"), 12}};
    request.records = {
        {{QStringLiteral("social"), 800}, {QStringLiteral("fund"), 400}, {QStringLiteral("special"), 1000}},
        {{QStringLiteral("social"), 500}, {QStringLiteral("fund"), 0}, {QStringLiteral("special"), 2000}}};
    request.recordNames = QStringList {QString(), QString()};
    const SmartTaxResult expected = RunScenarioCalculation(request);
    QVERIFY(expected.ok);
    QCOMPARE(expected.table.size(), 3);
    for (int row = 0; row < 2; ++row) {
        for (int c = 4; c <= 9; ++c) {
            QVERIFY(!Cell(page.table, row, c).isEmpty());
            QCOMPARE(Cell(page.table, row, c), expected.table.at(row).at(c));
        }
    }
    const QStringList totals = page.table->SummaryTexts();
    QCOMPARE(totals.size(), 10);
    QCOMPARE(totals.first(), QStringLiteral("合计"));
    QCOMPARE(totals, expected.table.last());
    QCOMPARE(page.table->PhantomText(5, 6), expected.table.last().at(6));
    QVERIFY(!Editable(page.table, 1, 6));

    // Any edit drops the shown figures.
    SetCell(page.table, 1, 2, QStringLiteral("1500"));
    QVERIFY(page.table->SummaryTexts().isEmpty());
    for (int c = 4; c <= 9; ++c)
        QCOMPARE(Cell(page.table, 0, c), QString());
}

void PeopleRecordsTest::ResultsArriveOneByOneWithMotion()
{
    qputenv("QRX_REDUCE_MOTION", "0");
    Page page;
    QVERIFY(page.Open());
    Input(page.workspace, "gross")->setText(QStringLiteral("300000"));
    page.workspace.AddRecord();
    page.workspace.Calculate();
    QVERIFY(QTest::qWaitFor([&page] { return !page.workspace.IsCalculating(); }, 20000));
    QVERIFY(page.workspace.LastResult().ok);
    QCOMPARE(Cell(page.table, 1, 9), QString());   // written later
    QTRY_VERIFY(page.table->SummaryTexts().size() == 10);
    QVERIFY(!Cell(page.table, 1, 9).isEmpty());

    // A result dropped before its cells are written leaves them empty.
    page.workspace.Calculate();
    QVERIFY(QTest::qWaitFor([&page] { return !page.workspace.IsCalculating(); }, 20000));
    Input(page.workspace, "gross")->setText(QStringLiteral("310000"));
    QTest::qWait(500);
    QVERIFY(page.table->SummaryTexts().isEmpty());
    QCOMPARE(Cell(page.table, 0, 4), QString());
}

void PeopleRecordsTest::UnitSwitchKeepsTheSyncedRow()
{
    Page page;
    QVERIFY(page.Open());
    Input(page.workspace, "social")->setText(QStringLiteral("1000"));
    Input(page.workspace, "fund")->setText(QStringLiteral("500"));
    Input(page.workspace, "special")->setText(QStringLiteral("2000"));
    page.workspace.AddRecord();
    SetCell(page.table, 1, 0, QStringLiteral("12345.67"));
    QCOMPARE(page.table->property("peopleUnitDecimals").toInt(), 2);
    Child<QComboBox>(page.workspace, QStringLiteral("smartTaxUnit"))->setCurrentIndex(1);
    QCOMPARE(page.workspace.CurrentUnit(), 1);
    QCOMPARE(Input(page.workspace, "social")->text(), QStringLiteral("0.100000"));
    QCOMPARE(Cell(page.table, 0, 0), QStringLiteral("0.100000"));
    QCOMPARE(Cell(page.table, 0, 2), QStringLiteral("0.200000"));
    QVERIFY(!Editable(page.table, 0, 0));
    QCOMPARE(Cell(page.table, 1, 0), QStringLiteral("1.234567"));
    QCOMPARE(page.table->property("peopleUnitDecimals").toInt(), 6);
    QCOMPARE(page.table->PhantomText(5, 0), QStringLiteral("1.334567"));
    page.workspace.AddRecord();
    QCOMPARE(Cell(page.table, 2, 1), QStringLiteral("0.050000"));   // a new person in the page's unit

    Child<QComboBox>(page.workspace, QStringLiteral("smartTaxUnit"))->setCurrentIndex(0);
    QCOMPARE(Cell(page.table, 0, 0), QStringLiteral("1000.00"));
    QCOMPARE(page.table->property("peopleUnitDecimals").toInt(), 2);

    // A refused switch keeps the decimals of the unit in force.
    SetCell(page.table, 2, 0, QStringLiteral("abc"));
    Child<QComboBox>(page.workspace, QStringLiteral("smartTaxUnit"))->setCurrentIndex(1);
    QCOMPARE(page.workspace.CurrentUnit(), 0);
    QCOMPARE(Child<QComboBox>(page.workspace, QStringLiteral("smartTaxUnit"))->currentIndex(), 0);
    QCOMPARE(page.table->property("peopleUnitDecimals").toInt(), 2);
    QCOMPARE(Cell(page.table, 0, 0), QStringLiteral("1000.00"));
}

void PeopleRecordsTest::StateComesBackWithThePage()
{
    Page page;
    QVERIFY(page.Open());
    page.sync->setChecked(false);
    for (int i = 0; i < 3; ++i) {
        page.workspace.AddRecord();
        SetCell(page.table, i, PeopleRecordTable::kNameColumn, QStringLiteral("人员%1").arg(i + 1));
    }
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(page.workspace.OpenScenario(kPeople));
    page.Find();
    QTRY_VERIFY(page.table->isVisible());
    QVERIFY(!page.sync->isChecked());
    QCOMPARE(page.table->rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Cell(page.table, i, PeopleRecordTable::kNameColumn), QStringLiteral("人员%1").arg(i + 1));
    QCOMPARE(Cell(page.table, 2, 10), QStringLiteral("3"));
    QCOMPARE(page.Count(), QStringLiteral("当前人数：3 人"));

    page.sync->setChecked(true);
    Input(page.workspace, "fund")->setText(QStringLiteral("654"));
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(page.workspace.OpenScenario(kPeople));
    page.Find();
    QVERIFY(page.sync->isChecked());
    QCOMPARE(page.table->rowCount(), 4);
    QCOMPARE(Cell(page.table, 0, 1), QStringLiteral("654"));
    QVERIFY(!Editable(page.table, 0, 1));
    QCOMPARE(Cell(page.table, 1, PeopleRecordTable::kNameColumn), QStringLiteral("人员1"));
    QVERIFY(Editable(page.table, 1, 1));
}

void PeopleRecordsTest::TemplateAndImportThroughTheMenu()
{
    const QString path = m_dir.filePath(QStringLiteral("people.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("姓名,每月个人社保,每月个人公积金,每月专项附加扣除\n"
                                  "甲,800,300,1000\n乙,600,0,2000\n丙,0,0,0\n")
                       .toUtf8());
    }
    Page page;
    QVERIFY(page.Open());
    // The template, also from the menu.
    const QString saved = m_dir.filePath(QStringLiteral("template.csv"));
    QStringList offered;
    page.workspace.SetSavePathChooser(
        [&offered, saved](const QString &title, const QString &suggested, const QString &filter, const QString &) {
            offered << title << suggested << filter;
            return saved;
        });
    WithMenu(page.table, RowPoint(page.table, 0), [](QMenu *menu) { Pick(menu, QStringLiteral("下载表格模板")); });
    QCOMPARE(offered,
             QStringList({QStringLiteral("保存输入模板（元）"), QStringLiteral("多人领取收入规划_模板_元.csv"),
                          QStringLiteral("CSV (*.csv)")}));
    QFile written(saved);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith("\xEF\xBB\xBF"));

    QString asked;
    page.workspace.SetOpenPathChooser([&asked, path](const QString &title, const QString &) {
        asked = title;
        return path;
    });
    WithMenu(page.table, RowPoint(page.table, 0), [](QMenu *menu) { Pick(menu, QStringLiteral("导入 Excel / CSV")); });
    QCOMPARE(asked, QStringLiteral("导入输入表（金额单位：元）"));
    QTRY_VERIFY(!page.workspace.IsImporting());
    QVERIFY2(page.table->rowCount() == 3, qPrintable(page.workspace.LastInputError()));
    QCOMPARE(Cell(page.table, 1, 0), QStringLiteral("600.00"));
    QCOMPARE(Cell(page.table, 1, PeopleRecordTable::kNameColumn), QStringLiteral("乙"));
    QCOMPARE(Cell(page.table, 2, 10), QStringLiteral("3"));
    QCOMPARE(page.Count(), QStringLiteral("当前人数：3 人"));
    // The first imported person is no longer the form's: a form edit leaves it.
    QVERIFY(!page.sync->isChecked());
    QVERIFY(Editable(page.table, 0, 0));
    Input(page.workspace, "social")->setText(QStringLiteral("1"));
    QCOMPARE(Cell(page.table, 0, 0), QStringLiteral("800.00"));
    QCOMPARE(Cell(page.table, 0, PeopleRecordTable::kNameColumn), QStringLiteral("甲"));
}

void PeopleRecordsTest::ResultSitsInTheFormAndGoesBack()
{
    Page page;
    QVERIFY(page.Open());
    auto result = Child<QTextBrowser>(page.workspace, QStringLiteral("smartTaxResult"));
    auto form = Child<QWidget>(page.workspace, QStringLiteral("smartTaxInputForm"));
    auto splitter = Child<QSplitter>(page.workspace, QStringLiteral("smartTaxBodySplitter"));
    const qreal margin = 0;
    QCOMPARE(result->parentWidget(), form);
    QVERIFY(result->isVisible());
    QCOMPARE(result->height(), 110);
    QCOMPARE(result->document()->documentMargin(), 8.0);
    QCOMPARE(result->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!splitter->widget(1)->isVisible());
    // Under the single person's deductions, above the people.
    auto deductions = Child<QWidget>(page.workspace, QStringLiteral("smartTaxPeopleDeductions"));
    auto section = Child<QWidget>(page.workspace, QStringLiteral("smartTaxRecordSection"));
    QVERIFY(deductions->geometry().bottom() <= result->geometry().top());
    QVERIFY(result->geometry().bottom() <= section->geometry().top());

    Input(page.workspace, "gross")->setText(QStringLiteral("300000"));
    page.workspace.AddRecord();
    page.workspace.Calculate();
    QVERIFY(QTest::qWaitFor([&page] { return !page.workspace.IsCalculating(); }, 20000));
    QVERIFY(page.workspace.LastResult().ok);
    QTRY_VERIFY(result->height() >= qMax(110, int(result->document()->size().height())));
    QCOMPARE(result->parentWidget(), form);

    QVERIFY(page.workspace.OpenScenario(QStringLiteral("bonus")));
    QCOMPARE(result->parentWidget(), splitter->widget(1));
    QCOMPARE(result->minimumHeight(), 120);
    QCOMPARE(result->document()->documentMargin(), margin);
    QCOMPARE(result->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QTRY_VERIFY(result->isVisible());
    // And into the form again on the way back.
    QVERIFY(page.workspace.OpenScenario(kPeople));
    QCOMPARE(result->parentWidget(), Child<QWidget>(page.workspace, QStringLiteral("smartTaxInputForm")));

    // Pages that move the view themselves, before and after.
    QPointer<QTextBrowser> view = result;
    for (const char *id :
         {"multi-source-income", "people-planning", "vat-sales", "people-planning", "annual-planning"}) {
        QVERIFY(page.workspace.OpenScenario(QLatin1String(id)));
        QCoreApplication::processEvents();
        QVERIFY2(view, id);
    }
    QCOMPARE(view->parentWidget(), splitter->widget(1));
}

void PeopleRecordsTest::EvidenceLinkEndsTheActionRow()
{
    Page page;
    QVERIFY(page.Open());
    const QString title = QStringLiteral("发工资的8个证据链");
    const auto links = [&page, &title] {
        QList<QPushButton *> found;
        for (QPushButton *button : page.workspace.findChildren<QPushButton *>()) {
            if (button->text() == title)
                found << button;
        }
        return found;
    };
    QCOMPARE(links().size(), 1);
    QPushButton *link = links().first();
    auto actions = Child<QWidget>(page.workspace, QStringLiteral("smartTaxActionHost"));
    QCOMPARE(link->parentWidget(), actions);
    QLayout *row = actions->layout();
    QCOMPARE(row->itemAt(row->count() - 1)->widget(), link);
    QVERIFY(link->isVisible());
    QCOMPARE(link->width(), 151);
    QCOMPARE(link->objectName(), QStringLiteral("smartTaxFooterLink"));
    QCOMPARE(link->property("resourceId").toString(), QStringLiteral("original:gzzjl"));
    QCOMPARE(link->property("originalHelpId").toString(), QStringLiteral("gzzjl"));

    // Another page has no such link; coming back gives one again.
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("bonus")));
    QCoreApplication::processEvents();
    QVERIFY(links().isEmpty());
    QVERIFY(page.workspace.OpenScenario(kPeople));
    QCOMPARE(links().size(), 1);
}

void PeopleRecordsTest::DialogWriteBacksReachTheFirstPerson()
{
    ScopedEnvironment environment;
    const QString regions = QFINDTESTDATA("../../../resources/smarttax/social-contribution/regions.json");
    QVERIFY(!regions.isEmpty());
    environment.Set("QRX_SOCIAL_CONTRIBUTION_DATA", QFile::encodeName(regions));
    // Deduction rules count only in their own year.
    const QString rules =
        WriteDataForYear(QStringLiteral(QRX_SOURCE_ROOT "/resources/smarttax/deduction-items/rules.json"), m_dir.path(),
                         PublishedContentRegistry::Current()->asOf.year());
    QVERIFY(!rules.isEmpty());
    environment.Set("QRX_DEDUCTION_RULES_DATA", rules.toLocal8Bit());

    Page page;
    QVERIFY(page.Open());
    for (const char *key : {"social", "fund", "special"})
        Input(page.workspace, key)->setText(QStringLiteral("1"));
    // Both dialogs confirmed; they write back with the inputs' signals blocked.
    QTimer answer;
    answer.setInterval(20);
    QPointer<QWidget> answered;   // each window is answered once
    connect(&answer, &QTimer::timeout, [&answered] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == answered)
            return;
        answered = modal;
        if (auto box = qobject_cast<QMessageBox *>(modal)) {
            box->button(QMessageBox::Yes)->click();
        } else if (auto deductions = qobject_cast<DeductionItemsDialog *>(modal)) {
            QTimer::singleShot(0, deductions, [deductions] {
                deductions->findChild<QCheckBox *>(QStringLiteral("deduction_housing_rent.selected"))->click();
                deductions->ConfirmClicked();
            });
        } else if (auto confirm = modal->findChild<QPushButton *>(QStringLiteral("socialConfirm"))) {
            confirm->click();
        }
    });
    answer.start();
    for (const char *key : {"social", "special"})
        Child<QAbstractButton>(page.workspace, QStringLiteral("smartTaxFieldHelp_") + QLatin1String(key))->click();
    answer.stop();
    for (int c = 0; c < 3; ++c) {
        const char *key = c == 0 ? "social" : c == 1 ? "fund" : "special";
        QVERIFY2(Input(page.workspace, key)->text() != QStringLiteral("1"),
                 qPrintable(page.workspace.LastInputError()));
        QCOMPARE(Cell(page.table, 0, c), Input(page.workspace, key)->text().trimmed());
    }
}

QTEST_MAIN(PeopleRecordsTest)
#include "people_records_test.moc"
