#include "library/content/published_content_registry.h"
#include "tests/support/published_content_fixture.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/panels/entities/individual_tax_summary.h"
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"
#include "smarttax/payroll/social_contribution_dialog.h"
#include "tests/support/scoped_environment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace smarttax;

namespace {

QLineEdit *Edit(IndividualTaxPanel &panel, const QString &name)
{
    return panel.findChild<QLineEdit *>(name);
}

QLineEdit *Gross(IndividualTaxPanel &panel)
{
    return Edit(panel, QStringLiteral("individualInput_common_gross"));
}

// Starts one method and waits for its answer on the GUI thread.
bool CalculateAndWait(IndividualTaxPanel &panel, int method)
{
    QSignalSpy busy(panel.controllers[method], &CalculatorController::BusyChanged);
    panel.Calculate(method);
    if (!panel.controllers[method]->IsBusy())
        return false;
    while (busy.count() < 2) {
        if (!busy.wait(20000))
            return false;
    }
    return true;
}

struct RegistryGuard {
    PublishedContentRegistry saved = PublishedContentRegistry::Instance();
    ~RegistryGuard() { PublishedContentRegistry::Instance() = saved; }
};

}   // namespace

class IndividualTaxPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void methodsAndScenarios();
    void buildsInactiveWithDefaults();
    void refusedInputs_data();
    void refusedInputs();
    void levyMethodThroughTheEngine();
    void engineFailureShownInStatus();
    void inputChangeDropsARunningResult();
    void typedAmountsForgetTheConfirmedChoice();
    void embeddedDialogComesAndGoes();
    void reportLeavesOutAStaleBooksSection();
    void rateTableText();
    void articlesFollowAvailability();
};

void IndividualTaxPanelTest::methodsAndScenarios()
{
    QCOMPARE(IndividualTaxMethodScenarioId(0), QStringLiteral("individual-fixed"));
    QCOMPARE(IndividualTaxMethodScenarioId(3), QStringLiteral("individual-books"));
    QVERIFY(IndividualTaxMethodScenarioId(4).isEmpty());
    QVERIFY(IndividualTaxMethodScenarioId(-1).isEmpty());
    QVERIFY(IsIndividualTaxScenario(QStringLiteral("individual-levy")));
    QVERIFY(!IsIndividualTaxScenario(QStringLiteral("Individual-levy")));
    QVERIFY(!IsIndividualTaxScenario(QStringLiteral("business-income")));
    QCOMPARE(IndividualTaxScenario(1).id, QStringLiteral("individual-profit"));
    QVERIFY(IndividualTaxScenario(7).fields.isEmpty());
}

void IndividualTaxPanelTest::buildsInactiveWithDefaults()
{
    IndividualTaxPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("individualTaxPanel"));
    QVERIFY(!panel.pageActive);
    QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("individualInput_common_region"))->currentData().toInt(), 1);
    QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("individualInput_common_timing"))->currentData().toInt(), 1);
    QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("individualInput_common_quarters"))->currentData().toInt(),
             4);
    QCOMPARE(Edit(panel, QStringLiteral("individualInput_individual-profit_profitRate"))->text(), QStringLiteral("10"));
    QCOMPARE(Edit(panel, QStringLiteral("individualInput_individual-fixed_levyRate"))->accessibleName(),
             QStringLiteral("核定个税税率（%）"));
    QCOMPARE(Gross(panel)->accessibleName(), QStringLiteral("测算期间含税总收入"));
    QCOMPARE(panel.InputWidgets(0).keys(), (QStringList{"assessedMonthly", "exemptMonthly", "gross", "levyRate",
                                                        "quarters", "region", "timing"}));
    QCOMPARE(panel.InputWidgets(3).size(), 8);

    // The books deductions follow their check box.
    QLineEdit *social = Edit(panel, QStringLiteral("individualInput_individual-books_social"));
    auto edit = panel.findChild<QPushButton *>(QStringLiteral("individualSocialEdit"));
    QVERIFY(!social->isEnabled());
    QVERIFY(!edit->isEnabled());
    panel.findChild<QCheckBox *>(QStringLiteral("individualDeduct"))->setChecked(true);
    QVERIFY(social->isEnabled());
    QVERIFY(edit->isEnabled());

    // Inactive: nothing starts.
    Gross(panel)->setText(QStringLiteral("100000"));
    panel.Calculate(2);
    QVERIFY(!panel.controllers[2]->IsBusy());
    QVERIFY(!panel.saveButtons[2]->isEnabled());
}

