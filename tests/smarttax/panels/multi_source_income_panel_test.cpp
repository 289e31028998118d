#include "smarttax/calculators/scenario_table.h"
#include "smarttax/panels/salaries/widgets/multi_source_income_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace smarttax;

namespace {

void OnModalDialog(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        act(dialog);
    });
}

SmartTaxScenario MultiSourceScenario()
{
    for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
        if (scenario.id == QLatin1String("multi-source-income"))
            return scenario;
    }
    return {};
}

// The page's editors as the workspace's form makes them from the catalogue.
struct Page {
    QWidget host;
    QMap<QString, QWidget *> editors;
    MultiSourceSettings settings;
    std::unique_ptr<MultiSourceIncomePanel> panel;
    QList<QPair<QString, QString>> errors;
    int changes = 0;
    quint64 generation = 1;
    bool editable = true;

    Page()
    {
        for (const ScenarioField &field : MultiSourceScenario().fields) {
            QWidget *editor = nullptr;
            if (field.kind == FieldKind::Choice) {
                auto combo = new QComboBox(&host);
                for (int i = 0; i < field.options.size(); ++i)
                    combo->addItem(field.options.at(i), field.optionValues.value(i, i));
                combo->setCurrentIndex(combo->findData(field.defaultValue));
                editor = combo;
            } else {
                editor = new QLineEdit(QString::number(field.defaultValue, 'f', 2), &host);
            }
            editor->setObjectName(QStringLiteral("smartTaxInput_") + field.key);
            editors.insert(field.key, editor);
        }
        panel.reset(new MultiSourceIncomePanel(editors, &settings, QIcon(), &host));
        panel->onChanged = [this] { ++changes; };
        panel->canEdit = [this] { return editable; };
        panel->generation = [this] { return generation; };
        panel->showInputError = [this](const QString &message, const QString &key) {
            errors << qMakePair(message, key);
        };
    }
    QLineEdit *Edit(const char *key) const { return qobject_cast<QLineEdit *>(editors.value(QLatin1String(key))); }
    QComboBox *Floor() const { return qobject_cast<QComboBox *>(editors.value(QStringLiteral("salaryFloor"))); }
    QRadioButton *Mode(int mode) const
    {
        return panel->findChild<QRadioButton *>(QStringLiteral("multiSourceSalaryFloor_%1").arg(mode));
    }
    QLineEdit *Custom() const { return panel->findChild<QLineEdit *>(QStringLiteral("multiSourceCustomMinimum")); }
};

}   // namespace

class MultiSourceIncomePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void laysOutTheEditors();
    void floorModes();
    void confirmsAMinimumWage();
    void cancelledDialogKeepsTheMode();
    void leftPageTakesNoAnswer();
    void changesUnit();
    void referenceChecks_data();
    void referenceChecks();
    void typedAmountsDropChoices();
    void acceptedRegionFillsTheAmounts();
    void restylesAnEngineResult();
    void smallestSizeWhenNothingFits();
};

void MultiSourceIncomePanelTest::initTestCase()
{
    qputenv("QRX_SOCIAL_CONTRIBUTION_DATA", QRX_SOURCE_ROOT "/resources/smarttax/social-contribution/regions.json");
}

