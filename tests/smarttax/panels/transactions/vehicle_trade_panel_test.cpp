#include "smarttax/panels/transactions/vehicle_trade_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace smarttax;

namespace {

QLineEdit *Edit(VehicleTradePanel &panel, int section, const char *key)
{
    return qobject_cast<QLineEdit *>(panel.sectionInputs[section].value(QString::fromLatin1(key)));
}

void Click(VehicleTradePanel &panel, const char *name)
{
    panel.findChild<QRadioButton *>(QString::fromLatin1(name))->click();
}

// Calculates and lets the deferred step run.
void CalculateNow(VehicleTradePanel &panel, int section)
{
    panel.Calculate(section);
    QCoreApplication::processEvents();
}

}   // namespace

class VehicleTradePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void requestsReadEveryField();
    void emptyPriceMarksItsInput();
    void depreciationRow_data();
    void depreciationRow();
    void smallScaleAndRegion();
    void purchaseAndSaleResults();
    void leavingKeepsTheResultAndDropsTheMessage();
    void typingBeforeTheDeferredStepDropsIt();
    void fadeFollowsReduceMotion_data();
    void fadeFollowsReduceMotion();
    void invoicePreview();
};

void VehicleTradePanelTest::initTestCase()
{
    qputenv("QRX_REDUCE_MOTION", "1");
}

void VehicleTradePanelTest::requestsReadEveryField()
{
    VehicleTradePanel panel;
    Edit(panel, 0, "gross")->setText(QStringLiteral(" 200000 "));
    QString errorKey;
    const SmartTaxRequest purchase = panel.CollectRequest(0, &errorKey);
    QVERIFY(errorKey.isEmpty());
    QCOMPARE(purchase.scenarioId, QStringLiteral("vehicle-purchase"));
    QCOMPARE(purchase.values.value(QStringLiteral("gross")), 200000.0);
    QCOMPARE(purchase.values.value(QStringLiteral("years")), 4.0);
    QCOMPARE(purchase.values.value(QStringLiteral("specialInvoice")), 1.0);
    QCOMPARE(purchase.values.value(QStringLiteral("incomeRate")), 25.0);

    // The hidden years input still counts.
    QVERIFY(panel.depreciationRow->isHidden());
    Edit(panel, 0, "years")->setText(QStringLiteral("four"));
    panel.CollectRequest(0, &errorKey);
    QCOMPARE(errorKey, QStringLiteral("years"));

    Edit(panel, 1, "gross")->setText(QStringLiteral("1,000"));
    panel.CollectRequest(1, &errorKey);
    QCOMPARE(errorKey, QStringLiteral("gross"));
    Edit(panel, 1, "gross")->setText(QStringLiteral("1000"));
    panel.creditedBox->setChecked(false);
    const SmartTaxRequest sale = panel.CollectRequest(1, &errorKey);
    QVERIFY(errorKey.isEmpty());
    QCOMPARE(sale.values.value(QStringLiteral("credited"), -1), 0.0);
    QCOMPARE(sale.values.value(QStringLiteral("gross")), 1000.0);
    QCOMPARE(sale.values.value(QStringLiteral("residual"), -1), 0.0);
}

void VehicleTradePanelTest::emptyPriceMarksItsInput()
{
    VehicleTradePanel panel;
    panel.show();
    CalculateNow(panel, 0);
    QCOMPARE(panel.resultViews[0]->toPlainText(), QStringLiteral("请填写有效金额或年限。"));
    QVERIFY(Edit(panel, 0, "gross")->property("invalid").toBool());
    QVERIFY(panel.resultViews[1]->toPlainText().isEmpty());
    Edit(panel, 0, "residual")->setText(QStringLiteral("1"));
    QVERIFY(!Edit(panel, 0, "gross")->property("invalid").toBool());
    QVERIFY(panel.resultViews[0]->toPlainText().isEmpty());
}

void VehicleTradePanelTest::depreciationRow_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("visible");
    QTest::newRow("5,000,000 on a special invoice") << QStringLiteral("5000000") << QStringList() << false;
    QTest::newRow("above 5,000,000, special invoice limit") << QStringLiteral("5000000.01") << QStringList() << false;
    QTest::newRow("above 5,650,000") << QStringLiteral("5650000.01") << QStringList() << true;
    QTest::newRow("ordinary invoice") << QStringLiteral("5000000.01") << QStringList{"vehicle_0_specialInvoice_0"} << true;
    QTest::newRow("used car") << QStringLiteral("5000000.01") << QStringList{"vehicle_0_newCar_0"} << true;
    QTest::newRow("small-scale, exactly 5,000,000") << QStringLiteral("5000000") << QStringList{"vehicle_-1_general_0"}
                                                    << false;
}

