#include "reports/generic/generic_report_html.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

FinancialVavorariResult Result()
{
    FinancialVavorariResult result;
    result.companyName = QStringLiteral("A&B<公司>");
    result.periodLabel = QStringLiteral("2024年");
    result.parameterSummary = QStringLiteral("分析参数：制造业 / %1");
    result.amountUnit = QStringLiteral("万元");
    result.openingLabel = QStringLiteral("期初");
    result.closingLabel = QStringLiteral("期末");
    result.assetItems = {StatementTrendRow {QStringLiteral("应收账款"), 1, 2, true, 1, QStringLiteral("大幅上升")},
                         StatementTrendRow {QStringLiteral("预付账款"), 0, 0, false, 0, QStringLiteral("无变化")}};
    result.liabilityItems = {
        StatementTrendRow {QStringLiteral("应付账款"), 1, 1, true, 0, QStringLiteral("基本稳定")},
        StatementTrendRow {QStringLiteral("预收账款"), 1, 1, true, 0, QStringLiteral("基本稳定")},
        StatementTrendRow {QStringLiteral("其他应付款"), 1, 1, true, 0, QStringLiteral("基本稳定")}};
    result.ratios = {
        RatioIndicator {QStringLiteral("流动比率"), QStringLiteral("流动资产 ÷ 流动负债"), true, 1.5,
                        QStringLiteral("ok")},
        RatioIndicator {QStringLiteral("倍数"), QString(), true, 1.5, QString()},
        RatioIndicator {QStringLiteral("毛利率"), QString(), false, 0, QStringLiteral("缺少有效分母，未评价")}};
    result.ruleResults.strengthTitles = QStringList {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")};
    result.ruleResults.strengthDescriptions = QStringList {QStringLiteral("甲"), QStringLiteral("乙")};
    result.ruleResults.weaknessTitles = QStringList {QStringLiteral("弱")};
    return result;
}

}   // namespace

class GenericReportHtmlTest : public QObject
{
    Q_OBJECT
private slots:
    void HeadEscapesDataInOnePass()
    {
        const QString head = BuildReportHead(QStringLiteral("财务状况分析报告"), Result());
        QVERIFY(head.contains(QStringLiteral("<div>A&amp;B&lt;公司&gt;</div>")));
        QVERIFY(head.contains(QStringLiteral("<p class=\"context\">分析参数：制造业 / %1</p>")));
        QVERIFY(head.contains(QStringLiteral("<body class=\"financial-report\">")));
        QVERIFY(BuildReportHead(QStringLiteral("税务风险评估报告"), Result())
                    .contains(QStringLiteral("class=\"tax-report\"")));
    }

    void IndicatorValues()
    {
        const QString table = KeyIndicatorTable(Result().ratios);
        QVERIFY(table.contains(QStringLiteral("<td>150.00%</td>")));
        QVERIFY(table.contains(QStringLiteral("<td>1.50</td>")));
        QVERIFY(table.contains(QStringLiteral("<td>—</td>")));
        QVERIFY(table.contains(QStringLiteral("流动比率 <span title=\"流动比率：流动资产÷流动负债\"")));
    }

    void Cards()
    {
        const QString cards =
            ReportCardList(Result().ruleResults.strengthTitles, Result().ruleResults.strengthDescriptions,
                           QStringLiteral("positive"), QStringLiteral("无"));
        QCOMPARE(cards.count(QStringLiteral("<div class=\"card positive\">")), 3);
        QVERIFY(cards.endsWith(QStringLiteral("<h3>三</h3><p></p></div>")));
        QVERIFY(ReportCardList({QStringLiteral("弱")}, {}, QString(), QString())
                    .startsWith(QStringLiteral("<div class=\"card \">")));
        QCOMPARE(ReportCardList({}, {}, QString(), QStringLiteral("本期无额外建议。")),
                 QStringLiteral("<p class=\"empty\">本期无额外建议。</p>"));
    }

