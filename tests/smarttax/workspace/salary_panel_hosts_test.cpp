// The salary planning pages in the real workspace: each page shows its
// panel, calculates through the engine off the GUI thread, keeps its inputs
// across a page switch, gives the borrowed page widgets back on leaving and
// survives the workspace being deleted mid-calculation.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/salaries/pension_data_transport.h"
#include "smarttax/panels/salaries/widgets/bonus_planning_panel.h"
#include "smarttax/panels/salaries/widgets/multi_source_income_panel.h"
#include "smarttax/panels/salaries/widgets/retirement_panel.h"
#include "smarttax/panels/salaries/widgets/salary_raise_panel.h"
#include "smarttax/panels/salaries/widgets/severance_panel.h"
#include "tests/platform/http/loopback_https_server.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

using namespace smarttax;

namespace {

// Searches the whole subtree, not just direct children, and returns null when nothing matches.
// Starting from a panel instead of the workspace therefore also proves that the widget sits inside
// that panel at that moment.
template<typename T> T *Child(QObject &parent, const QString &name = QString())
{
    return parent.findChild<T *>(name);
}

// The panels have no meta-object of their own: found by object name.
template<typename T> T *Panel(QObject &parent, const char *name)
{
    // The cast is unchecked, so the name must belong to a widget of type T; a wrong pairing
    // compiles and then misbehaves. A null from the search stays null, which lets the tests use
    // this to wait until a panel is gone.
    return static_cast<T *>(parent.findChild<QWidget *>(QLatin1String(name)));
}

QLineEdit *Input(QObject &parent, const char *key)
{
    // The key "salary" looks for a line edit named "smartTaxInput_salary". Combo boxes carry the
    // same prefix, such as smartTaxInput_raiseMonth, but are not line edits, so they have to be
    // looked up through Child<QComboBox>.
    return parent.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + QLatin1String(key));
}

// The isVisible() checks in the tests need a window that is really shown, so this comes before
// them. A failed QVERIFY here records the failure but leaves only this helper; the calling test
// runs on.
void ShowWide(QWidget &workspace)
{
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
}

// The standard result pane, which the pages whose panel shows the result hide.
QWidget *ResultPane(QObject &workspace)
{
    // Finds the pane by its position, as the second widget of the body splitter. It works while
    // the result view is lent to a panel, because the pane itself stays in the splitter. There is
    // no null check: the splitter must exist.
    return workspace.findChild<QSplitter *>(QStringLiteral("smartTaxBodySplitter"))->widget(1);
}

// A missing view reads as empty text, so a check for non-empty text fails for an absent view as
// well as for a blank one, without a crash.
QString PlainText(const QTextBrowser *view)
{
    return view ? view->toPlainText() : QString();
}

}   // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first. A slot
// ending in _data supplies the rows for the slot of the same name without the suffix. Each test
// builds its own workspace, so the state shared between tests is the two members and what the
// environment variables point to.
class SalaryPanelHostsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void EachPageShowsItsPanel_data();
    void EachPageShowsItsPanel();
    void BonusPlanningCalculatesOnItsOwnThread();
    void BonusPlanningGivesTheFormBackAndKeepsItsInputs();
    void BonusPlanningUnitIsConvertedByThePanel();
    void BonusPlanningResetReturnsToTheFreshInputs();
    void SalaryRaiseCalculatesAndShowsInTheBorrowedView();
    void SalaryRaiseGivesTheActionBarBackAndKeepsTheMonth();
    void MultiSourceIncomeCalculates();
    void PressWhileCalculatingChecksNothing();
    void MultiSourceResultFitsTheSpaceLeft();
    void MultiSourceFormHoldsActionsResultAndFooter();
    void MultiSourceHeadingCarriesTheHint();
    void FormPagesConvertTheirAmounts_data();
    void FormPagesConvertTheirAmounts();
    void SeveranceCalculatesWithTheRegionWage();
    void SeveranceRestoresThePageAndItsRegion();
    void SeveranceWithoutALocalAverageFocusesTheRegion();
    void SeveranceLastSalaryRowFollowsTheDeparture();
    void DeletingDuringACalculationIsSafe();
    void LeavingTheRetirementPageCancelsItsUpdate();
    void SalaryUnitRefusalIsShownOnThePage();

private:
    // Holds the configuration folder and the pension cache file for the whole run; the directory
    // is removed when the test object is destroyed. It is declared before the server, so it
    // outlives it.
    QTemporaryDir m_dir;
    LoopbackHttpsServer m_server;
};

// The variables have to be set before the first workspace is built, since code that reads them at
// construction would otherwise see the real values. If a check fails here, Qt Test skips the test
// functions instead of running them with a half-made environment.
void SalaryPanelHostsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // On Linux Qt derives the user's configuration folder from this variable. Pointing it into the
    // temporary directory keeps settings of the person running the tests from influencing the
    // results, and keeps them from being overwritten.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    qputenv("QRX_PENSION_CACHE_FILE", QFile::encodeName(m_dir.filePath(QStringLiteral("pension/published.json"))));
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    // OpenSSL's variable for the file of CA certificates. It names the loopback server's own CA,
    // whose certificate no system store would hold.
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_server.CaFile()));
}

