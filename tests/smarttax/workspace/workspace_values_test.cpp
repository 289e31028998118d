#include "smarttax/workspace/workspace_values.h"

#include <QtTest>

using namespace smarttax;
using namespace smarttax::workspace;

class WorkspaceValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void CategoryTable();
    void GroupedAmounts_data();
    void GroupedAmounts();
    void PlainNumbers_data();
    void PlainNumbers();
    void ExactAmounts_data();
    void ExactAmounts();
    void UnitConversionRoundTrips_data();
    void UnitConversionRoundTrips();
    void ShareSums_data();
    void ShareSums();
    void PartnershipSummary();
    void RecordPages_data();
    void RecordPages();
    void NewRecordCells_data();
    void NewRecordCells();
    void RecentList();
    void Favorites();
    void DefaultInputs();
    void SheetHtml();
    void DarkenedHtml();
};

void WorkspaceValuesTest::CategoryTable()
{
    QCOMPARE(CategoryCount(), 24);
    QCOMPARE(CategoryId(0), QStringLiteral("salary"));
    QCOMPARE(CategoryScenarioIds(0).size(), 14);
    QCOMPARE(CategoryScenarioIds(0).first(), QStringLiteral("annual-planning"));
    QCOMPARE(CategoryTitle(3), QStringLiteral("劳务报酬算税（互联网）"));
    QCOMPARE(CategoryScenarioIds(23),
             QStringList({QStringLiteral("vehicle-purchase"), QStringLiteral("vehicle-sale")}));
    QCOMPARE(CategoryOfScenario(QStringLiteral("bonus")), 0);
    QCOMPARE(CategoryOfScenario(QStringLiteral("vat-credit")), 14);
    QCOMPARE(CategoryOfScenario(QStringLiteral("nothing")), -1);
    QVERIFY(CategoryScenarioIds(24).isEmpty());
}

void WorkspaceValuesTest::GroupedAmounts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("grouped") << 1234.5 << QStringLiteral("1,234.50");
    QTest::newRow("millions") << 1234567.891 << QStringLiteral("1,234,567.89");
    QTest::newRow("tiny negative") << -0.0004 << QStringLiteral("0.00");
    // Everything that rounds to zero cents prints without a sign.
    QTest::newRow("negative below half a cent") << -0.0049 << QStringLiteral("0.00");
    QTest::newRow("negative at a thousandth") << -0.001 << QStringLiteral("0.00");
    QTest::newRow("negative cent") << -0.01 << QStringLiteral("-0.01");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0.00");
    QTest::newRow("negative thousands") << -36000.0 << QStringLiteral("-36,000.00");
}

void WorkspaceValuesTest::GroupedAmounts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatGroupedAmount(value), text);
}

void WorkspaceValuesTest::PlainNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("blanks around") << QStringLiteral("  1200.5 ") << true << 1200.5;
    QTest::newRow("sign and exponent") << QStringLiteral("-1.5e3") << true << -1500.0;
    QTest::newRow("leading point") << QStringLiteral(".5") << true << 0.5;
    QTest::newRow("group separator") << QStringLiteral("1,200") << false << 0.0;
    QTest::newRow("inf") << QStringLiteral("inf") << false << 0.0;
    QTest::newRow("nan") << QStringLiteral("nan") << false << 0.0;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("unit text") << QStringLiteral("100元") << false << 0.0;
    QTest::newRow("overflow") << QStringLiteral("1e999") << false << 0.0;
}

void WorkspaceValuesTest::PlainNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    double read = 0;
    QCOMPARE(ReadPlainNumber(text, &read), ok);
    if (ok)
        QCOMPARE(read, value);
}

void WorkspaceValuesTest::ExactAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("exact");
    QTest::newRow("cents in yuan") << QStringLiteral("12345.67") << 0 << true;
    QTest::newRow("tenth of a cent in yuan") << QStringLiteral("12345.675") << 0 << false;
    QTest::newRow("cents in ten-thousands") << QStringLiteral("1.234567") << 1 << true;
    QTest::newRow("half a cent in ten-thousands") << QStringLiteral("1.2345675") << 1 << false;
    QTest::newRow("not a number") << QStringLiteral("abc") << 0 << false;
    QTest::newRow("empty") << QString() << 0 << false;
}

void WorkspaceValuesTest::ExactAmounts()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(bool, exact);
    QCOMPARE(IsExactAmount(text, unit), exact);
}

