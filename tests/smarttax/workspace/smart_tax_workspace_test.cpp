/*
 * Exercises the workspace from the outside: home tiles and search, calculation, units, saved page
 * state, record tables, export, reports, help and the equity board. A typical test builds a
 * workspace, opens a scenario by id, types into fields found by object name, then reads the status
 * line or the result. Calculations and imports finish through the event loop, so the tests check
 * the state right after the start and again after QTRY_VERIFY. Leaving a page and returning must
 * bring back what was typed there, whereas an edit makes a shown or pending result invalid. The
 * desktop opener is installed once, before the first test, and shared by them all.
 */
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_widgets.h"

#include "smarttax/dialogs/scenario_help_dialog.h"
#include "smarttax/workspace/equity_board.h"
#include "tests/support/desktop_opener.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

// Qt Test runs the private slots in the order of their declaration, initTestCase before the rest.
// The tests share nothing but the members below.
class SmartTaxWorkspaceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void HomeShowsTwentyFourTiles();
    void HomeHasFiveHiddenGroupTitles();
    void TilesPaintTheirTitleOnTwoLines();
    void SearchFiltersTiles_data();
    void SearchFiltersTiles();
    void ArrowKeysStayInsideTheGrid();
    void TileOpensItsCategory();
    void EquityTileAsksForTheDialog();
    void FavoriteToggles();
    void HomeKeepsWhatWasDoneOnItAcrossPages();
    void ReturnHomeScrollsBackForAShownFocus_data();
    void ReturnHomeScrollsBackForAShownFocus();
    void BonusIsCalculated();
    void EditDuringCalculationDropsTheResult();
    void SecondPressIsIgnored();
    void DeletingDuringCalculationShowsNothing();
    void UnreadableInputsAreMarked_data();
    void UnreadableInputsAreMarked();
    void UnitSwitchKeepsValues();
    void UnitSwitchRefusesInexactAmounts();
    void YuanOnlyPagesSnapBack();
    void StateSurvivesAPageSwitch();
    void ResetOfUntouchedPageAsksNothing();
    void RecordTablePages();
    void RevealFollowsReducedMotion();
    void ExportWritesByItsSuffix_data();
    void ExportWritesByItsSuffix();
    void ExportRefusesASheetChangedMeanwhile();
    void ReportOpensANewFileEachTime();
    void FieldHelpOpensTheScenarioHelp();
    void EquityBoardTakesShareholders();
    void EquityBoardComesBackOnItsSeats();
    void ShareSegmentsFillTheBar();
    void RecordTemplateImportsBack();
    void ImportDroppedAfterAnEdit();
    void HiddenRowsLeaveNoGap();
    void EveryPageOpensAndAnswers();
    void SamplePagesSwitchTheirUnitLabels();

private:
    // Reports that open on their own go to a recording opener, not a browser.
    QTemporaryDir m_desktopFolder;
    // Declared after its folder and therefore destroyed before it, so the folder outlives the
    // opener that was given its path.
    DesktopOpener m_desktop;
};

namespace {

// Finds a child at any depth. The warning names what was looked for, which matters because most
// callers use the pointer at once. It returns null, and tests that expect a child to be absent
// rely on that.
template<typename T> T *Child(QWidget &parent, const QString &name)
{
    T *child = parent.findChild<T *>(name);
    if (!child)
        qWarning("no child %s", qPrintable(name));
    return child;
}

// Fields are named after their key: "bonus" is found as "smartTaxInput_bonus". The row around it
// uses the same key, as "smartTaxField_bonus".
QLineEdit *Input(QWidget &workspace, const char *key)
{
    return Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_") + QLatin1String(key));
}

QString ResultText(QWidget &workspace)
{
    return Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"))->toPlainText();
}

QString Status(QWidget &workspace)
{
    return Child<QLabel>(workspace, QStringLiteral("smartTaxStatus"))->text();
}

// Shown at a size where result lines are not elided.
void ShowWide(QWidget &workspace)
{
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
}

// A bonus page with its result shown.
void CalculateBonus(SmartTaxWorkspace &workspace)
{
    workspace.OpenScenario(QStringLiteral("bonus"));
    // 36000 is taxed with 1,080.00 and leaves 34,920.00. The tests that look for either amount
    // depend on this input.
    Input(workspace, "bonus")->setText(QStringLiteral("36000"));
    workspace.Calculate();
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY(!workspace.ResultHtml().isEmpty());
}

// An unreadable file gives an empty array, so a caller's search for content fails instead of
// crashing.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}   // namespace

void SmartTaxWorkspaceTest::initTestCase()
{
    QVERIFY(m_desktopFolder.isValid());
    // Done before any test, so no report can reach a real browser.
    QVERIFY(m_desktop.Install(m_desktopFolder.path()));
}

void SmartTaxWorkspaceTest::HomeShowsTwentyFourTiles()
{
    SmartTaxWorkspace workspace;
    // The workspace is never shown here. isVisible() would be false for each child, so the tests
    // ask for the hidden flag, which holds before the first show.
    QVERIFY(!Child<QWidget>(workspace, QStringLiteral("smartTaxHome"))->isHidden());
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxDetail"))->isHidden());
    const auto tiles = workspace.findChildren<CategoryButton *>();
    QCOMPARE(tiles.size(), 24);
    QCOMPARE(workspace.VisibleTiles().size(), 24);
    auto salary = Child<CategoryButton>(workspace, QStringLiteral("smartTaxCategory_salary"));
    QCOMPARE(salary->size(), QSize(200, 76));
    // The count in the accessible name comes from the same list, so a scenario added to the tile
    // changes both this number and the text below.
    QCOMPARE(salary->property("scenarioIds").toStringList().size(), 14);
    QCOMPARE(salary->accessibleName(), QStringLiteral("工资个税规划，14 个测算项目"));
    QVERIFY(salary->property("iconAvailable").toBool());
    QVERIFY(salary->toolTip().contains(QStringLiteral("年终奖单独计税")));
    // The salary page is built at start, but not remembered as used.
    QCOMPARE(workspace.CurrentScenarioId(), QStringLiteral("salary"));
    QVERIFY(workspace.RecentEntries().isEmpty());
    // A tile of 200 by 76 grows by 1.25 to 250 by 95.
    workspace.ApplyScale(1.25);
    QCOMPARE(salary->size(), QSize(250, 95));
}

void SmartTaxWorkspaceTest::HomeHasFiveHiddenGroupTitles()
{
    SmartTaxWorkspace workspace;
    auto grid = Child<QWidget>(workspace, QStringLiteral("smartTaxCategoryGrid"));
    QStringList titles;
    // The order of the titles is compared too, so moving a group within the grid shows up here.
    for (QLabel *label : grid->findChildren<QLabel *>(QStringLiteral("smartTaxGroupTitle"))) {
        QVERIFY(label->isHidden());
        titles << label->text();
    }
    QCOMPARE(titles, (QStringList {QStringLiteral("个人与薪酬"), QStringLiteral("经营与主体"),
                                   QStringLiteral("股权与退出"), QStringLiteral("发票与税负"),
                                   QStringLiteral("房产与车辆")}));
    // A search lays the tiles out again; the second pass makes sure that this does not bring the
    // group titles back.
    workspace.SetSearchTextSlot(QStringLiteral("采购比价"));
    for (QLabel *label : grid->findChildren<QLabel *>(QStringLiteral("smartTaxGroupTitle")))
        QVERIFY(label->isHidden());
}

void SmartTaxWorkspaceTest::TilesPaintTheirTitleOnTwoLines()
{
    // The break goes before the full-width bracket, so the addition in brackets gets a line to
    // itself.
    QCOMPARE(CategoryButton::PaintedTitle(QStringLiteral("劳务报酬算税（互联网）")),
             QStringLiteral("劳务报酬算税\n（互联网）"));
    SmartTaxWorkspace workspace;
    workspace.resize(1100, 900);
    // grab() renders the widget and its children without a window on screen, which runs the tiles'
    // painting. The picture is merely required to exist; its pixels are not compared.
    const QImage image = workspace.grab().toImage();
    QVERIFY(!image.isNull());
}

// Blanks count as no search. A scenario's title finds the tile that holds it, so "年终奖单独计税" leads
// to the salary tile.
void SmartTaxWorkspaceTest::SearchFiltersTiles_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("visible");
    QTest::addColumn<QString>("firstTile");
    QTest::newRow("empty") << QString() << 24 << QStringLiteral("salary");
    QTest::newRow("blanks") << QStringLiteral("   ") << 24 << QStringLiteral("salary");
    QTest::newRow("a scenario title") << QStringLiteral("年终奖单独计税") << 1 << QStringLiteral("salary");
    QTest::newRow("a category title") << QStringLiteral("采购比价") << 1 << QStringLiteral("procurement");
    QTest::newRow("nothing") << QStringLiteral("zzzz") << 0 << QString();
}

