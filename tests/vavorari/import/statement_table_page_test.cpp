#include "tests/vavorari/import/text_box_fixture.h"
#include "vavorari/import/statement_page_layout.h"

#include <QtTest>

// Which pages of a print hold a statement's table: a title of the
// statement on a line of its own, and the statement's lines on the page.
class StatementTablePageTest : public QObject
{
    Q_OBJECT
private slots:
    void TitledPages_data();
    void TitledPages();
};

namespace {

QString PageText(const QList<TextBox> &boxes)
{
    QStringList words;
    for (const TextBox &box : boxes)
        words << box.text;
    return words.join(QLatin1Char('\n'));
}

} // namespace

void StatementTablePageTest::TitledPages_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("line");  // a line of the page under the title
    QTest::addColumn<bool>("table");
    const QString balance = QStringLiteral("流动资产合计");
    const QString income = QStringLiteral("四、利润总额");
    QTest::newRow("资产负债表") << "资产负债表" << balance << true;
    QTest::newRow("合并资产负债表") << "合并资产负债表" << balance << true;
    QTest::newRow("母公司资产负债表") << "母公司资产负债表" << balance << true;
    QTest::newRow("合并及母公司资产负债表") << "合并及母公司资产负债表" << balance << true;
    QTest::newRow("合并及公司资产负债表") << "合并及公司资产负债表" << balance << true;
    QTest::newRow("合并及母公司利润表") << "合并及母公司利润表" << income << true;
    QTest::newRow("损益表") << "损益表" << income << true;
    QTest::newRow("a scan's spaced title") << "资 产 负 债 表" << balance << true;
    // A contents page names the statement without its lines; notes name it
    // in a sentence.
    QTest::newRow("a title without the statement's lines") << "合并及母公司资产负债表" << "第118页" << false;
    QTest::newRow("a sentence naming the statement")
        << "后附的合并及母公司资产负债表由公司编制" << balance << false;
    QTest::newRow("现金流量表") << "合并及母公司现金流量表" << "经营活动产生的现金流量净额" << false;
}

void StatementTablePageTest::TitledPages()
{
    QFETCH(QString, title);
    QFETCH(QString, line);
    QFETCH(bool, table);
    const QList<TextBox> page{Box(title, 200, 760, 330, 772), Box(QStringLiteral("项目"), 20, 730, 40, 740),
                              Box(QStringLiteral("期末余额"), 380, 730, 420, 740), Box(line, 20, 710, 90, 720),
                              Box(QStringLiteral("1,200.00"), 380, 710, 420, 720)};
    QCOMPARE(IsStatementTable(page, PageText(page)), table);
}

QTEST_GUILESS_MAIN(StatementTablePageTest)
#include "statement_table_page_test.moc"
