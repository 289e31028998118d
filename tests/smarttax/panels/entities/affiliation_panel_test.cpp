#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/smarttax_data.h"
#include "smarttax/panels/entities/widgets/affiliation_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace smarttax;

namespace {

QLineEdit *Input(AffiliationPanel &panel, const char *key)
{
    return qobject_cast<QLineEdit *>(panel.inputs.value(QString::fromLatin1(key)));
}

QString Output(AffiliationPanel &panel, const char *key)
{
    return panel.outputs.value(QString::fromLatin1(key))->text();
}

// Starts a calculation and waits until its result was handled.
bool CalculateAndWait(AffiliationPanel &panel)
{
    panel.Calculate();
    if (!panel.calculation)
        return false;
    for (int i = 0; i < 2000 && panel.calculation; ++i)
        QTest::qWait(10);
    return !panel.calculation;
}

int RevealedCount(AffiliationPanel &panel)
{
    int count = 0;
    for (QLineEdit *output : qAsConst(panel.outputs))
        count += output->property("reveal").toBool() ? 1 : 0;
    return count;
}

}   // namespace

class AffiliationPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheGridFromTheCatalogue();
    void requestValues_data();
    void requestValues();
    void messagesInTenThousands_data();
    void messagesInTenThousands();
    void engineFailures_data();
    void engineFailures();
    void resultInTenThousands();
    void zeroContractHasNoRatios();
    void revealOneFieldAtATime();
    void inputChangeDropsTheRunningResult();
    void hidingAndResetClear();
};

void AffiliationPanelTest::buildsTheGridFromTheCatalogue()
{
    AffiliationPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("affiliationPanel"));
    QCOMPARE(panel.inputs.size(), 6);
    QCOMPARE(panel.outputs.size(), 18);
    QCOMPARE(panel.outputOrder.size(), 18);
    QCOMPARE(panel.outputOrder.first(), QStringLiteral("sales"));
    QCOMPARE(panel.outputOrder.last(), QStringLiteral("difference"));
    QVERIFY(Input(panel, "gross")->text().isEmpty());
    QCOMPARE(Input(panel, "gross")->placeholderText(), QStringLiteral("必填"));
    QCOMPARE(Input(panel, "feeRate")->text(), QStringLiteral("3"));
    QCOMPARE(Input(panel, "incomeBurden")->text(), QStringLiteral("1"));
    QCOMPARE(Input(panel, "other")->text(), QStringLiteral("0"));
    QCOMPARE(Input(panel, "other")->placeholderText(), QStringLiteral("选填，默认0"));
    auto rate = qobject_cast<QComboBox *>(panel.inputs.value(QStringLiteral("outputRate")));
    QCOMPARE(rate->count(), 6);
    QCOMPARE(rate->currentData().toDouble(), 9.0);
    QCOMPARE(rate->objectName(), QStringLiteral("affiliationInput_outputRate"));
    QVERIFY(panel.findChild<QLabel *>(QStringLiteral("affiliationLabel_affiliationInput_gross")));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("affiliationUnit_affiliationOutput_sales"))->text(),
             QStringLiteral("万"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("affiliationUnit_affiliationOutput_feeRatio"))->text(),
             QStringLiteral("%"));
    QVERIFY(panel.outputs.value(QStringLiteral("deduction"))->property("emphasis").toBool());
    QVERIFY(!panel.outputs.value(QStringLiteral("fee"))->property("emphasis").toBool());
    QVERIFY(panel.outputs.value(QStringLiteral("fee"))->isReadOnly());
    QVERIFY(!panel.copyButton->isEnabled());
    QVERIFY(!panel.saveButton->isEnabled());
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("填写合同含税金额后计算，所有金额均为万元。"));

    // The two notes come from the scenario help data.
    InitSmartTaxData();
    QFile help(QStringLiteral(":/smart-tax/source-help.json"));
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QJsonArray notes = QJsonDocument::fromJson(help.readAll()).object().value(QStringLiteral("qgkdlg")).toArray();
    QWidget *second = panel.findChild<QWidget *>(QStringLiteral("affiliationNote_2"));
    QVERIFY(second);
    QCOMPARE(second->toolTip(), notes.at(2).toString());
    QCOMPARE(second->accessibleName(), QStringLiteral("什么叫“被挂靠方”"));
    QVERIFY(!second->toolTip().isEmpty());
}

