#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/panels/entities/personal_invoice_text.h"
#include "smarttax/panels/entities/widgets/personal_invoice_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>

using namespace smarttax;

namespace {

QLineEdit *Input(PersonalInvoicePanel &panel, int section, const char *key)
{
    return panel.inputs[section].value(QString::fromLatin1(key));
}

// Starts a section and waits until its controller is idle again.
bool CalculateAndWait(PersonalInvoicePanel &panel, int section)
{
    QSignalSpy busy(panel.controllers[section], &CalculatorController::BusyChanged);
    panel.Calculate(section);
    if (!panel.controllers[section]->IsBusy())
        return false;
    while (busy.count() < 2) {
        if (!busy.wait(20000))
            return false;
    }
    return true;
}

QString Sheet(const SmartTaxResult &result, const SmartTaxRequest &request)
{
    return QStringLiteral("<html><body><p>%1 %2</p></body></html>").arg(request.scenarioId).arg(result.rows.size());
}

}   // namespace

class PersonalInvoicePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void scenarios_data();
    void scenarios();
    void buildsInactive();
    void laborVariantRequest_data();
    void laborVariantRequest();
    void businessRequest();
    void netSectionThroughTheEngine();
    void failuresInTheErrorLine();
    void eachChangeClearsItsSections();
    void directionSwitchKeepsEachDirection();
    void laborVariantsAreRemembered();
    void hidingDropsTheRunningResult();
    void amountsFromTheDialogs();
    void referenceAndMaterialLinks();
};

void PersonalInvoicePanelTest::scenarios_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("personal");
    for (const char *id : {"labor", "labor-payments", "labor-settlement", "labor-net", "personal-business",
                           "personal-business-net"})
        QTest::newRow(id) << QString::fromLatin1(id) << true;
    QTest::newRow("capital") << "Labor" << false;
    QTest::newRow("salary") << "salary" << false;
    QTest::newRow("empty") << "" << false;
}

void PersonalInvoicePanelTest::scenarios()
{
    QFETCH(QString, id);
    QFETCH(bool, personal);
    QCOMPARE(IsPersonalInvoiceScenario(id), personal);
}

void PersonalInvoicePanelTest::buildsInactive()
{
    PersonalInvoicePanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("personalInvoicePanel"));
    QVERIFY(!panel.pageActive);
    QCOMPARE(panel.activeSection, 1);
    QCOMPARE(panel.scenarioId, QStringLiteral("labor"));
    QCOMPARE(panel.inputs[0].size(), 4);
    QCOMPARE(panel.inputs[3].size(), 5);
    QCOMPARE(Input(panel, 1, "payments")->text(), QStringLiteral("1"));
    QCOMPARE(Input(panel, 1, "payments")->objectName(), QStringLiteral("personalInvoiceInput_1_payments"));
    QCOMPARE(Input(panel, 3, "salaryAnnual")->accessibleName(), QStringLiteral("全年税前工资收入"));
    QCOMPARE(Input(panel, 0, "amount")->accessibleName(), QStringLiteral("amount"));
    QCOMPARE(panel.savedLaborInputs[1].value(QStringLiteral("payments")), QStringLiteral("1"));
    QCOMPARE(panel.savedBusinessInputs[1].value(QStringLiteral("profitRate")), QStringLiteral("10"));
    QVERIFY(Input(panel, 0, "costOrProfitRate")->isHidden());
    QVERIFY(!panel.copyButtons[2]->isEnabled());
    QVERIFY(panel.findChild<QWidget *>(QStringLiteral("personalInvoiceMaterials"))->isHidden());
    QCOMPARE(panel.resultViews[3]->minimumHeight(), 220);
    QCOMPARE(panel.findChild<QToolButton *>(QStringLiteral("personalInvoiceSocialAction"))->toolTip(),
             QStringLiteral("配置社保与公积金"));
    Input(panel, 2, "net")->setText(QStringLiteral("5000"));
    panel.Calculate(2);
    QVERIFY(!panel.controllers[2]->IsBusy());
}

void PersonalInvoicePanelTest::laborVariantRequest_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("sent");

    QTest::newRow("one") << "labor" << "1" << "labor";
    QTest::newRow("one with blanks") << "labor" << " 1 " << "labor";
    QTest::newRow("two") << "labor" << "2" << "labor-payments";
    QTest::newRow("one point zero") << "labor" << "1.0" << "labor-payments";
    QTest::newRow("other scenario") << "labor-net" << "1" << "labor-payments";
}

