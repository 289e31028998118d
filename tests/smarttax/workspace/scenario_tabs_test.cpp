/*
 * Drives the workspace's tab bar through real widgets: a test builds its own workspace, opens
 * scenarios by id, then reads the bar back by object name. A tab's text, data and tooltip carry
 * the scenario's title and id, and the style sheet tells whether the selected tab is the open
 * scenario. The order of opening matters, because what was open before decides whether the bar is
 * refilled and which tab stays selected. The later tests follow what an opened page does outside
 * the bar: the keyboard focus and the header title, which depends on whether the page is new or
 * opened again.
 */
#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/workspace/workspace_values.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

// The scenario tab bar: its titles and tooltips, when it shows, its colours
// and a click on the tab that is still selected.
class ScenarioTabsTest : public QObject
{
    Q_OBJECT
private slots:
    void SalaryTabsHaveFixedTitles();
    void TabsCarryTheEntryTitle();
    void MoreButtonStaysHidden();
    // Qt Test calls a slot ending in _data first and then runs its namesake once per row, so the
    // two names must stay in step.
    void BarShowsWithSeveralTabs_data();
    void BarShowsWithSeveralTabs();
    void SelectedColoursFollowTheMatch_data();
    void SelectedColoursFollowTheMatch();
    void ClickOnTheSelectedTabOpensIt();
    void OpenedPageTakesTheFocus_data();
    void OpenedPageTakesTheFocus();
    void ReopenedPageShowsTheCategoryTitle_data();
    void ReopenedPageShowsTheCategoryTitle();
    void SalaryTitleWhateverCameBefore();
};

namespace {

// Searches the whole child tree by object name and gives null when nothing matches. The bar is
// looked up at each call, so no pointer has to be kept across page changes.
QTabBar *Tabs(SmartTaxWorkspace &workspace)
{
    return workspace.findChild<QTabBar *>(QStringLiteral("smartTaxScenario"));
}

// QVERIFY leaves just this helper when it fails: the test is marked as failed, yet the caller
// carries on with its next line.
void Show(SmartTaxWorkspace &workspace)
{
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
}

// Takes the first category that lists exactly one scenario, so the test names no id of its own.
// "equity-income" is passed over because its tile asks for a dialog instead of opening a page.
// With no such category the result is empty, which BarShowsWithSeveralTabs rejects before it opens
// anything.
QString SingleScenarioId()
{
    for (int category = 0; category < smarttax::workspace::CategoryCount(); ++category) {
        const QStringList ids = smarttax::workspace::CategoryScenarioIds(category);
        if (ids.size() == 1 && ids.first() != QLatin1String("equity-income"))
            return ids.first();
    }
    return QString();
}

}   // namespace

// Enters the category through its second tab, so the titles and their order must not depend on
// which scenario was opened.
void ScenarioTabsTest::SalaryTabsHaveFixedTitles()
{
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    const QStringList expected {"年薪规划", "批量规划", "个税测算", "年终奖规划", "涨薪规划", "老板领收入",
                                "多地领收入", "多人领收入", "多形式领收入", "补偿金测算", "逐月测算"};
    QStringList titles;
    QStringList ids;
    for (int i = 0; i < Tabs(workspace)->count(); ++i) {
        titles << Tabs(workspace)->tabText(i);
        ids << Tabs(workspace)->tabData(i).toString();
    }
    QCOMPARE(titles, expected);
    // Titles alone would not show which page a tab leads to, so the ids behind the first three are
    // compared too: the third tab reads 个税测算 and carries "salary".
    QCOMPARE(ids.mid(0, 3), (QStringList {"annual-planning", "batch-planning", "salary"}));
}

// The ids go from the salary category to the loans and back, so the bar is checked both after a
// move within a category and after a change of category. The selected tab must carry the opened id
// and that scenario's title as its tooltip.
void ScenarioTabsTest::TabsCarryTheEntryTitle()
{
    SmartTaxWorkspace workspace;
    for (const char *id : {"salary", "loan-personal", "loan-corporate", "people-planning"}) {
        QVERIFY(workspace.OpenScenario(QLatin1String(id)));
        QTabBar *tabs = Tabs(workspace);
        QCOMPARE(tabs->tabData(tabs->currentIndex()).toString(), QLatin1String(id));
        QCOMPARE(tabs->tabToolTip(tabs->currentIndex()), workspace.CurrentScenario().title);
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY(!tabs->tabToolTip(i).isEmpty());
    }
}

