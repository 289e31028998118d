/*
 * Drives BuildEquityOrClosureReport along its shareholding and closure paths and checks what it
 * leaves in the result. RunEquity and RunClosure build a request, hand over figures wrapped by
 * Prepared, and return the filled result, so the tests share no state. The refusal tests take
 * their cases from data tables and expect a message, a failing key and no HTML. The content tests
 * look for exact fragments in the HTML string. The last test writes finished pages to disk, has
 * them rendered in a browser and searches the resulting DOM.
 */
#include "reports/special/equity_or_closure_report.h"

#include "smarttax/engine/scenario_catalogue.h"

#include "tests/support/report_browser.h"

#include <QtTest>

using namespace smarttax;

// Lets QVariant carry the list, which addColumn and QFETCH rely on. The alias Entries further down
// names this same type, so it needs no declaration of its own.
Q_DECLARE_METATYPE(QList<smarttax::ShareholderEntry>)

class EquityOrClosureReportTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data is not a
    // test itself: it fills the table for the slot of the same name without the suffix, which then
    // runs once per row.
    void EquityRefusals_data();
    void EquityRefusals();
    void EquityReport();
    void PartnershipParameterRows();
    void ClosureRefusals_data();
    void ClosureRefusals();
    void ClosureReport();
    void ReportsRenderInBrowser_data();
    void ReportsRenderInBrowser();
};

namespace {

using Entries = QList<ShareholderEntry>;

// Slot counts from 0, while messages and row keys count seats from 1, so slot 0 is seat 1. The
// default -1 means no seat was chosen and the report assigns one.
ShareholderEntry Entry(double share, int slot = -1, int kind = 0, bool gp = false)
{
    ShareholderEntry e;
    e.kind = kind;
    e.share = share;
    e.partnerRole = gp;
    e.slot = slot;
    return e;
}

// The basis text holds a raw tag on purpose: EquityReport expects it to arrive in the page
// escaped.
SmartTaxResult Prepared(const QMap<QString, double> &figures)
{
    SmartTaxResult r;
    r.title = QStringLiteral("title");
    r.basis = QStringLiteral("basis <b>");
    r.figures = figures;
    return r;
}

// A target type of 0 is a limited company and 1 a partnership. The figure goes in as a double,
// like the other prepared figures.
SmartTaxResult RunEquity(const Entries &entries, double targetType = 0)
{
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("equity-structure");
    request.shareholders = entries;
    SmartTaxResult out;
    BuildEquityOrClosureReport(&out, request, Prepared({{QStringLiteral("targetType"), targetType}}),
                               OwnScenarioCatalogue());
    return out;
}

// The totals are passed in and are not the sum of the balances: the four asset balances add up to
// 174456, while callers pass 5000000. Payables start negative, which gives the report a debit
// balance to explain.
QMap<QString, double> Closure(double assets, double liabilities)
{
    return {{QStringLiteral("taxpayer"), 1},
            {QStringLiteral("enterprise"), 2},
            {QStringLiteral("region"), 0},
            {QStringLiteral("cash"), 1000},
            {QStringLiteral("receivables"), 20000},
            {QStringLiteral("inventory"), 30000},
            {QStringLiteral("fixedAssets"), 123456},
            {QStringLiteral("payables"), -5000},
            {QStringLiteral("taxPayable"), 100000},
            {QStringLiteral("capital"), 1000000},
            {QStringLiteral("surplusReserve"), 300000},
            {QStringLiteral("retainedProfit"), 1200000},
            {QStringLiteral("totalAssets"), assets},
            {QStringLiteral("totalLiabilities"), liabilities}};
}

// The id can be replaced so that ClosureReport can try one that is not the closure scenario's own.
SmartTaxResult RunClosure(const QMap<QString, double> &figures, const QString &id = QStringLiteral("company-closure"))
{
    SmartTaxRequest request;
    request.scenarioId = id;
    SmartTaxResult out;
    BuildEquityOrClosureReport(&out, request, Prepared(figures), OwnScenarioCatalogue());
    return out;
}

}   // namespace

