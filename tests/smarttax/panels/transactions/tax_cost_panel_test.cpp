#include "smarttax/panels/transactions/tax_cost_industry_dialog.h"
#include "smarttax/panels/transactions/tax_cost_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

using namespace smarttax;

namespace {

void CalculateNow(TaxCost::Panel &panel, int section)
{
    panel.Calculate(section);
    QCoreApplication::processEvents();
}

QString Plain(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

}   // namespace

class TaxCostPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void vatCostLines();
    void incomeCostAndRefusals_data();
    void incomeCostAndRefusals();
    void invalidTexts();
    void revealAndHide();
    void invalidationScope();
    void secondClickRunsOnce();
    void industryChoice();
    void zeroSalesAndSave();
    void leavingKeepsTheResultAndDropsTheMessage();
};

void TaxCostPanelTest::vatCostLines()
{
    TaxCost::Panel panel;
    panel.show();
    panel.grossEdit->setText(QStringLiteral("113000"));
    int changes = 0;
    panel.ResultChangedHandler = [&changes] { ++changes; };
    CalculateNow(panel, 0);
    QCOMPARE(panel.steps[0].size(), 5);
    const QString text = Plain(panel.fullHtml[0]);
    QVERIFY2(text.contains(QStringLiteral("销项税额：13000.00 元 (“=113000.00÷(1+13%)×13%”)")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("进项税额：10000.00 元 (“=(113000.00-13000.00)×(13%-3.00%)”)")));
    QVERIFY(text.contains(QStringLiteral("应缴增值税税额：3000.00 元 (“=13000.00-10000.00”)")));
    QVERIFY(text.contains(QStringLiteral("可抵扣进项成本含税金额：86923.08 元 (“=10000.00×(1+13%)÷13%”)")));
    QVERIFY(text.contains(QStringLiteral("成本率：76.92% (“86923.08÷113000.00×100%”)")));
    QCOMPARE(panel.lastIndex, 0);
    QVERIFY(panel.finishButton[0]->isEnabled());
    QVERIFY(panel.revealTimer[0]->isActive());
    QVERIFY(changes >= 2);
}

void TaxCostPanelTest::incomeCostAndRefusals_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("burden");
    QTest::addColumn<int>("company");
    QTest::addColumn<QString>("expected");
    QTest::newRow("vat burden at the output rate") << 0 << QStringLiteral("13") << 0
                                                   << QStringLiteral("目标增值税税负率必须小于销项增值税税率。");
    QTest::newRow("income burden 13 under 25") << 1 << QStringLiteral("13") << 0 << QStringLiteral("不含税成本费用");
    QTest::newRow("income burden above 15") << 1 << QStringLiteral("16") << 1
                                            << QStringLiteral("目标所得税税负率不能高于所选所得税有效税率。");
}

void TaxCostPanelTest::incomeCostAndRefusals()
{
    QFETCH(int, section);
    QFETCH(QString, burden);
    QFETCH(int, company);
    QFETCH(QString, expected);
    TaxCost::Panel panel;
    panel.show();
    panel.grossEdit->setText(QStringLiteral("113000"));
    panel.burdenEdit[section]->setText(burden);
    panel.companyGroup->button(company)->click();
    CalculateNow(panel, section);
    if (panel.fullHtml[section].isEmpty())
        QCOMPARE(panel.resultView[section]->toPlainText(), expected);
    else
        QVERIFY2(Plain(panel.fullHtml[section]).contains(expected), qPrintable(panel.fullHtml[section]));
}

void TaxCostPanelTest::invalidTexts()
{
    TaxCost::Panel panel;
    panel.show();
    CalculateNow(panel, 1);
    QCOMPARE(panel.resultView[1]->toPlainText(), QStringLiteral("请填写有效的企业含税销售收入。"));
    panel.grossEdit->setText(QStringLiteral("1000"));
    panel.burdenEdit[1]->setText(QStringLiteral("x"));
    CalculateNow(panel, 1);
    QCOMPARE(panel.resultView[1]->toPlainText(), QStringLiteral("请填写有效的税负率。"));
    QVERIFY(panel.resultView[0]->toPlainText().isEmpty());
}

void TaxCostPanelTest::revealAndHide()
{
    TaxCost::Panel panel;
    panel.show();
    panel.grossEdit->setText(QStringLiteral("113000"));
    CalculateNow(panel, 0);
    QVERIFY(panel.resultView[0]->toHtml().contains(QStringLiteral("#ffffff"), Qt::CaseInsensitive));
    panel.RevealNextStep(0);
    QCOMPARE(panel.revealPos[0], 1);
    QVERIFY(panel.revealTimer[0]->isActive());
    panel.hide();
    QVERIFY(!panel.revealTimer[0]->isActive());
    QVERIFY(!panel.finishButton[0]->isEnabled());
    QCOMPARE(panel.resultView[0]->toPlainText(), Plain(panel.fullHtml[0]));

    panel.show();
    CalculateNow(panel, 0);
    for (int i = 0; i < panel.steps[0].size(); ++i)
        panel.RevealNextStep(0);
    QVERIFY(!panel.revealTimer[0]->isActive());
    QVERIFY(!panel.finishButton[0]->isEnabled());
    QCOMPARE(panel.resultView[0]->toPlainText(), Plain(panel.fullHtml[0]));
    QCOMPARE(TaxCost::StepsHtml({QStringLiteral("a<span style='color:#526D88'>b</span>")}, 0),
             QStringLiteral("<html><head><meta charset='utf-8'></head><body style='font-family:Microsoft YaHei;font-size:14px;"
                            "color:#163A5F;'><p style='margin:3px 0;line-height:115%;'><span style='color:#FFFFFF'>a<span "
                            "style='color:#FFFFFF'>b</span></span></p></body></html>"));
}