void IndividualTaxPanelTest::refusedInputs_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");

    const QString blank = QStringLiteral("请完整填写有效数值；没有金额请明确填0。");
    const QString positive = QStringLiteral("请填写大于0的个体户总收入。");
    const QString gross = QStringLiteral("individualInput_common_gross");
    const QString cost = QStringLiteral("individualInput_individual-books_cost");
    QTest::newRow("empty gross") << 2 << "" << QString() << QString() << blank << gross;
    QTest::newRow("gross text") << 1 << "abc" << QString() << QString() << blank << gross;
    QTest::newRow("zero gross") << 2 << "0" << QString() << QString() << positive << gross;
    QTest::newRow("negative gross") << 0 << " -5 " << QString() << QString() << positive << gross;
    QTest::newRow("empty cost") << 3 << "100000" << cost << "" << blank << cost;
    QTest::newRow("infinite rate") << 1 << "100000" << "individualInput_individual-profit_profitRate"
                                   << "inf" << blank << "individualInput_individual-profit_profitRate";
}

void IndividualTaxPanelTest::refusedInputs()
{
    QFETCH(int, method);
    QFETCH(QString, gross);
    QFETCH(QString, field);
    QFETCH(QString, fieldText);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    IndividualTaxPanel panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.SetPageActive(true);
    Gross(panel)->setText(gross);
    if (!field.isEmpty())
        Edit(panel, field)->setText(fieldText);
    panel.Calculate(method);
    QVERIFY(!panel.controllers[method]->IsBusy());
    QCOMPARE(panel.statusLabel->text(), message);
    QCOMPARE(QApplication::focusWidget(), Edit(panel, focused));
}

