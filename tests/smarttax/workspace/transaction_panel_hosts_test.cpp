// The internet labour, vehicle rental and property rental pages in the real
// workspace: each shows its panel over the form's editors, calculates through
// the engine off the GUI thread and shows the panel's result text, gives the
// restyled page widgets back on leaving, keeps its inputs across a page
// switch and survives the workspace being deleted mid-calculation.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/transactions/property_rental_panel.h"
#include "smarttax/panels/transactions/vehicle_rental_panel.h"
#include "smarttax/workspace/source_hover.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QSettings>
#include <QUrl>
#include <QtTest>

using namespace smarttax;

namespace {

// Searches the whole subtree, not just direct children. With the default null name the type alone
// decides, which is how the tests reach VehicleRentalPanel and PropertyRentalPanel. Gives nullptr
// when nothing matches; the deletion test relies on that to tell the pages apart.
template<typename T> T *Child(QObject &parent, const QString &name = QString())
{
    return parent.findChild<T *>(name);
}

// Finds the form's editor for an input key through its object name, so "rent" looks up
// "smartTaxInput_rent". Gives nullptr when the open page has no such input; callers that
// dereference the result at once must have opened a page that holds the key.
QLineEdit *Input(QObject &parent, const char *key)
{
    return parent.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + QLatin1String(key));
}

// Sets the size before showing, so the first layout is already done at 1500 x 1000 and the tests
// don't depend on the platform's default window size. Visibility checks such as isVisible() need
// the exposed window. A failing QVERIFY ends this helper, not the test that called it.
void ShowWide(QWidget &workspace)
{
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
}

// The look of the standard page that the rental pages restyle.
struct PageLook {
    QSize buttonMinimum;
    QSize buttonMaximum;
    QString buttonStyle;
    QString buttonAccessibleName;
    QString resultTitle;
    QMargins detailMargins;
    Qt::ScrollBarPolicy resultVertical = Qt::ScrollBarAsNeeded;
    bool copyShown = false;
    bool exportShown = false;

    // Takes a snapshot by looking the widgets up afresh, so two snapshots can be compared even if
    // the page replaced a widget in between. The widgets are dereferenced without a check, so the
    // workspace must already hold the standard page.
    static PageLook Of(SmartTaxWorkspace &workspace)
    {
        PageLook look;
        auto button = Child<QPushButton>(workspace, QStringLiteral("primaryButton"));
        look.buttonMinimum = button->minimumSize();
        look.buttonMaximum = button->maximumSize();
        look.buttonStyle = button->styleSheet();
        look.buttonAccessibleName = button->accessibleName();
        // Several labels share this object name; the last one found counts as the title of the
        // result pane. With none, the title is an empty string, and two such snapshots still
        // compare equal in this field.
        const auto titles = workspace.findChildren<QLabel *>(QStringLiteral("smartTaxSectionTitle"));
        look.resultTitle = titles.isEmpty() ? QString() : titles.last()->text();
        look.detailMargins = Child<QWidget>(workspace, QStringLiteral("smartTaxDetail"))->layout()->contentsMargins();
        look.resultVertical =
            Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"))->verticalScrollBarPolicy();
        // isVisibleTo() tells whether the button would show if the workspace did, so the snapshot
        // doesn't depend on the window itself being on screen.
        look.copyShown = Child<QWidget>(workspace, QStringLiteral("smartTaxCopy"))->isVisibleTo(&workspace);
        look.exportShown = Child<QWidget>(workspace, QStringLiteral("smartTaxExport"))->isVisibleTo(&workspace);
        return look;
    }
    // Compares all nine fields. A field added to PageLook has to be filled in Of() and compared
    // here as well, or a page that fails to restore it goes unnoticed.
    bool operator==(const PageLook &other) const
    {
        return buttonMinimum == other.buttonMinimum && buttonMaximum == other.buttonMaximum
            && buttonStyle == other.buttonStyle && buttonAccessibleName == other.buttonAccessibleName
            && resultTitle == other.resultTitle && detailMargins == other.detailMargins
            && resultVertical == other.resultVertical && copyShown == other.copyShown
            && exportShown == other.exportShown;
    }
};

}   // namespace