void WorkspaceValuesTest::UnitConversionRoundTrips_data()
{
    QTest::addColumn<QString>("yuan");
    QTest::addColumn<QString>("tenThousand");
    QTest::newRow("cents") << QStringLiteral("12345.67") << QStringLiteral("1.234567");
    QTest::newRow("whole") << QStringLiteral("36000.00") << QStringLiteral("3.600000");
    QTest::newRow("one cent") << QStringLiteral("0.01") << QStringLiteral("0.000001");
}

void WorkspaceValuesTest::UnitConversionRoundTrips()
{
    QFETCH(QString, yuan);
    QFETCH(QString, tenThousand);
    QString text = yuan;
    QVERIFY(ConvertAmountText(&text, 1));
    QCOMPARE(text, tenThousand);
    QVERIFY(ConvertAmountText(&text, 0));
    QCOMPARE(text, yuan);
    QString bad = QStringLiteral("1,000");
    QVERIFY(!ConvertAmountText(&bad, 1));
    QCOMPARE(bad, QStringLiteral("1,000"));
}

void WorkspaceValuesTest::ShareSums_data()
{
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("summary");
    QTest::newRow("halves") << QStringList {QStringLiteral("50"), QStringLiteral("50")} << true << qint64(10000)
                            << QStringLiteral("2 位股东，持股合计 100.00%。仅分析一层直接持股关系。");
    QTest::newRow("thirds") << QStringList {QStringLiteral("33.33"), QStringLiteral("33.33"), QStringLiteral("33.33")}
                            << false << qint64(9999)
                            << QStringLiteral("3 位股东，持股合计 99.99%。还差 0.01%，请核对后调整。");
    QTest::newRow("over") << QStringList {QStringLiteral("60"), QStringLiteral("40.5")} << false << qint64(10050)
                          << QStringLiteral("2 位股东，持股合计 100.50%。超出 0.50%，请核对后调整。");
    QTest::newRow("three decimals") << QStringList {QStringLiteral("33.333"), QStringLiteral("66.667")} << false
                                    << qint64(0)
                                    << QStringLiteral("第 1 位股东比例须大于 0、不超过 100%，最多两位小数。");
    QTest::newRow("zero share") << QStringList {QStringLiteral("100"), QStringLiteral("0")} << false << qint64(10000)
                                << QStringLiteral("第 2 位股东比例须大于 0、不超过 100%，最多两位小数。");
    QTest::newRow("none") << QStringList {} << false << qint64(0) << QStringLiteral("请填写 1 至 10 位股东。");
}

void WorkspaceValuesTest::ShareSums()
{
    QFETCH(QStringList, shares);
    QFETCH(bool, valid);
    QFETCH(qint64, total);
    QFETCH(QString, summary);
    QList<ShareRow> rows;
    for (const QString &share : shares)
        rows << ShareRow {share, 0};
    const ShareCheck check = CheckShares(rows, 0);
    QCOMPARE(check.valid, valid);
    QCOMPARE(check.totalHundredths, total);
    QCOMPARE(check.summary, summary);
}

void WorkspaceValuesTest::PartnershipSummary()
{
    const ShareCheck lonely = CheckShares({ShareRow {QStringLiteral("100"), 1}}, 1);
    QCOMPARE(lonely.summary, QStringLiteral("合伙企业请填写至少两位合伙人。"));
    const ShareCheck limited = CheckShares({ShareRow {QStringLiteral("50"), 0}, ShareRow {QStringLiteral("50"), 0}}, 1);
    QVERIFY(limited.valid);
    QVERIFY(limited.summary.endsWith(QStringLiteral(
        " GP 普通合伙人 0 位，LP 有限合伙人 2 位。全部合伙人均为 LP 时，按公司股权结构分析。结果不能证明该合伙结构有效。")));
    const ShareCheck general = CheckShares({ShareRow {QStringLiteral("1"), 1}, ShareRow {QStringLiteral("99"), 0}}, 1);
    QVERIFY(general.summary.endsWith(QStringLiteral(" GP 普通合伙人 1 位，LP 有限合伙人 1 位。")));
}

