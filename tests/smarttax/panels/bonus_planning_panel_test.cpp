#include "smarttax/calculators/scenario_table.h"
#include "smarttax/panels/salaries/widgets/bonus_planning_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace smarttax;

namespace {

// Acts on the modal dialog the panel is about to run.
void OnModalDialog(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        act(dialog);
    });
}

}   // namespace

class BonusPlanningPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildsTheFieldsAndHostParts();
    void refusesBadInputs_data();
    void refusesBadInputs();
    void calculatesThroughTheEngine();
    void editDuringCalculationDropsTheResult();
    void closingWhileCalculatingWaits();
    void minimumWageRegion();
    void restoredRegionModeWithoutChoice();
    void changesUnit();
    void typedContributionDropsTheChoice();
    void defaultEditorsAreTheDialogs();
    void restylesTheResult_data();
    void restylesTheResult();

private:
    QLineEdit *Edit(BonusPlanningPanel &panel, const char *key)
    {
        return qobject_cast<QLineEdit *>(panel.Inputs().value(QLatin1String(key)));
    }
    QString Error(BonusPlanningPanel &panel)
    {
        auto label = panel.findChild<QLabel *>(QStringLiteral("bonusError"));
        return label->isHidden() ? QString() : label->text();
    }
    QTemporaryDir m_dir;
};

void BonusPlanningPanelTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("regions.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"schema_version\":1,\"version\":2,\"source\":{\"recorded_on\":\"2024-10-01\",\"title\":\"各地公布\"},"
               "\"regions\":[{\"id\":\"shenzhen\",\"name\":\"深圳\",\"tiers\":[2360,null,null,null]}]}");
    file.close();
    qputenv("QRX_MINIMUM_WAGE_DATA", QFile::encodeName(path));
}

void BonusPlanningPanelTest::buildsTheFieldsAndHostParts()
{
    BonusPlanningChoices choices;
    BonusPlanningPanel panel(&choices, 0);
    QCOMPARE(panel.Inputs().keys(),
             QStringList({"bonus", "fund", "minimumSalary", "months", "salary", "salaryFloor", "social", "special"}));
    auto months = qobject_cast<QComboBox *>(panel.Inputs().value(QStringLiteral("months")));
    QCOMPARE(months->count(), 12);
    QCOMPARE(months->currentData().toInt(), 12);
    QCOMPARE(Edit(panel, "salary")->accessibleName(), QStringLiteral("税前月工资"));
    QCOMPARE(Edit(panel, "salary")->maxLength(), 32);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("bonusUnit_salary"))->text(), QStringLiteral("元"));
    QVERIFY(panel.findChild<QPushButton *>(QStringLiteral("bonusCalculate")));
    QVERIFY(panel.findChild<QTextBrowser *>(QStringLiteral("bonusResult")));
    QCOMPARE(panel.findChildren<QPushButton *>(QStringLiteral("bonusArticleLink")).size(), 4);
    QVERIFY(panel.findChild<QRadioButton *>(QStringLiteral("bonusSalaryFloor_0"))->isChecked());
    QVERIFY(panel.findChild<QLineEdit *>(QStringLiteral("bonusCustomMinimum"))->isReadOnly());
    QCOMPARE(Edit(panel, "minimumSalary")->text(), QStringLiteral("0.00"));

    QWidget host;
    // The panel takes the host's button and area into its layout; the host
    // takes them back before it deletes the panel.
    auto calculate = new QPushButton(&host);
    auto area = new QScrollArea(&host);
    BonusPlanningPanel hosted(&choices, 1, &host, calculate, area);
    QVERIFY(!hosted.findChild<QPushButton *>(QStringLiteral("bonusCalculate")));
    QCOMPARE(calculate->text(), QStringLiteral("测 算"));
    QCOMPARE(calculate->parentWidget(), &hosted);
    QCOMPARE(area->widget()->objectName(), QStringLiteral("smartTaxInputForm"));
    QCOMPARE(area->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QVERIFY(hosted.findChild<QTextBrowser *>(QStringLiteral("smartTaxResult")));
    QCOMPARE(hosted.findChild<QLabel *>(QStringLiteral("bonusCustomUnit"))->text(), QStringLiteral("万元"));
    QCOMPARE(hosted.CaptureState().value(QStringLiteral("_unit")).toInt(), 1);
}

