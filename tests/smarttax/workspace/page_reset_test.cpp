/*
 * Drives complete workspaces through OpenScenario() and Reset() and checks what a reset clears,
 * what it keeps and whether it asks first. Message boxes and region dialogs open while Reset() or
 * click() is still running, so a timer started beforehand has to answer them from inside that
 * call. Each test builds its own workspace; only the environment set in initTestCase() is common
 * to them. Widgets are looked up again by name after a reset that may have rebuilt the page.
 */
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/payroll/monthly_payroll_panel.h"
#include "smarttax/payroll/social_contribution_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// 重置 on a page: the panel pages reset in their panel, every other page is
// rebuilt from its defaults after one question.
class PageResetTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void SalaryPanelResetsWithoutARebuild();
    void SalaryWithAResultAsksFirst();
    void MonthlyPayrollEmptiesItsTable();
    void RebuiltPageStartsInYuanAtItsFirstInput();
    void DecliningKeepsEverything();
    void PlanningPagesForgetTheirRegion_data();
    void PlanningPagesForgetTheirRegion();
    void ResetOfTheFormsPageKeepsTheIntermediaryRegion();
};

namespace {

// Records every question box and answers it.
class Questions : public QObject
{
public:
    // Polls from construction to destruction, so it has to exist before the call that may open a
    // box.
    explicit Questions(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // The same box can still be up at the next tick and must not be counted twice. The
            // QPointer clears itself when a box is destroyed, so a later box at the same address
            // counts as new.
            if (!box || box == m_last)
                return;
            m_last = box;
            texts << box->text();
            // button() gives null when the box does not offer this answer; the text is then
            // recorded but the box stays open.
            if (QAbstractButton *button = box->button(m_answer))
                button->click();
        });
        m_timer.start();
    }
    // In the order the boxes appeared; empty means that nothing was asked.
    QStringList texts;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// Builds the object name from the key, "bonus" giving "smartTaxInput_bonus", and returns null when
// the current page has no such input.
QLineEdit *Input(QWidget &workspace, const char *key)
{
    return workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + QLatin1String(key));
}

}   // namespace

void PageResetTest::initTestCase()
{
    qputenv("QRX_REDUCE_MOTION", "1");
    // The social-insurance regions the program ships.
    const QString regions = QFINDTESTDATA("../../../resources/smarttax/social-contribution/regions.json");
    // QFINDTESTDATA gives an empty string when the file is not found. A failure in initTestCase()
    // makes Qt Test leave out the test functions, so none runs without its regions.
    QVERIFY(!regions.isEmpty());
    qputenv("QRX_SOCIAL_CONTRIBUTION_DATA", QFile::encodeName(regions));
}

void PageResetTest::SalaryPanelResetsWithoutARebuild()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("salary")));
    // Becomes null if the panel is destroyed, so the comparison after the reset fails for a
    // rebuilt panel as well as for a missing one.
    QPointer<QWidget> panel = workspace.findChild<QWidget *>(QStringLiteral("salaryMeasurementPanel"));
    QVERIFY(panel);
    QLineEdit *salary = Input(workspace, "salary");
    QVERIFY(salary);
    // The default is read from the page and not written down here, so the test holds whatever it
    // is.
    const QString before = salary->text();
    salary->setText(QStringLiteral("23456"));
    Questions questions(QMessageBox::No);
    workspace.Reset();
    QVERIFY(questions.texts.isEmpty());   // nothing calculated: nothing to lose
    QCOMPARE(workspace.findChild<QWidget *>(QStringLiteral("salaryMeasurementPanel")), panel.data());
    QCOMPARE(Input(workspace, "salary")->text(), before);
    QCOMPARE(workspace.CurrentUnit(), 0);
}

