#include "reports/scripted/balance_total_slides.h"
#include "reports/scripted/deck_cover_slide.h"
#include "reports/scripted/deck_script_frame.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/financial_deck_script.h"
#include "reports/scripted/financial_indicator_slides.h"
#include "reports/scripted/income_slides.h"
#include "reports/scripted/key_item_slides.h"
#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/owners_equity_slides.h"
#include "reports/scripted/script_text.h"
#include "reports/scripted/solvency_slides.h"
#include "reports/scripted/statement_table_slides.h"
#include "reports/scripted/strengths_weaknesses_slide.h"
#include "scripted_test_support.h"
#include "textengine/phrases/solvency_endings.h"
#include "textengine/rules/financial_rule_results.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {

StatementItem Item(const QString &name, double closing, double opening)
{
    StatementItem item;
    item.name = name;
    item.closing = closing;
    item.opening = opening;
    return item;
}

} // namespace

// The texts and choices of the financial deck's slide groups that the
// whole-deck test cannot pin down: exact titles, marks, maps and the order
// of the deletions.
class FinancialSlideGroupsTest : public QObject
{
    Q_OBJECT
private slots:
    void coverTitle_data();
    void coverTitle();
    void coverNameLengths_data();
    void coverNameLengths();
    void changeMarks_data();
    void changeMarks();
    void templateFiles();
    void deletionsFromTheHighestDownOnce();
    void financialDeckScript();
    void keyItemSlideChoice_data();
    void keyItemSlideChoice();
    void keyAssetChartLabelsWhole_data();
    void keyAssetChartLabelsWhole();
    void totalsParagraphWithAllZero();
    void solvencyRatios();
    void indicatorTableColumns_data();
    void indicatorTableColumns();
    void indicatorSection_data();
    void indicatorSection();
    void indicatorInterpretationBands_data();
    void indicatorInterpretationBands();
    void equityNote_data();
    void equityNote();
    void strengthsBlanking();
    void fillPatternScansValuesOnce();
    void incomeOverviewTexts();
    void statementTableFigures_data();
    void statementTableFigures();
    void statementTableFrame_data();
    void statementTableFrame();
    void balanceSheetTableFallbacks_data();
    void balanceSheetTableFallbacks();
};

void FinancialSlideGroupsTest::coverTitle_data()
{
    QTest::addColumn<bool>("fullYear");
    QTest::addColumn<QDate>("periodEnd");
    QTest::addColumn<QDate>("single");
    QTest::addColumn<QString>("title");
    QTest::newRow("full year") << true << QDate(2023, 12, 31) << QDate() << "2023年";
    QTest::newRow("full year, single date only") << true << QDate() << QDate(2022, 12, 31) << "2022年";
    QTest::newRow("second quarter") << false << QDate(2024, 6, 30) << QDate() << "2024年二季度";
    // October is no quarter yet: its month.
    QTest::newRow("October") << false << QDate(2024, 10, 31) << QDate() << "2024年10月份";
    QTest::newRow("single date month") << false << QDate() << QDate(2024, 3, 15) << "2024年3月份";
    QTest::newRow("no date") << false << QDate() << QDate() << "";
}

void FinancialSlideGroupsTest::coverTitle()
{
    QFETCH(bool, fullYear);
    QFETCH(QDate, periodEnd);
    QFETCH(QDate, single);
    QFETCH(QString, title);
    FinancialStatementSet s;
    s.figures.fullYear = fullYear;
    s.periodEnd = periodEnd;
    s.reportDate = single;
    QCOMPARE(DeckPeriodTitle(s), title);
}

void FinancialSlideGroupsTest::coverNameLengths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("map");
    QTest::newRow("empty name") << "" << "    replace_map0 = {\"1\": \"****公司\", \"2\": \"财务状况分析报告\"}";
    QTest::newRow("14 units") << QString(14, QChar(0x4e00))
                              << QStringLiteral("    replace_map0 = {\"1\": \"%1\", \"2\": \"财务状况分析报告\"}")
                                     .arg(QString(14, QChar(0x4e00)));
    QTest::newRow("15 units, 40 points")
        << QString(15, QChar(0x4e00))
        << QStringLiteral("    replace_map0 = {\"1\": {\"text\": \"%1\", \"font_size\": 40},\n"
                          "        \"2\": {\"text\": \"财务状况分析报告\", \"font_size\": 20}}")
               .arg(QString(15, QChar(0x4e00)));
    QTest::newRow("19 units, 32 points")
        << QString(19, QChar(0x4e00))
        << QStringLiteral("    replace_map0 = {\"1\": {\"text\": \"%1\", \"font_size\": 32},\n"
                          "        \"2\": {\"text\": \"财务状况分析报告\", \"font_size\": 20}}")
               .arg(QString(19, QChar(0x4e00)));
}

void FinancialSlideGroupsTest::coverNameLengths()
{
    QFETCH(QString, name);
    QFETCH(QString, map);
    FinancialStatementSet s;
    s.figures.fullYear = false;
    s.companyName = name;
    ScriptLines lines;
    QString error;
    QVERIFY(BuildFinancialCoverSlide(s, false, lines, error));
    QCOMPARE(lines.at(0), QStringLiteral("    slide0 = prs.slides[0]"));
    QCOMPARE(lines.at(1), map);
    QVERIFY(lines.contains(QStringLiteral("    replace_map0_1 = {\"汇报人：Lunvaro\": \"汇报人：***\"}")));
    QVERIFY(lines.contains(QStringLiteral("    replace_map0_2 = {\"Lunvaro\": \"***\"}")));
}

