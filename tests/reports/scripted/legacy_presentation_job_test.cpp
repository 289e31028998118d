#include "reports/scripted/legacy_presentation_job.h"
#include "scripted_test_support.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"
#include "tests/support/test_part.h"
#include "textengine/financial_rules/financial_rule_runner.h"
#include "textengine/phrases/statement_check_texts.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/statement_import.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace ScriptedTest;

namespace {

const QString kOddCompany = QStringLiteral("华信\"测试'{工贸}<&>\\有限公司");

struct Inputs {
    FinancialStatementSet statements;
    FinancialRuleResults rules;
    TaxRiskScore score;
};

bool WriteFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

QStringList LeftInTemp(const QString &temp)
{
    return QDir(temp).entryList({QStringLiteral("zembrak-*")}, QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace

Q_DECLARE_METATYPE(Inputs *)

// Whole decks through the job: statements from openpyxl workbooks through
// the real import, rules from the real engine, the scripts run on the
// runtime in bin/ against the generated templates, and Impress as reader.
class LegacyPresentationJobTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void financialDeck_data();
    void financialDeck();
    void taxDeck_data();
    void taxDeck();
    void unnamedColumns();
    void failures_data();
    void failures();
    void hangingOrFloodingStandIn_data();
    void hangingOrFloodingStandIn();

private:
    bool Import(const QString &file, Inputs &inputs, QString *error);
    LegacyPptConfig Config(int theme) const;

    TestInstallTree m_tree;
    Inputs m_monthly;
    Inputs m_annual;
    Inputs m_zero;
    Inputs m_many;
    Inputs m_cumulative;
    Inputs m_large;
    Inputs m_fifteen;
    Inputs m_broken;
    QString m_temp;
};

bool LegacyPresentationJobTest::Import(const QString &file, Inputs &inputs, QString *error)
{
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    if (!ImportFinancialStatements({m_tree.Path(QStringLiteral("fixtures/") + file)}, &sets, error, &reader))
        return false;
    if (sets.size() != 1) {
        *error = QStringLiteral("%1 sets").arg(sets.size());
        return false;
    }
    inputs.statements = sets.first();
    RunHistoricalRules(inputs.statements, 1, inputs.rules, *error);
    return true;
}

void LegacyPresentationJobTest::initTestCase()
{
    QVERIFY(QFileInfo(RuntimePython()).isExecutable());
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    // Job folders go below a temporary folder of the test's own, so that
    // what a job leaves behind can be seen.
    m_temp = m_tree.AddFolder(QStringLiteral("tmp"));
    m_tree.Environment().Set("TMPDIR", m_temp.toUtf8());
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QRX_TEST_SOURCE_DIR "/make_deck_statements.py"),
                                                      m_tree.Path(QStringLiteral("fixtures"))});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAll().constData());
    QString error;
    QVERIFY2(Import(QStringLiteral("monthly.xlsx"), m_monthly, &error), qPrintable(error));
    QVERIFY2(Import(QStringLiteral("annual.xlsx"), m_annual, &error), qPrintable(error));
    QVERIFY2(Import(QStringLiteral("zero.xlsx"), m_zero, &error), qPrintable(error));
    QVERIFY2(Import(QStringLiteral("many.xlsx"), m_many, &error), qPrintable(error));
    QVERIFY2(Import(QStringLiteral("cumulative.xlsx"), m_cumulative, &error), qPrintable(error));
    QVERIFY2(Import(QStringLiteral("large.xlsx"), m_large, &error), qPrintable(error));
    QVERIFY2(Import(QStringLiteral("fifteen.xlsx"), m_fifteen, &error), qPrintable(error));
    QVERIFY(m_cumulative.statements.figures.comparisonCumulative);
    QCOMPARE(m_monthly.statements.companyName, kOddCompany);
    QCOMPARE(m_annual.statements.unit, QStringLiteral("万元"));
    // A sheet that does not add up, its line named with a quote.
    m_broken = m_monthly;
    StatementIdentityBreak found;
    found.statement = QStringLiteral("资产负债表");
    found.line = QStringLiteral("资产总计\"A\"");
    found.column = QStringLiteral("期末余额");
    found.read = 1250000.5;
    found.expected = 1240000.5;
    found.from = QStringLiteral("“负债和所有者权益总计”");
    m_broken.statements.identityBreaks << found;
}

