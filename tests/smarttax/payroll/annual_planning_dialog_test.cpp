#include "smarttax/payroll/annual_planning_dialog.h"
#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/payroll/social_contribution_dialog.h"
#include "library/content/published_content_registry.h"
#include "tests/support/dated_data.h"
#include "tests/support/scoped_environment.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace smarttax;

namespace {

QString Status(const QGZCHDlg &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("status"))->text();
}

QLineEdit *Edit(const QGZCHDlg &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

// The marking word of a computed field, empty when it carries none.
QString State(const QGZCHDlg &dialog, const char *name)
{
    return Edit(dialog, name)->property("computedFieldState").toString();
}

SocialContributionChoice ConfirmedChoice()
{
    SocialContributionDialog social {SocialContributionChoice()};
    social.CollectInputs();
    return social.Choice();
}

}   // namespace

class AnnualPlanningDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void StartsEmpty();
    void CollectsValues();
    void NeedsSocialChoice();
    void SocialOnlyNeedsFund();
    void CalculatesAndTypes();
    void InputChangeDropsRunningResult();
    void ShowsEngineFailure();
    void DeductionChoiceFillsSpecial();
    void FormTreeAndTexts();
    void ComputedFieldStates_data();
    void ComputedFieldStates();

private:
    ScopedEnvironment m_env;
};

void AnnualPlanningDialogTest::initTestCase()
{
    m_env.Set("QRX_SOCIAL_CONTRIBUTION_DATA",
              QByteArray(QRX_SOURCE_ROOT "/resources/smarttax/social-contribution/regions.json"));
    m_env.Set("QRX_REDUCE_MOTION", "1");
}

void AnnualPlanningDialogTest::StartsEmpty()
{
    QGZCHDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("qgzchDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("工资综合计税 · 年薪规划"));
    QVERIFY(Edit(dialog, "lineEdit_zsr")->text().isEmpty());
    QCOMPARE(Edit(dialog, "lineEdit_zxfjkc")->text(), QStringLiteral("0"));
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("pushButton_showAll"))->isEnabled());
    QVERIFY(dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"))->isHidden());
    QVERIFY(Edit(dialog, "lineEdit_sb")->isReadOnly());
}

void AnnualPlanningDialogTest::CollectsValues()
{
    QGZCHDlg dialog;
    QMap<QString, double> values = dialog.CollectValues();
    QVERIFY(std::isnan(values.value(QStringLiteral("gross"))));
    QCOMPARE(values.value(QStringLiteral("social")), 0.0);
    QCOMPARE(values.value(QStringLiteral("months")), 12.0);
    QCOMPARE(values.value(QStringLiteral("linked")), 0.0);
    Edit(dialog, "lineEdit_zsr")->setText(QStringLiteral("1,000"));
    Edit(dialog, "lineEdit_zxfjkc")->clear();
    values = dialog.CollectValues();
    QVERIFY(std::isnan(values.value(QStringLiteral("gross"))));
    QCOMPARE(values.value(QStringLiteral("special")), 0.0);
    Edit(dialog, "lineEdit_zsr")->setText(QStringLiteral("3e5"));
    QCOMPARE(dialog.CollectValues().value(QStringLiteral("gross")), 300000.0);
}

void AnnualPlanningDialogTest::NeedsSocialChoice()
{
    QGZCHDlg dialog;
    Edit(dialog, "lineEdit_zsr")->setText(QStringLiteral("300000"));
    dialog.on_pushButton_calc_clicked();
    QCOMPARE(Status(dialog), QStringLiteral("请选择社保缴费模式并确认社保配置。"));
}

void AnnualPlanningDialogTest::SocialOnlyNeedsFund()
{
    QGZCHDlg dialog;
    const SocialContributionChoice choice = ConfirmedChoice();
    dialog.AcceptSocialChoice(choice, 1);
    QVERIFY(Status(dialog).startsWith(QStringLiteral("已确认 %1 参数 v%2").arg(choice.regionName).arg(choice.version)));
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_sb_change"))->isChecked());
    QVERIFY(!Edit(dialog, "lineEdit_gjj")->isReadOnly());
    QCOMPARE(Edit(dialog, "lineEdit_pensionRate")->text(), QStringLiteral("8.00"));
    QCOMPARE(Edit(dialog, "lineEdit_socialMin")->text(), QStringLiteral("7460.00"));
    Edit(dialog, "lineEdit_zsr")->setText(QStringLiteral("300000"));
    dialog.on_pushButton_calc_clicked();
    QCOMPARE(Status(dialog), QStringLiteral("请填写每月个人承担的公积金金额。"));
    Edit(dialog, "lineEdit_gjj")->setText(QStringLiteral("500"));
    dialog.on_pushButton_reset_clicked();
    QCOMPARE(Edit(dialog, "lineEdit_gjj")->text(), QStringLiteral("500"));
}

