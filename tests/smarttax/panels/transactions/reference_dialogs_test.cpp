#include "library/content/published_content_registry.h"
#include "tests/support/published_content_fixture.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/panels/transactions/margin_dialog.h"
#include "smarttax/panels/transactions/tax_burden_ui.h"

#include <QButtonGroup>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace smarttax;

namespace {

void Publish(const QString &key, const QByteArray &json, const QString &folder)
{
    AddPublishedItem(PublishedContentRegistry::Instance(), key, json, folder);
}

}   // namespace

class ReferenceDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void builtInMargins();
    void marginPreselection_data();
    void marginPreselection();
    void marginClicksKeepOneChecked();
    void publishedMargins();
    void burdenIndustryDialog_data();
    void burdenIndustryDialog();
    void burdenResultThroughTheEngine();
    void helpAnimation();
};

void ReferenceDialogsTest::cleanup()
{
    PublishedContentRegistry::Instance() = PublishedContentRegistry();
}

void ReferenceDialogsTest::builtInMargins()
{
    const auto table = LoadIndustryMargins();
    QCOMPARE(table.size(), 22);
    QCOMPARE(table.at(17).second, QStringLiteral("16.80"));
    InvoiceUpliftUi::MarginDialog dialog{QString()};
    QCOMPARE(dialog.objectName(), QStringLiteral("invoiceUpliftMarginDialog"));
    QCOMPARE(dialog.marginButtons.size(), 22);
    auto *grid = dialog.findChild<QGridLayout *>();
    QCOMPARE(grid->rowCount(), 11);
    QCOMPARE(grid->itemAtPosition(10, 1)->widget()->objectName(), QStringLiteral("invoiceUpliftMargin_21"));
    QCOMPARE(dialog.marginButtons.at(21)->text(), QStringLiteral("综合类：17.81%"));
    QCOMPARE(dialog.marginButtons.at(17)->property("marginPercent").toString(), QStringLiteral("16.80"));
}

void ReferenceDialogsTest::marginPreselection_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("selected");
    QTest::newRow("27.02") << QStringLiteral("27.02") << 3;
    QTest::newRow("trailing zero") << QStringLiteral("27.020") << 3;
    QTest::newRow("16.8 matches 16.80") << QStringLiteral("16.8") << 17;
    QTest::newRow("not a number") << QStringLiteral("abc") << -1;
    QTest::newRow("no entry") << QStringLiteral("50") << -1;
}

void ReferenceDialogsTest::marginPreselection()
{
    QFETCH(QString, current);
    QFETCH(int, selected);
    InvoiceUpliftUi::MarginDialog dialog(current);
    QCOMPARE(dialog.selectedIndex, selected);
    QCOMPARE(dialog.confirmButton->isEnabled(), selected >= 0);
    for (int i = 0; i < dialog.marginButtons.size(); ++i)
        QCOMPARE(dialog.marginButtons.at(i)->isChecked(), i == selected);
}

void ReferenceDialogsTest::marginClicksKeepOneChecked()
{
    InvoiceUpliftUi::MarginDialog dialog{QString()};
    dialog.marginButtons.at(2)->click();
    dialog.marginButtons.at(5)->click();
    QCOMPARE(dialog.selectedIndex, 5);
    int checked = 0;
    for (QPushButton *button : dialog.marginButtons)
        checked += button->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QVERIFY(dialog.confirmButton->isEnabled());
    QTimer::singleShot(0, dialog.confirmButton, &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(LoadIndustryMargins().at(dialog.selectedIndex).second, QStringLiteral("24.41"));
}

void ReferenceDialogsTest::publishedMargins()
{
    QTemporaryDir folder;
    Publish(QStringLiteral("industry-margin"), R"({"entries":[{"name":"甲","value":16.80},7,{"name":3,"value":"x"}]})",
            folder.path());
    const auto table = LoadIndustryMargins();
    QCOMPARE(table.size(), 3);
    QCOMPARE(table.at(0), qMakePair(QStringLiteral("甲"), QStringLiteral("16.8")));
    QCOMPARE(table.at(1), qMakePair(QString(), QStringLiteral("0")));
    QCOMPARE(table.at(2), qMakePair(QString(), QStringLiteral("0")));

    PublishedContentRegistry::Instance().entries.clear();
    PublishedContentRegistry::Instance().allowsBuiltIn = false;
    InvoiceUpliftUi::MarginDialog empty(QStringLiteral("27.02"));
    QVERIFY(empty.marginButtons.isEmpty());
    QVERIFY(!empty.confirmButton->isEnabled());
}

void ReferenceDialogsTest::burdenIndustryDialog_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("none") << -1 << false;
    QTest::newRow("beyond the list") << 20 << false;
    QTest::newRow("chosen") << 4 << true;
}