// Qt Test runs each private slot as a test, apart from initTestCase(), which runs first, and the
// _data() slots, which fill the table for the slot of the same name. A test with a table runs once
// per row, and each test builds its own workspace, so no widget state passes from one to the next.
class TransactionPanelHostsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void EachPageShowsItsPanel_data();
    void EachPageShowsItsPanel();
    void InternetLaborCalculatesMonthlyAndAnnually();
    void InternetLaborHidesTheActionRow();
    void InternetLaborResultsRefitOnResize();
    void InternetLaborPageKeepsItsLayout_data();
    void InternetLaborPageKeepsItsLayout();
    void RentalButtonsKeepTheirTextsThroughClears_data();
    void RentalButtonsKeepTheirTextsThroughClears();
    void PagesKeepTheirActionRowAndOuterScrollBars_data();
    void PagesKeepTheirActionRowAndOuterScrollBars();
    void VehicleWageDialogGetsSourceRemarks();
    void VehicleRentalCalculatesWithTheAgreement();
    void PropertyRentalCalculatesAndKeepsTheLease();
    void LeavingGivesThePageLookBack_data();
    void LeavingGivesThePageLookBack();
    void PageLinksComeAndGo_data();
    void PageLinksComeAndGo();
    void MissingRentArticleIsDisabled();
    void RegulationLinkOpensOnlyAnOfficialAddress_data();
    void RegulationLinkOpensOnlyAnOfficialAddress();
    void DeletingDuringACalculationIsSafe();

private:
    // Lives as long as the test object and removes its directory when destroyed, so the settings
    // folder placed in it is there for all tests.
    QTemporaryDir m_dir;
};

void TransactionPanelHostsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Has to happen before the first QSettings is made, as Qt works out its settings paths once.
    // Where Qt follows the XDG paths, this keeps the settings the regulation link test writes and
    // removes away from the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
}

void TransactionPanelHostsTest::EachPageShowsItsPanel_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("panel");
    // The plain string literals end up in QString columns because Qt Test's stream operator for
    // const char * converts them; the columns must therefore stay QString.
    QTest::newRow("internet labour") << "internet-labor"
                                     << "internetLaborPanel";
    QTest::newRow("vehicle rental") << "vehicle-rental"
                                    << "vehicleRentalPanel";
    QTest::newRow("property rental") << "property-rental"
                                     << "propertyRentalPanel";
}

void TransactionPanelHostsTest::EachPageShowsItsPanel()
{
    QFETCH(QString, id);
    QFETCH(QString, panel);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(id));
    const QList<QWidget *> panels = workspace.findChildren<QWidget *>(panel);
    // Exactly one panel: a second one under the same name would mean the page was set up twice.
    QCOMPARE(panels.size(), 1);
    QTRY_VERIFY(panels.first()->isVisible());
    // The panel holds the form's editors, which the calculation reads.
    QVERIFY(panels.first()->isAncestorOf(Input(workspace, id == QLatin1String("internet-labor") ? "month1" : "rent")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Polls while the event loop runs, so a panel that is removed by a deferred delete passes too.
    // What counts is that no panel of the old page is left behind in the workspace.
    QTRY_COMPARE(workspace.findChildren<QWidget *>(panel).size(), 0);
}

void TransactionPanelHostsTest::InternetLaborCalculatesMonthlyAndAnnually()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("internet-labor")));
    auto panel = Child<QWidget>(workspace, QStringLiteral("internetLaborPanel"));
    // The quick income is a shortcut for the twelve month editors: 8000 applied once must arrive
    // in the form's own month12 input, the last of them, since that is what the calculation reads.
    Child<QLineEdit>(*panel, QStringLiteral("internetLaborQuickIncome"))->setText(QStringLiteral("8000"));
    Child<QPushButton>(*panel, QStringLiteral("internetLaborQuickApply"))->click();
    QCOMPARE(Input(workspace, "month12")->text(), QStringLiteral("8000"));
    auto monthly = Child<QTextBrowser>(*panel, QStringLiteral("internetLaborMonthlyResult"));
    auto annual = Child<QTextBrowser>(*panel, QStringLiteral("internetLaborAnnualResult"));

    Child<QPushButton>(*panel, QStringLiteral("internetLaborCalculateMonthly"))->click();
    // The click has to start the calculation before it returns. This is checked first because the
    // wait below would otherwise pass at once without anything having run.
    QVERIFY(workspace.IsCalculating());
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    // The view keeps the result's HTML in this property. An unset property reads as an empty
    // string, so the annual view passes the next check whether it was never written or was
    // cleared: a monthly run must leave it alone.
    QVERIFY(!monthly->property("internetLaborOriginalHtml").toString().isEmpty());
    QVERIFY(annual->property("internetLaborOriginalHtml").toString().isEmpty());
    // The sheet of a monthly run ends with the monthly table.
    const QString sheet = workspace.ResultHtml();
    QVERIFY(!sheet.isEmpty());
    QCOMPARE(Child<QLabel>(workspace, QStringLiteral("smartTaxStatus"))->text(),
             QStringLiteral("计算完成；更改参数后结果会失效，请重新测算。"));
    QVERIFY(!Child<QPushButton>(workspace, QStringLiteral("smartTaxOpenReport"))->isEnabled());

    // Clearing empties both views and the sheet.
    Child<QPushButton>(*panel, QStringLiteral("internetLaborClearMonthly"))->click();
    QVERIFY(monthly->property("internetLaborOriginalHtml").toString().isEmpty());
    QVERIFY(workspace.ResultHtml().isEmpty());

    // The annual settlement needs the page's confirmed contributions first.
    Child<QPushButton>(*panel, QStringLiteral("internetLaborCalculateAnnual"))->click();
    // The refusal comes at once, without a calculation being started, so there is nothing to wait
    // for here. The message is the page's own and the annual view stays empty.
    QVERIFY(!workspace.IsCalculating());
    QCOMPARE(workspace.LastInputError(), QStringLiteral("请先通过社保公积金弹窗确认本页扣除条件。"));
    QVERIFY(annual->property("internetLaborOriginalHtml").toString().isEmpty());

    // A monthly run has to work again right after the refused annual one; the input error must not
    // block the page. The sheet is then searched for the heading of the monthly table.
    Child<QPushButton>(*panel, QStringLiteral("internetLaborCalculateMonthly"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY(!monthly->property("internetLaborOriginalHtml").toString().isEmpty());
    QVERIFY(workspace.ResultHtml().contains(QStringLiteral("互联网劳务逐月明细")));

    // An edit marks the results stale.
    Input(workspace, "month3")->setText(QStringLiteral("9000"));
    // setText() emits textChanged() but not textEdited(), so clearing has to follow from the
    // former. There is no wait, which means the old figures must be gone by the time setText()
    // returns.
    QVERIFY(workspace.ResultHtml().isEmpty());
    QVERIFY(monthly->property("internetLaborOriginalHtml").toString().isEmpty());
}

// Opening the page is not the only moment that matters: clearing the result and editing an input
// both refresh the page, and neither may bring the row back. The bonus page before and after shows
// that the row is hidden for this page alone and returned on leaving.
void TransactionPanelHostsTest::InternetLaborHidesTheActionRow()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    auto actionHost = Child<QWidget>(workspace, QStringLiteral("smartTaxActionHost"));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(actionHost->isVisibleTo(&workspace));
    QVERIFY(workspace.OpenScenario(QStringLiteral("internet-labor")));
    QVERIFY(!actionHost->isVisibleTo(&workspace));
    workspace.ClearResult();
    Input(workspace, "month2")->setText(QStringLiteral("5000"));
    QVERIFY(!actionHost->isVisibleTo(&workspace));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(actionHost->isVisibleTo(&workspace));
}

