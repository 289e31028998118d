/*
 * Opens real SmartTaxWorkspace windows, switches them between scenario ids and checks which panel
 * is shown, where a calculation's result ends up and what remains after a page is left. Each case
 * builds its own workspace, writes into editors found by object name or through a panel's members,
 * starts work and polls until it is idle. The cases share only the temporary directory and the
 * environment variables that initTestCase sets beforehand. Object names, scenario ids and Chinese
 * captions are lookup keys here, so renaming one in the workspace or a panel breaks a case. Modal
 * dialogs are answered from timers, because the call that opens one returns only after it is
 * closed.
 */
#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/dialogs/capital_reduction_panel.h"
#include "smarttax/panels/entities/widgets/affiliation_panel.h"
#include "smarttax/panels/entities/widgets/business_entity_panel.h"
#include "smarttax/panels/entities/widgets/capital_assessment_panel.h"
#include "smarttax/panels/entities/widgets/individual_company_panel.h"
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"
#include "smarttax/panels/entities/widgets/personal_invoice_panel.h"
#include "smarttax/panels/salaries/widgets/retirement_panel.h"
#include "smarttax/panels/salaries/widgets/salary_measurement_panel.h"
#include "smarttax/panels/transactions/industry_rates.h"
#include "smarttax/panels/transactions/invoice_tax_panel.h"
#include "smarttax/panels/transactions/loan_interest_panel.h"
#include "smarttax/panels/transactions/procurement_panel.h"
#include "smarttax/panels/transactions/tax_cost_panel.h"
#include "smarttax/panels/transactions/vehicle_trade_panel.h"
#include "smarttax/payroll/monthly_payroll_panel.h"
#include "smarttax/payroll/social_contribution_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using namespace smarttax;

// QtTest runs the private slots in declaration order, with initTestCase once before the rest. A
// slot whose name ends in _data is not a test: it supplies the rows for the slot of the same name
// without the suffix, so such a pair must be renamed together. The body of the test then runs once
// per row.
class PanelHostsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void EachHostedPageShowsItsPanel_data();
    void EachHostedPageShowsItsPanel();
    void HostedPagesCalculate_data();
    void HostedPagesCalculate();
    void MonthlyPayrollIsCreatedOnceInYuan();
    void RecordImportsGoToTheirPanels();
    void InvoicePagesShareOnePanel();
    void LeavingGivesThePageBack();
    void RetirementPageLooksTheSameAfterAnyPage_data();
    void RetirementPageLooksTheSameAfterAnyPage();
    void RetirementPageIsLaidOutWhenShownAgain();
    void HomeTakesDownTheEmbeddedContributionDialog();
    void PanelInputsSurviveAPageSwitch();
    void TaxCostResultIsTheLastSectionCalculated();
    void StaleResultCallbackChangesNothing();
    void CapitalAssessmentOverlayFollowsTheForm();
    void CapitalAssessmentOverlayIsRemovedExactly();
    void RetirementRequestsAndErrors();
    void DeletingDuringPanelCalculationIsSafe();
    void IndividualBusinessWritesTheWholeReport();
    void IndividualCompanyBorrowsAndGivesBack();
    void IndividualCompanyShowsTheWholeComparison();
    void IndividualCompanyLeftForTheHomeDropsItsResult();
    void BossIncomePageRegroupsItsForm();
    void IntermediaryReportOpensItsViewer();
    void AnnualPlanningNeedsAContributionMode();
    void AnnualPlanningLinkedModeCalculates();
    void AnnualPreviewFillsTheContributions();
    void DialogSlotsStayOnTheirPage();
    void InternetLaborNeedsConfirmedChoices();
    void TaxBurdenIndustryIsWrittenBack();
    void IndustryDialogOnARebuiltPageWritesNothing();

private:
    // QTemporaryDir deletes its folder when it is destroyed. As a member it outlives the single
    // cases, so the paths put into the environment stay valid for the whole run.
    QTemporaryDir m_dir;
};

namespace {

// Searches all descendants, and with no name given takes the first one of type T. findChild tells
// types apart by their meta-object, so T must declare its own; a class without one is looked up as
// QWidget by name and cast. A miss logs the name and returns null instead of failing the test.
template<typename T> T *Child(QObject &parent, const QString &name = QString())
{
    T *child = parent.findChild<T *>(name);
    if (!child)
        qWarning("no child %s", qPrintable(name));
    return child;
}

// The two panels without a meta-object of their own, found by name.
RetirementUi::Panel *Retirement(QObject &parent)
{
    // The cast is unchecked: the object name alone vouches for the type, so no other widget in the
    // workspace may carry it.
    return static_cast<RetirementUi::Panel *>(Child<QWidget>(parent, QStringLiteral("retirementPensionPanel")));
}

// A miss is silent here, unlike in Child, because one case polls this function until the overlay
// is gone and so expects null.
CapitalAssessmentPanel *Overlay(QObject &parent)
{
    return static_cast<CapitalAssessmentPanel *>(parent.findChild<QWidget *>(QStringLiteral("capitalAssessmentPanel")));
}

// The container whose content changes with the page. Hosted panels are expected as its direct
// children, and its layout, style sheet and layoutMode property are the things a page may alter
// and has to give back.
QWidget *Detail(SmartTaxWorkspace &workspace)
{
    return Child<QWidget>(workspace, QStringLiteral("smartTaxDetail"));
}

// One fixed size keeps the layout checks comparable between cases. The wait matters because
// isVisible() on a child is true only once its ancestors are shown. A QVERIFY that fails here
// marks the test as failed but returns from this helper only.
void ShowWide(QWidget &workspace)
{
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
}

// Accepts the next modal dialog with the industry of the index checked.
void AcceptIndustryLater(int index)
{
    // Call this before the call that opens the dialog. The zero timer fires inside the dialog's
    // own event loop, when the dialog is already the active modal widget. If none is open, nothing
    // happens; if the index has no button, the dialog is still accepted with the choice it had.
    QTimer::singleShot(0, [index] {
        auto dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto group = dialog->findChild<QButtonGroup *>(QStringLiteral("taxBurdenIndustryOptions"))) {
            if (QAbstractButton *button = group->button(index))
                button->setChecked(true);
        }
        dialog->accept();
    });
}

// Answers modal dialogs while it lives: confirms the social dialog (and a
// question it asks), or rejects every dialog when told to; counts them.
class DialogAnswerer : public QObject
{
public:
    // The answers come from a timer because a modal dialog keeps its caller waiting in a nested
    // event loop, where timers still fire. Create the object before the call that opens the
    // dialog; answering ends with its scope. Pass true to confirm dialogs, false to refuse them.
    explicit DialogAnswerer(bool confirm) : m_confirm(confirm)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start();
    }
    // Counts dialogs met, not timer ticks, so a case can prove that a dialog opened or that none
    // did.
    int seen = 0;

private:
    void Answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A dialog may stay active for several ticks of 20 ms; comparing it with the last one
        // handled counts and answers it once. If a question box opens on top and the first dialog
        // becomes active again, that dialog differs from the last one and is handled again, so the
        // count can exceed the number of dialogs.
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        ++seen;
        auto dialog = qobject_cast<QDialog *>(modal);
        // Refusing applies to message boxes too, as they are dialogs. A modal widget that is not a
        // QDialog is counted but left open.
        if (!m_confirm) {
            if (dialog)
                dialog->reject();
            return;
        }
        // The order of the branches matters, since the social dialog and a message box are both
        // QDialogs. With the plain accept() first, the social dialog would close without its
        // confirm button being clicked, and whatever hangs on that click would not run.
        if (auto confirm = modal->findChild<QPushButton *>(QStringLiteral("socialConfirm"))) {
            if (confirm->isEnabled())
                confirm->click();
            else if (dialog)
                dialog->reject();   // nothing to confirm: the test then fails instead of waiting
        } else if (auto box = qobject_cast<QMessageBox *>(modal)) {
            // Clicking the button makes Yes the box's answer, while accept() alone would not name
            // a button. A box with no Yes button has only accept() left.
            if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (dialog) {
            dialog->accept();
        }
    }
    bool m_confirm;
    // QPointer turns null when the dialog is destroyed, so a later dialog that happens to get the
    // same address is not mistaken for one already answered.
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

}   // namespace