// The retained salary scenarios are reached through the tab bar's menu.
void ScenarioTabsTest::MoreButtonStaysHidden()
{
    SmartTaxWorkspace workspace;
    Show(workspace);
    for (const char *id : {"salary", "monthly-payroll", "bonus", "annual-planning", "loan-personal", "severance"}) {
        QVERIFY(workspace.OpenScenario(QLatin1String(id)));
        // isHidden() reads the button's own flag, whereas isVisible() would also be false merely
        // because a parent is hidden. The id serves as the failure message and names the scenario.
        QVERIFY2(workspace.findChild<QWidget *>(QStringLiteral("smartTaxMoreScenarios"))->isHidden(), id);
    }
}

void ScenarioTabsTest::BarShowsWithSeveralTabs_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("shown");
    QTest::newRow("salary") << "salary" << true;
    QTest::newRow("dividend") << "dividend" << true;
    QTest::newRow("corporate income") << "corporate-income" << true;
    QTest::newRow("tax burden") << "vat-sales" << false;
    QTest::newRow("tax burden credit") << "vat-credit" << false;
    // The id is worked out while the rows are built. An empty one still makes a row, which then
    // fails in the test instead of dropping out unnoticed.
    QTest::newRow("one scenario") << SingleScenarioId() << false;
}

void ScenarioTabsTest::BarShowsWithSeveralTabs()
{
    QFETCH(QString, id);
    QFETCH(bool, shown);
    QVERIFY(!id.isEmpty());
    SmartTaxWorkspace workspace;
    Show(workspace);
    // Starting from a page that shows the bar makes a hidden bar the work of opening id. Going
    // back to "bonus" afterwards proves that hiding it is undone.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(id));
    QCOMPARE(!Tabs(workspace)->isHidden(), shown);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(!Tabs(workspace)->isHidden());
}

// An empty selected text stands for a bar without any style sheet. "bonus" has no tab of its own,
// so its row expects the pale colours, while "salary" has one and expects the strong blue.
void ScenarioTabsTest::SelectedColoursFollowTheMatch_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("selected");
    QTest::newRow("matched") << "salary" << "background:#1768B3;color:#FFFFFF;border-bottom:2px solid #8EC9FF;";
    QTest::newRow("through the menu") << "bonus" << "background:#EDF4FB;color:#164B82;border-bottom:1px solid #C7D9EE;";
    QTest::newRow("other category") << "loan-personal" << QString();
}

void ScenarioTabsTest::SelectedColoursFollowTheMatch()
{
    QFETCH(QString, id);
    QFETCH(QString, selected);
    SmartTaxWorkspace workspace;
    // Coming from the loan category forces a refill of the bar for "salary" and "bonus". For
    // "bonus" the first tab, "annual-planning", is then selected; had "salary" been open before,
    // its tab would have stayed selected, as in ClickOnTheSelectedTabOpensIt.
    QVERIFY(workspace.OpenScenario(QStringLiteral("loan-corporate")));
    QVERIFY(workspace.OpenScenario(id));
    const QString style = Tabs(workspace)->styleSheet();
    if (selected.isEmpty()) {
        QVERIFY(style.isEmpty());
        return;
    }
    QVERIFY(style.startsWith(QStringLiteral("QTabBar#smartTaxScenario{font-size:14px;}QTabBar#smartTaxScenario::tab{"
                                            "min-height:28px;padding:0 6px;margin-right:3px;font-size:14px;}")));
    // The closing brace belongs to the text searched for, so a further property added at the end
    // of the selected rule fails the test.
    QVERIFY2(style.contains(QStringLiteral("QTabBar#smartTaxScenario::tab:selected{") + selected + QLatin1Char('}')),
             qPrintable(style));
    // After a refill the first tab stays selected when none carries the id.
    QCOMPARE(Tabs(workspace)->tabData(Tabs(workspace)->currentIndex()).toString(),
             id == QLatin1String("bonus") ? QStringLiteral("annual-planning") : id);
}

// "bonus" has no tab, so the one for "salary" remains selected while another page is open. QTabBar
// emits currentChanged only when the index changes, so a click here has to reach the workspace by
// another way.
void ScenarioTabsTest::ClickOnTheSelectedTabOpensIt()
{
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("salary")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QTabBar *tabs = Tabs(workspace);
    const int selected = tabs->currentIndex();
    QCOMPARE(tabs->tabData(selected).toString(), QStringLiteral("salary"));
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(selected).center());
    QCOMPARE(workspace.CurrentScenarioId(), QStringLiteral("bonus"));   // checked after the click
    // The page is still "bonus" straight after the click and changes once the event loop runs,
    // hence the retrying comparison.
    QTRY_COMPARE(workspace.CurrentScenarioId(), QStringLiteral("salary"));
    QVERIFY(tabs->styleSheet().contains(QStringLiteral("background:#1768B3")));
}