void IndividualTaxPanelTest::levyMethodThroughTheEngine()
{
    IndividualTaxPanel panel;
    int changes = 0;
    panel.ResultsChangedHandler = [&changes] { ++changes; };
    panel.SheetComposer = [](const SmartTaxResult &result, const SmartTaxScenario &scenario) {
        return QStringLiteral("<html><body><p>sheet %1 %2</p></body></html>")
            .arg(scenario.id, QString::number(ResultRowAmount(result, QStringLiteral("tax")), 'f', 2));
    };
    panel.SetPageActive(true);
    Gross(panel)->setText(QStringLiteral("1200000"));
    QVERIFY(CalculateAndWait(panel, 2));
    QVERIFY(panel.lastResult[2].ok);
    QVERIFY(panel.calculateButtons[2]->isEnabled());
    QVERIFY(panel.saveButtons[2]->isEnabled());
    QVERIFY(panel.statusLabel->text().isEmpty());
    QVERIFY(changes > 0);

    // The same request, calculated here, gives the summary the panel shows.
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("individual-levy");
    request.values = {{"gross", 1200000}, {"region", 1}, {"quarters", 4}, {"timing", 1}, {"levyRate", 1}};
    const SmartTaxResult expected = RunScenarioCalculation(request);
    QVERIFY(expected.ok);
    QCOMPARE(panel.summaryHtml[2], BuildIndividualTaxSummary(expected, 2));
    QVERIFY(panel.resultViews[2]->toPlainText().contains(QStringLiteral("缴增值税")));
    const QString tax = QString::number(ResultRowAmount(expected, QStringLiteral("tax")), 'f', 2);
    QCOMPARE(panel.sheetHtml[2], QStringLiteral("<html><body><p>sheet individual-levy %1</p></body></html>").arg(tax));

    // The documents: the summary box followed by the sheet's body.
    const QString section = panel.MethodSectionHtml(2);
    QVERIFY(section.startsWith(QStringLiteral("<div style='background:#103D6B;color:#F7FBFF;padding:8px'>")));
    QVERIFY(section.endsWith(QStringLiteral("<p>sheet individual-levy %1</p>").arg(tax)));
    const QString combined = panel.ReportHtml();
    QCOMPARE(combined,
             QStringLiteral("<!doctype html><html lang='zh-CN'><meta charset='utf-8'>"
                            "<body style='background:white;color:#24313E;font-family:Microsoft YaHei UI'>")
                 + section + QStringLiteral("</body></html>"));

    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath(QStringLiteral("个体户测算.html"));
    QVERIFY(panel.ExportResult(path, &error, 2));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()),
             QStringLiteral("<!doctype html><html lang='zh-CN'><meta charset='utf-8'>"
                            "<body style='background:white;color:#24313E'>")
                 + section + QStringLiteral("</body></html>"));
    QVERIFY(panel.ExportResult(dir.filePath(QStringLiteral("all.html")), &error, -1));
    QVERIFY(!panel.ExportResult(dir.filePath(QStringLiteral("fixed.html")), &error, 0));
    QVERIFY(!error.isEmpty());
    QVERIFY(!panel.ExportResult(dir.filePath(QStringLiteral("missing/x.html")), &error, 2));

    // Without a composer the section lists the rows, parameters and basis.
    panel.sheetHtml[2].clear();
    const QString plain = panel.MethodSectionHtml(2);
    QVERIFY(plain.contains(QStringLiteral("本次参数（金额：元）")));
    QVERIFY(plain.contains(QStringLiteral("计税口径")));
    QVERIFY(plain.contains(QStringLiteral("<p>核定附征率（%）: ")));
    QVERIFY(plain.startsWith(QStringLiteral("<h2>") + IndividualTaxScenario(2).title + QStringLiteral("</h2>")
                             + panel.summaryHtml[2]));
    QVERIFY(plain.contains(QStringLiteral("</p><h3>本次参数（金额：元）</h3><p>")));

    // Clearing drops every method.
    panel.findChild<QPushButton *>(QStringLiteral("individualClearResults"))->click();
    QVERIFY(panel.summaryHtml[2].isEmpty());
    QVERIFY(panel.ReportHtml().isEmpty());
    QVERIFY(!panel.saveButtons[2]->isEnabled());
    QVERIFY(!panel.ExportResult(path, &error, -1));
}

void IndividualTaxPanelTest::engineFailureShownInStatus()
{
    IndividualTaxPanel panel;
    panel.SetPageActive(true);
    Gross(panel)->setText(QStringLiteral("50000"));
    QVERIFY(CalculateAndWait(panel, 0));
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("核定额度和免征额度请至少输入一项。"));
    QVERIFY(panel.summaryHtml[0].isEmpty());
    QVERIFY(!panel.saveButtons[0]->isEnabled());

    // The books method sends its disabled deductions with deduct 0.
    QVERIFY(CalculateAndWait(panel, 3));
    QVERIFY(panel.lastResult[3].ok);
    QCOMPARE(panel.lastRequest[3].values.value(QStringLiteral("deduct")), 0.0);
    QVERIFY(panel.lastRequest[3].values.contains(QStringLiteral("special")));
    QCOMPARE(panel.lastRequest[3].values.value(QStringLiteral("individual")), 1.0);
}