void BonusPlanningPanelTest::refusesBadInputs_data()
{
    QTest::addColumn<QString>("salary");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("social");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("named");
    QTest::newRow("empty salary") << ""
                                  << "36000"
                                  << "" << 0 << ""
                                  << "税前月工资";
    QTest::newRow("empty bonus") << "10000"
                                 << ""
                                 << "" << 0 << ""
                                 << "年终奖发放金额";
    QTest::newRow("both, bonus first") << ""
                                       << ""
                                       << "" << 0 << ""
                                       << "年终奖发放金额";
    QTest::newRow("negative social") << "10000"
                                     << "1"
                                     << "-5" << 0 << ""
                                     << "每月社保个人承担金额";
    QTest::newRow("letters") << "1万"
                             << "1"
                             << "" << 0 << ""
                             << "税前月工资";
    QTest::newRow("custom letters") << "10000"
                                    << "1"
                                    << "" << 2 << "abc"
                                    << "最低月工资";
}

void BonusPlanningPanelTest::refusesBadInputs()
{
    QFETCH(QString, salary);
    QFETCH(QString, bonus);
    QFETCH(QString, social);
    QFETCH(int, mode);
    QFETCH(QString, custom);
    QFETCH(QString, named);
    BonusPlanningChoices choices;
    BonusPlanningPanel panel(&choices, 0);
    Edit(panel, "salary")->setText(salary);
    Edit(panel, "bonus")->setText(bonus);
    Edit(panel, "social")->setText(social);
    panel.SelectFloorMode(mode);
    panel.findChild<QLineEdit *>(QStringLiteral("bonusCustomMinimum"))->setText(custom);
    panel.Calculate();
    QVERIFY(!panel.IsCalculating());
    QCOMPARE(Error(panel), QStringLiteral("请为“%1”填写有效的非负金额。").arg(named));
}

void BonusPlanningPanelTest::calculatesThroughTheEngine()
{
    BonusPlanningChoices choices;
    BonusPlanningPanel panel(&choices, 0);
    panel.resize(700, 900);
    panel.show();
    int cleared = 0;
    QList<SmartTaxResult> ready;
    panel.ResultClearedHandler = [&cleared] { ++cleared; };
    panel.ResultReadyHandler = [&ready](const SmartTaxResult &result) { ready << result; };
    Edit(panel, "salary")->setText(QStringLiteral("10000"));
    Edit(panel, "bonus")->setText(QStringLiteral("1"));
    Edit(panel, "social")->setText(QStringLiteral("1000"));
    panel.findChild<QRadioButton *>(QStringLiteral("bonusSalaryFloor_2"))->click();
    panel.findChild<QLineEdit *>(QStringLiteral("bonusCustomMinimum"))->setText(QString());
    QCOMPARE(Edit(panel, "minimumSalary")->text(), QStringLiteral("0"));
    cleared = 0;
    auto calculate = panel.findChild<QPushButton *>(QStringLiteral("bonusCalculate"));
    calculate->click();
    QVERIFY(panel.IsCalculating());
    QCOMPARE(calculate->text(), QStringLiteral("测算中…"));
    QVERIFY(!calculate->isEnabled());
    QCOMPARE(cleared, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsCalculating(), 60000);
    QCOMPARE(calculate->text(), QStringLiteral("测 算"));
    QVERIFY(calculate->isEnabled());
    QCOMPARE(ready.size(), 1);

    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("bonus-planning");
    request.values = {{"bonus", 1},      {"fund", 0},        {"minimumSalary", 0}, {"months", 12},
                      {"salary", 10000}, {"salaryFloor", 2}, {"social", 1000},     {"special", 0}};
    const SmartTaxResult direct = RunScenarioCalculation(request);
    QVERIFY2(direct.ok, qPrintable(direct.message));
    QCOMPARE(ready.first().html, direct.html);
    QCOMPARE(panel.LastResult().html, direct.html);
    auto view = panel.findChild<QTextBrowser *>(QStringLiteral("bonusResult"));
    const QString shown = view->toHtml();
    QVERIFY(shown.contains(QStringLiteral("年终奖应纳税所得额")));
    for (const char *colour : {"#e8e810", "#fbf045", "#01c5e0", "#e3dfdc", "#f4550c"})
        QVERIFY2(!shown.contains(QLatin1String(colour), Qt::CaseInsensitive), colour);
    QVERIFY(view->height() >= 200);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // A refused request comes back with its message.
    Edit(panel, "salary")->setText(QStringLiteral("2000000000"));
    panel.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsCalculating(), 60000);
    QVERIFY(!panel.LastResult().ok);
    QVERIFY(Error(panel).contains(QStringLiteral("超出允许范围")));
    QCOMPARE(ready.size(), 1);
}