void AffiliationPanelTest::requestValues_data()
{
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("grossSent");
    QTest::addColumn<bool>("otherSent");
    QTest::addColumn<double>("otherValue");

    QTest::newRow("empty other is 0") << "100" << "" << true << true << 0.0;
    QTest::newRow("text other not sent") << "100" << "abc" << true << false << 0.0;
    QTest::newRow("other with blanks") << "100" << " 2.5 " << true << true << 2.5;
    QTest::newRow("empty gross not sent") << "" << "0" << false << true << 0.0;
}

void AffiliationPanelTest::requestValues()
{
    QFETCH(QString, gross);
    QFETCH(QString, other);
    QFETCH(bool, grossSent);
    QFETCH(bool, otherSent);
    QFETCH(double, otherValue);

    AffiliationPanel panel;
    Input(panel, "gross")->setText(gross);
    Input(panel, "other")->setText(other);
    panel.Calculate();
    QVERIFY(panel.calculation);
    const SmartTaxRequest request = panel.calculation->request;
    QCOMPARE(request.scenarioId, QStringLiteral("affiliation"));
    QCOMPARE(request.unit, 1);
    QCOMPARE(request.values.contains(QStringLiteral("gross")), grossSent);
    QCOMPARE(request.values.contains(QStringLiteral("other")), otherSent);
    QCOMPARE(request.values.value(QStringLiteral("other")), otherValue);
    QCOMPARE(request.values.value(QStringLiteral("outputRate")), 9.0);
    QVERIFY(!panel.calculateButton->isEnabled());
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("正在计算…"));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.calculation, 20000);
    QVERIFY(panel.calculateButton->isEnabled());
}

void AffiliationPanelTest::messagesInTenThousands_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    QTest::newRow("range") << "合同含税金额超出范围，允许 0.00 至 1000000000.00 元。"
                           << "合同含税金额超出范围，允许 0.000000 至 100000.000000 万。";
    QTest::newRow("range without blanks") << "允许500000至600000元" << "允许 50.000000 至 60.000000 万";
    QTest::newRow("precision") << "合同含税金额请精确到分：元最多 2 位小数，万元最多 6 位小数。"
                               << "合同含税金额请精确到分：万元最多 6 位小数。";
    QTest::newRow("other text") << "请填写合同含税金额。" << "请填写合同含税金额。";
}

void AffiliationPanelTest::messagesInTenThousands()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(AffiliationPanel::MessageInTenThousands(message), expected);
}

void AffiliationPanelTest::engineFailures_data()
{
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<QString>("absent");

    QTest::newRow("empty") << "" << "合同含税金额" << "";
    QTest::newRow("above the bound") << "200000" << "允许 0.000000 至 100000.000000 万。" << "1000000000";
    QTest::newRow("below the cent") << "1.0000001" << "万元最多 6 位小数。" << "元最多 2 位小数";
}

void AffiliationPanelTest::engineFailures()
{
    QFETCH(QString, gross);
    QFETCH(QString, contains);
    QFETCH(QString, absent);

    AffiliationPanel panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    Input(panel, "gross")->setText(gross);
    QVERIFY(CalculateAndWait(panel));
    QVERIFY2(panel.statusLabel->text().contains(contains), qPrintable(panel.statusLabel->text()));
    if (!absent.isEmpty())
        QVERIFY(!panel.statusLabel->text().contains(absent));
    QCOMPARE(panel.statusLabel->styleSheet(), QStringLiteral("color:#B4233F;"));
    QVERIFY(Input(panel, "gross")->property("inputError").toBool());
    QCOMPARE(QApplication::focusWidget(), Input(panel, "gross"));
    QVERIFY(Output(panel, "fee").isEmpty());

    // Any change takes the mark away again.
    Input(panel, "gross")->setText(QStringLiteral("1"));
    QVERIFY(!Input(panel, "gross")->property("inputError").toBool());
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("参数已更新，请计算。"));
    QVERIFY(panel.statusLabel->styleSheet().isEmpty());
}

