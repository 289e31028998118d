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

QTEST_GUILESS_MAIN(StatementFormRunTest)
#include "statement_form_run_test.moc"