void SmartTaxWorkspaceTest::SearchFiltersTiles()
{
    QFETCH(QString, search);
    QFETCH(int, visible);
    QFETCH(QString, firstTile);
    SmartTaxWorkspace workspace;
    workspace.SetSearchTextSlot(search);
    QCOMPARE(workspace.VisibleTiles().size(), visible);
    auto status = Child<QLabel>(workspace, QStringLiteral("smartTaxCatalogStatus"));
    // With no hit there is no first tile to look at; the grid gives way to the message and the
    // test ends here.
    if (visible == 0) {
        QCOMPARE(status->text(), QStringLiteral("没有找到对应业务，请换个关键词或清除筛选。"));
        QVERIFY(!status->isHidden());
        QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxCategoryGrid"))->isHidden());
        return;
    }
    auto tiles = workspace.findChildren<CategoryButton *>();
    // VisibleTiles() holds indexes into the list of all tiles, not widgets, so the tile has to be
    // fetched through the full list.
    int first = workspace.VisibleTiles().first();
    QCOMPARE(tiles.at(first)->objectName(), QStringLiteral("smartTaxCategory_") + firstTile);
    QCOMPARE(status->text(), QStringLiteral("共 %1 类业务场景，选择后填写参数进行测算。").arg(visible));
}

void SmartTaxWorkspaceTest::ArrowKeysStayInsideTheGrid()
{
    SmartTaxWorkspace workspace;
    workspace.show();
    // Focus changes take effect just in an active window, so the window is activated and awaited
    // before a tile is focused.
    QApplication::setActiveWindow(&workspace);
    QVERIFY(QTest::qWaitForWindowActive(&workspace));
    // eventFilter is public in QObject, so calling through the base pointer works whatever access
    // the derived class gives it. The keys go straight to the filter, and its return value shows
    // that they were consumed.
    QObject *filter = &workspace;   // the tiles' event filter
    auto tiles = workspace.findChildren<CategoryButton *>();
    tiles.first()->setFocus();
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QVERIFY(filter->eventFilter(tiles.first(), &right));
    QCOMPARE(QApplication::focusWidget(), tiles.at(1));
    // Down moves one row of four tiles: from index 1 to index 5.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QVERIFY(filter->eventFilter(tiles.at(1), &down));
    QCOMPARE(QApplication::focusWidget(), tiles.at(5));
    tiles.last()->setFocus();
    QVERIFY(filter->eventFilter(tiles.last(), &right));   // consumed, nowhere to go
    QCOMPARE(QApplication::focusWidget(), tiles.last());
    QVERIFY(filter->eventFilter(tiles.last(), &down));
    QCOMPARE(QApplication::focusWidget(), tiles.last());
}

void SmartTaxWorkspaceTest::TileOpensItsCategory()
{
    SmartTaxWorkspace workspace;
    // Records the id sent with each change of page, including the empty one sent on the return
    // home.
    QSignalSpy changed(&workspace, &SmartTaxWorkspace::ScenarioChanged);
    Child<QPushButton>(workspace, QStringLiteral("smartTaxCategory_loan"))->click();
    QCOMPARE(workspace.CurrentScenarioId(), QStringLiteral("loan-personal"));
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxHome"))->isHidden());
    QCOMPARE(changed.last().first().toString(), QStringLiteral("loan-personal"));
    QCOMPARE(workspace.RecentEntries().size(), 1);
    // An entry starts with the scenario id and a bar; what follows it is left open here.
    QVERIFY(workspace.RecentEntries().first().startsWith(QStringLiteral("loan-personal|")));
    auto tabs = Child<QTabBar>(workspace, QStringLiteral("smartTaxScenario"));
    QCOMPARE(tabs->count(), 2);
    // Selecting a tab in code opens its scenario at once, without a click.
    tabs->setCurrentIndex(1);
    QCOMPARE(workspace.CurrentScenarioId(), QStringLiteral("loan-corporate"));
    Child<QPushButton>(workspace, QStringLiteral("smartTaxBack"))->click();
    QVERIFY(!Child<QWidget>(workspace, QStringLiteral("smartTaxHome"))->isHidden());
    QCOMPARE(changed.last().first().toString(), QString());
    // An unknown id is refused by the return value, so callers can tell it from an opened page.
    QVERIFY(!workspace.OpenScenario(QStringLiteral("no-such-scenario")));
}