void IndividualTaxPanelTest::inputChangeDropsARunningResult()
{
    IndividualTaxPanel panel;
    panel.SetPageActive(true);
    Gross(panel)->setText(QStringLiteral("300000"));
    QSignalSpy completed(panel.controllers[2], &CalculatorController::Completed);
    QSignalSpy busy(panel.controllers[2], &CalculatorController::BusyChanged);
    panel.Calculate(2);
    QVERIFY(panel.controllers[2]->IsBusy());
    QVERIFY(!panel.calculateButtons[2]->isEnabled());
    panel.Calculate(2);   // a second press while running does nothing
    panel.Calculate(1);   // another method may start
    QVERIFY(panel.controllers[1]->IsBusy());
    Gross(panel)->setText(QStringLiteral("300001"));
    while (busy.count() < 2)
        QVERIFY(busy.wait(20000));
    QCOMPARE(completed.count(), 0);
    QVERIFY(panel.calculateButtons[2]->isEnabled());
    QVERIFY(panel.summaryHtml[2].isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!panel.controllers[1]->IsBusy(), 20000);
    QVERIFY(panel.summaryHtml[1].isEmpty());

    // Leaving the page drops a result too.
    panel.Calculate(1);
    QVERIFY(panel.controllers[1]->IsBusy());
    panel.SetPageActive(false);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.controllers[1]->IsBusy(), 20000);
    QVERIFY(panel.summaryHtml[1].isEmpty());
}

void IndividualTaxPanelTest::typedAmountsForgetTheConfirmedChoice()
{
    IndividualTaxPanel panel;
    panel.socialChoice.regionId = QStringLiteral("somewhere");
    panel.deductionChoice.confirmed = true;
    panel.SetAmountFromCents(QStringLiteral("social"), 123456);
    panel.SetAmountFromCents(QStringLiteral("special"), 300000);
    QCOMPARE(Edit(panel, QStringLiteral("individualInput_individual-books_social"))->text(), QStringLiteral("1234.56"));
    QCOMPARE(Edit(panel, QStringLiteral("individualInput_individual-books_special"))->text(), QStringLiteral("3000"));
    QCOMPARE(panel.socialChoice.regionId, QStringLiteral("somewhere"));
    QVERIFY(panel.deductionChoice.confirmed);

    Edit(panel, QStringLiteral("individualInput_individual-books_fund"))->setText(QStringLiteral("10"));
    QVERIFY(panel.socialChoice.regionId.isEmpty());
    QVERIFY(panel.deductionChoice.confirmed);
    Edit(panel, QStringLiteral("individualInput_individual-books_special"))->setText(QStringLiteral("10"));
    QVERIFY(!panel.deductionChoice.confirmed);
}