void SalaryPanelHostsTest::EachPageShowsItsPanel_data()
{
    // The column names and types must match the QFETCH calls in the test exactly, or the fetch
    // fails at run time. The second column is the object name of the panel, which for the
    // multi-source page does not follow the pattern of the others.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("panel");
    QTest::newRow("bonus planning") << "bonus-planning"
                                    << "bonusPlanningPanel";
    QTest::newRow("salary raise") << "salary-raise"
                                  << "salaryRaisePanel";
    QTest::newRow("multi-source income") << "multi-source-income"
                                         << "smartTaxMultiSourceFields";
    QTest::newRow("severance") << "severance"
                               << "severancePanel";
}

void SalaryPanelHostsTest::EachPageShowsItsPanel()
{
    QFETCH(QString, id);
    QFETCH(QString, panel);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(id));
    QCOMPARE(workspace.CurrentScenarioId(), id);
    // Collects all matches rather than the first one, because a second panel left over from an
    // earlier visit would go unnoticed with findChild.
    QList<QWidget *> panels = workspace.findChildren<QWidget *>(panel);
    QCOMPARE(panels.size(), 1);
    QTRY_VERIFY(panels.first()->isVisible());
    // A second visit of another page and back builds one panel again.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Polled because a widget may be deleted later from the event loop. The check after reopening
    // does not wait: the new panel has to exist, alone, as soon as OpenScenario returns.
    QTRY_COMPARE(workspace.findChildren<QWidget *>(panel).size(), 0);
    QVERIFY(workspace.OpenScenario(id));
    QCOMPARE(workspace.findChildren<QWidget *>(panel).size(), 1);
}

void SalaryPanelHostsTest::BonusPlanningCalculatesOnItsOwnThread()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus-planning")));
    auto panel = Panel<BonusPlanningPanel>(workspace, "bonusPlanningPanel");
    QVERIFY(panel);
    // Inputs() gives the editors by key as general widgets. A missing key or an editor of another
    // type ends as null after the cast, which the check below catches before either pointer is
    // used.
    auto salary = qobject_cast<QLineEdit *>(panel->Inputs().value(QStringLiteral("salary")));
    auto bonus = qobject_cast<QLineEdit *>(panel->Inputs().value(QStringLiteral("bonus")));
    QVERIFY(salary && bonus);
    salary->setText(QStringLiteral("10000"));
    bonus->setText(QStringLiteral("36000"));
    // The workspace's own calculate button sits in the panel now.
    auto button = Child<QPushButton>(*panel, QStringLiteral("primaryButton"));
    QVERIFY(button);
    QVERIFY(workspace.ResultHtml().isEmpty());
    button->click();
    // click() runs its handlers before it returns, so the panel must already report a run here,
    // with no event loop turn in between. The wait below is what lets the answer be delivered.
    QVERIFY(panel->IsCalculating());
    QVERIFY(!workspace.IsCalculating());   // not the workspace's thread
    QTRY_VERIFY_WITH_TIMEOUT(!panel->IsCalculating(), 20000);
    QVERIFY2(panel->LastResult().ok,
             qPrintable(PlainText(Child<QTextBrowser>(*panel, QStringLiteral("smartTaxResult")))));
    // The panel calculates, but its result has to reach the workspace too: the stored sheet and
    // the export button belong to the workspace and stay empty or disabled if the panel keeps the
    // answer to itself.
    QVERIFY(!workspace.ResultHtml().isEmpty());
    QVERIFY(Child<QPushButton>(workspace, QStringLiteral("smartTaxExport"))->isEnabled());
    QVERIFY(!PlainText(Child<QTextBrowser>(*panel, QStringLiteral("smartTaxResult"))).isEmpty());
    QVERIFY(!ResultPane(workspace)->isVisible());

    // An edit drops the stored sheet.
    bonus->setText(QStringLiteral("30000"));
    // setText emits textChanged but not textEdited. The explicit call drops the result whichever
    // of the two the panel listens to, so the checks below are about passing the loss on to the
    // workspace.
    panel->InvalidateResult();
    QVERIFY(workspace.ResultHtml().isEmpty());
    QVERIFY(!Child<QPushButton>(workspace, QStringLiteral("smartTaxExport"))->isEnabled());
}