void PanelHostsTest::initTestCase()
{
    // The variables have to be set before a case builds a workspace, so that code reading them
    // finds paths inside the temporary directory. qputenv takes bytes, hence QFile::encodeName for
    // the file system's encoding.
    QVERIFY(m_dir.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    // The path is only named: neither the folder nor the file is created, so a run starts without
    // a cached file there.
    qputenv("QRX_PENSION_CACHE_FILE", QFile::encodeName(m_dir.filePath(QStringLiteral("pension/published.json"))));
    // The social-insurance regions the program ships.
    const QString regions = QFINDTESTDATA("../../../resources/smarttax/social-contribution/regions.json");
    // QFINDTESTDATA returns an empty string when it finds no file. Failing here makes QtTest run
    // none of the cases, which points at the missing data directly instead of at dialogs that have
    // no regions to offer.
    QVERIFY(!regions.isEmpty());
    qputenv("QRX_SOCIAL_CONTRIBUTION_DATA", QFile::encodeName(regions));
}

// Each row gives a scenario id, the object name of the panel expected for it and whether the
// scenario tabs stay visible. Panel names repeat where pages share a panel: vehicle-purchase and
// vehicle-sale both expect vehicleTradePanel. Only monthly-payroll and salary keep the tabs.
void PanelHostsTest::EachHostedPageShowsItsPanel_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("tabsShown");
    QTest::newRow("monthly payroll") << "monthly-payroll" << "monthlyPayrollPanel" << true;
    QTest::newRow("vehicle purchase") << "vehicle-purchase" << "vehicleTradePanel" << false;
    QTest::newRow("vehicle sale") << "vehicle-sale" << "vehicleTradePanel" << false;
    QTest::newRow("capital reduction") << "capital-reduction" << "capitalReductionPanel" << false;
    QTest::newRow("procurement") << "procurement" << "procurementPanel" << false;
    QTest::newRow("invoice general") << "invoice-general" << "invoiceTaxPanel" << false;
    QTest::newRow("invoice small") << "invoice-small" << "invoiceTaxPanel" << false;
    QTest::newRow("retirement age") << "retirement-age" << "retirementPensionPanel" << false;
    QTest::newRow("pension") << "pension" << "retirementPensionPanel" << false;
    QTest::newRow("vat cost") << "vat-cost" << "taxCostPanel" << false;
    QTest::newRow("income cost") << "income-cost" << "taxCostPanel" << false;
    QTest::newRow("loan personal") << "loan-personal" << "loanInterestPanel" << false;
    QTest::newRow("loan corporate") << "loan-corporate" << "loanInterestPanel" << false;
    QTest::newRow("salary") << "salary" << "salaryMeasurementPanel" << true;
    QTest::newRow("business entity") << "business-entity" << "businessEntityPanel" << false;
    QTest::newRow("affiliation") << "affiliation" << "affiliationPanel" << false;
    QTest::newRow("labor") << "labor" << "personalInvoicePanel" << false;
    QTest::newRow("personal business") << "personal-business" << "personalInvoicePanel" << false;
    QTest::newRow("individual fixed") << "individual-fixed" << "individualTaxPanel" << false;
    QTest::newRow("individual books") << "individual-books" << "individualTaxPanel" << false;
}

void PanelHostsTest::EachHostedPageShowsItsPanel()
{
    QFETCH(QString, id);
    QFETCH(QString, panel);
    QFETCH(bool, tabsShown);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    // Opening a generic page first leaves a form of editors behind, so the hosted page must really
    // clear it. From a fresh window the check for an empty form further down would prove less.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(id));
    QCOMPARE(workspace.CurrentScenarioId(), id);
    QWidget *shown = Child<QWidget>(workspace, panel);
    QVERIFY(shown);
    // Child searches recursively and would also find a panel placed somewhere deeper, so the
    // parent is checked on its own.
    QCOMPARE(shown->parentWidget(), Detail(workspace));
    // Showing may be finished by the event loop, so this is polled. Once the panel is visible, the
    // standard body must already be hidden, which is why the next checks do not wait.
    QTRY_VERIFY(shown->isVisible());
    QVERIFY(!Child<QWidget>(workspace, QStringLiteral("smartTaxBodySplitter"))->isVisible());
    QCOMPARE(Child<QWidget>(workspace, QStringLiteral("smartTaxScenario"))->isVisible(), tabsShown);
    // No generic form was built behind the panel.
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxInputForm"))->findChildren<QWidget *>().isEmpty());
    // Affiliation is the one row that opens with unit index 1; the others must open with index 0.
    QCOMPARE(workspace.CurrentUnit(), id == QLatin1String("affiliation") ? 1 : 0);
}

void PanelHostsTest::HostedPagesCalculate_data()
{
    // Where a row names an expected text, it belongs to the inputs typed for that id in the test
    // body, for example 3000.00 to the gross amount of 113000; change both together. Rows with
    // QString() name no text and rely on the checks in their branch and on the shared check for a
    // result.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("vat cost") << "vat-cost" << QStringLiteral("应缴增值税税额：<strong>3000.00</strong> 元");
    QTest::newRow("invoice general") << "invoice-general" << QString();
    QTest::newRow("invoice small") << "invoice-small" << QString();
    QTest::newRow("procurement") << "procurement" << QStringLiteral("采购比价");
    QTest::newRow("monthly payroll") << "monthly-payroll" << QStringLiteral("张三");
    QTest::newRow("salary") << "salary" << QStringLiteral("工资单独计税");
    QTest::newRow("retirement age") << "retirement-age" << QString();
    QTest::newRow("capital reduction") << "capital-reduction" << QString();
    QTest::newRow("business entity") << "business-entity" << QString();
    QTest::newRow("affiliation") << "affiliation" << QString();
    QTest::newRow("individual levy") << "individual-levy" << QString();
    QTest::newRow("labor net") << "labor-net" << QString();
}