void FinancialSlideGroupsTest::changeMarks_data()
{
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("mark");
    QTest::newRow("from zero up") << 0.0 << 12345.0 << "元" << "↑1.23万";
    QTest::newRow("from zero down") << 0.0 << -12345.0 << "元" << "↓-1.23万";
    QTest::newRow("both zero") << 0.0 << 0.0 << "元" << "--";
    QTest::newRow("rose by half") << 100.0 << 150.0 << "万元" << "↑50.00%";
    QTest::newRow("fell by a fifth") << 100.0 << 80.0 << "万元" << "↓20.00%";
}

void FinancialSlideGroupsTest::changeMarks()
{
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(QString, unit);
    QFETCH(QString, mark);
    QCOMPARE(ChangeMark(opening, closing, unit), mark);
}

void FinancialSlideGroupsTest::templateFiles()
{
    QCOMPARE(FinancialTemplateFileName(6), QStringLiteral("cw_commercial.pptx"));
    QCOMPARE(FinancialTemplateFileName(12), QStringLiteral("cw_commercial.pptx"));
    QCOMPARE(FinancialTemplateFileName(-1), QStringLiteral("cw_commercial.pptx"));
    QCOMPARE(FinancialTemplateFileName(11), QStringLiteral("cw_color.pptx"));
    QCOMPARE(FinancialTemplateFileName(7), QStringLiteral("cw_dark.pptx"));
    QCOMPARE(DeckOutputFileName(QStringLiteral("财务报告_"), QDateTime(QDate(2025, 1, 3), QTime(9, 5, 7, 7))),
             QStringLiteral("财务报告_01030905077.pptx"));
}

void FinancialSlideGroupsTest::deletionsFromTheHighestDownOnce()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    QString path;
    QString error;
    QVERIFY(WriteDeckScript({QStringLiteral("def generate_webpage():")}, {QStringLiteral("    pass")},
                            {35, 2, 19, 35}, QStringLiteral("dc_cw_ppt"), path, error));
    QCOMPARE(path, QDir(job.path()).filePath(QStringLiteral("dc_cw_ppt1.py")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text.count(QStringLiteral("delete_slide35 = prs.slides[35]")), 1);
    QVERIFY(text.indexOf(QStringLiteral("delete_slide35")) < text.indexOf(QStringLiteral("delete_slide19")));
    QVERIFY(text.indexOf(QStringLiteral("delete_slide19")) < text.indexOf(QStringLiteral("delete_slide2 ")));
    QVERIFY(text.endsWith(QStringLiteral("    save_tax_presentation(prs, output_ppt)\n"
                                         "if __name__ == \"__main__\":\n    generate_webpage()\n")));
}