void SalaryPanelHostsTest::BonusPlanningGivesTheFormBackAndKeepsItsInputs()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    // The widgets and their parents are recorded on an ordinary page first. The later checks
    // compare pointers, so they show that the very same widgets come home, not equal copies.
    auto scroll = Child<QScrollArea>(workspace, QStringLiteral("smartTaxFormScroll"));
    auto button = Child<QPushButton>(workspace, QStringLiteral("primaryButton"));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QWidget *contents = scroll->widget();
    QWidget *inputPane = scroll->parentWidget();
    QWidget *actionHost = button->parentWidget();
    QCOMPARE(actionHost->objectName(), QStringLiteral("smartTaxActionHost"));

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus-planning")));
    auto panel = Panel<BonusPlanningPanel>(workspace, "bonusPlanningPanel");
    QCOMPARE(button->parentWidget(), static_cast<QWidget *>(panel));
    QCOMPARE(scroll->parentWidget(), static_cast<QWidget *>(panel));
    // The scroll area must hold other contents while it is borrowed. QScrollArea::setWidget
    // deletes the widget it replaces, so the ordinary form has to be taken out first; the
    // comparison after the return shows that it survived.
    QVERIFY(scroll->widget() != contents);
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxInactiveInputForm")));
    qobject_cast<QLineEdit *>(panel->Inputs().value(QStringLiteral("salary")))->setText(QStringLiteral("12345"));
    // The item data is the month count and runs one ahead of the index here: index 9 carries 10,
    // the value compared after the page is reopened.
    qobject_cast<QComboBox *>(panel->Inputs().value(QStringLiteral("months")))->setCurrentIndex(9);

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // From here the old panel pointer dangles. It is fetched again after the page is reopened, and
    // the inputs checked then belong to a new panel filled from the kept state.
    QTRY_VERIFY(!Panel<BonusPlanningPanel>(workspace, "bonusPlanningPanel"));
    QCOMPARE(scroll->widget(), contents);
    QCOMPARE(scroll->parentWidget(), inputPane);
    QCOMPARE(button->parentWidget(), actionHost);
    // isVisibleTo asks whether the button would show if the workspace does, so it finds a button
    // that was hidden explicitly and not shown again, independent of the state of the window
    // itself.
    QVERIFY(button->isVisibleTo(&workspace));
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxInputForm")));
    QVERIFY(!Child<QWidget>(workspace, QStringLiteral("smartTaxInactiveResult")));
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxResult"))->isVisibleTo(&workspace));
    // The page left still calculates with the workspace's button.
    Input(workspace, "bonus")->setText(QStringLiteral("36000"));
    button->click();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY(workspace.LastResult().ok);

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus-planning")));
    panel = Panel<BonusPlanningPanel>(workspace, "bonusPlanningPanel");
    QCOMPARE(qobject_cast<QLineEdit *>(panel->Inputs().value(QStringLiteral("salary")))->text(),
             QStringLiteral("12345"));
    QCOMPARE(qobject_cast<QComboBox *>(panel->Inputs().value(QStringLiteral("months")))->currentData().toInt(), 10);
}

void SalaryPanelHostsTest::BonusPlanningUnitIsConvertedByThePanel()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus-planning")));
    auto panel = Panel<BonusPlanningPanel>(workspace, "bonusPlanningPanel");
    auto salary = qobject_cast<QLineEdit *>(panel->Inputs().value(QStringLiteral("salary")));
    salary->setText(QStringLiteral("10000"));
    auto unit = Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"));
    unit->setCurrentIndex(1);
    QCOMPARE(workspace.CurrentUnit(), 1);
    QCOMPARE(panel->Unit(), 1);
    // Unit 1 counts in ten thousands: 10000 / 10000 = 1, written with six decimals because one
    // cent, 0.01, becomes 0.000001 in this unit.
    QCOMPARE(salary->text(), QStringLiteral("1.000000"));
    // An amount finer than a cent refuses the switch back and keeps the unit.
    salary->setText(QStringLiteral("1.0000001"));
    unit->setCurrentIndex(0);
    QCOMPARE(workspace.CurrentUnit(), 1);
    QCOMPARE(unit->currentIndex(), 1);
    QCOMPARE(salary->text(), QStringLiteral("1.0000001"));
}

void SalaryPanelHostsTest::BonusPlanningResetReturnsToTheFreshInputs()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus-planning")));
    auto panel = Panel<BonusPlanningPanel>(workspace, "bonusPlanningPanel");
    // Taken before any edit, so the reset is compared with what the page really starts with and
    // the test needs no list of default values.
    const QVariantMap fresh = panel->CaptureState();
    qobject_cast<QLineEdit *>(panel->Inputs().value(QStringLiteral("salary")))->setText(QStringLiteral("8888"));
    // Reads the state through the workspace while the page is open. It must come from the live
    // panel; a copy stored at an earlier page switch would not hold 8888 yet.
    QCOMPARE(
        workspace.CaptureScenarioState(QStringLiteral("bonus-planning")).value(QStringLiteral("salary")).toString(),
        QStringLiteral("8888"));
    // The changed inputs ask before they go.
    QTimer::singleShot(0, [] {
        if (auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    Child<QPushButton>(workspace, QStringLiteral("smartTaxReset"))->click();
    // Looked up again because the reset may have replaced the panel, which would leave the earlier
    // pointer dangling. The count below makes sure that no old one is left beside it.
    panel = Panel<BonusPlanningPanel>(workspace, "bonusPlanningPanel");
    QVERIFY(panel);
    QCOMPARE(workspace.findChildren<QWidget *>(QStringLiteral("bonusPlanningPanel")).size(), 1);
    QCOMPARE(panel->CaptureState(), fresh);
    QCOMPARE(workspace.CaptureScenarioState(QStringLiteral("bonus-planning")), fresh);
}

void SalaryPanelHostsTest::SalaryRaiseCalculatesAndShowsInTheBorrowedView()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("salary-raise")));
    auto panel = Panel<SalaryRaisePanel>(workspace, "salaryRaisePanel");
    QVERIFY(panel);
    auto result = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    // Compares the direct parent: the workspace's own result view has moved into the panel, and
    // the panel has not made a view of its own.
    QCOMPARE(result->parentWidget(), static_cast<QWidget *>(panel));
    auto month = Child<QComboBox>(*panel, QStringLiteral("smartTaxInput_raiseMonth"));
    QVERIFY(month);
    // Selects by month value, not by position, so the test does not depend on the order of the
    // items or on the index at which they begin.
    month->setCurrentIndex(month->findData(9));
    Input(*panel, "salary")->setText(QStringLiteral("10000"));
    Input(*panel, "raise")->setText(QStringLiteral("2000"));
    Input(*panel, "bonus")->setText(QStringLiteral("36000"));
    Child<QPushButton>(*panel, QStringLiteral("primaryButton"))->click();
    // Unlike the bonus planning page, this one runs on the workspace's own calculation, so the
    // workspace and not the panel reports the run and holds the result.
    QVERIFY(workspace.IsCalculating());
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    QCOMPARE(workspace.LastResult().figures.value(QStringLiteral("raiseMonth"), 9), 9.0);
    QVERIFY(!result->toPlainText().isEmpty());
    QVERIFY(!workspace.ResultHtml().isEmpty());

    QVERIFY(!ResultPane(workspace)->isVisible());

    // An edit marks the result stale; the page keeps its own layout.
    Input(*panel, "bonus")->setText(QStringLiteral("30000"));
    QVERIFY(workspace.ResultHtml().isEmpty());
    QVERIFY(!ResultPane(workspace)->isVisible());
    QVERIFY(result->isVisible());
}