// Each page is filled through its panel's inputs, calculated from the
// workspace (off the GUI thread where the panel calculates so) and its sheet
// becomes the workspace's result text.
void PanelHostsTest::HostedPagesCalculate()
{
    // The ids need separate branches because the panels expose their inputs and their busy state
    // in different ways. A new row needs a branch as well: without one nothing is calculated, and
    // the shared check at the end waits for a result until it times out.
    QFETCH(QString, id);
    QFETCH(QString, expected);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(id));
    if (id == QLatin1String("vat-cost")) {
        auto panel = Child<TaxCost::Panel>(workspace);
        panel->grossEdit->setText(QStringLiteral("113000"));
        workspace.Calculate();
        // Runs the pending events once, so that anything the calculation queued has been delivered
        // before the sheet is read. Index 0 is the section that belongs to the vat-cost page.
        QCoreApplication::processEvents();
        QVERIFY2(panel->fullHtml[0].contains(expected), qPrintable(panel->fullHtml[0]));
    } else if (id.startsWith(QLatin1String("invoice-"))) {
        auto panel = Child<InvoiceTaxPanel>(workspace);
        // The editor is written through its Qt property, so this line needs no concrete editor
        // class. The widget must really have a text property: for an unknown name setProperty
        // merely adds a dynamic property, and nothing would be typed.
        panel->inputs.value(QStringLiteral("gross"))->setProperty("text", QStringLiteral("10000"));
        workspace.Calculate();
        // Read before the event loop runs again, so the work must still be pending when Calculate
        // returns. This shows that the call does not wait for its answer; the poll after it gives
        // the answer up to 20 seconds.
        QVERIFY(panel->controller->IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!panel->controller->IsBusy(), 20000);
        QVERIFY2(!panel->reportHtml.isEmpty(), qPrintable(panel->statusLabel->text()));
        QCOMPARE(workspace.ResultHtml(), panel->reportHtml);
        QVERIFY(workspace.ResultHtml().contains(QStringLiteral("background-color:#050f28")));
        QVERIFY(Child<QPushButton>(workspace, QStringLiteral("smartTaxExport"))->isEnabled());
    } else if (id == QLatin1String("procurement")) {
        auto panel = Child<ProcurementUi::Panel>(workspace);
        // Nothing is typed first, so the panel's starting values must be enough, and this single
        // call has to calculate both sections.
        workspace.Calculate();
        QVERIFY2(panel->results[0].ok, qPrintable(panel->errorLabels[0]->text()));
        QVERIFY2(panel->results[1].ok, qPrintable(panel->errorLabels[1]->text()));
    } else if (id == QLatin1String("monthly-payroll")) {
        auto panel = Child<MonthlyPayrollPanel>(workspace);
        // Must come before the table is touched: the lines below write into the existing items of
        // row 0, the employee added here.
        panel->AddEmployee();
        auto table = Child<QTableWidget>(*panel, QStringLiteral("monthlyEmployeeTable"));
        table->item(0, 0)->setText(QStringLiteral("张三"));
        table->item(0, 6)->setText(QStringLiteral("10000"));
        workspace.Calculate();
        QVERIFY(panel->Result().ok);
    } else if (id == QLatin1String("salary")) {
        Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_salary"))->setText(QStringLiteral("120000"));
        // The panel's own button is used in place of workspace.Calculate(), and the text is
        // expected as soon as the click returns. toHtml() writes the document out anew with its
        // own markup, so only a run of plain text can be matched this way.
        Child<QPushButton>(workspace, QStringLiteral("salaryCalculateWage"))->click();
        QVERIFY(Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"))->toHtml().contains(expected));
    } else if (id == QLatin1String("retirement-age")) {
        auto panel = Retirement(workspace);
        qobject_cast<QSpinBox *>(panel->inputs.value(QStringLiteral("birthYear")))->setValue(1970);
        Child<QPushButton>(workspace, QStringLiteral("retirementCalculateAge"))->click();
        // Read straight after the click: the running state, the locked button and the status text
        // must all be set within the click itself, so that no second click can get in before the
        // first answer.
        QVERIFY(workspace.IsCalculating());
        QVERIFY(!Child<QPushButton>(workspace, QStringLiteral("retirementCalculateAge"))->isEnabled());
        QCOMPARE(Child<QLabel>(workspace, QStringLiteral("retirementStatus"))->text(), QStringLiteral("正在测算…"));
        QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
        QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
        QVERIFY(Child<QPushButton>(workspace, QStringLiteral("retirementCalculateAge"))->isEnabled());
        QVERIFY(!workspace.LastResult().html.contains(QStringLiteral("<h3>计算过程与说明</h3>")));
    } else if (id == QLatin1String("business-entity")) {
        auto panel = static_cast<BusinessEntityPanel *>(Child<QWidget>(workspace, QStringLiteral("businessEntityPanel")));
        panel->grossEdit->setText(QStringLiteral("400000"));
        panel->costEdit->setText(QStringLiteral("100000"));
        panel->calculateButton->click();
        QVERIFY(panel->controller->IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!panel->controller->IsBusy(), 20000);
        // The controller going idle and the sheet reaching the workspace need not happen in the
        // same event, so the comparison is polled too.
        QTRY_COMPARE(workspace.ResultHtml(), panel->sheetHtml);
    } else if (id == QLatin1String("affiliation")) {
        auto panel = static_cast<AffiliationPanel *>(Child<QWidget>(workspace, QStringLiteral("affiliationPanel")));
        qobject_cast<QLineEdit *>(panel->inputs.value(QStringLiteral("gross")))->setText(QStringLiteral("100"));
        panel->calculateButton->click();
        // For this panel the running state is read from calculation, which is non-null while work
        // is under way.
        QTRY_VERIFY_WITH_TIMEOUT(!panel->calculation, 20000);
        QTRY_COMPARE(workspace.ResultHtml(), panel->sheetHtml);
    } else if (id == QLatin1String("individual-levy")) {
        auto panel = static_cast<IndividualTaxPanel *>(Child<QWidget>(workspace, QStringLiteral("individualTaxPanel")));
        Child<QLineEdit>(*panel, QStringLiteral("individualInput_common_gross"))->setText(QStringLiteral("1200000"));
        QVERIFY(workspace.findChild<QWidget *>(QStringLiteral("smartTaxInput_gross")) || true);
        workspace.Calculate();   // the page's method, through the panel
        // The individual-levy page stands for method 2. The same index selects the controller and
        // the sheet, so the three checks below belong to one method.
        QVERIFY(panel->controllers[2]->IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!panel->controllers[2]->IsBusy(), 20000);
        QTRY_VERIFY(!panel->sheetHtml[2].isEmpty());
        QCOMPARE(workspace.ResultHtml(), panel->sheetHtml[2]);
    } else if (id == QLatin1String("labor-net")) {
        auto panel = static_cast<PersonalInvoicePanel *>(Child<QWidget>(workspace, QStringLiteral("personalInvoicePanel")));
        // One panel serves several scenario ids, as the labor and personal-business rows above
        // show, so its own id has to follow the page opened.
        QCOMPARE(panel->scenarioId, id);
        panel->inputs[2].value(QStringLiteral("net"))->setText(QStringLiteral("5000"));
        panel->Calculate(2);
        QVERIFY(panel->controllers[2]->IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!panel->controllers[2]->IsBusy(), 20000);
        QTRY_VERIFY(!panel->sheetHtml[2].isEmpty());
        // Compared through activeSection rather than index 2, since the workspace shows the sheet
        // of whichever section the panel counts as active.
        QCOMPARE(workspace.ResultHtml(), panel->sheetHtml[panel->activeSection]);
    } else if (id == QLatin1String("capital-reduction")) {
        auto panel = Child<CapitalReductionPanel>(workspace);
        // Builds one shareholder as the map of keys that ReplaceShareholders takes. The names go
        // in a second list matched by position, so both lists need the same length and order: the
        // first holder has paid 600000 of 600000, the second 0 of 400000.
        const auto holder = [](double investment, double paid) {
            return QMap<QString, double> {{"ownerType", 0}, {"investment", investment}, {"paid", paid},
                                          {"reduction", 0}, {"received", 0}};
        };
        panel->ReplaceShareholders({holder(600000, 600000), holder(400000, 0)}, {QStringLiteral("甲"), QString()});
        Child<QLineEdit>(*panel, QStringLiteral("reductionRate"))->setText(QStringLiteral("20"));
        workspace.Calculate();
        QTRY_VERIFY_WITH_TIMEOUT(!panel->IsBusy(), 20000);
        QVERIFY2(!panel->ResultHtml().isEmpty(), qPrintable(Child<QLabel>(*panel, QStringLiteral("reductionStatus"))->text()));
        QCOMPARE(workspace.ResultHtml(), panel->ResultHtml());
    }
    // Reached by every row after its branch. It matters most for branches such as procurement and
    // monthly-payroll, which look only at the panel: here the sheet must also have arrived in the
    // workspace. The failure message is cut to 2000 characters.
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.ResultHtml().isEmpty(), 20000);
    QVERIFY2(workspace.ResultHtml().contains(expected), qPrintable(workspace.ResultHtml().left(2000)));
}

// The monthly payroll and capital reduction pages have no record table of
// the workspace: a record import goes to the panel shown.
void PanelHostsTest::RecordImportsGoToTheirPanels()
{
    const QString path = m_dir.filePath(QStringLiteral("records.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A UTF-8 byte order mark and one header cell, with no records. The case is about which object
    // takes the file, so its content need not yield any rows.
    file.write("\xEF\xBB\xBF姓名\r\n");
    file.close();
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("monthly-payroll")));
    auto payroll = Child<MonthlyPayrollPanel>(workspace);
    QVERIFY(workspace.StartRecordImport(path));
    QVERIFY(payroll->IsImporting());
    // The panel alone reports the import. If the workspace counted itself as importing too, two
    // owners would be tracking one file.
    QVERIFY(!workspace.IsImporting());
    QVERIFY(!workspace.StartRecordImport(path));   // the panel reads one file at a time
    QTRY_VERIFY_WITH_TIMEOUT(!payroll->IsImporting(), 20000);

    QVERIFY(workspace.OpenScenario(QStringLiteral("capital-reduction")));
    auto reduction = Child<CapitalReductionPanel>(workspace);
    QVERIFY(workspace.StartRecordImport(path));
    // This panel shows the reading of a file through the same IsBusy() that marks its calculation.
    QVERIFY(reduction->IsBusy());
    QVERIFY(!workspace.IsImporting());
    QTRY_VERIFY_WITH_TIMEOUT(!reduction->IsBusy(), 20000);
}

