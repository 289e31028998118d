// Where a page's lines stop being a statement's: lines of no balance sheet's
// or income statement's form (an untitled cash-flow statement under the
// income statement's heading words) are a table of their own, a statement's
// line with its mark (▲) is the statement's.
#include "vavorari/import/statement_notes_cut.h"

#include "text_box_fixture.h"

#include <QtTest>

namespace {

// One row a line for each name: its name, then its two figures.
QList<TextBox> Lines(const QStringList &names)
{
    QList<TextBox> boxes;
    double top = 700.0;
    for (const QString &name : names) {
        boxes << Box(name, 40.0, top - 8.0, 200.0, top) << Box(QStringLiteral("1,250.00"), 260.0, top - 8.0, 320.0, top)
              << Box(QStringLiteral("980.00"), 360.0, top - 8.0, 410.0, top);
        top -= 20.0;
    }
    return boxes;
}

} // namespace

class StatementNotesCutTest : public QObject
{
    Q_OBJECT
private slots:
    void OtherLinesOnly_data();
    void OtherLinesOnly();
};

void StatementNotesCutTest::OtherLinesOnly_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("other");
    QTest::newRow("the income statement's last line") << QStringList{"六、综合收益总额"} << false;
    QTest::newRow("its last line marked ▲") << QStringList{"▲六、综合收益总额"} << false;
    QTest::newRow("marked ※ after") << QStringList{"六、综合收益总额※"} << false;
    QTest::newRow("a balance sheet's line marked") << QStringList{"★负债和所有者权益（或股东权益）总计"} << false;
    QTest::newRow("a cash-flow line") << QStringList{"经营活动产生的现金流量净额"} << true;
    QTest::newRow("two cash-flow lines")
        << QStringList{"销售商品、提供劳务收到的现金", "经营活动现金流入小计"} << true;
    QTest::newRow("a cash-flow line under a marked statement's line")
        << QStringList{"▲综合收益总额", "经营活动产生的现金流量净额"} << false;
}

void StatementNotesCutTest::OtherLinesOnly()
{
    QFETCH(QStringList, names);
    QFETCH(bool, other);
    QCOMPARE(HoldsOtherLinesOnly(Lines(names)), other);
}

QTEST_APPLESS_MAIN(StatementNotesCutTest)
#include "statement_notes_cut_test.moc"