// Here the whole action host moves into the panel, whereas bonus planning takes the button out of
// its host. The return therefore has to be checked one level higher, at the host's parent.
void SalaryPanelHostsTest::SalaryRaiseGivesTheActionBarBackAndKeepsTheMonth()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    auto button = Child<QPushButton>(workspace, QStringLiteral("primaryButton"));
    auto result = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    auto scroll = Child<QScrollArea>(workspace, QStringLiteral("smartTaxFormScroll"));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QWidget *actionHost = button->parentWidget();
    QWidget *inputPane = actionHost->parentWidget();
    QWidget *resultPane = result->parentWidget();
    QWidget *contents = scroll->widget();
    // The salary raise page shows the button at 145 by 32. Both size limits are recorded so that a
    // fixed size left behind on the next page is noticed.
    const QSize buttonMinimum = button->minimumSize();
    const QSize buttonMaximum = button->maximumSize();

    QVERIFY(workspace.OpenScenario(QStringLiteral("salary-raise")));
    auto panel = Panel<SalaryRaisePanel>(workspace, "salaryRaisePanel");
    QCOMPARE(actionHost->parentWidget(), static_cast<QWidget *>(panel));
    QCOMPARE(button->size(), QSize(145, 32));
    auto month = Child<QComboBox>(*panel, QStringLiteral("smartTaxInput_raiseMonth"));
    month->setCurrentIndex(month->findData(11));

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QTRY_VERIFY(!Panel<SalaryRaisePanel>(workspace, "salaryRaisePanel"));
    QCOMPARE(actionHost->parentWidget(), inputPane);
    QCOMPARE(result->parentWidget(), resultPane);
    QCOMPARE(scroll->parentWidget(), inputPane);
    QCOMPARE(scroll->widget(), contents);
    QCOMPARE(button->minimumSize(), buttonMinimum);
    QCOMPARE(button->maximumSize(), buttonMaximum);
    QVERIFY(resultPane->isVisibleTo(&workspace));
    QVERIFY(Input(workspace, "bonus"));

    QVERIFY(workspace.OpenScenario(QStringLiteral("salary-raise")));
    panel = Panel<SalaryRaisePanel>(workspace, "salaryRaisePanel");
    QCOMPARE(Child<QComboBox>(*panel, QStringLiteral("smartTaxInput_raiseMonth"))->currentData().toInt(), 11);
}

void SalaryPanelHostsTest::MultiSourceIncomeCalculates()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("multi-source-income")));
    auto panel = Panel<MultiSourceIncomePanel>(workspace, "smartTaxMultiSourceFields");
    QVERIFY(panel);
    // The page's editors live in the panel's column.
    auto gross = Input(workspace, "gross");
    QVERIFY(gross);
    QVERIFY(panel->isAncestorOf(gross));
    // The editors are of different types, so they are searched as plain widgets rather than
    // through Input(). The key doubles as the failure message and tells which editor is missing or
    // sits outside the panel.
    for (const char *key :
         {"gross", "region", "laborPayment", "social", "fund", "special", "salaryFloor", "minimumSalary"}) {
        auto editor = workspace.findChild<QWidget *>(QStringLiteral("smartTaxInput_") + QLatin1String(key));
        QVERIFY2(editor && panel->isAncestorOf(editor), key);
    }
    gross->setText(QStringLiteral("300000"));
    // The floor of the contributions alone needs no reference data.
    auto floor = Child<QAbstractButton>(*panel, QStringLiteral("multiSourceSalaryFloor_0"));
    QVERIFY(floor);
    floor->click();
    workspace.Calculate();
    QVERIFY(workspace.IsCalculating());
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    auto result = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    // The view keeps the html in a dynamic property next to what it displays. A property that was
    // never set reads as an empty string, so this fails if the page skipped that step.
    QVERIFY(!result->property("multiSourceOriginalHtml").toString().isEmpty());
    QVERIFY(!result->toPlainText().isEmpty());
    QVERIFY(!workspace.ResultHtml().isEmpty());
}