void TransactionPanelHostsTest::InternetLaborResultsRefitOnResize()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("internet-labor")));
    auto panel = Child<QWidget>(workspace, QStringLiteral("internetLaborPanel"));
    auto monthly = Child<QTextBrowser>(*panel, QStringLiteral("internetLaborMonthlyResult"));
    auto annual = Child<QTextBrowser>(*panel, QStringLiteral("internetLaborAnnualResult"));
    Child<QPushButton>(*panel, QStringLiteral("internetLaborCalculateMonthly"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    const QString shown = monthly->property("internetLaborOriginalHtml").toString();
    QVERIFY(!shown.isEmpty());

    // The shown result is rendered anew at 14 px for the new width; the empty
    // annual view stays empty.
    QSignalSpy monthlyRendered(monthly, &QTextEdit::textChanged);
    QSignalSpy annualRendered(annual, &QTextEdit::textChanged);
    // A 30 point font makes the refit visible. pixelSize() is -1 for a font sized in points, so
    // the 14 found below can only come from the panel setting the pixel size again after the
    // window shrank from 1500 to 1200.
    monthly->setFont(QFont(monthly->font().family(), 30));
    workspace.resize(1200, 1000);
    QTRY_VERIFY(monthlyRendered.count() > 0);
    QCOMPARE(monthly->font().pixelSize(), 14);
    // The stored HTML is the source for each new rendering and must not change with it. Were it
    // overwritten by the fitted text, repeated resizes would build on already adapted output.
    QCOMPARE(monthly->property("internetLaborOriginalHtml").toString(), shown);
    QVERIFY(monthly->toPlainText().contains(QStringLiteral("1")));
    QCOMPARE(annualRendered.count(), 0);
    QVERIFY(annual->toPlainText().isEmpty());
}

// The event after which the layout is checked. The metatype declaration lets Qt Test store the
// enum in a data column and fetch it; it must come before the first use of the type in
// addColumn().
enum class LayoutMoment { Opened, Resized, Calculated, Refused };
Q_DECLARE_METATYPE(LayoutMoment)

void TransactionPanelHostsTest::InternetLaborPageKeepsItsLayout_data()
{
    QTest::addColumn<LayoutMoment>("moment");
    QTest::newRow("opened") << LayoutMoment::Opened;
    QTest::newRow("after a resize") << LayoutMoment::Resized;
    QTest::newRow("after a result") << LayoutMoment::Calculated;
    QTest::newRow("after an input error") << LayoutMoment::Refused;
}

// The panel's form fills the page: its own buttons and views stand for the
// action row and the result pane, the form scrolls within the page and the
// page asks no height of the window; what disturbs that is laid out again.
void TransactionPanelHostsTest::InternetLaborPageKeepsItsLayout()
{
    QFETCH(LayoutMoment, moment);
    QScrollArea area;   // as the module page holds the workspace
    // With a resizable widget the scroll area fits the workspace to its viewport, down to the
    // workspace's minimum size. A minimum height left on the workspace would therefore make the
    // outer area scroll, which is why the test ends by expecting 0.
    area.setWidgetResizable(true);
    // The scroll area takes ownership, so the reference below stays valid until area goes out of
    // scope and nothing else may delete the workspace.
    area.setWidget(new SmartTaxWorkspace);
    SmartTaxWorkspace &workspace = *static_cast<SmartTaxWorkspace *>(area.widget());
    ShowWide(area);
    QVERIFY(workspace.OpenScenario(QStringLiteral("internet-labor")));
    // Lets layout work queued by opening the page run before the test interferes with it;
    // otherwise that late work could repair the disturbance and hide that the tested event did
    // not.
    QTest::qWait(20);
    auto splitter = Child<QSplitter>(workspace, QStringLiteral("smartTaxBodySplitter"));
    auto form = Child<QScrollArea>(workspace, QStringLiteral("smartTaxFormScroll"));
    auto detail = Child<QWidget>(workspace, QStringLiteral("smartTaxDetail"));
    QWidget *pane = splitter->widget(0);
    // Each value set here differs from the one expected at the end, for example a handle width of
    // 7 against 0 and a maximum form height of 300 against QWIDGETSIZE_MAX. A check can thus not
    // pass merely because the value was never touched. A new check below should get its
    // disturbance here.
    const auto disturb = [&] {
        pane->layout()->setContentsMargins(1, 1, 1, 1);
        form->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        form->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        form->setMinimumHeight(0);
        form->setMaximumHeight(300);
        splitter->setMinimumHeight(0);
        splitter->setHandleWidth(7);
        detail->setMinimumHeight(500);
        workspace.setMinimumHeight(500);
    };
    auto panel = Child<QWidget>(workspace, QStringLiteral("internetLaborPanel"));
    switch (moment) {
    case LayoutMoment::Opened:
        break;
    // Changing the window size is the trigger: the resize that reaches the workspace must lay the
    // page out again.
    case LayoutMoment::Resized:
        disturb();
        area.resize(1300, 950);
        break;
    case LayoutMoment::Calculated:
        // The click starts the run and returns, and the result is taken later from the event loop.
        // Disturbing the layout in between ties the repair to the arrival of the result, not to
        // the click.
        Child<QPushButton>(*panel, QStringLiteral("internetLaborCalculateMonthly"))->click();
        disturb();   // before the result is taken
        QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
        QVERIFY2(!workspace.ResultHtml().isEmpty(), qPrintable(workspace.LastInputError()));
        break;
    // Reports an error directly, without a calculation. The second argument is the key of the
    // input concerned, the same key Input() uses.
    case LayoutMoment::Refused:
        disturb();
        workspace.ShowInputError(QStringLiteral("请填写有效金额"), QStringLiteral("month3"));
        break;
    }
    // A second pause for layout work that the event itself has queued, so the checks see the
    // settled state.
    QTest::qWait(20);
    QCOMPARE(pane->layout()->contentsMargins(), QMargins(8, 4, 8, 4));
    QCOMPARE(form->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(form->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(form->minimumHeight(), 72);
    QCOMPARE(form->maximumHeight(), QWIDGETSIZE_MAX);
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->handleWidth(), 0);
    // The splitter may not be squeezed below what its first pane needs. The value is derived from
    // the pane's current hint, so it follows font and style and is not a fixed number.
    QCOMPARE(splitter->minimumHeight(), pane->minimumSizeHint().height());
    QCOMPARE(splitter->maximumHeight(), QWIDGETSIZE_MAX);
    QCOMPARE(detail->minimumHeight(), 0);
    QCOMPARE(workspace.minimumHeight(), 0);
    // isHidden() looks at the widget's own state, unlike isVisible(), which is also false when a
    // parent is hidden. The pane, the action row, the titles and the gutters must each be hidden
    // themselves.
    QVERIFY(splitter->widget(1)->isHidden());
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxActionHost"))->isHidden());
    for (QLabel *title : workspace.findChildren<QLabel *>(QStringLiteral("smartTaxSectionTitle"))) {
        // The result pane has a title with the same object name. Just the titles inside the form's
        // pane are checked, as the result pane is hidden as a whole.
        if (pane->isAncestorOf(title))
            QVERIFY(title->isHidden());
    }
    for (const char *name : {"leftGutter", "rightGutter"})
        QVERIFY(Child<QWidget>(workspace, QLatin1String(name))->isHidden());
}

void TransactionPanelHostsTest::RentalButtonsKeepTheirTextsThroughClears_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<int>("width");
    // The space inside the vehicle page's text belongs to it: text and accessible name are both
    // compared exactly, so "测算" would fail.
    QTest::newRow("vehicle rental") << "vehicle-rental" << QStringLiteral("测 算") << 145;
    QTest::newRow("property rental") << "property-rental" << QStringLiteral("计算") << 130;
}

void TransactionPanelHostsTest::RentalButtonsKeepTheirTextsThroughClears()
{
    QFETCH(QString, id);
    QFETCH(QString, calculate);
    QFETCH(int, width);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(id));
    auto button = Child<QPushButton>(workspace, QStringLiteral("primaryButton"));
    auto clear = Child<QPushButton>(workspace, QStringLiteral("smartTaxClearResult"));
    // Equal minimum and maximum width mean a fixed width: 145 for vehicle rental, 130 for property
    // rental. The check runs after each step because every refresh of the result area is a chance
    // for the standard texts and sizes to slip back in.
    const auto check = [&] {
        QCOMPARE(button->text(), calculate);
        QCOMPARE(button->accessibleName(), calculate);
        QCOMPARE(button->minimumWidth(), width);
        QCOMPARE(button->maximumWidth(), width);
        QCOMPARE(clear->text(), QStringLiteral("清空结果"));
        QCOMPARE(clear->maximumWidth(), width);
    };
    check();
    // Clearing with no result yet takes the same route as clearing a real one, which is repeated
    // after the calculation below.
    workspace.ClearResult();
    check();
    Input(workspace, "rent")->setText(QStringLiteral("3000"));   // an edit clears too
    check();
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    check();
    workspace.ClearResult();
    check();
    // Another page gets its own texts back.
    QVERIFY(workspace.OpenScenario(QStringLiteral("dividend")));
    QCOMPARE(button->text(), QStringLiteral("开始计算"));
    QCOMPARE(button->accessibleName(), QStringLiteral("开始计算"));
}