void AnnualPlanningDialogTest::CalculatesAndTypes()
{
    QGZCHDlg dialog;
    dialog.AcceptSocialChoice(ConfirmedChoice(), 2);
    QVERIFY(Edit(dialog, "lineEdit_gjj")->isReadOnly());
    Edit(dialog, "lineEdit_zsr")->setText(QStringLiteral("300000"));
    QSignalSpy shown(&dialog, &QGZCHDlg::CalculationShown);
    QSignalSpy busy(dialog.Controller(), &AnnualPlanningController::BusyChanged);
    dialog.on_pushButton_calc_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(busy.count(), 2, 30000);
    QCoreApplication::processEvents();
    QVERIFY2(shown.count() == 1, qPrintable(Status(dialog)));
    QCOMPARE(Status(dialog), QStringLiteral("正在逐字展示测算结果，请按适用期间核对政策。"));
    auto showAll = dialog.findChild<QPushButton *>(QStringLiteral("pushButton_showAll"));
    QVERIFY(showAll->isEnabled());
    showAll->click();
    QVERIFY(!showAll->isEnabled());
    QCOMPARE(Status(dialog), QStringLiteral("测算完成。清除结果会保留本次输入。"));
    QVERIFY(!dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))->toPlainText().isEmpty());
    auto table = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QVERIFY(!table->isHidden());
    QVERIFY(table->columnCount() > 0);
    QVERIFY(!Edit(dialog, "lineEdit_sb")->text().isEmpty());
    QCOMPARE(State(dialog, "lineEdit_sb"), QStringLiteral("calculated"));
    QCOMPARE(State(dialog, "lineEdit_gjj"), QStringLiteral("calculated"));
    QVERIFY(Edit(dialog, "lineEdit_sb")->styleSheet().contains(QStringLiteral("#E8F6F0")));

    // Editing the income clears the views and the computed amounts.
    Edit(dialog, "lineEdit_zsr")->setText(QStringLiteral("310000"));
    QVERIFY(dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))->toPlainText().isEmpty());
    QVERIFY(Edit(dialog, "lineEdit_sb")->text().isEmpty());
    QVERIFY(table->isHidden());
    QCOMPARE(State(dialog, "lineEdit_sb"), QStringLiteral("ready"));
}

void AnnualPlanningDialogTest::InputChangeDropsRunningResult()
{
    QGZCHDlg dialog;
    dialog.AcceptSocialChoice(ConfirmedChoice(), 2);
    Edit(dialog, "lineEdit_zsr")->setText(QStringLiteral("300000"));
    QSignalSpy shown(&dialog, &QGZCHDlg::CalculationShown);
    QSignalSpy busy(dialog.Controller(), &AnnualPlanningController::BusyChanged);
    dialog.on_pushButton_calc_clicked();
    Edit(dialog, "lineEdit_zsr")->setText(QStringLiteral("300001"));
    QTRY_COMPARE_WITH_TIMEOUT(busy.count(), 2, 30000);
    QCoreApplication::processEvents();
    QCOMPARE(shown.count(), 0);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_calc"))->isEnabled());
}

void AnnualPlanningDialogTest::ShowsEngineFailure()
{
    QGZCHDlg dialog;
    dialog.AcceptSocialChoice(ConfirmedChoice(), 2);
    Edit(dialog, "lineEdit_zsr")->setText(QStringLiteral("abc"));
    QSignalSpy busy(dialog.Controller(), &AnnualPlanningController::BusyChanged);
    dialog.on_pushButton_calc_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(busy.count(), 2, 30000);
    QTRY_VERIFY(!Status(dialog).isEmpty() && Status(dialog) != QStringLiteral("正在测算…"));
}

void AnnualPlanningDialogTest::DeductionChoiceFillsSpecial()
{
    ScopedEnvironment environment;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString rules = WriteDataForYear(QStringLiteral(QRX_SOURCE_ROOT "/resources/smarttax/deduction-items/rules.json"),
                                           dir.path(), PublishedContentRegistry::Current()->asOf.year());
    QVERIFY(!rules.isEmpty());
    environment.Set("QRX_DEDUCTION_RULES_DATA", rules.toLocal8Bit());
    DeductionChoice choice;
    choice.confirmed = true;
    choice.rules = LoadDeductionRules();
    choice.state = DefaultDeductionState();
    choice.amounts = ComputeMonthlyDeduction(choice.rules, choice.state);
    QVERIFY(choice.amounts.ok);
    QGZCHDlg dialog;
    QVERIFY(State(dialog, "lineEdit_zxfjkc").isEmpty());
    dialog.AcceptDeductionChoice(choice);
    QCOMPARE(Edit(dialog, "lineEdit_zxfjkc")->text(), QString::number(choice.amounts.monthlyCents / 100.0, 'f', 2));
    QVERIFY(Status(dialog).startsWith(QStringLiteral("已确认扣除项 v%1").arg(choice.rules.version)));
    QVERIFY(dialog.Deductions().confirmed);
    // The confirmed amount is marked ready and stays editable.
    QCOMPARE(State(dialog, "lineEdit_zxfjkc"), QStringLiteral("ready"));
    QVERIFY(!Edit(dialog, "lineEdit_zxfjkc")->isReadOnly());
    QVERIFY(Edit(dialog, "lineEdit_zxfjkc")->styleSheet().contains(QStringLiteral("#EAF3FF")));
    // Typing over it drops the confirmation and the mark.
    Edit(dialog, "lineEdit_zxfjkc")->setText(QStringLiteral("1000"));
    QVERIFY(!dialog.Deductions().confirmed);
    QVERIFY(State(dialog, "lineEdit_zxfjkc").isEmpty());
    QVERIFY(Edit(dialog, "lineEdit_zxfjkc")->styleSheet().isEmpty());
    QVERIFY(!Edit(dialog, "lineEdit_zxfjkc")->isReadOnly());
}

