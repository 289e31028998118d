#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QtTest>

// The two VAT-burden scenarios side by side: the page's own one calculated
// on the calculation thread, the sibling inline from the second button.
class VatBurdenPageTest : public QObject
{
    Q_OBJECT
private slots:
    void ColumnsFollowThePage_data();
    void ColumnsFollowThePage();
    void BothSidesCalculate_data();
    void BothSidesCalculate();
    void UnreadableSiblingAmountStopsTheInlineCalculation();
    void SecondClearLeavesTheMainResult();
    void EditsDropTheSecondResult();
    void SecondReportOpensTheSiblingText();
    void BurdenEditForgetsTheIndustry();
    void LeavingGivesTheSharedWidgetsBack();
};

namespace {

template<typename T> T *Child(QWidget &parent, const QString &name)
{
    T *child = parent.findChild<T *>(name);
    if (!child)
        qWarning("no child %s", qPrintable(name));
    return child;
}

QLineEdit *Input(QWidget &workspace, const QString &key)
{
    return Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_") + key);
}

struct Page {
    SmartTaxWorkspace workspace;
    explicit Page(const QString &id)
    {
        workspace.resize(1200, 900);
        workspace.show();
        workspace.OpenScenario(id);
        QCoreApplication::processEvents();   // widgets placed in a shown form appear on the next turn
    }
    ResultBrowser *Main() { return Child<ResultBrowser>(workspace, QStringLiteral("smartTaxResult")); }
    ResultBrowser *Dual() { return Child<ResultBrowser>(workspace, QStringLiteral("smartTaxDualResult")); }
    QPushButton *Button(const char *name) { return Child<QPushButton>(workspace, QLatin1String(name)); }
};

}   // namespace

void VatBurdenPageTest::ColumnsFollowThePage_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("mainReport");
    QTest::addColumn<QString>("dualReport");
    QTest::addColumn<int>("mainHeight");
    QTest::addColumn<int>("dualHeight");
    QTest::addColumn<QString>("mainCalculate");
    QTest::addColumn<QString>("dualCalculate");
    QTest::newRow("vat-sales") << "vat-sales"
                               << "打开场景一完整报告"
                               << "打开场景二完整报告" << 120 << 70 << "计算当月能够开具的销项发票金额"
                               << "计算当月能够抵扣的进项税额";
    QTest::newRow("vat-credit") << "vat-credit"
                                << "打开场景二完整报告"
                                << "打开场景一完整报告" << 70 << 120 << "计算当月能够抵扣的进项税额"
                                << "计算当月能够开具的销项发票金额";
}

void VatBurdenPageTest::ColumnsFollowThePage()
{
    QFETCH(QString, id);
    QFETCH(QString, mainReport);
    QFETCH(QString, dualReport);
    QFETCH(int, mainHeight);
    QFETCH(int, dualHeight);
    QFETCH(QString, mainCalculate);
    QFETCH(QString, dualCalculate);
    Page page(id);
    QCOMPARE(Child<QWidget>(page.workspace, QStringLiteral("smartTaxDetail"))->property("layoutMode").toString(),
             QStringLiteral("vat-dual"));
    QCOMPARE(page.Button("smartTaxOpenReport")->text(), mainReport);
    QCOMPARE(page.Button("smartTaxDualOpenReport")->text(), dualReport);
    QCOMPARE(page.Main()->height(), mainHeight);
    QCOMPARE(page.Dual()->height(), dualHeight);
    QCOMPARE(page.Button("primaryButton")->text(), mainCalculate);
    QCOMPARE(page.Button("primaryButton")->width(), 302);
    QCOMPARE(page.Button("smartTaxDualCalculate")->text(), dualCalculate);
    QCOMPARE(page.Button("smartTaxDualClear")->width(), 100);
    QCOMPARE(page.Dual()->StatusText(), QStringLiteral("尚未测算"));
    // Both amounts, the optional credit base and the shared inputs are on the one page.
    for (const char *key : {"credit", "sales", "creditBase", "burden"})
        QVERIFY2(Input(page.workspace, QLatin1String(key))->isVisible(), key);
    QVERIFY(Child<QComboBox>(page.workspace, QStringLiteral("smartTaxInput_outputRate"))->isVisible());
    QVERIFY(Child<QToolButton>(page.workspace, QStringLiteral("taxBurdenIndustryReference"))->isVisible());
    QVERIFY(page.Button("taxBurdenCalculationHelp")->isVisible());
    QVERIFY(page.Button("taxBurdenAbnormalHelp")->isVisible());
    // The result pane beside the form is gone; the main result sits in its column.
    auto splitter = Child<QSplitter>(page.workspace, QStringLiteral("smartTaxBodySplitter"));
    QVERIFY(splitter->widget(1)->isHidden());
    QVERIFY(page.Main()->isVisible());
    QVERIFY(!page.Button("smartTaxDualOpenReport")->isEnabled());
}