void EquityOrClosureReportTest::EquityRefusals_data()
{
    // The values streamed into a row must match these column types exactly, hence 0.0 and not 0
    // for the target type.
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<double>("targetType");
    QTest::addColumn<QString>("message");
    const QString shares = QString::fromUtf8("股东身份须有效，持股比例须大于 0、不超过 100%，最多两位小数。");
    const QString seats = QString::fromUtf8("股东席位须在 1 至 10 号之间且不能重复。");
    // The shares add up to 100 (10 + 10 * 9), so the number of entries is the only thing left to
    // refuse.
    Entries eleven;
    for (int i = 0; i < 11; ++i)
        eleven << Entry(i == 0 ? 0.1 * 10 * 10 : 9);
    QTest::newRow("none") << Entries() << 0.0 << QString::fromUtf8("请填写 1 至 10 位股东。");
    QTest::newRow("eleven") << eleven << 0.0 << QString::fromUtf8("请填写 1 至 10 位股东。");
    QTest::newRow("seat repeated") << Entries {Entry(50, 3), Entry(50, 3)} << 0.0 << seats;
    // Slot 10 would be seat 11, because the valid slots are 0 to 9.
    QTest::newRow("seat out of range") << Entries {Entry(50, 10), Entry(50, 1)} << 0.0 << seats;
    // Only -1 stands for a free seat; other negative slots are refused.
    QTest::newRow("seat below -1") << Entries {Entry(50, -2), Entry(50, 1)} << 0.0 << seats;
    // Kinds 0 to 3 are accepted elsewhere in these tests; 4 is the first one beyond them.
    QTest::newRow("identity unknown") << Entries {Entry(50, -1, 4), Entry(50)} << 0.0 << shares;
    // The shares still total 100, so this row shows that each share is checked by itself and not
    // just the sum.
    QTest::newRow("share zero") << Entries {Entry(0), Entry(100)} << 0.0 << shares;
    // The sum is wrong here too. Expecting the share message fixes the order: single shares are
    // checked before the total.
    QTest::newRow("share above 100") << Entries {Entry(100.01)} << 0.0 << shares;
    // 33.333 + 66.667 is 100, so only the third decimal can cause the refusal.
    QTest::newRow("three decimals") << Entries {Entry(33.333), Entry(66.667)} << 0.0 << shares;
    QTest::newRow("share not a number") << Entries {Entry(qQNaN()), Entry(50)} << 0.0 << shares;
    // 50 + 49.5 is reported as 99.50%, so the message prints the actual sum with two decimals.
    QTest::newRow("sum short") << Entries {Entry(50), Entry(49.5)} << 0.0
                               << QString::fromUtf8("持股比例合计为 99.50%，请调整为 100%。");
    // The single partner is a GP, which keeps this row away from the path where all partners are
    // LP.
    QTest::newRow("one partner") << Entries {Entry(100, -1, 0, true)} << 1.0
                                 << QString::fromUtf8("合伙企业请填写至少两位合伙人。");
}

void EquityOrClosureReportTest::EquityRefusals()
{
    QFETCH(Entries, entries);
    QFETCH(double, targetType);
    QFETCH(QString, message);
    const SmartTaxResult r = RunEquity(entries, targetType);
    QVERIFY(!r.ok);
    QCOMPARE(r.message, message);
    // All shareholder refusals name the whole list as the failing input, not a single entry.
    QCOMPARE(r.failingKey, QStringLiteral("shareholders"));
    QVERIFY(r.rows.isEmpty());
    QVERIFY(r.reportHtml.isEmpty());
}