// The focused column holds an object name. One row expects the tab bar itself, the others a field
// or table of the opened page.
void ScenarioTabsTest::OpenedPageTakesTheFocus_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("focused");
    QTest::newRow("tabs shown") << "bonus-planning" << "smartTaxScenario";
    QTest::newRow("closure") << "company-closure" << "smartTaxInput_cash";
    QTest::newRow("procurement") << "procurement" << "procurementNoSaleTable";
    QTest::newRow("capital assessment") << "capital-assessment" << "capitalAssessmentValue";
}

void ScenarioTabsTest::OpenedPageTakesTheFocus()
{
    QFETCH(QString, id);
    QFETCH(QString, focused);
    SmartTaxWorkspace workspace;
    Show(workspace);
    // QApplication::focusWidget() is null while no window of the application is active, so
    // activation must be awaited before the page is opened.
    workspace.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&workspace));
    QVERIFY(workspace.OpenScenario(id));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), focused);
}

// An empty built text leaves the first title open: the test then just demands that it differs from
// the reopened one.
void ScenarioTabsTest::ReopenedPageShowsTheCategoryTitle_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("reopened");
    QTest::newRow("intermediary") << "intermediary" << "6种模式接收居间费税负水平对比（单位：元）"
                                  << "居间费算税";
    QTest::newRow("tax burden") << "tax-burden" << QString() << "税负率控制测算";
    QTest::newRow("individual or company") << "business-comparison" << QString() << "个体/公司缴税对比";
}

// A page built anew gives the header its own title; the same page opened
// again from its tile, not rebuilt, shows the category's title.
void ScenarioTabsTest::ReopenedPageShowsTheCategoryTitle()
{
    QFETCH(QString, category);
    QFETCH(QString, built);
    QFETCH(QString, reopened);
    SmartTaxWorkspace workspace;
    Show(workspace);
    auto tile = workspace.findChild<QPushButton *>(QStringLiteral("smartTaxCategory_") + category);
    QVERIFY(tile);
    auto title = workspace.findChild<QLabel *>(QStringLiteral("pageTitle"));
    QVERIFY(title);
    workspace.ShowCategories();
    // The first click builds the page, the second finds it there. click() works on a tile whatever
    // page is showing, but the test goes home first, as a user would.
    tile->click();
    const QString id = workspace.CurrentScenarioId();
    QVERIFY(!workspace.isHidden() && !id.isEmpty());
    if (!built.isEmpty())
        QCOMPARE(title->text(), built);
    // Without this check a page that showed the category title from the start would also pass, and
    // the difference between the two openings would go untested.
    QVERIFY(title->text() != reopened);
    workspace.ShowCategories();
    tile->click();
    QCOMPARE(workspace.CurrentScenarioId(), id);
    QCOMPARE(title->text(), reopened);
}

// The salary category's pages read "个税测算" (hidden on those pages),
// whether the page was built at start and opened again or built after any
// other page.
void ScenarioTabsTest::SalaryTitleWhateverCameBefore()
{
    SmartTaxWorkspace workspace;
    Show(workspace);
    auto title = workspace.findChild<QLabel *>(QStringLiteral("pageTitle"));
    QVERIFY(title);
    QVERIFY(workspace.OpenScenario(QStringLiteral("salary")));
    QCOMPARE(title->text(), QStringLiteral("个税测算"));
    // Collects the scenarios of the 24 categories once each and leaves out "salary", which would
    // be no change of page. Each is then opened as the page before "salary".
    QStringList before;
    for (int category = 0; category < 24; ++category)
        before << smarttax::workspace::CategoryScenarioIds(category);
    before.removeDuplicates();
    before.removeAll(QStringLiteral("salary"));
    // Guards the loop below: with an empty list it would check nothing and still pass.
    QVERIFY(before.size() > 40);
    for (const QString &id : qAsConst(before)) {
        if (!workspace.OpenScenario(id))
            continue;   // worked in the main window's dialog
        QVERIFY(workspace.OpenScenario(QStringLiteral("salary")));
        QVERIFY2(title->text() == QStringLiteral("个税测算"), qPrintable(id + QStringLiteral(": ") + title->text()));
        QVERIFY2(title->isHidden(), qPrintable(id));
    }
    // Another page of the category, reached from the salary page and back.
    QVERIFY(workspace.OpenScenario(QStringLiteral("monthly-payroll")));
    QCOMPARE(title->text(), QStringLiteral("个税测算"));
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(ScenarioTabsTest)
#include "scenario_tabs_test.moc"