// A second press while the engine runs is ignored, even when the page's
// reference data would now be refused: no message, the run goes on.
void SalaryPanelHostsTest::PressWhileCalculatingChecksNothing()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("multi-source-income")));
    auto panel = Panel<MultiSourceIncomePanel>(workspace, "smartTaxMultiSourceFields");
    QVERIFY(panel);
    Input(workspace, "gross")->setText(QStringLiteral("300000"));
    Child<QAbstractButton>(*panel, QStringLiteral("multiSourceSalaryFloor_0"))->click();
    workspace.Calculate();
    QVERIFY(workspace.IsCalculating());
    // A custom floor without its amount: refused once the run is over.
    Child<QAbstractButton>(*panel, QStringLiteral("multiSourceSalaryFloor_2"))->click();
    // Read after the change of floor, so that a message caused by the change itself is not blamed
    // on the second press.
    const QString before = workspace.LastInputError();
    workspace.Calculate();
    QVERIFY(workspace.IsCalculating());
    QCOMPARE(workspace.LastInputError(), before);
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    // The same press with the same inputs, now that no run is in progress: the page's check takes
    // place, refuses the missing amount and starts no calculation.
    workspace.Calculate();
    QVERIFY(!workspace.IsCalculating());
    QCOMPARE(workspace.LastInputError(), QStringLiteral("请填写有效的自定义最低月工资。"));
}

void SalaryPanelHostsTest::MultiSourceResultFitsTheSpaceLeft()
{
    SmartTaxWorkspace workspace;
    // Does not use ShowWide: the result can only reach its full height if the window is tall
    // enough, and 1000 pixels are not what this test wants to rely on.
    workspace.resize(1500, 1440);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QVERIFY(workspace.OpenScenario(QStringLiteral("multi-source-income")));
    auto result = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    auto scroll = Child<QScrollArea>(workspace, QStringLiteral("smartTaxFormScroll"));
    QVERIFY(result && scroll);
    QCOMPARE(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A tall page gives the result its full height and no more.
    QTRY_COMPARE(result->maximumHeight(), 282);
    QCOMPARE(result->minimumHeight(), 282);

    Input(workspace, "gross")->setText(QStringLiteral("300000"));
    Child<QAbstractButton>(workspace, QStringLiteral("multiSourceSalaryFloor_0"))->click();
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));

    // A lower window leaves less room under the form: the result follows,
    // never below 120 pixels, and keeps its text.
    workspace.resize(1500, 760);
    QTRY_VERIFY(result->maximumHeight() < 282);
    QCOMPARE(result->minimumHeight(), result->maximumHeight());
    QVERIFY(result->maximumHeight() >= 120);
    QVERIFY(!result->property("multiSourceOriginalHtml").toString().isEmpty());
    QVERIFY(!result->toPlainText().isEmpty());
    // Growing again shows that the height is worked out afresh from the room available: a view
    // that could only shrink would stay at the height of the low window.
    workspace.resize(1500, 1400);
    QTRY_COMPARE(result->maximumHeight(), 282);
}