void BonusPlanningPanelTest::editDuringCalculationDropsTheResult()
{
    BonusPlanningChoices choices;
    BonusPlanningPanel panel(&choices, 0);
    int ready = 0;
    panel.ResultReadyHandler = [&ready](const SmartTaxResult &) { ++ready; };
    Edit(panel, "salary")->setText(QStringLiteral("10000"));
    Edit(panel, "bonus")->setText(QStringLiteral("36000"));
    panel.Calculate();
    QVERIFY(panel.IsCalculating());
    panel.Calculate();   // ignored while running
    Edit(panel, "fund")->setText(QStringLiteral("500"));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsCalculating(), 60000);
    QCoreApplication::processEvents();
    QCOMPARE(ready, 0);
    QVERIFY(!panel.LastResult().ok);
    QCOMPARE(Error(panel), QString());
    QCOMPARE(panel.findChild<QPushButton *>(QStringLiteral("bonusCalculate"))->text(), QStringLiteral("测 算"));
}

void BonusPlanningPanelTest::closingWhileCalculatingWaits()
{
    BonusPlanningChoices choices;
    int ready = 0;
    {
        auto panel = new BonusPlanningPanel(&choices, 0);
        panel->ResultReadyHandler = [&ready](const SmartTaxResult &) { ++ready; };
        Edit(*panel, "salary")->setText(QStringLiteral("10000"));
        Edit(*panel, "bonus")->setText(QStringLiteral("36000"));
        panel->Calculate();
        QVERIFY(panel->IsCalculating());
        delete panel;
    }
    QCoreApplication::processEvents();
    QCOMPARE(ready, 0);
}