// This tile sends a signal and leaves the dialog to whoever listens. The home page therefore has
// to stay in view.
void SmartTaxWorkspaceTest::EquityTileAsksForTheDialog()
{
    SmartTaxWorkspace workspace;
    QSignalSpy requested(&workspace, &SmartTaxWorkspace::CalculatorDialogRequested);
    Child<QPushButton>(workspace, QStringLiteral("smartTaxCategory_equity-income"))->click();
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().toString(), QStringLiteral("equity-income"));
    QVERIFY(!Child<QWidget>(workspace, QStringLiteral("smartTaxHome"))->isHidden());
}

void SmartTaxWorkspaceTest::FavoriteToggles()
{
    SmartTaxWorkspace workspace;
    auto tile = Child<CategoryButton>(workspace, QStringLiteral("smartTaxCategory_retirement"));
    tile->FavoriteButton()->click();
    // The favourite is stored under a scenario id, "retirement-age", although the tile is named
    // after its category, "retirement".
    QCOMPARE(workspace.Favorites(), QStringList {QStringLiteral("retirement-age")});
    QCOMPARE(tile->FavoriteButton()->text(), QStringLiteral("已收藏"));
    // Takes the tile's index, and index 1 is the retirement tile. Whether toggled by button or by
    // index, the list and the button's text must change together.
    workspace.ToggleFavorite(1);
    QVERIFY(workspace.Favorites().isEmpty());
    QCOMPARE(tile->FavoriteButton()->text(), QStringLiteral("收藏"));
}

void SmartTaxWorkspaceTest::HomeKeepsWhatWasDoneOnItAcrossPages()
{
    // The pages start from the page as the workspace made it; the home is
    // no page: a favourite marked between two pages stays marked.
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("salary")));
    workspace.ShowCategories();
    auto tile = Child<CategoryButton>(workspace, QStringLiteral("smartTaxCategory_retirement"));
    tile->FavoriteButton()->click();
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    workspace.ShowCategories();
    // The text is read now and compared last. A failed comparison ends the test, and by then the
    // favourite has already been taken off again.
    const QString text = tile->FavoriteButton()->text();
    workspace.ToggleFavorite(1);
    QVERIFY(workspace.Favorites().isEmpty());
    QCOMPARE(text, QStringLiteral("已收藏"));
}

void SmartTaxWorkspaceTest::ReturnHomeScrollsBackForAShownFocus_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("restored");
    // The salary tile takes the focus and is in view.
    QTest::newRow("its tile shown") << QString() << true;
    // Filtered out: the focus goes to the hidden search box.
    QTest::newRow("its tile filtered out") << QStringLiteral("采购比价") << false;
}

void SmartTaxWorkspaceTest::ReturnHomeScrollsBackForAShownFocus()
{
    QFETCH(QString, search);
    QFETCH(bool, restored);
    QScrollArea area;
    // Created without a parent because setWidget takes ownership; the area deletes the workspace
    // at the end of the test.
    auto workspace = new SmartTaxWorkspace;
    workspace->resize(1100, 1600);
    area.setWidget(workspace);   // the workspace's grandparent, as in the main window
    area.resize(1120, 400);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QScrollBar *bar = area.verticalScrollBar();
    // A page of 1600 in a view of about 400 leaves more than 300 to scroll. Without that room
    // setValue(300) would be cut short and the last comparison would mean nothing.
    QVERIFY(bar->maximum() > 300);
    bar->setValue(300);
    Child<QPushButton>(*workspace, QStringLiteral("smartTaxCategory_salary"))->click();
    QVERIFY(Child<QWidget>(*workspace, QStringLiteral("smartTaxHome"))->isHidden());
    // The filter is set while the detail page is open, so the tile that was clicked can be gone by
    // the time the home page returns.
    Child<QLineEdit>(*workspace, QStringLiteral("smartTaxSearch"))->setText(search);
    QCoreApplication::processEvents();
    // Moves the bar away from the remembered place, so a value of 300 at the end can come from
    // nothing but the restoring.
    bar->setValue(0);

    Child<QPushButton>(*workspace, QStringLiteral("smartTaxBack"))->click();
    QVERIFY(Child<QWidget>(*workspace, QStringLiteral("smartTaxHome"))->isVisible());
    // Two passes, so that work queued during the first one also gets its turn before the bar is
    // read.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), restored ? 300 : 0);
}

void SmartTaxWorkspaceTest::BonusIsCalculated()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    Input(workspace, "bonus")->setText(QStringLiteral("36000"));
    auto calculate = Child<QPushButton>(workspace, QStringLiteral("primaryButton"));
    calculate->click();
    // The click returns before the result is delivered, so the busy state can be checked without a
    // race: button disabled, status set.
    QVERIFY(workspace.IsCalculating());
    QVERIFY(!calculate->isEnabled());
    QCOMPARE(Status(workspace), QStringLiteral("正在计算…"));
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY(calculate->isEnabled());
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastResult().message));
    const QString shown = ResultText(workspace);
    QVERIFY2(shown.contains(QStringLiteral("年终奖个税：1,080.00 元")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("税后奖金：34,920.00 元")), qPrintable(shown));
    // The shown text and the HTML kept for copying and export are separate outputs, so the amount
    // is checked in both.
    QVERIFY(workspace.ResultHtml().contains(QStringLiteral("34,920.00")));
    QCOMPARE(Status(workspace), QStringLiteral("计算完成；更改任一参数后需重新计算。"));
    QVERIFY(Child<QPushButton>(workspace, QStringLiteral("smartTaxCopy"))->isEnabled());
    QVERIFY(Child<QPushButton>(workspace, QStringLiteral("smartTaxExport"))->isEnabled());

    // Any edit drops the shown result.
    Input(workspace, "bonus")->setText(QStringLiteral("36001"));
    // One yuan more is enough. The kept HTML goes as well as the shown text, so neither copying
    // nor saving can hand out a result that no longer fits the inputs.
    QVERIFY(workspace.ResultHtml().isEmpty());
    QVERIFY(!Child<QPushButton>(workspace, QStringLiteral("smartTaxCopy"))->isEnabled());
    QCOMPARE(Child<ResultBrowser>(workspace, QStringLiteral("smartTaxResult"))->StatusText(),
             QStringLiteral("参数已变更，之前的计算结果已失效。请重新计算。"));
}

