#include "library/content/published_content_registry.h"
#include "tests/support/dated_data.h"
#include "scenario_form.h"
#include "smarttax/panels/transactions/vehicle_rental_panel.h"
#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/payroll/social_contribution_dialog.h"
#include "tests/support/scoped_environment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace smarttax;

namespace {

struct RentalPage : ScenarioForm {
    VehicleRentalPanel *panel = nullptr;
    RentalPage() : ScenarioForm(QStringLiteral("vehicle-rental"))
    {
        panel = new VehicleRentalPanel(editors, &page);
        pageLayout->addWidget(panel);
    }
    QCheckBox *Check(const char *key) const
    {
        return panel->findChild<QCheckBox *>(QStringLiteral("vehicleRental_") + QLatin1String(key));
    }
    // No agreement, owner employed: the wages button applies.
    void AskForWages() const
    {
        Check("agreement")->setChecked(false);
        Check("employee")->setChecked(true);
    }
};

QLineEdit *WageEdit(QDialog *dialog, const char *key)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("vehicleRentalWage_") + QLatin1String(key));
}

QPushButton *DialogButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

// Runs step on the modal dialog that the next exec() opens.
template<typename Dialog> void OnNextModal(std::function<void(Dialog *)> step)
{
    QTimer::singleShot(0, [step] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        step(dialog);
    });
}

void AnswerNextQuestion(QMessageBox::StandardButton answer)
{
    OnNextModal<QMessageBox>([answer](QMessageBox *box) { box->button(answer)->click(); });
}

}   // namespace

class VehicleRentalPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildsAroundTheWorkspaceEditors();
    void wagesButtonFollowsTheChoices();
    void refusedWages_data();
    void refusedWages();
    void acceptedWagesReachTheForm();
    void estimatesThroughTheRealDialogs();
    void cancelKeepsEverything();
    void unavailableOrDestroyedPanel();
    void restyle_data();
    void restyle();
    void engineResultRestyled();

private:
    QTemporaryDir m_dir;
    ScopedEnvironment m_env;
};

void VehicleRentalPanelTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Settings of this process only, so no saved social default of another test applies.
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
    m_env.Set("QRX_SOCIAL_CONTRIBUTION_DATA",
              QByteArray(QRX_SOURCE_ROOT "/resources/smarttax/social-contribution/regions.json"));
    // The shipped rules, for this year: the rules count only in their own year.
    const QString rules = WriteDataForYear(QStringLiteral(QRX_SOURCE_ROOT "/resources/smarttax/deduction-items/rules.json"),
                                           m_dir.path(), PublishedContentRegistry::Current()->asOf.year());
    QVERIFY(!rules.isEmpty());
    m_env.Set("QRX_DEDUCTION_RULES_DATA", rules.toLocal8Bit());
}

void VehicleRentalPanelTest::buildsAroundTheWorkspaceEditors()
{
    RentalPage form;
    VehicleRentalPanel &panel = *form.panel;
    QCOMPARE(panel.objectName(), QStringLiteral("vehicleRentalPanel"));
    QVERIFY(panel.styleSheet().startsWith(QStringLiteral("QWidget#vehicleRentalPanel{background:transparent;}")));
    auto *heading = panel.findChild<QLabel *>(QStringLiteral("vehicleRentalHeading"));
    QCOMPARE(heading->text(), QStringLiteral("个人将车辆租给公司使用，每月收取月租金，要缴哪些税？"));
    QCOMPARE(heading->alignment(), Qt::AlignCenter);
    for (auto it = form.editors.cbegin(); it != form.editors.cend(); ++it) {
        QCOMPARE(it.value()->parentWidget(), &panel);
        const bool shown = QStringList {"rent", "months", "region"}.contains(it.key());
        QCOMPARE(it.value()->isHidden(), !shown);
    }
    QCOMPARE(form.editors.value(QStringLiteral("rent"))->height(), 30);
    QCOMPARE(form.editors.value(QStringLiteral("region"))->size(), QSize(130, 30));
    auto *grid = panel.findChild<QGridLayout *>();
    QCOMPARE(grid->itemAtPosition(0, 1)->widget(), form.editors.value(QStringLiteral("rent")));
    QCOMPARE(grid->itemAtPosition(0, 5)->widget(), form.editors.value(QStringLiteral("months")));
    QCOMPARE(qobject_cast<QLabel *>(grid->itemAtPosition(0, 4)->widget())->text(), QStringLiteral("月租金支付周期"));
    QCOMPARE(qobject_cast<QLabel *>(grid->itemAtPosition(0, 6)->widget())->text(), QStringLiteral("月"));
    QCOMPARE(qobject_cast<QLabel *>(grid->itemAtPosition(0, 0)->widget())->buddy(),
             form.editors.value(QStringLiteral("rent")));

    // The catalogue defaults: signed, outside person.
    QVERIFY(form.Check("agreement")->isChecked());
    QVERIFY(!form.Check("employee")->isChecked());
    QCOMPARE(form.Check("employee")->text(), QStringLiteral("车主在公司上班，有在公司领取工资"));
    QCOMPARE(panel.wagesButton->objectName(), QStringLiteral("vehicleRentalWages"));
    QCOMPARE(panel.wagesButton->text(), QStringLiteral("工资与扣除…"));
    QVERIFY(panel.wagesButton->isHidden());
}

