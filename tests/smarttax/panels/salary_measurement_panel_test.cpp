#include "smarttax/panels/salaries/widgets/salary_measurement_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QtTest>

using namespace smarttax;

class SalaryMeasurementPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startState();
    void wageBonusAndCombined();
    void editingKeepsTheOtherResult();
    void unreadableBonus();
    void enterRunsItsMeasurement();
    void unitSwitch();
    void monthlyBasisAndTable();
    void linkedModeDialog();
    void typedSpecialDropsConfirmedChoice();
    void resetClearsEverything();

private:
    template<typename T> T *Find(const char *name) const
    {
        T *widget = m_panel->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("missing %s", name);
        return widget;
    }
    void Type(const char *key, const QString &text) { Find<QLineEdit>(key)->setText(text); }
    QString Body(const char *view) const { return Find<QTextBrowser>(view)->property("resultBody").toString(); }

    SalaryMeasurementPanel *m_panel = nullptr;
    QStringList m_documents;
};

void SalaryMeasurementPanelTest::init()
{
    m_panel = new SalaryMeasurementPanel;
    m_documents.clear();
    m_panel->ResultChangedCallback = [this](const QString &document) { m_documents << document; };
    m_panel->resize(900, 760);
    m_panel->show();
    QApplication::setActiveWindow(m_panel);
    QVERIFY(QTest::qWaitForWindowActive(m_panel));
}

void SalaryMeasurementPanelTest::cleanup()
{
    delete m_panel;
    m_panel = nullptr;
}

void SalaryMeasurementPanelTest::startState()
{
    QVERIFY(Find<QRadioButton>("salaryIncomeAnnual")->isChecked());
    QVERIFY(!Find<QComboBox>("smartTaxInput_months")->isVisible());
    QCOMPARE(Find<QComboBox>("smartTaxInput_months")->currentData().toInt(), 12);
    QVERIFY(!Find<QCheckBox>("salaryLinkedSocial")->isChecked());
    QVERIFY(!Find<QCheckBox>("salaryLinkedBoth")->isChecked());
    QVERIFY(!Find<QPushButton>("salaryMonthlyDetails")->isEnabled());
    QVERIFY(!Find<QLabel>("salaryMeasurementError")->isVisible());
    QCOMPARE(Find<QLabel>("salaryUnit_bonus")->text(), QStringLiteral("元"));
    QCOMPARE(m_panel->ResultDocumentHtml(), QString());
    QCOMPARE(m_panel->Inputs().keys(), (QStringList {"bonus", "fund", "months", "salary", "social", "special"}));
    QCOMPARE(m_panel->Articles().size(), 8);
    QCOMPARE(Find<QLineEdit>("smartTaxInput_fund")->accessibleDescription(),
             QStringLiteral("个人每月公积金，留空按 0"));
}

void SalaryMeasurementPanelTest::wageBonusAndCombined()
{
    Type("smartTaxInput_salary", QStringLiteral("120000"));
    Find<QPushButton>("salaryCalculateWage")->click();
    QVERIFY(Body("salaryWageResult").contains(QStringLiteral("<b>3480.00</b>元")));
    QVERIFY(Find<QPushButton>("salaryMonthlyDetails")->isEnabled());
    QVERIFY(m_documents.last().contains(QStringLiteral("<h2>工资单独计税</h2>")));

    Type("smartTaxInput_bonus", QStringLiteral("36000.01"));
    Find<QPushButton>("salaryCalculateBonus")->click();
    QVERIFY(Body("salaryBonusResult").contains(QStringLiteral("可比较发放 36000.00 元时的税后金额")));

    Find<QPushButton>("salaryCalculateCombined")->click();
    QVERIFY(!Body("salaryCombinedResult").isEmpty());
    const QString document = m_panel->ResultDocumentHtml();
    const int wage = document.indexOf(QStringLiteral("<h2>工资单独计税</h2>"));
    const int bonus = document.indexOf(QStringLiteral("<h2>年终奖单独计税</h2>"));
    const int comparison = document.indexOf(QStringLiteral("<h2>工资与年终奖比较</h2>"));
    QVERIFY(wage >= 0 && wage < bonus && bonus < comparison);
    QVERIFY(document.startsWith(QStringLiteral("<!doctype html>")));
    QCOMPARE(m_documents.last(), document);

    Find<QPushButton>("salaryClearResults")->click();
    QCOMPARE(m_panel->ResultDocumentHtml(), QString());
    QCOMPARE(m_documents.last(), QString());
}