void ReferenceDialogsTest::burdenIndustryDialog()
{
    QFETCH(int, given);
    QFETCH(bool, okEnabled);
    TaxBurdenUi::IndustryDialog dialog(given);
    QCOMPARE(dialog.objectName(), QStringLiteral("taxBurdenIndustryDialog"));
    auto *group = dialog.findChild<QButtonGroup *>(QStringLiteral("taxBurdenIndustryOptions"));
    QVERIFY(group);
    QCOMPARE(group->buttons().size(), 20);
    QCOMPARE(group->checkedId(), okEnabled ? given : -1);
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QCOMPARE(ok->text(), QStringLiteral("确定"));
    QCOMPARE(ok->isEnabled(), okEnabled);
    QCOMPARE(group->button(4)->text(), QStringLiteral("造纸及纸制品    5% "));
    QCOMPARE(group->button(2)->text(), QStringLiteral("纺织品（化纤）    2.25% "));
    QCOMPARE(group->button(2)->toolTip(), QStringLiteral("纺织品（化纤）：2.25%（历史参考值）"));
    QCOMPARE(dialog.findChild<QGridLayout *>()->rowCount(), 10);
    group->button(7)->click();
    QCOMPARE(group->checkedId(), 7);
    QVERIFY(ok->isEnabled());
}

void ReferenceDialogsTest::burdenResultThroughTheEngine()
{
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("vat-credit");
    request.values = {{QStringLiteral("sales"), 100000}, {QStringLiteral("outputRate"), 13}, {QStringLiteral("burden"), 3}};
    const SmartTaxResult credit = RunScenarioCalculation(request);
    QVERIFY2(credit.ok, qPrintable(credit.message));
    QCOMPARE(TaxBurdenUi::ResultHtml(credit, false),
             QStringLiteral("<html><head><style>p{margin:0 0 3px 0;}strong{color:#FFFFFF;}</style></head><body><p>当月可抵扣的"
                            "<strong>进项税额</strong>为：<strong>10000.00</strong> 元</p><p> = 100000.00 × (13% - 3.00%)</p>"
                            "</body></html>"));

    request.scenarioId = QStringLiteral("vat-sales");
    request.values = {{QStringLiteral("credit"), 10000}, {QStringLiteral("outputRate"), 13}, {QStringLiteral("burden"), 3}};
    const SmartTaxResult sales = RunScenarioCalculation(request);
    QVERIFY2(sales.ok, qPrintable(sales.message));
    const QString text = TaxBurdenUi::ResultHtml(sales, true);
    QVERIFY2(text.contains(QStringLiteral("<strong>100000.00</strong> 元</p><p> = 10000.00 ÷ (13% - 3.00%)</p>")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("<strong>113000.00</strong> 元</p><p> = 100000.00 × (1 + 13%)</p>")));

    request.values.insert(QStringLiteral("burden"), 13);
    const SmartTaxResult refused = RunScenarioCalculation(request);
    QVERIFY(!refused.ok);
    QVERIFY(TaxBurdenUi::ResultHtml(refused, true).isEmpty());
}

void ReferenceDialogsTest::helpAnimation()
{
    QTemporaryDir folder;
    const int made = QProcess::execute(QStringLiteral("python3"),
                                       {QStringLiteral(QRX_TEST_SOURCE_DIR "/make_gif.py"),
                                        folder.filePath(QStringLiteral("zzssflyc.gif")), QStringLiteral("1920"),
                                        QStringLiteral("580"), QStringLiteral("3")});
    QCOMPARE(made, 0);
    qputenv("QRX_TAX_BURDEN_HELP_PATH", folder.path().toLocal8Bit());
    {
        TaxBurdenUi::HelpDialog dialog(true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("税负率异常指什么"));
        QVERIFY(dialog.property("animationReady").toBool());
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("taxBurdenOriginalHelp"));
        QCOMPARE(label->size(), QSize(960, 290));
        QVERIFY(label->movie());
        QCOMPARE(label->movie()->objectName(), QStringLiteral("taxBurdenHelpMovie"));
    }
    // The folder lacks the other animation and nothing lies beside the program.
    TaxBurdenUi::HelpDialog missing(false);
    QCOMPARE(missing.windowTitle(), QStringLiteral("增值税税负率计算方式"));
    QVERIFY(!missing.property("animationReady").toBool());
    QCOMPARE(missing.findChild<QLabel *>(QStringLiteral("taxBurdenOriginalHelp"))->text(),
             QStringLiteral("说明文件缺失，请联系客服。"));

    // Published content without built-in fallbacks: an unlisted animation is not used.
    PublishedContentRegistry::Instance().allowsBuiltIn = false;
    QVERIFY(TaxBurdenUi::HelpAnimationPath(true).isEmpty());
    qunsetenv("QRX_TAX_BURDEN_HELP_PATH");
}

QTEST_MAIN(ReferenceDialogsTest)
#include "reference_dialogs_test.moc"
