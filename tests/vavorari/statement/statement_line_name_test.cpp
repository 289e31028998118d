// A printed line's name as the forms know it: the marks a print sets
// around it (quotes, note marks) taken off, its numbering and remarks too.
#include "vavorari/statement/statement_line_name.h"

#include <QtTest>

class StatementLineNameTest : public QObject
{
    Q_OBJECT
private slots:
    void Canon_data();
    void Canon();
};

void StatementLineNameTest::Canon_data()
{
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("canon");
    QTest::newRow("plain") << "货币资金" << "货币资金";
    QTest::newRow("numbered, remark") << "六、综合收益总额（损失以“－”号填列）" << "综合收益总额";
    QTest::newRow("▲ before") << "▲综合收益总额" << "综合收益总额";
    QTest::newRow("※ after") << "营业收入※" << "营业收入";
    QTest::newRow("★ before the number") << "★一、营业收入" << "营业收入";
    QTest::newRow("△ after the number") << "二、△营业利润" << "营业利润";
    QTest::newRow("full-width ＊ after a remark") << "投资收益（损失以“－”号填列）＊" << "投资收益";
    QTest::newRow("# before, spaced") << "# 应收账款" << "应收账款";
    QTest::newRow("two marks") << "▲▲净利润" << "净利润";
    QTest::newRow("a mark before 加：") << "※加：营业外收入" << "营业外收入";
}

void StatementLineNameTest::Canon()
{
    QFETCH(QString, printed);
    QFETCH(QString, canon);
    QCOMPARE(ReadStatementLineName(printed).canon, canon);
}

QTEST_APPLESS_MAIN(StatementLineNameTest)
#include "statement_line_name_test.moc"