void SalaryMeasurementPanelTest::editingKeepsTheOtherResult()
{
    Type("smartTaxInput_salary", QStringLiteral("120000"));
    Type("smartTaxInput_bonus", QStringLiteral("20000"));
    Find<QPushButton>("salaryCalculateCombined")->click();
    Type("smartTaxInput_bonus", QStringLiteral("20001"));
    QVERIFY(!Body("salaryWageResult").isEmpty());
    QVERIFY(Body("salaryBonusResult").isEmpty());
    QVERIFY(Body("salaryCombinedResult").isEmpty());
    const QString document = m_panel->ResultDocumentHtml();
    QVERIFY(document.contains(QStringLiteral("<h2>工资单独计税</h2>")));
    QVERIFY(!document.contains(QStringLiteral("<h2>年终奖单独计税</h2>")));

    Find<QPushButton>("salaryCalculateBonus")->click();
    Type("smartTaxInput_salary", QStringLiteral("130000"));
    QVERIFY(Body("salaryWageResult").isEmpty());
    QVERIFY(!Body("salaryBonusResult").isEmpty());
}

void SalaryMeasurementPanelTest::unreadableBonus()
{
    Type("smartTaxInput_salary", QStringLiteral("120000"));
    Find<QPushButton>("salaryCalculateCombined")->click();
    QLabel *error = Find<QLabel>("salaryMeasurementError");
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(),
             QStringLiteral("全年一次性奖金发放金额请填写有效非负金额并精确到分（元 2 位／万元 6 位小数）。"));
    QVERIFY(Find<QLineEdit>("smartTaxInput_bonus")->hasFocus());
    QVERIFY(Body("salaryWageResult").isEmpty());
    QVERIFY(Body("salaryBonusResult").isEmpty());
    QVERIFY(Body("salaryCombinedResult").isEmpty());

    Type("smartTaxInput_salary", QStringLiteral("0"));
    Find<QPushButton>("salaryCalculateWage")->click();
    QCOMPARE(error->text(), QStringLiteral("请填写大于 0、精确到分的工资收入。"));
}

void SalaryMeasurementPanelTest::enterRunsItsMeasurement()
{
    Type("smartTaxInput_salary", QStringLiteral("120000"));
    Type("smartTaxInput_bonus", QStringLiteral("5000"));
    QTest::keyClick(Find<QLineEdit>("smartTaxInput_bonus"), Qt::Key_Return);
    QVERIFY(!Body("salaryBonusResult").isEmpty());
    QVERIFY(Body("salaryWageResult").isEmpty());
    QTest::keyClick(Find<QLineEdit>("smartTaxInput_fund"), Qt::Key_Return);
    QVERIFY(!Body("salaryWageResult").isEmpty());
}

void SalaryMeasurementPanelTest::unitSwitch()
{
    Type("smartTaxInput_salary", QStringLiteral("12345.67"));
    QString error;
    QVERIFY(m_panel->ChangeUnit(true, &error));
    QCOMPARE(Find<QLineEdit>("smartTaxInput_salary")->text(), QStringLiteral("1.234567"));
    QCOMPARE(Find<QLineEdit>("smartTaxInput_bonus")->text(), QString());
    QCOMPARE(Find<QLabel>("salaryUnit_salary")->text(), QStringLiteral("万元"));
    QVERIFY(m_panel->ChangeUnit(false, &error));
    QCOMPARE(Find<QLineEdit>("smartTaxInput_salary")->text(), QStringLiteral("12345.67"));

    Type("smartTaxInput_salary", QStringLiteral("12345.678"));
    QVERIFY(!m_panel->ChangeUnit(true, &error));
    QCOMPARE(error, QStringLiteral("请先修正金额并精确到分，再切换单位。"));
    QCOMPARE(Find<QLabel>("salaryUnit_salary")->text(), QStringLiteral("元"));
    QVERIFY(m_panel->ChangeUnit(false, nullptr));
}

void SalaryMeasurementPanelTest::monthlyBasisAndTable()
{
    Find<QRadioButton>("salaryIncomeMonthly")->click();
    QVERIFY(Find<QComboBox>("smartTaxInput_months")->isVisible());
    QCOMPARE(Find<QLineEdit>("smartTaxInput_salary")->accessibleName(), QStringLiteral("税前月平均工资"));
    Find<QComboBox>("smartTaxInput_months")->setCurrentIndex(9);
    Type("smartTaxInput_salary", QStringLiteral("8000"));
    Find<QPushButton>("salaryCalculateWage")->click();
    QPushButton *details = Find<QPushButton>("salaryMonthlyDetails");
    QVERIFY(details->isEnabled());
    details->click();
    details->click();
    QCOMPARE(m_panel->findChildren<QDialog *>(QStringLiteral("salaryMonthlyDialog")).size(), 1);
    QDialog *dialog = m_panel->findChild<QDialog *>(QStringLiteral("salaryMonthlyDialog"));
    QVERIFY(dialog->isVisible());
    Type("smartTaxInput_salary", QStringLiteral("8001"));
    QVERIFY(!details->isEnabled());
    QTRY_VERIFY(m_panel->findChildren<QDialog *>(QStringLiteral("salaryMonthlyDialog")).isEmpty());
}

