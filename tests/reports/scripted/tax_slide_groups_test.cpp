#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/tax_deck_script.h"
#include "textengine/taxrisk/tax_risk_score.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Paragraphs(const QStringList &texts)
{
    return texts.join(HtmlParagraphSeparator());
}

QList<int> Range(int first, int last, int except = -1)
{
    QList<int> indices;
    for (int i = first; i <= last; ++i) {
        if (i != except)
            indices << i;
    }
    return indices;
}

} // namespace

// The tax deck's own choices: template, cover, the risk-assessment slide
// of a section, and the script of a whole deck.
class TaxSlideGroupsTest : public QObject
{
    Q_OBJECT
private slots:
    void templateFiles();
    void cover();
    void riskPages_data();
    void riskPages();
    void deckScript();
};

void TaxSlideGroupsTest::templateFiles()
{
    QCOMPARE(TaxTemplateFileName(9), QStringLiteral("sw_green.pptx"));
    QCOMPARE(TaxTemplateFileName(0), QStringLiteral("sw_commercial.pptx"));
    QCOMPARE(TaxTemplateFileName(6), QStringLiteral("sw_commercial.pptx"));
    QCOMPARE(TaxTemplateFileName(11), QStringLiteral("sw_color.pptx"));
}

void TaxSlideGroupsTest::cover()
{
    FinancialStatementSet statements;
    statements.periodEnd = QDate(2024, 9, 30);
    statements.figures.fullYear = false;
    ScriptLines lines;
    QString error;
    QVERIFY(WriteTaxCoverSlide(statements, false, lines, error));
    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY2(text.contains(QStringLiteral("{\"1\": \"****公司\", \"2\": \"2024年三季度税务风险评估报告\"}")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("{\"汇报人：Pelumo\": \"汇报人：***\"}")));
    QVERIFY(text.contains(QStringLiteral("{\"Pelumo\": \"***\"}")));

    // A balance sheet of one date: the month of that date.
    FinancialStatementSet single;
    single.companyName = QStringLiteral("甲乙科技有限公司");
    single.reportDate = QDate(2024, 5, 31);
    single.figures.fullYear = false;
    lines.clear();
    QVERIFY(WriteTaxCoverSlide(single, false, lines, error));
    QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("\"2024年5月份税务风险评估报告\"")));
}

void TaxSlideGroupsTest::riskPages_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<bool>("two");
    QTest::addColumn<QStringList>("expected");   // texts the statements hold
    QTest::addColumn<QList<int>>("deleted");

    QTest::newRow("two low risks") << 5 << 1 << QStringList{"风险一", "风险二", "建议"} << false
                                   << QStringList{"slide7 = prs.slides[7]",
                                                  "{\"1\": \"风险一\", \"2\": \"风险二\", \"suggest\": \"建议。\"}",
                                                  "set_tax_risk_level(slide7, 1)"}
                                   << Range(5, 13, 7);
    QTest::newRow("four high risks, two text pages")
        << 65 << 2 << QStringList{"a", "b", "c", "d", "e"} << true
        << QStringList{"slide74 = prs.slides[74]", "\"4\": \"d\"", "set_tax_risk_level(slide74, 2)"} << Range(65, 73);
    QTest::newRow("six high risks continue")
        << 23 << 2 << QStringList{"r1", "r2", "r3", "r4", "r5", "r\\u00226", "建议"} << false
        << QStringList{"    queue_tax_risk_pages(prs, input_ppt, 23, 2, False, "
                       "[\"r1\",\"r2\",\"r3\",\"r4\",\"r5\",\"r\\u00226\",\"建议\"])"}
        << Range(23, 30);
    QTest::newRow("five low risks continue with two")
        << 65 << 1 << QStringList{"1", "2", "3", "4", "5", "6"} << true
        << QStringList{"queue_tax_risk_pages(prs, input_ppt, 65, 1, True, "} << Range(65, 74, 70);
    QTest::newRow("advice of 150") << 36 << 1 << QStringList{"风险", QString(150, QChar(0x5efa))} << false
                                   << QStringList{"{\"1\": \"风险\", \"suggest\": ", "slide37"} << Range(36, 44, 37);
    QTest::newRow("advice of 151") << 36 << 1 << QStringList{"风险", QString(151, QChar(0x5efa))} << false
                                   << QStringList{"{\"1\": {\"text\": \"风险\", \"font_size\": 12},\n        "
                                                  "\"suggest\": {\"text\": \"" + QString(151, QChar(0x5efa))
                                                      + "。\", \"font_size\": 11}}",
                                                  "set_tax_risk_level(slide37, 1)"}
                                   << Range(36, 44, 37);
    QTest::newRow("no risk, 250 with two") << 65 << 0 << QStringList{QString(125, 'x'), QString(125, 'y')} << true
                                           << QStringList{"slide65 = prs.slides[65]",
                                                          "\"suggest\": \"" + QString(125, 'x') + QString(125, 'y'),
                                                          "set_tax_risk_level(slide65, 0)"}
                                           << Range(66, 74);
    QTest::newRow("no risk, 251 with two") << 65 << 0 << QStringList{QString(125, 'x'), QString(126, 'y')} << true
                                           << QStringList{"slide66 = prs.slides[66]",
                                                          QString(125, 'x') + "\\n" + QString(126, 'y'),
                                                          "set_tax_risk_level(slide66, 0)"}
                                           << Range(65, 74, 66);
    QTest::newRow("one paragraph of low risk") << 92 << 1 << QStringList{"整体平稳"} << false
                                               << QStringList{"\"suggest\": \"整体平稳。\"",
                                                              "set_tax_risk_level(slide92, 1)"}
                                               << Range(93, 100);
    QTest::newRow("level 3") << 5 << 3 << QStringList{"a", "b"} << false << QStringList{} << QList<int>{};
    QTest::newRow("high risk, no text") << 5 << 2 << QStringList{} << false << QStringList{} << QList<int>{};
}