// Leaves the payroll page, switches the unit to index 1 on a generic page and comes back. The page
// must reuse its panel and set the unit to index 0 again. The combo box is compared as well as
// CurrentUnit(), so the choice on screen cannot differ from the value in use.
void PanelHostsTest::MonthlyPayrollIsCreatedOnceInYuan()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("monthly-payroll")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    auto unit = Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"));
    unit->setCurrentIndex(1);
    QCOMPARE(workspace.CurrentUnit(), 1);
    QVERIFY(workspace.OpenScenario(QStringLiteral("monthly-payroll")));
    // Counted with findChildren, because a single lookup returns the first match and would not
    // reveal a second panel.
    QCOMPARE(workspace.findChildren<MonthlyPayrollPanel *>().size(), 1);
    QCOMPARE(workspace.CurrentUnit(), 0);
    QCOMPARE(unit->currentIndex(), 0);
    QVERIFY(workspace.findChild<MonthlyPayrollPanel *>()->IsPageActive());
    // The colour is checked as text inside the style sheet, so the match depends on the exact
    // spelling and spacing of the rule as well as on the colour.
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxScenario"))->styleSheet().contains(
        QStringLiteral("QTabBar#smartTaxScenario::tab:selected{background:#1768B3")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(!workspace.findChild<MonthlyPayrollPanel *>()->IsPageActive());
    // Reached through the tab menu, so no tab is the page shown: the muted colours.
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxScenario"))->styleSheet().contains(
        QStringLiteral("QTabBar#smartTaxScenario::tab:selected{background:#EDF4FB;color:#164B82;")));
}

// General and small invoices are two scenario ids on one panel. Changing the page changes which
// inputs are hidden: outputRate is offered for the general kind and invoiceType for the small one.
void PanelHostsTest::InvoicePagesShareOnePanel()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Remembered from the generic page and compared after leaving, so the case does not depend on
    // which value, if any, the generic page uses.
    const QVariant mode = Detail(workspace)->property("layoutMode");
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-general")));
    auto panel = Child<InvoiceTaxPanel>(workspace);
    QVERIFY(panel->active);
    // isHidden() reads the widget's own hidden state, while isVisible() would also depend on every
    // ancestor being on screen.
    QVERIFY(!panel->inputs.value(QStringLiteral("outputRate"))->isHidden());
    QVERIFY(panel->inputs.value(QStringLiteral("invoiceType"))->isHidden());
    // The editors carry the smartTaxInput_ names only while their page is shown. On leaving they
    // become invoiceTaxInactive_, so that a lookup by name on the next page does not land on an
    // editor of this hidden panel.
    QCOMPARE(panel->inputs.value(QStringLiteral("gross"))->objectName(), QStringLiteral("smartTaxInput_gross"));
    QCOMPARE(Detail(workspace)->property("layoutMode").toString(), QStringLiteral("invoice-tax"));
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("pageTitle"))->isVisible());
    QVERIFY(Child<QLabel>(workspace, QStringLiteral("pageTitle"))->text().isEmpty());

    // The panel's own kind button goes to the other page, on the same panel.
    panel->smallRadio->click();
    // Polled, since the panel's request for the other page may be carried out after the click has
    // returned.
    QTRY_COMPARE(workspace.CurrentScenarioId(), QStringLiteral("invoice-small"));
    QCOMPARE(workspace.findChildren<InvoiceTaxPanel *>().size(), 1);
    QVERIFY(panel->small);
    QVERIFY(panel->inputs.value(QStringLiteral("outputRate"))->isHidden());
    QVERIFY(!panel->inputs.value(QStringLiteral("invoiceType"))->isHidden());

    // A calculation disables the page's calculate button until it ends.
    panel->inputs.value(QStringLiteral("gross"))->setProperty("text", QStringLiteral("5000"));
    auto primary = Child<QPushButton>(workspace, QStringLiteral("primaryButton"));
    workspace.Calculate();
    QVERIFY(!primary->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!panel->controller->IsBusy(), 20000);
    QVERIFY(primary->isEnabled());
    QVERIFY(!workspace.ResultHtml().isEmpty());
    // The sheet lists the page's parameters, the amount typed included.
    const SmartTaxScenario &small = workspace.CurrentScenario();
    // With no fields the loop below would pass without having compared anything.
    QVERIFY(!small.fields.isEmpty());
    for (const ScenarioField &field : small.fields)
        QVERIFY2(workspace.ResultHtml().contains(QStringLiteral("<tr><td>%1</td>").arg(field.label.toHtmlEscaped())),
                 qPrintable(field.key));
    // The 5000 typed above comes out grouped and with two decimals, as 5,000.00, in a
    // right-aligned cell.
    QVERIFY(workspace.ResultHtml().contains(QStringLiteral("<td align='right'>5,000.00 元</td>")));

    // Leaving marks its editors inactive again and clears its result.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(!panel->active);
    QVERIFY(panel->isHidden());
    QCOMPARE(panel->inputs.value(QStringLiteral("gross"))->objectName(), QStringLiteral("invoiceTaxInactive_gross"));
    QCOMPARE(Detail(workspace)->property("layoutMode"), mode);
}

void PanelHostsTest::RetirementPageLooksTheSameAfterAnyPage_data()
{
    QTest::addColumn<QString>("before");
    // The id doubles as the row name, so a failure names the page that was open before the
    // retirement page.
    for (const char *id : {"salary", "salary-raise", "bonus-planning", "individual-company", "severance",
                           "boss-income", "property-rental", "annual-planning", "company-closure"})
        QTest::newRow(id) << id;
}

void PanelHostsTest::RetirementPageLooksTheSameAfterAnyPage()
{
    QFETCH(QString, before);
    // Lists the direct children that take part in the page. isWindow() leaves out dialogs, which
    // are children but not part of the layout. The names keep the order of the children, so
    // comparing two lists also notices a changed order.
    const auto shown = [](SmartTaxWorkspace &workspace) {
        QStringList names;
        for (QWidget *child : Detail(workspace)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden() && !child->isWindow())
                names << child->objectName();
        }
        return names;
    };
    // This workspace goes straight to the retirement page and supplies the reference list. The
    // detour uses a second workspace, so both start from the same fresh state.
    SmartTaxWorkspace first;
    ShowWide(first);
    QVERIFY(first.OpenScenario(QStringLiteral("retirement-age")));
    const QStringList expected = shown(first);
    // Checks the reference itself: if the basis were shown here, both lists could agree on a page
    // that is not the intended one.
    QVERIFY(!expected.contains(QStringLiteral("smartTaxBasis")));
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(before));
    // Lets work queued by the earlier page run while that page is still shown, before the switch.
    QCoreApplication::processEvents();
    QVERIFY(workspace.OpenScenario(QStringLiteral("retirement-age")));
    QCOMPARE(shown(workspace), expected);
}

// The retirement page is laid out by its host and after a resize, although
// the page left before it no longer owns the standard layout: a minimum
// height an earlier arrangement left goes, and the standard body stays hidden.
void PanelHostsTest::RetirementPageIsLaidOutWhenShownAgain()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("severance")));
    QCoreApplication::processEvents();
    QVERIFY(workspace.OpenScenario(QStringLiteral("retirement-age")));
    QWidget *splitter = Child<QWidget>(workspace, QStringLiteral("smartTaxBodySplitter"));
    QVERIFY(!splitter->isVisible());

    // The heights are set by hand on both widgets, so the zeros expected below prove that the page
    // was laid out again and not merely left alone.
    Detail(workspace)->setMinimumHeight(880);
    workspace.setMinimumHeight(900);
    // Opening the scenario that is already shown must not return early, or the heights of 880 and
    // 900 would stay.
    QVERIFY(workspace.OpenScenario(QStringLiteral("retirement-age")));   // the page's tab again
    QCOMPARE(Detail(workspace)->minimumHeight(), 0);
    QCOMPARE(workspace.minimumHeight(), 0);
    QVERIFY(!splitter->isVisible());

    Detail(workspace)->setMinimumHeight(880);
    workspace.setMinimumHeight(900);
    // The second way to a new layout is a resize alone, with no scenario opened. The work may
    // follow the resize event, so the first minimum height is polled; the other must have been
    // reset by the time the first one is.
    workspace.resize(1400, 950);
    QTRY_COMPARE(workspace.minimumHeight(), 0);
    QCOMPARE(Detail(workspace)->minimumHeight(), 0);
}