// The whole script of a sparse statement set in a job folder whose path
// holds a blank and Chinese: the head, the slide groups' body, the
// deletions, the save, and the highest script number of the job.
void FinancialSlideGroupsTest::financialDeckScript()
{
    QTemporaryDir temp;
    const QString job = temp.path() + QStringLiteral("/作业 目录");
    QVERIFY(QDir().mkpath(job + QStringLiteral("/report/pic")));
    BeginLegacyPptJob(job);
    FinancialStatementSet s;
    s.companyName = QStringLiteral("甲乙科技有限公司");
    s.unit = QStringLiteral("元");
    const QList<QPair<QString, double>> sheet {
        {QStringLiteral("货币资金"), 60}, {QStringLiteral("应收账款"), 40}, {QStringLiteral("流动资产合计"), 100},
        {QStringLiteral("资产合计"), 100}, {QStringLiteral("流动负债"), 0}, {QStringLiteral("短期借款"), 40}, {QStringLiteral("流动负债合计"), 40},
        {QStringLiteral("负债总计"), 40}, {QStringLiteral("所有者权益"), 0}, {QStringLiteral("实收资本"), 60}};
    for (const auto &line : sheet)
        s.items << Item(line.first, line.second, line.second * 0.8);
    s.figures.unit = QStringLiteral("元");
    FinancialRuleResults rules;
    rules.strengthTitles << QStringLiteral("资产结构稳健");
    rules.conclusion = QStringLiteral("总体良好");
    QString scriptPath;
    QString deckPath;
    QString error;
    QVERIFY2(BuildFinancialPresentationScript(s, rules, false, scriptPath, deckPath, error, 1, 9), qPrintable(error));
    QCOMPARE(FinancialRuleTextStore().conclusion, rules.conclusion);
    QVERIFY2(deckPath.startsWith(job + QStringLiteral("/report/财务报告_")) && deckPath.endsWith(QStringLiteral(".pptx")),
             qPrintable(deckPath));
    const int charts = LegacyPptJobScripts().size();
    QVERIFY(charts > 0);
    QCOMPARE(scriptPath, job + QStringLiteral("/dc_cw_ppt%1.py").arg(charts + 1));

    QFile file(scriptPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QString output = deckPath.mid(deckPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QStringList inOrder {
        QStringLiteral("\nfrom pptx import Presentation\nimport os\nfrom pptx.oxml.ns import nsdecls\n"
                       "from pptx.oxml import parse_xml\nfrom pptx.util import Cm, Pt, Inches\n"
                       "from pptx.enum.text import PP_ALIGN\nfrom pptx.dml.color import RGBColor\n"
                       "from pptx.enum.shapes import MSO_SHAPE\nimport copy\n\n"),
        QStringLiteral("\ndef generate_webpage():\n    input_ppt = os.path.join(\"") + job
            + QStringLiteral("/report/tempt/\", \"cw_green.pptx\")\n    output_ppt = os.path.join(\"") + job
            + QStringLiteral("/report/\", \"") + output + QStringLiteral("\")\n    prs = Presentation(input_ppt)\n\n"),
        QStringLiteral("    slide0 = prs.slides[0]\n"),
        QStringLiteral("    slide32 = prs.slides[32]\n"),
        QStringLiteral("    slide37 = prs.slides[37]\n"),
        QStringLiteral("    slide38 = prs.slides[38]\n"),
        QStringLiteral("    delete_slide36 = prs.slides[36]\n"),
        QStringLiteral("    delete_slide2 = prs.slides[2]\n"),
        QStringLiteral("    save_tax_presentation(prs, output_ppt)\nif __name__ == \"__main__\":\n"
                       "    generate_webpage()\n"),
    };
    int at = 0;
    for (const QString &part : inOrder) {
        const int next = text.indexOf(part, at);
        QVERIFY2(next >= at, qPrintable(part));
        at = next + part.size();
    }
    QCOMPARE(at, text.size());
}

void FinancialSlideGroupsTest::keyItemSlideChoice_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("slideLine");
    QTest::addColumn<QList<int>>("deleted");
    QTest::addColumn<QString>("tableCall");
    QTest::newRow("none") << 0 << "" << QList<int> {2, 3, 4, 5, 6} << "";
    QTest::newRow("one") << 1 << "    slide2 = prs.slides[2]" << QList<int> {3, 4, 5, 6} << "";
    QTest::newRow("two") << 2 << "    slide3 = prs.slides[3]" << QList<int> {2, 4, 5, 6} << "";
    QTest::newRow("five") << 5 << "    slide6 = prs.slides[6]" << QList<int> {2, 3, 4, 5}
                          << "    insert_table_data(prs, 6, zzcbh_gjxm_table_data)";
    QTest::newRow("ten") << 10 << "    slide6 = prs.slides[6]" << QList<int> {2, 3, 4, 5}
                         << "    queue_financial_detail_pages(prs, 6, zzcbh_gjxm_table_data, insert_table_data)";
}

void FinancialSlideGroupsTest::keyItemSlideChoice()
{
    QFETCH(int, count);
    QFETCH(QString, slideLine);
    QFETCH(QList<int>, deleted);
    QFETCH(QString, tableCall);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    FinancialStatementSet s;
    s.unit = QStringLiteral("元");
    QList<StatementItem> items;
    for (int i = 0; i < count; ++i)
        items << Item(QStringLiteral("货币资金"), 1000.0 * (i + 1), 0);
    ScriptLines lines;
    SlidesToDelete slides;
    QString error;
    QVERIFY(WriteKeyAssetItemSlides(s, items, lines, slides, error, 1, 6));
    QCOMPARE(slides, deleted);
    QCOMPARE(lines.value(0), slideLine);
    if (count == 1 || count == 2) {
        QVERIFY2(lines.value(2).contains(count == 1 ? QStringLiteral("img_left = Cm(0.52)")
                                                     : QStringLiteral("img_left = Cm(1.32)")),
                 qPrintable(lines.value(2)));
    }
    if (!tableCall.isEmpty()) {
        QVERIFY(lines.contains(tableCall));
        QVERIFY(lines.last().startsWith(QStringLiteral("    adjust_table_row_heights(prs=prs, page_index=6, ")));
    }
}

void FinancialSlideGroupsTest::keyAssetChartLabelsWhole_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("theme");
    const QStringList longNames {"货币资金", "交易性金融资产", "其他权益工具投资", "其他非流动金融资产"};
    QTest::newRow("long names") << longNames << 6;
    QTest::newRow("long names, dark") << longNames << kDarkTheme;
    QTest::newRow("the longest name")
        << QStringList {"货币资金", "以公允价值计量且其变动计入当期损益的金融资产", "其他非流动金融资产"} << 6;
    // Many items bring the first one's name up to the legend's corner.
    const QStringList many {"货币资金", "交易性金融资产", "衍生金融资产", "应收账款", "其他应收款", "存货",
                            "债权投资", "其他债权投资", "其他权益工具投资", "长期股权投资", "其他非流动金融资产",
                            "投资性房地产", "固定资产", "无形资产", "长期待摊费用", "债券投资", "其他债券投资",
                            "固定资产净额"};
    QTest::newRow("eighteen items") << many << 6;
    QTest::newRow("eighteen items, dark") << many << kDarkTheme;
    QTest::newRow("fourteen items") << QStringList(many.mid(0, 14)) << 6;
}