void SmartTaxWorkspaceTest::EditDuringCalculationDropsTheResult()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("bonus"));
    Input(workspace, "bonus")->setText(QStringLiteral("36000"));
    Child<QPushButton>(workspace, QStringLiteral("primaryButton"))->click();
    // The finished handler cannot run before the event loop does, so this
    // edit always lands while the calculation is outstanding.
    Input(workspace, "bonus")->setText(QStringLiteral("50000"));
    // The running calculation is not stopped: it ends as usual and its result is then ignored.
    // That is why there are two messages, one while it runs and one after it has ended.
    QCOMPARE(Status(workspace), QStringLiteral("参数已更改，正在完成的旧计算将被忽略。"));
    QTRY_VERIFY(!workspace.IsCalculating());
    QCOMPARE(Status(workspace), QStringLiteral("参数或场景已更改，请重新计算。"));
    QVERIFY(workspace.ResultHtml().isEmpty());
    QVERIFY(!ResultText(workspace).contains(QStringLiteral("1,080.00")));
    QVERIFY(!Child<QPushButton>(workspace, QStringLiteral("smartTaxCopy"))->isEnabled());
}

void SmartTaxWorkspaceTest::SecondPressIsIgnored()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("bonus"));
    Input(workspace, "bonus")->setText(QStringLiteral("36000"));
    workspace.Calculate();
    // The number is taken while the first calculation is outstanding. An unchanged number after
    // the second call shows that it started nothing new, and the first result still arrives.
    const quint64 generation = workspace.ResultGeneration();
    workspace.Calculate();
    QCOMPARE(workspace.ResultGeneration(), generation);
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY(!workspace.ResultHtml().isEmpty());
}

void SmartTaxWorkspaceTest::DeletingDuringCalculationShowsNothing()
{
    QWidget host;
    // The QPointer turns null when the workspace is deleted, so the test can confirm the deletion
    // without touching freed memory.
    QPointer<SmartTaxWorkspace> workspace = new SmartTaxWorkspace(&host);
    workspace->OpenScenario(QStringLiteral("bonus"));
    Input(*workspace, "bonus")->setText(QStringLiteral("36000"));
    workspace->Calculate();
    QVERIFY(workspace->IsCalculating());
    delete workspace;
    QVERIFY(workspace.isNull());
    // Any finished signal still queued must find nobody to deliver to.
    QTest::qWait(50);
    QCoreApplication::processEvents();
    // The host outlives the workspace, so any result view left behind would be found under it.
    QVERIFY(host.findChildren<QTextBrowser *>().isEmpty());
}

// "1,000" is refused although results are printed with such separators: a field takes plain
// digits.
void SmartTaxWorkspaceTest::UnreadableInputsAreMarked_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("group separator") << QStringLiteral("1,000");
    QTest::newRow("empty") << QString();
    QTest::newRow("letters") << QStringLiteral("abc");
}

void SmartTaxWorkspaceTest::UnreadableInputsAreMarked()
{
    QFETCH(QString, text);
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("bonus"));
    QLineEdit *bonus = Input(workspace, "bonus");
    bonus->setText(text);
    workspace.Calculate();
    // Inputs are read before anything is started, so a refusal is complete when Calculate()
    // returns and no waiting is needed.
    QVERIFY(!workspace.IsCalculating());
    const QString message = QStringLiteral("请为“全年一次性奖金”填写有效数字。");
    QCOMPARE(Status(workspace), message);
    // The error shows in three places: the status line, a property on the field and the label
    // inside its row. An edit has to clear the last two together.
    QVERIFY(bonus->property("inputError").toBool());
    auto row = Child<QWidget>(workspace, QStringLiteral("smartTaxField_bonus"));
    auto inlineError = row->findChild<QLabel *>(QStringLiteral("smartTaxInlineError"));
    QCOMPARE(inlineError->text(), message);
    QVERIFY(!inlineError->isHidden());
    // The next edit clears the mark.
    bonus->setText(QStringLiteral("1000"));
    QVERIFY(!bonus->property("inputError").toBool());
    QVERIFY(inlineError->isHidden());
}

void SmartTaxWorkspaceTest::UnitSwitchKeepsValues()
{
    // Turns the reveal animation off for the whole process, so the result text is complete as soon
    // as the calculation ends.
    qputenv("QRX_REDUCE_MOTION", "1");
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    workspace.OpenScenario(QStringLiteral("bonus"));
    QLineEdit *bonus = Input(workspace, "bonus");
    bonus->setText(QStringLiteral("12345.67"));
    auto unit = Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"));
    auto label = Child<QWidget>(workspace, QStringLiteral("smartTaxField_bonus"))
                     ->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"));
    QCOMPARE(label->text(), QStringLiteral("全年一次性奖金（元）"));
    // 12345.67 yuan is 1.234567 in ten thousands. Six decimals hold amounts down to 0.01 yuan,
    // which is 0.000001, so switching back gives the very same text.
    unit->setCurrentIndex(1);
    QCOMPARE(workspace.CurrentUnit(), 1);
    QCOMPARE(bonus->text(), QStringLiteral("1.234567"));
    QCOMPARE(label->text(), QStringLiteral("全年一次性奖金（万元）"));
    unit->setCurrentIndex(0);
    QCOMPARE(bonus->text(), QStringLiteral("12345.67"));

    // An amount in ten thousands reaches the engine as yuan.
    bonus->setText(QStringLiteral("3.6"));
    // The switch converts what was typed: 3.6 yuan turns into 0.000360.
    unit->setCurrentIndex(1);
    QCOMPARE(bonus->text(), QStringLiteral("0.000360"));
    // The same digits now mean 36000 yuan. The tax of 1,080.00 proves that the unit was applied on
    // the way to the calculation.
    bonus->setText(QStringLiteral("3.6"));
    workspace.Calculate();
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY(ResultText(workspace).contains(QStringLiteral("1,080.00")));
    qunsetenv("QRX_REDUCE_MOTION");
}

void SmartTaxWorkspaceTest::UnitSwitchRefusesInexactAmounts()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("bonus"));
    auto unit = Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"));
    unit->setCurrentIndex(1);
    QLineEdit *bonus = Input(workspace, "bonus");
    // This is 12345.675 yuan, half a cent more than the field can state in yuan. The switch is
    // refused instead of rounding: the box goes back, the text stays and the field is marked.
    bonus->setText(QStringLiteral("1.2345675"));
    unit->setCurrentIndex(0);
    QCOMPARE(unit->currentIndex(), 1);
    QCOMPARE(workspace.CurrentUnit(), 1);
    QCOMPARE(bonus->text(), QStringLiteral("1.2345675"));
    QCOMPARE(Status(workspace), QStringLiteral("请先为“全年一次性奖金”填写精确到分的有效金额，再切换单位。"));
    QVERIFY(bonus->property("inputError").toBool());
    // An empty amount does not block the switch.
    bonus->clear();
    unit->setCurrentIndex(0);
    QCOMPARE(workspace.CurrentUnit(), 0);
    QVERIFY(bonus->text().isEmpty());
}