void PageResetTest::SalaryWithAResultAsksFirst()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("salary")));
    Input(workspace, "salary")->setText(QStringLiteral("20000"));
    workspace.Calculate();
    // The result may arrive after Calculate() has returned, so this waits. Its presence is what
    // makes Reset() ask, unlike in the test above, where only an input had changed.
    QTRY_VERIFY(!workspace.ResultHtml().isEmpty());
    {
        // The block ends this object before the next one starts; two alive at once would both
        // answer the second box, one with No and one with Yes.
        Questions questions(QMessageBox::No);
        workspace.Reset();
        QCOMPARE(questions.texts, QStringList {QStringLiteral("清除本页输入和计算结果？")});
    }
    QCOMPARE(Input(workspace, "salary")->text(), QStringLiteral("20000"));
    Questions questions(QMessageBox::Yes);
    workspace.Reset();
    QCOMPARE(questions.texts.size(), 1);
    QVERIFY(Input(workspace, "salary")->text() != QStringLiteral("20000"));
}

void PageResetTest::MonthlyPayrollEmptiesItsTable()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("monthly-payroll")));
    auto table = workspace.findChild<QTableWidget *>(QStringLiteral("monthlyEmployeeTable"));
    QVERIFY(table);
    auto panel = workspace.findChild<smarttax::MonthlyPayrollPanel *>(QStringLiteral("monthlyPayrollPanel"));
    QVERIFY(panel);
    panel->AddEmployee();
    // Found before the reset and read after it, which works because this page resets inside its
    // panel and keeps its widgets.
    auto status = workspace.findChild<QLabel *>(QStringLiteral("monthlyStatus"));
    workspace.Reset();
    QCOMPARE(status->text(), QStringLiteral("已清空以上内容。"));
}

void PageResetTest::RebuiltPageStartsInYuanAtItsFirstInput()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowActive(&workspace));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    auto unit = workspace.findChild<QComboBox *>(QStringLiteral("smartTaxUnit"));
    // Moves away from index 0, so that the return to it after the reset can be seen.
    unit->setCurrentIndex(1);
    QCOMPARE(workspace.CurrentUnit(), 1);
    Input(workspace, "bonus")->setText(QStringLiteral("3.6"));
    Questions questions(QMessageBox::Yes);
    workspace.Reset();
    // Nothing was calculated here: a page that is rebuilt asks even when there is no result to
    // lose.
    QCOMPARE(questions.texts, QStringList {QStringLiteral("恢复本场景的原始默认值？当前未保存的输入将清除。")});
    QCOMPARE(workspace.CurrentUnit(), 0);
    // The combo box was found before the reset, so it has to outlive the rebuilt page. What it
    // shows must agree with CurrentUnit().
    QCOMPARE(unit->currentIndex(), 0);
    QVERIFY(Input(workspace, "bonus")->text().isEmpty() || Input(workspace, "bonus")->text() != QStringLiteral("3.6"));
    // The keyboard starts at the page's first input, in key order.
    QCOMPARE(workspace.focusWidget(), Input(workspace, "bonus"));
}

void PageResetTest::DecliningKeepsEverything()
{
    SmartTaxWorkspace workspace;
    // The workspace is not shown in this test; the question comes all the same.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    Input(workspace, "bonus")->setText(QStringLiteral("36000"));
    Questions questions(QMessageBox::No);
    workspace.Reset();
    QCOMPARE(questions.texts.size(), 1);
    QCOMPARE(Input(workspace, "bonus")->text(), QStringLiteral("36000"));
}

