#include "invoices/reports/invoice_chart_scripts.h"

#include "invoice_row_fixture.h"

#include <QRegularExpression>
#include <QtTest>

class InvoiceChartScriptsTest : public QObject
{
    Q_OBJECT
private slots:
    void RankingShowsTheTenLargest();
    void RankingOfThree();
    void ShareTrendFillsMissingPeriods();
    void ShareTrendOfTwelveCategories();
    void ShareTrendCountsWhenNegative();
    void Averages();
    void ShareTrendWithoutPeriods();
};

namespace {

QSet<QString> Keys(int count, const QString &stem)
{
    QSet<QString> keys;
    for (int i = 0; i < count; ++i)
        keys.insert(stem + QString::number(i));
    return keys;
}

QStringList TableRowsOf(const QString &page)
{
    QStringList rows;
    const QRegularExpression row(QStringLiteral("<tr>\\n((?:\\s*<t[dh][^>]*>[^<]*</t[dh]>\\n)+)\\s*</tr>"));
    const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>([^<]*)</t[dh]>"));
    auto it = row.globalMatch(page);
    while (it.hasNext()) {
        QStringList cells;
        auto c = cell.globalMatch(it.next().captured(1));
        while (c.hasNext())
            cells << c.next().captured(1);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

}   // namespace

void InvoiceChartScriptsTest::RankingShowsTheTenLargest()
{
    AmountByName amounts;
    InvoiceKeysByName keys;
    for (int i = 0; i < 25; ++i) {
        const QString name = QStringLiteral("供应商%1").arg(i, 2, 10, QLatin1Char('0'));
        amounts.insert(name, 1000.0 * ((i * 7) % 25 + 1));
        keys.insert(name, Keys(1 + i % 3, name));
    }
    QStringList code, page;
    QVERIFY(RankingChartScript(amounts, keys, 325000, "g_categories", "g_data", "g", "主要供应商排名(Top10)",
                               "供应商名称", code, page));
    const QString all = code.join(QLatin1Char('\n'));
    const QStringList names = ListItems(StatementOf(all, "g_categories"));
    const QStringList data = ListItems(StatementOf(all, "g_data"));
    QCOMPARE(names.size(), 10);
    QCOMPARE(data, (QStringList {"25000", "24000", "23000", "22000", "21000", "20000", "19000", "18000", "17000",
                                 "16000"}));
    const QStringList rows = TableRowsOf(page.join(QLatin1Char('\n')));
    QCOMPARE(rows.size(), 11);
    QCOMPARE(rows.first(), QStringLiteral("排名|供应商名称|发票张数(张)|价税合计(元)|金额占比|平均金额(元)"));
    for (int i = 0; i < 10; ++i) {
        const QStringList cells = rows.at(i + 1).split(QLatin1Char('|'));
        QCOMPARE(cells.at(0), QString::number(i + 1));
        QCOMPARE(QLatin1Char('"') + cells.at(1) + QLatin1Char('"'), names.at(i));
    }
    QVERIFY(page.join(QLatin1Char('\n')).contains(QStringLiteral("<td class=\"highlight\">25,000.00</td>")));
    QCOMPARE(page.first(), QStringLiteral("            {g_html}"));
    QVERIFY(all.contains(QStringLiteral("    g = (\n        Bar(init_opts=opts.InitOpts(theme=\"light\", width=\"1000px\"))\n"
                                        "        .add_xaxis(g_categories)\n        .add_yaxis(\"主要供应商排名(Top10)\", g_data,\n")));
    QVERIFY(all.endsWith(QStringLiteral("    g_html = g.render_embed()")));
}

void InvoiceChartScriptsTest::RankingOfThree()
{
    const AmountByName amounts {{"甲", 300}, {"乙", 100}, {"丙", 200}, {"丁", 500}};
    const InvoiceKeysByName keys {{"甲", Keys(3, "a")}, {"乙", Keys(1, "b")}, {"丙", Keys(2, "c")}};   // 丁 unknown
    QStringList code, page;
    RankingChartScript(amounts, keys, 600, "r_categories", "r_data", "r", "主要客户排名", "客户名称", code, page);
    const QString all = code.join(QLatin1Char('\n'));
    QCOMPARE(StatementOf(all, "r_categories"), QStringLiteral("[\"甲\", \"丙\", \"乙\", ]"));
    QCOMPARE(StatementOf(all, "r_data"), QStringLiteral("[300, 200, 100, ]"));
    const QStringList rows = TableRowsOf(page.join(QLatin1Char('\n')));
    QCOMPARE(rows.mid(1), (QStringList {"1|甲|3|300.00|50%|100", "2|丙|2|200.00|33.33%|100", "3|乙|1|100.00|16.67%|100"}));
}

void InvoiceChartScriptsTest::ShareTrendFillsMissingPeriods()
{
    const AmountByName amounts {{"普票", 50}, {"专票", 300}};
    const AmountByPeriod periods {{"2024-01", {{"专票", 100}}}, {"2024-02", {{"专票", 200}, {"普票", 50}}}};
    const InvoiceKeysByName keys {{"普票", Keys(1, "p")}, {"专票", Keys(2, "z")}};
    QStringList code, page;
    QVERIFY(ShareTrendChartScript(amounts, periods, keys, 350, "p", "c", "发票票种走势", "发票票种占比", "发票票种",
                                  code, page));
    const QString all = code.join(QLatin1Char('\n'));
    QCOMPARE(StatementOf(all, "p"), QStringLiteral("[\"2024-01\", \"2024-02\", ]"));
    QCOMPARE(StatementOf(all, "c1"), QStringLiteral("[100, 200, ]"));   // 专票 sorts first
    QCOMPARE(StatementOf(all, "c2"), QStringLiteral("[0, 50, ]"));
    QVERIFY(all.contains(QStringLiteral("        .add_yaxis(\"专票\", c1,\n")));
    QCOMPARE(StatementOf(all, "p_pie"), QStringLiteral("[(\"专票累计\", 300), (\"普票累计\", 50), ]"));
    QVERIFY(all.contains(QStringLiteral("formatter=\"{b}\\n{c}元\", font_size=14),avoid_label_overlap=False)\n    )")));
    const QRegularExpression chartColours(QStringLiteral("color=\\[(\"#[0-9a-fA-F]{6}\", \"#[0-9a-fA-F]{6}\",)\\]\\)"));
    QVERIFY(chartColours.match(all).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("var colorList = \\['#[0-9a-fA-F]{6}', '#[0-9a-fA-F]{6}', \\];"))
                .match(all)
                .hasMatch());
    QVERIFY(all.endsWith(QStringLiteral("    grid_c_html = grid_c.render_embed()")));
    QCOMPARE(page.first(), QStringLiteral("            {grid_c_html}"));
    const QStringList rows = TableRowsOf(page.join(QLatin1Char('\n')));
    QCOMPARE(rows.mid(1), (QStringList {"1|专票|2|300.00|85.71%|150", "2|普票|1|50.00|14.29%|50"}));
}

void InvoiceChartScriptsTest::ShareTrendOfTwelveCategories()
{
    AmountByName amounts;
    InvoiceKeysByName keys;
    AmountByPeriod periods;
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("%1%").arg(i + 1, 2, 10, QLatin1Char('0'));
        amounts.insert(name, 10.0 * (i + 1));
        keys.insert(name, Keys(1, name));
        periods["2024-01"].insert(name, 10.0 * (i + 1));
    }
    QStringList code, page;
    ShareTrendChartScript(amounts, periods, keys, 780, "s", "t", "税率/征收率走势", "税率/征收率占比", "税率/征收率",
                          code, page);
    const QString all = code.join(QLatin1Char('\n'));
    QVERIFY(!StatementOf(all, "t10").isEmpty());
    QVERIFY(StatementOf(all, "t11").isEmpty());
    QCOMPARE(all.count(QStringLiteral(".add_yaxis(")), 10);
    QCOMPARE(StatementOf(all, "s_pie").count(QStringLiteral("累计\", ")), 12);
    const QRegularExpression chartList(QStringLiteral("color=\\[([^\\]]*)\\]\\)"));
    QCOMPARE(chartList.match(all).captured(1).count(QLatin1Char('#')), 10);
    const QRegularExpression scriptList(QStringLiteral("var colorList = \\[([^\\]]*)\\];"));
    const QString scriptColours = scriptList.match(all).captured(1);
    QCOMPARE(scriptColours.count(QLatin1Char('#')), 10);
    const QStringList colours = scriptColours.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    QCOMPARE(QSet<QString>(colours.begin(), colours.end()).size(), 10);
    QCOMPARE(TableRowsOf(page.join(QLatin1Char('\n'))).size(), 13);
}