void TransactionPanelHostsTest::PagesKeepTheirActionRowAndOuterScrollBars_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("leadMinimum");   // -1: laid out by the page's sizing
    QTest::addColumn<int>("leadMaximum");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QSize>("buttons");   // height -1: not fixed by the page
    QTest::addColumn<bool>("outerBarsOff");
    // A lead of 0 to 0 takes no room, so the buttons start at the left; the vehicle page's 0 to
    // QWIDGETSIZE_MAX lets the lead spacer stretch instead.
    QTest::newRow("property rental") << "property-rental" << 0 << 0 << 100 << QSize(130, 32) << true;
    QTest::newRow("vehicle rental") << "vehicle-rental" << 0 << QWIDGETSIZE_MAX << 80 << QSize(145, 32) << false;
    QTest::newRow("severance") << "severance" << -1 << -1 << 180 << QSize(145, 36) << true;
    QTest::newRow("boss income") << "boss-income" << 200 << 200 << 86 << QSize(145, -1) << false;
}

// Inside the scroll area that holds the workspace in the window, as the
// smart-tax page puts it: the page's own spacers and button sizes stay
// through every clear, and the pages that fit their window turn the outer
// scroll bars off until they are left.
void TransactionPanelHostsTest::PagesKeepTheirActionRowAndOuterScrollBars()
{
    QFETCH(QString, id);
    QFETCH(int, leadMinimum);
    QFETCH(int, leadMaximum);
    QFETCH(int, gap);
    QFETCH(QSize, buttons);
    QFETCH(bool, outerBarsOff);
    QScrollArea outer;
    outer.setWidgetResizable(true);
    outer.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The workspace is given its scroll area as parent from the start and is then owned by it, so
    // it is deleted together with outer.
    auto workspace = new SmartTaxWorkspace(&outer);
    outer.setWidget(workspace);
    ShowWide(outer);
    QVERIFY(workspace->OpenScenario(id));
    auto host = Child<QWidget>(*workspace, QStringLiteral("smartTaxActionHost"));
    auto lead = Child<QWidget>(*host, QStringLiteral("actionLeadSpacer"));
    auto gapSpacer = Child<QWidget>(*host, QStringLiteral("actionGapSpacer"));
    auto calculate = Child<QPushButton>(*workspace, QStringLiteral("primaryButton"));
    auto clear = Child<QPushButton>(*workspace, QStringLiteral("smartTaxClearResult"));
    QVERIFY(lead && gapSpacer);
    // Negative numbers in the row switch a check off. For boss income the button size is 145 by
    // -1, so the widths must be 145 and the height is not looked at; for severance the lead of -1
    // skips the spacer while the gap of 180 is still compared.
    const auto check = [&] {
        if (leadMinimum >= 0) {
            QCOMPARE(lead->minimumWidth(), leadMinimum);
            QCOMPARE(lead->maximumWidth(), leadMaximum);
        }
        QCOMPARE(gapSpacer->minimumWidth(), gap);
        QCOMPARE(gapSpacer->maximumWidth(), gap);
        for (QPushButton *button : {calculate, clear}) {
            QCOMPARE(button->minimumWidth(), buttons.width());
            QCOMPARE(button->maximumWidth(), buttons.width());
            if (buttons.height() >= 0) {
                QCOMPARE(button->minimumHeight(), buttons.height());
                QCOMPARE(button->maximumHeight(), buttons.height());
            }
        }
        const Qt::ScrollBarPolicy policy = outerBarsOff ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
        QCOMPARE(outer.horizontalScrollBarPolicy(), policy);
        QCOMPARE(outer.verticalScrollBarPolicy(), policy);
    };
    check();
    workspace->ClearResult();
    check();
    // Invalidate() is a second way to lose the result, besides ClearResult(), and must leave the
    // row and the outer scroll bars just as untouched.
    workspace->Invalidate();
    check();
    QVERIFY(workspace->OpenScenario(QStringLiteral("dividend")));
    // The policies go back to what the test set on outer before the page was opened. For the two
    // rows that never turn the bars off, this shows that leaving doesn't change them either.
    QCOMPARE(outer.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(outer.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

void TransactionPanelHostsTest::VehicleWageDialogGetsSourceRemarks()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("vehicle-rental")));
    auto panel = Child<VehicleRentalPanel>(workspace);
    QVERIFY(panel);
    // A callback the workspace has to fill in when it opens the page; the panel itself doesn't
    // attach the remarks. An empty one would throw or fail when called, so it is checked first.
    QVERIFY(panel->attachSourceHelp);
    QDialog dialog;
    panel->attachSourceHelp(&dialog);
    int filters = 0;
    // Looks at the direct children alone, since being a direct child of the dialog is what ties
    // the helper's lifetime to it.
    for (QObject *child : dialog.children())
        filters += dynamic_cast<SourceHover *>(child) ? 1 : 0;
    QCOMPARE(filters, 1);   // owned by the dialog, gone with it
    // The dialog is still alive here, so the page is left while a helper attached through its
    // panel exists.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
}