void TaxCostPanelTest::invalidationScope()
{
    TaxCost::Panel panel;
    const auto fill = [&panel] {
        panel.fullHtml[0] = QStringLiteral("a");
        panel.fullHtml[1] = QStringLiteral("b");
    };
    fill();
    panel.findChild<QRadioButton *>(QStringLiteral("taxCostCompany_2"))->click();
    QCOMPARE(panel.fullHtml[0], QStringLiteral("a"));
    QVERIFY(panel.fullHtml[1].isEmpty());
    fill();
    panel.inputRateCombo->setCurrentIndex(1);
    QVERIFY(panel.fullHtml[0].isEmpty() && panel.fullHtml[1].isEmpty());
    fill();
    panel.burdenEdit[0]->setText(QStringLiteral("2"));
    QVERIFY(panel.fullHtml[0].isEmpty());
    QCOMPARE(panel.fullHtml[1], QStringLiteral("b"));
}

void TaxCostPanelTest::secondClickRunsOnce()
{
    TaxCost::Panel panel;
    panel.show();
    panel.grossEdit->setText(QStringLiteral("1000"));
    int results = 0;
    panel.ResultChangedHandler = [&panel, &results] {
        if (!panel.fullHtml[0].isEmpty())
            ++results;
    };
    panel.Calculate(0);
    panel.Calculate(0);
    QCoreApplication::processEvents();
    QCOMPARE(results, 1);
}

void TaxCostPanelTest::industryChoice()
{
    TaxCost::Panel panel;
    panel.show();
    QTimer::singleShot(0, &panel, [&panel] {
        auto *dialog = qobject_cast<TaxCost::IndustryDialog *>(panel.openDialog.data());
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("taxCostIndustry_12"))->click();
        dialog->accept();
    });
    panel.ChooseIndustry(1);
    QCOMPARE(panel.burdenEdit[1]->text(), QStringLiteral("1.29"));
    QCOMPARE(panel.selectedIndustry[1], 12);
    QVERIFY(panel.openDialog.isNull());
    panel.burdenEdit[1]->setText(QStringLiteral("1.3"));
    QCOMPARE(panel.selectedIndustry[1], -1);

    // Hiding the page rejects an open chooser.
    QTimer::singleShot(0, &panel, [&panel] { panel.hide(); });
    panel.ChooseIndustry(0);
    QCOMPARE(panel.burdenEdit[0]->text(), QStringLiteral("3"));
}

void TaxCostPanelTest::zeroSalesAndSave()
{
    TaxCost::Panel panel;
    panel.show();
    QTemporaryDir folder;
    QString error;
    QVERIFY(!panel.SaveResult(folder.filePath(QStringLiteral("a.html")), &error));
    QCOMPARE(error, QStringLiteral("暂无可保存的结果。"));
    panel.grossEdit->setText(QStringLiteral("0"));
    CalculateNow(panel, 1);
    QVERIFY2(!panel.steps[1].isEmpty(), qPrintable(panel.resultView[1]->toPlainText()));
    QCOMPARE(panel.steps[1].last(), QStringLiteral("成本率：—（含税销售收入为0，无法计算）"));
    QCOMPARE(panel.lastIndex, 1);
    QVERIFY(panel.SaveResult(folder.filePath(QStringLiteral("a.html")), &error));
    QFile saved(folder.filePath(QStringLiteral("a.html")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), panel.fullHtml[1]);
    QVERIFY(IsTaxCostScenario(QStringLiteral("income-cost")));
    QVERIFY(!IsTaxCostScenario(QStringLiteral("vat-sales")));
}

void TaxCostPanelTest::leavingKeepsTheResultAndDropsTheMessage()
{
    // The other tax-cost page shares the panel: it starts without this
    // page's message, the result stays for when the user comes back.
    TaxCost::Panel panel;
    panel.show();
    panel.grossEdit->setText(QStringLiteral("113000"));
    CalculateNow(panel, 0);
    QVERIFY(!panel.steps[0].isEmpty());
    panel.burdenEdit[1]->setText(QStringLiteral("x"));
    CalculateNow(panel, 1);
    QCOMPARE(panel.resultView[1]->toPlainText(), QStringLiteral("请填写有效的税负率。"));
    const QString shown = panel.resultView[0]->toPlainText();
    QVERIFY(!shown.isEmpty());
    panel.DropMessages();
    QCOMPARE(panel.resultView[0]->toPlainText(), shown);
    QVERIFY(panel.resultView[1]->toPlainText().isEmpty());
}

QTEST_MAIN(TaxCostPanelTest)
#include "tax_cost_panel_test.moc"