void WorkspaceValuesTest::RecordPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("people");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("controls");
    QTest::newRow("two rows one page") << 2 << 0 << false << 0 << QStringLiteral("1 / 1 页") << false << false << false;
    QTest::newRow("third row second page")
        << 3 << 1 << false << 1 << QStringLiteral("2 / 2 页") << true << false << true;
    QTest::newRow("clamped high") << 5 << 9 << false << 2 << QStringLiteral("3 / 3 页") << true << false << true;
    QTest::newRow("clamped low") << 5 << -3 << false << 0 << QStringLiteral("1 / 3 页") << false << true << true;
    QTest::newRow("empty table") << 0 << 0 << false << 0 << QStringLiteral("1 / 1 页") << false << false << false;
    QTest::newRow("five people") << 5 << 0 << true << 0 << QStringLiteral("1 / 1 页") << false << false << false;
}

void WorkspaceValuesTest::RecordPages()
{
    QFETCH(int, rows);
    QFETCH(int, requested);
    QFETCH(bool, people);
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    QFETCH(bool, controls);
    const RecordPaging paging = PageRecords(rows, requested, people);
    QCOMPARE(paging.currentPage, page);
    QCOMPARE(paging.label, label);
    QCOMPARE(paging.previousEnabled, previous);
    QCOMPARE(paging.nextEnabled, next);
    QCOMPARE(paging.controlsVisible, controls);
    QCOMPARE(PageAfterAdding(2, 0), 1);
    QCOMPARE(PageAfterAdding(1, 0), 0);
}

void WorkspaceValuesTest::NewRecordCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("amount in yuan") << int(FieldKind::Amount) << false << 1500.0 << 0 << QStringLiteral("1500.00");
    QTest::newRow("amount in ten thousand") << int(FieldKind::Amount) << false << 1500.0 << 1
                                            << QStringLiteral("0.150000");
    QTest::newRow("rate in ten thousand") << int(FieldKind::Number) << false << 0.5 << 1 << QStringLiteral("0.500000");
    QTest::newRow("whole number") << int(FieldKind::Number) << true << 12.0 << 1 << QStringLiteral("12");
}

void WorkspaceValuesTest::NewRecordCells()
{
    QFETCH(int, kind);
    QFETCH(bool, whole);
    QFETCH(double, value);
    QFETCH(int, unit);
    QFETCH(QString, text);
    smarttax::ScenarioField column;
    column.kind = kind;
    column.wholeNumber = whole;
    column.defaultValue = value;
    QCOMPARE(RecordCellDefaultText(column, unit), text);
}