// The key-asset chart script as the deck job runs it, on the runtime: once
// drawn, every item name on the axis, and the title, lies whole inside the
// figure and clear of the legend.
void FinancialSlideGroupsTest::keyAssetChartLabelsWhole()
{
    QFETCH(QStringList, names);
    QFETCH(int, theme);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    QVERIFY(QDir(job.path()).mkpath(QStringLiteral("report/pic")));
    FinancialStatementSet s;
    s.unit = QStringLiteral("元");
    s.openingLabel = QStringLiteral("年初余额");
    s.closingLabel = QStringLiteral("期末余额");
    for (int i = 0; i < names.size(); ++i)
        s.items << Item(names.at(i), 31000.0 * (i + 1), 25000.0 * (i + 1));
    s.items << Item(QStringLiteral("资产总计"), 1e7, 9e6) << Item(QStringLiteral("短期借款"), 100, 100)
            << Item(QStringLiteral("负债合计"), 100, 100);
    QList<StatementItem> items;
    QString error;
    QVERIFY2(WriteKeyAssetItemsChartScript(s, items, error, 1, theme), qPrintable(error));
    QCOMPARE(items.size(), names.size());
    // The chart's own savefig call measures the drawn texts first.
    const QString measuring = QStringLiteral(
                     "import json, runpy, sys\n"
                     "import matplotlib.pyplot as plt\n"
                     "save, seen = plt.savefig, []\n"
                     "def measured(*args, **kwargs):\n"
                     "    fig = plt.gcf()\n"
                     "    fig.canvas.draw()\n"
                     "    renderer = fig.canvas.get_renderer()\n"
                     "    ax = fig.axes[0]\n"
                     "    legend = ax.get_legend()\n"
                     "    legend_box = legend.get_window_extent(renderer)\n"
                     "    # What savefig(bbox_inches='tight') keeps, in pixels.\n"
                     "    saved = fig.get_tightbbox(renderer).transformed(fig.dpi_scale_trans)\n"
                     "    def inside(box, area):\n"
                     "        return bool(area.x0 <= box.x0 and box.x1 <= area.x1 and area.y0 <= box.y0 \\\n"
                     "            and box.y1 <= area.y1)\n"
                     "    for text in ax.get_yticklabels() + [ax.title]:\n"
                     "        box = text.get_window_extent(renderer)\n"
                     "        seen.append([text.get_text(), inside(box, fig.bbox), inside(box, saved),\n"
                     "                     not bool(box.overlaps(legend_box))])\n"
                     "    seen.append(['legend', inside(legend_box, fig.bbox), inside(legend_box, saved), True])\n"
                     "    save(*args, **kwargs)\n"
                     "plt.savefig = measured\n"
                     "runpy.run_path(sys.argv[1], run_name='__main__')\n"
                     "print(json.dumps(seen))\n");
    QByteArray output;
    QVERIFY2(ScriptedTest::RunRuntime(measuring, {QDir(job.path()).filePath(QStringLiteral("chart-1.py"))}, &output,
                                      &error),
             qPrintable(error));
    const QJsonArray seen = QJsonDocument::fromJson(output.mid(output.lastIndexOf('\n', output.size() - 2) + 1)).array();
    QCOMPARE(seen.size(), names.size() + 2);
    QStringList drawn;
    for (const QJsonValue &value : seen) {
        const QJsonArray label = value.toArray();
        drawn << label.at(0).toString();
        QVERIFY2(label.at(1).toBool(), qPrintable(label.at(0).toString() + QStringLiteral(" crosses the figure's edge")));
        QVERIFY2(label.at(2).toBool(), qPrintable(label.at(0).toString() + QStringLiteral(" is cut from the picture")));
        QVERIFY2(label.at(3).toBool(), qPrintable(label.at(0).toString() + QStringLiteral(" lies under the legend")));
    }
    QStringList expected = names;
    std::reverse(expected.begin(), expected.end());
    expected << QStringLiteral("资产重点项目年初和期末对比情况") << QStringLiteral("legend");
    QCOMPARE(drawn, expected);
    QVERIFY(QFileInfo(job.filePath(QStringLiteral("report/pic/zcgjxm.png"))).size() > 0);
}

void FinancialSlideGroupsTest::totalsParagraphWithAllZero()
{
    FinancialStatementSet s;
    s.openingLabel = QStringLiteral("年初余额");
    const QString text = TotalAssetsParagraph(s);
    QVERIFY2(text.startsWith(QStringLiteral("总资产相比于年初")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("，且其中的流动资产、非流动资产均")));
    QVERIFY(text.endsWith(QStringLiteral("。")));
}

void FinancialSlideGroupsTest::solvencyRatios()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    FinancialStatementSet s;
    s.items << Item(QStringLiteral("流动资产合计"), 300, 0) << Item(QStringLiteral("存货"), 50, 0)
            << Item(QStringLiteral("预付款项"), 25, 0) << Item(QStringLiteral("流动负债合计"), 100, 0)
            << Item(QStringLiteral("长期负债合计"), 60, 0) << Item(QStringLiteral("资产合计"), 400, 0);
    SolvencyRatios ratios;
    QString error;
    QVERIFY(WriteSolvencyRadarChart(s, ratios, error, 1, 6));
    QVERIFY(ratios.valid);
    QCOMPARE(ratios.currentRatio, 3.0);
    QCOMPARE(ratios.quickRatio, 2.25);
    QCOMPARE(ratios.debtRatio, 0.4);
    QFile chart(QDir(job.path()).filePath(QStringLiteral("chart-1.py")));
    QVERIFY(chart.open(QIODevice::ReadOnly));
    QVERIFY(chart.readAll().contains("    values = [3.00, 2.25, 0.4, ]"));

    ScriptLines lines;
    SlidesToDelete slides;
    QVERIFY(WriteDebtIndicatorSlide(s, ratios, lines, slides, error, 1, 8));
    QVERIFY(lines.value(2).contains(QStringLiteral("img_top = Cm(2.69)")));   // 108 units on the red theme
    QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("\"3-1\": \"40%\"")));

    SolvencyRatios missing;
    missing.valid = false;
    lines.clear();
    QVERIFY(WriteDebtIndicatorSlide(s, missing, lines, slides, error, 1, 6));
    QVERIFY(lines.isEmpty());
    QCOMPARE(slides, QList<int> {8});
}

void FinancialSlideGroupsTest::indicatorTableColumns_data()
{
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<QString>("firstRow");   // the table's first indicator, as the script writes it
    // The comparison value stands under the comparison heading (columns 1
    // and 6), the current value under the current one (2 and 7).
    QTest::newRow("with a comparison column") << false << "[\"流动比率\", \"1.50\", \"3.00\", ";
    QTest::newRow("beside a cumulative column") << true << "[\"流动比率\", \"3.00\", ";
}