void MultiSourceIncomePanelTest::laysOutTheEditors()
{
    Page page;
    const QStringList keys = {"fund",   "gross",       "laborPayment", "minimumSalary",
                              "region", "salaryFloor", "social",       "special"};
    QCOMPARE(page.panel->Cells().keys(), keys);
    QCOMPARE(page.panel->Labels().keys(), keys);
    QCOMPARE(page.panel->InlineErrors().keys(), keys);
    QCOMPARE(page.panel->objectName(), QStringLiteral("smartTaxMultiSourceFields"));
    QVERIFY(page.Floor()->isHidden());
    QVERIFY(page.Edit("minimumSalary")->isHidden());
    QCOMPARE(page.Edit("gross")->parentWidget(), page.panel->Cells().value(QStringLiteral("gross")));
    QCOMPARE(page.Edit("gross")->accessibleName(), QStringLiteral("多家公司税前年收入总额"));
    QCOMPARE(page.panel->Labels().value(QStringLiteral("minimumSalary"))->text(), QStringLiteral("最低月工资"));
    QVERIFY(page.panel->InlineErrors().value(QStringLiteral("social"))->isHidden());
    QVERIFY(page.panel->findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_social")));
    QVERIFY(page.panel->findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_special")));
    QVERIFY(!page.panel->findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_fund")));
    QCOMPARE(page.panel->findChild<QLabel *>(QStringLiteral("multiSourceUnit_region"))->text(), QString());
}

void MultiSourceIncomePanelTest::floorModes()
{
    Page page;
    QVERIFY(page.Mode(0)->isChecked());
    QCOMPARE(page.Edit("minimumSalary")->text(), QStringLiteral("0"));
    QVERIFY(!page.Custom()->isEnabled());

    page.Mode(2)->click();
    QCOMPARE(page.Floor()->currentData().toInt(), 2);
    QVERIFY(page.Custom()->isEnabled());
    QTest::keyClicks(page.Custom(), QStringLiteral("2500"));
    QCOMPARE(page.settings.customMinimumText, QStringLiteral("2500"));
    QCOMPARE(page.Edit("minimumSalary")->text(), QStringLiteral("2500"));

    page.Mode(0)->click();
    QCOMPARE(page.Edit("minimumSalary")->text(), QStringLiteral("0"));
    QCOMPARE(page.Custom()->text(), QString());
    QVERIFY(!page.Custom()->isEnabled());
    // The host restoring the combo brings the radio buttons along.
    page.Floor()->setCurrentIndex(page.Floor()->findData(2));
    QVERIFY(page.Mode(2)->isChecked());
    QCOMPARE(page.Custom()->text(), QStringLiteral("2500"));
}

void MultiSourceIncomePanelTest::confirmsAMinimumWage()
{
    Page page;
    const QList<MinimumWageReferenceRow> &table = MinimumWageReferenceTable();
    int row = -1;
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).tiers[0] > 0)
            row = i;
    }
    QVERIFY(row >= 0);
    OnModalDialog([row](QWidget *dialog) {
        auto regions = dialog->findChild<QTableWidget *>();
        QVERIFY(regions);
        regions->setCurrentCell(row, 1);
        emit regions->cellDoubleClicked(row, 1);
    });
    page.Mode(1)->click();
    const double amount = table.at(row).tiers[0];
    QVERIFY(page.settings.minimumWageConfirmed);
    QCOMPARE(page.settings.minimumWage, amount);
    QCOMPARE(page.settings.minimumWageRegion, table.at(row).name);
    QCOMPARE(page.changes, 1);
    QCOMPARE(page.Floor()->currentData().toInt(), 1);
    QVERIFY(page.Mode(1)->isChecked());
    QCOMPARE(page.Mode(1)->text(), QStringLiteral("当地要求的最低工资(%1元)").arg(amount));
    QCOMPARE(page.Edit("minimumSalary")->text(), QString::number(amount, 'f', 2));
    QCOMPARE(page.Mode(1)->toolTip(),
             QStringLiteral("%1：第一档最低月工资 %2 元").arg(table.at(row).name, QString::number(amount, 'f', 2)));
    page.panel->ChangeUnit(1);
    QCOMPARE(page.Edit("minimumSalary")->text(), QString::number(amount / 10000, 'f', 6));

    // A fixed 2540 reads as the Part's example.
    page.settings.minimumWage = 2540;
    page.panel->ChangeUnit(0);
    QCOMPARE(page.Mode(1)->text(), QStringLiteral("当地要求的最低工资(2540元)"));
    QCOMPARE(page.Edit("minimumSalary")->text(), QStringLiteral("2540.00"));
    page.panel->ChangeUnit(1);
    QCOMPARE(page.Edit("minimumSalary")->text(), QStringLiteral("0.254000"));
}