void VehicleRentalPanelTest::wagesButtonFollowsTheChoices()
{
    RentalPage form;
    QComboBox *agreement = form.Box(QStringLiteral("agreement"));
    form.Check("agreement")->click();
    QCOMPARE(agreement->currentData().toInt(), 0);
    QVERIFY(form.panel->wagesButton->isHidden());
    form.Check("employee")->click();
    QCOMPARE(form.Box(QStringLiteral("employee"))->currentData().toInt(), 1);
    QVERIFY(!form.panel->wagesButton->isHidden());
    form.Check("agreement")->click();
    QVERIFY(form.panel->wagesButton->isHidden());

    // A programmatic change reaches the box once, without a loop back.
    QSignalSpy toggled(form.Check("agreement"), &QCheckBox::toggled);
    QSignalSpy changed(agreement, QOverload<int>::of(&QComboBox::currentIndexChanged));
    agreement->setCurrentIndex(agreement->findData(0));
    QVERIFY(!form.Check("agreement")->isChecked());
    QCOMPARE(toggled.size(), 0);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!form.panel->wagesButton->isHidden());
    QVERIFY(agreement->isHidden());
}

void VehicleRentalPanelTest::refusedWages_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("salary 0") << "salary"
                              << "0"
                              << "请填写有效的车主每月工资（须大于0）。";
    QTest::newRow("salary empty") << "salary"
                                  << ""
                                  << "请填写有效的车主每月工资（须大于0）。";
    QTest::newRow("social -1") << "social"
                               << "-1"
                               << "请填写有效的个人社保（不能为负）。";
    QTest::newRow("fund text") << "fund"
                               << "abc"
                               << "请填写有效的个人公积金（不能为负）。";
    QTest::newRow("special infinite") << "special"
                                      << "inf"
                                      << "请填写有效的专项附加扣除（不能为负）。";
}

