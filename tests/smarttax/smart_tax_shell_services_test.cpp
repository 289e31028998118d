/*
 * Checks the workspace and the equity income dialog through their public calls, with no window
 * shown and no calculation run. Workspace tests read back the scale, the error text or the search
 * text that a call leaves behind, while dialog tests look at the embedded state, the signal sent
 * on rejection and the value held by an input. Each test builds its own widgets, so they can run
 * in any order. The help catalogue hooks are the exception: they are static, and the test that
 * sets them also empties them.
 */
#include "smarttax/dialogs/calculator_dialog.h"
#include "smarttax/dialogs/equity_income_dialog.h"
#include "smarttax/workspace/smart_tax_workspace.h"

#include <QSignalSpy>
#include <QtTest>

class SmartTaxShellServicesTest : public QObject
{
    Q_OBJECT
private slots:
    void ScaleIsClamped_data();
    void ScaleIsClamped();
    void UnknownMaterialReportsItsError();
    void OriginalMaterialAsksTheHelpCatalogue();
    void EmbeddedEquityDialogGoesBack();
    void PresetValuesFillTheInputs();
};

void SmartTaxShellServicesTest::ScaleIsClamped_data()
{
    // A tile is 200 by 76 times the stored factor, not the requested one: 2.0 is held at 1.5 and
    // gives 300 by 114.
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QSize>("tile");
    QTest::newRow("1") << 1.0 << 1.0 << QSize(200, 76);
    QTest::newRow("1.25") << 1.25 << 1.25 << QSize(250, 95);
    QTest::newRow("below") << 0.5 << 1.0 << QSize(200, 76);
    QTest::newRow("above") << 2.0 << 1.5 << QSize(300, 114);
}

void SmartTaxShellServicesTest::ScaleIsClamped()
{
    QFETCH(double, factor);
    QFETCH(double, stored);
    QFETCH(QSize, tile);
    SmartTaxWorkspace workspace;
    workspace.ApplyScale(factor);
    QCOMPARE(workspace.Scale(), stored);
    QCOMPARE(workspace.findChild<QWidget *>(QStringLiteral("smartTaxCategory_salary"))->size(), tile);
}

void SmartTaxShellServicesTest::UnknownMaterialReportsItsError()
{
    SmartTaxWorkspace workspace;
    QVERIFY(!workspace.HasMaterial(QStringLiteral("article-1-5")));
    workspace.OpenMaterial(QStringLiteral("article-1-5"));
    QCOMPARE(workspace.LastInputError(), QStringLiteral("文章未能打开，请检查资料包和本机 PDF 阅读器。"));
    QVERIFY(!workspace.OpenScenario(QStringLiteral("no-such-scenario")));
    workspace.SetSearchTextSlot(QStringLiteral("工资"));
    QCOMPARE(workspace.SearchText(), QStringLiteral("工资"));
}

void SmartTaxShellServicesTest::OriginalMaterialAsksTheHelpCatalogue()
{
    QString shown;
    SmartTaxWorkspace::SetOriginalHelpCheck(
        [](const QString &code) { return code == QLatin1String("abc"); },
        [&shown](const QString &code, QWidget *) { shown = code; });
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.HasMaterial(QStringLiteral("original:abc")));
    QVERIFY(!workspace.HasMaterial(QStringLiteral("original:xyz")));
    workspace.OpenMaterial(QStringLiteral("original:abc"));
    QCOMPARE(shown, QStringLiteral("abc"));
    // The second hook refers to the local shown and static hooks outlive the workspace, so both
    // are emptied here.
    SmartTaxWorkspace::SetOriginalHelpCheck({}, {});
}

void SmartTaxShellServicesTest::EmbeddedEquityDialogGoesBack()
{
    QWidget host;
    auto dialog = new QGQDlg(&host);
    PrepareCalculatorWindow(dialog);
    QVERIFY(dialog->IsEmbedded());
    QVERIFY(!dialog->isWindow());
    QCOMPARE(dialog->minimumSize(), QSize(0, 0));
    // The spy has to be connected before reject() sends the signal.
    QSignalSpy back(dialog, &QGQDlg::BackRequested);
    dialog->reject();
    QCOMPARE(back.size(), 1);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void SmartTaxShellServicesTest::PresetValuesFillTheInputs()
{
    QGQDlg dialog;
    dialog.SelectPage(QStringLiteral("equity-income"));
    QCOMPARE(dialog.CurrentPage(), QStringLiteral("equity-income"));
    // The preset goes in as the integer 2 and is read back as a double.
    dialog.ApplyPresetValues(QStringLiteral("equity-income"), {{QStringLiteral("investor"), 2}});
    QCOMPARE(dialog.InputValue(QStringLiteral("equity-income"), QStringLiteral("investor")), 2.0);
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("calculatorInput_equity-income_investor")));
}

QTEST_MAIN(SmartTaxShellServicesTest)
#include "smart_tax_shell_services_test.moc"