void VehicleTradePanelTest::depreciationRow()
{
    QFETCH(QString, price);
    QFETCH(QStringList, clicks);
    QFETCH(bool, visible);
    VehicleTradePanel panel;
    for (const QString &name : clicks)
        Click(panel, qPrintable(name));
    Edit(panel, 0, "gross")->setText(price);
    QCOMPARE(!panel.depreciationRow->isHidden(), visible);
}

void VehicleTradePanelTest::smallScaleAndRegion()
{
    VehicleTradePanel panel;
    panel.show();
    for (int n = 0; n < 2; ++n)
        panel.sectionTexts[n] = QStringLiteral("x");
    panel.findChild<QComboBox *>(QStringLiteral("vehicle_region"))->setCurrentIndex(2);
    QVERIFY(panel.sectionTexts[0].isEmpty() && panel.sectionTexts[1].isEmpty());
    QVERIFY(!panel.creditedBox->isHidden());
    QVERIFY(panel.saleInvoiceRow->isHidden());

    for (int n = 0; n < 2; ++n)
        panel.sectionTexts[n] = QStringLiteral("x");
    Click(panel, "vehicle_-1_general_0");
    QVERIFY(panel.sectionTexts[0].isEmpty() && panel.sectionTexts[1].isEmpty());
    QVERIFY(panel.creditedBox->isHidden());
    QVERIFY(panel.purchaseInvoiceRow->isHidden());
    QVERIFY(!panel.saleInvoiceRow->isHidden());
    QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("vehicle_-1_general"))->currentData().toInt(), 0);

    // A section's own input clears that section only.
    for (int n = 0; n < 2; ++n)
        panel.sectionTexts[n] = QStringLiteral("x");
    Edit(panel, 1, "residual")->setText(QStringLiteral("5"));
    QCOMPARE(panel.sectionTexts[0], QStringLiteral("x"));
    QVERIFY(panel.sectionTexts[1].isEmpty());
}

void VehicleTradePanelTest::purchaseAndSaleResults()
{
    VehicleTradePanel panel;
    panel.show();
    Edit(panel, 0, "gross")->setText(QStringLiteral("226000"));
    Edit(panel, 0, "annualVehicleCosts")->setText(QStringLiteral("20000"));
    CalculateNow(panel, 0);
    QVERIFY2(panel.results[0].ok, qPrintable(panel.resultViews[0]->toPlainText()));
    QVERIFY(panel.sectionTexts[0].startsWith(QStringLiteral("<p>可抵增值税：<strong style=\"color:#e8e810;\">26000.00</strong>元")));
    QVERIFY(panel.sectionTexts[0].contains(QStringLiteral("公司养车费用一年为")));
    QVERIFY(panel.calculateButtons[0]->isEnabled());
    const QString shown = panel.resultViews[0]->toHtml();
    QVERIFY(!shown.contains(QStringLiteral("#e8e810"), Qt::CaseInsensitive));
    QVERIFY(panel.resultViews[0]->minimumHeight() >= 130);

    Edit(panel, 1, "gross")->setText(QStringLiteral("113000"));
    Edit(panel, 1, "residual")->setText(QStringLiteral("50000"));
    CalculateNow(panel, 1);
    QVERIFY2(panel.results[1].ok, qPrintable(panel.resultViews[1]->toPlainText()));
    QVERIFY(panel.sectionTexts[1].contains(QStringLiteral("“=113000.00÷(1+13%)×13%”")));
    QVERIFY(panel.sectionTexts[1].contains(QStringLiteral("卖价高于残值")));

    const QString html = panel.ResultHtml();
    QVERIFY(html.startsWith(QStringLiteral("<!doctype html><html><head><meta charset='utf-8'></head><body><h2>买车测算</h2>")));
    QVERIFY(html.contains(QStringLiteral("<h2>卖车测算</h2>") + panel.sectionTexts[1] + QStringLiteral("</body></html>")));
    QTemporaryDir folder;
    QString error;
    QVERIFY(panel.SaveResultHtml(folder.filePath(QStringLiteral("car.html")), &error));
    panel.ClearResults(-1);
    QVERIFY(panel.ResultHtml().isEmpty());
    QVERIFY(!panel.SaveResultHtml(folder.filePath(QStringLiteral("car.html")), &error));
    QCOMPARE(error, QStringLiteral("当前参数尚无有效计算结果。"));
}