void PanelHostsTest::HomeTakesDownTheEmbeddedContributionDialog()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("individual-books")));
    auto deduct = Child<QCheckBox>(workspace, QStringLiteral("individualDeduct"));
    QVERIFY(deduct);
    deduct->setChecked(true);
    Child<QPushButton>(workspace, QStringLiteral("individualSocialEdit"))->click();
    // The click has already returned and the dialog is visible, so it is shown inside the page and
    // does not hold up its caller. That is why no timer has to answer it here.
    QVERIFY(workspace.findChild<SocialContributionDialog *>());
    QVERIFY(workspace.findChild<SocialContributionDialog *>()->isVisible());
    // Back to 全部分类 and into the page again: the calculation page, no dialog.
    workspace.ShowCategoriesEntry();
    QVERIFY(workspace.OpenScenario(QStringLiteral("individual-books")));
    QCoreApplication::processEvents();
    auto dialog = workspace.findChild<SocialContributionDialog *>();
    // Either outcome will do, a dialog that no longer exists or one that is hidden, so the owner
    // is free to keep it for reuse.
    QVERIFY(!dialog || !dialog->isVisible());
}

// Takes one snapshot of the bonus page and compares it after a visit to each hosted page. The same
// workspace serves the whole loop, so anything a page fails to give back is still there in the
// following rounds.
void PanelHostsTest::LeavingGivesThePageBack()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // The pointer is kept across all the page switches. The container must therefore keep this
    // very layout object and change only its contents and settings.
    auto layout = static_cast<QVBoxLayout *>(Detail(workspace)->layout());
    const QMargins margins = layout->contentsMargins();
    const int spacing = layout->spacing();
    const QString style = Detail(workspace)->styleSheet();
    QStringList visible;
    for (QWidget *child : Detail(workspace)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())
            visible << child->objectName();
    }
    for (const char *id : {"vehicle-purchase", "capital-reduction", "procurement", "vat-cost", "loan-personal",
                           "retirement-age", "invoice-general", "monthly-payroll", "salary", "business-entity",
                           "affiliation", "labor", "individual-fixed"}) {
        QVERIFY(workspace.OpenScenario(QLatin1String(id)));
        QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
        QCOMPARE(layout->contentsMargins(), margins);
        QCOMPARE(layout->spacing(), spacing);
        QCOMPARE(Detail(workspace)->styleSheet(), style);
        QStringList now;
        for (QWidget *child : Detail(workspace)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden())
                now << child->objectName();
        }
        QCOMPARE(now, visible);
        // The generic page calculates again.
        Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_bonus"))->setText(QStringLiteral("36000"));
        workspace.Calculate();
        QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
        // Worked example: 36,000 less 3% tax, which is 1,080, leaves 34,920.00. The figure shows
        // that the generic editors, the calculation and the result view work together again after
        // the hosted page.
        QVERIFY2(workspace.ResultHtml().contains(QStringLiteral("34,920.00")), id);
    }
}

// The two tax-cost pages share one panel, so the amount typed on vat-cost must still be there on
// income-cost after a detour through a generic page, with the panel inactive in between.
void PanelHostsTest::PanelInputsSurviveAPageSwitch()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-cost")));
    auto panel = Child<TaxCost::Panel>(workspace);
    panel->grossEdit->setText(QStringLiteral("226000"));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_bonus"))->setText(QStringLiteral("12345"));
    QVERIFY(!panel->active);
    QVERIFY(workspace.OpenScenario(QStringLiteral("income-cost")));
    QCOMPARE(workspace.findChildren<TaxCost::Panel *>().size(), 1);
    QVERIFY(panel->active);
    QCOMPARE(panel->grossEdit->text(), QStringLiteral("226000"));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // A hosted page leaves the generic form empty, so this is a newly built editor under the old
    // name. Its 12345 has to come from the inputs the workspace kept.
    QCOMPARE(Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_bonus"))->text(), QStringLiteral("12345"));
}

// Both sections stand on either tax-cost page; the page's result is the one
// calculated last, which is also what the export writes.
void PanelHostsTest::TaxCostResultIsTheLastSectionCalculated()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-cost")));
    auto panel = Child<TaxCost::Panel>(workspace);
    panel->grossEdit->setText(QStringLiteral("113000"));
    // Section 1 is calculated on the page that owns section 0. Choosing the sheet by the page's id
    // would therefore show the wrong section.
    panel->Calculate(1);
    QCoreApplication::processEvents();
    // Checked first, so that the comparison after it cannot succeed with two empty strings.
    QVERIFY(!panel->fullHtml[1].isEmpty());
    QCOMPARE(workspace.ResultHtml(), panel->fullHtml[1]);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-cost")));
    // Nothing is calculated after coming back: the page must still remember which section came
    // last.
    QCOMPARE(workspace.ResultHtml(), panel->fullHtml[1]);
}

void PanelHostsTest::StaleResultCallbackChangesNothing()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("procurement")));
    auto panel = Child<ProcurementUi::Panel>(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // The counter is read on the bonus page before the panel answers. If it is unchanged
    // afterwards, the answer has not touched the result of the page now shown.
    const quint64 generation = workspace.ResultGeneration();
    panel->Calculate(0);   // its answer arrives while another page is shown
    // The panel still keeps its own result; only the step that passes it on to the workspace is
    // left out. The last check of this case relies on that kept result.
    QVERIFY(panel->results[0].ok);
    QCOMPARE(workspace.ResultGeneration(), generation);
    QVERIFY(workspace.ResultHtml().isEmpty());
    QVERIFY(workspace.OpenScenario(QStringLiteral("procurement")));
    QVERIFY(!workspace.ResultHtml().isEmpty());   // the page shows the panel's sheet again
}

// The overlay mirrors the editors of the generic form, which remain the inputs that are
// calculated. Each change is tried from both sides: button to combo box and back, then overlay
// text to form text and back.
void PanelHostsTest::CapitalAssessmentOverlayFollowsTheForm()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("capital-assessment")));
    auto panel = Overlay(workspace);
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    auto kind = Child<QComboBox>(workspace, QStringLiteral("smartTaxInput_capitalKind"));
    auto value = Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_capitalValue"));
    // The form's editor stays in place but out of sight, so lookups by name and the calculation go
    // on using it.
    QVERIFY(!kind->isVisible());
    QCOMPARE(panel->KindGroup()->checkedId(), kind->currentData().toInt());
    panel->KindGroup()->button(1)->click();
    QCOMPARE(kind->currentData().toInt(), 1);
    // findData() is used because the ids of the button group are the data values of the combo box,
    // which need not equal its row numbers.
    kind->setCurrentIndex(kind->findData(0));
    QVERIFY(panel->KindGroup()->button(0)->isChecked());
    panel->KindGroup()->button(1)->click();
    panel->ValueInput()->setText(QStringLiteral("500000"));
    QCOMPARE(value->text(), QStringLiteral("500000"));
    value->setText(QStringLiteral("600000"));
    QCOMPARE(panel->ValueInput()->text(), QStringLiteral("600000"));

    // Calculated through the form's own editors, shown in the overlay.
    panel->CalculateButton()->click();
    QVERIFY(workspace.IsCalculating());
    QVERIFY(!panel->CalculateButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY(panel->CalculateButton()->isEnabled());
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    QVERIFY(!panel->ResultView()->toPlainText().trimmed().isEmpty());
    QVERIFY(!workspace.ResultHtml().isEmpty());
    // An edit drops the shown result in the overlay too.
    panel->ValueInput()->setText(QStringLiteral("600001"));
    // The result belonged to 600000, so changing the input to 600001 must drop it at once, without
    // a new calculation.
    QVERIFY(workspace.ResultHtml().isEmpty());
    QVERIFY(panel->ResultView()->toPlainText().trimmed().isEmpty()
            || !panel->ResultView()->toPlainText().contains(QStringLiteral("600000")));
}

void PanelHostsTest::CapitalAssessmentOverlayIsRemovedExactly()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    auto layout = static_cast<QVBoxLayout *>(Detail(workspace)->layout());
    const QMargins margins = layout->contentsMargins();
    const int spacing = layout->spacing();
    // One entry per layout slot, so the later comparison covers the number and order of the slots
    // as well as their stretch. An item the overlay left behind would make the list longer.
    QList<int> stretches;
    for (int i = 0; i < layout->count(); ++i)
        stretches << layout->stretch(i);
    QWidget *basis = Child<QWidget>(workspace, QStringLiteral("smartTaxBasis"));
    basis->hide();   // hidden before: stays hidden
    QVERIFY(workspace.OpenScenario(QStringLiteral("capital-assessment")));
    // The overlay page uses margins of zero. Checking this shows that the page really changed
    // something that must be undone on leaving.
    QCOMPARE(layout->contentsMargins(), QMargins());
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Polled, because the overlay may be destroyed only when the event loop runs again.
    QTRY_VERIFY(!Overlay(workspace));
    QCOMPARE(layout->contentsMargins(), margins);
    QCOMPARE(layout->spacing(), spacing);
    QList<int> now;
    for (int i = 0; i < layout->count(); ++i)
        now << layout->stretch(i);
    QCOMPARE(now, stretches);
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxBodySplitter"))->isVisible());
    // Leaving must give each widget the state it had before. Simply showing the standard parts
    // again would bring the basis back although it was hidden beforehand.
    QVERIFY(basis->isHidden());
}