void TransactionPanelHostsTest::VehicleRentalCalculatesWithTheAgreement()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("vehicle-rental")));
    auto panel = Child<VehicleRentalPanel>(workspace);
    QVERIFY(panel);
    // The callback must be set and must also report the page as available before a calculation
    // makes sense.
    QVERIFY(panel->availabilityCheck && panel->availabilityCheck());
    Input(workspace, "rent")->setText(QStringLiteral("3000"));
    auto agreement = Child<QCheckBox>(*panel, QStringLiteral("vehicleRental_agreement"));
    QVERIFY(agreement);
    agreement->setChecked(true);
    // The wage editors the generic rules would show stay in the panel's dialog.
    QVERIFY(!Input(workspace, "salary")->isVisibleTo(panel));
    workspace.Calculate();
    QVERIFY(workspace.IsCalculating());
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    auto result = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    QVERIFY(!result->toPlainText().trimmed().isEmpty());
    QVERIFY(!workspace.ResultHtml().isEmpty());
    QCOMPARE(Child<QLabel>(workspace, QStringLiteral("smartTaxStatus"))->text(),
             QStringLiteral("计算完成；更改参数后需重新测算。"));
    // Copy and save, but no full report on this page.
    QVERIFY(Child<QPushButton>(workspace, QStringLiteral("smartTaxExport"))->isEnabled());
    QVERIFY(!Child<QPushButton>(workspace, QStringLiteral("smartTaxOpenReport"))->isEnabled());

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("vehicle-rental")));
    // The inputs outlive the page switch within one workspace: the 3000 typed before leaving is
    // back in the editor after returning.
    QCOMPARE(Input(workspace, "rent")->text(), QStringLiteral("3000"));
}