void FinancialSlideGroupsTest::indicatorTableColumns()
{
    QFETCH(bool, cumulative);
    QFETCH(QString, firstRow);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    FinancialStatementSet s;
    s.items << Item(QStringLiteral("流动资产合计"), 300, 150) << Item(QStringLiteral("流动负债合计"), 100, 100);
    s.figures.currentLabel = QStringLiteral("本期金额");
    s.figures.comparisonLabel = cumulative ? QStringLiteral("本年累计金额") : QStringLiteral("上期金额");
    s.figures.comparisonCumulative = cumulative;
    QList<IndicatorRow> rows;
    QString error;
    QVERIFY2(BuildFinancialIndicatorData(s, rows, error, 1, 6), qPrintable(error));
    QVERIFY(!rows.isEmpty());
    ScriptLines lines;
    SlidesToDelete slides;
    QVERIFY2(WriteFinancialIndicatorSlides(s, rows, lines, slides, error, 1, 6), qPrintable(error));
    const QString script = lines.join(QLatin1Char('\n'));
    QVERIFY2(script.contains(QStringLiteral("    cwzb_fx_table_data = [") + firstRow), qPrintable(script));
    if (!cumulative) {
        QVERIFY(script.contains(QStringLiteral("table_cell_cwzbfx_sq = \"上期\"")));
        QVERIFY(script.contains(QStringLiteral("replace_table_cell_text(prs, 34, 0, 0, 1, table_cell_cwzbfx_sq, ")));
    }
}

void FinancialSlideGroupsTest::indicatorSection_data()
{
    QTest::addColumn<QStringList>("items");     // balance-sheet "name=closing/opening"
    QTest::addColumn<QStringList>("figures");   // income "line=current/comparison"
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QStringList>("chartHas");  // texts of the treemap script
    QTest::addColumn<QStringList>("chartLacks");
    QTest::addColumn<QStringList>("slideHas");  // whole entries of the slide lines
    QTest::addColumn<QList<int>>("deleted");
    const QStringList sheet {"流动资产合计=300/150", "流动负债合计=100/100", "资产合计=1000/800", "负债总计=500/300",
                             "存货=50/40", "应收账款=60/30"};
    const QStringList income {"0=100/80", "1=60/50", "4=5/4", "5=6/5", "8=2/1", "9=4/2", "11=3/1", "18=20/15",
                              "22=5/4", "23=15/10"};
    QTest::newRow("no denominator") << QStringList {"货币资金=10/10"} << QStringList {"23=5/5"} << false << 6 << 0
                                    << QStringList() << QStringList() << QStringList() << QList<int> {32, 33, 34};
    // Without revenue only the return on equity is left of its group, and
    // the expense group goes.
    QTest::newRow("no revenue") << QStringList {"资产合计=100/100", "负债总计=40/40"} << QStringList {"23=5/5"}
                                << false << 6 << 2
                                << QStringList {"        \"偿债能力指标\": [\n"
                                                "            {\"name\": \"资产负债率\", \"value\": 40},],\n"
                                                "        \"盈利能力指标\": [\n"
                                                "            {\"name\": \"净资产收益率\", \"value\": 5},]\n    }\n",
                                                "pad=20)"}
                                << QStringList {"费用控制指标\": [", "color='white'"}
                                << QStringList {"    cwzb_fx_table_data = [[\"资产负债率\", \"40%\", \"40%\", "}
                                << QList<int> {33};
    QTest::newRow("thirteen rows, dark") << sheet << income << false << 7 << 13
                                         << QStringList {"\"收益质量指标\": [", "pad=20, color='white')",
                                                         "{\"name\": \"利息保障倍数\", \"value\": 6.00}"}
                                         << QStringList()
                                         << QStringList {"    insert_table_data(prs, 34, cwzb_fx_table_data)"}
                                         << QList<int> {33};
    // No investment income and no interest: eleven rows beside a cumulative
    // column, on the narrow table headed by the year to date they show.
    QTest::newRow("eleven rows, cumulative")
        << sheet << QStringList {"0=100/80", "1=60/50", "4=5/4", "5=6/5", "8=2/1", "18=20/15", "23=15/10"} << true
        << 6 << 11 << QStringList {"\"费用控制指标\": [", "pad=20)"} << QStringList {"\"收益质量指标\""}
        << QStringList {"    adjust_table_row_heights(prs=prs, page_index=33, new_height_inches=0.9)",
                        "    table_cell_cwzbfx = \"本年累计\"",
                        "    replace_table_cell_text(prs, 33, 0, 0, 5, table_cell_cwzbfx, defaultcolor_cwzbfx)"}
        << QList<int> {34};
}

