#include "common/total_row_label.h"

#include <QtTest>

// The rule the payroll imports and the payslip sheet share for rows that
// name nobody.
class TotalRowLabelTest : public QObject
{
    Q_OBJECT
private slots:
    void Label_data();
    void Label();
    void Row_data();
    void Row();
};

void TotalRowLabelTest::Label_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("label");
    QTest::newRow("合计") << QStringLiteral("合计") << true;
    QTest::newRow("spaced, colon") << QStringLiteral("合 计：") << true;
    QTest::newRow("footer and who signed") << QStringLiteral("复核：王五") << true;
    // Only a label that opens the cell counts.
    QTest::newRow("a name ending in 复核") << QStringLiteral("张复核") << false;
    QTest::newRow("a note ending in 审核 and a colon") << QStringLiteral("待审核：") << false;
    QTest::newRow("a name ending in 合计") << QStringLiteral("王合计") << false;
    // The one table of labels the invoice lists read too: sums of a scope
    // or a period, and every signer's word.
    QTest::newRow("本页合计") << QStringLiteral("本页合计") << true;
    QTest::newRow("累计") << QStringLiteral("累计") << true;
    QTest::newRow("a quarter's sum") << QStringLiteral("一季度合计") << true;
    QTest::newRow("a span of months") << QStringLiteral("1-3月合计") << true;
    QTest::newRow("a year's span of months") << QStringLiteral("2024年1-3月合计") << true;
    QTest::newRow("财务负责人 and who signed") << QStringLiteral("财务负责人：王强") << true;
    QTest::newRow("制单人 alone") << QStringLiteral("制单人：") << true;
    QTest::newRow("full-width spaces in a footer") << QStringLiteral("审\u3000核：李娜") << true;
    QTest::newRow("a note of 审核") << QStringLiteral("审核意见") << false;
    QTest::newRow("a span without its word") << QStringLiteral("1-3月") << false;
    QTest::newRow("a thirteenth month") << QStringLiteral("13月合计") << false;
}

void TotalRowLabelTest::Label()
{
    QFETCH(QString, text);
    QFETCH(bool, label);
    QCOMPARE(IsTotalOrSignatureLabel(text), label);
}

void TotalRowLabelTest::Row_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("nameColumn");
    QTest::addColumn<bool>("nobody");
    QTest::newRow("合计 in 姓名") << QStringList {"", "合计", "100"} << 1 << true;
    QTest::newRow("a person") << QStringList {"1", "张三", "100"} << 1 << false;
    // Departments first: the subtotal's label stands in 姓名 after the department.
    QTest::newRow("a department's 小计") << QStringList {"财务部", "小计", "1000"} << 1 << true;
    QTest::newRow("a person of a department") << QStringList {"财务部", "张三", "1000"} << 1 << false;
    QTest::newRow("合计 merged over 序号 and 姓名") << QStringList {"合计", "", "100"} << 1 << true;
    QTest::newRow("合计 over a 姓名 cell of a space") << QStringList {"合计", " ", "100"} << 1 << true;
    QTest::newRow("footer set in from the left") << QStringList {"", "", "", "制表人：王芳"} << 1 << true;
    QTest::newRow("a cell of a space before the footer") << QStringList {" ", "", "制表人：王芳"} << 1 << true;
    // A numbered row that lost its name is somebody's row: it is refused as
    // such, not passed over for a note further right.
    QTest::newRow("nameless row, a note of 复核") << QStringList {"3", "", "1000", "复核"} << 1 << false;
    QTest::newRow("no name column, 总计") << QStringList {"", "总计", "5"} << -1 << true;
    QTest::newRow("no name column, a person") << QStringList {"张三", "合计"} << -1 << false;
    QTest::newRow("empty row") << QStringList {"", " "} << 0 << false;
}

void TotalRowLabelTest::Row()
{
    QFETCH(QStringList, cells);
    QFETCH(int, nameColumn);
    QFETCH(bool, nobody);
    QCOMPARE(IsTotalOrSignatureRow(cells, nameColumn), nobody);
}

QTEST_APPLESS_MAIN(TotalRowLabelTest)
#include "total_row_label_test.moc"