LegacyPptConfig LegacyPresentationJobTest::Config(int theme) const
{
    LegacyPptConfig config;
    config.pythonPath = RuntimePython();
    config.templateDirectory = TemplateFolder();
    config.financialTheme = theme;
    config.taxTheme = theme;
    // The job's own limit (two minutes) is for a user's machine; here its
    // two decks may run on a machine whose cores are all busy.
    config.timeLimitMs = 600000;
    return config;
}

void LegacyPresentationJobTest::financialDeck_data()
{
    QTest::addColumn<Inputs *>("inputs");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("amount");   // a text the deck shows: a table figure, a continued row
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("pictures");   // chart pictures placed on the listed slides
    QTest::newRow("monthly 元, commercial") << &m_monthly << 6 << kOddCompany << "2024年6月份财务状况分析报告"
                                            << "1,250,000.50" << 16 << 10;
    QTest::newRow("monthly 元, dark") << &m_monthly << 7 << kOddCompany << "2024年6月份财务状况分析报告"
                                      << "1,250,000.50" << 16 << 10;
    QTest::newRow("monthly 元, red") << &m_monthly << 8 << kOddCompany << "" << "1,250,000.50" << 16 << 10;
    QTest::newRow("monthly 元, green") << &m_monthly << 9 << kOddCompany << "" << "1,250,000.50" << 16 << 10;
    QTest::newRow("monthly 元, white") << &m_monthly << 10 << kOddCompany << "" << "1,250,000.50" << 16 << 10;
    QTest::newRow("annual 万元, colour mixing") << &m_annual << 11 << "甲乙科技有限公司"
                                                << "2023年财务状况分析报告" << "125.00" << 16 << 10;
    // No assets: no solvency ratios, so the debt-indicator slide goes.
    QTest::newRow("zero assets") << &m_zero << 6 << "甲乙科技有限公司" << "2023年财务状况分析报告" << "0.00" << 15 << 9;
    // Eleven key assets: nine on the detail slide, two on its continuation page,
    // which repeats the slide with its chart.
    QTest::newRow("eleven key assets") << &m_many << 9 << "甲乙科技有限公司" << "2024年6月份财务状况分析报告"
                                       << "投资性房地产" << 17 << 11;
    QTest::newRow("statements that do not add up") << &m_broken << 7 << kOddCompany << "2024年6月份财务状况分析报告"
                                                   << "1,250,000.50" << 16 << 10;
}