void AnnualPlanningDialogTest::FormTreeAndTexts()
{
    QGZCHDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("qgzchDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("工资综合计税 · 年薪规划"));
    // Every label of the two forms is its field's buddy.
    const QList<QPair<const char *, const char *>> pairs {
        {"label_gross", "lineEdit_zsr"},       {"label_social", "lineEdit_sb"},
        {"label_fund", "lineEdit_gjj"},        {"label_special", "lineEdit_zxfjkc"},
        {"label_months", "comboBox"},          {"label_socialMin", "lineEdit_socialMin"},
        {"label_extraFundRate", "lineEdit_extraFundRate"}};
    for (const auto &pair : pairs) {
        auto label = dialog.findChild<QLabel *>(QLatin1String(pair.first));
        QVERIFY2(label, pair.first);
        QVERIFY2(label->buddy() && label->buddy()->objectName() == QLatin1String(pair.second), pair.first);
    }
    auto inputs = dialog.findChild<QWidget *>(QStringLiteral("inputContents"));
    QVERIFY(inputs && dialog.findChild<QScrollArea *>(QStringLiteral("inputScroll"))->widget() == inputs);
    QVERIFY(inputs->findChild<QGroupBox *>(QStringLiteral("linkedParameters")));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_months"))->text(), QStringLiteral("工资发放月数"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_showAll"))->text(), QStringLiteral("显示全部"));
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_calc"))->isDefault());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("status"))->text().isEmpty());
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("comboBox"))->count(), 12);
    QCOMPARE(dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"))->editTriggers(),
             QAbstractItemView::NoEditTriggers);
    // The reset slot is reached by its object name: a typed result is cleared.
    Edit(dialog, "lineEdit_sb")->setText(QStringLiteral("1"));
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_reset"))->click();
    QVERIFY(Edit(dialog, "lineEdit_sb")->text().isEmpty());
}

// mode: 0 none, 1 or 2 a confirmed region in that mode, -1 the social-only
// box checked without a confirmed region.
void AnnualPlanningDialogTest::ComputedFieldStates_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("social");
    QTest::addColumn<QString>("fund");
    QTest::addColumn<bool>("fundReadOnly");
    QTest::addColumn<QString>("socialColour");

    QTest::newRow("no mode") << 0 << "missing" << "missing" << true << "#FFF4E2";
    QTest::newRow("social follows, confirmed") << 1 << "ready" << "" << false << "#EAF3FF";
    QTest::newRow("social and fund follow, confirmed") << 2 << "ready" << "ready" << true << "#EAF3FF";
    QTest::newRow("social follows, no region") << -1 << "missing" << "" << false << "#FFF4E2";
}

void AnnualPlanningDialogTest::ComputedFieldStates()
{
    QFETCH(int, mode);
    QFETCH(QString, social);
    QFETCH(QString, fund);
    QFETCH(bool, fundReadOnly);
    QFETCH(QString, socialColour);

    QGZCHDlg dialog;
    if (mode > 0) {
        dialog.AcceptSocialChoice(ConfirmedChoice(), mode);
    } else if (mode < 0) {
        dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_sb_change"))->setChecked(true);
        dialog.UpdateComputedFields();
    }
    QCOMPARE(State(dialog, "lineEdit_sb"), social);
    QVERIFY(Edit(dialog, "lineEdit_sb")->isReadOnly());
    QVERIFY(Edit(dialog, "lineEdit_sb")->styleSheet().contains(socialColour));
    QCOMPARE(State(dialog, "lineEdit_gjj"), fund);
    QCOMPARE(Edit(dialog, "lineEdit_gjj")->isReadOnly(), fundReadOnly);
    QCOMPARE(Edit(dialog, "lineEdit_gjj")->styleSheet().isEmpty(), fund.isEmpty());
}

QTEST_MAIN(AnnualPlanningDialogTest)
#include "annual_planning_dialog_test.moc"