void SalaryPanelHostsTest::MultiSourceHeadingCarriesTheHint()
{
    // The hint heads the inputs; the description keeps the page's own text.
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("multi-source-income")));
    QLabel *heading = nullptr;
    // Several labels may share this name, so the visible one is picked; with more than one
    // visible, the last found would win.
    for (QLabel *title : workspace.findChildren<QLabel *>(QStringLiteral("smartTaxSectionTitle"))) {
        if (title->isVisible())
            heading = title;
    }
    QVERIFY(heading);
    QCOMPARE(heading->text(),
             QString::fromUtf8("直接输入从多处取得的年收入总额，点击【测算】按钮，获取工资和劳务报酬发放方案"));
    QCOMPARE(heading->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(Child<QLabel>(workspace, QStringLiteral("pageDescription"))->text(),
             QString::fromUtf8("如果从多家公司取得收入，可以采取“工资+劳务报酬”的方式，测算整体缴税情况"));
    // Another page takes its own heading again, at the left.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Checked on the same label object as before, so both the text and the centring set for the
    // multi-source page must have been undone, not merely hidden with another label.
    QCOMPARE(heading->text(), QString::fromUtf8("全年一次性奖金"));
    QCOMPARE(heading->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void SalaryPanelHostsTest::MultiSourceFormHoldsActionsResultAndFooter()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Recorded on the ordinary page, before anything is borrowed; read later it would name the
    // form as home and the check after leaving would prove nothing.
    QWidget *const actionsHome = Child<QWidget>(workspace, QStringLiteral("smartTaxActionHost"))->parentWidget();
    QVERIFY(workspace.OpenScenario(QStringLiteral("multi-source-income")));
    auto form = Child<QWidget>(workspace, QStringLiteral("smartTaxInputForm"));
    auto actions = Child<QWidget>(workspace, QStringLiteral("smartTaxActionHost"));
    auto result = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    auto report = Child<QPushButton>(workspace, QStringLiteral("smartTaxOpenReport"));
    auto footer = Child<QWidget>(workspace, QStringLiteral("multiSourceFooter"));
    QVERIFY(form && actions && result && report && footer);
    QWidget *const resultHome = ResultPane(workspace);
    // Inputs, actions, result, footer links and the report, in this order.
    QLayout *layout = form->layout();
    // indexOf gives -1 for a widget that is not in the layout, hence the check first: otherwise a
    // missing panel would make the next position 0. Positions are counted from the panel, so rows
    // above it do not matter.
    const int panelAt = layout->indexOf(Panel<QWidget>(workspace, "smartTaxMultiSourceFields"));
    QVERIFY(panelAt >= 0);
    QCOMPARE(layout->indexOf(actions), panelAt + 1);
    QCOMPARE(layout->indexOf(result), panelAt + 2);
    QCOMPARE(layout->indexOf(footer), panelAt + 3);
    QCOMPARE(layout->indexOf(report), panelAt + 4);
    QCOMPARE(layout->itemAt(panelAt + 4)->alignment(), Qt::AlignRight);
    QCOMPARE(report->height(), 20);
    QStringList links;
    for (QPushButton *link : footer->findChildren<QPushButton *>())
        links << link->text();
    QCOMPARE(links,
             QString::fromUtf8("签订劳务合同|劳务报酬8项证据链|工资和劳务报酬6大差异|"
                               "一家公司能同时领工资+劳务报酬吗?|手机上代开劳务报酬发票")
                 .split(QLatin1Char('|')));
    QPushButton *contract = footer->findChildren<QPushButton *>().first();
    QCOMPARE(contract->property("resourceId").toString(), QStringLiteral("labor-contract-category"));
    QCOMPARE(footer->findChildren<QPushButton *>().at(1)->accessibleDescription(),
             QString::fromUtf8("一个人在多家公司上班的 4 点注意事项：打开劳务报酬 8 项证据链"));

    // Leaving gives every widget back to its place, across a reset too.
    QTimer::singleShot(0, [] {
        if (auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    workspace.Reset();
    QCOMPARE(workspace.findChildren<QWidget *>(QStringLiteral("multiSourceFooter")).size(), 1);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QCOMPARE(actions->parentWidget(), actionsHome);
    QVERIFY(resultHome->isAncestorOf(result));
    QVERIFY(resultHome->isAncestorOf(report));
    QVERIFY(!form->isAncestorOf(result));
    QVERIFY(!Child<QWidget>(workspace, QStringLiteral("multiSourceFooter")));
    QVERIFY(!report->isHidden());
    // The multi-source page holds this button at 20 pixels. A maximum above that shows that the
    // limit was lifted again.
    QVERIFY(report->maximumHeight() > 20);
    // And the page still calculates into its view.
    Input(workspace, "bonus")->setText(QStringLiteral("12000"));
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY(!result->toPlainText().trimmed().isEmpty());
}

void SalaryPanelHostsTest::FormPagesConvertTheirAmounts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::newRow("salary raise") << "salary-raise"
                                  << "salary";
    QTest::newRow("multi-source income") << "multi-source-income"
                                         << "gross";
    QTest::newRow("severance") << "severance"
                               << "averageSalary";
}

void SalaryPanelHostsTest::FormPagesConvertTheirAmounts()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(id));
    // The byte array made by toLatin1() lives until the end of this statement, long enough for
    // Input() to read the pointer. Keeping the pointer in a variable of its own would leave it
    // dangling.
    QLineEdit *amount = Input(workspace, key.toLatin1().constData());
    QVERIFY(amount);
    amount->setText(QStringLiteral("12345.67"));
    auto unit = Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"));
    unit->setCurrentIndex(1);
    QCOMPARE(workspace.CurrentUnit(), 1);
    // 12345.67 / 10000 = 1.234567. Six decimals hold every cent, so the way back gives exactly the
    // text that was typed.
    QCOMPARE(amount->text(), QStringLiteral("1.234567"));
    unit->setCurrentIndex(0);
    QCOMPARE(workspace.CurrentUnit(), 0);
    QCOMPARE(amount->text(), QStringLiteral("12345.67"));
    // Not exact to the cent: the unit stays and the field is named.
    amount->setText(QStringLiteral("0.001"));
    unit->setCurrentIndex(1);
    QCOMPARE(workspace.CurrentUnit(), 0);
    QCOMPARE(unit->currentIndex(), 0);
    QCOMPARE(amount->text(), QStringLiteral("0.001"));
    QVERIFY(workspace.LastInputError().contains(QStringLiteral("精确到分")));
}

void SalaryPanelHostsTest::SeveranceCalculatesWithTheRegionWage()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("severance")));
    auto panel = Panel<SeveranceUi::Panel>(workspace, "severancePanel");
    QVERIFY(panel);
    QComboBox *region = panel->RegionCombo();
    // More than one item is needed because the test selects index 1 next.
    QVERIFY(region && region->count() > 1);
    region->setCurrentIndex(1);
    Input(workspace, "averageSalary")->setText(QStringLiteral("10000"));
    workspace.Calculate();
    QVERIFY(workspace.IsCalculating());
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    auto result = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    const QString detail = result->property("severanceOriginalDetail").toString();
    QVERIFY(!detail.isEmpty());
    // These words are the general phrase for the region entered. They must give way to the chosen
    // region's name in the detail shown here, in the stored sheet and in the last result, so that
    // the three do not contradict each other.
    QVERIFY(!detail.contains(QStringLiteral("所填地区")));
    QVERIFY(!result->toPlainText().isEmpty());
    QVERIFY(!workspace.ResultHtml().isEmpty());
    // The stored sheet names the region as the page does.
    QVERIFY(!workspace.ResultHtml().contains(QStringLiteral("所填地区")));
    QVERIFY(!workspace.LastResult().html.contains(QStringLiteral("所填地区")));
    QCOMPARE(Child<QLabel>(workspace, QStringLiteral("smartTaxStatus"))->text(),
             QStringLiteral("计算完成；更改参数后需重新测算。"));
}