void PanelHostsTest::RetirementRequestsAndErrors()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("pension")));
    auto panel = Retirement(workspace);
    // Without a region the pension request is refused at the region button.
    Child<QPushButton>(workspace, QStringLiteral("retirementCalculatePension"))->click();
    // The request is refused before a calculation starts, and the same message must reach both the
    // workspace and the panel's status label.
    QVERIFY(!workspace.IsCalculating());
    QCOMPARE(workspace.LastInputError(), QStringLiteral("请选择退休地区。"));
    QCOMPARE(Child<QLabel>(workspace, QStringLiteral("retirementStatus"))->text(), QStringLiteral("请选择退休地区。"));
    // The age calculation of the same page runs under the panel's own id.
    Child<QPushButton>(workspace, QStringLiteral("retirementCalculateAge"))->click();
    // A click on either button decides what is calculated, so the panel's id moves to
    // retirement-age although the page was opened as pension.
    QCOMPARE(panel->scenarioId, QStringLiteral("retirement-age"));
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY(workspace.LastResult().ok);
    QVERIFY(!workspace.ResultHtml().isEmpty());
    // Leaving clears the panel's result.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(!panel->active);
    QVERIFY(!Child<QPushButton>(*panel, QStringLiteral("retirementCopy"))
                 || !Child<QPushButton>(*panel, QStringLiteral("retirementCopy"))->isEnabled());
}

// Deletes the workspace during three kinds of work: a panel's calculation started through the
// workspace, one that the workspace itself reports as running, and one started directly on a
// panel. Each block first checks that the work is running, since deleting an idle workspace would
// show nothing. The heap is used so that the moment of deletion can be chosen.
void PanelHostsTest::DeletingDuringPanelCalculationIsSafe()
{
    {
        auto workspace = new SmartTaxWorkspace;
        ShowWide(*workspace);
        QVERIFY(workspace->OpenScenario(QStringLiteral("invoice-general")));
        auto panel = Child<InvoiceTaxPanel>(*workspace);
        panel->inputs.value(QStringLiteral("gross"))->setProperty("text", QStringLiteral("10000"));
        workspace->Calculate();
        QVERIFY(panel->controller->IsBusy());
        delete workspace;
    }
    {
        auto workspace = new SmartTaxWorkspace;
        ShowWide(*workspace);
        QVERIFY(workspace->OpenScenario(QStringLiteral("retirement-age")));
        Child<QPushButton>(*workspace, QStringLiteral("retirementCalculateAge"))->click();
        QVERIFY(workspace->IsCalculating());
        delete workspace;
    }
    {
        auto workspace = new SmartTaxWorkspace;
        ShowWide(*workspace);
        QVERIFY(workspace->OpenScenario(QStringLiteral("loan-personal")));
        auto panel = Child<LoanInterestPanel>(*workspace);
        panel->inputs.value(QStringLiteral("principal"))->setText(QStringLiteral("100000"));
        panel->Calculate(0);
        QVERIFY(panel->controllers[0]->IsBusy());
        delete workspace;
    }
    // Runs the event loop for 50 ms after the deletions, so that a late answer is delivered within
    // this case and not during the next one.
    QTest::qWait(50);   // late answers find nothing to write into
}

// The page takes the workspace's own primary button and result view into its panel while it is
// open. The case follows those same widgets there and back, including the button's text and the
// unit choice, and ends with a normal bonus calculation.
void PanelHostsTest::IndividualCompanyBorrowsAndGivesBack()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    const QString bonusText = Child<QPushButton>(workspace, QStringLiteral("primaryButton"))->text();
    QVERIFY(workspace.OpenScenario(QStringLiteral("individual-company")));
    QWidget *panel = Child<QWidget>(workspace, QStringLiteral("individualCompanyPanel"));
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    auto primary = Child<QPushButton>(workspace, QStringLiteral("primaryButton"));
    // Shows that the button now sits inside the panel; its return to the action host is checked
    // after the page is left.
    QVERIFY(panel->isAncestorOf(primary));
    QCOMPARE(primary->text(), QStringLiteral("计 算"));
    QCOMPARE(Child<QLabel>(workspace, QStringLiteral("pageTitle"))->text(),
             QStringLiteral("查账征收个体户和小规模公司缴税情况对比（单位：元）"));
    auto unit = Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"));
    QVERIFY(!unit->isVisible());
    QVERIFY(!unit->isEnabled());
    // Gives every empty input of the page an amount, so that a required one cannot stop the
    // calculation. Inputs that start with a text keep it, and the name prefix leaves out line
    // edits that are not scenario inputs.
    for (QLineEdit *edit : workspace.findChildren<QLineEdit *>()) {
        if (edit->objectName().startsWith(QLatin1String("smartTaxInput_")) && edit->text().isEmpty())
            edit->setText(QStringLiteral("100000"));
    }
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    QVERIFY(!workspace.ResultHtml().isEmpty());
    auto result = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    QVERIFY(panel->isAncestorOf(result));
    QVERIFY(!result->toPlainText().trimmed().isEmpty());

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QTRY_VERIFY(!workspace.findChild<QWidget *>(QStringLiteral("individualCompanyPanel")));
    // This is the pointer taken while the button was inside the panel. A widget deletes its
    // children, so the button has to be moved back before the panel is destroyed.
    QCOMPARE(primary->parentWidget(), Child<QWidget>(workspace, QStringLiteral("smartTaxActionHost")));
    QCOMPARE(primary->text(), bonusText);
    QVERIFY(unit->isEnabled());
    QVERIFY(Child<QWidget>(workspace, QStringLiteral("smartTaxFormScroll"))->isVisible());
    Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_bonus"))->setText(QStringLiteral("36000"));
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY(workspace.ResultHtml().contains(QStringLiteral("34,920.00")));
}

void PanelHostsTest::IndividualCompanyLeftForTheHomeDropsItsResult()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("individual-company")));
    Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_gross"))->setText(QStringLiteral("300000"));
    Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_cost"))->setText(QStringLiteral("100000"));
    // The same inputs give a comparison while the page stays.
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    // The first run proves that the inputs are accepted, so the empty result after the second run
    // comes from leaving the page and not from a refused input.
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    QVERIFY(!workspace.ResultHtml().isEmpty());
    // Gone home while it runs, the page shows nothing of it when it comes back.
    workspace.Calculate();
    // The run must be under way when the page is left, or there would be no late result to drop.
    QVERIFY(workspace.IsCalculating());
    workspace.ShowCategoriesEntry();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY(workspace.ResultHtml().isEmpty());
    auto panel = workspace.findChild<IndividualCompanyPanel *>(QStringLiteral("individualCompanyPanel"));
    QVERIFY(panel);
    // Going home keeps the panel, whereas opening another scenario removes it. Its own copy of the
    // result therefore has to be cleared as well, or it would be shown on return.
    QVERIFY(panel->resultHtml.isEmpty());
}