void TaxSlideGroupsTest::riskPages()
{
    QFETCH(int, first);
    QFETCH(int, level);
    QFETCH(QStringList, paragraphs);
    QFETCH(bool, two);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, deleted);
    ScriptLines lines;
    SlidesToDelete deletions;
    WriteTaxRiskPages(QStringLiteral("replace_map_zc_zhfx"), Paragraphs(paragraphs), level, first, lines, deletions,
                      two);
    const QString text = lines.join(QLatin1Char('\n'));
    for (const QString &part : expected)
        QVERIFY2(text.contains(part), qPrintable(text));
    QCOMPARE(deletions, deleted);
    if (expected.isEmpty()) {
        QVERIFY(lines.isEmpty());
        return;
    }
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY2(line.startsWith(QLatin1String("    ")), qPrintable(line));
}

void TaxSlideGroupsTest::deckScript()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    FinancialStatementSet statements;
    statements.companyName = QStringLiteral("甲乙科技有限公司");
    QString script;
    QString deck;
    QString error;
    QVERIFY2(BuildTaxPresentationScript(statements, TaxRiskScore(), false, script, deck, error, 1, 8, 1, 2, 0),
             qPrintable(error));
    QVERIFY(deck.startsWith(job.path() + QStringLiteral("/report/税务报告_")));
    QVERIFY(script.endsWith(QStringLiteral("/dc_sw_ppt1.py")));
    QFile file(script);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QStringLiteral("sw_red.pptx")));
    QVERIFY(text.contains(QStringLiteral("税务风险评估报告")));
    QVERIFY(text.contains(QStringLiteral("slide104 = prs.slides[104]")));
    QVERIFY(text.contains(QStringLiteral("prs.slides[105]")));
    // Every slide between the cover and the tables goes, from the highest down.
    QVERIFY(text.contains(QStringLiteral("delete_slide103 = prs.slides[103]")));
    QVERIFY(text.contains(QStringLiteral("delete_slide1 = prs.slides[1]")));
    QVERIFY(!text.contains(QStringLiteral("delete_slide104")));
    QVERIFY(!text.contains(QStringLiteral("delete_slide0 ")));
    QVERIFY(text.indexOf(QStringLiteral("delete_slide103")) < text.indexOf(QStringLiteral("delete_slide1 ")));
}

QTEST_GUILESS_MAIN(TaxSlideGroupsTest)
#include "tax_slide_groups_test.moc"