void EquityOrClosureReportTest::EquityReport()
{
    // Two decimals pass: 33.33 + 66.67 is exactly 10000 hundredths.
    SmartTaxResult r = RunEquity({Entry(33.33), Entry(66.67)});
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(r.summary, QString::fromUtf8("股权设计分析报告已生成，包含持股结构、控制权及股东身份分析。"));
    // With no seat chosen, the numbers follow the input rows. As soon as one entry holds a seat,
    // the other wording further down is expected.
    QCOMPARE(r.notes.last(), QString::fromUtf8("此处分析一层直接持股关系；各股东编号与输入表格行号一致。"));
    QCOMPARE(r.rows.size(), 2);
    QCOMPARE(r.rows.at(0).key, QStringLiteral("owner1"));
    QCOMPARE(r.rows.at(0).label, QString::fromUtf8("第 1 号股东持股比例"));
    QCOMPARE(r.rows.at(1).amount, 66.67);
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("股权设计分析报告")));
    // The context section has to sit inside the body, before the last closing tag.
    const int section = r.reportHtml.indexOf(QStringLiteral("id='smart-tax-context'"));
    QVERIFY(section > 0 && section < r.reportHtml.lastIndexOf(QStringLiteral("</body>")));
    QVERIFY(r.reportHtml.contains(QStringLiteral("<p>basis &lt;b&gt;</p>")));
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("<tr><td>被投资主体</td><td>有限公司</td></tr>")));
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("<tr><td>第 2 号股东</td><td>自然人，66.67%</td></tr>")));

    // Free seats go to the lowest number no entry holds; numbering then follows the board.
    r = RunEquity({Entry(60, -1), Entry(40, 0)});
    QVERIFY(r.ok);
    // Seat 1 is held by the second entry, so the first one gets seat 2. The rows keep the order of
    // the entries; only their keys follow the seats.
    QCOMPARE(r.rows.at(0).key, QStringLiteral("owner2"));
    QCOMPARE(r.rows.at(1).key, QStringLiteral("owner1"));
    QCOMPARE(r.notes.last(), QString::fromUtf8("此处分析一层直接持股关系；各股东编号与股权图中的席位一致。"));
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("第【2】号股东：60.00%")));

    // Two free entries around a fixed one: seat 1 is taken, so the first entry gets 2 and the
    // third gets 3.
    r = RunEquity({Entry(40, -1), Entry(30, 0), Entry(30, -1)});
    QVERIFY(r.ok);
    QCOMPARE(r.rows.at(0).key, QStringLiteral("owner2"));
    QCOMPARE(r.rows.at(1).key, QStringLiteral("owner1"));
    QCOMPARE(r.rows.at(2).key, QStringLiteral("owner3"));

    // A choice figure that matches no option shows an empty value.
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("equity-structure");
    request.shareholders = {Entry(50), Entry(50)};
    SmartTaxResult out;
    BuildEquityOrClosureReport(&out, request, Prepared({{QStringLiteral("targetType"), 0.5}}), OwnScenarioCatalogue());
    // The unmatched choice blanks one table cell but does not refuse the report.
    QVERIFY(out.ok);
    QVERIFY(out.reportHtml.contains(QString::fromUtf8("<tr><td>被投资主体</td><td></td></tr>")));
}

void EquityOrClosureReportTest::PartnershipParameterRows()
{
    SmartTaxResult r = RunEquity({Entry(60, -1, 0, true), Entry(40, -1, 3, false)}, 1);
    QVERIFY(r.ok);
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("合伙企业中GP与LP的角色定位及核心特征")));
    // For a partnership the cell also carries the partner's role; in the company report it ends
    // after the percentage.
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("<td>自然人，60.00%，GP 普通合伙人</td>")));
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("<td>合伙企业，40.00%，LP 有限合伙人</td>")));

    // All LP: analysed as a company, with the note.
    r = RunEquity({Entry(60), Entry(40)}, 1);
    QVERIFY(r.ok);
    QVERIFY(
        r.notes.contains(QString::fromUtf8("全部合伙人均为 LP 时，按公司股权结构分析。结果不能证明该合伙结构有效。")));
    // Both sides are checked: the GP and LP section must be gone and a section of the company
    // analysis present.
    QVERIFY(!r.reportHtml.contains(QString::fromUtf8("合伙企业中GP与LP的角色定位及核心特征")));
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("二、博弈型股权结构核心风险")));

    // A failure after the note keeps the note.
    r = RunEquity({Entry(100)}, 1);
    QVERIFY(!r.ok);
    QVERIFY(
        r.notes.contains(QString::fromUtf8("全部合伙人均为 LP 时，按公司股权结构分析。结果不能证明该合伙结构有效。")));
}