void VehicleRentalPanelTest::refusedWages()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, message);
    RentalPage form;
    form.AskForWages();
    form.Edit(QStringLiteral("salary"))->setText(QStringLiteral("5000"));
    bool stayedOpen = false;
    QString shown;
    bool focused = false;
    OnNextModal<QDialog>([&](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("vehicleRentalWageDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("车主工资与个人扣除（元/月）"));
        QCOMPARE(WageEdit(dialog, "salary")->text(), QStringLiteral("5000"));
        QLineEdit *edit = WageEdit(dialog, key.toLatin1().constData());
        edit->setText(text);
        DialogButton(dialog, QDialogButtonBox::Ok)->click();
        stayedOpen = dialog->isVisible();
        shown = dialog->findChild<QLabel *>(QStringLiteral("vehicleRentalWageError"))->text();
        focused = dialog->focusWidget() == edit;
        DialogButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    form.panel->wagesButton->click();
    QVERIFY(stayedOpen);
    QCOMPARE(shown, message);
    QVERIFY(focused);
    QCOMPARE(form.Edit(key)->text(), key == QLatin1String("salary") ? QStringLiteral("5000") : QStringLiteral("0.00"));
}

void VehicleRentalPanelTest::acceptedWagesReachTheForm()
{
    RentalPage form;
    form.AskForWages();
    QDialog *attached = nullptr;
    form.panel->attachSourceHelp = [&attached](QDialog *dialog) { attached = dialog; };
    QPointer<QDialog> seen;
    OnNextModal<QDialog>([&](QDialog *dialog) {
        seen = dialog;
        QCOMPARE(attached, dialog);
        WageEdit(dialog, "salary")->setText(QStringLiteral(" 3000 "));
        WageEdit(dialog, "social")->setText(QStringLiteral("120.5"));
        DialogButton(dialog, QDialogButtonBox::Ok)->click();
    });
    form.panel->wagesButton->click();
    QCOMPARE(form.Edit(QStringLiteral("salary"))->text(), QStringLiteral("3000"));
    QCOMPARE(form.Edit(QStringLiteral("social"))->text(), QStringLiteral("120.5"));
    QCOMPARE(form.Edit(QStringLiteral("fund"))->text(), QStringLiteral("0.00"));
    QVERIFY(seen.isNull());   // the dialog does not outlive its run
}

void VehicleRentalPanelTest::estimatesThroughTheRealDialogs()
{
    RentalPage form;
    form.AskForWages();
    QString social;
    QString fund;
    QString special;
    OnNextModal<QDialog>([&](QDialog *dialog) {
        OnNextModal<SocialContributionDialog>(
            [](SocialContributionDialog *contributions) { contributions->ConfirmClicked(); });
        dialog->findChild<QPushButton *>(QStringLiteral("vehicleRentalSocialEstimate"))->click();
        social = WageEdit(dialog, "social")->text();
        fund = WageEdit(dialog, "fund")->text();
        OnNextModal<DeductionItemsDialog>([](DeductionItemsDialog *deductions) {
            AnswerNextQuestion(QMessageBox::Yes);
            deductions->ConfirmClicked();
        });
        dialog->findChild<QPushButton *>(QStringLiteral("vehicleRentalDeductionEstimate"))->click();
        special = WageEdit(dialog, "special")->text();
        WageEdit(dialog, "salary")->setText(QStringLiteral("9000"));
        DialogButton(dialog, QDialogButtonBox::Ok)->click();
    });
    form.panel->wagesButton->click();

    const SocialContributionChoice &choice = form.panel->socialChoice;
    QVERIFY(choice.IsComplete());
    QCOMPARE(choice.regionId, QStringLiteral("shanghai"));
    const SocialContributionAmounts amounts = ComputeSocialContribution(choice, 0);
    QVERIFY(amounts.employeeSocialCents > 0);
    QCOMPARE(social, QString::number(amounts.employeeSocialCents / 100.0, 'f', 2));
    QCOMPARE(fund, QString::number(amounts.employeeHousingCents / 100.0, 'f', 2));
    QCOMPARE(form.Edit(QStringLiteral("social"))->text(), social);
    QCOMPARE(form.Edit(QStringLiteral("fund"))->text(), fund);

    const DeductionChoice &deduction = form.panel->deductionChoice;
    QVERIFY(deduction.confirmed);
    const DeductionAmounts expected = ComputeMonthlyDeduction(LoadDeductionRules(), DefaultDeductionState());
    QVERIFY(expected.ok);
    QCOMPARE(deduction.amounts.monthlyCents, expected.monthlyCents);
    // Monthly items only: no supplements, certificate or medical expenses.
    QVERIFY(expected.averageMonthlyCents > expected.monthlyCents);
    QCOMPARE(special, QString::number(expected.monthlyCents / 100.0, 'f', 2));
    QCOMPARE(form.Edit(QStringLiteral("special"))->text(), special);
    QCOMPARE(form.Edit(QStringLiteral("salary"))->text(), QStringLiteral("9000"));

    // The next run opens the social dialog on the kept choice.
    QString reopened;
    OnNextModal<QDialog>([&](QDialog *dialog) {
        OnNextModal<SocialContributionDialog>([&reopened](SocialContributionDialog *contributions) {
            reopened = contributions->Choice().regionId;
            contributions->reject();
        });
        dialog->findChild<QPushButton *>(QStringLiteral("vehicleRentalSocialEstimate"))->click();
        DialogButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    form.panel->wagesButton->click();
    QCOMPARE(reopened, QStringLiteral("shanghai"));
}

void VehicleRentalPanelTest::cancelKeepsEverything()
{
    RentalPage form;
    form.AskForWages();
    QString estimated;
    OnNextModal<QDialog>([&](QDialog *dialog) {
        OnNextModal<SocialContributionDialog>(
            [](SocialContributionDialog *contributions) { contributions->ConfirmClicked(); });
        dialog->findChild<QPushButton *>(QStringLiteral("vehicleRentalSocialEstimate"))->click();
        estimated = WageEdit(dialog, "social")->text();
        WageEdit(dialog, "salary")->setText(QStringLiteral("8000"));
        DialogButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    form.panel->wagesButton->click();
    QVERIFY(estimated != QStringLiteral("0.00"));
    QCOMPARE(form.Edit(QStringLiteral("social"))->text(), QStringLiteral("0.00"));
    QCOMPARE(form.Edit(QStringLiteral("salary"))->text(), QStringLiteral("0.00"));
    QVERIFY(form.panel->socialChoice.regionId.isEmpty());

    // A cancelled social dialog leaves the wage dialog's amounts alone.
    QString kept;
    OnNextModal<QDialog>([&](QDialog *dialog) {
        WageEdit(dialog, "social")->setText(QStringLiteral("77"));
        OnNextModal<SocialContributionDialog>([](SocialContributionDialog *contributions) { contributions->reject(); });
        dialog->findChild<QPushButton *>(QStringLiteral("vehicleRentalSocialEstimate"))->click();
        kept = WageEdit(dialog, "social")->text();
        DialogButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    form.panel->wagesButton->click();
    QCOMPARE(kept, QStringLiteral("77"));
}

void VehicleRentalPanelTest::unavailableOrDestroyedPanel()
{
    RentalPage form;
    form.AskForWages();
    form.panel->availabilityCheck = [] { return false; };
    QWidget *opened = reinterpret_cast<QWidget *>(1);
    QTimer::singleShot(0, [&opened] {
        opened = QApplication::activeModalWidget();
        if (opened)
            opened->close();
    });
    form.panel->wagesButton->click();
    QCoreApplication::processEvents();
    QCOMPARE(opened, nullptr);

    // The panel goes while its dialog is open: rejected, nothing committed.
    form.panel->availabilityCheck = [] { return true; };
    QPointer<QDialog> dialogSeen;
    bool rejected = false;
    VehicleRentalPanel *panel = form.panel;
    OnNextModal<QDialog>([&](QDialog *dialog) {
        dialogSeen = dialog;
        connect(dialog, &QDialog::rejected, [&rejected] { rejected = true; });
        WageEdit(dialog, "salary")->setText(QStringLiteral("6000"));
        delete panel;   // takes the workspace's editors with it
    });
    panel->wagesButton->click();
    QVERIFY(rejected);
    QVERIFY(dialogSeen.isNull());
    QVERIFY(form.page.findChildren<VehicleRentalPanel *>().isEmpty());
}

void VehicleRentalPanelTest::restyle_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("body");
    QTest::newRow("dark box")
        << QStringLiteral(
               "<h3>计算过程与说明</h3><div style='background-color:#050f28;color:#F0F0F0;"
               "padding:18px;line-height:1.8'><b style='color:#E8E810'>1</b><i style='color:#f4550c'>2"
               "</i><u style='color:#01C5E0'>3</u><s style='color:#e3dfdc'>4</s><em style='color:#d87819'>5</em></div>")
        << QStringLiteral(
               "<div style='color:#164B82'><b style='color:#9A5800'>1</b><i style='color:#B4233F'>2"
               "</i><u style='color:#1768B3'>3</u><s style='color:#164B82'>4</s><em style='color:#8A4D00'>5</em></div>");
    QTest::newRow("plain") << QStringLiteral("<p>x</p>") << QStringLiteral("<p>x</p>");
    QTest::newRow("other heading kept") << QStringLiteral("<h3>租车</h3>") << QStringLiteral("<h3>租车</h3>");
}

void VehicleRentalPanelTest::restyle()
{
    QFETCH(QString, in);
    QFETCH(QString, body);
    QCOMPARE(VehicleRentalPanel::RestyleResult(in),
             QStringLiteral("<html><head><style>p{margin:0 0 4px;}body{font-family:'Microsoft YaHei UI';font-size:14px;"
                            "color:#164B82;}</style></head><body>")
                 + body + QStringLiteral("</body></html>"));
}

void VehicleRentalPanelTest::engineResultRestyled()
{
    RentalPage form;
    form.Edit(QStringLiteral("rent"))->setText(QStringLiteral("3000"));
    form.Edit(QStringLiteral("months"))->setText(QStringLiteral("3"));
    bool delivered = false;
    const SmartTaxResult signedRental = CalculateOffThread(form.Request(), &delivered);
    QVERIFY(delivered);
    QVERIFY2(signedRental.ok, qPrintable(signedRental.message));
    QVERIFY(signedRental.html.contains(QStringLiteral("#050f28")));
    const QString light = VehicleRentalPanel::RestyleResult(signedRental.html);
    QVERIFY(!light.contains(QStringLiteral("#050f28")));
    QVERIFY(!light.contains(QStringLiteral("<h3>计算过程与说明</h3>")));
    QVERIFY(light.contains(QStringLiteral("<div style='color:#164B82'>")));
    QVERIFY(!light.contains(QStringLiteral("#e8e810"), Qt::CaseInsensitive));

    // The employee branch reads the wages the dialog wrote.
    form.AskForWages();
    form.Edit(QStringLiteral("salary"))->setText(QStringLiteral("8000"));
    const SmartTaxResult employee = CalculateOffThread(form.Request(), &delivered);
    QVERIFY(delivered);
    QVERIFY2(employee.ok, qPrintable(employee.message));
    QVERIFY(employee.html != signedRental.html);
}

QTEST_MAIN(VehicleRentalPanelTest)
#include "vehicle_rental_panel_test.moc"