    void RiskLevels_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("level");
        QTest::newRow("0.8") << 0.8 << QStringLiteral("低风险");
        QTest::newRow("0.6") << 0.6 << QStringLiteral("中风险");
        QTest::newRow("0.5999") << 0.5999 << QStringLiteral("高风险");
    }
    void RiskLevels()
    {
        QFETCH(double, score);
        QFETCH(QString, level);
        QCOMPARE(TaxRiskLevelHeading(score), QStringLiteral("<h2>税务风险等级：%1</h2>").arg(level));
    }

    void DimensionRows()
    {
        TaxRiskScore score;
        score.dimensions[0].weight = 1.5;
        score.dimensions[1].weight = 2;
        QList<StatementTrendRow> rows = TaxDimensionRows(score);
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[0].changeText, QStringLiteral("权重 1.5"));
        QCOMPARE(rows[1].changeText, QStringLiteral("权重 2.0"));
        QCOMPARE(rows[0].closing, 100.0);
        score.dimensions[6].evaluated = true;
        rows = TaxDimensionRows(score);
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows[6].name, QStringLiteral("利润损益"));
    }

    void TaxPage()
    {
        TaxRiskScore score;
        score.overallScore = 76;
        score.verdict = QStringLiteral("税务健康状况一般");
        score.abnormalNotes << TaxDimensionNote {1, QStringLiteral("往来款风险"), QStringLiteral("余额偏大")};
        FinancialVavorariResult result = Result();
        result.taxRiskScore = score;
        const QString html = BuildTaxReportHtml(result);
        QVERIFY(html.contains(QStringLiteral("<div class=\"score\">76 分</div><h2>税务健康状况一般</h2>")));
        // Five of the six current-account rows exist: the table shrinks.
        const int table = html.indexOf(QStringLiteral("<caption>企业往来款项变动情况"));
        const int end = html.indexOf(QStringLiteral("</table>"), table);
        QCOMPARE(html.mid(table, end - table).count(QStringLiteral("<tr><td>")), 5);
        QVERIFY(html.contains(QStringLiteral("<h3>往来款风险</h3><h4>主要风险点</h4><p>余额偏大</p>")));
        QVERIFY(html.contains(QStringLiteral("本维度未形成单独风险提示")));
        QVERIFY(html.endsWith(QStringLiteral("</p></body></html>")));
        QCOMPARE(html.count(QStringLiteral("<img class=\"report-chart\"")), 5);
        QCOMPARE(BuildFinancialReportHtml(result).count(QStringLiteral("<img class=\"report-chart\"")), 11);
    }

    // Statements that do not add up are said under the cover, in both pages;
    // nothing when they add up.
    void StatementChecksUnderTheCover()
    {
        const QString breaks =
            QStringLiteral("资产负债表“流动资产合计”（期末余额）为 5,798,960.40，而其上所列各项目之和为 "
                           "5,797,960.40<b>。");
        for (const QString &page : {BuildFinancialReportHtml(Result(), breaks), BuildTaxReportHtml(Result(), breaks)}) {
            const int cover = page.indexOf(QStringLiteral("<div class=\"cover\">"));
            const int note =
                page.indexOf(QStringLiteral("<div class=\"checks\"><h2>报表自身的数字不一致，请核对原表</h2><p>"));
            QVERIFY(cover >= 0 && note > cover);
            QCOMPARE(page.indexOf(QStringLiteral("</div>"), page.indexOf(QStringLiteral("class=\"context\""))) + 6,
                     note);
            QVERIFY(page.contains(breaks.toHtmlEscaped() + QStringLiteral("</p></div>")));
        }
        for (const QString &page : {BuildFinancialReportHtml(Result()), BuildTaxReportHtml(Result())})
            QVERIFY(!page.contains(QStringLiteral("报表自身的数字不一致"))
                    && !page.contains(QStringLiteral("class=\"checks\"")));
    }

    void WriteAtomically()
    {
        QTemporaryDir dir;
        QString error;
        const QString path = dir.filePath(QStringLiteral("r.html"));
        QVERIFY(WriteReportHtml(path, QStringLiteral("<p>中文</p>"), error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QStringLiteral("<p>中文</p>").toUtf8());
        QVERIFY(!WriteReportHtml(dir.filePath(QStringLiteral("missing/r.html")), QStringLiteral("x"), error));
        QVERIFY(error.startsWith(QStringLiteral("无法写入 HTML 报告：")));
    }
};

QTEST_GUILESS_MAIN(GenericReportHtmlTest)
#include "generic_report_html_test.moc"