void PersonalInvoicePanelTest::laborVariantRequest()
{
    QFETCH(QString, scenario);
    QFETCH(QString, payments);
    QFETCH(QString, sent);

    PersonalInvoicePanel panel;
    panel.ApplyScenario(scenario);
    Input(panel, 1, "payments")->setText(payments);
    Input(panel, 1, "gross")->setText(QStringLiteral("8000"));
    panel.surchargeCombo->setCurrentIndex(1);
    const SmartTaxRequest request = panel.BuildRequest(1);
    QCOMPARE(request.scenarioId, sent);
    QCOMPARE(request.values.keys(), (QStringList{"gross", "payments", "region", "surchargeFactor"}));
    QCOMPARE(request.values.value(QStringLiteral("surchargeFactor")), 1.0);
    QCOMPARE(request.values.value(QStringLiteral("gross")), 8000.0);
}

void PersonalInvoicePanelTest::businessRequest()
{
    PersonalInvoicePanel panel;
    panel.regionCombo->setCurrentIndex(2);
    Input(panel, 0, "costOrProfitRate")->setText(QStringLiteral("3000"));
    SmartTaxRequest request = panel.BuildRequest(0);
    QCOMPARE(request.scenarioId, QStringLiteral("personal-business"));
    QCOMPARE(request.values.keys(),
             (QStringList{"assessed", "costOrProfitRate", "gross", "prepaid", "profitRate", "region"}));
    QVERIFY(std::isnan(request.values.value(QStringLiteral("gross"))));   // empty amount
    QCOMPARE(request.values.value(QStringLiteral("assessed")), 1.0);
    QCOMPARE(request.values.value(QStringLiteral("costOrProfitRate")), 0.0);
    QCOMPARE(request.values.value(QStringLiteral("profitRate")), 10.0);
    QCOMPARE(request.values.value(QStringLiteral("region")), 2.0);

    panel.actualRadio->setChecked(true);
    QVERIFY(!Input(panel, 0, "costOrProfitRate")->isHidden());
    QVERIFY(Input(panel, 0, "profitRate")->isHidden());
    QCOMPARE(panel.rateLabel->text(), QStringLiteral("本期实际成本"));
    QCOMPARE(panel.rateUnitLabel->text(), QStringLiteral("元"));
    panel.netRadio->setChecked(true);
    QCOMPARE(panel.amountLabel->text(), QStringLiteral("本次扣税后到手金额"));
    Input(panel, 0, "amount")->setText(QStringLiteral("9000"));
    request = panel.BuildRequest(0);
    QCOMPARE(request.scenarioId, QStringLiteral("personal-business-net"));
    QCOMPARE(request.values.value(QStringLiteral("net")), 9000.0);
    QVERIFY(!request.values.contains(QStringLiteral("gross")));
    // The net direction starts from its own remembered inputs: assessed.
    QCOMPARE(request.values.value(QStringLiteral("assessed")), 1.0);
    panel.actualRadio->setChecked(true);
    request = panel.BuildRequest(0);
    QCOMPARE(request.values.value(QStringLiteral("assessed")), 0.0);
    QCOMPARE(request.values.value(QStringLiteral("profitRate")), 0.0);
    QCOMPARE(request.values.value(QStringLiteral("costOrProfitRate")), 0.0);
}

void PersonalInvoicePanelTest::netSectionThroughTheEngine()
{
    PersonalInvoicePanel panel;
    int changes = 0;
    panel.SheetComposer = Sheet;
    panel.SheetChangedHandler = [&changes] { ++changes; };
    panel.SetPageActive(true);
    Input(panel, 2, "net")->setText(QStringLiteral("5000"));
    QSignalSpy completed(panel.controllers[2], &CalculatorController::Completed);
    changes = 0;
    QVERIFY(CalculateAndWait(panel, 2));
    QCOMPARE(completed.count(), 1);
    const SmartTaxResult result = completed.at(0).at(0).value<SmartTaxResult>();
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(panel.activeSection, 2);
    QCOMPARE(panel.requests[2].scenarioId, QStringLiteral("labor-net"));
    QCOMPARE(panel.sheetHtml[2], Sheet(result, panel.requests[2]));
    QCOMPARE(panel.displayHtml.value(QStringLiteral("net")), PersonalInvoiceResultHtml(result, panel.requests[2]));
    QVERIFY(!panel.resultViews[2]->toPlainText().isEmpty());
    QVERIFY(panel.copyButtons[2]->isEnabled());
    QVERIFY(panel.saveButtons[2]->isEnabled());
    QVERIFY(panel.errorLines[2]->isHidden());
    QVERIFY(panel.calculateButtons[2]->isEnabled());
    QVERIFY(changes >= 2);

    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath(QStringLiteral("sheet"));
    QVERIFY(panel.SaveSheet(2, path, &error));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), panel.sheetHtml[2]);
    QVERIFY(!panel.SaveSheet(1, path, &error));
    QCOMPARE(error, QStringLiteral("当前区域尚无有效结果。"));
    QVERIFY(!panel.SaveSheet(2, dir.filePath(QStringLiteral("missing/sheet.html")), &error));
    QVERIFY(!error.isEmpty());

    // Without a composer the result is not shown.
    panel.SheetComposer = nullptr;
    Input(panel, 2, "net")->setText(QStringLiteral("6000"));
    QVERIFY(CalculateAndWait(panel, 2));
    QCOMPARE(panel.errorLines[2]->text(), QStringLiteral("完整结果渲染接口未接入。"));
    QVERIFY(!panel.errorLines[2]->isHidden());
    QVERIFY(panel.sheetHtml[2].isEmpty());
    QVERIFY(!panel.copyButtons[2]->isEnabled());
}