void TransactionPanelHostsTest::PropertyRentalCalculatesAndKeepsTheLease()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("property-rental")));
    auto panel = Child<PropertyRentalPanel>(workspace);
    QVERIFY(panel && panel->leaseField);
    // The lease starts at 12 months without any input from the user.
    QCOMPARE(panel->leaseField->text(), QStringLiteral("12"));

    // An empty rent is refused with the page's own message.
    Input(workspace, "rent")->clear();
    workspace.Calculate();
    // The missing rent is found before anything is handed to the engine, so no calculation is
    // running when Calculate() returns.
    QVERIFY(!workspace.IsCalculating());
    QCOMPARE(workspace.LastInputError(), QStringLiteral("请输入月租金"));

    Input(workspace, "rent")->setText(QStringLiteral("5000"));
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    auto result = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    QVERIFY(!result->toPlainText().trimmed().isEmpty());
    QVERIFY(!workspace.ResultHtml().isEmpty());

    // The lease months belong to the page: editing them marks the result stale.
    panel->leaseField->setText(QStringLiteral("24"));
    QVERIFY(workspace.ResultHtml().isEmpty());
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("property-rental")));
    // Leaving removes the page's panel, so the old pointer must not be used after the round trip.
    // The new panel gets its 24 months from what was kept of the page, not from the default of 12.
    panel = Child<PropertyRentalPanel>(workspace);
    QCOMPARE(panel->leaseField->text(), QStringLiteral("24"));
    QCOMPARE(Input(workspace, "rent")->text(), QStringLiteral("5000"));
}