void SmartTaxWorkspaceTest::YuanOnlyPagesSnapBack()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("invoice-uplift"));
    auto unit = Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"));
    // The page holds its unit: choosing the other one is undone at once, in the box as well as in
    // the workspace.
    unit->setCurrentIndex(1);
    QCOMPARE(unit->currentIndex(), 0);
    QCOMPARE(workspace.CurrentUnit(), 0);
    workspace.OpenScenario(QStringLiteral("affiliation"));
    // This page is held at ten thousands instead. Selecting index 1 first makes the change to 0 a
    // real one, which then has to be undone.
    unit->setCurrentIndex(1);
    unit->setCurrentIndex(0);
    QCOMPARE(unit->currentIndex(), 1);
    QCOMPARE(workspace.CurrentUnit(), 1);
}

void SmartTaxWorkspaceTest::StateSurvivesAPageSwitch()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("bonus"));
    Input(workspace, "bonus")->setText(QStringLiteral("12000"));
    Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"))->setCurrentIndex(1);
    // The state holds the unit under "_unit" and the amounts as displayed: 12000 yuan is stored as
    // "1.200000". Text and unit have to be restored together, or the amount would change its
    // meaning.
    const QVariantMap before = workspace.CaptureScenarioState(QStringLiteral("bonus"));
    QCOMPARE(before.value(QStringLiteral("_unit")).toInt(), 1);
    QCOMPARE(before.value(QStringLiteral("bonus")).toString(), QStringLiteral("1.200000"));
    workspace.OpenScenario(QStringLiteral("salary"));
    // The unit belongs to the page, so another page does not inherit the ten thousands chosen for
    // the bonus.
    QCOMPARE(workspace.CurrentUnit(), 0);
    workspace.OpenScenario(QStringLiteral("bonus"));
    QCOMPARE(workspace.CurrentUnit(), 1);
    QCOMPARE(Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"))->currentIndex(), 1);
    QCOMPARE(Input(workspace, "bonus")->text(), QStringLiteral("1.200000"));
    QCOMPARE(workspace.CaptureScenarioState(QStringLiteral("bonus")), before);
}

void SmartTaxWorkspaceTest::ResetOfUntouchedPageAsksNothing()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("labor"));
    // Reset compares the page with its first state. A question box would be modal and hold the
    // test up, so getting past the next call already shows that none appeared.
    const QVariantMap first = workspace.CaptureScenarioState(QStringLiteral("labor"));
    workspace.Reset();   // equal to the first-built state: no question box
    QCOMPARE(workspace.CaptureScenarioState(QStringLiteral("labor")), first);
    QCOMPARE(workspace.CurrentScenarioId(), QStringLiteral("labor"));
}

void SmartTaxWorkspaceTest::RecordTablePages()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("batch-planning"));
    auto table = Child<QTableWidget>(workspace, QStringLiteral("smartTaxRecords"));
    QVERIFY(table);
    // The two rows are what the page starts with; the later counts of 3 build on that.
    QCOMPARE(table->rowCount(), 2);
    // The batch table shows all its rows at once: no pages.
    QVERIFY(!Child<QLabel>(workspace, QStringLiteral("smartTaxRecordPage")));
    // Adding a row must update the table and the counter below it alike.
    workspace.AddRecord();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(Child<QLabel>(workspace, QStringLiteral("smartTaxBatchCount"))->text(),
             QStringLiteral("共 3 人 / 最多 200 人"));
    for (int row = 0; row < 3; ++row)
        QVERIFY(!table->isRowHidden(row));

    // A record cell that is no number stops the calculation with its row.
    int amountColumn = -1;
    // Finds the first column whose cells are plain items. Columns with a widget in the cell have
    // no text to type into, and the last column is left out of the search.
    for (int c = 0; c < table->columnCount() - 1 && amountColumn < 0; ++c) {
        if (!table->cellWidget(0, c))
            amountColumn = c;
    }
    QVERIFY(amountColumn >= 0);
    // The first row is made valid so that the message has to name the second. Row index 1 is
    // reported to the user as row 2.
    table->item(0, amountColumn)->setText(QStringLiteral("300000"));
    table->item(1, amountColumn)->setText(QStringLiteral("x"));
    workspace.Calculate();
    QVERIFY(!workspace.IsCalculating());
    QVERIFY2(Status(workspace).startsWith(QStringLiteral("第 2 行“")), qPrintable(Status(workspace)));
    QVERIFY(Status(workspace).endsWith(QStringLiteral("”请填写有效金额。")));

    // The record pages get their rows back.
    workspace.OpenScenario(QStringLiteral("bonus"));
    workspace.OpenScenario(QStringLiteral("batch-planning"));
    QCOMPARE(Child<QTableWidget>(workspace, QStringLiteral("smartTaxRecords"))->rowCount(), 3);
    // The people page starts with the synchronised person; the others keep
    // what was typed.
    workspace.OpenScenario(QStringLiteral("people-planning"));
    // The table is looked up again after each opening, since the page's widgets may have been
    // built anew.
    table = Child<QTableWidget>(workspace, QStringLiteral("smartTaxRecords"));
    QCOMPARE(table->rowCount(), 1);
    workspace.AddRecord();
    workspace.AddRecord();
    QCOMPARE(table->rowCount(), 3);
    // The text goes into a row added by hand, at index 1, because the first row is filled by the
    // page itself.
    table->item(1, 0)->setText(QStringLiteral("123"));
    workspace.OpenScenario(QStringLiteral("bonus"));
    workspace.OpenScenario(QStringLiteral("people-planning"));
    table = Child<QTableWidget>(workspace, QStringLiteral("smartTaxRecords"));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("123"));
}

void SmartTaxWorkspaceTest::RevealFollowsReducedMotion()
{
    // Works on the result view alone, without a workspace, since the animation needs nothing else.
    ResultBrowser browser;
    browser.show();
    qputenv("QRX_REDUCE_MOTION", "1");
    browser.StartReveal();
    // With reduced motion the reveal has ended before StartReveal returns and the progress stands
    // at 100.
    QVERIFY(!browser.Revealing());
    QCOMPARE(browser.RevealProgress(), 100);
    qputenv("QRX_REDUCE_MOTION", "0");
    browser.StartReveal();
    QVERIFY(browser.Revealing());
    QCOMPARE(browser.property("revealProgress").toInt(), 0);
    // One notch of the wheel downwards. Scrolling ends the animation at its final state, so the
    // reader never waits for text that is still being uncovered.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(browser.viewport(), &wheel);
    QVERIFY(!browser.Revealing());
    QCOMPARE(browser.RevealProgress(), 100);
    qunsetenv("QRX_REDUCE_MOTION");
}