void EquityOrClosureReportTest::ClosureRefusals_data()
{
    QTest::addColumn<double>("assets");
    QTest::addColumn<double>("liabilities");
    QTest::addColumn<QString>("key");
    // Both totals are zero, and the expected key shows that assets are checked first.
    QTest::newRow("no assets") << 0.0 << 0.0 << "totalAssets";
    QTest::newRow("negative assets") << -1.0 << 10.0 << "totalAssets";
    QTest::newRow("no liabilities") << 10.0 << 0.0 << "totalLiabilities";
    // NaN compares false with every number, so a check written as "<= 0" would let it through.
    // This row guards against such a rewrite.
    QTest::newRow("liabilities not a number") << 10.0 << qQNaN() << "totalLiabilities";
}

void EquityOrClosureReportTest::ClosureRefusals()
{
    QFETCH(double, assets);
    QFETCH(double, liabilities);
    QFETCH(QString, key);
    const SmartTaxResult r = RunClosure(Closure(assets, liabilities));
    QVERIFY(!r.ok);
    QCOMPARE(r.failingKey, key);
    QCOMPARE(r.message, QString::fromUtf8("生成注销报告时，资产合计和负债合计均须大于 0。零负债企业暂不适用。"));
    QVERIFY(r.reportHtml.isEmpty());
    // Missing totals read as zero.
    QCOMPARE(RunClosure({}).failingKey, QStringLiteral("totalAssets"));
}

void EquityOrClosureReportTest::ClosureReport()
{
    const QMap<QString, double> figures = Closure(5000000, 2000000);
    // An id other than the closure one still yields the full closure report; it loses only the
    // parameter table.
    for (const QString &id : {QStringLiteral("company-closure"), QStringLiteral("anything-else")}) {
        const SmartTaxResult r = RunClosure(figures, id);
        QVERIFY2(r.ok, qPrintable(r.message));
        // The prepared figures must come back unchanged, since the result carries them along with
        // the report.
        QCOMPARE(r.figures, figures);
        QCOMPARE(r.summary, QString::fromUtf8("企业注销清账分析报告已生成，按本次余额展示科目清理方案。"));
        QCOMPARE(r.rows.size(), 2);
        QCOMPARE(r.rows.at(0).key, QStringLiteral("totalAssets"));
        QCOMPARE(r.rows.at(1).label, QString::fromUtf8("负债合计"));
        QCOMPARE(r.rows.at(1).amount, 2000000.0);
        QCOMPARE(r.notes.size(), 2);
        QVERIFY(r.notes.at(1).startsWith(QString::fromUtf8("仅含所列常用科目")));
        QVERIFY(r.reportHtml.contains(QString::fromUtf8("企业注销清账分析报告")));
        QVERIFY(!r.reportHtml.contains(QLatin1String("https://")));
        // The parameter table only for the catalogue entry of the request's id.
        QCOMPARE(r.reportHtml.contains(QString::fromUtf8("<tr><td>增值税纳税人类型</td><td>一般纳税人</td></tr>")),
                 id == QLatin1String("company-closure"));
        // The parameter table prints 1000.00 without a thousands separator, unlike the report
        // text, where -5,000.00 is expected.
        if (id == QLatin1String("company-closure"))
            QVERIFY(r.reportHtml.contains(QString::fromUtf8("<tr><td>货币资金</td><td>1000.00 元</td></tr>")));
    }
}