void IndividualTaxPanelTest::embeddedDialogComesAndGoes()
{
    ScopedEnvironment environment;
    environment.Set("QRX_SOCIAL_CONTRIBUTION_DATA", QRX_SOURCE_ROOT "/resources/smarttax/social-contribution/regions.json");
    IndividualTaxPanel panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.findChild<QCheckBox *>(QStringLiteral("individualDeduct"))->setChecked(true);
    auto button = panel.findChild<QPushButton *>(QStringLiteral("individualDeductionEdit"));
    button->click();
    QVERIFY(!panel.embeddedPanel);   // inactive page: no dialog
    panel.SetPageActive(true);
    button->click();
    QPointer<QDialog> dialog = panel.embeddedPanel;
    QVERIFY(dialog);
    QVERIFY(!dialog->isWindow());
    QVERIFY(dialog->isVisible());
    QVERIFY(!panel.findChild<QWidget *>(QStringLiteral("individualCalculationPage"))->isVisible());
    panel.findChild<QPushButton *>(QStringLiteral("individualSocialEdit"))->click();
    QCOMPARE(panel.embeddedPanel.data(), dialog.data());   // one at a time

    dialog->reject();
    QVERIFY(!panel.embeddedPanel);
    QVERIFY(panel.findChild<QWidget *>(QStringLiteral("individualCalculationPage"))->isVisible());
    QCOMPARE(QApplication::focusWidget(), button);
    QTRY_VERIFY(!dialog);

    // An accepted social dialog writes both amounts without forgetting the
    // choice it confirmed.
    QLineEdit *social = Edit(panel, QStringLiteral("individualInput_individual-books_social"));
    QLineEdit *fund = Edit(panel, QStringLiteral("individualInput_individual-books_fund"));
    social->setText(QStringLiteral("77"));
    panel.findChild<QPushButton *>(QStringLiteral("individualSocialEdit"))->click();
    auto socialDialog = qobject_cast<SocialContributionDialog *>(panel.embeddedPanel.data());
    QVERIFY(socialDialog);
    const SocialContributionChoice confirmed = socialDialog->Choice();
    const SocialContributionAmounts amounts = ComputeSocialContribution(confirmed, 0);
    socialDialog->accept();
    QVERIFY(!panel.embeddedPanel);
    QCOMPARE(social->text(), QString::number(amounts.employeeSocialCents / 100.0, 'g', 15));
    QCOMPARE(fund->text(), QString::number(amounts.employeeHousingCents / 100.0, 'g', 15));
    QVERIFY(!confirmed.regionId.isEmpty());
    QVERIFY(amounts.employeeSocialCents > 0);
    QCOMPARE(panel.socialChoice.regionId, confirmed.regionId);
    QCOMPARE(panel.socialChoice.version, confirmed.version);
    QCOMPARE(panel.socialChoice.fingerprint, confirmed.fingerprint);
    QCOMPARE(QApplication::focusWidget(), panel.findChild<QPushButton *>(QStringLiteral("individualSocialEdit")));

    // Leaving the page removes an open one.
    panel.findChild<QPushButton *>(QStringLiteral("individualSocialEdit"))->click();
    dialog = panel.embeddedPanel;
    QVERIFY(dialog);
    panel.SetPageActive(false);
    QVERIFY(!panel.embeddedPanel);
    QTRY_VERIFY(!dialog);
}