// Only .csv selects the CSV format, in any case of letters; "sheet.txt" is written as HTML.
void SmartTaxWorkspaceTest::ExportWritesByItsSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("html");
    QTest::newRow("html") << QStringLiteral("sheet.html") << true;
    QTest::newRow("csv in capitals") << QStringLiteral("sheet.CSV") << false;
    QTest::newRow("other suffix") << QStringLiteral("sheet.txt") << true;
}

void SmartTaxWorkspaceTest::ExportWritesByItsSuffix()
{
    QFETCH(QString, name);
    QFETCH(bool, html);
    SmartTaxWorkspace workspace;
    QTemporaryDir folder;
    QString error;
    // Tried before anything was calculated: the write is refused with a message and not done with
    // an empty sheet.
    QVERIFY(!workspace.WriteExport(folder.filePath(name), &error));
    QCOMPARE(error, QStringLiteral("当前参数尚无有效计算结果。"));
    CalculateBonus(workspace);
    QVERIFY2(workspace.WriteExport(folder.filePath(name), &error), qPrintable(error));
    const QString written = QString::fromUtf8(ReadAll(folder.filePath(name)));
    QCOMPARE(written.startsWith(QStringLiteral("<!doctype html>")), html);
    QVERIFY(written.contains(QStringLiteral("34,920.00")));
    if (!html)
        QVERIFY(written.contains(QStringLiteral("项目")));
    // A folder that does not exist fails with the file's own error.
    QVERIFY(!workspace.WriteExport(folder.filePath(QStringLiteral("missing/sheet.html")), &error));
    // The message comes from the file itself, so the test asks for some text and not for its
    // wording.
    QVERIFY(!error.isEmpty());
}

void SmartTaxWorkspaceTest::ExportRefusesASheetChangedMeanwhile()
{
    SmartTaxWorkspace workspace;
    CalculateBonus(workspace);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.html"));
    QString suggested;
    // Stands in for the save dialog. It returns a valid path, but edits the bonus first, as can
    // happen while a dialog is open.
    workspace.SetSavePathChooser([&](const QString &, const QString &name, const QString &, const QString &suffix) {
        suggested = name;
        Q_UNUSED(suffix);
        Input(workspace, "bonus")->setText(QStringLiteral("1"));   // edited while the dialog is open
        return path;
    });
    workspace.Export();
    QVERIFY(QFileInfo(suggested).fileName().startsWith(QStringLiteral("智能算税_年终奖单独计税_")));
    // Export has to check the result again after the path is chosen. The edit made it invalid, so
    // nothing may be written, not even an empty file.
    QCOMPARE(Status(workspace), QStringLiteral("参数已更改，请重新计算后保存。"));
    QVERIFY(!QFile::exists(path));

    // The counterpart: calculated anew and with a chooser that touches nothing, the same path is
    // written and named in the status line.
    CalculateBonus(workspace);
    workspace.SetSavePathChooser(
        [&](const QString &, const QString &, const QString &, const QString &) { return path; });
    workspace.Export();
    QCOMPARE(Status(workspace), QDir::toNativeSeparators(path));
    QVERIFY(QFile::exists(path));
}

void SmartTaxWorkspaceTest::ReportOpensANewFileEachTime()
{
    SmartTaxWorkspace workspace;
    CalculateBonus(workspace);
    QList<QUrl> opened;
    // Takes the place of the browser and reports success, so the page goes on as if the report had
    // been opened.
    workspace.SetUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    workspace.OpenReport();
    workspace.OpenReport();
    QCOMPARE(opened.size(), 2);
    // The two reports have different addresses, so the second does not overwrite a report that is
    // still open in the browser.
    QVERIFY(opened.at(0) != opened.at(1));
    QVERIFY(ReadAll(opened.at(1).toLocalFile()).contains("34,920.00"));
    QCOMPARE(Status(workspace), QStringLiteral("已在浏览器打开本次完整报告；需要留存时请保存 HTML 报告。"));
    QUrl failed;
    workspace.SetUrlOpener([&failed](const QUrl &url) {
        failed = url;
        return false;
    });
    // The opener runs after the file is written, so the report exists even though opening it
    // failed.
    workspace.OpenReport();
    // Not opened: the page asks for the saved report instead.
    QVERIFY(QFile::exists(failed.toLocalFile()));
    QCOMPARE(Status(workspace), QStringLiteral("无法打开默认浏览器，请保存 HTML 报告后双击查看。"));
}

void SmartTaxWorkspaceTest::FieldHelpOpensTheScenarioHelp()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("bonus"));
    auto help = Child<QToolButton>(workspace, QStringLiteral("smartTaxFieldHelp_bonus"));
    // The name includes the field's label with its unit, so a screen reader can tell the help
    // buttons apart.
    QCOMPARE(help->accessibleName(), QStringLiteral("查看全年一次性奖金（元）帮助"));
    help->click();
    auto dialogs = workspace.findChildren<ScenarioHelpDialog *>();
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(dialogs.first()->isVisible());
    // Hidden, not closed for good: the second button has to find this same dialog and show it
    // again.
    dialogs.first()->hide();
    Child<QPushButton>(workspace, QStringLiteral("smartTaxSourceHelp"))->click();
    QCOMPARE(workspace.findChildren<ScenarioHelpDialog *>().size(), 1);   // kept and shown again
    QVERIFY(dialogs.first()->isVisible());
}