void LegacyPresentationJobTest::financialDeck()
{
    static int place = 0;
    if (!InTestPart(place++))
        QSKIP("another part of the test runs this row");
    QFETCH(Inputs *, inputs);
    QFETCH(int, theme);
    QFETCH(QString, company);
    QFETCH(QString, title);
    QFETCH(QString, amount);
    QFETCH(int, pageCount);
    QFETCH(int, pictures);
    m_tree.KeepOnFailure();
    const QString folder = m_tree.AddFolder(QStringLiteral("deck-%1-%2").arg(theme).arg(QString::number(qHash(QString::fromUtf8(QTest::currentDataTag())))));
    const QString deck = QDir(folder).filePath(QStringLiteral("财务状况分析报告.pptx"));
    const FinancialStatementSet before = inputs->statements;
    QString error;
    QVERIFY2(RunLegacyPresentationJob(inputs->statements, inputs->rules, inputs->score, 1, 1, 2, 0, Config(theme),
                                      deck, QString(), error),
             qPrintable(error));
    QCOMPARE(inputs->statements.companyName, before.companyName);
    QCOMPARE(LeftInTemp(m_temp), QStringList());

    const QStringList pages = ImpressPages(deck, folder, &error);
    QVERIFY2(!pages.isEmpty(), qPrintable(error));
    const QString all = pages.join(QLatin1Char('\n'));
    // The name may wrap in its box; it stands there literally.
    QVERIFY2(QString(pages.first()).remove(QRegularExpression(QStringLiteral("\\s"))).contains(company),
             qPrintable(pages.first()));
    if (!title.isEmpty())
        QVERIFY2(pages.first().contains(title), qPrintable(pages.first()));
    // Statements that do not add up are told of on the cover, their breaks with it.
    const QStringList breaks = StatementCheckTexts::Breaks(inputs->statements);
    const QString cover = QString(pages.first()).remove(QRegularExpression(QStringLiteral("\\s")));
    QCOMPARE(cover.contains(QStringLiteral("报表自身的数字不一致，请核对原表")), !breaks.isEmpty());
    for (const QString &text : breaks)
        QVERIFY2(cover.contains(QString(text).remove(QRegularExpression(QStringLiteral("\\s")))), qPrintable(cover));
    QVERIFY(!all.contains(QLatin1String("Lunvaro")));
    QVERIFY2(all.contains(amount), qPrintable(pages.last()));
    // Every placeholder of a kept slide was replaced.
    const QRegularExpression placeholder(QStringLiteral("(^|\\s)([1-4]-[1-8]|suggest|end)(\\s|$)"));
    const QRegularExpressionMatch left = placeholder.match(all);
    QVERIFY2(!left.hasMatch(), qPrintable(left.captured(0)));
    // Five key assets and liabilities, two equity rows, two revenue and six
    // cost lines, the comparison table, one strengths slide.
    QCOMPARE(pages.size(), pageCount);

    QByteArray output;
    QVERIFY2(RunRuntime(QStringLiteral("import sys\nfrom pptx import Presentation\n"
                                       "print(sum(1 for slide in Presentation(sys.argv[1]).slides\n"
                                       "          for shape in slide.shapes if shape.shape_type == 13))\n"),
                        {deck}, &output, &error),
             qPrintable(error));
    QCOMPARE(output.trimmed().toInt(), pictures);
}