void EquityOrClosureReportTest::ReportsRenderInBrowser_data()
{
    // The kind selects the input in the test body, charts is the number of charts expected, and
    // sections are texts that must appear in the rendered DOM.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("charts");
    QTest::addColumn<QStringList>("sections");
    QTest::newRow("closure") << "closure" << 0
                             << QStringList {QString::fromUtf8("关键科目一览"), QString::fromUtf8("固定资产处置"),
                                             QString::fromUtf8("盈余公积+未分配利润处置")};
    QTest::newRow("closure, credit and debit variants")
        << "closure-negative" << 0
        << QStringList {QString::fromUtf8("应收账款出现负数"), QString::fromUtf8("核实-5,000.00元借方余额的形成原因"),
                        QString::fromUtf8("利润类权益为负时无法向股东分配")};
    QTest::newRow("equity with a recommendation")
        << "equity" << 2
        << QStringList {QString::fromUtf8("一、现有股权结构概况"), QString::fromUtf8("四、推荐的合理股权结构"),
                        QString::fromUtf8("五、股权结构调整实施方法建议"),
                        QString::fromUtf8("有限公司（1方）作为持股股东的优劣势分析")};
    QTest::newRow("partnership") << "partnership" << 1
                                 << QStringList {QString::fromUtf8("合伙企业中GP与LP的角色定位及核心特征")};
}

void EquityOrClosureReportTest::ReportsRenderInBrowser()
{
    QFETCH(QString, kind);
    QFETCH(int, charts);
    QFETCH(QStringList, sections);
    SmartTaxResult r;
    if (kind == QLatin1String("closure")) {
        r = RunClosure(Closure(5000000, 2000000));
    } else if (kind == QLatin1String("closure-negative")) {
        QMap<QString, double> figures = Closure(5000000, 2000000);
        // Two of these keys are absent from Closure and are inserted here. Payables are left at
        // -5000, which is where the expected -5,000.00 comes from.
        for (const char *key : {"receivables", "otherReceivables", "taxPayable", "otherPayables"})
            figures[QLatin1String(key)] = -8000;
        // Reserve and profit together give 100 - 200000 = -199900, which leads to the text saying
        // that nothing can be distributed.
        figures[QStringLiteral("surplusReserve")] = 100;
        figures[QStringLiteral("retainedProfit")] = -200000;
        figures[QStringLiteral("cash")] = 0;
        r = RunClosure(figures);
    } else if (kind == QLatin1String("equity")) {
        r = RunEquity({Entry(45), Entry(30, -1, 1), Entry(25, -1, 2)});
    } else {
        r = RunEquity({Entry(60, -1, 0, true), Entry(40)}, 1);
    }
    QVERIFY2(r.ok, qPrintable(r.message));

    // The page as the user gets it, with the two probes of the check added.
    QString page = r.reportHtml;
    // The marker goes directly behind the six characters of the head tag, ahead of the page's own
    // scripts; the chart check goes in at the end of the body, after the content it looks at.
    page.insert(page.indexOf(QStringLiteral("<head>")) + 6, ScriptErrorMarker());
    page.insert(page.lastIndexOf(QStringLiteral("</body>")), ChartCheckScript());
    // The folder is deleted with this object, so it must stay in scope until the page has been
    // rendered.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.html"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    // Closing flushes the buffered text; without it the page read back by path could be cut short.
    file.close();
    QString error;
    const QString dom = DumpRenderedDom(path, ChartCheckRecords(), &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    QString why;
    QVERIFY2(ChartsRendered(dom, charts, &why), qPrintable(why));
    for (const QString &section : sections)
        QVERIFY2(dom.contains(section), qPrintable(section));
    QVERIFY(dom.contains(QStringLiteral("smart-tax-context")));
}

// Creates a core application without a GUI. The moc include has to follow because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_GUILESS_MAIN(EquityOrClosureReportTest)
#include "equity_or_closure_report_test.moc"