void SmartTaxWorkspaceTest::EquityBoardTakesShareholders()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("equity-structure"));
    // The seats are fetched once for this test, as the page is not left; their index in the list
    // is the seat number.
    auto seats = workspace.findChildren<EquitySlotButton *>();
    QCOMPARE(seats.size(), 10);
    auto table = Child<QTableWidget>(workspace, QStringLiteral("smartTaxShareholders"));
    auto confirm = Child<QCheckBox>(workspace, QStringLiteral("smartTaxOwnershipConfirmed"));
    auto summary = Child<QLabel>(workspace, QStringLiteral("smartTaxShareTotal"));
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(!confirm->isEnabled());

    // A kind card click takes the next free seat; a drop takes the seat dropped on.
    workspace.findChildren<EquityKindCard *>().at(1)->click();
    // The first free seat is seat 0, and its shareholder gets table row 0. Rows follow the order
    // of arrival, so seat 4 gets row 1 and seat 7 row 2.
    QCOMPARE(workspace.ShareholderRowForSlot(0), 0);
    QVERIFY(seats.at(0)->Occupied());
    QCOMPARE(seats.at(0)->OccupantKind(), 1);
    // The payload is the kind's number as text, and the format says that it is a kind. With the
    // slot format the same "0" would mean the shareholder on seat 0.
    QVERIFY(seats.at(4)->AcceptPayload(QLatin1String(kEquityKindFormat), "0"));
    QVERIFY(seats.at(7)->AcceptPayload(QLatin1String(kEquityKindFormat), "3"));
    QCOMPARE(table->rowCount(), 3);
    QVERIFY(!seats.at(7)->AcceptPayload(QLatin1String(kEquityKindFormat), "7"));   // no such kind
    QVERIFY(!seats.at(7)->AcceptPayload(QLatin1String(kEquityKindFormat), "x"));
    // A shareholder moves only to a free seat.
    QVERIFY(!seats.at(4)->AcceptPayload(QLatin1String(kEquitySlotFormat), "0"));
    QCOMPARE(Status(workspace), QStringLiteral("该席位已有股东，请选择空位。"));
    // The shareholder moves from seat 7 to seat 2 and keeps table row 2. The share typed into that
    // row below is therefore expected on seat 2.
    QVERIFY(seats.at(2)->AcceptPayload(QLatin1String(kEquitySlotFormat), "7"));
    QVERIFY(!seats.at(7)->Occupied());
    QVERIFY(seats.at(2)->Occupied());

    // Three times 33.33 makes 99.99, so 0.01 is missing and the report stays locked.
    for (int row = 0; row < 3; ++row)
        qobject_cast<QLineEdit *>(table->cellWidget(row, 1))->setText(QStringLiteral("33.33"));
    QCOMPARE(summary->text(), QStringLiteral("3 位股东，持股合计 99.99%。还差 0.01%，请核对后调整。"));
    QVERIFY(!confirm->isEnabled());
    workspace.Calculate();
    QVERIFY(!workspace.IsCalculating());
    QCOMPARE(Status(workspace), QStringLiteral("请先修正并核对股东信息，勾选本次确认后生成报告。"));

    // 33.33 + 33.33 + 33.34 is exactly 100.00, which unlocks the confirmation. The seat shows the
    // share typed in the table.
    qobject_cast<QLineEdit *>(table->cellWidget(2, 1))->setText(QStringLiteral("33.34"));
    QCOMPARE(summary->text(), QStringLiteral("3 位股东，持股合计 100.00%。仅分析一层直接持股关系。"));
    QVERIFY(confirm->isEnabled());
    QCOMPARE(seats.at(2)->Share(), QStringLiteral("33.34"));
    workspace.Calculate();
    QVERIFY(workspace.IsCalculating());
    // The test never ticks the box: starting the calculation with a complete board does so.
    QVERIFY(confirm->isChecked());
    QTRY_VERIFY(!workspace.IsCalculating());

    // A shareholder leaves when dragged out.
    seats.at(4)->draggedOut(4);
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(!seats.at(4)->Occupied());
}

void SmartTaxWorkspaceTest::EquityBoardComesBackOnItsSeats()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("equity-structure"));
    auto seats = workspace.findChildren<EquitySlotButton *>();
    // Seats with gaps between them show that shareholders return to their own places and are not
    // packed from seat 0. The kinds are the seat number modulo 4: 2, 1 and 1.
    const QList<int> taken {2, 5, 9};
    for (int seat : taken)
        QVERIFY(seats.at(seat)->AcceptPayload(QLatin1String(kEquityKindFormat), QByteArray::number(seat % 4)));
    auto table = Child<QTableWidget>(workspace, QStringLiteral("smartTaxShareholders"));
    // Row 1 belongs to the second seat taken, seat 5, so the 40 has to come back there.
    qobject_cast<QLineEdit *>(table->cellWidget(1, 1))->setText(QStringLiteral("40"));
    workspace.OpenScenario(QStringLiteral("bonus"));
    workspace.OpenScenario(QStringLiteral("equity-structure"));
    // Fetched again, because the earlier pointers belong to the page as it was before the switch.
    seats = workspace.findChildren<EquitySlotButton *>();
    for (int seat = 0; seat < 10; ++seat)
        QCOMPARE(seats.at(seat)->Occupied(), taken.contains(seat));
    QCOMPARE(seats.at(5)->OccupantKind(), 1);
    QCOMPARE(seats.at(5)->Share(), QStringLiteral("40"));
    QCOMPARE(seats.at(9)->OccupantKind(), 1);
}

void SmartTaxWorkspaceTest::ShareSegmentsFillTheBar()
{
    QCOMPARE(ShareSegmentWidths({50, 30, 20}, 400), QList<int>({200, 120, 80}));
    // The shares give 33.33, 33.33 and 33.34 pixels. The whole widths of 33, 33 and 34 add up to
    // 100, so no pixel of the bar stays empty.
    QCOMPARE(ShareSegmentWidths({33.33, 33.33, 33.34}, 100), QList<int>({33, 33, 34}));
    QCOMPARE(EquityKindCard::CardWidth(104, 136), 78);
}