void LegacyPresentationJobTest::taxDeck_data()
{
    QTest::addColumn<Inputs *>("inputs");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("shown");   // texts of the topical sections
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("pictures");
    // Tax burden: the reference range of the gross margin (manufacturing)
    // and its value, 200 of 500; taxes payable: 32000 元 against 28000 at the
    // year's start. Three pages each, as for the current accounts.
    const QStringList burden {QStringLiteral("行业参考范围:20%~40%40%计算方法：(营业收入-营业成本)÷营业收入注意是“本期值”"),
                              QStringLiteral("期末应交税费￥3.20万↑14.29%较年初上升")};
    // With a 城市维护建设税 line, the VAT burden from the year's figures: 1.47
    // of 420 at 7%.
    const QString vatBurden = QStringLiteral("计算方法：应交增值税÷营业收入，应交增值税=本年累计城市维护建设税÷7%");
    // Current accounts: 应收账款 360000 元 or 36 万元, with its meaning.
    const QString receivables = QStringLiteral("应收账款36.00万元应收未收的销售款项");
    // Three asset accounts: the overview with its chart, one detail page and
    // the risk page; one gain line (投资收益): the gains chart and table, one
    // detail slide and the risk page.
    // Revenue, cost and expense: both tables with their findings; owners'
    // equity: the table (retained earnings 14.60 → 52.30 万), the risks of
    // the changed items and the risk page (6 pages, 3 pictures).
    const QStringList sections {QStringLiteral("收入成本率"), QStringLiteral("占收入比"), QStringLiteral("科目名称"),
                                QStringLiteral("所有者权益合计"), QStringLiteral("52.30"), QStringLiteral("14.60")};
    const QStringList shown = QStringList {QStringLiteral("+5.13%"), QStringLiteral("年初余额"),
                                           QStringLiteral("6.00万"), receivables, QStringLiteral("上期金额(万元)")}
        + burden + sections;
    // The cover names the span the statements cover, as the financial deck's
    // does: June's statements, the year, the nine months to date.
    QTest::newRow("monthly 元, commercial") << &m_monthly << 6 << kOddCompany << "2024年6月份税务风险评估报告"
                                            << "1,250,000.50" << shown << 11 + 9 + 6 << 4 + 3 + 3;
    QTest::newRow("monthly 元, dark") << &m_monthly << 7 << kOddCompany << "2024年6月份税务风险评估报告"
                                      << "1,250,000.50" << shown << 11 + 9 + 6 << 4 + 3 + 3;
    QTest::newRow("annual 万元, colour mixing") << &m_annual << 11 << "甲乙科技有限公司"
                                                << "2023年税务风险评估报告" << "125.00" << shown << 11 + 9 + 6 << 4 + 3 + 3;
    // Six asset accounts: a second overview page with its own chart.
    QTest::newRow("six asset accounts") << &m_many << 9 << "甲乙科技有限公司" << "2024年6月份税务风险评估报告"
                                        << "1,250,000.50"
                                        << QStringList {QStringLiteral("债权投资"), QStringLiteral("+100%"), receivables}
            + burden + sections
                                        << -(13 + 9 + 6) << 5 + 3 + 3;
    // No asset account: the section's fourteen slides go; two payables stay.
    QTest::newRow("zero assets") << &m_zero << 6 << "甲乙科技有限公司" << "2023年税务风险评估报告" << "0.00"
                                 << QStringList {QStringLiteral("应付账款22.00万元应付未付的采购款项")} + burden + sections
                                 << 8 + 9 + 6 << 3 + 3 + 3;
    // Cumulative comparison column: four gain lines, one chart series, the
    // cumulative amounts first on the detail slides, a loss marked.
    QTest::newRow("cumulative, four gain lines") << &m_cumulative << 10 << "甲乙科技有限公司"
                                                 << "2024年前三季度税务风险评估报告" << "10.10"
                                                 << QStringList {QStringLiteral("-1.50万（损失）"),
                                                                 QStringLiteral("本年累计金额"), vatBurden,
                                                                 QStringLiteral("本年累计金额(万元)")} + sections
                                                 << 12 + 9 + 6 << 4 + 3 + 3;
    // Amounts of nine characters and more: the asset chart gets a page of
    // its own before the overview table.
    QTest::newRow("large amounts") << &m_large << 6 << "甲乙科技有限公司" << "2024年税务风险评估报告" << "410,000.00"
                                   << QStringList {QStringLiteral("+20,000.00"), QStringLiteral("收入成本率"),
                                                   QStringLiteral("所有者权益合计"), QStringLiteral("523,000.50")}
                                   << 11 + 9 + 1 + 6 << 4 + 3 + 3;
    // The fifteen asset accounts: three overview pages with a chart each and
    // four or more detail pages (the fourth and later copy the last detail
    // slide), as many as the drawn risk texts need.
    QTest::newRow("fifteen asset accounts") << &m_fifteen << 8 << "甲乙科技有限公司" << "2024年6月份税务风险评估报告"
                                            << "1,250,000.50"
                                            << QStringList {QStringLiteral("以公允价值计量且其变动计入当期损益的金融资产"),
                                                            QStringLiteral("可供出售金融资产4.500.00-4.50-100.00%")}
                                            << -(11 + 9 + 2 + 3 + 6) << 4 + 3 + 2 + 3;
}