void TransactionPanelHostsTest::LeavingGivesThePageLookBack_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("state");
    QTest::newRow("vehicle rental") << "vehicle-rental"
                                    << "vehicleRentalBorrowedState";
    QTest::newRow("property rental") << "property-rental"
                                     << "propertyRentalBorrowedState";
}

void TransactionPanelHostsTest::LeavingGivesThePageLookBack()
{
    QFETCH(QString, id);
    QFETCH(QString, state);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Taken on an ordinary page before the rental page has touched anything; it is the state that
    // has to come back.
    const PageLook before = PageLook::Of(workspace);
    QVERIFY(workspace.OpenScenario(id));
    // The object with this name exists while the page holds the restyled widgets, and its absence
    // later shows that they were handed back.
    QVERIFY(Child<QWidget>(workspace, state));
    // Guards the test itself: if the rental page changed none of the recorded values, the final
    // comparison would prove nothing.
    QVERIFY(!(PageLook::Of(workspace) == before));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Waits for the borrowed state to disappear before comparing, as the removal may need a turn
    // of the event loop. Comparing earlier could see a page that is only half restored.
    QTRY_VERIFY(!Child<QWidget>(workspace, state));
    QVERIFY(PageLook::Of(workspace) == before);
}

void TransactionPanelHostsTest::PageLinksComeAndGo_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("vehicle rental") << "vehicle-rental"
                                    << QStringList {"签订租车合同", "月租金1000以下写收据入账", "月租金定多少合适？",
                                                    "4种私车公用方式的对比", "私车公用时哪些费用能在公司报销"};
    QTest::newRow("property rental") << "property-rental"
                                     << QStringList {"签订租房合同", "查看完税证明",       "一键生成收据入账",
                                                     "查看租房流程", "租房没有发票怎么办", "老板能无偿租房给企业吗",
                                                     "查看《住房租赁条例》"};
}

void TransactionPanelHostsTest::PageLinksComeAndGo()
{
    QFETCH(QString, id);
    QFETCH(QStringList, texts);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    // The vehicle page gives all its links one object name, the property page numbers them after a
    // prefix. Collecting both kinds shows links left over from either page. The texts come in
    // child order, so the comparison also fixes the order and number of the links: five and seven.
    const auto links = [&workspace, &id] {
        QStringList shown;
        for (QPushButton *button : workspace.findChildren<QPushButton *>()) {
            const QString name = button->objectName();
            if (name == QLatin1String("vehicleRentalLink") || name.startsWith(QLatin1String("propertyRentalFooter_")))
                shown << button->text();
        }
        return shown;
    };
    QVERIFY(workspace.OpenScenario(id));
    QCOMPARE(links(), texts);
    // Each sits in the result action row beside the copy button.
    auto copy = Child<QPushButton>(workspace, QStringLiteral("smartTaxCopy"));
    for (QPushButton *button : workspace.findChildren<QPushButton *>()) {
        if (texts.contains(button->text()))
            QCOMPARE(button->parentWidget(), copy->parentWidget());
    }
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QTRY_VERIFY(links().isEmpty());
    // On the second visit the list must match exactly again; links added twice would make it
    // longer.
    QVERIFY(workspace.OpenScenario(id));
    QCOMPARE(links(), texts);
}