void AffiliationPanelTest::resultInTenThousands()
{
    AffiliationPanel panel;
    QStringList sheets;
    panel.SheetComposer = [](const SmartTaxResult &result) {
        return QStringLiteral("<p>sheet %1 rows</p>").arg(result.rows.size());
    };
    panel.SheetChangedHandler = [&sheets](const QString &html) { sheets << html; };
    panel.findChild<QCheckBox *>(QStringLiteral("affiliationReduceMotion"))->setChecked(true);
    Input(panel, "gross")->setText(QStringLiteral("100"));
    sheets.clear();
    QVERIFY(CalculateAndWait(panel));

    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("affiliation");
    request.unit = 1;
    request.values = {{"gross", 100}, {"outputRate", 9}, {"feeRate", 3}, {"burden", 3}, {"incomeBurden", 1},
                      {"other", 0}};
    const SmartTaxResult expected = RunScenarioCalculation(request);
    QVERIFY(expected.ok);
    for (const SmartTaxResultRow &row : expected.rows) {
        const QString text = QString::number(row.percent ? row.amount : row.amount / 10000, 'f', 2);
        QCOMPARE(panel.outputs.value(row.key)->text(), text);
    }
    QCOMPARE(Output(panel, "sales"), QStringLiteral("91.74"));
    QCOMPARE(Output(panel, "outputVat"), QStringLiteral("8.26"));
    QCOMPARE(Output(panel, "fee"), QStringLiteral("3.00"));
    QCOMPARE(Output(panel, "providedCost"), Output(panel, "cost"));
    QVERIFY(Output(panel, "feeRatio") != QStringLiteral("不适用"));
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("金额单位为万元，费率为百分比。"));
    QVERIFY(panel.lastResult.ok);
    QCOMPARE(panel.sheetHtml, QStringLiteral("<p>sheet %1 rows</p>").arg(expected.rows.size()));
    QCOMPARE(sheets.last(), panel.sheetHtml);
    QVERIFY(panel.copyButton->isEnabled());
    QVERIFY(panel.saveButton->isEnabled());
    // Reduced motion: everything at once, nothing highlighted.
    QVERIFY(panel.property("animationFinished").toBool());
    QVERIFY(!panel.revealTimer->isActive());
    QCOMPARE(RevealedCount(panel), 0);

    panel.CopyResult();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("sheet %1 rows").arg(expected.rows.size()));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("建筑业挂靠测算.html"));
    QVERIFY(panel.WriteSheet(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), panel.sheetHtml);
    QVERIFY(!panel.WriteSheet(dir.filePath(QStringLiteral("missing/x.html"))));
    QVERIFY(panel.statusLabel->text().startsWith(QStringLiteral("保存失败：")));
    QVERIFY(panel.statusLabel->text().size() > 5);
}

void AffiliationPanelTest::zeroContractHasNoRatios()
{
    AffiliationPanel panel;
    panel.SetReduceMotion(true);
    Input(panel, "gross")->setText(QStringLiteral("0"));
    QVERIFY(CalculateAndWait(panel));
    QVERIFY(panel.lastResult.ok);
    QCOMPARE(Output(panel, "feeRatio"), QStringLiteral("不适用"));
    QCOMPARE(Output(panel, "creditRatio"), QStringLiteral("不适用"));
    QCOMPARE(Output(panel, "costRatio"), QStringLiteral("不适用"));
    QCOMPARE(Output(panel, "sales"), QStringLiteral("0.00"));
    // Without a composer there is no sheet to copy or save.
    QVERIFY(panel.sheetHtml.isEmpty());
    QVERIFY(!panel.copyButton->isEnabled());
}