// The tax deck beside the financial one in one job: the cover, the seven
// topical sections, the score slides and the two statement tables.
void LegacyPresentationJobTest::taxDeck()
{
    static int place = 0;
    if (!InTestPart(place++))
        QSKIP("another part of the test runs this row");
    QFETCH(Inputs *, inputs);
    QFETCH(int, theme);
    QFETCH(QString, company);
    QFETCH(QString, title);
    QFETCH(QString, amount);
    QFETCH(QStringList, shown);
    QFETCH(int, pageCount);
    QFETCH(int, pictures);
    m_tree.KeepOnFailure();
    const QString folder = m_tree.AddFolder(QStringLiteral("tax-%1-%2").arg(theme).arg(QString::number(qHash(QString::fromUtf8(QTest::currentDataTag())))));
    const QString deck = QDir(folder).filePath(QStringLiteral("财务状况分析报告.pptx"));
    const QString taxDeck = QDir(folder).filePath(QStringLiteral("税务风险评估报告.pptx"));
    const FinancialStatementSet before = inputs->statements;
    TaxRiskScore score;
    score.overallScore = 82;
    score.verdict = QStringLiteral("税务健康状况良好");
    score.summary = kOddCompany;
    score.abnormalNotes.append({1, QStringLiteral("往来款"), QStringLiteral("其他应收款偏高")});
    for (TaxDimensionScore &dimension : score.dimensions) {
        dimension.evaluated = true;
        dimension.score = 0.85;
        dimension.weight = 1.5;
    }
    QString error;
    QVERIFY2(RunLegacyPresentationJob(inputs->statements, inputs->rules, score, 1, 1, 2, 0, Config(theme),
                                      deck, taxDeck, error),
             qPrintable(error));
    QCOMPARE(inputs->statements.companyName, before.companyName);
    QCOMPARE(LeftInTemp(m_temp), QStringList());
    QVERIFY(QFileInfo::exists(deck));

    const QStringList pages = ImpressPages(taxDeck, folder, &error);
    QVERIFY2(!pages.isEmpty(), qPrintable(error));
    const QString all = pages.join(QLatin1Char('\n'));
    QVERIFY2(QString(pages.first()).remove(QRegularExpression(QStringLiteral("\\s"))).contains(company),
             qPrintable(pages.first()));
    QVERIFY2(pages.first().split(QLatin1Char('\n')).contains(title), qPrintable(pages.first()));
    // No other period on the cover; the template's own subtitle names none.
    for (const QString &line : pages.first().split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("税务风险评估报告")) && line != QStringLiteral("税务风险评估报告"))
            QCOMPARE(line, title);
    }
    QVERIFY(!all.contains(QLatin1String("Pelumo")));
    QVERIFY2(all.contains(amount), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("82分")) && all.contains(QStringLiteral("税务健康状况良好")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("得分：8.5/10")), qPrintable(all));
    // Impress may break a text anywhere: the sections' texts compare
    // without white space.
    const QRegularExpression space(QStringLiteral("\\s"));
    const QString compact = QString(all).remove(space);
    for (const QString &text : shown)
        QVERIFY2(compact.contains(QString(text).remove(space)), qPrintable(text + QLatin1Char('\n') + all));
    // No placeholder of a kept slide is left, every grade was set.
    const QRegularExpression placeholder(
        QStringLiteral("(^|\\s)([1-9]-[1-4]|10-[1-3]|suggest)(\\s|$)|等级：健康|等级：中风险"));
    QVERIFY2(!placeholder.match(all).hasMatch(), qPrintable(placeholder.match(all).captured(0)));
    // Cover, the topical sections, score, dimension scores and the two tables;
    // a negative count is the least number, for pages measured from texts
    // drawn at random.
    if (pageCount < 0)
        QVERIFY2(pages.size() >= -pageCount, qPrintable(QString::number(pages.size())));
    else
        QCOMPARE(pages.size(), pageCount);
    QByteArray output;
    QVERIFY2(RunRuntime(QStringLiteral("import sys\nfrom pptx import Presentation\n"
                                       "print(sum(1 for slide in Presentation(sys.argv[1]).slides\n"
                                       "          for shape in slide.shapes if shape.shape_type == 13))\n"),
                        {taxDeck}, &output, &error),
             qPrintable(error));
    QCOMPARE(output.trimmed().toInt(), pictures);   // the section charts, the gauge and the radar
}