void VatBurdenPageTest::BothSidesCalculate_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("mainFigure");
    QTest::addColumn<QString>("dualFigure");
    // 13 % output VAT at a 3 % burden: 13,000 of input VAT carries sales of
    // 130,000; sales of 100,000 need 10,000 of input VAT.
    QTest::newRow("vat-sales") << "vat-sales"
                               << "130,000.00"
                               << "10000.00";
    QTest::newRow("vat-credit") << "vat-credit"
                                << "10,000.00"
                                << "130000.00";
}

void VatBurdenPageTest::BothSidesCalculate()
{
    QFETCH(QString, id);
    QFETCH(QString, mainFigure);
    QFETCH(QString, dualFigure);
    Page page(id);
    Input(page.workspace, QStringLiteral("credit"))->setText(QStringLiteral("13000"));
    Input(page.workspace, QStringLiteral("sales"))->setText(QStringLiteral("100000"));
    Input(page.workspace, QStringLiteral("burden"))->setText(QStringLiteral("3"));
    page.Button("primaryButton")->click();
    QTRY_VERIFY(!page.workspace.IsCalculating());
    QVERIFY2(page.workspace.LastResult().ok, qPrintable(page.workspace.LastInputError()));
    QVERIFY2(page.workspace.ResultHtml().contains(mainFigure), qPrintable(page.workspace.ResultHtml()));

    page.Button("smartTaxDualCalculate")->click();
    QVERIFY2(page.Dual()->toPlainText().contains(dualFigure), qPrintable(page.Dual()->toPlainText()));
    QVERIFY(page.Button("smartTaxDualOpenReport")->isEnabled());
    // Both results stand at once: the inline one did not touch the main one.
    QVERIFY(page.workspace.ResultHtml().contains(mainFigure));
    QVERIFY(!page.Main()->toPlainText().isEmpty());
}

void VatBurdenPageTest::UnreadableSiblingAmountStopsTheInlineCalculation()
{
    Page page(QStringLiteral("vat-sales"));
    Input(page.workspace, QStringLiteral("sales"))->clear();
    page.Button("smartTaxDualCalculate")->click();
    const QString message = QStringLiteral("请填写有效的当月开具的增值税销项发票不含税金额");
    QCOMPARE(page.Dual()->StatusText(), message);
    QCOMPARE(page.Dual()->accessibleDescription(), message);
    QVERIFY(!page.Button("smartTaxDualOpenReport")->isEnabled());

    // An engine refusal shows the engine's message there too.
    Input(page.workspace, QStringLiteral("sales"))->setText(QStringLiteral("100000"));
    Input(page.workspace, QStringLiteral("burden"))->setText(QStringLiteral("20"));
    page.Button("smartTaxDualCalculate")->click();
    QVERIFY(!page.Dual()->StatusText().isEmpty());
    QVERIFY(page.Dual()->StatusText() != message);
    QVERIFY(!page.Button("smartTaxDualOpenReport")->isEnabled());
}

void VatBurdenPageTest::SecondClearLeavesTheMainResult()
{
    Page page(QStringLiteral("vat-sales"));
    Input(page.workspace, QStringLiteral("credit"))->setText(QStringLiteral("13000"));
    Input(page.workspace, QStringLiteral("sales"))->setText(QStringLiteral("100000"));
    Input(page.workspace, QStringLiteral("burden"))->setText(QStringLiteral("3"));
    page.Button("primaryButton")->click();
    QTRY_VERIFY(!page.workspace.IsCalculating());
    page.Button("smartTaxDualCalculate")->click();
    const QString main = page.workspace.ResultHtml();
    QVERIFY(!main.isEmpty());
    page.Button("smartTaxDualClear")->click();
    QVERIFY(page.Dual()->toPlainText().isEmpty());
    QCOMPARE(page.Dual()->accessibleDescription(), QStringLiteral("结果已清空。输入参数仍保留。"));
    QVERIFY(!page.Button("smartTaxDualOpenReport")->isEnabled());
    QCOMPARE(page.workspace.ResultHtml(), main);
    QCOMPARE(Input(page.workspace, QStringLiteral("sales"))->text(), QStringLiteral("100000"));
}