void WorkspaceValuesTest::RecentList()
{
    const QDateTime first(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    QStringList entries = RememberRecent({}, QStringLiteral("bonus"), first);
    QCOMPARE(entries, QStringList {QStringLiteral("bonus|2026-01-02T03:04:05Z")});
    entries = RememberRecent(entries, QStringLiteral("salary"), first.addSecs(1));
    entries = RememberRecent(entries, QStringLiteral("bonus"), first.addSecs(2));
    QCOMPARE(
        entries,
        QStringList({QStringLiteral("bonus|2026-01-02T03:04:07Z"), QStringLiteral("salary|2026-01-02T03:04:06Z")}));
    for (int i = 0; i < 8; ++i)
        entries = RememberRecent(entries, QStringLiteral("s%1").arg(i), first.addSecs(10 + i));
    QCOMPARE(entries.size(), 8);
    QVERIFY(!entries.join(QLatin1Char(',')).contains(QLatin1String("bonus")));
    QCOMPARE(entries.first().section(QLatin1Char('|'), 0, 0), QStringLiteral("s7"));
    // Only ids still in the catalogue become links, four at most.
    const QStringList known {QStringLiteral("s1"), QStringLiteral("s3"), QStringLiteral("s4"), QStringLiteral("s5"),
                             QStringLiteral("s6")};
    QCOMPARE(RecentLinkIds(entries, known),
             QStringList({QStringLiteral("s6"), QStringLiteral("s5"), QStringLiteral("s4"), QStringLiteral("s3")}));
}

void WorkspaceValuesTest::Favorites()
{
    QStringList favorites {QStringLiteral("salary"), QStringLiteral("loan-personal"), QStringLiteral("salary")};
    favorites = ToggleFavoriteKey(favorites, QStringLiteral("salary"));
    QCOMPARE(favorites, QStringList {QStringLiteral("loan-personal")});
    favorites = ToggleFavoriteKey(favorites, QStringLiteral("salary"));
    favorites = ToggleFavoriteKey(favorites, QStringLiteral("salary"));
    QCOMPARE(favorites, QStringList {QStringLiteral("loan-personal")});
}

void WorkspaceValuesTest::DefaultInputs()
{
    SmartTaxScenario scenario;
    scenario.id = QStringLiteral("sample");
    ScenarioField required = MakeField("gross", "收入", "", false);
    ScenarioField optional = MakeField("social", "社保", "", true);
    optional.defaultValue = 1200;
    ScenarioField count;
    count.key = QStringLiteral("count");
    count.kind = FieldKind::Number;
    count.optional = true;
    count.defaultValue = 12;
    ScenarioField choice = MakeChoiceField("mode", "方式", "甲|乙", {0, 1}, 1);
    ScenarioField date;
    date.key = QStringLiteral("asOf");
    date.kind = FieldKind::Date;
    date.defaultValue = 20261231;
    scenario.fields = {required, optional, count, choice, date};
    const QVariantMap values = DefaultInputValues(scenario);
    QCOMPARE(values.value(QStringLiteral("_unit")).toInt(), 0);
    QCOMPARE(values.value(QStringLiteral("gross")).toString(), QString());
    QCOMPARE(values.value(QStringLiteral("social")).toString(), QStringLiteral("1200.00"));
    QCOMPARE(values.value(QStringLiteral("count")).toString(), QStringLiteral("12"));
    QCOMPARE(values.value(QStringLiteral("mode")).toDouble(), 1.0);
    QCOMPARE(values.value(QStringLiteral("asOf")).toDate(), QDate(2026, 12, 31));

    scenario.id = QStringLiteral("invoice-uplift");
    const QVariantMap uplift = DefaultInputValues(scenario);
    QCOMPARE(uplift.value(QStringLiteral("burden")).toString(), QStringLiteral("15"));
    QCOMPARE(uplift.value(QStringLiteral("region")).toDouble(), 1.0);
}

void WorkspaceValuesTest::SheetHtml()
{
    SmartTaxScenario scenario;
    scenario.id = QStringLiteral("bonus");
    scenario.fields = {MakeField("bonus", "全年一次性奖金", "", false)};
    SmartTaxResult result;
    result.ok = true;
    result.title = QStringLiteral("年终奖 <单独计税>");
    result.summary = QStringLiteral("计算完成");
    result.basis = QStringLiteral("按月换算税率表");
    AddFigureRow(result, QStringLiteral("tax"), QStringLiteral("年终奖个税"), 1080);
    AddFigureRow(result, QStringLiteral("net"), QStringLiteral("税后奖金"), 34920);
    AddFigureRow(result, QStringLiteral("burden"), QStringLiteral("税负率"), 3, QString(), true);
    result.figures.insert(QStringLiteral("bonus"), 36000);
    result.notes << QStringLiteral("注意 & 复核");
    const QString html = ComposeCalculationSheetHtml(result, scenario, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    QVERIFY(html.startsWith(QStringLiteral("<!doctype html><html lang='zh-CN'>")));
    QVERIFY(html.contains(QStringLiteral("年终奖 &lt;单独计税&gt;")));
    QVERIFY(html.contains(QStringLiteral("测算时间：2026-03-04 05:06:07 · 金额单位：元")));
    QVERIFY(html.contains(QStringLiteral(">1,080.00 <span style='font-size:13px'>元</span>")));
    QVERIFY(html.contains(QStringLiteral(">34,920.00</td>")));
    QVERIFY(html.contains(QStringLiteral(">3.00%</td>")));
    QVERIFY(html.contains(QStringLiteral("<tr><td>全年一次性奖金</td><td align='right'>36,000.00 元</td></tr>")));
    QVERIFY(html.contains(QStringLiteral("注意 &amp; 复核")));
    QVERIFY(html.endsWith(QStringLiteral("</body></html>")));
}

void WorkspaceValuesTest::DarkenedHtml()
{
    QCOMPARE(DarkenResultHtml(QStringLiteral("<div style='BACKGROUND-COLOR:WHITE'>")),
             QStringLiteral("<div style='background-color:#103D6B'>"));
    QCOMPARE(DarkenResultHtml(QStringLiteral("background-color:#050f28;color:#F0F0F0;line-height:1.8")),
             QStringLiteral("background-color:#103D6B;border:1px solid #1768B3;color:#F7FBFF;line-height:150%"));
}

QTEST_GUILESS_MAIN(WorkspaceValuesTest)
#include "workspace_values_test.moc"