void IndividualTaxPanelTest::reportLeavesOutAStaleBooksSection()
{
    QTemporaryDir dir;
    QFile source(QStringLiteral(QRX_SOURCE_ROOT "/resources/smarttax/social-contribution/regions.json"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();
    const QString data = dir.filePath(QStringLiteral("regions.json"));
    const auto writeData = [&data](const QByteArray &bytes) {
        QFile file(data);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    QVERIFY(writeData(original));
    ScopedEnvironment environment;
    environment.Set("QRX_SOCIAL_CONTRIBUTION_DATA", data.toLocal8Bit());

    QList<SocialContributionChoice> regions;
    QString message;
    QVERIFY2(LoadSocialRegions(regions, &message), qPrintable(message));
    SocialContributionChoice current;
    for (const SocialContributionChoice &region : regions) {
        if (region.IsValid() && VerifySocialRegionCurrent(region, nullptr)) {
            current = region;
            break;
        }
    }
    QVERIFY(!current.regionId.isEmpty());

    IndividualTaxPanel panel;
    panel.SetPageActive(true);
    Gross(panel)->setText(QStringLiteral("600000"));
    QVERIFY(CalculateAndWait(panel, 2));
    panel.findChild<QCheckBox *>(QStringLiteral("individualDeduct"))->setChecked(true);
    panel.socialChoice = current;
    QVERIFY(CalculateAndWait(panel, 3));
    QVERIFY(!panel.summaryHtml[3].isEmpty());
    const QString levy = panel.MethodSectionHtml(2);
    const QString books = panel.MethodSectionHtml(3);
    QVERIFY(panel.ReportHtml().contains(books));

    // The region's parameters are revised: the books section, which counted
    // the confirmed contributions, no longer belongs in the report.
    QJsonDocument document = QJsonDocument::fromJson(original);
    QJsonObject root = document.object();
    QJsonArray list = root.value(QStringLiteral("regions")).toArray();
    for (int i = 0; i < list.size(); ++i) {
        QJsonObject region = list.at(i).toObject();
        if (region.value(QStringLiteral("id")).toString() == current.regionId) {
            region.insert(QStringLiteral("version"), region.value(QStringLiteral("version")).toInt() + 1);
            list.replace(i, region);
        }
    }
    root.insert(QStringLiteral("regions"), list);
    QVERIFY(writeData(QJsonDocument(root).toJson()));
    QVERIFY(!VerifySocialRegionCurrent(panel.socialChoice, nullptr));
    const QString report = panel.ReportHtml();
    QVERIFY(report.contains(levy));
    QVERIFY(!report.contains(books));
    QString error;
    QVERIFY(!panel.ExportResult(dir.filePath(QStringLiteral("books.html")), &error, 3));
    QVERIFY(panel.ExportResult(dir.filePath(QStringLiteral("all.html")), &error, -1));
}

void IndividualTaxPanelTest::rateTableText()
{
    RegistryGuard guard;
    QVERIFY(IndividualTaxPanel::RateTableHtml().startsWith(QStringLiteral("<h3>经营所得五级超额累进税率</h3>")));

    QTemporaryDir dir;
    const QByteArray json = QStringLiteral("{\"entries\":[{\"name\":\"不超过30000元\",\"value\":5,\"quickDeduction\":0},"
                                           "{\"name\":\"<超过>\",\"value\":12.5,\"quickDeduction\":1234567}],"
                                           "\"note\":\"以公告为准 & 参考\"}")
                                .toUtf8();
    const QJsonObject item = AddPublishedItem(PublishedContentRegistry::Instance(), QStringLiteral("business-income-rates"),
                                              json, dir.filePath(QStringLiteral("content")));
    QCOMPARE(IndividualTaxPanel::RateTableHtml(),
             QStringLiteral("<h3>经营所得五级税率参考</h3><table cellpadding='6'><tr><th>适用范围</th><th>税率</th>"
                            "<th>速算扣除数</th></tr><tr><td>不超过30000元</td><td>5%</td><td>0</td></tr>"
                            "<tr><td>&lt;超过&gt;</td><td>12.5%</td><td>1.23457e+06</td></tr></table>"
                            "<p>以公告为准 &amp; 参考</p>"));

    // A changed file no longer verifies; a withdrawn item under refused
    // fallbacks has no copy at all.
    QFile stored(dir.filePath(QStringLiteral("content/") + item.value(QStringLiteral("sha256")).toString()));
    QVERIFY(stored.open(QIODevice::Append));
    stored.write(" ");
    stored.close();
    const QString withdrawn = QStringLiteral("参考资料已撤回或超过适用期，请联系客服。");
    QCOMPARE(IndividualTaxPanel::RateTableHtml(), withdrawn);
    PublishedContentRegistry::Instance().entries.clear();
    PublishedContentRegistry::Instance().allowsBuiltIn = false;
    QCOMPARE(IndividualTaxPanel::RateTableHtml(), withdrawn);
}

void IndividualTaxPanelTest::articlesFollowAvailability()
{
    IndividualTaxPanel panel;
    QStringList opened;
    panel.ArticleAvailable = [](const QString &id) { return id != QLatin1String("article-2-3"); };
    panel.ArticleOpener = [&opened](const QString &id) { opened << id; };
    panel.SetPageActive(true);
    QPushButton *missing = nullptr;
    QPushButton *present = nullptr;
    for (QPushButton *button : panel.findChildren<QPushButton *>(QStringLiteral("individualArticle"))) {
        const QString id = button->property("articleId").toString();
        if (id == QLatin1String("article-2-3"))
            missing = button;
        if (id == QLatin1String("article-2-13"))
            present = button;
    }
    QVERIFY(missing && present);
    QVERIFY(!missing->isEnabled());
    QCOMPARE(missing->toolTip(), QStringLiteral("当前资料包缺少对应原文"));
    QVERIFY(present->isEnabled());
    QCOMPARE(present->toolTip(), QStringLiteral("核定利润率个税计算方式说明"));
    present->click();
    QCOMPARE(opened, QStringList{QStringLiteral("article-2-13")});
}

QTEST_MAIN(IndividualTaxPanelTest)
#include "individual_tax_panel_test.moc"