void PersonalInvoicePanelTest::failuresInTheErrorLine()
{
    PersonalInvoicePanel panel;
    panel.SheetComposer = Sheet;
    panel.SetPageActive(true);
    QSignalSpy completed(panel.controllers[0], &CalculatorController::Completed);
    QVERIFY(CalculateAndWait(panel, 0));   // the amount is empty
    QCOMPARE(completed.count(), 1);
    const SmartTaxResult result = completed.at(0).at(0).value<SmartTaxResult>();
    QVERIFY(!result.ok);
    QVERIFY(!result.message.isEmpty());
    QCOMPARE(panel.errorLines[0]->text(), result.message);
    QVERIFY(!panel.errorLines[0]->isHidden());
    QVERIFY(panel.sheetHtml[0].isEmpty());
    QVERIFY(!panel.saveButtons[0]->isEnabled());
    QCOMPARE(panel.activeSection, 0);
}

void PersonalInvoicePanelTest::eachChangeClearsItsSections()
{
    PersonalInvoicePanel panel;
    panel.SheetComposer = Sheet;
    panel.SetPageActive(true);
    Input(panel, 1, "gross")->setText(QStringLiteral("8000"));
    Input(panel, 2, "net")->setText(QStringLiteral("5000"));
    Input(panel, 0, "amount")->setText(QStringLiteral("50000"));
    QVERIFY(CalculateAndWait(panel, 0));
    QVERIFY(CalculateAndWait(panel, 1));
    QVERIFY(CalculateAndWait(panel, 2));
    for (int section = 0; section < 3; ++section)
        QVERIFY2(!panel.sheetHtml[section].isEmpty(), qPrintable(panel.errorLines[section]->text()));

    Input(panel, 1, "payments")->setText(QStringLiteral("2"));
    QVERIFY(panel.sheetHtml[1].isEmpty());
    QVERIFY(!panel.copyButtons[1]->isEnabled());
    QVERIFY(!panel.sheetHtml[0].isEmpty());
    QVERIFY(!panel.sheetHtml[2].isEmpty());

    QVERIFY(CalculateAndWait(panel, 1));
    panel.surchargeCombo->setCurrentIndex(1);
    QVERIFY(panel.sheetHtml[1].isEmpty());
    QVERIFY(!panel.sheetHtml[2].isEmpty());

    panel.actualRadio->setChecked(true);   // profit mode: section 0 only
    QVERIFY(panel.sheetHtml[0].isEmpty());
    QVERIFY(!panel.sheetHtml[2].isEmpty());

    panel.regionCombo->setCurrentIndex(1);   // all four
    QVERIFY(panel.sheetHtml[2].isEmpty());
    QVERIFY(panel.resultViews[2]->toPlainText().isEmpty());
    QCOMPARE(panel.resultViews[2]->height(), 110);
}