// Value columns whose headings were not read: both decks name them by their
// place, so no sentence loses the period it compares with.
void LegacyPresentationJobTest::unnamedColumns()
{
    if (!InFirstTestPart())
        QSKIP("the first part of the test runs this");
    m_tree.KeepOnFailure();
    Inputs inputs = m_monthly;
    inputs.statements.openingLabel.clear();
    inputs.statements.closingLabel.clear();
    inputs.statements.figures.currentLabel.clear();
    inputs.statements.figures.comparisonLabel = QStringLiteral("金额");
    const QString folder = m_tree.AddFolder(QStringLiteral("unnamed"));
    const QString financial = QDir(folder).filePath(QStringLiteral("财务状况分析报告.pptx"));
    const QString tax = QDir(folder).filePath(QStringLiteral("税务风险评估报告.pptx"));
    QString error;
    QVERIFY2(RunLegacyPresentationJob(inputs.statements, inputs.rules, inputs.score, 1, 1, 2, 0, Config(6), financial,
                                      tax, error),
             qPrintable(error));
    QVERIFY(inputs.statements.openingLabel.isEmpty());
    for (const QString &deck : {financial, tax}) {
        QByteArray output;
        QVERIFY2(RunRuntime(QStringLiteral("import sys\nfrom pptx import Presentation\n"
                                           "for slide in Presentation(sys.argv[1]).slides:\n"
                                           "    for shape in slide.shapes:\n"
                                           "        if shape.has_text_frame:\n"
                                           "            print(shape.text_frame.text)\n"
                                           "        if shape.has_table:\n"
                                           "            for row in shape.table.rows:\n"
                                           "                print('|'.join(cell.text for cell in row.cells))\n"),
                            {deck}, &output, &error),
                 qPrintable(error));
        const QString text = QString::fromUtf8(output);
        for (const QString &broken : {QStringLiteral("相比于的"), QStringLiteral("从的"), QStringLiteral("较持平"),
                                      QStringLiteral("较上升"), QStringLiteral("较下降"), QStringLiteral("注意是“值”")})
            QVERIFY2(!text.contains(broken), qPrintable(deck + QStringLiteral(": ") + broken));
        if (deck == financial) {
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("总资产(从|相比于)期初"))), qPrintable(text.left(2000)));
            QVERIFY2(text.contains(QStringLiteral("相比于上期的")) || text.contains(QStringLiteral("与上期")),
                     qPrintable(text.left(2000)));
        }
    }
}

void LegacyPresentationJobTest::failures_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("template missing") << "no red template" << "PPT 主题无效或缺少模板：cw_red.pptx";
    QTest::newRow("unknown theme") << "theme -1" << "PPT 主题无效或缺少模板：cw_.pptx";
    QTest::newRow("output exists") << "output exists" << "PPT 输出文件已存在，请使用新的报告目录";
    QTest::newRow("runtime missing") << "no runtime" << "PPT 生成组件配置无效";
    QTest::newRow("no time") << "no time" << "PPT 生成组件配置无效";
    QTest::newRow("deck script raises") << "short template" << "PPT 生成失败：{\"error\": \"IndexError\"";
    QTest::newRow("colour mode with a missing red template") << "color without red"
                                                             << "PPT 主题无效或缺少模板：cw_red.pptx";
    QTest::newRow("tax deck after a financial deck") << "tax" << "PPT 主题无效或缺少模板：sw_red.pptx";
}