// The second result stands on the same inputs: an edit drops it like the
// main one, and a refused main calculation shows its message there too.
void VatBurdenPageTest::EditsDropTheSecondResult()
{
    Page page(QStringLiteral("vat-sales"));
    Input(page.workspace, QStringLiteral("credit"))->setText(QStringLiteral("13000"));
    Input(page.workspace, QStringLiteral("sales"))->setText(QStringLiteral("100000"));
    Input(page.workspace, QStringLiteral("burden"))->setText(QStringLiteral("3"));
    page.Button("smartTaxDualCalculate")->click();
    QVERIFY(page.Dual()->toPlainText().contains(QStringLiteral("10000.00")));
    Input(page.workspace, QStringLiteral("burden"))->setText(QStringLiteral("4"));
    QVERIFY2(page.Dual()->toPlainText().isEmpty(), qPrintable(page.Dual()->toPlainText()));
    QCOMPARE(page.Dual()->StatusText(), QStringLiteral("尚未测算"));
    QVERIFY(!page.Button("smartTaxDualOpenReport")->isEnabled());

    // With a main result shown the second view says the inputs changed.
    page.Button("primaryButton")->click();
    QTRY_VERIFY(!page.workspace.IsCalculating());
    QVERIFY(!page.workspace.ResultHtml().isEmpty());
    page.Button("smartTaxDualCalculate")->click();
    QVERIFY(!page.Dual()->toPlainText().isEmpty());
    Input(page.workspace, QStringLiteral("sales"))->setText(QStringLiteral("90000"));
    QVERIFY(page.Dual()->toPlainText().isEmpty());
    QCOMPARE(page.Dual()->StatusText(), QStringLiteral("参数已变更，请重新计算"));

    Input(page.workspace, QStringLiteral("credit"))->setText(QStringLiteral("abc"));
    page.Button("primaryButton")->click();
    QVERIFY(!page.workspace.LastInputError().isEmpty());
    QCOMPARE(page.Dual()->StatusText(), page.workspace.LastInputError());
}

void VatBurdenPageTest::SecondReportOpensTheSiblingText()
{
    Page page(QStringLiteral("vat-credit"));
    Input(page.workspace, QStringLiteral("credit"))->setText(QStringLiteral("13000"));
    Input(page.workspace, QStringLiteral("burden"))->setText(QStringLiteral("3"));
    QList<QUrl> opened;
    page.workspace.SetUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    page.Button("smartTaxDualCalculate")->click();
    page.Button("smartTaxDualOpenReport")->click();
    QCOMPARE(opened.size(), 1);
    QFile file(opened.first().toLocalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("130,000.00")));

    // Where no browser opens, the page says nothing: its status line stays as it was.
    auto status = Child<QLabel>(page.workspace, QStringLiteral("smartTaxStatus"));
    const QString before = status->text();
    const bool shown = status->isVisible();
    page.workspace.SetUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return false;
    });
    page.Button("smartTaxDualOpenReport")->click();
    QCOMPARE(opened.size(), 2);
    QVERIFY(QFile::exists(opened.last().toLocalFile()));
    QCOMPARE(status->text(), before);
    QCOMPARE(status->isVisible(), shown);
}

void VatBurdenPageTest::BurdenEditForgetsTheIndustry()
{
    Page page(QStringLiteral("vat-sales"));
    QLineEdit *burden = Input(page.workspace, QStringLiteral("burden"));
    auto reference = Child<QToolButton>(page.workspace, QStringLiteral("taxBurdenIndustryReference"));
    burden->setProperty("taxBurdenIndustryIndex", 4);
    reference->setToolTip(QStringLiteral("已选择：批发业（历史参考值）"));
    burden->setText(QStringLiteral("2.5"));
    QCOMPARE(burden->property("taxBurdenIndustryIndex").toInt(), -1);
    QCOMPARE(reference->toolTip(), QStringLiteral("选择行业增值税税负率历史参考值"));
}

void VatBurdenPageTest::LeavingGivesTheSharedWidgetsBack()
{
    Page page(QStringLiteral("vat-sales"));
    QPointer<ResultBrowser> main = page.Main();
    page.workspace.OpenScenario(QStringLiteral("invoice-uplift"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main);   // kept: it belongs to the workspace, not to the page
    auto splitter = Child<QSplitter>(page.workspace, QStringLiteral("smartTaxBodySplitter"));
    QCOMPARE(main->parentWidget(), splitter->widget(1));
    QVERIFY(!splitter->widget(1)->isHidden());
    QCOMPARE(page.Button("primaryButton")->text(), QStringLiteral("计 算"));
    QCOMPARE(page.Button("primaryButton")->width(), 120);
    QVERIFY(!page.workspace.findChild<ResultBrowser *>(QStringLiteral("smartTaxDualResult")));
    page.workspace.OpenScenario(QStringLiteral("vat-credit"));
    QCOMPARE(page.Main()->height(), 70);
    page.workspace.OpenScenario(QStringLiteral("bonus"));
    Input(page.workspace, QStringLiteral("bonus"))->setText(QStringLiteral("36000"));
    page.workspace.Calculate();
    QTRY_VERIFY(!page.workspace.IsCalculating());
    QVERIFY(main->toPlainText().contains(QStringLiteral("1,080.00")));
}

QTEST_MAIN(VatBurdenPageTest)
#include "vat_burden_page_test.moc"