void VehicleTradePanelTest::typingBeforeTheDeferredStepDropsIt()
{
    VehicleTradePanel panel;
    panel.show();
    Edit(panel, 0, "gross")->setText(QStringLiteral("100000"));
    panel.Calculate(0);
    QVERIFY(!panel.calculateButtons[0]->isEnabled());
    Edit(panel, 0, "gross")->setText(QStringLiteral("100001"));
    QVERIFY(panel.calculateButtons[0]->isEnabled());
    QCoreApplication::processEvents();
    QVERIFY(panel.sectionTexts[0].isEmpty());
    QVERIFY(panel.resultViews[0]->toPlainText().isEmpty());

    // Hiding drops it as well, and an inactive page starts nothing.
    panel.Calculate(0);
    panel.hide();
    QCoreApplication::processEvents();
    QVERIFY(panel.sectionTexts[0].isEmpty());
    QVERIFY(panel.calculateButtons[0]->isEnabled());
    CalculateNow(panel, 0);
    QVERIFY(panel.resultViews[0]->toPlainText().isEmpty());
}

void VehicleTradePanelTest::fadeFollowsReduceMotion_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("fades");
    QTest::newRow("1") << QByteArray("1") << false;
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("0") << QByteArray("0") << true;
}

void VehicleTradePanelTest::fadeFollowsReduceMotion()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, fades);
    qputenv("QRX_REDUCE_MOTION", value);
    VehicleTradePanel panel;
    panel.ShowMessage(1, QStringLiteral("<提示>"), QString());
    QCOMPARE(panel.resultViews[1]->toPlainText(), QStringLiteral("<提示>"));
    QCOMPARE(panel.fades[1]->state() == QAbstractAnimation::Running, fades);
    panel.ClearResults(1);
    QCOMPARE(static_cast<QGraphicsOpacityEffect *>(panel.resultViews[1]->graphicsEffect())->opacity(), 1.0);
    qputenv("QRX_REDUCE_MOTION", "1");
}

void VehicleTradePanelTest::invoicePreview()
{
    VehicleTradePanel panel;
    QVERIFY(!panel.BuildPurchaseInvoiceDialog());
    QCOMPARE(panel.resultViews[0]->toPlainText(), QStringLiteral("请先填写有效的买入价格。"));

    Edit(panel, 0, "gross")->setText(QStringLiteral("113000"));
    QDialog *preview = panel.BuildPurchaseInvoiceDialog();
    QVERIFY(preview);
    QCOMPARE(preview->objectName(), QStringLiteral("vehicleInvoiceDialog"));
    QStringList values;
    for (QLabel *label : preview->findChildren<QLabel *>(QStringLiteral("vehicleInvoiceValue")))
        values << label->text();
    QCOMPARE(values, (QStringList{"113000.00", "100000.00", "13000.00"}));
    delete preview;

    Click(panel, "vehicle_0_newCar_0");
    preview = panel.BuildPurchaseInvoiceDialog();
    QVERIFY(preview);
    values.clear();
    for (QLabel *label : preview->findChildren<QLabel *>(QStringLiteral("vehicleInvoiceValue")))
        values << label->text();
    QCOMPARE(values, (QStringList{"113000.00", "113000.00", "0.00"}));
    delete preview;
}

void VehicleTradePanelTest::leavingKeepsTheResultAndDropsTheMessage()
{
    // The other vehicle page shares the panel: it starts without this page's
    // message and marked input, the result stays.
    VehicleTradePanel panel;
    panel.show();
    Edit(panel, 0, "gross")->setText(QStringLiteral("226000"));
    CalculateNow(panel, 0);
    QVERIFY2(panel.results[0].ok, qPrintable(panel.resultViews[0]->toPlainText()));
    CalculateNow(panel, 1);
    QCOMPARE(panel.resultViews[1]->toPlainText(), QStringLiteral("请填写有效金额或年限。"));
    QVERIFY(Edit(panel, 1, "gross")->property("invalid").toBool());
    const QString shown = panel.resultViews[0]->toPlainText();
    panel.DropMessages();
    QVERIFY(panel.results[0].ok);
    QCOMPARE(panel.resultViews[0]->toPlainText(), shown);
    QVERIFY(panel.resultViews[1]->toPlainText().isEmpty());
    QVERIFY(!Edit(panel, 1, "gross")->property("invalid").toBool());
}

QTEST_MAIN(VehicleTradePanelTest)
#include "vehicle_trade_panel_test.moc"