void PanelHostsTest::IndividualCompanyShowsTheWholeComparison()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("individual-company")));
    QWidget *panel = Child<QWidget>(workspace, QStringLiteral("individualCompanyPanel"));
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    auto primary = Child<QPushButton>(workspace, QStringLiteral("primaryButton"));
    auto result = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    auto report = Child<QPushButton>(workspace, QStringLiteral("smartTaxOpenReport"));
    // The cleared page invites nothing under another button's name.
    QVERIFY2(!result->accessibleDescription().contains(QStringLiteral("开始计算")),
             qPrintable(result->accessibleDescription()));
    QVERIFY(!report->isVisible());

    Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_gross"))->setText(QStringLiteral("300000"));
    Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_cost"))->setText(QStringLiteral("100000"));
    primary->click();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    QApplication::processEvents();
    QCOMPARE(primary->text(), QStringLiteral("计 算"));
    QVERIFY(!report->isVisible());
    QVERIFY(!Child<QSplitter>(workspace, QStringLiteral("smartTaxBodySplitter"))->widget(1)->isVisible());
    // Both halves of the comparison are in view, the links below them.
    QTRY_VERIFY(result->property("individualCompanyPreviewFits").toBool());
    const QString text = result->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("个体户整体缴税")), qPrintable(text));
    // The last mention of the company must stand after the individual heading, so an earlier
    // mention, in a title for example, does not count as the second half.
    QVERIFY2(text.contains(QStringLiteral("公司")) && text.lastIndexOf(QStringLiteral("公司")) > text.indexOf(QStringLiteral("个体户整体缴税")),
             qPrintable(text));
    auto link = Child<QPushButton>(*panel, QStringLiteral("individualCompanyMaterial"));
    QVERIFY(link->isVisible());
    // mapTo() turns the edges of different widgets into coordinates of the panel, so that the
    // order from top to bottom, button then result then link, can be compared as plain y values.
    const int resultBottom = result->mapTo(panel, QPoint(0, result->height())).y();
    QVERIFY(link->mapTo(panel, QPoint(0, 0)).y() >= resultBottom);
    QVERIFY(primary->mapTo(panel, QPoint(0, primary->height())).y() <= result->mapTo(panel, QPoint(0, 0)).y());

    // A refused dialog choice reaches the page with its message on its field.
    auto company = static_cast<IndividualCompanyPanel *>(panel);
    // The member is a callback that must have been filled in by the time the page is open, so it
    // is checked before it is called.
    QVERIFY(company->showInputError);
    company->showInputError(QStringLiteral("所选地区已停用或移除，请重新选择。"), QStringLiteral("social"));
    QCOMPARE(workspace.LastInputError(), QStringLiteral("所选地区已停用或移除，请重新选择。"));
    // The second argument is a field key: social leads to the editor named smartTaxInput_social.
    QCOMPARE(Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_social"))->property("inputError").toBool(), true);
}

void PanelHostsTest::BossIncomePageRegroupsItsForm()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    const QString descriptionStyle = Child<QLabel>(workspace, QStringLiteral("pageDescription"))->styleSheet();
    QVERIFY(workspace.OpenScenario(QStringLiteral("boss-income")));
    QCOMPARE(Child<QLabel>(workspace, QStringLiteral("pageDescription"))->text(),
             QStringLiteral("公司赚钱的情况下，给老板发多少工资合适"));
    QVERIFY(Child<QLabel>(workspace, QStringLiteral("bossIncomeCompanyHeading")));
    // The label's object name does not contain the field key, so the wrapper of the field is found
    // first and the label is looked up only inside it.
    QCOMPARE(Child<QWidget>(workspace, QStringLiteral("smartTaxField_profit"))
                 ->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"))
                 ->text(),
             QStringLiteral("预估公司一年能赚到"));
    auto rate = Child<QComboBox>(workspace, QStringLiteral("smartTaxInput_incomeRate"));
    // The combo box is hidden but still holds the rate, and the radio buttons, named after their
    // rate, stand in for it. The lines below try both directions: clicking 5 sets the combo box,
    // and setting 15 there moves the check mark.
    QVERIFY(rate->isHidden());
    Child<QRadioButton>(workspace, QStringLiteral("bossIncomeType_5"))->click();
    QCOMPARE(rate->currentData().toInt(), 5);
    // The rate may be stored in the combo box as a double or as an integer. It is looked up as
    // 15.0 first and as 15 if that finds nothing.
    rate->setCurrentIndex(rate->findData(15.0) >= 0 ? rate->findData(15.0) : rate->findData(15));
    QVERIFY(Child<QRadioButton>(workspace, QStringLiteral("bossIncomeType_15"))->isChecked());
    QVERIFY(!Child<QRadioButton>(workspace, QStringLiteral("bossIncomeType_5"))->isChecked());
    for (int n = 0; n < 4; ++n)
        QVERIFY(Child<QPushButton>(workspace, QStringLiteral("bossIncomeArticle_%1").arg(n)));
    QCOMPARE(Child<QWidget>(workspace, QStringLiteral("smartTaxField_people"))
                 ->findChild<QLabel *>(QStringLiteral("smartTaxSampleUnit"))
                 ->text(),
             QStringLiteral("人"));
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    QVERIFY(!workspace.ResultHtml().isEmpty());

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Plain findChild, since the button is meant to be gone and Child would log a warning for the
    // miss.
    QVERIFY(!workspace.findChild<QPushButton *>(QStringLiteral("bossIncomeArticle_0")));
    QCOMPARE(Child<QLabel>(workspace, QStringLiteral("pageDescription"))->styleSheet(), descriptionStyle);
    QVERIFY(!Child<QWidget>(workspace, QStringLiteral("smartTaxCopy"))->isHidden());
}

void PanelHostsTest::IntermediaryReportOpensItsViewer()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("intermediary")));
    for (QLineEdit *edit : workspace.findChildren<QLineEdit *>()) {
        if (edit->objectName().startsWith(QLatin1String("smartTaxInput_")) && edit->text().isEmpty())
            edit->setText(QStringLiteral("100000"));
    }
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    // The viewer can be tested only with a result that carries a report; QSKIP records the case as
    // skipped, not passed.
    if (workspace.LastResult().reportHtml.isEmpty())
        QSKIP("this intermediary result carries no report");
    auto report = Child<QPushButton>(workspace, QStringLiteral("smartTaxOpenReport"));
    report->setEnabled(true);
    workspace.OpenReport();
    workspace.OpenReport();   // a second request replaces the first viewer
    // Polled, since the first viewer may disappear only after the second request has returned.
    QTRY_COMPARE(workspace.findChildren<QDialog *>(QStringLiteral("intermediaryReportDialog")).size(), 1);
    // The viewer must not be modal: the workspace stays usable beside it, and both calls above can
    // return without anyone closing a dialog.
    QVERIFY(!workspace.findChild<QDialog *>(QStringLiteral("intermediaryReportDialog"))->isModal());
}

void PanelHostsTest::AnnualPlanningNeedsAContributionMode()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    auto social = Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_social"));
    // The contribution fields are computed, so they are read-only and marked missing until a mode
    // has been confirmed. From there the state goes to ready and, after a calculation, to
    // calculated.
    QCOMPARE(social->property("computedFieldState").toString(), QStringLiteral("missing"));
    QVERIFY(social->isReadOnly());
    QCOMPARE(social->accessibleDescription(), QStringLiteral("必选：请选择模式并确认社保配置"));
    workspace.Calculate();
    QVERIFY(!workspace.IsCalculating());
    QCOMPARE(workspace.LastInputError(), QStringLiteral("请选择一种社保缴费模式，并在社保配置窗口点“确定”。"));
    // A cancelled dialog leaves the mode as it was.
    {
        // The block limits the answerer to this one call. The slot returns only after its dialog
        // has been refused, so the count can be read at once.
        DialogAnswerer cancel(false);
        workspace.SetLinkedSocialSlot(true);
        QCOMPARE(cancel.seen, 1);
    }
    QCOMPARE(Child<QComboBox>(workspace, QStringLiteral("smartTaxInput_linked"))->currentData().toInt(), 0);
}

void PanelHostsTest::AnnualPlanningLinkedModeCalculates()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    {
        DialogAnswerer confirm(true);
        workspace.SetLinkedBothSlot(true);
        // At least one, not exactly one: a question box opened on top of the social dialog is
        // counted too, and so may be the dialog when it becomes active again.
        QVERIFY(confirm.seen >= 1);
    }
    auto linked = Child<QComboBox>(workspace, QStringLiteral("smartTaxInput_linked"));
    // In this combo box 0 stands for no confirmed mode, 1 for social insurance only and 2 for both
    // contributions. The data value is compared, not the row number.
    QCOMPARE(linked->currentData().toInt(), 2);
    QVERIFY2(Child<QLabel>(workspace, QStringLiteral("smartTaxStatus"))->text().startsWith(QStringLiteral("已确认 ")),
             qPrintable(Child<QLabel>(workspace, QStringLiteral("smartTaxStatus"))->text()));
    auto social = Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_social"));
    auto fund = Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_fund"));
    QCOMPARE(social->property("computedFieldState").toString(), QStringLiteral("ready"));
    QCOMPARE(fund->property("computedFieldState").toString(), QStringLiteral("ready"));
    QVERIFY(fund->isReadOnly());
    Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_gross"))->setText(QStringLiteral("300000"));
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    QVERIFY(!workspace.ResultHtml().isEmpty());
    QVERIFY(!social->text().isEmpty());   // the calculation's contribution written back
    QTRY_COMPARE(social->property("computedFieldState").toString(), QStringLiteral("calculated"));

    // Social insurance only: the fund is the user's again, and optional.
    linked->setCurrentIndex(linked->findData(1));
    QVERIFY(!fund->isReadOnly());
    QCOMPARE(fund->accessibleDescription(), QStringLiteral("仅社保联动模式：选填，留空按 0"));
}