void SmartTaxWorkspaceTest::RecordTemplateImportsBack()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("batch-planning"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("template.csv"));
    QVERIFY(workspace.SaveRecordTemplate(path));
    // The mark lets spreadsheet programs recognise the text as UTF-8, without which the Chinese
    // headings could be misread.
    QVERIFY(ReadAll(path).startsWith("\xEF\xBB\xBF"));   // UTF-8 with byte order mark
    auto table = Child<QTableWidget>(workspace, QStringLiteral("smartTaxRecords"));
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(workspace.StartRecordImport(path));
    QVERIFY(!workspace.StartRecordImport(path));   // one import at a time
    // The file is read in the background: the import button stays disabled until IsImporting()
    // turns false.
    QCOMPARE(Status(workspace), QStringLiteral("正在读取表格…"));
    QVERIFY(!Child<QPushButton>(workspace, QStringLiteral("smartTaxImport"))->isEnabled());
    QTRY_VERIFY(!workspace.IsImporting());
    QVERIFY(Child<QPushButton>(workspace, QStringLiteral("smartTaxImport"))->isEnabled());
    // The template holds one record and the page had two rows, so a count of 1 shows that an
    // import replaces the rows and does not append to them.
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(Status(workspace), QStringLiteral("共 1 人，请核对前 5 列后点击“批量测算”。"));

    // A file that is no record table leaves the rows as they were.
    const QString bad = folder.filePath(QStringLiteral("bad.csv"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Well-formed CSV with headings that do not belong to the page, so the refusal is about
    // content and not about reading the file.
    file.write("no,header,here\r\n1,2,3\r\n");
    file.close();
    QVERIFY(workspace.StartRecordImport(bad));
    QTRY_VERIFY(!workspace.IsImporting());
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(!Status(workspace).isEmpty());
    // A failed import must also end the reading message, or the page would look busy for ever.
    QVERIFY(Status(workspace) != QStringLiteral("正在读取表格…"));

    QVERIFY(!workspace.SaveRecordTemplate(folder.filePath(QStringLiteral("missing/template.csv"))));
    QVERIFY(Status(workspace).startsWith(QStringLiteral("模板保存失败：")));
}

void SmartTaxWorkspaceTest::ImportDroppedAfterAnEdit()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("batch-planning"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("template.csv"));
    QVERIFY(workspace.SaveRecordTemplate(path));
    auto table = Child<QTableWidget>(workspace, QStringLiteral("smartTaxRecords"));
    QVERIFY(workspace.StartRecordImport(path));
    workspace.AddRecord();   // an edit while the file is read
    QCOMPARE(table->rowCount(), 3);
    // The file alone would have left one row, as in RecordTemplateImportsBack. Three rows before
    // and after show that the late result was dropped and the user's edit kept.
    QTRY_VERIFY(!workspace.IsImporting());
    QCOMPARE(table->rowCount(), 3);
}

void SmartTaxWorkspaceTest::HiddenRowsLeaveNoGap()
{
    // The intermediary page keeps its shared rows in compact strips: a row
    // hidden by the social mode leaves its neighbours side by side.
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 900);
    workspace.show();
    workspace.OpenScenario(QStringLiteral("intermediary"));
    auto employed = Child<QComboBox>(workspace, QStringLiteral("smartTaxInput_socialMode"));
    auto annual = Child<QWidget>(workspace, QStringLiteral("smartTaxField_extraSocial"));
    auto strip = qobject_cast<QHBoxLayout *>(annual->parentWidget()->layout());
    QVERIFY(strip);
    // Layout items without a widget, such as stretches, are passed over along with hidden rows.
    // What remains are the rows a user sees, in layout order.
    const auto visibleRows = [strip] {
        QList<QWidget *> rows;
        for (int i = 0; i < strip->count(); ++i) {
            QWidget *row = strip->itemAt(i)->widget();
            if (row && !row->isHidden())
                rows << row;
        }
        return rows;
    };
    // Chosen by the stored value and not by position, so reordering the entries does not disturb
    // the test.
    employed->setCurrentIndex(employed->findData(1.0));
    QVERIFY(!annual->isHidden());
    QVERIFY(visibleRows().contains(annual));
    employed->setCurrentIndex(employed->findData(0.0));
    QVERIFY(annual->isHidden());
    QCoreApplication::processEvents();
    // Geometry is not updated at the moment a row is hidden. The layout has to run again before
    // positions are compared.
    strip->activate();
    const QList<QWidget *> after = visibleRows();
    QVERIFY(!after.isEmpty());
    QVERIFY(!after.contains(annual));
    // QRect::right() is the last pixel inside, hence the +1. A row from 0 to 199 with a spacing of
    // 8 puts the next one at 208; a gap left by the hidden row would push it further.
    for (int i = 1; i < after.size(); ++i)
        QCOMPARE(after.at(i)->geometry().left(), after.at(i - 1)->geometry().right() + 1 + strip->spacing());
}

void SmartTaxWorkspaceTest::EveryPageOpensAndAnswers()
{
    // Every scenario of every tile builds its page and, calculated with its
    // empty amounts filled in, ends in a shown result or a message.
    SmartTaxWorkspace workspace;
    int shown = 0;
    for (CategoryButton *tile : workspace.findChildren<CategoryButton *>()) {
        for (const QString &id : tile->property("scenarioIds").toStringList()) {
            if (id == QLatin1String("equity-income") || id == QLatin1String("dividend"))
                continue;   // opened as the calculator dialog
            QVERIFY2(workspace.OpenScenario(id), qPrintable(id));
            QCOMPARE(workspace.CurrentScenarioId(), id);
            // Runs for each page after it is opened. Fields that already hold a default keep it,
            // so the page is tried with its own values as far as it has any.
            for (QLineEdit *edit : workspace.findChildren<QLineEdit *>()) {
                if (edit->objectName().startsWith(QLatin1String("smartTaxInput_")) && edit->text().isEmpty())
                    edit->setText(QStringLiteral("100000"));
            }
            workspace.Calculate();
            QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
            // A refusal with a message is as good as a result here, since 100000 does not suit
            // each field. What must not happen is an end without either.
            const bool answered = !workspace.ResultHtml().isEmpty() || !workspace.LastInputError().isEmpty();
            QVERIFY2(answered, qPrintable(id));
            shown += workspace.ResultHtml().isEmpty() ? 0 : 1;
        }
    }
    // If the pages all ended in messages, the loop would pass without one successful calculation,
    // so at least one result is required.
    QVERIFY(shown > 0);
}

void SmartTaxWorkspaceTest::SamplePagesSwitchTheirUnitLabels()
{
    SmartTaxWorkspace workspace;
    workspace.OpenScenario(QStringLiteral("annual-planning"));
    auto row = Child<QWidget>(workspace, QStringLiteral("smartTaxField_gross"));
    auto label = row->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"));
    // On this page the unit stands in a label of its own beside the field. The bonus page puts it
    // in brackets into the field's label.
    auto unit = row->findChild<QLabel *>(QStringLiteral("smartTaxSampleUnit"));
    QCOMPARE(label->text(), QStringLiteral("税前年收入总额"));
    QCOMPARE(unit->text(), QStringLiteral("元"));
    QCOMPARE(Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_special"))->text(), QStringLiteral("3000"));
    // The unit label changes while the field's label stays as it was, and the amount is converted
    // with it: 3000 yuan becomes 0.300000.
    Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"))->setCurrentIndex(1);
    QCOMPARE(workspace.CurrentUnit(), 1);
    QCOMPARE(unit->text(), QStringLiteral("万元"));
    QCOMPARE(label->text(), QStringLiteral("税前年收入总额"));
    QCOMPARE(Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_special"))->text(), QStringLiteral("0.300000"));
}

QTEST_MAIN(SmartTaxWorkspaceTest)
#include "smart_tax_workspace_test.moc"
