#include "vavorari/statement/statement_form_run.h"
#include "vavorari/statement/statement_line_name.h"

#include <QtTest>

using Lines = QList<QStringList>;
Q_DECLARE_METATYPE(Lines)

class StatementFormRunTest : public QObject
{
    Q_OBJECT
private slots:
    void GoesOnWhereItsSidesStopped_data();
    void GoesOnWhereItsSidesStopped();
    void BeginsAForm_data();
    void BeginsAForm();
};

namespace {

// Rows of names as printed ("|" between a two-sided row's sides), by the
// names the forms know them by.
Lines Read(const QStringList &rows)
{
    Lines out;
    for (const QString &row : rows) {
        QStringList names;
        for (const QString &name : row.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            names << ReadStatementLineName(name).canon;
        out << names;
    }
    return out;
}

} // namespace

// A later part goes on with a two-sided table where each of its first
// lines comes after a line the table stopped at: one side may end rows
// before the other (a small enterprise's assets are fewer than its claims).
void StatementFormRunTest::GoesOnWhereItsSidesStopped_data()
{
    QTest::addColumn<Lines>("before");
    QTest::addColumn<Lines>("after");
    QTest::addColumn<bool>("goesOn");
    const Lines small = Read({"流动资产合计|流动负债合计", "固定资产账面价值|负债合计",
                              "非流动资产合计|实收资本（或股本）", "未分配利润",
                              "所有者权益（或股东权益）合计"});
    QTest::newRow("assets ended first, the totals after")
        << small << Read({"资产总计|负债和所有者权益（或股东权益）总计"}) << true;
    QTest::newRow("assets ended first, the assets' total alone after") << small << Read({"资产总计"}) << true;
    QTest::newRow("assets ended first, a line both sides printed after") << small << Read({"货币资金"}) << false;
    const Lines even = Read({"非流动资产合计|未分配利润",
                             "长期待摊费用|所有者权益（或股东权益）合计"});
    QTest::newRow("sides ending on one row, the totals after")
        << even << Read({"资产总计|负债和所有者权益（或股东权益）总计"}) << true;
    QTest::newRow("sides ending on one row, an asset printed after") << even << Read({"存货"}) << false;
    const Lines oneSide = Read({"非流动资产合计", "资产总计", "短期借款", "应付账款"});
    QTest::newRow("one side, on from its last line") << oneSide << Read({"应付职工薪酬"}) << true;
    QTest::newRow("one side, back before its last line") << oneSide << Read({"短期借款"}) << false;
}

void StatementFormRunTest::GoesOnWhereItsSidesStopped()
{
    QFETCH(Lines, before);
    QFETCH(Lines, after);
    QFETCH(bool, goesOn);
    QCOMPARE(GoesOnInFormOrder(before, after, QStringLiteral("资产负债表")), goesOn);
}

// A page going on from a first page that ended before the statement's
// lines begins the statement: its first line one the form prints before
// its first total, its lines a run of the form's.
void StatementFormRunTest::BeginsAForm_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<Lines>("rows");
    QTest::addColumn<bool>("begins");
    const QString balance = QStringLiteral("资产负债表");
    const QString income = QStringLiteral("利润表");
    QTest::newRow("two-sided, from the first lines")
        << balance << Read({"货币资金|短期借款", "应收账款|应付账款", "流动资产合计|流动负债合计"}) << true;
    QTest::newRow("one-sided, from the first lines")
        << balance << Read({"货币资金", "存货", "流动资产合计"}) << true;
    QTest::newRow("from the current assets' total")
        << balance << Read({"流动资产合计", "固定资产", "非流动资产合计", "资产总计"}) << false;
    QTest::newRow("consolidated income, from its total revenue")
        << income << Read({"一、营业总收入", "其中：营业收入", "二、营业总成本", "其中：营业成本", "三、营业利润"}) << true;
    QTest::newRow("from the non-current assets") << balance << Read({"固定资产", "无形资产", "非流动资产合计"})
                                                 << false;
    QTest::newRow("from the claims") << balance << Read({"短期借款", "应付账款", "流动负债合计"}) << false;
    QTest::newRow("the first lines, no total") << balance << Read({"货币资金", "应收账款"}) << false;
    QTest::newRow("income, from revenue") << income << Read({"一、营业收入", "减：营业成本", "二、营业利润"}) << true;
    QTest::newRow("income, from its last lines") << income << Read({"利润总额", "所得税费用", "净利润"}) << false;
    QTest::newRow("of the other statement") << income << Read({"货币资金", "存货", "流动资产合计"}) << false;
}

void StatementFormRunTest::BeginsAForm()
{
    QFETCH(QString, statement);
    QFETCH(Lines, rows);
    QFETCH(bool, begins);
    QCOMPARE(::BeginsAForm(statement, rows), begins);
}

QTEST_GUILESS_MAIN(StatementFormRunTest)
#include "statement_form_run_test.moc"
