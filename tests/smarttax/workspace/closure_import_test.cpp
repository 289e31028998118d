#include "smarttax/workspace/smart_tax_workspace.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The company-closure balances filled from a statement file: a workbook made
// by openpyxl, read through the real spreadsheet worker by the import dialog.
class ClosureImportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void BalancesAreWrittenToTheCent();
    void AnEditDuringTheImportWritesNothing();
    void AnUnreadableFileIsReported();
    void AStatementThatDoesNotAddUpSaysSo();
    void ATotalWithoutItsSavedResultIsComputed();
    void ASheetInAnotherUnitSaysSo();

private:
    QString m_workbook;
    QString m_unbalanced;
    QString m_formula;
    QString m_wanyuan;
    TestInstallTree m_tree;
};

namespace {

QLineEdit *Input(QWidget &workspace, const char *key)
{
    return workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + QLatin1String(key));
}

QString ImportStatus(QWidget &workspace)
{
    auto status = workspace.findChild<QLabel *>(QStringLiteral("closureImportStatus"));
    return status ? status->text() : QString();
}

}   // namespace

void ClosureImportTest::initTestCase()
{
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_workbook = m_tree.Path(QStringLiteral("statement.xlsx"));
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\nws.title = '资产负债表'\n"
                                 "rows = [['资产负债表'], ['编制单位：甲有限公司', '', '', '', '', '', '', '单位：元'],\n"
                                 " ['资产', '行次', '期末余额', '年初余额', '负债和所有者权益', '行次', '期末余额', '年初余额'],\n"
                                 " ['货币资金', '1', 1234.567, 98000, '短期借款', '31', 50000, 60000],\n"
                                 " ['存货', '3', 41000, 39000, '应付职工薪酬', '33', 8500, 7600],\n"
                                 " ['固定资产', '5', 123765.433, 0, '负债合计', '37', 58500, 67600],\n"
                                 " ['', '', None, None, '实收资本', '38', 110000, 54800],\n"
                                 " ['', '', None, None, '未分配利润', '41', -2500, 14600],\n"
                                 " ['资产总计', '7', 166000, 137000, '负债和所有者权益总计', '42', 166000, 137000]]\n"
                                 "for row in rows:\n    ws.append(row)\nwb.save(sys.argv[1])\n"),
                  m_workbook});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(python.exitCode(), 0);
    // The same with a 流动资产合计 its items do not make.
    m_unbalanced = m_tree.Path(QStringLiteral("unbalanced.xlsx"));
    QProcess unbalanced;
    unbalanced.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import openpyxl, sys\nwb = openpyxl.load_workbook(sys.argv[1])\nws = wb.active\n"
                                     "ws.insert_rows(6)\nws['A6'] = '流动资产合计'\nws['C6'] = 42000\nws['D6'] = 137000\n"
                                     "wb.save(sys.argv[2])\n"),
                      m_workbook, m_unbalanced});
    QVERIFY(WaitForOutsideProgram(unbalanced));
    QCOMPARE(unbalanced.exitCode(), 0);
    // The same with 资产总计 a formula whose result openpyxl does not save.
    m_formula = m_tree.Path(QStringLiteral("formula.xlsx"));
    QProcess formula;
    formula.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import openpyxl, sys\nwb = openpyxl.load_workbook(sys.argv[1])\nws = wb.active\n"
                                  "ws['C9'] = '=C4+C5+C6'\nwb.save(sys.argv[2])\n"),
                   m_workbook, m_formula});
    QVERIFY(WaitForOutsideProgram(formula));
    QCOMPARE(formula.exitCode(), 0);
    // The same in 万元, each figure a hundredth (the page's limits).
    m_wanyuan = m_tree.Path(QStringLiteral("wanyuan.xlsx"));
    QProcess wanyuan;
    wanyuan.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import openpyxl, sys\nwb = openpyxl.load_workbook(sys.argv[1])\nws = wb.active\n"
                                  "ws['H2'] = '单位：万元'\nfor row in ws.iter_rows():\n    for c in row:\n"
                                  "        if isinstance(c.value, (int, float)):\n            c.value = c.value / 100\n"
                                  "wb.save(sys.argv[2])\n"),
                   m_workbook, m_wanyuan});
    QVERIFY(WaitForOutsideProgram(wanyuan));
    QCOMPARE(wanyuan.exitCode(), 0);
}