// What the indicator section writes for the rows that exist: the treemap's
// groups and title, the table slide, its padding and its row heights.
void FinancialSlideGroupsTest::indicatorSection()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, figures);
    QFETCH(bool, cumulative);
    QFETCH(int, theme);
    QFETCH(int, rowCount);
    QFETCH(QStringList, chartHas);
    QFETCH(QStringList, chartLacks);
    QFETCH(QStringList, slideHas);
    QFETCH(QList<int>, deleted);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    FinancialStatementSet s;
    for (const QString &entry : qAsConst(items)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        const QStringList amounts = parts.at(1).split(QLatin1Char('/'));
        s.items << Item(parts.at(0), amounts.at(0).toDouble(), amounts.at(1).toDouble());
    }
    for (const QString &entry : qAsConst(figures)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        const QStringList amounts = parts.at(1).split(QLatin1Char('/'));
        s.figures.lines[parts.at(0).toUInt()] = {amounts.at(0).toDouble(), amounts.at(1).toDouble()};
    }
    s.figures.currentLabel = QStringLiteral("本期金额");
    s.figures.comparisonLabel = cumulative ? QStringLiteral("本年累计金额") : QStringLiteral("上期金额");
    s.figures.comparisonCumulative = cumulative;
    QList<IndicatorRow> rows;
    QString error;
    QVERIFY2(BuildFinancialIndicatorData(s, rows, error, 1, theme), qPrintable(error));
    QCOMPARE(rows.size(), rowCount);
    const QStringList scripts = LegacyPptJobScripts();
    QCOMPARE(scripts.size(), rowCount > 0 ? 1 : 0);
    QString chart;
    if (!scripts.isEmpty()) {
        QFile file(scripts.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        chart = QString::fromUtf8(file.readAll());
        // One base colour per group written.
        const int groups = chart.count(QStringLiteral("\": [\n"));
        QVERIFY2(chart.contains(QRegularExpression(
                     QStringLiteral("\n    base_colors = \\[\"#[0-9A-F]{6}\"(, \"#[0-9A-F]{6}\"){%1}\\]\n").arg(groups - 1))),
                 qPrintable(chart));
    }
    for (const QString &text : qAsConst(chartHas))
        QVERIFY2(chart.contains(text), qPrintable(text + QLatin1Char('\n') + chart));
    for (const QString &text : qAsConst(chartLacks))
        QVERIFY2(!chart.contains(text), qPrintable(text));

    ScriptLines lines;
    SlidesToDelete slides;
    QVERIFY2(WriteFinancialIndicatorSlides(s, rows, lines, slides, error, 1, theme), qPrintable(error));
    QCOMPARE(slides, deleted);
    for (const QString &line : qAsConst(slideHas))
        QVERIFY2(lines.contains(line) || lines.join(QLatin1Char('\n')).contains(line),
                 qPrintable(line + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
    if (rowCount == 0) {
        QVERIFY(lines.isEmpty());
        return;
    }
    // Two indicators a table row; an odd count pads the last with empty cells.
    const QString data = lines.filter(QStringLiteral("    cwzb_fx_table_data = [")).value(0);
    QCOMPARE(data.count(QStringLiteral("], [")) + 1, (rowCount + 1) / 2);
    const QString empty = cumulative ? QStringLiteral("\"\", \"\", \"\", \"\"]]") : QStringLiteral("\"\", \"\", \"\", \"\", \"\"]]");
    QCOMPARE(data.endsWith(empty), rowCount % 2 == 1);
    QCOMPARE(lines.filter(QStringLiteral("adjust_table_row_heights")).size(), rowCount >= 9 && rowCount <= 12 ? 1 : 0);
}

void FinancialSlideGroupsTest::indicatorInterpretationBands_data()
{
    QTest::addColumn<double>("liabilities");   // 负债总计 of both dates, against 资产合计 100
    QTest::addColumn<QString>("band");         // the endings the interpretation takes one of
    // Finance (industry 8) reads 95% as the upper end of its reasonable band.
    QTest::newRow("at the band's upper end") << 95.0 << "within";
    QTest::newRow("just above it") << 96.0 << "above";
}

// A percentage reaches its interpretation as the fraction it stands for.
void FinancialSlideGroupsTest::indicatorInterpretationBands()
{
    QFETCH(double, liabilities);
    QFETCH(QString, band);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    FinancialStatementSet s;
    s.items << Item(QStringLiteral("资产合计"), 100, 100) << Item(QStringLiteral("负债总计"), liabilities, liabilities);
    QList<IndicatorRow> rows;
    QString error;
    QVERIFY2(BuildFinancialIndicatorData(s, rows, error, 8, 6), qPrintable(error));
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first().first(), QStringLiteral("资产负债率"));
    const QString text = rows.first().last();
    const auto &endings = band == QLatin1String("within") ? SolvencyEndings::DebtWithin() : SolvencyEndings::DebtAbove();
    bool found = false;
    for (const char *ending : endings)
        found = found || text.contains(QString::fromUtf8(ending));
    QVERIFY2(found, qPrintable(text));
}

void FinancialSlideGroupsTest::equityNote_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("colour");
    QTest::newRow("yuan") << "元" << "所有者权益合计" << 6 << "\\n已识别的权益合计（万元）：期初 120.00，期末 150.00。"
                          << "RGBColor(51, 51, 51)";
    QTest::newRow("ten thousand yuan, dark") << "万元" << "所有者权益(或股东权益)合计" << 7
                                             << "\\n已识别的权益合计（万元）：期初 1,200,000.00，期末 1,500,000.00。"
                                             << "RGBColor(255, 255, 255)";
    QTest::newRow("no total line") << "元" << "股东权益" << 6 << "" << "RGBColor(51, 51, 51)";
}

void FinancialSlideGroupsTest::equityNote()
{
    QFETCH(QString, unit);
    QFETCH(QString, total);
    QFETCH(int, theme);
    QFETCH(QString, figures);
    QFETCH(QString, colour);
    FinancialStatementSet s;
    s.unit = unit;
    s.items << Item(total, 1500000, 1200000);
    ScriptLines lines;
    SlidesToDelete slides;
    WriteEquityFallbackNote(s, lines, slides, theme);
    QCOMPARE(slides, (QList<int> {15, 16, 17}));
    QCOMPARE(lines.at(4), QStringLiteral("    equity_note.text_frame.text = '权益明细说明\\n本次未取得可分析的所有者权益明细，"
                                         "权益构成及明细变动分析暂不展示。请结合原始资产负债表核对。%1'")
                              .arg(figures));
    QCOMPARE(lines.at(6), QStringLiteral("        paragraph.font.color.rgb = ") + colour);
}

void FinancialSlideGroupsTest::strengthsBlanking()
{
    FinancialRuleResults rules;
    rules.strengthTitles << QStringLiteral("A") << QStringLiteral("B");
    rules.strengthDescriptions << QStringLiteral("a") << QStringLiteral("b。");
    SetFinancialRuleTextStore(rules);
    ScriptLines lines;
    SlidesToDelete slides;
    QString error;
    QVERIFY(WriteStrengthsWeaknessesSlide(FinancialStatementSet(), lines, slides, error, 1, 6));
    QCOMPARE(slides, QList<int> {36});
    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY(text.contains(QStringLiteral("replace_map_adv = {\"1-3\": \"B\", \"1-4\": \"b。。\"}")));
    QVERIFY(text.contains(QStringLiteral("replace_map_adv_add = {\"1-5\": \"\", \"1-6\": \"\"}")));
    QCOMPARE(text.count(QStringLiteral("replace_map_weak_add = {")), 3);
    QVERIFY(text.contains(QStringLiteral("replace_map_end = {\"end\": \"\"}")));

    SetFinancialRuleTextStore(FinancialRuleResults());
    lines.clear();
    slides.clear();
    QVERIFY(WriteStrengthsWeaknessesSlide(FinancialStatementSet(), lines, slides, error, 1, 6));
    QVERIFY(lines.isEmpty());
    QCOMPARE(slides, (QList<int> {35, 36}));
}