void SalaryPanelHostsTest::SeveranceRestoresThePageAndItsRegion()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    auto copy = Child<QPushButton>(workspace, QStringLiteral("smartTaxCopy"));
    auto button = Child<QPushButton>(workspace, QStringLiteral("primaryButton"));
    auto detailLayout = Child<QWidget>(workspace, QStringLiteral("smartTaxDetail"))->layout();
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // The severance page changes margins and button style on widgets it shares with other pages.
    // The values are taken on the bonus page, so the comparison is with what that page really
    // uses.
    const QMargins margins = detailLayout->contentsMargins();
    const QString style = button->styleSheet();

    QVERIFY(workspace.OpenScenario(QStringLiteral("severance")));
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("severanceBorrowedState")));
    for (int n = 0; n < 6; ++n)
        QVERIFY(Child<QPushButton>(workspace, QStringLiteral("severanceHelp_%1").arg(n)));
    QCOMPARE(Child<QPushButton>(workspace, QStringLiteral("severanceHelp_1"))->text(), QStringLiteral("N和N+1指什么?"));
    QVERIFY(!copy->isVisibleTo(&workspace));
    QCOMPARE(detailLayout->contentsMargins(), QMargins(24, 37, 24, 12));
    Panel<SeveranceUi::Panel>(workspace, "severancePanel")->RegionCombo()->setCurrentIndex(2);

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QTRY_VERIFY(!Child<QWidget>(workspace, QStringLiteral("severanceBorrowedState")));
    QTRY_VERIFY(!Child<QPushButton>(workspace, QStringLiteral("severanceHelp_0")));
    QVERIFY(!Panel<SeveranceUi::Panel>(workspace, "severancePanel"));
    QVERIFY(copy->isVisibleTo(&workspace));
    QCOMPARE(button->styleSheet(), style);

    QVERIFY(workspace.OpenScenario(QStringLiteral("severance")));
    // The panel was destroyed in between, so the region must come from the state kept for the page
    // and be applied to the new combo box.
    QCOMPARE(Panel<SeveranceUi::Panel>(workspace, "severancePanel")->RegionCombo()->currentIndex(), 2);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Compared after the second departure, so it also catches a page that on its second visit
    // takes its own margins for the original ones and restores those.
    QCOMPARE(detailLayout->contentsMargins(), margins);
}

void SalaryPanelHostsTest::SeveranceLastSalaryRowFollowsTheDeparture()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("severance")));
    // The row holds the label, the editor and the unit label together. Hiding the row takes all
    // three away; hiding just the editor would leave its label behind.
    auto row = Child<QWidget>(workspace, QStringLiteral("smartTaxField_lastSalary"));
    QLineEdit *editor = Input(workspace, "lastSalary");
    QVERIFY(row && editor);
    // Only the N+1 departure reads the last month's salary: no label without its editor.
    QVERIFY(!Child<QRadioButton>(workspace, QStringLiteral("severanceDeparture_5"))->isChecked());
    QVERIFY(!row->isVisible());
    Child<QRadioButton>(workspace, QStringLiteral("severanceDeparture_5"))->click();
    QVERIFY(row->isVisible());
    QVERIFY(editor->isVisible());
    QVERIFY(Child<QLabel>(*row, QStringLiteral("severanceLastUnit"))->isVisible());
    Child<QRadioButton>(workspace, QStringLiteral("severanceDeparture_0"))->click();
    QVERIFY(!row->isVisible());
}

void SalaryPanelHostsTest::SeveranceWithoutALocalAverageFocusesTheRegion()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    // QApplication::focusWidget() is null unless a window of the application is active, so the
    // focus check at the end needs an active window, not merely a visible one.
    workspace.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&workspace));
    QVERIFY(workspace.OpenScenario(QStringLiteral("severance")));
    auto panel = Panel<SeveranceUi::Panel>(workspace, "severancePanel");
    auto average = Input(workspace, "localAverage");
    QVERIFY(average);
    // Zero counts as having no local average. The test expects an input error and no stored sheet,
    // with the focus on the region combo, where the user can choose a region.
    average->setText(QStringLiteral("0"));
    workspace.Calculate();
    // No check that a run started: if the input is refused before one begins, this wait ends at
    // once, and both ways must lead to the same error below.
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY(!workspace.LastInputError().isEmpty());
    QVERIFY(workspace.ResultHtml().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(panel->RegionCombo()));
}