void ClosureImportTest::BalancesAreWrittenToTheCent()
{
    SmartTaxWorkspace workspace;
    workspace.SetOpenPathChooser([this](const QString &, const QString &) { return m_workbook; });
    QVERIFY(workspace.OpenScenario(QStringLiteral("company-closure")));
    auto button = workspace.findChild<QPushButton *>(QStringLiteral("closureImportBalances"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("一键从【资产负债表】导入以下数据"));
    button->click();   // returns once the dialog has ended
    // The sheet lists nine of the eighteen lines; the page says which it filled 0.
    QCOMPARE(
        ImportStatus(workspace),
        QStringLiteral(
            "已按元回填18项，金额四舍五入到分，空白或缺项已填0。请留意："
            "资产负债表中未列出“应收账款”“其他应收款”“无形资产”“应付账款”“应交税费”“其他应付款”“长期借款”“资本公积”“盈余公积”，已按0回填，请核对。"));
    QCOMPARE(Input(workspace, "cash")->text(), QStringLiteral("1234.57"));
    QCOMPARE(Input(workspace, "longLoans")->text(), QStringLiteral("0.00"));   // not on the sheet
    QCOMPARE(Input(workspace, "retainedProfit")->text(), QStringLiteral("-2500.00"));
    QCOMPARE(Input(workspace, "totalAssets")->text(), QStringLiteral("166000.00"));
}

void ClosureImportTest::AnEditDuringTheImportWritesNothing()
{
    SmartTaxWorkspace workspace;
    workspace.SetOpenPathChooser([this](const QString &, const QString &) { return m_workbook; });
    QVERIFY(workspace.OpenScenario(QStringLiteral("company-closure")));
    Input(workspace, "cash")->setText(QStringLiteral("5"));
    // While the dialog reads, the user changes an input.
    QTimer::singleShot(0, &workspace, [&workspace] { Input(workspace, "inventory")->setText(QStringLiteral("7")); });
    workspace.ImportClosureBalanceSlot();
    QCOMPARE(ImportStatus(workspace), QStringLiteral("输入已变化，本次导入未回填，请重新导入。"));
    QCOMPARE(Input(workspace, "cash")->text(), QStringLiteral("5"));
    QCOMPARE(Input(workspace, "inventory")->text(), QStringLiteral("7"));
}

void ClosureImportTest::AnUnreadableFileIsReported()
{
    SmartTaxWorkspace workspace;
    const QString missing = m_tree.Path(QStringLiteral("missing/statement.pdf"));
    workspace.SetOpenPathChooser([missing](const QString &, const QString &) { return missing; });
    QVERIFY(workspace.OpenScenario(QStringLiteral("company-closure")));
    Input(workspace, "cash")->setText(QStringLiteral("5"));
    workspace.ImportClosureBalanceSlot();
    QVERIFY2(ImportStatus(workspace).startsWith(QStringLiteral("导入失败：")), qPrintable(ImportStatus(workspace)));
    QCOMPARE(Input(workspace, "cash")->text(), QStringLiteral("5"));
    // A cancelled file choice changes nothing.
    workspace.SetOpenPathChooser([](const QString &, const QString &) { return QString(); });
    const QString before = ImportStatus(workspace);
    workspace.ImportClosureBalanceSlot();
    QCOMPARE(ImportStatus(workspace), before);
}

// The balances are filled, and the status names the line the sheet's own
// figures contradict.
void ClosureImportTest::AStatementThatDoesNotAddUpSaysSo()
{
    SmartTaxWorkspace workspace;
    workspace.SetOpenPathChooser([this](const QString &, const QString &) { return m_unbalanced; });
    QVERIFY(workspace.OpenScenario(QStringLiteral("company-closure")));
    workspace.ImportClosureBalanceSlot();
    QCOMPARE(
        ImportStatus(workspace),
        QStringLiteral(
            "已按元回填18项，金额四舍五入到分，空白或缺项已填0。但报表自身的数字不一致，请核对原表："
            "资产负债表“流动资产合计”（期末余额）为 42,000.00，而“货币资金”与“存货”之和为 42,234.567，相差 234.567；"
            "资产负债表“资产总计”（期末余额）为 166,000.00，而“流动资产合计”与“固定资产”之和为 165,765.433，"
            "相差 234.567。请留意：资产负债表中未列出“应收账款”“其他应收款”“无形资产”“应付账款”“应交税费”“其他应付款”“长期借款”“资本公积”“盈余公积”，已按0回填，请核对。"));
    QCOMPARE(Input(workspace, "cash")->text(), QStringLiteral("1234.57"));
}

// A total whose formula the file holds no result of is filled with the
// figure its lines give, and the status says so.
void ClosureImportTest::ATotalWithoutItsSavedResultIsComputed()
{
    SmartTaxWorkspace workspace;
    workspace.SetOpenPathChooser([this](const QString &, const QString &) { return m_formula; });
    QVERIFY(workspace.OpenScenario(QStringLiteral("company-closure")));
    workspace.ImportClosureBalanceSlot();
    QCOMPARE(
        ImportStatus(workspace),
        QStringLiteral(
            "已按元回填18项，金额四舍五入到分，空白或缺项已填0。请留意：资产负债表“资产总计”（期末余额）"
            "的公式未保存计算结果，已按其各项目计算为 166,000.00；资产负债表中未列出“应收账款”“其他应收款”“无形资产”“应付账款”“应交税费”“其他应付款”“长期借款”“资本公积”“盈余公积”，已按0回填，请核对。"));
    QCOMPARE(Input(workspace, "totalAssets")->text(), QStringLiteral("166000.00"));
}

// The page fills yuan: a sheet in 万元 is filled converted, and the status
// says the unit read.
void ClosureImportTest::ASheetInAnotherUnitSaysSo()
{
    SmartTaxWorkspace workspace;
    workspace.SetOpenPathChooser([this](const QString &, const QString &) { return m_wanyuan; });
    QVERIFY(workspace.OpenScenario(QStringLiteral("company-closure")));
    workspace.ImportClosureBalanceSlot();
    QCOMPARE(
        ImportStatus(workspace),
        QStringLiteral(
            "已按元回填18项，金额四舍五入到分，空白或缺项已填0。"
            "请留意：资产负债表按万元读取，已换算为元回填；资产负债表中未列出“应收账款”“其他应收款”“无形资产”“应付账款”“应交税费”“其他应付款”“长期借款”“资本公积”“盈余公积”，已按0回填，请核对。"));
    QCOMPARE(Input(workspace, "cash")->text(), QStringLiteral("123456.70"));
    QCOMPARE(Input(workspace, "totalAssets")->text(), QStringLiteral("16600000.00"));
}

QTEST_MAIN(ClosureImportTest)
#include "closure_import_test.moc"