void LegacyPresentationJobTest::failures()
{
    if (!InFirstTestPart())
        QSKIP("the first part of the test runs this");
    QFETCH(QString, damage);
    QFETCH(QString, message);
    const QString folder = m_tree.AddFolder(QStringLiteral("fail-") + QString(damage).replace(QLatin1Char(' '), QLatin1Char('-')));
    const QString deck = QDir(folder).filePath(QStringLiteral("财务状况分析报告.pptx"));
    const QString taxDeck = QDir(folder).filePath(QStringLiteral("税务风险评估报告.pptx"));
    LegacyPptConfig config = Config(damage.startsWith(QLatin1String("color")) ? 11 : 8);
    Inputs *inputs = &m_monthly;
    QTemporaryDir templates;
    if (damage.contains(QLatin1String("no red template")) || damage == QLatin1String("color without red")
        || damage == QLatin1String("tax")) {
        const QString missing = damage == QLatin1String("tax") ? QStringLiteral("sw_red.pptx")
                                                               : QStringLiteral("cw_red.pptx");
        for (const QString &name : QDir(TemplateFolder()).entryList({QStringLiteral("*.pptx")})) {
            if (name != missing)
                QVERIFY(QFile::copy(QDir(TemplateFolder()).filePath(name), QDir(templates.path()).filePath(name)));
        }
        config.templateDirectory = templates.path();
    }
    if (damage == QLatin1String("theme -1"))
        config.financialTheme = -1;
    if (damage == QLatin1String("output exists"))
        QVERIFY(WriteFile(deck, "mine"));
    if (damage == QLatin1String("no runtime"))
        config.pythonPath = QDir(folder).filePath(QStringLiteral("missing/python"));
    if (damage == QLatin1String("no time"))
        config.timeLimitMs = 0;
    if (damage == QLatin1String("short template")) {
        // A red template that lost its slides but the cover: the deck script
        // raises when it reaches slide 1.
        for (const QString &name : QDir(TemplateFolder()).entryList({QStringLiteral("*.pptx")}))
            QVERIFY(QFile::copy(QDir(TemplateFolder()).filePath(name), QDir(templates.path()).filePath(name)));
        const QString red = QDir(templates.path()).filePath(QStringLiteral("cw_red.pptx"));
        QByteArray output;
        QString error;
        QVERIFY2(RunRuntime(QStringLiteral("import sys\nfrom pptx import Presentation\n"
                                           "prs = Presentation(sys.argv[1])\n"
                                           "for entry in list(prs.slides._sldIdLst)[1:]:\n"
                                           "    prs.slides._sldIdLst.remove(entry)\n"
                                           "prs.save(sys.argv[1])\n"),
                            {red}, &output, &error),
                 qPrintable(error));
        config.templateDirectory = templates.path();
    }
    const FinancialStatementSet before = inputs->statements;
    QString error;
    const bool tax = damage == QLatin1String("tax");
    const bool ok = RunLegacyPresentationJob(inputs->statements, inputs->rules, inputs->score, 1, 1, 2, 0, config,
                                             deck, tax ? taxDeck : QString(), error);
    QVERIFY(!ok);
    QVERIFY2(error.startsWith(message), qPrintable(error));
    if (tax) {
        QVERIFY(!QFileInfo::exists(deck));   // the financial deck of the call went too
        QVERIFY(!QFileInfo::exists(taxDeck));
    }
    if (damage == QLatin1String("output exists")) {
        QFile kept(deck);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("mine"));
    } else {
        QVERIFY(!QFileInfo::exists(deck));
    }
    QCOMPARE(inputs->statements.companyName, before.companyName);
    QCOMPARE(LeftInTemp(m_temp), QStringList());
}

// A stand-in interpreter that never ends or prints without end: the job
// stops it within its time budget and leaves nothing behind.
void LegacyPresentationJobTest::hangingOrFloodingStandIn_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("hangs") << QByteArray("#!/bin/sh\nexec sleep 600\n");
    QTest::newRow("floods 1 MiB") << QByteArray("#!/bin/sh\nexec yes 'more output'\n");
}

void LegacyPresentationJobTest::hangingOrFloodingStandIn()
{
    if (!InFirstTestPart())
        QSKIP("the first part of the test runs this");
    QFETCH(QByteArray, script);
    const QString folder = m_tree.AddFolder(QStringLiteral("stand-in-") + QString::number(script.size()));
    const QString standIn = QDir(folder).filePath(QStringLiteral("python"));
    QVERIFY(WriteFile(standIn, script, QFile::ReadOwner | QFile::ExeOwner));
    LegacyPptConfig config = Config(6);
    config.pythonPath = standIn;
    config.timeLimitMs = 3000;
    const QString deck = QDir(folder).filePath(QStringLiteral("deck.pptx"));
    QString error;
    QVERIFY(!RunLegacyPresentationJob(m_monthly.statements, m_monthly.rules, m_monthly.score, 1, 1, 2, 0, config, deck,
                                      QString(), error));
    QCOMPARE(error, QStringLiteral("PPT 生成超时或输出量超过限制"));
    QVERIFY(!QFileInfo::exists(deck));
    QCOMPARE(LeftInTemp(m_temp), QStringList());
}

// The tax deck measures its asset detail texts in the table font.
QTEST_MAIN(LegacyPresentationJobTest)

#include "legacy_presentation_job_test.moc"