void AffiliationPanelTest::revealOneFieldAtATime()
{
    AffiliationPanel panel;
    Input(panel, "gross")->setText(QStringLiteral("10"));
    QVERIFY(CalculateAndWait(panel));
    QVERIFY(panel.lastResult.ok);
    // Step the reveal by hand from wherever the timer got to.
    panel.revealTimer->stop();
    while (panel.revealIndex < panel.outputOrder.size()) {
        const QString next = panel.outputOrder.at(panel.revealIndex);
        panel.RevealNext();
        QCOMPARE(RevealedCount(panel), 1);
        QVERIFY(panel.outputs.value(next)->property("reveal").toBool());
        QVERIFY(!panel.property("animationFinished").toBool());
    }
    panel.RevealNext();
    QCOMPARE(RevealedCount(panel), 0);
    QVERIFY(panel.property("animationFinished").toBool());

    // Checking reduced motion ends a running reveal at once.
    panel.revealIndex = 3;
    panel.setProperty("animationFinished", false);
    panel.RevealNext();
    panel.revealTimer->start();
    panel.findChild<QCheckBox *>(QStringLiteral("affiliationReduceMotion"))->setChecked(true);
    QVERIFY(!panel.revealTimer->isActive());
    QCOMPARE(RevealedCount(panel), 0);
    QVERIFY(panel.property("animationFinished").toBool());
}

void AffiliationPanelTest::inputChangeDropsTheRunningResult()
{
    AffiliationPanel panel;
    panel.SetReduceMotion(true);
    Input(panel, "gross")->setText(QStringLiteral("100"));
    panel.Calculate();
    QPointer<AffiliationCalculation> running = panel.calculation;
    QVERIFY(running);
    Input(panel, "feeRate")->setText(QStringLiteral("4"));
    panel.Calculate();   // still running: refused
    QCOMPARE(panel.calculation.data(), running.data());
    QVERIFY(!panel.calculateButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!panel.calculation, 20000);
    QVERIFY(panel.calculateButton->isEnabled());
    QVERIFY(Output(panel, "fee").isEmpty());
    QVERIFY(!panel.lastResult.ok);
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("参数已更新，请计算。"));
    QTRY_VERIFY(!running);   // deleted later
}

void AffiliationPanelTest::hidingAndResetClear()
{
    AffiliationPanel panel;
    panel.SetReduceMotion(true);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    Input(panel, "gross")->setText(QStringLiteral("100"));
    QVERIFY(CalculateAndWait(panel));
    QVERIFY(!Output(panel, "fee").isEmpty());

    panel.hide();
    QVERIFY(!panel.pageActive);
    QVERIFY(Output(panel, "fee").isEmpty());
    panel.Calculate();   // inactive: nothing
    QVERIFY(!panel.calculation);
    panel.show();
    QVERIFY(panel.pageActive);
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("参数已更新，请计算。"));

    Input(panel, "feeRate")->setText(QStringLiteral("7"));
    Input(panel, "other")->setText(QStringLiteral("abc"));
    qobject_cast<QComboBox *>(panel.inputs.value(QStringLiteral("outputRate")))->setCurrentIndex(0);
    panel.RestoreDefaults();
    QVERIFY(Input(panel, "gross")->text().isEmpty());
    QCOMPARE(Input(panel, "feeRate")->text(), QStringLiteral("3"));
    QCOMPARE(Input(panel, "other")->text(), QStringLiteral("0"));
    QCOMPARE(qobject_cast<QComboBox *>(panel.inputs.value(QStringLiteral("outputRate")))->currentData().toDouble(),
             9.0);
    QCOMPARE(panel.focusWidget(), Input(panel, "gross"));
}

QTEST_MAIN(AffiliationPanelTest)
#include "affiliation_panel_test.moc"