void SalaryMeasurementPanelTest::linkedModeDialog()
{
    int opened = 0;
    bool accept = false;
    m_panel->SocialContributionEditor = [&](SocialContributionChoice &) {
        ++opened;
        return accept;
    };
    QCheckBox *both = Find<QCheckBox>("salaryLinkedBoth");
    both->click();
    QCOMPARE(opened, 1);
    QVERIFY(!both->isChecked());
    QVERIFY(!Find<QLineEdit>("smartTaxInput_social")->isReadOnly());

    accept = true;
    both->click();
    QVERIFY(both->isChecked());
    QVERIFY(!Find<QCheckBox>("salaryLinkedSocial")->isChecked());
    QLineEdit *social = Find<QLineEdit>("smartTaxInput_social");
    QLineEdit *fund = Find<QLineEdit>("smartTaxInput_fund");
    QVERIFY(social->isReadOnly() && fund->isReadOnly());
    // No region confirmed: the derived inputs are empty and marked missing.
    QCOMPARE(social->property("computedFieldState").toString(), QStringLiteral("missing"));
    QCOMPARE(fund->property("computedFieldState").toString(), QStringLiteral("missing"));
    QCOMPARE(fund->accessibleDescription(), QStringLiteral("由已确认地区规则与本页月工资计算，只读"));

    Find<QCheckBox>("salaryLinkedSocial")->click();
    QVERIFY(Find<QCheckBox>("salaryLinkedSocial")->isChecked());
    QVERIFY(!both->isChecked());
    QVERIFY(!fund->isReadOnly());

    Find<QCheckBox>("salaryLinkedSocial")->click();
    QVERIFY(!Find<QCheckBox>("salaryLinkedSocial")->isChecked());
    QVERIFY(!social->isReadOnly());
    QCOMPARE(opened, 3);

    // Without the linked region the wage measurement names the social field.
    accept = true;
    both->click();
    Type("smartTaxInput_salary", QStringLiteral("120000"));
    Find<QPushButton>("salaryCalculateWage")->click();
    QVERIFY(Find<QLabel>("salaryMeasurementError")->isVisible());
    QVERIFY(Body("salaryWageResult").isEmpty());
}

void SalaryMeasurementPanelTest::typedSpecialDropsConfirmedChoice()
{
    m_panel->DeductionItemsEditor = [](DeductionChoice &choice) {
        choice.confirmed = true;
        choice.eligibilityReviewed = true;
        choice.amounts.monthlyCents = 200000;
        return true;
    };
    m_panel->EditDeductionItems();
    QLineEdit *special = Find<QLineEdit>("smartTaxInput_special");
    QCOMPARE(special->text(), QStringLiteral("2000.00"));
    QCOMPARE(special->property("computedFieldState").toString(), QStringLiteral("ready"));
    QVERIFY(!special->isReadOnly());

    Type("smartTaxInput_salary", QStringLiteral("120000"));
    Type("smartTaxInput_special", QStringLiteral("1500"));
    QVERIFY(!special->property("computedFieldState").isValid());
    Find<QPushButton>("salaryCalculateWage")->click();
    // 120000 - 60000 - 18000 = 42000 taxable.
    QVERIFY2(Body("salaryWageResult").contains(QStringLiteral("(应纳税所得额：42000.00元)")),
             qPrintable(Body("salaryWageResult")));
}

void SalaryMeasurementPanelTest::resetClearsEverything()
{
    Find<QRadioButton>("salaryIncomeMonthly")->click();
    QVERIFY(m_panel->ChangeUnit(true, nullptr));
    Type("smartTaxInput_salary", QStringLiteral("1"));
    Find<QPushButton>("salaryCalculateWage")->click();
    QVERIFY(!m_panel->ResultDocumentHtml().isEmpty());
    m_panel->Reset();
    QCOMPARE(m_panel->ResultDocumentHtml(), QString());
    QCOMPARE(Find<QLineEdit>("smartTaxInput_salary")->text(), QString());
    QCOMPARE(Find<QLabel>("salaryUnit_salary")->text(), QStringLiteral("元"));
    QVERIFY(Find<QRadioButton>("salaryIncomeAnnual")->isChecked());
    QVERIFY(!Find<QComboBox>("smartTaxInput_months")->isVisible());
    QCOMPARE(Find<QLineEdit>("smartTaxInput_salary")->accessibleName(),
             QStringLiteral("全年工资总收入（不含另填的年终奖）"));
}

QTEST_MAIN(SalaryMeasurementPanelTest)
#include "salary_measurement_panel_test.moc"