void TransactionPanelHostsTest::MissingRentArticleIsDisabled()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("vehicle-rental")));
    QPushButton *article = nullptr;
    for (QPushButton *button : workspace.findChildren<QPushButton *>(QStringLiteral("vehicleRentalLink"))) {
        // The links share one object name, so the resource id in this property picks out the
        // article about the rent.
        if (button->property("resourceId").toString() == QLatin1String("article-3-25-1"))
            article = button;
    }
    QVERIFY(article);
    // The test passes with or without the article in the material at hand: the button has to agree
    // with HasMaterial(), and the tooltip is compared just when it is disabled.
    QCOMPARE(article->isEnabled(), workspace.HasMaterial(QStringLiteral("article-3-25-1")));
    if (!article->isEnabled())
        QCOMPARE(article->toolTip(), QStringLiteral("当前资料包缺少对应原文，暂不可打开"));
}

void TransactionPanelHostsTest::RegulationLinkOpensOnlyAnOfficialAddress_data()
{
    QTest::addColumn<QString>("setting");   // empty: not set
    QTest::addColumn<QString>("opened");    // empty: the link is disabled
    // An unset address falls back to the built-in one, so the link works without any
    // configuration.
    QTest::newRow("default") << QString() << "https://flk.npc.gov.cn/";
    QTest::newRow("set") << "https://www.gov.cn/zhengce/content/example.htm"
                         << "https://www.gov.cn/zhengce/content/example.htm";
    QTest::newRow("plain http") << "http://www.gov.cn/zhengce/" << QString();
    QTest::newRow("lookalike host") << "https://evilgov.cn/zhengce/" << QString();
}

void TransactionPanelHostsTest::RegulationLinkOpensOnlyAnOfficialAddress()
{
    QFETCH(QString, setting);
    QFETCH(QString, opened);
    QSettings settings;
    // Each row either writes or removes the key first, so a row that stopped early can't influence
    // the next one.
    if (setting.isEmpty())
        settings.remove(QStringLiteral("smart-tax/housingRentalRegulationUrl"));
    else
        settings.setValue(QStringLiteral("smart-tax/housingRentalRegulationUrl"), setting);
    settings.sync();
    SmartTaxWorkspace workspace;
    QList<QUrl> urls;
    // Records the address in place of opening a browser, and is set before the page is opened. The
    // list is captured by reference, so it fills as the link is clicked.
    workspace.SetUrlOpener([&urls](const QUrl &url) {
        urls << url;
        return true;
    });
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("property-rental")));
    auto link = Child<QPushButton>(workspace, QStringLiteral("propertyRentalFooter_6"));
    QVERIFY(link);
    QCOMPARE(link->text(), QStringLiteral("查看《住房租赁条例》"));
    QCOMPARE(link->isEnabled(), !opened.isEmpty());
    if (opened.isEmpty()) {
        QCOMPARE(link->toolTip(), QStringLiteral("未配置《住房租赁条例》的官方网址"));
    } else {
        link->click();
        // Compares the whole list: one click opens one address, the expected one and nothing
        // besides.
        QCOMPARE(urls, QList<QUrl> {QUrl(opened)});
    }
    settings.remove(QStringLiteral("smart-tax/housingRentalRegulationUrl"));
}

void TransactionPanelHostsTest::DeletingDuringACalculationIsSafe()
{
    for (const char *id : {"vehicle-rental", "property-rental", "internet-labor"}) {
        auto workspace = new SmartTaxWorkspace;
        ShowWide(*workspace);
        QVERIFY(workspace->OpenScenario(QLatin1String(id)));
        // The two rental pages need a rent, and property rental refuses an empty one. A page
        // without this input gives nullptr and skips the step.
        if (QLineEdit *rent = Input(*workspace, "rent"))
            rent->setText(QStringLiteral("3000"));
        // The button exists on the internet labour page alone, which starts its monthly run from
        // the panel; the rental pages start through the workspace.
        if (auto monthly = Child<QPushButton>(*workspace, QStringLiteral("internetLaborCalculateMonthly")))
            monthly->click();
        else
            workspace->Calculate();
        // Without a running calculation the delete below would test nothing, so a refused start
        // fails here and shows the input error.
        QVERIFY2(workspace->IsCalculating(), qPrintable(workspace->LastInputError()));
        // Deletes at once and not through deleteLater(), so the workspace is gone before the event
        // loop can deliver the answer.
        delete workspace;
    }
    QTest::qWait(50);   // late answers find nothing to write into
}

// Creates the application object and runs the slots. The test class is declared in this source
// file, so the moc output has to be included after it, or its meta-object would be missing when
// linking.
QTEST_MAIN(TransactionPanelHostsTest)
#include "transaction_panel_hosts_test.moc"