void PersonalInvoicePanelTest::directionSwitchKeepsEachDirection()
{
    PersonalInvoicePanel panel;
    panel.SheetComposer = Sheet;
    panel.SetPageActive(true);
    Input(panel, 0, "amount")->setText(QStringLiteral("50000"));
    QVERIFY(CalculateAndWait(panel, 0));
    const QString grossSheet = panel.sheetHtml[0];
    QVERIFY(!grossSheet.isEmpty());
    const QString grossView = panel.resultViews[0]->toPlainText();

    panel.netRadio->setChecked(true);
    QVERIFY(panel.businessNet);
    QVERIFY(Input(panel, 0, "amount")->text().isEmpty());
    QVERIFY(panel.sheetHtml[0].isEmpty());
    QVERIFY(!panel.copyButtons[0]->isEnabled());
    panel.actualRadio->setChecked(true);   // the net direction's own profit mode
    Input(panel, 0, "amount")->setText(QStringLiteral("30000"));

    panel.grossRadio->setChecked(true);
    QVERIFY(!panel.businessNet);
    QCOMPARE(Input(panel, 0, "amount")->text(), QStringLiteral("50000"));
    QVERIFY(panel.assessedRadio->isChecked());
    QCOMPARE(panel.sheetHtml[0], grossSheet);
    QCOMPARE(panel.resultViews[0]->toPlainText(), grossView);
    QVERIFY(panel.copyButtons[0]->isEnabled());
    QVERIFY(panel.saveButtons[0]->isEnabled());

    panel.netRadio->setChecked(true);
    QCOMPARE(Input(panel, 0, "amount")->text(), QStringLiteral("30000"));
    QVERIFY(panel.actualRadio->isChecked());
    QVERIFY(!Input(panel, 0, "costOrProfitRate")->isHidden());
}

void PersonalInvoicePanelTest::laborVariantsAreRemembered()
{
    PersonalInvoicePanel panel;
    panel.SheetComposer = Sheet;
    panel.SetPageActive(true);
    Input(panel, 1, "gross")->setText(QStringLiteral("8000"));
    QVERIFY(CalculateAndWait(panel, 1));
    const QString laborSheet = panel.sheetHtml[1];
    QVERIFY(!laborSheet.isEmpty());
    QVERIFY(panel.displayHtml.contains(QStringLiteral("labor")));

    panel.ApplyScenario(QStringLiteral("labor-payments"));
    QCOMPARE(panel.activeSection, 1);
    QVERIFY(Input(panel, 1, "gross")->text().isEmpty());
    QCOMPARE(Input(panel, 1, "payments")->text(), QStringLiteral("1"));
    QVERIFY(panel.sheetHtml[1].isEmpty());
    QVERIFY(!panel.copyButtons[1]->isEnabled());

    panel.ApplyScenario(QStringLiteral("labor-settlement"));
    QCOMPARE(panel.activeSection, 3);
    panel.activeSection = 2;
    panel.ApplyScenario(QStringLiteral("labor-settlement"));   // the current id: nothing
    QCOMPARE(panel.activeSection, 2);

    panel.ApplyScenario(QStringLiteral("labor"));
    QCOMPARE(Input(panel, 1, "gross")->text(), QStringLiteral("8000"));
    QCOMPARE(panel.sheetHtml[1], laborSheet);
    QVERIFY(panel.copyButtons[1]->isEnabled());
    QVERIFY(!panel.resultViews[1]->toPlainText().isEmpty());

    panel.ApplyScenario(QStringLiteral("personal-business-net"));
    QVERIFY(panel.netRadio->isChecked());
    QCOMPARE(panel.activeSection, 0);
    QCOMPARE(panel.amountLabel->text(), QStringLiteral("本次扣税后到手金额"));
}

void PersonalInvoicePanelTest::hidingDropsTheRunningResult()
{
    PersonalInvoicePanel panel;
    panel.SheetComposer = Sheet;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.pageActive);
    Input(panel, 2, "net")->setText(QStringLiteral("5000"));
    QSignalSpy completed(panel.controllers[2], &CalculatorController::Completed);
    QSignalSpy busy(panel.controllers[2], &CalculatorController::BusyChanged);
    panel.Calculate(2);
    QVERIFY(panel.controllers[2]->IsBusy());
    QVERIFY(!panel.calculateButtons[2]->isEnabled());
    panel.hide();
    QVERIFY(!panel.pageActive);
    while (busy.count() < 2)
        QVERIFY(busy.wait(20000));
    QCOMPARE(completed.count(), 0);
    QVERIFY(panel.sheetHtml[2].isEmpty());
    QVERIFY(panel.calculateButtons[2]->isEnabled());
    panel.Calculate(2);   // inactive: nothing
    QVERIFY(!panel.controllers[2]->IsBusy());
}