void BonusPlanningPanelTest::minimumWageRegion()
{
    BonusPlanningChoices choices;
    BonusPlanningPanel panel(&choices, 0);
    auto regional = panel.findChild<QRadioButton *>(QStringLiteral("bonusSalaryFloor_1"));
    auto floor = qobject_cast<QComboBox *>(panel.Inputs().value(QStringLiteral("salaryFloor")));
    QCOMPARE(regional->text(), QStringLiteral("当地要求的最低工资（待选择）"));

    OnModalDialog([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
    regional->click();
    QCOMPARE(floor->currentData().toInt(), 0);
    QVERIFY(!regional->isChecked());
    QVERIFY(panel.findChild<QRadioButton *>(QStringLiteral("bonusSalaryFloor_0"))->isChecked());
    QVERIFY(choices.minimumWage.regionId.isEmpty());

    OnModalDialog([](QWidget *dialog) {
        dialog->findChild<QTableWidget *>(QStringLiteral("minimumWageRegions"))->setCurrentCell(0, 0);
        auto confirm = dialog->findChild<QPushButton *>(QStringLiteral("minimumWageConfirm"));
        QVERIFY(confirm && confirm->isEnabled());
        confirm->click();
    });
    regional->click();
    QCOMPARE(choices.minimumWage.regionId, QStringLiteral("shenzhen"));
    QCOMPARE(floor->currentData().toInt(), 1);
    QVERIFY(regional->isChecked());
    QCOMPARE(regional->text(), QStringLiteral("当地要求的最低工资（2360元）"));
    QCOMPARE(Edit(panel, "minimumSalary")->text(), QStringLiteral("2360.00"));
    QVERIFY(panel.ChangeUnit(1));
    QCOMPARE(Edit(panel, "minimumSalary")->text(), QStringLiteral("0.236000"));

    // A choice the file no longer carries stops the calculation.
    choices.minimumWage.dataSha256 = QStringLiteral("0").repeated(64);
    Edit(panel, "salary")->setText(QStringLiteral("1"));
    Edit(panel, "bonus")->setText(QStringLiteral("1"));
    panel.Calculate();
    QVERIFY(!panel.IsCalculating());
    QString expected;
    QVERIFY(!ValidateMinimumWageChoice(choices.minimumWage, &expected));
    QCOMPARE(Error(panel), expected);
}

void BonusPlanningPanelTest::restoredRegionModeWithoutChoice()
{
    BonusPlanningChoices choices;
    BonusPlanningPanel panel(&choices, 0);
    panel.ApplyScenarioState({{"salaryFloor", 1}, {"salary", "8000"}, {"bonus", "1"}, {"_custom", "3000"}});
    QCOMPARE(Edit(panel, "salary")->text(), QStringLiteral("8000"));
    QCOMPARE(panel.findChild<QLineEdit *>(QStringLiteral("bonusCustomMinimum"))->text(), QStringLiteral("3000"));
    auto regional = panel.findChild<QRadioButton *>(QStringLiteral("bonusSalaryFloor_1"));
    QVERIFY(regional->isChecked());
    QCOMPARE(regional->text(), QStringLiteral("当地要求的最低工资（待选择）"));
    QVERIFY(!panel.findChild<QToolButton *>(QStringLiteral("bonusMinimumWageEdit"))->isHidden());
    panel.Calculate();
    QCOMPARE(Error(panel), QStringLiteral("请选择最低工资地区，并在弹窗中确认。"));
    QCOMPARE(panel.CaptureState().value(QStringLiteral("_custom")).toString(), QStringLiteral("3000"));
}

void BonusPlanningPanelTest::changesUnit()
{
    BonusPlanningChoices choices;
    BonusPlanningPanel panel(&choices, 0);
    Edit(panel, "salary")->setText(QStringLiteral("1234.567"));
    QVERIFY(!panel.ChangeUnit(1));
    QCOMPARE(Error(panel), QStringLiteral("请先填写精确到分的非负金额，再切换单位。"));
    QCOMPARE(panel.Unit(), 0);
    QCOMPARE(Edit(panel, "salary")->text(), QStringLiteral("1234.567"));

    Edit(panel, "salary")->setText(QStringLiteral("1234.5"));
    QVERIFY(panel.ChangeUnit(1));
    QCOMPARE(Edit(panel, "salary")->text(), QStringLiteral("0.123450"));
    QCOMPARE(Edit(panel, "bonus")->text(), QString());
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("bonusUnit_special"))->text(), QStringLiteral("万元"));
    QCOMPARE(Edit(panel, "minimumSalary")->text(), QStringLiteral("0.000000"));
    QVERIFY(panel.ChangeUnit(1));
    QVERIFY(panel.ChangeUnit(0));
    QCOMPARE(Edit(panel, "salary")->text(), QStringLiteral("1234.50"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("bonusUnit_special"))->text(), QStringLiteral("元"));
}