void PageResetTest::PlanningPagesForgetTheirRegion_data()
{
    QTest::addColumn<QString>("id");
    for (const char *id : {"annual-planning", "people-planning", "internet-labor"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

// The region confirmed on a planning page is offered again until 重置 drops
// it; the dialog then opens on the first region, as on a fresh page.
void PageResetTest::PlanningPagesForgetTheirRegion()
{
    QFETCH(QString, id);
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QVERIFY(workspace.OpenScenario(id));
    auto social = workspace.findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_social"));
    QVERIFY(social);
    // The region each opening of the dialog starts on; the first opening
    // picks the second region and confirms it.
    QStringList openedOn;
    QTimer answer;
    answer.setInterval(10);
    QPointer<QWidget> answered;
    // Runs in the dialog's own event loop while click() waits. The region is read before anything
    // is selected, so it is the one the dialog opened on.
    connect(&answer, &QTimer::timeout, [&] {
        auto dialog = qobject_cast<smarttax::SocialContributionDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == answered)
            return;
        answered = dialog;
        openedOn << dialog->Choice().regionId;
        if (openedOn.size() == 1) {
            dialog->SelectRegion(1);
            dialog->ConfirmClicked();
        } else {
            // Later openings only look: rejecting leaves the remembered region as it was.
            dialog->reject();
        }
    });
    answer.start();
    social->click();
    QCOMPARE(openedOn.size(), 1);
    QList<smarttax::SocialContributionChoice> regions;
    QVERIFY(smarttax::LoadSocialRegions(regions, nullptr));
    QVERIFY(regions.size() > 1);
    // If the dialog had opened on the second region by itself, finding it there again would not
    // show that the choice was kept.
    QVERIFY(openedOn.first() != regions.at(1).regionId);
    social->click();
    // value() gives an empty string, and so a plain failure, if the second click opened no dialog.
    QCOMPARE(openedOn.value(1), regions.at(1).regionId);   // kept while the page lives

    // Works side by side with the other timer: each casts the modal widget to its own type and
    // ignores the rest.
    Questions questions(QMessageBox::Yes);
    workspace.Reset();
    QCOMPARE(workspace.CurrentScenarioId(), id);
    social = workspace.findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_social"));
    QVERIFY(social);
    social->click();
    QCOMPARE(openedOn.size(), 3);
    // The three openings were on some region other than the second, then on the confirmed second,
    // and now on the first.
    QCOMPARE(openedOn.at(2), regions.first().regionId);
}

// The region confirmed on the intermediary page outlives 重置 on the
// income-forms page (that page's own choice goes with any change of its
// amounts, so it is not kept across pages).
void PageResetTest::ResetOfTheFormsPageKeepsTheIntermediaryRegion()
{
    const QString configured = QStringLiteral("intermediary");
    const QString reset = QStringLiteral("income-forms");
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QStringList openedOn;
    QTimer answer;
    answer.setInterval(10);
    QPointer<QWidget> answered;
    connect(&answer, &QTimer::timeout, [&] {
        auto dialog = qobject_cast<smarttax::SocialContributionDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == answered)
            return;
        answered = dialog;
        openedOn << dialog->Choice().regionId;
        if (openedOn.size() == 1) {
            dialog->SelectRegion(1);
            dialog->ConfirmClicked();
        } else {
            dialog->reject();
        }
    });
    answer.start();
    // QVERIFY inside a lambda returns from the lambda alone and the test goes on; the checks on
    // openedOn.size() after each call stop it when no dialog came up.
    const auto openDialog = [&workspace] {
        auto social = workspace.findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_social"));
        QVERIFY(social);
        social->click();
    };
    QVERIFY(workspace.OpenScenario(configured));
    openDialog();
    QCOMPARE(openedOn.size(), 1);
    QList<smarttax::SocialContributionChoice> regions;
    QVERIFY(smarttax::LoadSocialRegions(regions, nullptr));
    QVERIFY(regions.size() > 1);

    QVERIFY(workspace.OpenScenario(reset));
    {
        // Answers Yes, so the income-forms page really is reset before the intermediary page is
        // opened again.
        Questions questions(QMessageBox::Yes);
        workspace.Reset();
    }
    QCOMPARE(workspace.CurrentScenarioId(), reset);
    QVERIFY(workspace.OpenScenario(configured));
    openDialog();
    // Two and not three, because no dialog was opened on the income-forms page. The second opening
    // must start on the region confirmed in the first.
    QCOMPARE(openedOn.size(), 2);
    QCOMPARE(openedOn.at(1), regions.at(1).regionId);
}

QTEST_MAIN(PageResetTest)
#include "page_reset_test.moc"