void FinancialSlideGroupsTest::fillPatternScansValuesOnce()
{
    QCOMPARE(FillPattern(QStringLiteral("a @X@ b @Y@ @Z@ @"), {{QStringLiteral("X"), QStringLiteral("@Y@")},
                                                                {QStringLiteral("Y"), QStringLiteral("2")}}),
             QStringLiteral("a @Y@ b 2 @Z@ @"));
}

void FinancialSlideGroupsTest::incomeOverviewTexts()
{
    FinancialStatementSet s;
    StatementFigures &f = s.figures;
    f.unit = QStringLiteral("元");
    f.currentLabel = QStringLiteral("本期金额");
    f.comparisonLabel = QStringLiteral("上期金额");
    f.Line(IncomeLine::Revenue) = {1000000, 0};
    f.Line(IncomeLine::CostOfRevenue) = {500000, 500000};
    // Mode B: revenue from nothing shows no rate; an unchanged cost ends with "万元；".
    QStringList texts = IncomeOverviewTexts(s);
    QVERIFY2(texts.at(0).startsWith(QStringLiteral("本期营业收入为100.00万元，相比于上期的0.00万元，")), qPrintable(texts.at(0)));
    QVERIFY(texts.at(0).endsWith(QStringLiteral("了100.00万元")));
    QVERIFY2(texts.at(1).startsWith(QStringLiteral("营业成本与上期")) && texts.at(1).endsWith(QStringLiteral("，为50.00万元；")),
             qPrintable(texts.at(1)));
    // Operating, total and net profit all 0 and unchanged.
    QVERIFY2(texts.at(3).startsWith(QStringLiteral("利润总额、净利润与营业利润一致，其中净利润与上期也")), qPrintable(texts.at(3)));

    // Mode A with a second column of 0: the current column alone.
    f.comparisonCumulative = true;
    f.Line(IncomeLine::CostOfRevenue) = {500000, 0};
    texts = IncomeOverviewTexts(s);
    QCOMPARE(texts.at(0), QStringLiteral("营业收入为100.00万元"));
    QCOMPARE(texts.at(1), QStringLiteral("本期营业成本为50.00万元"));
    QCOMPARE(texts.at(3), QStringLiteral("本期利润总额与净利润，和营业利润一致"));
}

void FinancialSlideGroupsTest::statementTableFigures_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("shown");
    QTest::newRow("millions") << 1234567.891 << "1,234,567.89";
    QTest::newRow("thousands") << 612380.5 << "612,380.50";
    QTest::newRow("negative") << -5862140.0 << "-5,862,140.00";
    QTest::newRow("small") << 12.3 << "12.30";
    QTest::newRow("zero") << 0.0 << "0.00";
}