void InvoiceChartScriptsTest::ShareTrendCountsWhenNegative()
{
    const AmountByName amounts {{"专票", -30}, {"普票", 50}};
    const AmountByPeriod periods {{"2024-01", {{"专票", -30}, {"普票", 50}}}};
    const InvoiceKeysByName keys {{"专票", Keys(2, "z")}, {"普票", Keys(3, "p")}};
    QStringList code, page;
    ShareTrendChartScript(amounts, periods, keys, 20, "p", "c", "发票票种走势", "发票票种占比", "发票票种", code, page);
    const QString all = code.join(QLatin1Char('\n'));
    QCOMPARE(StatementOf(all, "p_pie"), QStringLiteral("[(\"专票累计\", 2), (\"普票累计\", 3), ]"));
    QVERIFY(all.contains(QStringLiteral("formatter=\"{b}\\n{c}张发票\"")));
    QVERIFY(page.join(QLatin1Char('\n')).contains(QStringLiteral("<td class=\"highlight\">-30.00</td>")));
}

void InvoiceChartScriptsTest::Averages()
{
    const AmountByName amounts {{"甲", 1}, {"乙", 0}};
    const InvoiceKeysByName keys {{"甲", Keys(3, "a")}, {"乙", Keys(1, "b")}};
    QStringList code, page;
    RankingChartScript(amounts, keys, 1, "a_categories", "a_data", "a", "排名", "名称", code, page);
    const QStringList rows = TableRowsOf(page.join(QLatin1Char('\n')));
    QCOMPARE(rows.mid(1), (QStringList {"1|甲|3|1.00|100%|0.33", "2|乙|1|0.00|0%|0"}));
    // Amounts that cancel out leave a zero total: the share reads 0%.
    code.clear();
    page.clear();
    const AmountByName cancelling {{"专票", -50}, {"普票", 50}};
    ShareTrendChartScript(cancelling, {{"2024-01", cancelling}}, {{"专票", Keys(1, "z")}, {"普票", Keys(1, "p")}}, 0,
                          "p", "c", "走势", "占比", "票种", code, page);
    QCOMPARE(TableRowsOf(page.join(QLatin1Char('\n'))).mid(1),
             (QStringList {"1|专票|1|-50.00|0%|-50", "2|普票|1|50.00|0%|50"}));
}

void InvoiceChartScriptsTest::ShareTrendWithoutPeriods()
{
    QStringList code, page;
    QVERIFY(ShareTrendChartScript({{"专票", 1}}, {}, {{"专票", Keys(1, "z")}}, 1, "p", "c", "走势", "占比", "票种", code,
                                  page));
    QVERIFY(code.isEmpty());
    QVERIFY(page.isEmpty());
}

QTEST_GUILESS_MAIN(InvoiceChartScriptsTest)
#include "invoice_chart_scripts_test.moc"