void BonusPlanningPanelTest::typedContributionDropsTheChoice()
{
    BonusPlanningChoices choices;
    BonusPlanningPanel panel(&choices, 0);
    SocialContributionChoice confirmed;
    confirmed.regionId = QStringLiteral("gone-region");
    confirmed.regionName = QStringLiteral("已移除地区");
    panel.SocialContributionEditor = [&confirmed](SocialContributionChoice &choice) {
        choice = confirmed;
        return true;
    };
    panel.findChild<QToolButton *>(QStringLiteral("bonusSocialEdit"))->click();
    QCOMPARE(choices.social.regionId, confirmed.regionId);
    QCOMPARE(Edit(panel, "social")->text(), QStringLiteral("0.00"));

    // A region that no longer holds stops the calculation with the check's words.
    Edit(panel, "salary")->setText(QStringLiteral("10000"));
    Edit(panel, "bonus")->setText(QStringLiteral("1"));
    panel.Calculate();
    QVERIFY(!panel.IsCalculating());
    QString expected;
    QVERIFY(!VerifySocialRegionCurrent(choices.social, &expected));
    QCOMPARE(Error(panel), expected);

    Edit(panel, "fund")->setText(QStringLiteral("300"));
    QVERIFY(choices.social.regionId.isEmpty());
    choices.deductions.confirmed = true;
    Edit(panel, "special")->setText(QStringLiteral("2000"));
    QVERIFY(!choices.deductions.confirmed);

    panel.SocialContributionEditor = [](SocialContributionChoice &) { return false; };
    panel.findChild<QToolButton *>(QStringLiteral("bonusSocialEdit"))->click();
    QCOMPARE(Edit(panel, "fund")->text(), QStringLiteral("300"));
}

void BonusPlanningPanelTest::defaultEditorsAreTheDialogs()
{
    BonusPlanningChoices choices;
    choices.social.regionId = QStringLiteral("kept");
    BonusPlanningPanel panel(&choices, 0);
    Edit(panel, "fund")->setText(QStringLiteral("300"));
    choices.social.regionId = QStringLiteral("kept");
    QStringList opened;
    const auto rejectIt = [&opened](QWidget *dialog) {
        opened << QString::fromLatin1(dialog->metaObject()->className());
        qobject_cast<QDialog *>(dialog)->reject();
    };
    OnModalDialog(rejectIt);
    panel.findChild<QToolButton *>(QStringLiteral("bonusSocialEdit"))->click();
    OnModalDialog(rejectIt);
    panel.findChild<QToolButton *>(QStringLiteral("bonusDeductionEdit"))->click();
    QCOMPARE(opened, QStringList({"smarttax::SocialContributionDialog", "smarttax::DeductionItemsDialog"}));
    QCOMPARE(choices.social.regionId, QStringLiteral("kept"));
    QCOMPARE(Edit(panel, "fund")->text(), QStringLiteral("300"));
}

void BonusPlanningPanelTest::restylesTheResult_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("empty") << QString() << QStringList {"<body></body>"} << QStringList {"ⓘ"};
    QTest::newRow("heading and block")
        << "<h3>计算过程与说明</h3><div style='background-color:#050f28;color:#F0F0F0;padding:18px;line-height:1.8'>"
           "<p>结果(注意税后年收入是扣掉社保/公积金/个税后到手的部分)：<span style='color:#E8E810'>1</span></p></div>"
        << QStringList {"<div style='color:#163A5F'>", "#185FAF", "工资部分应纳税所得额，注意有可能出现负数",
                        "年终奖应纳税所得额，不可能为负数"}
        << QStringList {"计算过程与说明", "#050f28", "#E8E810", "结果(注意"};
    QTest::newRow("colours any case")
        << "<p style='color:#FBF045'>a</p><b style='color:#01C5E0'>b</b><i style='color:#E3DFDC'>c</i>"
           "<u style='color:#F4550C'>d</u>"
        << QStringList {"#185FAF", "#1768B3", "#17212B", "#B44C0A"}
        << QStringList {"FBF045", "01C5E0", "E3DFDC", "F4550C"};
}

void BonusPlanningPanelTest::restylesTheResult()
{
    QFETCH(QString, html);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const QString styled = RestyleBonusResultHtml(html);
    QVERIFY(styled.startsWith(QStringLiteral("<html><head><style>p{margin:1px 0;}")));
    for (const QString &text : present)
        QVERIFY2(styled.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!styled.contains(text, Qt::CaseInsensitive), qPrintable(text));
}

QTEST_MAIN(BonusPlanningPanelTest)
#include "bonus_planning_panel_test.moc"