// Both statement tables show their figures with thousands separators, in
// the statement's own unit.
void FinancialSlideGroupsTest::statementTableFigures()
{
    QFETCH(double, amount);
    QFETCH(QString, shown);
    FinancialStatementSet s;
    s.unit = QStringLiteral("元");
    s.figures.unit = QStringLiteral("元");
    s.figures.Line(IncomeLine::FinanceExpenses) = {amount, amount};
    s.items << Item(QStringLiteral("货币资金"), amount, amount);
    ScriptLines lines;
    QString error;
    QVERIFY(WriteIncomeStatementTableSlide(s, QStringLiteral("37"), lines, error, 0));
    QVERIFY(WriteBalanceSheetTableSlide(s, QStringLiteral("38"), lines, error, 0));
    for (const char *variable : {"table_cell_cwfy_sq", "table_cell_cwfy_bq", "table_cell_hbzj_qc", "table_cell_hbzj_qm"}) {
        const QString line = QStringLiteral("    %1 = \"%2\"").arg(QLatin1String(variable), shown);
        QVERIFY2(lines.contains(line), qPrintable(line + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
    }
}

void FinancialSlideGroupsTest::statementTableFrame_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("colour");
    QTest::newRow("dark") << 7 << "RGBColor(189, 215, 238)";
    QTest::newRow("commercial") << 6 << "RGBColor(0, 112, 192)";
    QTest::newRow("white") << 10 << "RGBColor(0, 112, 192)";
}

// Both tables bind their slide, put each statement's own unit in place of
// the slide's "元" and fall back on the theme's colour.
void FinancialSlideGroupsTest::statementTableFrame()
{
    QFETCH(int, theme);
    QFETCH(QString, colour);
    FinancialStatementSet s;
    s.unit = QStringLiteral("元");
    s.openingLabel = QStringLiteral("年初余额");
    s.closingLabel = QStringLiteral("期末余额");
    s.figures.unit = QStringLiteral("万元");
    s.figures.currentLabel = QStringLiteral("本期金额");
    s.figures.comparisonLabel = QStringLiteral("上期金额");
    s.figures.Line(IncomeLine::Revenue) = {12.5, 10};
    ScriptLines lines;
    QString error;
    QVERIFY(WriteIncomeStatementTableSlide(s, QStringLiteral("104"), lines, error, theme));
    QVERIFY(WriteBalanceSheetTableSlide(s, QStringLiteral("105"), lines, error, theme));
    const QStringList expected {
        QStringLiteral("    slide104 = prs.slides[104]"),
        QStringLiteral("    replace_map104 = {\"元\": \"万元\"}"),
        QStringLiteral("    defaultcolor_lrb = ") + colour,
        QStringLiteral("    table_cell_sq = \"上期金额\""),
        QStringLiteral("    replace_table_cell_text(prs, 104, 0, 0, 1, table_cell_sq, defaultcolor_lrb)"),
        QStringLiteral("    table_cell_bq = \"本期金额\""),
        QStringLiteral("    replace_table_cell_text(prs, 104, 0, 0, 2, table_cell_bq, defaultcolor_lrb)"),
        QStringLiteral("    table_cell_yysr_sq = \"10.00\""),
        QStringLiteral("    replace_table_cell_text(prs, 104, 0, 1, 1, table_cell_yysr_sq, defaultcolor_lrb)"),
        QStringLiteral("    table_cell_yysr_bq = \"12.50\""),
        QStringLiteral("    slide105 = prs.slides[105]"),
        QStringLiteral("    replace_map105 = {\"元\": \"元\"}"),
        QStringLiteral("    defaultcolor_zcfzb = ") + colour,
        QStringLiteral("    table_cell_qc = \"年初余额\""),
        QStringLiteral("    replace_table_cell_text(prs, 105, 0, 0, 1, table_cell_qc, defaultcolor_zcfzb)"),
        QStringLiteral("    replace_table_cell_text(prs, 105, 0, 0, 4, table_cell_qc, defaultcolor_zcfzb)"),
        QStringLiteral("    table_cell_qm = \"期末余额\""),
        QStringLiteral("    replace_table_cell_text(prs, 105, 0, 0, 2, table_cell_qm, defaultcolor_zcfzb)"),
        QStringLiteral("    replace_table_cell_text(prs, 105, 0, 0, 5, table_cell_qm, defaultcolor_zcfzb)"),
        QStringLiteral("    table_cell_ldzchj_qc = \"0.00\""),
    };
    // In this order, each a whole entry.
    int at = -1;
    for (const QString &line : expected) {
        const int next = lines.indexOf(line, at + 1);
        QVERIFY2(next > at, qPrintable(line + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
        at = next;
    }
    QVERIFY(lines.contains(QStringLiteral("    replace_table_cell_text(prs, 105, 0, 8, 5, table_cell_fldfzhj_qm, "
                                          "defaultcolor_zcfzb)")));
    QVERIFY(lines.contains(QStringLiteral("    replace_table_cell_text(prs, 105, 0, 17, 5, table_cell_wfplr_qm, "
                                          "defaultcolor_zcfzb)")));
}

void FinancialSlideGroupsTest::balanceSheetTableFallbacks_data()
{
    QTest::addColumn<QStringList>("items");   // "name=closing/opening", top-level lines as the import lays them
    QTest::addColumn<QStringList>("shown");   // cell assignments the table must carry
    QTest::newRow("prepayments under either name, per date")
        << QStringList {"预付账款=0/300", "预付款项=120/999"}
        << QStringList {"table_cell_yfzk_qm = \"120.00\"", "table_cell_yfzk_qc = \"300.00\""};
    QTest::newRow("fixed assets by book value")
        << QStringList {"固定资产账面价值=80/70"}
        << QStringList {"table_cell_gdzc_qm = \"80.00\"", "table_cell_gdzc_qc = \"70.00\""};
    QTest::newRow("non-current assets from the totals")
        << QStringList {"流动资产合计=600/500", "资产合计=1000/800"}
        << QStringList {"table_cell_fldzchj_qm = \"400.00\"", "table_cell_fldzchj_qc = \"300.00\""};
    QTest::newRow("long-term liabilities as non-current")
        << QStringList {"长期负债合计=200/100"}
        << QStringList {"table_cell_fldfzhj_qm = \"200.00\"", "table_cell_fldfzhj_qc = \"100.00\""};
    // 负债合计 answers for 负债总计, the first line beginning with 负债.
    QTest::newRow("non-current from the liability total")
        << QStringList {"流动负债合计=300/300", "负债合计=500/300"}
        << QStringList {"table_cell_fldfzhj_qm = \"200.00\"", "table_cell_fldfzhj_qc = \"0.00\"",
                        "table_cell_fzhj_qm = \"500.00\"", "table_cell_fzhj_qc = \"300.00\""};
    QTest::newRow("liability total from its parts")
        << QStringList {"流动负债合计=300/100", "非流动负债合计=200/50"}
        << QStringList {"table_cell_fzhj_qm = \"500.00\"", "table_cell_fzhj_qc = \"150.00\""};
    // A parent followed by its own sub-line is counted once.
    QTest::newRow("equity total from its lines")
        << QStringList {"所有者权益=0/0", "实收资本=100/100", "资本公积=50/0", "资本公积—股本溢价=50/0"}
        << QStringList {"table_cell_syzqyhj_qm = \"150.00\"", "table_cell_syzqyhj_qc = \"100.00\"",
                        "table_cell_sszb_qm = \"100.00\""};
}

// The balance-sheet table's rows that fall back on other names or derive
// from the totals, each date on its own.
void FinancialSlideGroupsTest::balanceSheetTableFallbacks()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, shown);
    FinancialStatementSet s;
    s.unit = QStringLiteral("元");
    for (const QString &entry : qAsConst(items)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        const QStringList amounts = parts.at(1).split(QLatin1Char('/'));
        s.items << Item(parts.at(0), amounts.at(0).toDouble(), amounts.at(1).toDouble());
    }
    ScriptLines lines;
    QString error;
    QVERIFY(WriteBalanceSheetTableSlide(s, QStringLiteral("38"), lines, error, 0));
    for (const QString &cell : qAsConst(shown)) {
        const QString line = QStringLiteral("    ") + cell;
        QVERIFY2(lines.contains(line), qPrintable(line + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
    }
}

QTEST_GUILESS_MAIN(FinancialSlideGroupsTest)

#include "financial_slide_groups_test.moc"