void SalaryPanelHostsTest::DeletingDuringACalculationIsSafe()
{
    {
        // Created on the heap so that it can be deleted while the run is still going. Checking
        // IsCalculating() just before makes sure that the deletion really falls into a
        // calculation. This block covers the panel's thread, the next one the workspace's own.
        auto workspace = new SmartTaxWorkspace;
        ShowWide(*workspace);
        QVERIFY(workspace->OpenScenario(QStringLiteral("bonus-planning")));
        auto panel = Panel<BonusPlanningPanel>(*workspace, "bonusPlanningPanel");
        qobject_cast<QLineEdit *>(panel->Inputs().value(QStringLiteral("salary")))->setText(QStringLiteral("10000"));
        qobject_cast<QLineEdit *>(panel->Inputs().value(QStringLiteral("bonus")))->setText(QStringLiteral("36000"));
        panel->Calculate();
        QVERIFY(panel->IsCalculating());
        delete workspace;
    }
    {
        auto workspace = new SmartTaxWorkspace;
        ShowWide(*workspace);
        QVERIFY(workspace->OpenScenario(QStringLiteral("salary-raise")));
        workspace->Calculate();
        QVERIFY(workspace->IsCalculating());
        delete workspace;
    }
    {
        // Leaving the bonus page while its panel calculates drops the answer.
        SmartTaxWorkspace workspace;
        ShowWide(workspace);
        QVERIFY(workspace.OpenScenario(QStringLiteral("bonus-planning")));
        auto panel = Panel<BonusPlanningPanel>(workspace, "bonusPlanningPanel");
        qobject_cast<QLineEdit *>(panel->Inputs().value(QStringLiteral("salary")))->setText(QStringLiteral("10000"));
        qobject_cast<QLineEdit *>(panel->Inputs().value(QStringLiteral("bonus")))->setText(QStringLiteral("36000"));
        panel->Calculate();
        QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
        auto button = Child<QPushButton>(workspace, QStringLiteral("primaryButton"));
        // The panel may have disabled the button for its run, and the button is shared: it has to
        // come back usable even though the run was abandoned.
        QVERIFY(button->isEnabled());
        // Gives a late answer time to arrive through the event loop. It must not turn into a
        // stored sheet on the page now open, which has not calculated anything.
        QTest::qWait(50);
        QVERIFY(workspace.ResultHtml().isEmpty());
        QCOMPARE(workspace.CurrentScenarioId(), QStringLiteral("bonus"));
    }
    QTest::qWait(50);   // late answers find nothing to write into
}

void SalaryPanelHostsTest::LeavingTheRetirementPageCancelsItsUpdate()
{
    // The server holds its answer, so the update still runs when the page is left.
    m_server.SetRules({{"/api/v1/pension/latest/", QJsonArray {QJsonObject {{"sleep", 5}, {"status", 404}}}}});
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("pension")));
    auto panel = Panel<RetirementUi::Panel>(workspace, "retirementPensionPanel");
    QVERIFY(panel);
    // Set before StartUpdate(), so that the request goes to the loopback server whose rule was
    // given above.
    panel->origin = QUrl(m_server.BaseUrl());
    panel->StartUpdate();
    QVERIFY(panel->transport);
    auto dataStatus = Child<QLabel>(*panel, QStringLiteral("retirementDataStatus"));
    QCOMPARE(dataStatus->text(), QStringLiteral("正在更新地区数据…"));

    // Unlike the salary panels above, this panel is still used after its page is left, so it must
    // outlive the switch. The cancel message is compared without waiting: it has to be in place
    // when OpenScenario returns.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QCOMPARE(dataStatus->text(), QStringLiteral("本次更新已取消，保留原地区数据。"));
    // The cancellation belongs to the line about the region data; the panel's general status line
    // must not repeat it.
    QVERIFY(Child<QLabel>(*panel, QStringLiteral("retirementStatus"))->text()
            != QStringLiteral("本次更新已取消，保留原地区数据。"));
    // The transport ends later than the cancellation. The limit leaves room for the held answer,
    // and the comparison that follows shows that the late 404 does not replace the cancel message
    // with an error.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->transport, 30000);
    QCOMPARE(dataStatus->text(), QStringLiteral("本次更新已取消，保留原地区数据。"));
}

void SalaryPanelHostsTest::SalaryUnitRefusalIsShownOnThePage()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("salary")));
    QLineEdit *salary = Input(workspace, "salary");
    QVERIFY(salary);
    // Three decimals, so the amount is 0.8 of a cent past 12345.67 and cannot be switched exactly.
    salary->setText(QStringLiteral("12345.678"));
    auto unit = Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"));
    QVERIFY(unit->isVisible());
    unit->setCurrentIndex(1);
    QCOMPARE(workspace.CurrentUnit(), 0);
    QCOMPARE(unit->currentIndex(), 0);
    QCOMPARE(salary->text(), QStringLiteral("12345.678"));
    auto error = Child<QLabel>(workspace, QStringLiteral("salaryMeasurementError"));
    // The status line is hidden on this page: the panel's own line says it.
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("请先修正金额并精确到分，再切换单位。"));
}

// Supplies main() with a QApplication and runs the slots. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SalaryPanelHostsTest)
#include "salary_panel_hosts_test.moc"