void MultiSourceIncomePanelTest::cancelledDialogKeepsTheMode()
{
    Page page;
    page.Mode(2)->click();
    OnModalDialog([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
    page.Mode(1)->click();
    QVERIFY(page.Mode(2)->isChecked());
    QVERIFY(!page.Mode(1)->isChecked());
    QCOMPARE(page.Floor()->currentData().toInt(), 2);
    QVERIFY(!page.settings.minimumWageConfirmed);
    QCOMPARE(page.changes, 0);
    QVERIFY(page.errors.isEmpty());
}

void MultiSourceIncomePanelTest::leftPageTakesNoAnswer()
{
    Page page;
    OnModalDialog([&page](QWidget *dialog) {
        ++page.generation;   // the result was cleared while the dialog was open
        auto regions = dialog->findChild<QTableWidget *>();
        regions->setCurrentCell(0, 1);
        emit regions->cellDoubleClicked(0, 1);
    });
    page.Mode(1)->click();
    QVERIFY(!page.settings.minimumWageConfirmed);
    QVERIFY(page.Mode(0)->isChecked());

    page.editable = false;
    QVERIFY(!page.panel->ChooseMinimumWage());
    QVERIFY(!page.panel->EditSocialContribution());
}

void MultiSourceIncomePanelTest::changesUnit()
{
    Page page;
    page.Mode(2)->click();
    QTest::keyClicks(page.Custom(), QStringLiteral("2500"));
    page.panel->ChangeUnit(1);
    QCOMPARE(page.settings.customMinimumText, QStringLiteral("0.250000"));
    QCOMPARE(page.Custom()->text(), QStringLiteral("0.250000"));
    QCOMPARE(page.Edit("minimumSalary")->text(), QStringLiteral("0.250000"));
    QCOMPARE(page.panel->findChild<QLabel *>(QStringLiteral("multiSourceUnit_gross"))->text(), QStringLiteral("万元"));
    QCOMPARE(page.panel->findChild<QLabel *>(QStringLiteral("multiSourceMinimumUnit"))->text(), QStringLiteral("万元"));
    page.panel->ChangeUnit(0);
    QCOMPARE(page.settings.customMinimumText, QStringLiteral("2500.00"));

    page.Custom()->clear();
    QTest::keyClicks(page.Custom(), QStringLiteral("abc"));
    page.panel->ChangeUnit(1);
    QCOMPARE(page.settings.customMinimumText, QStringLiteral("abc"));
    QCOMPARE(page.settings.customMinimumUnit, 1);
}

void MultiSourceIncomePanelTest::referenceChecks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("own contributions") << 0 << "" << false << ""
                                       << "";
    QTest::newRow("region unconfirmed") << 1 << "" << false << "minimumSalary"
                                        << "请先在最低工资窗口选定并确认最低工资。默认参数不代表当地标准。";
    QTest::newRow("region confirmed") << 1 << "" << true << ""
                                      << "";
    QTest::newRow("custom empty") << 2 << "" << false << "minimumSalary"
                                  << "请填写有效的自定义最低月工资。";
    QTest::newRow("custom negative") << 2 << "-1" << false << "minimumSalary"
                                     << "请填写有效的自定义最低月工资。";
    QTest::newRow("custom zero") << 2 << "0" << false << ""
                                 << "";
}

void MultiSourceIncomePanelTest::referenceChecks()
{
    QFETCH(int, mode);
    QFETCH(QString, custom);
    QFETCH(bool, confirmed);
    QFETCH(QString, key);
    QFETCH(QString, message);
    Page page;
    page.settings.customMinimumText = custom;
    page.settings.minimumWageConfirmed = confirmed;
    page.settings.minimumWage = 2540;
    page.Floor()->setCurrentIndex(page.Floor()->findData(mode));
    QString failingKey;
    QString text;
    QCOMPARE(page.panel->ValidateReferenceData(&failingKey, &text), key.isEmpty());
    QCOMPARE(failingKey, key);
    QCOMPARE(text, message);

    // A confirmed social region that no longer holds fails on "social".
    if (key.isEmpty()) {
        page.settings.socialChoice.regionId = QStringLiteral("gone-region");
        QString expected;
        QVERIFY(!VerifySocialRegionCurrent(page.settings.socialChoice, &expected));
        QVERIFY(!page.panel->ValidateReferenceData(&failingKey, &text));
        QCOMPARE(failingKey, QStringLiteral("social"));
        QCOMPARE(text, expected);
    }
}

void MultiSourceIncomePanelTest::typedAmountsDropChoices()
{
    Page page;
    page.settings.socialChoice.regionId = QStringLiteral("some-region");
    page.settings.deductionChoice.confirmed = true;
    page.Edit("social")->setText(QStringLiteral("900"));   // the program's write keeps the choice
    QCOMPARE(page.settings.socialChoice.regionId, QStringLiteral("some-region"));
    QTest::keyClicks(page.Edit("fund"), QStringLiteral("1"));
    QVERIFY(page.settings.socialChoice.regionId.isEmpty());
    QVERIFY(page.settings.deductionChoice.confirmed);
    QTest::keyClicks(page.Edit("special"), QStringLiteral("1"));
    QVERIFY(!page.settings.deductionChoice.confirmed);

    // A stale region from the dialog is reported on "social" and not taken.
    page.panel->SocialContributionEditor = [](SocialContributionChoice &choice) {
        choice.regionId = QStringLiteral("gone-region");
        return true;
    };
    const QString before = page.Edit("social")->text();
    QVERIFY(!page.panel->EditSocialContribution());
    QCOMPARE(page.errors.size(), 1);
    QCOMPARE(page.errors.first().second, QStringLiteral("social"));
    QVERIFY(page.settings.socialChoice.regionId.isEmpty());
    QCOMPARE(page.Edit("social")->text(), before);
    QCOMPARE(page.changes, 0);

    int overridden = 0;
    page.panel->openSocialOverride = [&overridden] { ++overridden; };
    page.panel->findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_social"))->click();
    QCOMPARE(overridden, 1);
    QCOMPARE(page.errors.size(), 1);
}

void MultiSourceIncomePanelTest::acceptedRegionFillsTheAmounts()
{
    QList<SocialContributionChoice> regions;
    QString message;
    QVERIFY2(LoadSocialRegions(regions, &message), qPrintable(message));
    SocialContributionChoice current;
    for (const SocialContributionChoice &region : qAsConst(regions)) {
        if (VerifySocialRegionCurrent(region) && ComputeSocialContribution(region, 0).employeeHousingCents > 0) {
            current = region;
            break;
        }
    }
    QVERIFY2(!current.regionId.isEmpty(), "no shipped region is in effect today");
    Page page;
    page.panel->SocialContributionEditor = [&current](SocialContributionChoice &choice) {
        choice = current;
        return true;
    };
    page.panel->findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_social"))->click();
    const SocialContributionAmounts amounts = ComputeSocialContribution(current, 0);
    QCOMPARE(page.Edit("social")->text(), QString::number(amounts.employeeSocialCents / 100.0, 'f', 2));
    QCOMPARE(page.Edit("fund")->text(), QString::number(amounts.employeeHousingCents / 100.0, 'f', 2));
    QCOMPARE(page.settings.socialChoice.regionId, current.regionId);
    QCOMPARE(page.changes, 1);
    QVERIFY(page.errors.isEmpty());
    QString key;
    QVERIFY(page.panel->ValidateReferenceData(&key, &message));
}

void MultiSourceIncomePanelTest::restylesAnEngineResult()
{
    Page page;
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("multi-source-income");
    for (auto it = page.editors.cbegin(); it != page.editors.cend(); ++it) {
        if (auto combo = qobject_cast<QComboBox *>(it.value()))
            request.values.insert(it.key(), combo->currentData().toDouble());
        else
            request.values.insert(it.key(), qobject_cast<QLineEdit *>(it.value())->text().toDouble());
    }
    const SmartTaxResult result = RunScenarioCalculation(request);
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY(result.html.contains(QStringLiteral("计算过程与说明")));

    QTextBrowser browser;
    browser.resize(700, 282);
    browser.show();
    const bool fits = MultiSourceIncomePanel::RestyleResult(&browser, result.html);
    QCOMPARE(browser.property("multiSourceOriginalHtml").toString(), result.html);
    QCOMPARE(browser.property("multiSourcePreviewFits").toBool(), fits);
    const int size = browser.property("multiSourcePreviewFontPixels").toInt();
    QVERIFY(size >= 8 && size <= 14);
    const QString shown = browser.toHtml();
    for (const char *colour : {"#050f28", "#e8e810", "#01c5e0", "#f4550c", "#e3dfdc"})
        QVERIFY2(!shown.contains(QLatin1String(colour), Qt::CaseInsensitive), colour);
    QVERIFY(!browser.toPlainText().startsWith(QStringLiteral("计算过程与说明")));
    QCOMPARE(browser.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    if (fits)
        QVERIFY(std::ceil(browser.document()->size().height()) <= browser.viewport()->height() - 4);
}

void MultiSourceIncomePanelTest::smallestSizeWhenNothingFits()
{
    QTextBrowser browser;
    browser.resize(300, 60);
    browser.show();
    QString html = QStringLiteral("<h3>计算过程与说明</h3>");
    for (int i = 0; i < 40; ++i)
        html += QStringLiteral("<p style='font-size:17px'>第 %1 段说明文字</p>").arg(i);
    QVERIFY(!MultiSourceIncomePanel::RestyleResult(&browser, html));
    QCOMPARE(browser.property("multiSourcePreviewFontPixels").toInt(), 8);
    QCOMPARE(browser.property("multiSourcePreviewFits").toBool(), false);
    QCOMPARE(browser.verticalScrollBar()->value(), 0);
    QCOMPARE(browser.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // At 11 px and below the paragraph margins shrink.
    QVERIFY(!browser.toHtml().contains(QStringLiteral("17px")));
    QVERIFY(browser.toHtml().contains(QStringLiteral("margin-top:2px")));
}

QTEST_MAIN(MultiSourceIncomePanelTest)
#include "multi_source_income_panel_test.moc"