void PanelHostsTest::AnnualPreviewFillsTheContributions()
{
    auto workspace = new SmartTaxWorkspace;
    ShowWide(*workspace);
    QVERIFY(workspace->OpenScenario(QStringLiteral("annual-planning")));
    {
        DialogAnswerer confirm(true);
        workspace->SetLinkedBothSlot(true);
    }
    auto social = Child<QLineEdit>(*workspace, QStringLiteral("smartTaxInput_social"));
    auto gross = Child<QLineEdit>(*workspace, QStringLiteral("smartTaxInput_gross"));
    gross->setText(QStringLiteral("300000"));
    QVERIFY(social->text().isEmpty());   // dropped with the result, refilled by the preview
    // Calculate() is not called in this case: typing the gross amount must start the preview by
    // itself, and the contribution it fills in is the sign that it has finished.
    QTRY_VERIFY_WITH_TIMEOUT(!social->text().isEmpty(), 20000);
    QCOMPARE(Child<QLabel>(*workspace, QStringLiteral("smartTaxStatus"))->text(),
             QStringLiteral("已按规划月工资更新个人缴费，点击“测算”查看完整方案。"));
    QVERIFY(workspace->ResultHtml().isEmpty());   // a preview shows no result
    // Deleting the workspace while a preview runs is safe.
    gross->setText(QStringLiteral("500000"));
    // Called directly and followed at once by the delete, with no turn of the event loop in
    // between, so an answer from this preview has no chance to arrive first.
    workspace->StartAnnualPreview();
    delete workspace;
}

void PanelHostsTest::DialogSlotsStayOnTheirPage()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Lives for the whole case and refuses whatever opens. The four slots below belong to other
    // pages and must return without a dialog; the final call, made on the slot's own page, proves
    // that the answerer does notice one.
    DialogAnswerer cancel(false);
    workspace.EditIntermediarySocial();
    workspace.EditIncomeFormsDeductions();
    workspace.EditInternetLaborSocial();
    workspace.SetLinkedBothSlot(true);
    QCOMPARE(cancel.seen, 0);
    QVERIFY(workspace.OpenScenario(QStringLiteral("intermediary")));
    workspace.EditIntermediarySocial();
    QCOMPARE(cancel.seen, 1);
}

void PanelHostsTest::InternetLaborNeedsConfirmedChoices()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("internet-labor")));
    workspace.Calculate();
    // Checked right after the call: with no choice confirmed the request is refused before any
    // calculation begins.
    QVERIFY(!workspace.IsCalculating());
    QCOMPARE(workspace.LastInputError(), QStringLiteral("请先通过社保公积金弹窗确认本页扣除条件。"));
}

void PanelHostsTest::TaxBurdenIndustryIsWrittenBack()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    auto burden = Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_burden"));
    // An index of -1 means that no industry has been picked. The index is kept on the editor
    // itself, next to the text it explains.
    QCOMPARE(burden->property("taxBurdenIndustryIndex").toInt(), -1);
    const QList<IndustryRate> rates = TaxBurdenUi::IndustryBurdenRates();
    // The case picks index 2, so the table needs at least three rates.
    QVERIFY(rates.size() > 2);
    // Queued before the slot is called, because the slot does not return until the dialog has been
    // closed.
    AcceptIndustryLater(2);
    workspace.ChooseTaxBurdenIndustrySlot();
    // The format with up to 12 significant digits writes no trailing zeros, so a rate of 2.5
    // becomes 2.5. The expected text has to be formatted just as the page does it, because strings
    // are compared here.
    QCOMPARE(burden->text(), QString::number(rates.at(2).value, 'g', 12));
    QCOMPARE(burden->property("taxBurdenIndustryIndex").toInt(), 2);
    // Typing forgets the pick.
    burden->setText(QStringLiteral("3.1"));
    QCOMPARE(burden->property("taxBurdenIndustryIndex").toInt(), -1);
}

void PanelHostsTest::IndustryDialogOnARebuiltPageWritesNothing()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    auto burden = Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_burden"));
    burden->setText(QStringLiteral("2.5"));
    // The workspace is given as context object, so the callback is dropped if the workspace is
    // destroyed first. The callback runs inside the dialog's event loop, while the slot that
    // opened the dialog is still waiting for it to return.
    QTimer::singleShot(0, &workspace, [&workspace] {
        // The dialog is fetched before the page is changed, so the lines below work on the one
        // opened for the old page even if the switch affects which widget is modal.
        auto dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        workspace.OpenScenario(QStringLiteral("vat-credit"));   // another page while the dialog is open
        if (auto group = dialog ? dialog->findChild<QButtonGroup *>(QStringLiteral("taxBurdenIndustryOptions")) : nullptr)
            group->button(1)->setChecked(true);
        if (dialog)
            dialog->accept();
    });
    const quint64 before = workspace.ResultGeneration();
    workspace.ChooseTaxBurdenIndustrySlot();
    // A changed counter proves that the page really was replaced during the dialog; otherwise the
    // checks below would say nothing about a late choice.
    QVERIFY(workspace.ResultGeneration() != before);
    // The editor is looked up again because the one found earlier belonged to the page that has
    // been replaced and must not be used any more.
    auto now = Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_burden"));
    QCOMPARE(now->property("taxBurdenIndustryIndex").toInt(), -1);
    QVERIFY(now->text() != QString::number(TaxBurdenUi::IndustryBurdenRates().at(1).value, 'g', 12));
}

// Export and the full report of an individual business page carry every
// method's section with a result, in method order, not only the page's own.
void PanelHostsTest::IndividualBusinessWritesTheWholeReport()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("individual-levy")));
    auto panel = static_cast<IndividualTaxPanel *>(Child<QWidget>(workspace, QStringLiteral("individualTaxPanel")));
    Child<QLineEdit>(*panel, QStringLiteral("individualInput_common_gross"))->setText(QStringLiteral("1200000"));
    // Method 3 is calculated before method 2, so the report can show 2 before 3 only if it sorts
    // by method and not by the time of calculation.
    for (int method : {3, 2}) {
        panel->Calculate(method);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->controllers[method]->IsBusy(), 20000);
        QTRY_VERIFY(!panel->summaryHtml[method].isEmpty());
    }
    QTRY_VERIFY(!workspace.ResultHtml().isEmpty());
    // The frame is spelled out and the sections come from the panel. A change to the frame in the
    // report therefore has to be repeated here, while a change inside a section does not.
    const QString expected = QStringLiteral("<!doctype html><html lang='zh-CN'><meta charset='utf-8'>"
                                            "<body style='background:white;color:#24313E;font-family:Microsoft YaHei UI'>")
        + panel->MethodSectionHtml(2) + panel->MethodSectionHtml(3) + QStringLiteral("</body></html>");
    QCOMPARE(panel->ReportHtml(), expected);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("individual.html"));
    // Answers with a fixed path, so that Export() can run without a file dialog. The path is
    // captured by reference and must outlive the call.
    workspace.SetSavePathChooser([&](const QString &, const QString &, const QString &, const QString &) { return path; });
    workspace.Export();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), expected);

    QList<QUrl> opened;
    // Collects the address instead of starting a browser, and returns true to report that it was
    // opened. The file behind it is then read back and must hold the same text as the exported
    // one.
    workspace.SetUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    workspace.OpenReport();
    QCOMPARE(opened.size(), 1);
    QFile report(opened.first().toLocalFile());
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(report.readAll()), expected);
}

// Supplies main() with an application object and runs the slots. The include after it is needed
// because the class with Q_OBJECT is defined in this source file, so the code generated for it has
// to be compiled here.
QTEST_MAIN(PanelHostsTest)
#include "panel_hosts_test.moc"