void PersonalInvoicePanelTest::amountsFromTheDialogs()
{
    PersonalInvoicePanel panel;
    panel.socialChoice.regionId = QStringLiteral("somewhere");
    panel.deductionChoice.confirmed = true;
    panel.SetInputAmount(QStringLiteral("social"), 123456);
    QCOMPARE(Input(panel, 3, "social")->text(), QStringLiteral("1234.56"));
    QCOMPARE(panel.socialChoice.regionId, QStringLiteral("somewhere"));
    Input(panel, 3, "salaryAnnual")->setText(QStringLiteral("1"));
    QCOMPARE(panel.socialChoice.regionId, QStringLiteral("somewhere"));
    Input(panel, 3, "social")->setText(QStringLiteral("1"));
    QVERIFY(panel.socialChoice.regionId.isEmpty());
    QVERIFY(panel.deductionChoice.confirmed);
    Input(panel, 3, "special")->setText(QStringLiteral("1"));
    QVERIFY(!panel.deductionChoice.confirmed);

    // Leaving the page rejects an open dialog, which writes nothing back.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QString special = Input(panel, 3, "special")->text();
    bool sawDialog = false;
    QTimer::singleShot(0, &panel, [&panel, &sawDialog] {
        sawDialog = panel.openDialog && QApplication::activeModalWidget() == panel.openDialog;
        panel.SetPageActive(false);
    });
    panel.findChild<QToolButton *>(QStringLiteral("personalInvoiceDeductionAction"))->click();
    QVERIFY(sawDialog);
    QVERIFY(!panel.openDialog);
    QCOMPARE(Input(panel, 3, "special")->text(), special);
    // Inactive: the dialogs do not open.
    panel.EditSocialContribution();
    QVERIFY(!panel.openDialog);
}

void PersonalInvoicePanelTest::referenceAndMaterialLinks()
{
    PersonalInvoicePanel panel;
    int actions = 0;
    panel.AddReferenceButton(QStringLiteral("labor-contract"), QStringLiteral("签订劳务合同"), true,
                             [&actions] { ++actions; }, QString());
    auto button = panel.findChild<QPushButton *>(QStringLiteral("personalInvoiceReference_labor-contract"));
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("签订劳务合同"));
    button->click();
    QCOMPARE(actions, 0);   // inactive
    panel.SetPageActive(true);
    button->click();
    QCOMPARE(actions, 1);
    panel.AddReferenceButton(QStringLiteral("labor-contract"), QStringLiteral("另一个"), false, {},
                             QStringLiteral("lwht"));
    QCOMPARE(panel.findChildren<QPushButton *>(QStringLiteral("personalInvoiceReference_labor-contract")).size(), 1);
    QCOMPARE(button->text(), QStringLiteral("签订劳务合同"));
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("资料文件缺失，请检查完整资料包。"));
    QCOMPARE(button->property("originalHelpId").toString(), QStringLiteral("lwht"));

    QWidget workspace;
    auto first = new QPushButton(QStringLiteral("工资和劳务报酬6大差异"), &workspace);
    first->setProperty("resourceId", QStringLiteral("article-1-16"));
    auto second = new QPushButton(QStringLiteral("劳务报酬没有发票怎么办"), &workspace);
    second->setEnabled(false);
    int clicks = 0;
    connect(first, &QPushButton::clicked, [&clicks] { ++clicks; });
    panel.AddMaterialLinks({first, second});
    panel.AddMaterialLinks({first, second});
    QWidget *materials = panel.findChild<QWidget *>(QStringLiteral("personalInvoiceMaterials"));
    QVERIFY(!materials->isHidden());
    int drops = 0;
    QPushButton *drop = nullptr;
    for (QPushButton *candidate : materials->findChildren<QPushButton *>()) {
        if (candidate->text() == QStringLiteral("本场景资料")) {
            ++drops;
            drop = candidate;
        }
    }
    QCOMPARE(drops, 1);
    const QList<QPushButton *> mirrors = materials->findChildren<QPushButton *>(QStringLiteral("personalInvoiceMaterialLink"));
    QCOMPARE(mirrors.size(), 2);
    QCOMPARE(mirrors.at(0)->property("resourceId").toString(), QStringLiteral("article-1-16"));
    QList<QAction *> entries = drop->menu()->actions();
    QCOMPARE(entries.size(), 2);
    QVERIFY(!entries.at(1)->isEnabled());
    entries.at(0)->trigger();
    QCOMPARE(clicks, 1);
    delete first;
    entries.at(0)->trigger();   // the workspace button is gone: nothing
    QCOMPARE(clicks, 1);

    panel.AddMaterialLinks({});
    QVERIFY(materials->isHidden());
    QVERIFY(materials->findChildren<QPushButton *>(QStringLiteral("personalInvoiceMaterialLink")).isEmpty());
}

QTEST_MAIN(PersonalInvoicePanelTest)
#include "personal_invoice_panel_test.moc"
